// A generated map of the game scene in a real window, with a harvest pop-up over it: the
// "+amount" has to reach the screen beside the resource icon. Runs under a virtual X server;
// set VEXMOOR_SCREENSHOT_HARVEST to keep the picture.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "building/View/Resources/ResourceHarvestView.h"
#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/IconSheet.h"
#include "engine/Transform.h"
#include "harness/CoreTestFixture.h"

namespace {
// Generates a desert map in a cut-down copy of the game scene, raises a harvest effect in the
// middle of the view and counts near-white pixels in a screenshot of it. The scene is filtered as
// JSON before loading, then the new-game event starts the map build and the test waits for the
// event that reports it finished. The picture is saved to a file and read back through SDL_image,
// and PixelAt looks up its pixels. The window size here also fixes the searched area and the flip
// of y in PixelAt.
constexpr int kW = 1280, kH = 720;

class HarvestPopupWindowTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run through xvfb-run)";
        if (!world().Service<engine::Display>().Open("harvest pop-up test", kW, kH, false)) GTEST_SKIP() << "no window";
        engine::IconSheet::SetDefault("Sprites/Icons/icon_sheet.svg", 8, 6);
    }
    // MISSION is static and would otherwise carry this test's mission into the next test of the
    // same process.
    void TearDown() override { Model::Basic::GamePlayModel::MISSION = nullptr; }
};

// Takes y from the bottom, while surface rows run from the top: 0 reads row 719 and 719 reads row
// 0. The surface must have four bytes to a pixel and the point must lie inside the picture, as
// nothing here checks it. Rows are stepped by pitch because they can be padded.
SDL_Color PixelAt(SDL_Surface* s, int x, int yFromBottom) {
    const int y = kH - 1 - yFromBottom;
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    const Uint32 v = *reinterpret_cast<Uint32*>(row + x * 4);
    SDL_Color c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}
}  // namespace

TEST_F(HarvestPopupWindowTest, AmountIsDrawnOverTheMap) {
    auto doc = engine::Assets::ReadJson("Scenes/default.json");
    nlohmann::json objects = nlohmann::json::array();
    nlohmann::json components = nlohmann::json::array();
    for (auto& o : doc["objects"]) {
        const std::string name = o["name"];
        if (name == "Game") {
            // Only this one component of the Game object is carried over, into a new bare object
            // added in front of the others below.
            for (auto& c : o["components"])
                if (c["type"] == "TilemapSuperController") components.push_back(c);
            continue;
        }
        if (name == "Grid" || name == "Grid_Building" || name == "Environment" || name == "Resource" || name == "FX")
            objects.push_back(o);
        if (name == "Main Camera") {
            nlohmann::json camera = o;
            // Keeps just the first component, so the Camera has to stand first in the scene's list
            // for Camera::main() to find one later.
            camera["components"] = nlohmann::json::array({o["components"][0]});
            camera.erase("children");
            objects.push_back(camera);
        }
    }
    objects.insert(objects.begin(), nlohmann::json{{"name", "Game"}, {"components", components}});
    LoadScene(nlohmann::json{{"objects", objects}}.dump(), "Scenes/default.json");
    Step(1);
    // Set before the event is raised, so that its handlers already find a mission.
    Model::Basic::GamePlayModel::MISSION = std::make_shared<Model::Basic::MissionModel>();
    auto data = std::make_shared<Model::Data::NewGameData>();
    // Seed and world type are fixed because the pixel count relies on ground that is darker than
    // the text.
    data->seed = 17;
    data->worldType = Model::Enum::WorldType::DESERT;
    Model::Event::GameEvent::GAME_NEW.Raise(data);
    ASSERT_TRUE(StepUntil([&] { return CountOf("InitEvent.FULL_MAP_SET_UP") > 0; }, 400));

    // Look at the default rift's part of the map, with the pop-up in the middle of the screen.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The same x and y as the effect below, which puts it at the centre of the window, pixel (640,
    // 360).
    camera->transform().setPosition(engine::Vector3(12.f, 15.f, -20.f));
    Extension::GameExtension::AddHarvestEffect(::TemplateId::RESOURCE_MATERIAL_HARVESTING, engine::Vector3(12.f, 15.f, -0.1f), 25);
    Step(6);

    std::string shot = (std::filesystem::temp_directory_path() / "vexmoor_harvest.png").string();
    if (const char* keep = std::getenv("VEXMOOR_SCREENSHOT_HARVEST")) shot = keep;
    ASSERT_TRUE(world().Service<engine::Display>().SaveScreenshot(shot));
    SDL_Surface* raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // PixelAt reads four bytes to a pixel, and a loaded picture may come in another layout.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    // The text starts a little right of the middle and is white on the sandy ground.
    int white = 0;
    // Searches x from 650 to 799 and y from 320 to 479, counted from the bottom: 24,000 pixels, of
    // which more than 40 must be near white.
    for (int x = kW / 2 + 10; x < kW / 2 + 160; ++x)
        for (int y = kH / 2 - 40; y < kH / 2 + 120; ++y) {
            const SDL_Color c = PixelAt(s, x, y);
            if (c.r > 235 && c.g > 235 && c.b > 235) ++white;
        }
    EXPECT_GT(white, 40) << "the amount text";
    SDL_FreeSurface(s);
}
