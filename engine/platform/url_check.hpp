#pragma once
// Which links may be handed to the system browser.
#include <string>
#include <string_view>

namespace engine {

struct UrlVerdict {
    bool ok = false;
    // Why a link was refused; empty when it is accepted.
    std::string reason;
};

// Accepts only absolute http and https links (scheme in any case) with a host, written in the
// printable ASCII characters a link may hold. Everything else is refused: other schemes (file:,
// javascript:, mailto:, ftp:), relative links, spaces and control characters, user names before
// the host, bad percent escapes and ports.
UrlVerdict checkBrowserUrl(std::string_view url);

// The link as it may be written to the log: bytes outside printable ASCII become \xNN, so a
// refused link cannot forge log lines; long links are cut.
std::string printableUrl(std::string_view url);

}  // namespace engine
