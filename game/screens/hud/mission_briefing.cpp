/*
 * Runs the mission panel from the scene's creation until the player starts the level. start()
 * looks up the mission of the chosen family and hands it to StartMissionMessage(), which resets
 * the typing state and starts a timed sequence that adds one letter per step. The steps share the
 * index `l` and the flag isMissionTyping, so beginTyping() has to come before each new typing.
 * startMission() may cut the typing short at any point. message() is a separate path that writes
 * the whole text to another label and leaves the typing alone.
 */
#include "game/screens/hud/mission_briefing.hpp"

#include "engine/core/game_object.hpp"
#include "game/rules/mission_table.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

namespace {

constexpr float kLetterSeconds = 0.1f;

std::optional<std::string_view> familyMission(const Session& run, Family f) {
    return missionText(run.challenge(), run.level(f));
}

}  // namespace

void MissionBriefing::awake() {
    if (statementPanel) statementPanel->setActive(true);
    if (controls) controls->setActive(false);
}

void MissionBriefing::start() {
    const Session& run = session(*this);
    // Each call restarts the typing, so if several families were chosen, the last one with a
    // mission text in this order would be the one typed.
    if (run.chosen(Family::Dino)) dinoLeveling();
    if (run.chosen(Family::Gorilla)) gorillaLeveling();
    if (run.chosen(Family::Snake)) snakeLeveling();
}

void MissionBriefing::dinoLeveling() {
    leveling(Family::Dino);
}
void MissionBriefing::gorillaLeveling() {
    leveling(Family::Gorilla);
}
void MissionBriefing::snakeLeveling() {
    leveling(Family::Snake);
}

void MissionBriefing::leveling(Family family) {
    const auto text = familyMission(session(*this), family);
    // Without a mission text nothing is typed; the panel stays up until startMission().
    if (!text) return;
    mission1 = std::string(*text);
    StartMissionMessage(kLetterSeconds, mission1);
}

void MissionBriefing::beginTyping() {
    // One typing at a time, each from its own first letter on a clear label.
    stopAllSequences();
    // typeStep() appends at this index, so index and label must be cleared together or the new
    // text would join the old.
    l = 0;
    if (engine::Text* label = missionTextMesh.get()) {
        label->gameObject().setActive(true);
        label->text.clear();
    }
    // The flag stays true after a completed message; left so, the loop in typing() would end
    // before its first letter.
    isMissionTyping = false;
}

void MissionBriefing::StartMissionMessage(float showtime, const std::string& str) {
    beginTyping();
    startSequence(typing(showtime, str, false));
}

void MissionBriefing::StartMissionMessage() {
    beginTyping();
    startSequence(typing(kLetterSeconds, mission2, true));
}

void MissionBriefing::startMission() {
    stopAllSequences();
    if (statementPanel) statementPanel->setActive(false);
    isMissionTyping = false;
    if (controls) controls->setActive(true);
}

// The text is taken by value because the sequence outlives the call that starts it and must not
// depend on the caller's string. The wait comes before each step: at 0.1 seconds, "abc" shows its
// letters after about 0.1, 0.2 and 0.3 seconds, and the end is noticed at 0.4.
engine::Sequence MissionBriefing::typing(float showtime, std::string str, bool second) {
    while (!isMissionTyping) {
        co_await engine::seconds(showtime);
        if (second)
            missionTwo(str);
        else
            missionOne(str);
    }
}

void MissionBriefing::typeStep(const std::string& st, float afterwards) {
    // The end is found one step after the last letter; an empty text completes on the first step.
    if (l < 0 || l >= static_cast<int>(st.size())) {
        isMissionTyping = true;
        invoke("DeActiveUIlable", afterwards);
        return;
    }
    if (engine::Text* label = missionTextMesh.get()) label->text += st[static_cast<std::size_t>(l)];
    l += 1;
}

// Differs from missionTwo() only in the delay before DeActiveUIlable is called: 2 seconds here, 5
// there.
void MissionBriefing::missionOne(const std::string& st) {
    typeStep(st, 2.0f);
}

void MissionBriefing::missionTwo(const std::string& st) {
    typeStep(st, 5.0f);
}

void MissionBriefing::dinoMessageLeveling() {
    messageLeveling(Family::Dino);
}
void MissionBriefing::gorillaMessageLeveling() {
    messageLeveling(Family::Gorilla);
}
void MissionBriefing::snakeMessageLeveling() {
    messageLeveling(Family::Snake);
}

void MissionBriefing::messageLeveling(Family family) {
    const auto text = familyMission(session(*this), family);
    if (!text) return;
    if (engine::Text* label = missionMessageTextMesh.get()) label->text = std::string(*text);
}

void MissionBriefing::message() {
    const Session& run = session(*this);
    if (run.chosen(Family::Dino)) dinoMessageLeveling();
    if (run.chosen(Family::Gorilla)) gorillaMessageLeveling();
    if (run.chosen(Family::Snake)) snakeMessageLeveling();
}

const engine::CallTable& MissionBriefing::callTable() const {
    // typeStep() schedules DeActiveUIlable by its name, so the string there and the one here must
    // change together. The cast picks the overload of StartMissionMessage that takes no arguments.
    static const engine::CallTable table = engine::CallTable::of<MissionBriefing>(
        Behaviour::callTable(),
        {{"DeActiveUIlable", &MissionBriefing::DeActiveUIlable},
         {"startMission", &MissionBriefing::startMission},
         {"message", &MissionBriefing::message},
         {"StartMissionMessage",
          static_cast<void (MissionBriefing::*)()>(&MissionBriefing::StartMissionMessage)},
         {"dinoLeveling", &MissionBriefing::dinoLeveling},
         {"gorillaLeveling", &MissionBriefing::gorillaLeveling},
         {"snakeLeveling", &MissionBriefing::snakeLeveling}},
        {{"mission2", &MissionBriefing::mission2},
         {"missionTextMesh", &MissionBriefing::missionTextMesh},
         {"missionMessageTextMesh", &MissionBriefing::missionMessageTextMesh},
         {"statementPanel", &MissionBriefing::statementPanel},
         {"controls", &MissionBriefing::controls}});
    return table;
}

}  // namespace game
