/*
 * Gives each test its own engine world, clock, random sequence and temporary folder, and takes
 * them down afterwards. Construction resets the global services before the world exists, and
 * destruction drops the world before the globals it may still use. The input helpers inject a
 * state and then step the world, so they advance game time as well.
 */
#include "harness/Harness.h"

#include <unistd.h>

#include <cmath>
#include <string>

#include "engine/Assets.h"
#include "engine/InputService.h"
#include "engine/SceneLoader.h"
#include "core/Controller/SavegameController.h"
#include "harness/GameState.h"

namespace vexmoor::test {

namespace {
std::filesystem::path MakeTempDir() {
    static int counter = 0;
    // The process id separates test programs running at once and the counter separates fixtures
    // within one: process 4711 names its third folder vexmoor-test-4711-2.
    const std::string name = "vexmoor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::error_code ec;
    // Process ids are reused, so a folder left by an earlier run may have this name.
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir;
}
}  // namespace

Harness::Harness() : tempDir_(MakeTempDir()) {
    ResetGameState();
    Controller::SavegameController::SetProgressFilePath(
        (tempDir_ / Controller::SavegameController::kProgressFileName).string());
    engine::Time::Reset();
    engine::Random::ClearScript();
    engine::Random::ClearTrace();
    engine::Random::SetTrace(false);
    // A fixed seed makes the draws that a test does not script repeat from run to run.
    engine::Random::InitState(12345);
    engine::Debug::ClearEntries();
    engine::Debug::SetEcho(std::getenv("VEXMOOR_TEST_LOG") != nullptr);
    // The environment variable wins over the path built in; with neither, the asset root stays as
    // it was.
    if (const char* data = std::getenv("VEXMOOR_DATA")) engine::Assets::SetRoot(data);
#ifdef VEXMOOR_SOURCE_ASSETS
    else engine::Assets::SetRoot(VEXMOOR_SOURCE_ASSETS);
#endif
    world_ = std::make_unique<engine::World>();
    world_->MakeCurrent();
    // Input is global: a fresh service clears whatever an earlier test left held.
    world_->Service<engine::InputService>();
}

void Harness::RestartWorld() {
    // Dropped explicitly because plain assignment would build the new world while the old one was
    // still alive. The random sequence and the log carry on across the restart.
    world_.reset();
    engine::Time::Reset();
    world_ = std::make_unique<engine::World>();
    world_->MakeCurrent();
    world_->Service<engine::InputService>();
}

Harness::~Harness() {
    // The world goes while the progress path still points into the temporary folder, so a save
    // made during its destruction cannot land elsewhere.
    world_.reset();
    engine::Random::ClearScript();
    engine::Time::Reset();
    Controller::SavegameController::SetProgressFilePath();
    std::error_code ec;
    std::filesystem::remove_all(tempDir_, ec);
}

void Harness::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) world_->Step(dt);
}

void Harness::StepSeconds(float seconds, float dt) {
    // Rounds to the nearest frame, since a quotient just under a whole number would lose one if
    // truncated. At 60 frames a second, 0.01 s is 0.6 frames and steps one; 0.005 s steps none.
    Step(static_cast<int>(std::lround(seconds / dt)), dt);
}

void Harness::PressKey(engine::KeyCode key, int holdFrames) {
    engine::Input::InjectKey(key, true);
    Step(holdFrames);
    engine::Input::InjectKey(key, false);
    // The release needs a frame of its own to be seen, so a press takes holdFrames + 1 frames.
    Step();
}

void Harness::ClickAt(const engine::Vector2& pixels, int holdFrames) {
    // The pointer is placed before the button goes down, so the press already happens at the
    // target.
    engine::Input::InjectMousePosition(pixels);
    engine::Input::InjectMouseButton(0, true);
    Step(holdFrames);
    engine::Input::InjectMouseButton(0, false);
    Step();
}

engine::GameObject* Harness::Create(const std::string& name, engine::Transform* parent) {
    return world_->CreateObject(name, parent);
}

std::vector<engine::GameObject*> Harness::LoadScene(const std::string& json, const std::string& file) {
    return engine::SceneLoader::LoadSceneJson(*world_, engine::Assets::ParseJson(json, file), file);
}

std::vector<std::string> Harness::Errors() const {
    std::vector<std::string> out;
    // The log is cleared only when the fixture is built, so errors from before a RestartWorld are
    // still included.
    for (auto& e : engine::Debug::Entries())
        if (e.level == engine::LogLevel::Error) out.push_back(e.message);
    return out;
}

}  // namespace vexmoor::test
