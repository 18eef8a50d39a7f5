// Placement as a player sees it in the game scene: the building-space grid is drawn over the cells
// it stands for, deposits block the cells under their pictures, a real click on free cells places
// the building, and the selection ring goes round the building's picture.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "building/Controller/ConstructionController.h"
#include "core/Controller/InitController.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Event/InputEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Library/TemplateId.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Tile.h"
#include "engine/TextLabel.h"
#include "engine/Tilemap.h"
#include "harness/CoreTestFixture.h"
#include "ui/Controller/UIHUDController.h"

namespace {

using Model::Basic::ConstructionModel;
using Model::Enum::BuildingType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

class PlacementSceneTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        engine::Random::InitState(5);
        ASSERT_TRUE(StartFirstMission(300));
        hq_ = ConstructionModel::constructedBuildings[0];
        controller_ = SceneTransforms::GAME()->gameObject().GetComponent<Controller::ConstructionController>();
        ASSERT_NE(controller_, nullptr);
    }
    void TearDown() override {
        Controller::InitController::startInstead = {};
        ConstructionModel::Reset();
    }
    engine::Tilemap* Grid() { return SceneTransforms::BUILDINGMAP()->gameObject().GetComponent<engine::Tilemap>(); }
    bool Green(float x, float y) {
        const engine::Tile* t = Grid()->FindTile(Grid()->WorldToCell(engine::Vector3(x, y, 0.f)));
        return t && t->name == "tile_green";
    }
    void StartPlacing(BuildingType type, const std::string& id) {
        auto order = Extension::ModelExtension::ToModel(type);
        order->id = id;
        UIEvent::CONSTRUCT_INIT.Raise(order);
        UIEvent::PLACEMENT_INIT.Raise(id);
        Step(3);
    }

    std::shared_ptr<Model::Basic::BuildingModel> hq_;
    Controller::ConstructionController* controller_ = nullptr;
};

TEST_F(PlacementSceneTest, GridTilesCoverTheirOwnCellsAndDepositsBlockTheCellsUnderTheirPictures) {
    StartPlacing(BuildingType::POWER_PLANT, "look");
    engine::Tilemap* grid = Grid();
    // A painted tile is drawn from its anchor by its sprite's pivot: that must be the cell itself.
    for (const engine::Vector3Int cell : {engine::Vector3Int(0, 0, 0), engine::Vector3Int(40, 32, 0)}) {
        const engine::Tile* tile = grid->FindTile(cell);
        ASSERT_TRUE(tile && tile->sprite);
        const engine::Vector3 anchor = grid->GetCellCenterWorld(cell);
        const engine::Vector2 size = tile->sprite->size();
        const engine::Vector3 corner = grid->CellToWorld(cell);
        EXPECT_NEAR(anchor.x - tile->sprite->pivot.x * size.x, corner.x, 1e-4f) << tile->name;
        EXPECT_NEAR(anchor.y - tile->sprite->pivot.y * size.y, corner.y, 1e-4f) << tile->name;
        EXPECT_NEAR(size.x, 1.f, 1e-3f);
    }
    // Every deposit near the base reddens the cell at the middle of its picture.
    int seen = 0;
    for (engine::Transform* t : SceneTransforms::MATERIALS()->children()) {
        const engine::Vector3 p = t->position();
        if (std::fabs(p.x - hq_->position.x) > 12.f || std::fabs(p.y - hq_->position.y) > 8.f) continue;
        EXPECT_FALSE(Green(p.x, p.y)) << p.x << "," << p.y;
        ++seen;
    }
    EXPECT_GT(seen, 0);
}

