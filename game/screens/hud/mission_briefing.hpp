#pragma once
// The mission panel of a game-play scene: it covers the screen when the level starts, types
// the level's mission letter by letter and hides the controls until the player starts the
// level from it.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"
#include "game/state/family.hpp"

namespace game {

class MissionBriefing : public engine::Behaviour {
  public:
    // The mission text of the current level.
    std::string mission1;
    // Text of the second message.
    std::string mission2 = "Criminal is Breaking Out his Gang Members";
    // Index of the next letter of the message being typed.
    int l = 0;
    // Receives the typed text.
    engine::Handle<engine::Text> missionTextMesh;
    // Receives the whole mission text at once (message()).
    engine::Handle<engine::Text> missionMessageTextMesh;
    engine::Handle<engine::GameObject> statementPanel;
    // Despite its name: true once a message has been typed completely.
    bool isMissionTyping = false;
    // The creature's on-screen controls, hidden while the panel shows.
    engine::Handle<engine::GameObject> controls;

    // Shows the panel and hides the controls.
    void awake() override;
    // Types the chosen family's mission.
    void start() override;

    void dinoLeveling();
    void gorillaLeveling();
    void snakeLeveling();

    // Types `str` one letter every `showtime` seconds, from its first letter; a typing still
    // running stops.
    void StartMissionMessage(float showtime, const std::string& str);
    // Types mission2, one letter every 0.1 seconds.
    void StartMissionMessage();
    // The panel's start control: stops the typing, hides the panel, shows the controls.
    void startMission();
    // One typing step of the mission text and of the second message.
    void missionOne(const std::string& st);
    void missionTwo(const std::string& st);
    // Scheduled when a message is complete; nothing more to do.
    void DeActiveUIlable() {}

    void dinoMessageLeveling();
    void gorillaMessageLeveling();
    void snakeMessageLeveling();
    // Writes the chosen family's mission whole into missionMessageTextMesh.
    void message();

    const engine::CallTable& callTable() const override;

  private:
    void leveling(Family family);
    void messageLeveling(Family family);
    void beginTyping();
    void typeStep(const std::string& st, float afterwards);
    engine::Sequence typing(float showtime, std::string str, bool second);
};

}  // namespace game
