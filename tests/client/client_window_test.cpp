// The game in a real window under Xvfb (a virtual X server, so no screen is needed): the
// sandbox's first frames saved as a PNG and checked for what must show, with tolerance,
// because llvmpipe rounds differently on different processors. And the game without any
// display: one line, pointing to --headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "shell.hpp"
#include "temp_dir.hpp"

namespace {

using game::test::shell;
using Output = game::test::ShellOutput;

// The leak check stays on: tests/lsan.supp (through LSAN_OPTIONS) names the system libraries
// that keep memory to the end of the process.
const std::string kEnv = "SDL_AUDIODRIVER=dummy ";

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    const unsigned char* at(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                    3];
    }
    // Pixels in a part of the picture (fractions of the size) that pass a test.
    int count(float x0, float y0, float x1, float y1,
              const std::function<bool(int, int, int)>& test) const {
        int n = 0;
        for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
            for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x) {
                const unsigned char* p = at(x, y);
                n += test(p[0], p[1], p[2]);
            }
        return n;
    }
};

Image loadPng(const std::filesystem::path& file) {
    Image img;
    int channels = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &img.width, &img.height, &channels, 3);
    if (!data) return img;
    img.rgb.assign(data, data + static_cast<std::size_t>(img.width) *
                                    static_cast<std::size_t>(img.height) * 3);
    stbi_image_free(data);
    return img;
}

TEST(ClientWindow, TheSandboxShowsSkyCreatureEnergyBarAndLabels) {
    game::test::TempDir dir("client-shot");
    const auto png = dir.path() / "sandbox.png";
    // At High, whatever preset a first start would pick on this machine's renderer: the
    // thresholds below were measured with its shadows and full view distance.
    const Output run =
        shell(kEnv +
              VIRTUAL_DISPLAY " 1280x720x24 " STOMPTOWN_EXE
                              " --scene sandbox --quality 2 "
                              "--screenshot " +
              png.string() + " --frames 30 --data-dir " + (dir.path() / "data").string());
    ASSERT_EQ(run.code, 0) << run.text;
    const Image img = loadPng(png);
    ASSERT_EQ(img.width, 1280) << run.text;
    ASSERT_EQ(img.height, 720);

    auto near = [](int v, int want) { return std::abs(v - want) <= 24; };
    const int all = img.width * img.height;
    const unsigned char* first = img.at(0, 0);
    const int same = img.count(0, 0, 1, 1, [&](int r, int g, int b) {
        return r == first[0] && g == first[1] && b == first[2];
    });
    EXPECT_LT(same, all / 2) << "the picture is nearly uniform";

    // Thresholds are about half of what this picture measures (llvmpipe, 1280x720).
    // The camera's default sky, (0.53, 0.72, 0.90), over the top rows (all 21 of them).
    const int sky = img.count(0, 0, 1, 0.03f, [&](int r, int g, int b) {
        return near(r, 135) && near(g, 184) && near(b, 230);
    });
    EXPECT_GT(sky, img.width * 21 / 2) << "sky pixels in the top rows: " << sky;

    // The dinosaur's body (0.3, 0.45, 0.225) under light: greener and less blue than the
    // ground, around the middle (about 29,000 to 33,600 pixels).
    const int creature = img.count(0.35f, 0.35f, 0.65f, 0.8f, [](int r, int g, int b) {
        return g > 30 && g * 100 > r * 138 && b * 100 < g * 57;
    });
    EXPECT_GT(creature, 15000) << "creature pixels near the middle: " << creature;

    // The energy bar's red fill in the top-left corner (about 5,200 pixels).
    const int energy = img.count(0, 0, 0.35f, 0.15f,
                                 [](int r, int g, int b) { return r > 180 && g < 90 && b < 90; });
    EXPECT_GT(energy, 2600) << "energy-bar pixels: " << energy;

    // Labels are white text: nothing else in the sandbox is that bright. Each label in its
    // own box (fractions of the window), so that one missing label shows; the buttons' boxes
    // stop above any key caps under their names.
    auto white = [](int r, int g, int b) { return r > 225 && g > 225 && b > 225; };
    const struct {
        const char* label;
        float x0, y0, x1, y1;
        int least;  // about half of the 78, 184, 477, 421, 128 and 36 measured
    } labels[] = {
        {"score", 0.41f, 0.04f, 0.59f, 0.11f, 39},
        {"LEVEL 1", 0.44f, 0.115f, 0.56f, 0.16f, 90},
        {"ANIMALS 0 / 2", 0.02f, 0.15f, 0.31f, 0.20f, 240},
        {"POINTS 0 / 0", 0.02f, 0.28f, 0.24f, 0.33f, 210},
        {"CAM", 0.81f, 0.04f, 0.88f, 0.125f, 64},
        {"pause", 0.9f, 0.04f, 0.98f, 0.125f, 18},
    };
    for (const auto& l : labels) {
        const int n = img.count(l.x0, l.y0, l.x1, l.y1, white);
        EXPECT_GT(n, l.least) << "white pixels of the label " << l.label << ": " << n;
    }
}

