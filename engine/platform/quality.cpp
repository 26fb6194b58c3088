/*
 * Keeps a non-empty preset list, ordered lowest to highest, and an index into it. The index is
 * clamped wherever it is set, so current() needs no bounds check. The sync count is a separate
 * copy that can be overridden until the next level change.
 */
#include "engine/platform/quality.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "engine/core/log.hpp"

namespace engine {

bool isSoftwareRenderer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // Taking unsigned char matters: std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 6> kSoftware{
        "llvmpipe",    "softpipe",
        "swrast",      "software rasterizer",
        "swiftshader", "microsoft basic render"};
    return std::any_of(kSoftware.begin(), kSoftware.end(), [&](std::string_view name) {
        // A substring match, so extra text around the name, as in "llvmpipe (LLVM)", still counts.
        return lower.find(name) != std::string::npos;
    });
}

int QualitySettings::levelForRenderer(std::string_view glRenderer) const {
    return isSoftwareRenderer(glRenderer) ? 0 : static_cast<int>(presets_.size()) - 1;
}

// Medium and High leave out the last field, so sceneResolution stays 1.0.
QualitySettings::QualitySettings()
    : QualitySettings({{"Low", 0, 0, false, 512, 50.0f, 1, 0.55f, 0.75f},
                       {"Medium", 1, 0, true, 1024, 80.0f, 4, 0.8f},
                       {"High", 1, 4, true, 2048, 120.0f, 4, 1.0f}},
                      2) {}

QualitySettings::QualitySettings(std::vector<QualityPreset> presets, int level)
    : presets_(std::move(presets)) {
    // Must precede the clamp: an empty list would give it an upper bound of -1, below its lower
    // bound.
    if (presets_.empty()) throw std::invalid_argument("quality settings need at least one preset");
    level_ = std::clamp(level, 0, static_cast<int>(presets_.size()) - 1);
    vSyncCount_ = std::clamp(current().vSyncCount, 0, kMaxVSyncCount);
}

std::vector<std::string> QualitySettings::names() const {
    std::vector<std::string> out;
    out.reserve(presets_.size());
    for (const QualityPreset& p : presets_) out.push_back(p.name);
    return out;
}

int QualitySettings::setQualityLevel(int level) {
    const int clamped = std::clamp(level, 0, static_cast<int>(presets_.size()) - 1);
    if (clamped != level)
        log().warn("quality level {} is out of range; using {} ({})", level, clamped,
                   presets_[static_cast<std::size_t>(clamped)].name);
    level_ = clamped;
    // Needs the new level_, since current() reads it. With three presets, level 7 becomes 2 and
    // takes High's count, 1.
    vSyncCount_ = std::clamp(current().vSyncCount, 0, kMaxVSyncCount);
    ++version_;
    return level_;
}

void QualitySettings::setVSyncCount(int count) {
    vSyncCount_ = std::clamp(count, 0, kMaxVSyncCount);
    ++version_;
}

}  // namespace engine
