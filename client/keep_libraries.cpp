#include "client/keep_libraries.hpp"

#if defined(__SANITIZE_ADDRESS__)
// Takes the place of the C library's dlclose for the whole process (the executable's symbols
// come first): a library, once loaded, stays.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace client {

bool librariesStayLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

}  // namespace client