// At the lowest quality the 3D view is drawn smaller and stretched: it still fills the whole
// window (the sky along the top from edge to edge, the creature in the middle), and a smaller
// window than the screen is filled the same way.
TEST(ClientWindow, TheLowestQualitysSmallerViewFillsTheWindow) {
    game::test::TempDir dir("client-low");
    for (const char* size : {"1280x720", "800x600"}) {
        SCOPED_TRACE(size);
        const auto png = dir.path() / (std::string(size) + ".png");
        const Output run = shell(kEnv +
                                 VIRTUAL_DISPLAY " 1280x720x24 " STOMPTOWN_EXE
                                                 " --scene sandbox --quality 0 --no-ui --window " +
                                 size + " --screenshot " + png.string() +
                                 " --frames 30 --data-dir " + (dir.path() / size).string());
        ASSERT_EQ(run.code, 0) << run.text;
        const Image img = loadPng(png);
        ASSERT_GT(img.width, 0) << run.text;
        auto near = [](int v, int want) { return std::abs(v - want) <= 24; };
        auto sky = [&](int r, int g, int b) {
            return near(r, 135) && near(g, 184) && near(b, 230);
        };
        // The top rows of each tenth of the width, the corners too.
        for (int tenth = 0; tenth < 10; ++tenth) {
            const float x0 = static_cast<float>(tenth) / 10.0f;
            EXPECT_GT(img.count(x0, 0.0f, x0 + 0.1f, 0.03f, sky), img.width / 10 * 3)
                << "sky in the top rows from " << x0;
        }
        const int creature = img.count(0.35f, 0.35f, 0.65f, 0.8f, [](int r, int g, int b) {
            return g > 30 && g * 100 > r * 138 && b * 100 < g * 57;
        });
        EXPECT_GT(creature, 300) << "creature pixels near the middle";
    }
}

// Bounds in pixels of what passes a test within a part of the picture (fractions).
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    int width() const { return x1 < x0 ? 0 : x1 - x0 + 1; }
    int height() const { return y1 < y0 ? 0 : y1 - y0 + 1; }
};

Box boundsOf(const Image& img, float fx0, float fx1,
             const std::function<bool(int, int, int)>& test) {
    Box b;
    for (int y = 0; y < img.height; ++y)
        for (int x = static_cast<int>(fx0 * img.width); x < static_cast<int>(fx1 * img.width);
             ++x) {
            const unsigned char* p = img.at(x, y);
            if (!test(p[0], p[1], p[2])) continue;
            b.x0 = std::min(b.x0, x);
            b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y);
            b.y1 = std::max(b.y1, y);
        }
    return b;
}

