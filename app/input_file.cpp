/*
 * Turns a text file of timed input steps into an engine::InputScript and hands it to the engine's
 * Input service. startInputScript calls readInputScript, which passes each line that is neither
 * blank nor a comment to lineProblem; that checks the line and gives back its parts through
 * reference parameters. The first bad line ends the reading, so a script is played whole or not at
 * all. Errors travel up as text, and startInputScript adds the program's name and prints them.
 */
#include "app/input_file.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <system_error>

#include "engine/core/engine.hpp"
#include "engine/core/printable.hpp"
#include "engine/input/input.hpp"

namespace app {

namespace {

// The names the game reads: the bindings, the HUD's on-screen buttons and the menus' keys.
constexpr std::array<std::string_view, 2> kAxes{"Horizontal", "Vertical"};
// A name missing here is refused in a script even if the game reads it, so a new button must be
// added here too.
constexpr std::array<std::string_view, 13> kButtons{
    "Jump",   "Fire",  "Sprint", "Up",       "Attack",   "Camera",   "Submit",
    "Cancel", "Pause", "MenuUp", "MenuDown", "MenuLeft", "MenuRight"};
// A script is a few hundred lines; anything far larger is not one.
constexpr std::uintmax_t kMaxBytes = 1 << 20;
constexpr double kMaxSeconds = 86400.0;

template <std::size_t N>
bool known(const std::array<std::string_view, N>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

template <std::size_t N>
std::string listed(const std::array<std::string_view, N>& names) {
    std::string out;
    for (std::string_view n : names) out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

// Why the line cannot be a step; empty when it is one.
std::string lineProblem(const std::string& line, double& seconds, std::string& kind,
                        std::string& name, float& value) {
    // Tab and '\r' pass, so a file with CRLF line ends works: >> skips the '\r' as white space.
    // The cast keeps bytes from 0x80 up, as in UTF-8, from comparing as negative where char is
    // signed.
    if (line.find('\0') != std::string::npos || std::any_of(line.begin(), line.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return (u < 0x20 && c != '\t' && c != '\r') || u == 0x7F;
        }))
        return "not a line of text (is this a binary file?)";
    std::istringstream words(line);
    std::string first, rest;
    words >> first;
    // The time gets a stream of its own so that eof() shows the whole word was a number: "0.5"
    // passes, "0.5s" leaves the 's' unread and fails.
    std::istringstream at(first);
    // Reading a further word has to fail, so "3 button Jump 1 0" is refused.
    const bool ok = (at >> seconds) && at.eof() && (words >> kind >> name >> value) &&
                    !(words >> rest) && (kind == "axis" || kind == "button");
    if (!ok)
        return "expected '<seconds> axis|button <name> <value>', got '" + engine::printable(line) +
               "'";
    // Negated so that a NaN, which fails both comparisons, would be refused too.
    if (!(seconds >= 0.0 && seconds <= kMaxSeconds))
        return "the time must be between 0 and " + std::to_string(static_cast<int>(kMaxSeconds)) +
               " seconds";
    if (kind == "axis") {
        if (!known(kAxes, name))
            return "no axis named '" + engine::printable(name) + "' (axes: " + listed(kAxes) + ")";
        if (!(value >= -1.0f && value <= 1.0f)) return "an axis value must be between -1 and 1";
    } else {
        if (!known(kButtons, name))
            return "no button named '" + engine::printable(name) +
                   "' (buttons: " + listed(kButtons) + ")";
        if (value != 0.0f && value != 1.0f) return "a button value must be 0 or 1";
    }
    return {};
}

}  // namespace

std::optional<engine::InputScript> readInputScript(const std::filesystem::path& file,
                                                   std::string& error) {
    const std::string shown = engine::printable(file.string());
    std::error_code ec;
    // On Linux a folder can be opened for reading and then yields no lines, which would pass for
    // an empty script.
    if (std::filesystem::is_directory(file, ec)) {
        error = "the input script " + shown + " is a folder";
        return std::nullopt;
    }
    // For a missing file ec is set and this check is passed over; the open below reports it.
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size > kMaxBytes) {
        error = "the input script " + shown + " is larger than 1 MiB";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the input script " + shown;
        return std::nullopt;
    }
    engine::InputScript script;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Skipped lines count too, so the number in an error matches an editor's.
        ++number;
        std::istringstream words(line);
        std::string first;
        // An indented '#' also starts a comment. One after a step does not: it is an extra word,
        // and lineProblem refuses the line.
        if (!(words >> first) || first.starts_with('#')) continue;
        double seconds = 0.0;
        std::string kind, name;
        float value = 0.0f;
        if (std::string why = lineProblem(line, seconds, kind, name, value); !why.empty()) {
            error = shown + ":" + std::to_string(number) + ": " + why;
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
