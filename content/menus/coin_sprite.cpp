#include "content/menus/coin_sprite.hpp"

#include <algorithm>
#include <cmath>

namespace content::menus {

std::shared_ptr<const engine::Sprite> coinSprite() {
    constexpr int kSize = 64;
    auto coin = std::make_shared<engine::Sprite>();
    coin->name = "Coin";
    coin->width = kSize;
    coin->height = kSize;
    coin->rgba.resize(static_cast<std::size_t>(kSize) * kSize * 4);
    const float centre = (kSize - 1) * 0.5f;
    const float radius = kSize * 0.5f - 1.0f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = static_cast<float>(x) - centre;
            const float dy = static_cast<float>(y) - centre;
            const float r = std::sqrt(dx * dx + dy * dy);
            // One pixel of soft edge, so the disc stays round when it is drawn small.
            const float cover = std::clamp(radius - r + 0.5f, 0.0f, 1.0f);
            float shade = 1.0f;
            if (r > radius * 0.78f)
                shade = 0.72f;  // the rim
            else if (r > radius * 0.66f)
                shade = 0.86f;  // the groove inside it
            // Light from the upper left (rows run top to bottom).
            shade *= 1.0f - 0.12f * (dx + dy) / (2.0f * radius);
            const auto channel = [](float v) {
                return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
            };
            std::uint8_t* p = &coin->rgba[(static_cast<std::size_t>(y) * kSize + x) * 4];
            p[0] = p[1] = p[2] = channel(shade);
            p[3] = channel(cover);
        }
    return coin;
}

}  // namespace content::menus
