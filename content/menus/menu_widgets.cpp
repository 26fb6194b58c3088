/*
 * Small builders from which menu screens are put together in code. Nearly everything rests on
 * uiElement: box adds an image to it, cover stretches a box over its parent, and button joins a
 * box, a base line and a label. calls, clicks and then append to a button's onClick and return the
 * button, so they can be nested. Larger pieces such as dialog and loadingPanel are left hidden,
 * and their caller shows them. Objects belong to the scene; the references and pointers given back
 * do not own them.
 */
#include "content/menus/menu_widgets.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip_factory.hpp"
#include "engine/core/game_object.hpp"

namespace content::menus {

// All the clicks wired with the returned value share one audio source on one object, so one call
// per scene is enough. The player pointer is plain and must not be used once the scene has dropped
// that object.
MenuSounds addMenuSounds(engine::Scene& s) {
    MenuSounds m;
    m.click = engine::toneClip("click", 880.0f, 0.06f, 0.35f, 0.03f);
    m.browse = engine::toneClip("browse", 660.0f, 0.05f, 0.3f, 0.03f);
    m.player = &s.createObject("MenuSounds");
    m.player->addComponent<engine::AudioSource>();
    return m;
}

GameObject& menuCanvas(engine::Scene& s, const std::string& name, int sortingOrder) {
    GameObject& c = s.createObject(name);
    c.addComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return c;
}

GameObject& box(engine::Scene& s, GameObject& parent, const std::string& name, Vec2 anchor,
                Vec2 offset, Vec2 size, Color color) {
    GameObject& o = uiElement(s, parent, name, anchor, offset, size).gameObject();
    auto& img = o.addComponent<engine::Image>();
    img.color = color;
    return o;
}

GameObject& cover(engine::Scene& s, GameObject& parent, const std::string& name, Color color) {
    // The zero size is only a start, as stretch() then ties the box to its parent's edges.
    GameObject& o = box(s, parent, name, kCentre, {0, 0}, {0, 0}, color);
    o.getComponent<engine::RectTransform>()->stretch();
    return o;
}

engine::Text& text(engine::Scene& s, GameObject& parent, const std::string& name,
                   const std::string& content, float fontSize, Vec2 anchor, Vec2 offset, Vec2 size,
                   Color color, engine::TextAlignment align) {
    GameObject& o = uiElement(s, parent, name, anchor, offset, size).gameObject();
    auto& t = o.addComponent<engine::Text>();
    t.text = content;
    t.fontSize = fontSize;
    t.alignment = align;
    t.color = color;
    // Lets the pointer through to what lies below; otherwise a label would take the presses meant
    // for its button.
    t.raycastTarget = false;
    return t;
}

engine::Button& button(engine::Scene& s, GameObject& parent, const std::string& name,
                       const std::string& label, Vec2 anchor, Vec2 offset,
                       const ButtonStyle& style) {
    GameObject& o = box(s, parent, name, anchor, offset, style.size, style.color);
    // A darker base line gives the flat button some depth.
    GameObject& base =
        box(s, o, name + "Base", kBottom, {0, 0}, {style.size.x, 8}, {0, 0, 0, 0.25f});
    // The line lies over the bottom 8 units of the button and would catch presses there.
    base.getComponent<engine::Image>()->raycastTarget = false;
    engine::Text& t = text(s, o, name + "Label", label, style.fontSize, kCentre, {0, 2}, style.size,
                           palette::kText);
    (void)t;
    return o.addComponent<engine::Button>();
}

// The method is given as a string, so the compiler does not check it: it must match a name the
// target makes callable.
engine::Button& calls(engine::Button& b, engine::Component& target, const std::string& method) {
    b.onClick.addCall(target, method);
    return b;
}

engine::Button& clicks(engine::Button& b, const MenuSounds& sounds) {
    // Copies the handle and the shared clip into the listener, because the MenuSounds passed in
    // may be gone by the time of a press. If the player object is gone, the press is silent.
    engine::Handle<GameObject> player(sounds.player);
    auto clip = sounds.click;
    b.onClick.addListener([player, clip] {
        if (GameObject* p = player.get())
            if (auto* source = p->getComponent<engine::AudioSource>()) source->playOneShot(clip);
    });
    return b;
}

engine::Button& then(engine::Button& b, std::function<void()> action) {
    b.onClick.addListener(std::move(action));
    return b;
}

// Returns the number's text, not the badge, so the caller can write the amount; it reads "0" until
// then.
engine::Text& coinBadge(engine::Scene& s, GameObject& parent) {
    GameObject& badge =
        box(s, parent, "CoinBadge", kTopRight, {-36, -30}, {300, 84}, {0.05f, 0.06f, 0.1f, 0.85f});
    box(s, badge, "Coin", kLeft, {18, 0}, {52, 52}, palette::kGold)
        .getComponent<engine::Image>()
        ->raycastTarget = false;
    return text(s, badge, "Coins", "0", 44, kRight, {-20, 0}, {200, 84}, palette::kGold,
                engine::TextAlignment::MiddleRight);
}

engine::Text& title(engine::Scene& s, GameObject& parent, const std::string& heading,
                    const std::string& subtitle) {
    engine::Text& t =
        text(s, parent, "Title", heading, 76, kTop, {0, -40}, {1200, 100}, palette::kText);
    // An empty subtitle creates no object at all, and the returned text is the heading either way.
    if (!subtitle.empty())
        text(s, parent, "Subtitle", subtitle, 34, kTop, {0, -140}, {1200, 50}, palette::kMuted);
    return t;
}

LoadingPanel loadingPanel(engine::Scene& s, GameObject& parent, const std::string& name,
                          const std::string& heading) {
    LoadingPanel lp;
    GameObject& p = cover(s, parent, name, {0.03f, 0.04f, 0.08f, 0.97f});
    text(s, p, name + "Heading", heading, 64, kCentre, {0, 90}, {1400, 90});
    text(s, p, name + "Hint", "Tip: eat pedestrians and animals to refill your energy.", 28,
         kCentre, {0, -120}, {1500, 50}, palette::kMuted);
    GameObject& back =
        box(s, p, name + "BarBack", kCentre, {0, -20}, {900, 34}, {0.15f, 0.17f, 0.25f, 1});
    GameObject& fill = box(s, back, name + "Bar", kCentre, {0, 0}, {0, 0}, palette::kPrimary);
    // The bar covers its back from the start; progress shows through the fill amount, which begins
    // at 0, not through its size.
    fill.getComponent<engine::RectTransform>()->stretch(5);
    lp.bar = fill.getComponent<engine::Image>();
    lp.bar->fillMethod = engine::FillMethod::Horizontal;
    lp.bar->setFillAmount(0.0f);
    lp.bar->raycastTarget = false;
    p.setActive(false);
    // Both pointers in the result refer to scene objects: the panel to switch on, and the bar's
    // image to fill while loading.
    lp.panel = &p;
    return lp;
}

GameObject& dialog(engine::Scene& s, GameObject& parent, const std::string& name,
                   const std::string& heading, Vec2 size, GameObject** coverOut) {
    GameObject& dim = cover(s, parent, name, palette::kDim);
    // The edge is 8 larger than the card in each direction and centred, so a 4 unit border shows:
    // a card of 1100 by 720 sits on 1108 by 728.
    GameObject& edge =
        box(s, dim, name + "Edge", kCentre, {0, 0}, size + Vec2(8, 8), palette::kCardEdge);
    GameObject& b = box(s, edge, name + "Box", kCentre, {0, 0}, size, palette::kCard);
    text(s, b, name + "Heading", heading, 56, kTop, {0, -24}, {size.x - 40, 80});
    dim.setActive(false);
    // Content belongs on the returned card, but opening and closing must act on the cover, hence
    // the second way out. Callers that pass null get the card alone.
    if (coverOut) *coverOut = &dim;
    return b;
}

engine::UiNavigator& navigable(engine::Scene& s, GameObject& screen, int layer,
                               engine::Button* back) {
    auto& nav = screen.addComponent<engine::UiNavigator>();
    nav.layer = layer;
    // A null back leaves the navigator without a back button. The first button is not set here;
    // callers assign it on the returned navigator.
    if (back) nav.back = *back;
    // The ring: four white bars around the highlighted button, unlike the gold of a selection.
    GameObject& ring =
        uiElement(s, screen, screen.name() + "Highlight", kCentre, {0, 0}, {0, 0}).gameObject();
    const struct {
        const char* name;
        Vec2 anchor;
        bool wide;
    } sides[] = {{"TopEdge", kTop, true},
                 {"BottomEdge", kBottom, true},
                 {"LeftEdge", kLeft, false},
                 {"RightEdge", kRight, false}};
    for (const auto& side : sides) {
        GameObject& bar = uiElement(s, ring, side.name, side.anchor, {0, 0}, {6, 6}).gameObject();
        auto* rt = bar.getComponent<engine::RectTransform>();
        // Wide bars are anchored across the full width of the ring, the others down its full
        // height, so they follow whatever size the ring is given.
        if (side.wide)
            rt->setAnchors({0, side.anchor.y}, {1, side.anchor.y});
        else
            rt->setAnchors({side.anchor.x, 0}, {side.anchor.x, 1});
        // Along the stretched axis this is added to the ring's length, so 0 means exactly as long:
        // on a 300 by 90 ring the top bar is 300 by 6 and the left one 6 by 90.
        rt->sizeDelta = side.wide ? Vec2(0, 6) : Vec2(6, 0);
        auto& img = bar.addComponent<engine::Image>();
        img.color = palette::kFocus;
        img.raycastTarget = false;
    }
    ring.setActive(false);
    nav.marker = ring;
    return nav;
}

}  // namespace content::menus
