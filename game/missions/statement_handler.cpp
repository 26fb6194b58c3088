/*
 * Presents the mission statement before play: the panel opens with the controls hidden, and the
 * text for the chosen family's level is typed out letter by letter. start picks the text through
 * leveling, StartMissionMessage resets the label and launches the typing sequence, and typeStep
 * adds one letter per wait until the text runs out. startMission cuts this short and swaps the
 * panel for the controls. message is a separate path that writes the whole text to another label
 * at once.
 */
#include "game/missions/statement_handler.hpp"

#include "engine/core/game_object.hpp"
#include "game/missions/mission_table.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

namespace {

constexpr float kLetterSeconds = 0.1f;

// Empty when there is no text for this mode and level; both callers then leave their label as it
// was.
std::optional<std::string_view> familyMission(const Session& run, Family f) {
    return missionText(run.challenge(), run.level(f));
}

}  // namespace

void StatementHandler::awake() {
    if (statementPanel) statementPanel->setActive(true);
    if (controls) controls->setActive(false);
}

// The checks are independent. If more than one family were chosen, each call would restart the
// typing and the last one's text would stay.
void StatementHandler::start() {
    const Session& run = session(*this);
    if (run.chosen(Family::Dino)) dinoLeveling();
    if (run.chosen(Family::Gorilla)) gorillaLeveling();
    if (run.chosen(Family::Snake)) snakeLeveling();
}

void StatementHandler::dinoLeveling() {
    leveling(Family::Dino);
}
void StatementHandler::gorillaLeveling() {
    leveling(Family::Gorilla);
}
void StatementHandler::snakeLeveling() {
    leveling(Family::Snake);
}

void StatementHandler::leveling(Family family) {
    const auto text = familyMission(session(*this), family);
    if (!text) return;
    mission1 = std::string(*text);
    StartMissionMessage(kLetterSeconds, mission1);
}

void StatementHandler::beginTyping() {
    // One typing at a time, each from its own first letter on a clear label.
    stopAllSequences();
    // The position and the flag are shared by all typings, so the old sequence must be stopped
    // before they are reset; otherwise two sequences would advance the same position and mix their
    // letters.
    l = 0;
    if (engine::Text* label = missionTextMesh.get()) {
        label->gameObject().setActive(true);
        label->text.clear();
    }
    isMissionTyping = false;
}

void StatementHandler::StartMissionMessage(float showtime, const std::string& str) {
    beginTyping();
    startSequence(typing(showtime, str, false));
}

void StatementHandler::StartMissionMessage() {
    beginTyping();
    startSequence(typing(kLetterSeconds, mission2, true));
}

void StatementHandler::startMission() {
    // Stopping the sequence first keeps letters from being added after the panel has closed.
    stopAllSequences();
    if (statementPanel) statementPanel->setActive(false);
    isMissionTyping = false;
    if (controls) controls->setActive(true);
}

// The text is taken by value because the sequence outlives the call that started it; a reference
// to a caller's string could dangle at the first wait. The loop runs while isMissionTyping is
// false: the flag turns true when the text is finished, not when typing begins.
engine::Sequence StatementHandler::typing(float showtime, std::string str, bool second) {
    while (!isMissionTyping) {
        co_await engine::seconds(showtime);
        if (second)
            missionTwo(str);
        else
            missionOne(str);
    }
}

void StatementHandler::typeStep(const std::string& st, float afterwards) {
    // The end is noticed one step after the last letter. Three letters at 0.1 s appear at about
    // 0.1, 0.2 and 0.3 s, the fourth step at 0.4 s ends the loop, and with 2 s afterwards the
    // label step is due at about 2.4 s. An empty text ends on its first step.
    if (l < 0 || l >= static_cast<int>(st.size())) {
        isMissionTyping = true;
        invoke("DeActiveUIlable", afterwards);
        return;
    }
    if (engine::Text* label = missionTextMesh.get()) label->text += st[static_cast<std::size_t>(l)];
    l += 1;
}

void StatementHandler::missionOne(const std::string& st) {
    typeStep(st, 2.0f);
}

void StatementHandler::missionTwo(const std::string& st) {
    typeStep(st, 5.0f);
}

void StatementHandler::dinoMessageLeveling() {
    messageLeveling(Family::Dino);
}
void StatementHandler::gorillaMessageLeveling() {
    messageLeveling(Family::Gorilla);
}
void StatementHandler::snakeMessageLeveling() {
    messageLeveling(Family::Snake);
}

void StatementHandler::messageLeveling(Family family) {
    const auto text = familyMission(session(*this), family);
    if (!text) return;
    if (engine::Text* label = missionMessageTextMesh.get()) label->text = std::string(*text);
}

void StatementHandler::message() {
    const Session& run = session(*this);
    if (run.chosen(Family::Dino)) dinoMessageLeveling();
    if (run.chosen(Family::Gorilla)) gorillaMessageLeveling();
    if (run.chosen(Family::Snake)) snakeMessageLeveling();
}

// The cast picks the overload without arguments, since the bare name StartMissionMessage is
// ambiguous.
const engine::CallTable& StatementHandler::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<StatementHandler>(
        Behaviour::callTable(),
        {{"DeActiveUIlable", &StatementHandler::DeActiveUIlable},
         {"startMission", &StatementHandler::startMission},
         {"message", &StatementHandler::message},
         {"StartMissionMessage",
          static_cast<void (StatementHandler::*)()>(&StatementHandler::StartMissionMessage)},
         {"dinoLeveling", &StatementHandler::dinoLeveling},
         {"gorillaLeveling", &StatementHandler::gorillaLeveling},
         {"snakeLeveling", &StatementHandler::snakeLeveling}},
        {{"mission2", &StatementHandler::mission2},
         {"missionTextMesh", &StatementHandler::missionTextMesh},
         {"missionMessageTextMesh", &StatementHandler::missionMessageTextMesh},
         {"statementPanel", &StatementHandler::statementPanel},
         {"controls", &StatementHandler::controls}});
    return table;
}

}  // namespace game
