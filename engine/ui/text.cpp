/*
 * Splits a label's text into runs of one size each, on demand, and exposes the label's fields by
 * name through a call table. The parsed runs are kept beside the inputs they came from, so writing
 * the public fields needs no notification: the next read notices the difference and parses again.
 * The plain text is built from the same runs.
 */
#include "engine/ui/text.hpp"

namespace engine {

const std::vector<TextRun>& Text::runs() const {
    // The starting parsedSize_ of -1 makes the first read at the default font size parse. The
    // string is compared last, only when the cheaper fields match.
    if (parsedSize_ != fontSize || parsedRich_ != richText || parsedText_ != text) {
        parsedText_ = text;
        parsedSize_ = fontSize;
        parsedRich_ = richText;
        runs_.clear();
        if (!richText) {
            if (!text.empty()) runs_.push_back({text, fontSize});
        } else {
            runs_ = parseSizeTags(text, fontSize);
        }
    }
    // This refers to the cached vector, whose contents are replaced by the first read after a
    // change.
    return runs_;
}

std::string Text::plainText() const {
    std::string out;
    // Joining the runs drops the tags that were parsed out: "a<size=20>b</size>" reads "ab" with
    // rich text on, and keeps its tags with it off.
    for (const TextRun& r : runs()) out += r.text;
    return out;
}

// The unnamed parameter only selects this overload by its type.
const EnumNames& enumNames(TextAlignment) {
    static const EnumNames names{{"UpperLeft", static_cast<int>(TextAlignment::UpperLeft)},
                                 {"UpperCenter", static_cast<int>(TextAlignment::UpperCenter)},
                                 {"UpperRight", static_cast<int>(TextAlignment::UpperRight)},
                                 {"MiddleLeft", static_cast<int>(TextAlignment::MiddleLeft)},
                                 {"MiddleCenter", static_cast<int>(TextAlignment::MiddleCenter)},
                                 {"MiddleRight", static_cast<int>(TextAlignment::MiddleRight)},
                                 {"LowerLeft", static_cast<int>(TextAlignment::LowerLeft)},
                                 {"LowerCenter", static_cast<int>(TextAlignment::LowerCenter)},
                                 {"LowerRight", static_cast<int>(TextAlignment::LowerRight)}};
    return names;
}

const CallTable& Text::callTable() const {
    static const CallTable table = CallTable::of<Text>(Graphic::callTable(), {},
                                                       {{"text", &Text::text},
                                                        {"fontSize", &Text::fontSize, {0, 1000}},
                                                        {"alignment", &Text::alignment},
                                                        {"richText", &Text::richText}});
    return table;
}

}  // namespace engine
