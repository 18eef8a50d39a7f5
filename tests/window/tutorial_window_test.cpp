// A first start in a real window: the tour's offer, then its first markers, drawn on the map (a
// material deposit) and on the HUD (the power plant's item). A marker counts as drawn when the
// picture around its object changes once it is hidden. Screenshots go to VEXMOOR_SHOTS (a
// folder) when it is set.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Extension/GameExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Event/EnergyEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "harness/CoreTestFixture.h"
#include "ui/View/BuildingItemView.h"

namespace {

using Model::Strings::SceneTransforms;
using namespace Model::Event;
constexpr int kW = 1280, kH = 720;

class TutorialWindowTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run through xvfb-run)";
        if (!world().Service<engine::Display>().Open("tutorial test", kW, kH, false)) GTEST_SKIP() << "no window";
    }
    void TearDown() override {
        engine::Time::timeScale = 1.f;
        Model::Basic::ConstructionModel::Reset();
    }
    // The frame as 32-bit pixels, rows from the top.
    std::vector<Uint32> Frame(const std::string& name) {
        const char* dir = std::getenv("VEXMOOR_SHOTS");
        const std::string path = dir ? (std::filesystem::path(dir) / name).string()
                                     : (std::filesystem::temp_directory_path() / ("vexmoor_" + name)).string();
        EXPECT_TRUE(world().Service<engine::Display>().SaveScreenshot(path));
        std::vector<Uint32> out;
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (!raw) return out;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                out.push_back(*reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4));
        SDL_FreeSurface(s);
        if (!dir) std::filesystem::remove(path);
        return out;
    }
    // Pixels that differ within a box of the given half size around a screen point (origin
    // bottom-left, as the camera gives it).
    static int Changed(const std::vector<Uint32>& a, const std::vector<Uint32>& b, engine::Vector3 at, int half) {
        if (a.size() != b.size() || a.size() != static_cast<std::size_t>(kW * kH)) return -1;
        int n = 0;
        const int cx = static_cast<int>(at.x), cy = kH - 1 - static_cast<int>(at.y);
        for (int y = std::max(0, cy - half); y < std::min(kH, cy + half); ++y)
            for (int x = std::max(0, cx - half); x < std::min(kW, cx + half); ++x)
                n += a[static_cast<std::size_t>(y * kW + x)] != b[static_cast<std::size_t>(y * kW + x)];
        return n;
    }
    bool PressPopup(const char* button) {
        engine::Transform* container = SceneTransforms::POPUPCONTAINER();
        if (!container) return false;
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if ((*it)->gameObject().isDestroying() || !(*it)->gameObject().activeInHierarchy()) continue;
            engine::Transform* b = Extension::VexmoorExtension::FindDeepChild(*it, button);
            if (!b || !b->gameObject().activeInHierarchy()) continue;
            if (auto* press = b->gameObject().GetComponent<engine::Button>()) {
                press->Press();
                return true;
            }
        }
        return false;
    }
    void OkayOn(const char* step) {
        ASSERT_TRUE(StepUntil([&] { return CountOf(step) == 1; }, 600)) << step;
        Step();
        ASSERT_TRUE(PressPopup("Button_Positive")) << step;
        Step();
    }
};

TEST_F(TutorialWindowTest, TheFirstStepsMarkTheMaterialAndThePowerPlantItem) {
    LoadGameScene();  // a fresh preferences store: a first start
    ASSERT_TRUE(StepUntil([&] { return CountOf("TutorialEvent.TUT_START") == 1; }, 400));
    Step(2);
    Frame("tutorial_offer.png");
    ASSERT_TRUE(PressPopup("Button_Positive"));
    OkayOn("TutorialEvent.TUT_BASICS01");

    // The camera step ends on a long drag.
    const engine::Vector2 from(640.f, 500.f);
    engine::Input::InjectMousePosition(from);
    engine::Input::InjectMouseButton(0, true);
    Step();
    for (int i = 1; i <= 10; ++i) {
        engine::Input::InjectMousePosition(from + engine::Vector2(40.f * static_cast<float>(i), 0.f));
        Step();
    }
    engine::Input::InjectMouseButton(0, false);
    Step();
    OkayOn("TutorialEvent.TUT_BASICS02B");

    // The camera moves to the marked deposit.
    engine::GameObject* material = Extension::GameExtension::GetClosestMaterial(Model::Basic::ConstructionModel::mapCenter);
    ASSERT_NE(material, nullptr);
    StepSeconds(2.f);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const engine::Vector3 onScreen = cam->WorldToScreenPoint(material->transform().position());
    ASSERT_TRUE(onScreen.x > 60.f && onScreen.x < kW - 60.f && onScreen.y > 60.f && onScreen.y < kH - 60.f)
        << "the camera shows the deposit";
    const auto marked = Frame("tutorial_material_marker.png");
    TutorialEvent::HIDE_TUTTARGET.Raise(&material->transform());
    Step(2);
    const auto plain = Frame("tutorial_material_plain.png");
    EXPECT_GT(Changed(marked, plain, onScreen, 60), 300) << "the world marker is drawn over the deposit";

    // Harvested and the web shown: the structures step marks the power plant's item.
    material->GetComponent<View::Generic::ObjectView>()->model->hp = 0;
    OkayOn("TutorialEvent.TUT_MATERIALSB");
    EnergyEvent::ENERGY_ACTION_INITIATED.Raise(true);
    OkayOn("TutorialEvent.TUT_STRUCTURESA");
    ASSERT_EQ(CountOf("TutorialEvent.TUT_STRUCTURESB"), 1);
    Step(3);
    View::UI::BuildingItemView* plant = nullptr;
    std::vector<View::UI::BuildingItemView*> items;
    SceneTransforms::MAINUI()->gameObject().GetComponentsInChildren(items);
    for (auto* item : items)
        if (!plant && item->model && item->model->buildingType == Model::Enum::BuildingType::POWER_PLANT) plant = item;
    ASSERT_NE(plant, nullptr);
    // The item's place on the screen: the canvas works in screen pixels.
    const engine::Vector3 itemAt = plant->transform().position();
    const auto itemMarked = Frame("tutorial_item_marker.png");
    TutorialEvent::HIDE_TUTTARGET.Raise(&plant->transform());
    Step(2);
    const auto itemPlain = Frame("tutorial_item_plain.png");
    EXPECT_GT(Changed(itemMarked, itemPlain, itemAt, 40), 200) << "the UI marker is drawn over the item";
}

}  // namespace