// The models are measured at full resolution (a first start on llvmpipe picks Low, whose view
// is drawn smaller and stretched).
TEST(ClientWindow, EachCreatureReachesWellBeyondItsBodysCapsule) {
    game::test::TempDir dir("client-portrait");
    const auto png = dir.path() / "portrait.png";
    const Output run =
        shell(kEnv +
              VIRTUAL_DISPLAY " 1280x720x24 " STOMPTOWN_EXE
                              " --scene portrait --quality 2 --screenshot " +
              png.string() + " --frames 20 --data-dir " + (dir.path() / "data").string());
    ASSERT_EQ(run.code, 0) << run.text;
    const Image img = loadPng(png);
    ASSERT_EQ(img.width, 1280) << run.text;
    auto magenta = [](int r, int g, int b) {
        return r > 120 && b > 120 && g < 80 && std::abs(r - b) < 60;
    };
    auto backdrop = [](int r, int g, int b) { return b > 180 && r < 50 && g < 50; };
    auto creature = [&](int r, int g, int b) { return !backdrop(r, g, b) && !magenta(r, g, b); };
    // The dinosaur, the gorilla and the snake, left to right, each under its capsule.
    const char* names[] = {"dinosaur", "gorilla", "snake"};
    for (int i = 0; i < 3; ++i) {
        const float x0 = static_cast<float>(i) / 3.0f, x1 = static_cast<float>(i + 1) / 3.0f;
        const Box capsule = boundsOf(img, x0, x1, magenta);
        const Box body = boundsOf(img, x0, x1, creature);
        ASSERT_GT(capsule.width(), 20) << names[i] << ": no capsule drawn";
        ASSERT_GT(body.width(), 0) << names[i] << ": no creature drawn";
        const int capsuleArea = capsule.width() * capsule.height();
        EXPECT_GT(body.width() * body.height(), 2 * capsuleArea) << names[i];
        if (i != 1) {
            EXPECT_GT(body.width(), 2 * capsule.width())
                << names[i] << ": the tail or body is missing";
        }
        if (i != 2) {
            EXPECT_GT(body.height(), 2 * capsule.height()) << names[i] << ": the legs are missing";
        }
    }
}

TEST(ClientWindow, PicturesFillsGreyedButtonsAndSlidersArePainted) {
    game::test::TempDir dir("client-ui");
    const auto png = dir.path() / "ui.png";
    const Output run = shell(kEnv +
                             VIRTUAL_DISPLAY " 1280x720x24 " CLIENT_FIELD_EXE
                                             " --props 20 --ui --frames 2 --screenshot " +
                             png.string());
    ASSERT_EQ(run.code, 0) << run.text;
    const Image img = loadPng(png);
    ASSERT_EQ(img.width, 1280) << run.text;
    // Share of a box of pixels (screen pixels, top-left origin) that passes a test.
    auto share = [&](int x0, int y0, int x1, int y1, const std::function<bool(int, int, int)>& t) {
        const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
        const int n = img.count(x0 / w, y0 / h, x1 / w, y1 / h, t);
        return static_cast<float>(n) / static_cast<float>((x1 - x0) * (y1 - y0));
    };
    auto red = [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; };
    auto blue = [](int r, int g, int b) { return b > 200 && r < 60 && g < 60; };
    auto yellow = [](int r, int g, int b) { return r > 200 && g > 200 && b < 60; };
    auto grey = [](int r, int g, int b) {
        return std::abs(r - g) < 30 && std::abs(g - b) < 30 && r < 200;
    };
    auto white = [](int r, int g, int b) { return r > 190 && g > 190 && b > 190; };
    // The picture: its left texel on the left, its right one on the right.
    EXPECT_GT(share(45, 130, 75, 310, red), 0.9f);
    EXPECT_GT(share(205, 130, 235, 310, blue), 0.9f);
    // The radial fill shows the upper-right quarter only.
    EXPECT_GT(share(430, 130, 510, 210, yellow), 0.9f);
    EXPECT_LT(share(330, 230, 410, 310, yellow), 0.05f);
    // The button that cannot be used is grey, not red.
    EXPECT_GT(share(610, 130, 790, 310, grey), 0.9f);
    // The slider at 0.5 is filled on its left half.
    EXPECT_GT(share(890, 130, 970, 310, white), 0.9f);
    EXPECT_LT(share(990, 130, 1070, 310, white), 0.05f);
}

