#pragma once
// Graphics quality presets and the vertical sync; the window client reads them each frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct QualityPreset {
    std::string name;
    // Frames the swap waits for the display: 0 off, 1 every refresh, 2 every second one...
    int vSyncCount = 1;
    // Multisample count: 0 (none), 2, 4 or 8.
    int antiAliasing = 0;
    bool shadows = true;
    // The sun's shadow map: texels a side, metres of view it covers, filter taps (1 or 4).
    int shadowMapSize = 2048;
    float shadowDistance = 120.0f;
    int shadowTaps = 4;
    // Share of each camera's far plane drawn; the fog closes in to match.
    float viewDistance = 1.0f;
    // Share of the window's width and height the 3D view is drawn at (the interface stays
    // sharp): fewer pixels to shade where the renderer is slow.
    float sceneResolution = 1.0f;
};

// Whether an OpenGL renderer string names a software rasteriser (Mesa's llvmpipe, softpipe
// and swrast, SwiftShader, Microsoft's basic renderer): such a machine draws every pixel on
// the processor. Case is ignored.
bool isSoftwareRenderer(std::string_view glRenderer);

class QualitySettings {
  public:
    static constexpr int kMaxVSyncCount = 4;

    // "Low", "Medium" and "High", starting at "High". Low has no shadows or anti-aliasing, sees
    // 55% as far and draws the 3D view at 75% of the window's size; Medium a smaller shadow map
    // over a shorter range.
    QualitySettings();
    // Throws std::invalid_argument for an empty list; `level` is clamped.
    QualitySettings(std::vector<QualityPreset> presets, int level);

    const std::vector<QualityPreset>& presets() const { return presets_; }
    std::vector<std::string> names() const;

    int qualityLevel() const { return level_; }
    const QualityPreset& current() const { return presets_[static_cast<std::size_t>(level_)]; }
    // Clamped into the list (the settings controls pass numbers the scene chose); takes the
    // preset's vertical sync. Returns the level now in force.
    int setQualityLevel(int level);

    // The preset a machine with this OpenGL renderer gets on its first start: the lowest for a
    // software renderer (the city would draw at a third of 30 frames a second otherwise), the
    // top one for a graphics card.
    int levelForRenderer(std::string_view glRenderer) const;

    int vSyncCount() const { return vSyncCount_; }
    // Overrides the preset's value until the next level change; clamped to 0..kMaxVSyncCount.
    void setVSyncCount(int count);

    // Changes with every setting, so the client re-applies only when something changed.
    std::uint64_t version() const { return version_; }

  private:
    std::vector<QualityPreset> presets_;
    int level_ = 0;
    int vSyncCount_ = 1;
    std::uint64_t version_ = 0;
};

}  // namespace engine
