#include "app/input_file.hpp"

#include <fstream>
#include <sstream>

namespace app {

std::optional<engine::InputScript> readInputScript(const std::filesystem::path& file,
                                                   std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the input script " + file.string();
        return std::nullopt;
    }
    engine::InputScript script;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first.starts_with('#')) continue;
        std::istringstream at(first);
        double seconds = 0.0;
        std::string kind, name;
        float value = 0.0f;
        std::string rest;
        const bool ok = (at >> seconds) && at.eof() && seconds >= 0.0 && (words >> kind >> name >> value) &&
                        !(words >> rest) && (kind == "axis" || kind == "button");
        if (!ok) {
            error = file.string() + ":" + std::to_string(number) +
                    ": expected '<seconds> axis|button <name> <value>', got '" + line + "'";
            return std::nullopt;
        }
        script.atTime(seconds,
                      kind == "axis" ? engine::InputControl::ofAxis(name)
                                     : engine::InputControl::ofButton(name),
                      value);
    }
    return script;
}

}  // namespace app
