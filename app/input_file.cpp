#include "app/input_file.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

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
        const bool ok = (at >> seconds) && at.eof() && seconds >= 0.0 &&
                        (words >> kind >> name >> value) && !(words >> rest) &&
                        (kind == "axis" || kind == "button");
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

bool startInputScript(engine::Engine& engine, const Options& o, std::ostream& err) {
    if (!o.inputScript) return true;
    std::string error;
    auto script = readInputScript(*o.inputScript, error);
    if (!script) {
        err << "stomptown: " << error << "\n";
        return false;
    }
    engine.require<engine::Input>().playScript(std::move(*script));
    return true;
}

}  // namespace app
