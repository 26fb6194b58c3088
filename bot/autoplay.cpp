/*
 * Works through a queue of levels using the game's own screens, one frame at a time. step()
 * refreshes the views of the screen and the world, then lets the scene name choose between
 * inMenus() and inLevel(). Inside a level an open dialog is dealt with first, and the pilot gets
 * the controls when none stands. Both paths aim at queue_[next_], which levelEnded() moves on
 * after a clear; a level that runs out of tries, or a call to fail(), ends the whole run. They
 * also share cooldown_, which spaces out the taps.
 */
#include "bot/autoplay.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "bot/objectives.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace bot {

namespace {

// A person's pause between two taps: screens animate in, and a second tap on a button still
// fading in would be lost.
constexpr float kTapPause = 0.35f;
// Time to read a dialog before pressing on.
constexpr float kReadPause = 0.6f;

std::string lowered(std::string s) {
    // Taking the character as unsigned matters: std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool isCityScene(const std::string& scene) {
    return scene == citySceneName(City::First) || scene == citySceneName(City::Second);
}

}  // namespace

Autoplay::Autoplay(engine::Engine& engine, AutoplayPlan plan, std::ostream& out,
                   std::function<long long()> coinBalance)
    : engine_(engine),
      plan_(std::move(plan)),
      out_(out),
      coinBalance_(std::move(coinBalance)),
      screen_(engine),
      world_(engine),
      hands_(engine),
      pilot_(engine, screen_, world_, hands_) {
    // One family after another, levels rising: three families with levels 1 to 10 queue 30
    // entries. No families, or a last level below the first, leaves nothing to play and the run is
    // finished from the start.
    for (Family f : plan_.families)
        for (int level = plan_.firstLevel; level <= plan_.lastLevel; ++level)
            queue_.push_back({f, plan_.city, level});
    finished_ = queue_.empty();
}

bool Autoplay::succeeded() const {
    // The sizes differ when a failure cut the run short; the flags catch a failure on the very
    // last level. An empty queue counts as success.
    return finished_ && results_.size() == queue_.size() &&
           std::all_of(results_.begin(), results_.end(),
                       [](const LevelResult& r) { return r.cleared; });
}

std::optional<LevelResult> Autoplay::firstFailure() const {
    for (const LevelResult& r : results_)
        if (!r.cleared) return r;
    return std::nullopt;
}

// Does not look at cooldown_ itself; callers do. False means the button could not be pressed now,
// so callers leave their state alone and ask again next frame.
bool Autoplay::press(std::string_view name, std::string_view under) {
    Seen s = screen_.pressableButton(name, under);
    if (!s) return false;
    hands_.tap(s.rect);
    engine::log().debug("bot: taps {} in the level", name);
    cooldown_ = kTapPause;
    return true;
}

void Autoplay::step(float dt) {
    // After the last clear next_ equals the queue's size, so wanted() would read past its end.
    if (finished_) return;
    clock_ += dt;
    cooldown_ -= dt;
    screen_.look();
    world_.look();
    if (isCityScene(screen_.sceneName()))
        inLevel(dt);
    else
        inMenus(dt);
}

void Autoplay::inMenus(float dt) {
    if (inLevel_) {
        inLevel_ = false;
        hands_.letGo();
    }
    // inLevel() zeroes this clock every frame, so the limit applies to one trip through the menus,
    // not to their sum. It runs on during tap pauses.
    menuClock_ += dt;
    if (menuClock_ > plan_.menuSeconds) {
        fail(fmt::format("stuck in the menus (on {} for {:.0f} s)", screen_.sceneName(),
                         menuClock_));
        return;
    }
    if (cooldown_ > 0.0f) return;
    std::string problem;
    if (!menus_.act(screen_, hands_, wanted(), problem)) {
        fail(problem);
        return;
    }
    if (menus_.tapped()) cooldown_ = kTapPause;
}

