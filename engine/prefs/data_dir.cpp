#include "engine/prefs/data_dir.hpp"

#include <cstdlib>
#include <string_view>

namespace engine {

namespace fs = std::filesystem;

fs::path resolveDataDir(const std::optional<fs::path>& commandLine) {
    return resolveDataDir(commandLine, [](const char* name) { return std::getenv(name); });
}

fs::path resolveDataDir(const std::optional<fs::path>& commandLine, const EnvLookup& getenv) {
    if (commandLine && !commandLine->empty()) return *commandLine;

    // An empty variable is how people unset things in launch scripts; treat it as unset.
    auto lookup = [&](const char* name) -> std::string_view {
        const char* value = getenv(name);
        return value ? std::string_view(value) : std::string_view();
    };

    if (auto own = lookup("STOMPTOWN_DATA_DIR"); !own.empty()) return fs::path(own);
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdg = fs::path(lookup("XDG_DATA_HOME")); !xdg.empty() && xdg.is_absolute())
        return xdg / "stomptown";
    if (auto home = lookup("HOME"); !home.empty())
        return fs::path(home) / ".local" / "share" / "stomptown";
    throw PrefsError(
        "cannot find a folder for saved progress: HOME is not set; pass a data folder on the "
        "command line or set STOMPTOWN_DATA_DIR");
}

}  // namespace engine
