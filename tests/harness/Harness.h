#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace vexmoor::test {

// A headless engine for tests: a fresh world, the game state at its first values, a fixed frame
// step, scripted random draws and the log read back. The progress file goes to a temporary
// folder of the test's own, so no test reads or writes the working folder. Tests derive their
// fixtures from it.
class Harness : public ::testing::Test {
protected:
    Harness();
    ~Harness() override;

    engine::World& world() { return *world_; }
    // Drops the world and makes a fresh one, as a new run of the program would start.
    void RestartWorld();
    // Steps whole frames of dt real seconds (1/60 s by default).
    void Step(int frames = 1, float dt = kFrame);
    // Steps until the predicate holds or maxFrames pass; true when it held.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames = 6000, float dt = kFrame) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step(1, dt);
        }
        return pred();
    }
    // Steps the frames that make up the given seconds of real time.
    void StepSeconds(float seconds, float dt = kFrame);

    engine::GameObject* Create(const std::string& name, engine::Transform* parent = nullptr);
    template <class T>
    T* CreateWith(const std::string& name, engine::Transform* parent = nullptr) {
        return Create(name, parent)->AddComponent<T>();
    }
    // Loads a scene given as JSON text (as the scene file would hold it).
    std::vector<engine::GameObject*> LoadScene(const std::string& json, const std::string& file = "test-scene.json");

    // Scripted input: applied to the next stepped frame (engine::Input::Inject* for anything else).
    void PressKey(engine::KeyCode key, int holdFrames = 1);
    // Moves the pointer to the pixel (origin bottom-left) and clicks the primary button.
    void ClickAt(const engine::Vector2& pixels, int holdFrames = 1);

    void ScriptRandom(const std::vector<float>& values) { engine::Random::Script(values); }
    bool Logged(const std::string& text) const { return engine::Debug::Contains(text); }
    int LogCount(const std::string& text) const { return engine::Debug::Count(text); }
    std::vector<std::string> Errors() const;

    // The test's own temporary folder (made at start, removed at the end); the progress file
    // lives in it.
    const std::filesystem::path& TempDir() const { return tempDir_; }

    static constexpr float kFrame = 1.f / 60.f;

private:
    std::unique_ptr<engine::World> world_;
    std::filesystem::path tempDir_;
};

}  // namespace vexmoor::test