TEST_F(PlacementSceneTest, ClickOnFreeCellsPlacesAndTheRingGoesRoundThePicture) {
    StartPlacing(BuildingType::POWER_PLANT, "clicked");
    const engine::Vector3 base = hq_->buildingObject->transform().position();
    engine::Vector3 target;
    bool found = false;
    for (int dx = 2; dx < 10 && !found; ++dx)
        for (int dy = -3; dy <= 3 && !found; ++dy) {
            const float x = base.x + static_cast<float>(dx), y = base.y + static_cast<float>(dy);
            if (Green(x, y) && Green(x + 1, y) && Green(x, y + 1) && Green(x + 1, y + 1)) {
                target = engine::Vector3(x, y, 0.f);
                found = true;
            }
        }
    ASSERT_TRUE(found) << "no free block beside the headquarters";
    // The camera eases to the headquarters first; the pointer is aimed once it has come to rest.
    engine::Vector3 was(1e9f, 0.f, 0.f);
    ASSERT_TRUE(StepUntil([&] {
        const engine::Vector3 now = engine::Camera::main()->transform().position();
        const bool still = (now - was).magnitude() < 1e-4f;
        was = now;
        return still;
    }, 900));
    // The player aims at the middle of the block the grid shows (each cell is drawn up and to
    // the right of its marker point), and the building takes the block.
    const engine::Vector3 cellMiddle = Grid()->CellToWorld(Grid()->WorldToCell(target)) + Grid()->cellSize() * 0.5f - target;
    const engine::Vector3 aim(target.x + 0.5f + cellMiddle.x, target.y + 0.5f + cellMiddle.y, 0.f);
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(aim);
    engine::Input::InjectMousePosition(engine::Vector2(s.x, s.y));
    Step(2);
    ClickAt(engine::Vector2(s.x, s.y));
    ASSERT_EQ(CountOf("ConstructionEvent.PLACEMENT_ACCEPTED"), 1);
    ASSERT_EQ(ConstructionModel::constructedBuildings.size(), 2u);
    auto placed = ConstructionModel::constructedBuildings[1];
    EXPECT_EQ(placed->buildingObject->transform().position(), engine::Vector3(target.x, target.y, -1.5f));

    // The placed building becomes the selection a little later; its ring's middle is its picture's.
    StepSeconds(1.5f);
    auto* hud = SceneTransforms::MAINUI()->gameObject().GetComponent<Controller::UIHUDController>();
    ASSERT_NE(hud, nullptr);
    engine::GameObject* ring = hud->focusLineRendererObject.get();
    ASSERT_NE(ring, nullptr);
    auto* line = ring->GetComponent<engine::LineRenderer>();
    ASSERT_TRUE(line && line->positionCount() > 8);
    engine::Vector3 sum;
    const int n = line->positionCount() - 1;  // the last point closes the ring on the first
    for (int i = 0; i < n; ++i) sum = sum + ring->transform().TransformPoint(line->GetPosition(i));
    const engine::Vector3 middle = sum / static_cast<float>(n);
    engine::Transform* picture = Extension::VexmoorExtension::FindDeepChild(&placed->buildingObject->transform(), "Optical");
    ASSERT_NE(picture, nullptr);
    EXPECT_NEAR(middle.x, picture->position().x, 0.05f);
    EXPECT_NEAR(middle.y, picture->position().y, 0.05f);
}

TEST_F(PlacementSceneTest, HarvestGainsShowUnderTheHudPopupsAndMenus) {
    Extension::GameExtension::AddHarvestEffect(TemplateId::RESOURCE_CASH_HARVESTING, hq_->position, 25);
    Step(1);
    auto order = [&](const std::string& name) {
        engine::GameObject* go = world().Find(name);
        auto* canvas = go ? go->GetComponent<engine::Canvas>() : nullptr;
        return canvas ? canvas->sortingOrder : -1000;
    };
    const int gain = order("HarvestText");
    ASSERT_NE(gain, -1000) << "no gain text";
    // A world effect stays under every canvas: the HUD's panels, its toasts and minimap too.
    for (const char* cover : {"MainUI", "HUD", "Popups", "Loading_Screen"}) {
        ASSERT_NE(order(cover), -1000) << cover;
        EXPECT_LT(gain, order(cover)) << cover;
    }
}