TEST(ClientWindow, AHouseInterstitialCoversTheCompletionDialogAndAClickClosesIt) {
    game::test::TempDir dir("client-ads");
    auto probe = [&](const std::string& name, const std::string& extra) {
        const auto png = dir.path() / (name + ".png");
        const Output run =
            shell(kEnv + VIRTUAL_DISPLAY " 1280x720x24 " ADS_PROBE_EXE " --data-dir " +
                  (dir.path() / name).string() + " --screenshot " + png.string() + " " + extra);
        return std::pair{run, loadPng(png)};
    };
    // The card's own orange, (0.85, 0.35, 0.15): not the dialog's buttons (0.95, 0.65, 0.15).
    auto card = [](int r, int g, int b) { return r > 180 && g > 60 && g < 120 && b < 70; };

    // The completion comes at frame 10, the card a second later, usable a second after that.
    const auto [shown, before] = probe("shown", "--frames 100");
    ASSERT_EQ(shown.code, 0) << shown.text;
    EXPECT_NE(shown.text.find("overlay: yes"), std::string::npos) << shown.text;
    EXPECT_NE(shown.text.find("completion: yes"), std::string::npos) << shown.text;
    ASSERT_EQ(before.width, 1280) << shown.text;
    const int covered = before.count(0.2f, 0.2f, 0.8f, 0.8f, card);
    EXPECT_GT(covered, 1280 * 720 / 4) << "card pixels over the dialog: " << covered;

    const auto [closed, after] = probe("closed", "--frames 170 --click-frame 150");
    ASSERT_EQ(closed.code, 0) << closed.text;
    EXPECT_NE(closed.text.find("overlay: no"), std::string::npos) << closed.text;
    EXPECT_NE(closed.text.find("closes: 1"), std::string::npos) << closed.text;
    EXPECT_NE(closed.text.find("completion: yes"), std::string::npos) << closed.text;
    ASSERT_EQ(after.width, 1280) << closed.text;
    EXPECT_LT(after.count(0.2f, 0.2f, 0.8f, 0.8f, card), 1000) << "the card is still drawn";
    // The dialog's buttons show again.
    const int buttons = after.count(0.25f, 0.55f, 0.75f, 0.72f, [](int r, int g, int b) {
        return r > 200 && g > 130 && g < 190 && b < 80;
    });
    EXPECT_GT(buttons, 5000) << "completion dialog button pixels: " << buttons;
}

// Real key events through the window: while the card covers the completion dialog the keys are
// the card's (Escape closes it once it can be closed), then the dialog's arrows and Enter.
TEST(ClientWindow, TheHouseCardAndTheCompletionDialogAnswerKeysTappedInTheWindow) {
    game::test::TempDir dir("client-ads-keys");
    const auto png = dir.path() / "keys.png";
    // The card comes at frame 70 and can be closed from frame 130.
    const Output run = shell(kEnv + VIRTUAL_DISPLAY " 1280x720x24 " ADS_PROBE_EXE " --data-dir " +
                             (dir.path() / "data").string() + " --screenshot " + png.string() +
                             " --frames 180 --keys 100:Return,110:Escape,150:Escape,160:Down,"
                             "170:Right");
    ASSERT_EQ(run.code, 0) << run.text;
    EXPECT_NE(run.text.find("overlay: no"), std::string::npos) << run.text;
    EXPECT_NE(run.text.find("closes: 1"), std::string::npos) << run.text;
    EXPECT_NE(run.text.find("completion: yes"), std::string::npos)
        << "no key fell through to the dialog under the card\n"
        << run.text;
    EXPECT_NE(run.text.find("highlight: CompleteRestartButton"), std::string::npos) << run.text;
}

// The sight field (see field_main.cpp): a green creature on grey ground, the sun from the left.
Image sightPicture(const game::test::TempDir& dir, const std::string& sight, int frames = 2) {
    const auto png = dir.path() / (sight + std::to_string(frames) + ".png");
    const Output run =
        shell(kEnv + VIRTUAL_DISPLAY " 1280x720x24 " CLIENT_FIELD_EXE " --sight " + sight +
              " --frames " + std::to_string(frames) + " --screenshot " + png.string());
    EXPECT_EQ(run.code, 0) << run.text;
    return loadPng(png);
}

bool isGreen(int r, int g, int b) {
    return g > 60 && g > r + 40 && g > b + 40;
}

TEST(ClientWindow, TheCreatureCastsASunShadowDarkerThanTheLitGroundBesideIt) {
    game::test::TempDir dir("client-shadow");
    const Image img = sightPicture(dir, "clear");
    ASSERT_EQ(img.width, 1280);
    // The creature's extent on screen.
    int left = img.width, right = -1, feet = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const unsigned char* p = img.at(x, y);
            if (!isGreen(p[0], p[1], p[2])) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            feet = std::max(feet, y);
        }
    ASSERT_GT(right - left, 40) << "no creature in the picture";
    // Grey ground just behind its feet: lit on its left, in its shadow on its right (the sun
    // shines from behind on the left). The shadow is clearly darker.
    auto groundMean = [&](int x0, int x1) {
        long sum = 0, n = 0;
        for (int y = feet - 25; y < feet; ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, img.width); ++x) {
                const unsigned char* p = img.at(x, y);
                if (std::abs(p[0] - p[1]) > 16 || std::abs(p[1] - p[2]) > 24) continue;
                sum += p[1];
                ++n;
            }
        return n > 0 ? static_cast<double>(sum) / static_cast<double>(n) : -1.0;
    };
    const int width = right - left;
    const double lit = groundMean(left - width, left - 5);
    const double shaded = groundMean(right + 5, right + width / 2);
    ASSERT_GT(lit, 0.0) << "no ground left of the creature";
    ASSERT_GT(shaded, 0.0) << "no ground right of the creature";
    EXPECT_LT(shaded, lit * 0.75) << "lit " << lit << ", shaded " << shaded;
}

