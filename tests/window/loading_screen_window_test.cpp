// The loading screen of the game's scene in a real window, part way through a mission's map
// build: the bar shows its steps, the text names the mission and the screen covers the game.
// Runs under a virtual X server (CTest starts it through xvfb-run); set VEXMOOR_SCREENSHOT_LOADING
// to keep the picture.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/LoadingScreenData.h"
#include "core/Model/Event/LoadingEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Assets.h"
#include "engine/Display.h"
#include "engine/IconSheet.h"
#include "harness/Harness.h"

namespace {
constexpr int kW = 1280, kH = 720;

class LoadingScreenWindowTest : public vexmoor::test::Harness {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run through xvfb-run)";
        if (!world().Service<engine::Display>().Open("loading screen test", kW, kH, false)) GTEST_SKIP() << "no window";
        Model::Strings::SceneTransforms::Clear();
        // The description carries the wave icon; the game sets the icon sheet at start-up.
        engine::IconSheet::SetDefault("Sprites/Icons/icon_sheet.svg", 8, 6);
    }
    void TearDown() override { Model::Basic::GamePlayModel::MISSION = nullptr; }
};

SDL_Color PixelAt(SDL_Surface* s, int x, int yFromBottom) {
    const int y = kH - 1 - yFromBottom;
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    const Uint32 v = *reinterpret_cast<Uint32*>(row + x * 4);
    SDL_Color c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}
}  // namespace

TEST_F(LoadingScreenWindowTest, ShowsTheStepsAndTheMissionOverTheGame) {
    auto doc = engine::Assets::ReadJson("Scenes/default.json");
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& o : doc["objects"])
        if (o["name"] == "Loading_Screen") objects.push_back(o);
    ASSERT_EQ(objects.size(), 1u);
    // Something bright behind it, which the screen has to cover.
    objects.insert(objects.begin(), nlohmann::json::parse(R"({"name": "Behind", "components": [
      {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "Image", "color": "#ff00ff"}]})"));
    LoadScene(nlohmann::json{{"objects", objects}}.dump(), "Scenes/default.json");

    auto mission = std::make_shared<Model::Basic::MissionModel>();
    mission->missionType = Model::Enum::MissionType::SURVIVE_ALL_WAVES;
    mission->wavesLeft = 8;
    Model::Basic::GamePlayModel::MISSION = mission;
    auto data = std::make_shared<Model::Data::LoadingScreenData>(10);
    Model::Event::LoadingEvent::INIT.Raise(data);
    Step(10);
    data->currentStep = 4;
    Model::Event::LoadingEvent::PROGRESS.Raise(data);
    Step(20);

    std::string shot = (std::filesystem::temp_directory_path() / "vexmoor_loading.png").string();
    if (const char* keep = std::getenv("VEXMOOR_SCREENSHOT_LOADING")) shot = keep;
    ASSERT_TRUE(world().Service<engine::Display>().SaveScreenshot(shot));
    SDL_Surface* raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);

    // The bar spans x 320 to 960 at y 220; four of ten steps fill it up to x 576.
    const SDL_Color filled = PixelAt(s, 450, 220);
    EXPECT_GT(filled.g, 120) << "filled part";
    EXPECT_GT(filled.g, filled.r + 60);
    const SDL_Color empty = PixelAt(s, 800, 220);
    EXPECT_LT(empty.g, 60) << "part still to load";
    const SDL_Color corner = PixelAt(s, 5, 5);
    EXPECT_LT(corner.r, 40) << "the background covers what lies behind";
    // The mission line: light text pixels in its row.
    int light = 0;
    for (int x = 300; x < 980; ++x)
        for (int y = 300; y < 320; ++y)
            if (PixelAt(s, x, y).r > 180) ++light;
    EXPECT_GT(light, 50) << "mission text";
    // Centred, the line with its "Mission: " prefix starts well left of the description alone.
    int prefix = 0;
    for (int x = 290; x < 350; ++x)
        for (int y = 300; y < 320; ++y)
            if (PixelAt(s, x, y).r > 180) ++prefix;
    EXPECT_GT(prefix, 10) << "mission prefix";
    SDL_FreeSurface(s);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}