void Autoplay::inLevel(float dt) {
    // First frame of a try. A restart sets continuing_, which keeps the level's clock, try count
    // and starting coins, so the result covers all its tries.
    if (!inLevel_) {
        inLevel_ = true;
        briefed_ = false;
        tryOver_ = false;
        restarting_ = false;
        if (!continuing_) {
            levelClock_ = 0.0;
            tries_ = 0;
            coinsBefore_ = coinBalance_ ? coinBalance_() : 0;
        }
        continuing_ = false;
    }
    levelClock_ += dt;
    menuClock_ = 0.0;

    if (screen_.shown("HouseAdCard")) {
        // While a dialog stands, pilot_.play() does not run and so cannot release what it holds;
        // the hands are emptied here instead.
        hands_.letGo();
        if (cooldown_ <= 0.0f) press("HouseAdClose");
        return;
    }
    if (screen_.shown("CompletePanel")) {
        hands_.letGo();
        // After a tap on the way out, inLevel_ is cleared and the next frame starts afresh,
        // perhaps with the old panel still up. Without this check that panel would count as the
        // next level's clear.
        if (!briefed_) return;
        // The panel stands for many frames, but the clear must be noted once: levelEnded()
        // advances next_, so a second call would credit the following level.
        if (!tryOver_) {
            tryOver_ = true;
            cooldown_ = kReadPause;
            levelEnded(true, {});
        }
        if (finished_ || cooldown_ > 0.0f) return;
        // next_ already points at the coming level here.
        if (nextIsFollowOn() ? press("NextButton") : press("CompleteMenuButton")) inLevel_ = false;
        return;
    }
    if (screen_.shown("FailedPanel")) {
        hands_.letGo();
        if (!briefed_) return;
        // Also false when the bot had already given this try up, so a failure panel that appears
        // afterwards does not count it twice.
        if (!tryOver_) {
            tryOver_ = true;
            cooldown_ = kReadPause;
            ++tries_;
            const std::string line = screen_.label("FailedText");
            lastWhy_ = lowered(line).find("caught") != std::string::npos ? "caught" : line;
        }
        if (cooldown_ > 0.0f) return;
        if (tries_ >= plan_.tries) {
            levelEnded(false, lastWhy_);
            return;
        }
        if (press("FailedRestartButton")) {
            inLevel_ = false;
            continuing_ = true;
        }
        return;
    }
    if (screen_.shown("PausePanel")) {
        hands_.letGo();
        if (cooldown_ > 0.0f) return;
        // The pause dialog serves two ends: with a restart pending it leads to the next try,
        // otherwise it is simply closed.
        if (!restarting_) {
            press("ResumeButton");
        } else if (press("PauseRestartButton")) {
            inLevel_ = false;
            continuing_ = true;
        }
        return;
    }
    // The controls card stands over everything until a tap closes it.
    if (screen_.shown("ControlsCardPanel")) {
        hands_.letGo();
        if (cooldown_ <= 0.0f) press("ControlsCardPanel");
        return;
    }
    if (screen_.shown("StatementPanel")) {
        hands_.letGo();
        if (!briefed_) {
            const int shownLevel = numberIn(screen_.label("LevelNumber", "LevelBar"));
            // A negative number means none could be read, and the check is passed over.
            if (shownLevel >= 0 && shownLevel != wanted().level) {
                fail(fmt::format("the game opened level {} instead", shownLevel));
                return;
            }
            briefed_ = true;
            tryClock_ = 0.0;
            score_ = 0;
            // tries_ counts ended tries, so the first attempt is 1. The pilot goes for the
            // farthest goals on even attempts, which varies the second try.
            pilot_.begin(tries_ + 1);
        }
        if (cooldown_ <= 0.0f) press("StartButton", "StatementPanel");
        return;
    }
    if (!briefed_ || tryOver_) {
        // A try given up on: to the pause dialog, whose RESTART starts the next.
        if (restarting_ && cooldown_ <= 0.0f) press("PauseButton");
        return;
    }

    tryClock_ += dt;
    // The score bar hides under the closing dialogs: read it while playing.
    if (const int shown = numberIn(screen_.label("Score", "ScoreBar")); shown >= 0) score_ = shown;
    const bool stuck = pilot_.stuck();
    // The pilot's stuck flag stays set until begin(), so it is acted on here before play() is
    // called again.
    if (tryClock_ > plan_.levelSeconds || stuck) {
        hands_.letGo();
        tryOver_ = true;
        ++tries_;
        lastWhy_ = stuck ? "stuck" : fmt::format("timed out after {:.0f} s", tryClock_);
        if (tries_ >= plan_.tries) {
            levelEnded(false, lastWhy_);
            return;
        }
        // No dialog follows from giving up, so later frames press the pause button and then its
        // restart.
        restarting_ = true;
        return;
    }
    pilot_.play(dt);
    // True on the first frame past each five seconds: with dt 0.0167, going from 4.995 to 5.0117
    // leaves 0.0117 and logs; the next frame leaves 0.0284 and does not.
    if (std::fmod(tryClock_, 5.0) < dt) {
        const auto at = world_.creature();
        engine::log().debug("bot: {:.0f} s into the try, creature at {}, {}", tryClock_,
                            at ? fmt::format("{:.0f} {:.0f}", at->x, at->z) : "-", pilot_.doing());
    }
}

