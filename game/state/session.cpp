/*
 * Translates the run's choices to and from integers in the saved store. Nothing read is cached, so
 * a getter sees the latest write at once. The private read and write look the store up on each
 * call and cover its absence. A flag counts as set only when it holds exactly 1.
 */
#include "game/state/session.hpp"

#include "game/state/saved_keys.hpp"

namespace game {

int Session::read(std::string_view key) const {
    const engine::PrefsStore* s = store();
    return s ? s->getInt(key) : 0;
}

void Session::write(std::string_view key, int value) {
    if (engine::PrefsStore* s = store()) s->setInt(key, value);
}

City Session::city() const {
    if (firstCity()) return City::First;
    if (secondCity()) return City::Second;
    return City::None;
}

bool Session::firstCity() const {
    return read(keys::ENV1) == 1;
}

bool Session::secondCity() const {
    return read(keys::ENV2) == 1;
}

void Session::setCity(City city) {
    write(keys::ENV1, city == City::First ? 1 : 0);
    write(keys::ENV2, city == City::Second ? 1 : 0);
}

void Session::markCity(City city) {
    if (city == City::First) write(keys::ENV1, 1);
    if (city == City::Second) write(keys::ENV2, 1);
}

bool Session::chosen(Family f) const {
    return read(keys::forFamily(f).mode) == 1;
}

std::optional<Family> Session::family() const {
    std::optional<Family> found;
    // The loop goes on after a match, so of several marked families the last in kFamilies order
    // wins.
    for (Family f : kFamilies)
        if (chosen(f)) found = f;
    return found;
}

void Session::setFamily(std::optional<Family> family) {
    // An empty optional equals no family, so each mode key gets 0.
    for (Family f : kFamilies) setChosen(f, family == f);
}

void Session::setChosen(Family f, bool chosen) {
    write(keys::forFamily(f).mode, chosen ? 1 : 0);
}

PlayMode Session::mode() const {
    if (read(keys::ChallengeMode) == 1) return PlayMode::Challenge;
    if (read(keys::FreeMode) == 1) return PlayMode::Free;
    return PlayMode::None;
}

// Reads its key directly: with both mode keys at 1, mode() gives Challenge while this is still
// true.
bool Session::freePlay() const {
    return read(keys::FreeMode) == 1;
}

void Session::setMode(PlayMode mode) {
    write(keys::ChallengeMode, mode == PlayMode::Challenge ? 1 : 0);
    write(keys::FreeMode, mode == PlayMode::Free ? 1 : 0);
}

int Session::level(Family f) const {
    return read(keys::forFamily(f).currentLevel);
}

void Session::setLevel(Family f, int level) {
    write(keys::forFamily(f).currentLevel, level);
}

}  // namespace game