TEST(ClientWindow, ABuildingBetweenCameraAndCreatureFadesSoTheCreatureShows) {
    game::test::TempDir dir("client-fade");
    // Drawn on its own at first, merged with the still field once it settled.
    for (const int frames : {2, 40}) {
        SCOPED_TRACE(std::to_string(frames) + " frames");
        const Image clear = sightPicture(dir, "clear", frames);
        const Image faded = sightPicture(dir, "blocked", frames);
        const Image hidden = sightPicture(dir, "unfaded", frames);
        ASSERT_EQ(faded.width, 1280);
        ASSERT_EQ(hidden.width, 1280);
        auto red = [](int r, int g, int b) { return r > 90 && r > g + 50 && r > b + 50; };
        const int seen = clear.count(0.35f, 0.2f, 0.65f, 0.9f, isGreen);
        ASSERT_GT(seen, 500);
        // Without a subject nothing fades: the building hides the creature and shows solid.
        EXPECT_LT(hidden.count(0.35f, 0.2f, 0.65f, 0.9f, isGreen), seen / 20);
        const int solid = hidden.count(0.35f, 0.2f, 0.65f, 0.9f, red);
        EXPECT_GT(solid, 5000);
        // Faded, most of the creature shows through the dither and the building is still there.
        EXPECT_GT(faded.count(0.35f, 0.2f, 0.65f, 0.9f, isGreen), seen / 2);
        const int thin = faded.count(0.35f, 0.2f, 0.65f, 0.9f, red);
        EXPECT_GT(thin, solid / 8);
        EXPECT_LT(thin, solid / 2);
    }
}

TEST(ClientWindow, AFirstRunWalksFromTheMainMenuToAStartedLevelByClicks) {
    game::test::TempDir dir("client-walk");
    // A small window at the lowest preset: the same clicks, at a fraction of the frame cost.
    const Output run = shell(kEnv +
                                 VIRTUAL_DISPLAY " 1280x720x24 " MENU_WALK_EXE
                                                 " --window 640x360 --quality 0 --data-dir " +
                                 (dir.path() / "data").string(),
                             dir.path() / "data");
    ASSERT_EQ(run.code, 0) << run.text;
    // Every screen of the way was clicked through, in order, and the first city started.
    std::size_t at = 0;
    for (const char* step :
         {"click ClaimButton", "click PlayButton", "on MainMenu_ZR", "click ToonCityCard",
          "click GoToonCity", "click Next", "on Player_Selection_ZR", "on Level_Selection",
          "level started: FirstCity"}) {
        const std::size_t found = run.text.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << "\n" << run.text;
        at = found;
    }
}

