// Every screen at the window shapes players use (short 1280 x 400 up to 2560 x 1440, 4:3,
// 16:9, 21:9), laid out headless from the rect transforms and measured with the game's own
// font: no drawn element leaves the window, no label's glyphs leave its rectangle, and no two
// elements of the in-level screen overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "client/font_atlas.hpp"
#include "client/text_layout.hpp"
#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "content/sandbox/sandbox_scene.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_registry.hpp"
#include "engine/ui/widgets.hpp"
#include "game/state/saved_keys.hpp"
#include "game_fixture.hpp"

namespace game::test {
namespace {

struct Size {
    int w, h;
};
constexpr Size kSizes[] = {{1280, 400}, {2560, 1440}, {1024, 768}, {1920, 1080}, {2560, 1080}};

bool drawn(const engine::GameObject& o) {
    const auto* g = o.getComponent<engine::Graphic>();
    if (!g || !g->visible() || g->color.a <= 0.0f) return false;
    const auto* t = dynamic_cast<const engine::Text*>(g);
    return !t || !t->plainText().empty();
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    // A pixel of shared edge is not an overlap.
    return a.x < b.xMax() - 1 && b.x < a.xMax() - 1 && a.y < b.yMax() - 1 && b.y < a.yMax() - 1;
}

std::string describe(const engine::Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return s.str();
}

class ScreenLayout : public GameTest {
  protected:
    ScreenLayout() : font(client::FontAtlas::load(client::kDefaultFontFile)) {
        content::installEngineServices(engine);
        content::registerScenes(engine.sceneList());
        // A first run has no reward waiting today, so the menus show themselves.
        store.setInt(keys::MyDailyReward, 2099001);
    }

    void openAt(const std::string& scene, Size size) {
        engine.require<engine::UiInput>().setScreenSize(size.w, size.h);
        engine.require<engine::UiRegistry>().setScreenSize(size.w, size.h);
        engine.loadSceneNow(scene);
        // Long enough for the buttons to slide in.
        frames(150);
    }

    // Every drawn element inside the window, every label's glyphs inside its rectangle.
    void expectNothingCut(const std::string& where, Size size) {
        const float tolerance = 2.0f;
        std::vector<engine::UiNode> nodes;
        for (engine::Canvas* canvas : engine.require<engine::UiRegistry>().canvases()) {
            engine::layoutCanvas(*canvas, nodes);
            for (const engine::UiNode& n : nodes) {
                if (!drawn(*n.object)) continue;
                const engine::Rect& r = n.rect;
                const std::string what = where + " " + std::to_string(size.w) + "x" +
                                         std::to_string(size.h) + " '" + n.object->name() + "' " +
                                         describe(r);
                EXPECT_TRUE(r.x >= -tolerance && r.y >= -tolerance &&
                            r.xMax() <= static_cast<float>(size.w) + tolerance &&
                            r.yMax() <= static_cast<float>(size.h) + tolerance)
                    << what << " leaves the window";
                const auto* t = n.object->getComponent<engine::Text>();
                if (!t) continue;
                for (const client::GlyphQuad& q :
                     client::layoutText(font, t->runs(), n.scale.y, r, t->alignment)) {
                    const bool inside =
                        q.rect.x >= r.x - tolerance && q.rect.xMax() <= r.xMax() + tolerance &&
                        q.rect.y >= r.y - tolerance && q.rect.yMax() <= r.yMax() + tolerance;
                    if (!inside) {
                        ADD_FAILURE() << what << ": \"" << t->plainText() << "\" is cut";
                        break;
                    }
                }
            }
        }
    }

    client::FontAtlas font;
};

TEST_F(ScreenLayout, MenusFitEveryWindowShape) {
    const char* scenes[] = {"MainMenu_ZR", "Player_Selection_ZR", "Level_Selection"};
    for (const char* scene : scenes)
        for (Size size : kSizes) {
            openAt(scene, size);
            expectNothingCut(scene, size);
        }
}

TEST_F(ScreenLayout, TheInLevelScreenFitsAndNothingOnItOverlaps) {
    for (Size size : kSizes) {
        openAt(content::sandbox::kName, size);
        expectNothingCut("in level", size);
        // The screen's elements: the outermost drawn objects on its canvases (a label inside a
        // button goes with the button); a modal cover over most of the window (the mission
        // panel's dim) is left out with all it holds.
        std::vector<engine::UiNode> nodes, all;
        for (engine::Canvas* canvas : engine.require<engine::UiRegistry>().canvases()) {
            engine::layoutCanvas(*canvas, nodes);
            all.insert(all.end(), nodes.begin(), nodes.end());
        }
        const float window = static_cast<float>(size.w) * static_cast<float>(size.h);
        std::vector<const engine::UiNode*> elements;
        for (const engine::UiNode& n : all) {
            if (!drawn(*n.object)) continue;
            bool inDrawn = false;
            for (const engine::Transform* p = n.object->transform().parent(); p; p = p->parent())
                inDrawn = inDrawn || drawn(p->gameObject());
            if (!inDrawn && n.rect.width * n.rect.height < 0.4f * window) elements.push_back(&n);
        }
        ASSERT_GE(elements.size(), 6u) << "the stick, the buttons, the bars and the map";
        for (std::size_t i = 0; i < elements.size(); ++i)
            for (std::size_t j = i + 1; j < elements.size(); ++j)
                EXPECT_FALSE(overlap(elements[i]->rect, elements[j]->rect))
                    << size.w << "x" << size.h << ": '" << elements[i]->object->name() << "' "
                    << describe(elements[i]->rect) << " overlaps '" << elements[j]->object->name()
                    << "' " << describe(elements[j]->rect);
    }
}

}  // namespace
}  // namespace game::test
