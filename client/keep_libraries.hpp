#pragma once
// Sanitizer builds: shared libraries stay loaded until the process ends.
//
// SDL and the GL driver unload libraries at start-up (probing) and at shutdown; memory those
// libraries kept then shows in LeakSanitizer's report under "<unknown module>", where no
// suppression can name it. With dlclose a no-op in these builds the libraries keep their names
// (and most of their memory stays reachable), so tests/lsan.supp can list system libraries
// while our own leaks still fail the run. Other builds are unchanged.

namespace client {

// True when this build keeps libraries loaded. Calling it also links the file in.
bool librariesStayLoaded();

}  // namespace client