// A screen of the game at a window size; on the main menu the first run's reward dialog is
// closed by Escape (elsewhere Escape would go back).
Image menuShot(const game::test::TempDir& dir, const std::string& scene, int w, int h) {
    const auto png =
        dir.path() / (scene + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    const auto input = dir.path() / "close.txt";
    std::ofstream(input) << (scene == "1" ? "0.30 button Cancel 1\n0.40 button Cancel 0\n" : "");
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    const Output run = shell(kEnv + VIRTUAL_DISPLAY " 2560x1440x24 " STOMPTOWN_EXE " --scene " +
                             scene + " --window " + size + " --quality 0 --screenshot " +
                             png.string() + " --frames 60 --input " + input.string() +
                             " --data-dir " + (dir.path() / ("data-" + scene + size)).string());
    EXPECT_EQ(run.code, 0) << run.text;
    return loadPng(png);
}

TEST(ClientWindow, TheMainMenuTitleAndFooterShowInAShortAndInALargeWindow) {
    game::test::TempDir dir("client-menu-sizes");
    const struct { int w, h; } sizes[] = {{1280, 400}, {2560, 1440}};
    for (const auto& size : sizes) {
        const Image img = menuShot(dir, "1", size.w, size.h);
        ASSERT_EQ(img.width, size.w);
        ASSERT_EQ(img.height, size.h);
        auto orange = [](int r, int g, int b) { return r > 200 && g > 100 && g < 170 && b < 80; };
        auto light = [](int r, int g, int b) { return r > 180 && g > 180 && b > 180; };
        // The orange title in the band's top fifth, the light footer labels in its bottom tenth.
        const int px = img.width * img.height;
        EXPECT_GT(img.count(0.0f, 0.0f, 0.25f, 0.2f, orange), px / 2000)
            << size.w << "x" << size.h << ": the title";
        EXPECT_GT(img.count(0.0f, 0.9f, 0.25f, 1.0f, light), px / 20000)
            << size.w << "x" << size.h << ": the footer links";
    }
}

// F1 opens the debug console over the main menu and F1 closes it again, in a large and in a
// small window: its title bar shows and covers the menu's orange title, then the title is back
// and no console is drawn. Its buttons take real clicks; a small window holds it too.
TEST(ClientWindow, F1OpensTheDebugConsoleAndF1ClosesIt) {
    game::test::TempDir dir("client-console");
    std::string said;
    auto shot = [&](const std::string& name, int w, int h, const std::string& events) {
        const auto png = dir.path() / (name + ".png");
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        const Output run =
            shell(kEnv + VIRTUAL_DISPLAY " " + size + "x24 " + CONSOLE_PROBE_EXE + " --window " +
                  size + " --data-dir " + (dir.path() / name).string() + " --screenshot " +
                  png.string() + " --frames 30 " + events);
        EXPECT_EQ(run.code, 0) << run.text;
        said = run.text;
        return loadPng(png);
    };
    // ImGui's dark style: the focused window's title bar.
    auto titleBar = [](int r, int g, int b) {
        return r >= 30 && r <= 55 && g >= 60 && g <= 90 && b >= 105 && b <= 140;
    };
    auto orange = [](int r, int g, int b) { return r > 200 && g > 100 && g < 170 && b < 80; };
    // Opened in a large window, its Pause button clicked: the game's time stops through the
    // console's command.
    const Image open = shot("open", 1280, 720, "--keys 5:F1 --click 20:319,67");
    EXPECT_NE(said.find("time scale: 0"), std::string::npos) << said;
    const Image closed = shot("closed", 1280, 720, "--keys 5:F1,15:F1");
    EXPECT_NE(said.find("time scale: 1"), std::string::npos) << said;
    // In a small window a command typed into its line and sent by a quick Return tap.
    const Image small =
        shot("small", 640, 360, "--keys 5:F1 --click 12:300,334 --type '16:timescale 0.25'");
    EXPECT_NE(said.find("time scale: 0.25"), std::string::npos) << said;
    ASSERT_EQ(open.width, 1280);
    ASSERT_EQ(closed.width, 1280);
    ASSERT_EQ(small.width, 640);
    for (const Image* img : {&open, &small}) {
        SCOPED_TRACE(std::to_string(img->width) + " wide");
        EXPECT_GT(img->count(0.0f, 0.0f, 0.5f, 0.06f, titleBar), img->width * img->height / 400)
            << "the console's title bar";
    }
    const int title = closed.count(0.0f, 0.05f, 0.4f, 0.2f, orange);
    EXPECT_GT(title, 1280 * 720 / 2000) << "the menu's title once the console is closed";
    EXPECT_LT(closed.count(0.0f, 0.0f, 0.5f, 0.06f, titleBar), 1280 * 720 / 8000)
        << "no console once closed";
    EXPECT_LT(open.count(0.0f, 0.05f, 0.4f, 0.2f, orange), title / 10)
        << "the open console covers the menu";
}

TEST(ClientWindow, TheCityCardsShowTheCitiesThemselves) {
    game::test::TempDir dir("client-city-cards");
    const Image img = menuShot(dir, "2", 1280, 720);
    ASSERT_EQ(img.width, 1280);
    // The toon card's picture (left card, upper part): the town's lawns and its grey streets,
    // not a flat swatch.
    auto green = [](int r, int g, int b) { return g > 150 && g > r + 30 && g > b + 30; };
    auto grey = [](int r, int g, int b) {
        return r > 70 && r < 150 && std::abs(r - g) < 12 && std::abs(g - b) < 16;
    };
    const float x0 = 0.19f, x1 = 0.46f, y0 = 0.29f, y1 = 0.53f;
    EXPECT_GT(img.count(x0, y0, x1, y1, green), 800);
    EXPECT_GT(img.count(x0, y0, x1, y1, grey), 800);
    // The urban card (right) shows the other city, with far fewer lawns. (Which camera draws
    // into each picture is checked headless, in the selection scene's tests.)
    const float u0 = 0.54f, u1 = 0.81f;
    EXPECT_LT(img.count(u0, y0, u1, y1, green) * 2, img.count(x0, y0, x1, y1, green));
}

// Level 1 of the first city a few seconds after START, with its interface and without: the
// pixels that differ are the interface's.
struct LevelPictures {
    Image ui, world;
};

LevelPictures levelOnePictures(const game::test::TempDir& dir) {
    const auto script = dir.path() / "start.txt";
    {
        std::ofstream out(script);
        // The first press closes the controls card of a first start.
        out << "1.0 button Submit 1\n1.1 button Submit 0\n"
               "1.3 button Submit 1\n1.4 button Submit 0\n1.6 button Submit 1\n"
               "1.7 button Submit 0\n";
    }
    LevelPictures p;
    for (const bool ui : {true, false}) {
        const auto png = dir.path() / (ui ? "level.png" : "world.png");
        const Output run = shell(
            kEnv +
            VIRTUAL_DISPLAY " 1280x720x24 " STOMPTOWN_EXE
                            " --scene 4 --window 1280x720 --quality 0 --frames 150 --screenshot " +
            png.string() + " --input " + script.string() + (ui ? "" : " --no-ui") + " --data-dir " +
            (dir.path() / (ui ? "data-ui" : "data-world")).string());
        EXPECT_EQ(run.code, 0) << run.text;
        (ui ? p.ui : p.world) = loadPng(png);
    }
    return p;
}

// The minimap is the city's plan (its streets in their own dark grey, drawn by the interface)
// with the nearest animal's marker on it, and the arrow points the same way as that marker
// lies on the map.
TEST(ClientWindow, LevelOnesMinimapShowsTheStreetsAndTheNearestAnimalTheArrowPointsTo) {
    game::test::TempDir dir("client-minimap");
    const LevelPictures p = levelOnePictures(dir);
    ASSERT_EQ(p.ui.width, 1280);
    ASSERT_EQ(p.world.width, 1280);
    auto interface = [&](int x, int y) {
        const unsigned char *a = p.ui.at(x, y), *b = p.world.at(x, y);
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 40;
    };
    auto street = [](const unsigned char* c) {
        return std::abs(c[0] - 70) <= 6 && std::abs(c[1] - 72) <= 6 && std::abs(c[2] - 81) <= 6;
    };
    auto amber = [](const unsigned char* c) {
        return c[0] > 230 && c[1] > 170 && c[1] < 225 && c[2] < 90;
    };
    // Counted in 40-pixel cells: the map's streets fill their cells, while a translucent plate
    // over the world may match the colour here and there.
    constexpr int kCell = 40;
    const int columns = p.ui.width / kCell, rows = p.ui.height / kCell;
    std::vector<int> cells(static_cast<std::size_t>(columns * rows), 0);
    for (int y = 0; y < rows * kCell; ++y)
        for (int x = 0; x < columns * kCell; ++x)
            if (interface(x, y) && street(p.ui.at(x, y)))
                ++cells[static_cast<std::size_t>(y / kCell * columns + x / kCell)];
    Box map;
    int streets = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int n = cells[static_cast<std::size_t>(r * columns + c)];
            if (n < 250) continue;
            streets += n;
            map.x0 = std::min(map.x0, (c - 1) * kCell);
            map.x1 = std::max(map.x1, (c + 2) * kCell);
            map.y0 = std::min(map.y0, (r - 1) * kCell);
            map.y1 = std::max(map.y1, (r + 2) * kCell);
        }
    ASSERT_GT(streets, 2000) << "street pixels of the map";
    EXPECT_LT(map.width(), p.ui.width / 3) << "the streets lie in one map, not all over";
    EXPECT_LT(map.height(), p.ui.height / 2);

    // Amber: the animal's marker inside the map, the arrow elsewhere.
    long markerX = 0, markerCount = 0, arrowX = 0, arrowY = 0, arrowCount = 0;
    for (int y = 0; y < p.ui.height; ++y)
        for (int x = 0; x < p.ui.width; ++x) {
            if (!interface(x, y) || !amber(p.ui.at(x, y))) continue;
            const bool inMap = x >= map.x0 && x <= map.x1 && y >= map.y0 && y <= map.y1;
            if (inMap) {
                markerX += x;
                ++markerCount;
            } else {
                arrowX += x;
                arrowY += y;
                ++arrowCount;
            }
        }
    ASSERT_GT(markerCount, 20) << "the animal's marker on the map";
    ASSERT_GT(arrowCount, 300) << "the arrow toward it";
    const double ax = static_cast<double>(arrowX) / arrowCount;
    const double ay = static_cast<double>(arrowY) / arrowCount;
    const double w = p.ui.width, h = p.ui.height;
    // The first animals graze in the pen ahead on the right of the spawn point: in view, the
    // arrow stands over the nearest one, on the ground above the screen's middle (out of view it
    // would stand at the screen's edge).
    const bool atEdge = ax < 0.12 * w || ax > 0.88 * w || ay < 0.12 * h || ay > 0.88 * h;
    EXPECT_TRUE(atEdge || (ax > 0.5 * w && ay < 0.6 * h))
        << "at the screen's edge or over the animal ahead on the right: " << ax << ", " << ay;
    // Heading up on the map is the camera's forward: both lie on the same side.
    const double mapMiddle = 0.5 * (map.x0 + map.x1);
    const double mx = static_cast<double>(markerX) / markerCount;
    EXPECT_EQ(ax < 0.5 * w, mx < mapMiddle)
        << "arrow at " << ax << ", marker at " << mx << " on a map around " << mapMiddle;
}

