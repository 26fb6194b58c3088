// The creature screens of the three families: a row of ten creatures on pedestals with the
// camera gliding from one to the next, the name and price of the creature shown, buying, and
// going on to the level selection.
#include <string>

#include "content/ads/ad_scenes.hpp"
#include "content/menus/selection_screens.hpp"
#include "content/menus/showroom_models.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/frontend/dino_selection_zr.hpp"
#include "game/frontend/gorilla_selection_zr.hpp"
#include "game/frontend/load_scene.hpp"
#include "game/frontend/snake_selection_zr.hpp"

namespace content::menus {

namespace {

// Writes the shown creature's name and place in the row.
class ShowroomCaption : public engine::Behaviour {
  public:
    // In row order: the index gives the number shown.
    std::vector<engine::Handle<GameObject>> models;
    engine::Handle<engine::Text> label;
    // Finds the shown creature by looking for the first active model, so the selection screen need
    // not report its changes here. The third of ten gives its name and "3 / 10"; with no model
    // active the last text stays.
    void update() override {
        engine::Text* t = label.get();
        if (!t) return;
        for (std::size_t i = 0; i < models.size(); ++i)
            if (GameObject* m = models[i].get(); m && m->activeSelf()) {
                t->text = m->name() + "  " + std::to_string(i + 1) + " / " +
                          std::to_string(models.size());
                return;
            }
    }
};

// Also the start of object names, which keeps the families apart: "SNAKESShowroom", "SNAKESPanel",
// "SNAKESLoading". Dino leaves the switch for the last return, so a value outside the three gets
// that title too.
const char* familyTitle(game::Family f) {
    switch (f) {
        case game::Family::Gorilla:
            return "GORILLAS";
        case game::Family::Snake:
            return "SNAKES";
        case game::Family::Dino:
            break;
    }
    return "DINOSAURS";
}

const char* familySingular(game::Family f) {
    switch (f) {
        case game::Family::Gorilla:
            return "GORILLA";
        case game::Family::Snake:
            return "SNAKE";
        case game::Family::Dino:
            break;
    }
    return "DINOSAUR";
}

// Puts the pedestals and models under one room object, so a single setActive shows or hides the
// row. Handles are appended to `models` in row order, so pass an empty list: index i must stay the
// creature that stands at standOf(i) and is seen from viewOf(i).
GameObject& buildShowroom(engine::Scene& s, game::Family family,
                          std::vector<engine::Handle<GameObject>>& models) {
    GameObject& room = s.createObject(std::string(familyTitle(family)) + "Showroom");
    for (int i = 0; i < kCreaturesPerFamily; ++i) {
        GameObject& stand = s.createObject("Pedestal" + std::to_string(i), &room);
        // The pedestal's centre is 0.15 below the stand point: standOf gives y 0.3, so it sits at
        // 0.15, while the model below is placed at 0.3 itself.
        stand.transform().setLocalPosition(standOf(i) - engine::Vec3(0, 0.15f, 0));
        stand.transform().setLocalScale({3.2f, 0.3f, 3.2f});
        stand.addComponent<engine::MeshRenderer>(
            engine::primitiveMesh(engine::PrimitiveShape::Cylinder),
            engine::Color{0.85f, 0.85f, 0.9f, 1});
        GameObject& model = showroomModel(s, family, i);
        model.transform().setParent(&room.transform(), false);
        model.transform().setLocalPosition(standOf(i));
        // 25 degrees past a half turn, so the creature stands at a slight angle to the camera,
        // which is on the negative z side.
        model.transform().setLocalEulerAngles({0, 205, 0});
        models.emplace_back(model);
    }
    // Hidden until its screen is opened. Panel and room are separate objects, so whoever opens the
    // screen has to activate both.
    room.setActive(false);
    return room;
}

// Pointers to the widgets both kinds of screen wire up. They serve while the screen is being
// built; callbacks that run later hold handles instead.
struct Frame {
    GameObject* root = nullptr;
    engine::Text* coins = nullptr;
    engine::Text* caption = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    engine::Button* back = nullptr;
    GameObject* priceTag = nullptr;
    engine::Text* price = nullptr;
    engine::Text* message = nullptr;
    LoadingPanel loading;
};

// What every creature screen shows: title, coins, caption, arrows, price tag, message, back.
Frame buildFrame(engine::Scene& s, GameObject& canvas, game::Family family) {
    Frame f;
    // The panel has a fully transparent image, so the showroom is seen through it, and that image
    // takes no pointer, or it would catch touches across its whole area.
    GameObject& panel = cover(s, canvas, std::string(familyTitle(family)) + "Panel", {0, 0, 0, 0});
    panel.getComponent<engine::Image>()->raycastTarget = false;
    f.root = &panel;
    // The bar leaves a line under the title for the not-enough-coins message.
    GameObject& top = box(s, panel, "TopBar", kTop, {0, 0}, {0, 240}, palette::kBackdrop);
    // Anchored to both top corners, the bar follows the canvas width: its own width of 0 is added
    // to that span, and the height stays 240.
    top.getComponent<engine::RectTransform>()->setAnchors({0, 1}, {1, 1});
    text(s, top, "Title", std::string("CHOOSE YOUR ") + familySingular(family), 64, kTop, {0, -35},
         {1100, 90});
    f.coins = &coinBadge(s, panel);
    GameObject& captionBar =
        box(s, panel, "CaptionBar", kBottom, {0, 190}, {700, 80}, palette::kBackdrop);
    f.caption = &text(s, captionBar, "Caption", "", 44, kCentre, {0, 0}, {700, 80});
    const ButtonStyle arrow{{130, 160}, palette::kSecondary, 80};
    f.left = &button(s, panel, "Previous", "<", kLeft, {60, 0}, arrow);
    f.right = &button(s, panel, "Next", ">", kRight, {-60, 0}, arrow);
    f.back =
        &button(s, panel, "Back", "BACK", kTopLeft, {30, -40}, {{240, 90}, palette::kNeutral, 38});

    GameObject& tag =
        box(s, panel, "PriceTag", kBottom, {-380, 60}, {330, 100}, palette::kBackdrop);
    box(s, tag, "Coin", kLeft, {20, 0}, {54, 54}, palette::kGold)
        .getComponent<engine::Image>()
        ->raycastTarget = false;
    f.price = &text(s, tag, "Price", "0", 46, kRight, {-20, 0}, {240, 100}, palette::kGold,
                    engine::TextAlignment::MiddleRight);
    f.priceTag = &tag;
    // The shop's rewarded video: watched to the end it adds 500 coins.
    ads::addRewardedVideoButton(s, panel, kBottom, {-740, 60});
    f.message = &text(s, panel, "NotEnoughCoins", "Not enough coins: complete levels to earn more.",
                      38, kTop, {0, -160}, {1300, 60}, palette::kWarn);
    f.message->gameObject().setActive(false);
    // A child of the canvas and not of the panel, so hiding the panel does not hide the loading
    // bar with it.
    f.loading =
        loadingPanel(s, canvas, std::string(familyTitle(family)) + "Loading", "LOADING THE LEVELS");
    // Inactive before the caller adds the selection component to it, so that component wakes with
    // its fields filled in, when the panel is first shown.
    panel.setActive(false);
    return f;
}

// Works for all three selection screens because they use the same names for these fields. Stops
// are pushed in row order, to match the model lists.
template <class Screen>
void placeCamera(Screen& screen, const Backdrop& backdrop) {
    screen.mCam = *backdrop.camera;
    for (int i = 0; i < kCreaturesPerFamily; ++i) {
        screen.pos.push_back(viewOf(i));
        // The angles are the same at each stop and viewOf changes only x, so going from one
        // creature to the next is a straight slide of 6 along the row.
        screen.rot.push_back(kViewAngles);
    }
    screen.toonCity = *backdrop.toonCity;
    screen.UrbanCity = *backdrop.urbanCity;
}

// Closes the panel and its showroom together, then opens the screen it came from. The callback
// outlives this call, so it keeps handles by value and checks each one when the button is pressed.
void wireBack(engine::Button& back, GameObject& panel, GameObject& showroom, GameObject& backTo) {
    engine::Handle<GameObject> p(panel), room(showroom), to(backTo);
    then(back, [p, room, to] {
        if (GameObject* o = p.get()) o->setActive(false);
        if (GameObject* o = room.get()) o->setActive(false);
        if (GameObject* o = to.get()) o->setActive(true);
    });
}

CreatureScreen dinoScreen(engine::Scene& s, GameObject& canvas, const Backdrop& backdrop,
                          const MenuSounds& sounds, GameObject& backTo) {
    Frame f = buildFrame(s, canvas, game::Family::Dino);
    auto& screen = f.root->addComponent<game::Dino_Selection_ZR>();
    std::vector<engine::Handle<GameObject>> models;
    GameObject& room = buildShowroom(s, game::Family::Dino, models);
    // Copied, not moved: the caption further down needs the same list.
    screen.GOList = models;
    placeCamera(screen, backdrop);
    screen.buttonSound = sounds.click;
    screen.scoretext = *f.coins;
    screen.messageBox = *f.message;
    screen.amountToPurchase = *f.price;
    screen.amountBox = *f.priceTag;
    // Starts at 1 because the first dinosaur has no buy control. The lists are therefore one
    // behind the row: dinosaur 3 has its price in totalAmount[2] and its button in BuyButton[2].
    for (int k = 1; k < kCreaturesPerFamily; ++k)
        screen.totalAmount.push_back(game::Dino_Selection_ZR::kPrices[k]);
    screen.PlayerSelectionPanel = *f.root;
    // Handlers are wired by name, so renaming a method of the screen means changing the string
    // here as well.
    calls(*f.left, screen, "ShowPrevious");
    calls(*f.right, screen, "ShowNext");
    const ButtonStyle play{{420, 110}, palette::kPrimary, 52};
    engine::Button& go = button(s, *f.root, "PlayButton", "SELECT", kBottom, {0, 50}, play);
    calls(go, screen, "ButtonNexLevel");
    screen.PlayButton = go.gameObject();
    // The second play control: the ready mark beside the name.
    GameObject& ready = box(s, *f.root, "OwnedMark", kBottom, {380, 60}, {240, 90}, palette::kGood);
    text(s, ready, "OwnedText", "OWNED", 38, kCentre, {0, 0}, {240, 90});
    ready.getComponent<engine::Image>()->raycastTarget = false;
    screen.PlayBigButton = ready;
    // Takes the same spot as the OWNED mark, so the two overlap if both are active.
    engine::Button& owned = button(s, *f.root, "ShowOwned", "FIRST DINO", kBottom, {380, 60},
                                   {{300, 100}, palette::kSecondary, 36});
    calls(owned, screen, "selectUnlockObject");
    screen.SelectUnlockButton = owned.gameObject();
    // One buy control per priced dinosaur, in the same place: the shown one's is visible.
    for (int k = 1; k < kCreaturesPerFamily; ++k) {
        // Each buy button also lies exactly over SELECT, at the same place and size. That is why
        // they start hidden below.
        engine::Button& buy = button(s, *f.root, "Buy" + std::to_string(k), "BUY", kBottom, {0, 50},
                                     {{420, 110}, palette::kGood, 52});
        const std::string method = k == 1 ? "BuyPlayer" : "BuyPlayer" + std::to_string(k);
        engine::Handle<game::Dino_Selection_ZR> h(screen);
        clicks(then(buy,
                    [h, k] {
                        if (auto* d = h.get()) {
                            // Each dinosaur has a buy method of its own, so the number has to be
                            // turned into a call by hand. With ten in the row k runs from 1 to 9
                            // and default means 9; a longer row would need more cases, or its
                            // extra buttons would all buy through BuyPlayer9.
                            switch (k) {
                                case 1:
                                    d->BuyPlayer(0);
                                    break;
                                case 2:
                                    d->BuyPlayer2(0);
                                    break;
                                case 3:
                                    d->BuyPlayer3(0);
                                    break;
                                case 4:
                                    d->BuyPlayer4(0);
                                    break;
                                case 5:
                                    d->BuyPlayer5(0);
                                    break;
                                case 6:
                                    d->BuyPlayer6(0);
                                    break;
                                case 7:
                                    d->BuyPlayer7(0);
                                    break;
                                case 8:
                                    d->BuyPlayer8(0);
                                    break;
                                default:
                                    d->BuyPlayer9(0);
                                    break;
                            }
                        }
                    }),
               sounds);
        buy.gameObject().setActive(false);
        // Added in the order of k, which keeps BuyButton in step with totalAmount.
        screen.BuyButton.emplace_back(buy.gameObject());
    }
    calls(*f.back, screen, "ButtonBack");
    wireBack(*f.back, *f.root, room, backTo);
    auto& delay = f.loading.panel->addComponent<game::panelDelay>();
    delay.Bar = *f.loading.bar;
    delay.TimeDelay = 1.5f;
    // The screen carries on from the loading panel's onHidden event and not directly from the
    // SELECT press, so the bar gets its 1.5 seconds first.
    delay.onHidden.addCall(screen, "Onloading");
    screen.Loading = *f.loading.panel;
    // Sits on the panel, so it updates only while this screen is open.
    auto& caption = f.root->addComponent<ShowroomCaption>();
    caption.models = models;
    caption.label = *f.caption;
    // Left and right browse the dinosaurs themselves; up and down move the highlight.
    auto& nav = navigable(s, *f.root, 0, f.back);
    nav.leftRightFree = true;
    nav.first = go;
    return {f.root, &room};
}

// The gorilla and snake screens differ in their field names but are wired alike. Unlike the
// dinosaurs', `prices` covers the whole row from index 0, so creature i costs prices[i] with no
// shift.
template <class Screen>
CreatureScreen pricedScreen(engine::Scene& s, GameObject& canvas, game::Family family,
                            const Backdrop& backdrop, const MenuSounds& sounds, GameObject& backTo,
                            std::vector<int> prices) {
    Frame f = buildFrame(s, canvas, family);
    auto& screen = f.root->addComponent<Screen>();
    std::vector<engine::Handle<GameObject>> models;
    GameObject& room = buildShowroom(s, family, models);
    placeCamera(screen, backdrop);
    screen.buttonSound = sounds.click;
    screen.coinsText = *f.coins;
    screen.showMesssage = *f.message;
    // Has to be decided at compile time: neither class need have the other's fields, and the
    // branch not taken is dropped. Any Screen other than the gorilla one is treated as the snake
    // one.
    if constexpr (std::is_same_v<Screen, game::Gorilla_Selection_ZR>) {
        screen.gorillaList = models;
        screen.gorillaCost = std::move(prices);
        screen.gorillaPrize = *f.price;
    } else {
        screen.snakeList = models;
        screen.snakeCost = std::move(prices);
        screen.snakePrize = *f.price;
    }
    calls(*f.left, screen, "ClickLeft");
    calls(*f.right, screen, "ClickRight");
    const ButtonStyle big{{420, 110}, palette::kPrimary, 52};
    engine::Button& go = button(s, *f.root, "PlayButton", "SELECT", kBottom, {0, 50}, big);
    calls(go, screen, "SelectButton");
    // One buy button serves the whole row here, on the same spot as SELECT.
    engine::Button& buy =
        button(s, *f.root, "BuyButton", "BUY", kBottom, {0, 50}, {{420, 110}, palette::kGood, 52});
    calls(buy, screen, "buyButton");
    engine::Button& first = button(s, *f.root, "ShowOwned", "FIRST ONE", kBottom, {380, 60},
                                   {{300, 100}, palette::kSecondary, 36});
    calls(first, screen, "selectUnlockObject");
    GameObject& ready = box(s, *f.root, "OwnedMark", kBottom, {380, 60}, {240, 90}, palette::kGood);
    ready.getComponent<engine::Image>()->raycastTarget = false;
    text(s, ready, "OwnedText", "OWNED", 38, kCentre, {0, 0}, {240, 90});
    // The list carries no names, so the place is what tells the controls apart: 0 SELECT, 1 BUY, 2
    // the jump to an owned creature, 3 the OWNED mark. Keep this order.
    screen.Buttons = {go.gameObject(), buy.gameObject(), first.gameObject(), ready};
    calls(*f.back, screen, "Back");
    wireBack(*f.back, *f.root, room, backTo);
    auto& delay = f.loading.panel->addComponent<game::panelDelay>();
    delay.Bar = *f.loading.bar;
    delay.TimeDelay = 1.5f;
    // The same hand-over as on the dinosaur screen, but the method that goes on is loadScene.
    delay.onHidden.addCall(screen, "loadScene");
    screen.loadingPanel = *f.loading.panel;
    auto& caption = f.root->addComponent<ShowroomCaption>();
    caption.models = models;
    caption.label = *f.caption;
    navigable(s, *f.root, 0, f.back).first = go;
    return {f.root, &room};
}

}  // namespace

// Ten stands, 6 apart and centred on x 0: index 0 is at -27 and index 9 at 27. A different number
// of creatures needs a new start value to stay centred.
engine::Vec3 standOf(int index) {
    return {-27.0f + 6.0f * static_cast<float>(index), 0.3f, 0.0f};
}

// Follows from standOf, so moving the row takes the camera stops with it. For index 0 the stop is
// (-27, 2.2, -7.5).
engine::Vec3 viewOf(int index) {
    return standOf(index) + engine::Vec3(0.0f, 1.9f, -7.5f);
}

// Returns the panel and showroom both still hidden. `backTo` is the object the back button shows
// again.
CreatureScreen buildCreatureScreen(engine::Scene& s, GameObject& canvas, game::Family family,
                                   const Backdrop& backdrop, const MenuSounds& sounds,
                                   GameObject& backTo) {
    // Prices of gorillas and snakes, in the bands the next-level suggestion uses.
    std::vector<int> prices{0, 1000, 10000, 12000, 14000, 17000, 20000, 23000, 26000, 30000};
    switch (family) {
        case game::Family::Gorilla:
            return pricedScreen<game::Gorilla_Selection_ZR>(s, canvas, family, backdrop, sounds,
                                                            backTo, prices);
        case game::Family::Snake:
            return pricedScreen<game::Snake_Selection_ZR>(s, canvas, family, backdrop, sounds,
                                                          backTo, prices);
        case game::Family::Dino:
            break;
    }
    // The price list above is not used for dinosaurs: their screen takes its prices from
    // Dino_Selection_ZR::kPrices.
    return dinoScreen(s, canvas, backdrop, sounds, backTo);
}

}  // namespace content::menus
