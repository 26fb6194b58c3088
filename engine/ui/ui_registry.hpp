#pragma once
// What the UI of one engine knows: the live canvases (for the UI snapshot and hit-testing), the
// live minimap markers, and the screen size. Canvases and markers sign in while they are active
// and enabled; nobody has to scan the scene for them.
#include <cstdint>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class Canvas;
class MinimapMarker;
class UiNavigator;

// The keyboard and pad navigators of the screens: which are live, and the frame in which one
// last acted (a press acts once).
struct UiNavigation {
    std::vector<UiNavigator*> live;
    std::uint64_t nextSerial = 0;
    bool acted = false;
    std::uint64_t frame = 0;
};

class UiRegistry {
  public:
    // The window's size in pixels, for every canvas now and every canvas enabled later.
    void setScreenSize(int width, int height);
    bool hasScreenSize() const { return hasScreenSize_; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

    // Bottom first: by sorting order, then by creation.
    std::vector<Canvas*> canvases() const;
    // Enabled markers on active objects, in creation order.
    std::vector<MinimapMarker*> markers() const;

    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    void addMarker(MinimapMarker& marker);
    void removeMarker(MinimapMarker& marker);

    UiNavigation& navigation() { return navigation_; }
    const UiNavigation& navigation() const { return navigation_; }

  private:
    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<MinimapMarker>> markers_;
    UiNavigation navigation_;
    bool hasScreenSize_ = false;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