TEST(ClientWindow, WithoutADisplayTheGameSaysSoInOneLine) {
    game::test::TempDir dir("client-nodisplay");
    const Output run = shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + kEnv +
                             STOMPTOWN_EXE " --frames 1 --data-dir " + dir.path().string());
    EXPECT_EQ(run.code, 1);
    ASSERT_FALSE(run.text.empty());
    EXPECT_EQ(run.text.find('\n'), run.text.size() - 1) << run.text;
    EXPECT_NE(run.text.find("no display"), std::string::npos) << run.text;
    EXPECT_NE(run.text.find("--headless"), std::string::npos) << run.text;
}

// The phones' flavour runs the same renderer: the sandbox (world, shadows, anti-aliasing and
// the interface) drawn through an OpenGL ES 3.0 context looks as it does on the desktop's core
// profile, up to rounding.
TEST(ClientWindow, AnOpenGlEsContextDrawsTheSamePictureAsTheCoreProfile) {
    game::test::TempDir dir("client-gl-es");
    Image shots[2];
    const char* flavours[] = {"core", "es"};
    for (int i = 0; i < 2; ++i) {
        const auto png = dir.path() / (std::string(flavours[i]) + ".png");
        const Output run =
            shell(kEnv + VIRTUAL_DISPLAY " 1280x720x24 " STOMPTOWN_EXE " --gl " + flavours[i] +
                  " --scene sandbox --quality 2 --window 640x360 --screenshot " + png.string() +
                  " --frames 20 --data-dir " + (dir.path() / flavours[i]).string());
        ASSERT_EQ(run.code, 0) << flavours[i] << ": " << run.text;
        shots[i] = loadPng(png);
        ASSERT_EQ(shots[i].width, 640) << flavours[i] << ": " << run.text;
    }
    auto sky = [](int r, int g, int b) { return b > 150 && b > r + 30 && g > r; };
    EXPECT_GT(shots[1].count(0, 0, 1, 0.3f, sky), 640 * 50) << "no sky drawn";
    long long difference = 0;
    for (std::size_t k = 0; k < shots[0].rgb.size(); ++k)
        difference += std::abs(int(shots[0].rgb[k]) - int(shots[1].rgb[k]));
    EXPECT_LT(static_cast<double>(difference) / static_cast<double>(shots[0].rgb.size()), 2.0);
}

}  // namespace
