#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Vector3.h"
#include "harness/Harness.h"

namespace vexmoor::test {

// A world with the game state put back to its first values (see GameState.h), preferences kept
// in memory, and every raise of a bus event recorded in order.
class CoreTestFixture : public Harness {
protected:
    CoreTestFixture();
    ~CoreTestFixture() override;

    struct Raise {
        std::string event;
        nlohmann::json args;
        float time;
    };
    const std::vector<Raise>& raises() const { return raises_; }
    std::vector<std::string> Names() const;
    int CountOf(const std::string& event) const;
    // Index of the first raise of the event at or after start, -1 when there is none.
    int IndexOf(const std::string& event, int start = 0) const;
    void ClearRaises() { raises_.clear(); }

    // A new run of the program: a fresh world and the game state at its first values. The
    // preferences stay as they are; set their folder again to read them back from the file.
    void NewRun();

    // The one scene of the game.
    void LoadGameScene();
    // The game scene started straight into the first campaign mission, as the campaign menu
    // would start it, and stepped until its headquarters stands; false when it never does.
    bool StartFirstMission(int frames = 240);
    // Answers every open message popup positively, oldest first, as a player closes them; the
    // number answered.
    int AnswerPopups();
    // Where the headquarters of the mission stands (the first building placed).
    engine::Vector3 HeadquartersPosition() const;
    // A scene with one object carrying the named components, in order.
    void LoadControllers(const std::vector<std::string>& types);

private:
    std::vector<Raise> raises_;
};

}  // namespace vexmoor::test