bool Autoplay::nextIsFollowOn() const {
    // Compares the level just cleared with the next, so it needs levelEnded() to have moved next_
    // on. Level 10 of one family followed by level 1 of another is no follow-on and goes by way of
    // the menu.
    if (next_ == 0 || next_ >= queue_.size()) return false;
    const LevelWanted& was = queue_[next_ - 1];
    const LevelWanted& now = queue_[next_];
    return now.family == was.family && now.city == was.city && now.level == was.level + 1;
}

void Autoplay::levelEnded(bool cleared, std::string why) {
    LevelResult r;
    // Must be read before next_ moves on below.
    r.level = wanted();
    r.cleared = cleared;
    r.why = std::move(why);
    r.seconds = levelClock_;
    r.score = score_;
    r.coins = coinBalance_ ? coinBalance_() - coinsBefore_ : 0;
    // tries_ holds failed tries only, so a clear adds the winning one: two failures and then a
    // clear make 3. On failure the caller has already counted the last.
    r.tries = cleared ? tries_ + 1 : tries_;
    out_ << fmt::format("{:<8} level {:>2}  {:<6} city  {:<8} {:8.1f} s  score {:>6}  coins {:>6}",
                        familyName(r.level.family), r.level.level, cityName(r.level.city),
                        cleared ? "cleared" : "FAILED", r.seconds, r.score, r.coins);
    if (r.tries > 1) out_ << fmt::format("  tries {}", r.tries);
    if (!cleared) out_ << "  (" << r.why << ")";
    out_ << "\n";
    results_.push_back(r);
    hands_.letGo();
    if (!cleared) {
        finished_ = true;
        return;
    }
    ++next_;
    if (next_ >= queue_.size()) finished_ = true;
}

void Autoplay::fail(std::string why) {
    LevelResult r;
    r.level = wanted();
    r.why = std::move(why);
    // In the menus levelClock_ still holds the time of the level played before, so zero is
    // reported.
    r.seconds = inLevel_ ? levelClock_ : 0.0;
    r.tries = tries_;
    out_ << fmt::format("{:<8} level {:>2}  {:<6} city  {:<8} ({})\n", familyName(r.level.family),
                        r.level.level, cityName(r.level.city), "FAILED", r.why);
    results_.push_back(r);
    hands_.letGo();
    finished_ = true;
}

void Autoplay::summary(double wallSeconds) const {
    int cleared = 0;
    double levelSeconds = 0.0;
    std::string retried;
    for (const LevelResult& r : results_) {
        cleared += r.cleared ? 1 : 0;
        levelSeconds += r.seconds;
        // Lists levels that were cleared in the end; a failed one gets its own line below.
        if (r.cleared && r.tries > 1)
            retried += fmt::format("{}{} {} ({} tries)", retried.empty() ? "" : ", ",
                                   familyName(r.level.family), r.level.level, r.tries);
    }
    out_ << fmt::format(
        "autoplay: {} of {} levels cleared; {:.1f} simulated s ({:.1f} s in levels) in {:.2f} s "
        "real, {:.0f}x real time\n",
        cleared, queue_.size(), clock_, levelSeconds, wallSeconds,
        wallSeconds > 0.0 ? clock_ / wallSeconds : 0.0);
    out_ << "autoplay: levels that needed more than one try: "
         << (retried.empty() ? "none" : retried) << "\n";
    // The second branch covers a run halted by its caller before the queue was done, with no
    // failure noted.
    if (auto failed = firstFailure())
        out_ << fmt::format("autoplay: failed at {} level {} ({} city): {}\n",
                            familyName(failed->level.family), failed->level.level,
                            cityName(failed->level.city), failed->why);
    else if (!succeeded())
        out_ << "autoplay: stopped before every level was played\n";
}

}  // namespace bot
