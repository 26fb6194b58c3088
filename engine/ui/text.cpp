#include "engine/ui/text.hpp"

namespace engine {

const std::vector<TextRun>& Text::runs() const {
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
    return runs_;
}

std::string Text::plainText() const {
    std::string out;
    for (const TextRun& r : runs()) out += r.text;
    return out;
}

}  // namespace engine