TEST_F(PlacementSceneTest, RestartingTheMissionEndsAnOpenPlacementAndDropsTheOldOrders) {
    StartPlacing(BuildingType::POWER_PLANT, "old-order");
    ASSERT_TRUE(controller_->inPlacementMode);
    engine::Ref<engine::GameObject> preview = controller_->currentSuggestBuilding;
    ASSERT_TRUE(preview);
    ClearRaises();
    // As the restart button does; the button's own release reaches the map in the same frame.
    MissionEvent::MISSION_RESTARTED.Raise();
    MissionEvent::MISSION_SELECTED.Raise();
    InputEvent::CLICK_NO_UI_NO_HOLD.Raise();
    EXPECT_EQ(CountOf("ConstructionEvent.PLACEMENT_ACCEPTED"), 0);
    EXPECT_FALSE(controller_->inPlacementMode);
    EXPECT_TRUE(controller_->preBuildings.empty());
    EXPECT_GE(IndexOf("ConstructionEvent.MODE_CHANGED"), 0) << "the grid is told to hide";
    ASSERT_TRUE(StepUntil([&] { return !ConstructionModel::constructedBuildings.empty() && ConstructionModel::constructedBuildings[0] != hq_; }, 300));
    EXPECT_FALSE(preview) << "the old preview went";
    // The old order cannot be placed on the new map.
    UIEvent::PLACEMENT_INIT.Raise("old-order");
    EXPECT_FALSE(controller_->inPlacementMode);
    ASSERT_EQ(ConstructionModel::constructedBuildings.size(), 1u);
    EXPECT_EQ(ConstructionModel::constructedBuildings[0]->buildingType, BuildingType::HEADQUARTERS);
}

TEST_F(PlacementSceneTest, AButtonThatClosesItsPanelOnTheReleaseIsNoClickOnTheMap) {
    // Waits out the loading screen, which takes every click.
    ASSERT_TRUE(StepUntil([&] { return world().Service<engine::EventSystem>().RaycastAll(world(), engine::Vector2(640.f, 360.f)).empty(); }, 600));
    auto centre = [&](const char* name) {
        engine::GameObject* go = world().Find(name);
        auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) return engine::Vector2(-1.f, -1.f);
        engine::Vector3 c[4];
        rect->GetWorldCorners(c);
        return engine::Vector2((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
    };
    StartPlacing(BuildingType::POWER_PLANT, "behind");
    const engine::Vector2 settings = centre("Button_Settings");
    ASSERT_GE(settings.x, 0.f);
    ClickAt(settings);
    ASSERT_EQ(CountOf("MenuEvent.MENU_SETTINGS"), 1);
    const engine::Vector2 back = centre("Button_Return_To_Game");
    ASSERT_GE(back.x, 0.f);
    ClearRaises();
    ClickAt(back);
    EXPECT_EQ(CountOf("GameEvent.UNPAUSE"), 1) << "the button was pressed";
    EXPECT_EQ(CountOf("InputEvent.CLICK"), 1);
    EXPECT_EQ(CountOf("InputEvent.CLICK_NO_UI"), 0) << "the map behind the closed menu got the click";
    EXPECT_EQ(CountOf("ConstructionEvent.PLACEMENT_ACCEPTED"), 0);
    EXPECT_TRUE(controller_->inPlacementMode);
}

TEST_F(PlacementSceneTest, TheSelectionPanelPrintsAWholeFireRateWhole) {
    // One attack in 1.2 s, which the design data keeps as 1.667 attacks per two seconds.
    auto turret = Extension::ModelExtension::ToModel(Model::Enum::TurretType::PAK);
    ASSERT_NE(turret, nullptr);
    ASSERT_FLOAT_EQ(turret->fireInterval, 1.667f);
    ASSERT_TRUE(!turret->weapons.empty() && turret->weapons[0] && turret->weapons[0]->dmg > 0);
    auto* hud = SceneTransforms::MAINUI()->gameObject().GetComponent<Controller::UIHUDController>();
    ASSERT_NE(hud, nullptr);
    hud->DisplayBuilding(turret);
    const std::string text = hud->gainText->text();
    const float shown = 1.f / (2.f / turret->fireInterval) * static_cast<float>(turret->weapons.at(0)->dmg);
    const std::string whole = std::to_string(static_cast<int>(std::lround(shown))) + "<size=14>/s</size>";
    EXPECT_NE(text.find(": " + whole), std::string::npos) << text;
    EXPECT_EQ(text.find('.'), std::string::npos) << text;
}

}  // namespace
