// What a player meets in the window of the first mission: a deposit harvested by a click on the
// rocks it shows, a collector put on a rift by clicking the rift's middle, and the panels with
// long names. Screenshots go to VEXMOOR_SHOTS (a folder) when it is set.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "building/Controller/ConstructionController.h"
#include "building/View/Resources/ExogasView.h"
#include "building/View/Resources/MaterialView.h"
#include "combat/Controller/TutorialController.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Library/Sounds.h"
#include "core/Model/Basic/CostsGainModel.h"
#include "core/Model/Library/TemplateId.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "ui/Controller/UIHUDController.h"
#include "ui/View/BuildingItemView.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/TextLabel.h"
#include "engine/Display.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "core/Model/Event/CameraEvent.h"
#include "world/View/Terrain/TerrainWallView.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Collider.h"
#include "engine/Tile.h"
#include "engine/Tilemap.h"
#include "window/GameWindowFixture.h"

namespace {

using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Strings::SceneTransforms;
using namespace Model::Event;
constexpr int kW = 1280, kH = 720;

class PlayerWindowTest : public vexmoor::test::GameWindowFixture {
protected:
    PlayerWindowTest() : GameWindowFixture("player test") {}

    // The first mission without its tour, once the loading screen has let go of the pointer.
    void StartMission() {
        Controller::InitController::startInstead = [] {
            GamePlayModel::CAMPAIGNLEVEL = 1;
            GamePlayModel::MISSIONLEVEL = 1;
            MissionEvent::MISSION_SELECTED.Raise();
        };
        engine::Random::InitState(5);
        LoadGameScene();
        // A pointer left in a corner would hover the screen-edge zones and pan the map away.
        engine::Input::InjectMousePosition(engine::Vector2(kW * 0.5f, kH * 0.5f));
        world().Find("Game")->GetComponent<Controller::TutorialController>()->setEnabled(false);
        ASSERT_TRUE(StepUntil([] { return !ConstructionModel::constructedBuildings.empty(); }, 240));
        ASSERT_TRUE(StepUntil([&] { return world().Service<engine::EventSystem>().RaycastAll(world(), engine::Vector2(640.f, 360.f)).empty(); }, 300));
        Step(30);
    }
    // The frame as 32-bit pixels, rows from the top.
    std::vector<Uint32> Frame() {
        const std::string path = (std::filesystem::temp_directory_path() / ("vexmoor_player_" + std::to_string(::getpid()) + ".png")).string();
        EXPECT_TRUE(world().Service<engine::Display>().SaveScreenshot(path));
        std::vector<Uint32> out;
        SDL_Surface* raw = IMG_Load(path.c_str());
        std::filesystem::remove(path);
        if (!raw) return out;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) out.push_back(*reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4));
        SDL_FreeSurface(s);
        return out;
    }
    // The start-up toasts would cover the map's upper middle for five seconds.
    void ClearToasts() {
        if (engine::GameObject* box = world().Find("Minimessage_Container"))
            for (engine::Transform* t : box->transform().children()) world().Destroy(&t->gameObject());
        Step(1);
    }
    engine::Vector2 Screen(const engine::Vector3& world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return engine::Vector2(s.x, s.y);
    }
};

// The middle of what a deposit's picture adds to the frame within a box round a screen point
// (screen pixels, origin bottom-left), from frames drawn with, without and again with its decal:
// only pixels alike in both frames with it count, so whatever else moves stays out.
bool PictureMiddle(const std::vector<Uint32>& with, const std::vector<Uint32>& again, const std::vector<Uint32>& without,
                   engine::Vector2 around, int half, engine::Vector2& middle) {
    const int cx = static_cast<int>(around.x), cy = kH - 1 - static_cast<int>(around.y);
    const std::size_t all = static_cast<std::size_t>(kW * kH);
    if (with.size() != all || again.size() != all || without.size() != all) return false;
    double sx = 0, sy = 0;
    long n = 0;
    for (int y = std::max(0, cy - half); y < std::min(kH, cy + half); ++y)
        for (int x = std::max(0, cx - half); x < std::min(kW, cx + half); ++x) {
            const std::size_t i = static_cast<std::size_t>(y * kW + x);
            if (with[i] == again[i] && with[i] != without[i]) sx += x, sy += y, ++n;
        }
    if (n < 50) return false;
    middle = engine::Vector2(static_cast<float>(sx / n), static_cast<float>(kH - 1 - sy / n));
    return true;
}

TEST_F(PlayerWindowTest, AClickOnADepositsRocksHarvestsItAlsoRightBesideATerrainWall) {
    StartMission();
    // A deposit inside the web (so a click harvests) whose middle lies in a terrain wall's cell:
    // the wall's block stands in front of it there.
    View::Resources::MaterialView* view = nullptr;
    float best = 1e9f;
    const engine::Vector3 hq = ConstructionModel::constructedBuildings[0]->position;
    for (auto* m : world().FindObjectsOfType<View::Resources::MaterialView>()) {
        const engine::Vector3 p = m->transform().position();
        if (!m->model || !m->refMap || !Extension::GameExtension::IsInEnergyRange(p)) continue;
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(engine::Vector3(p.x, p.y, -20.f), engine::Vector3(0.f, 0.f, 1.f), hit) || !hit.collider ||
            !hit.collider->gameObject().GetComponent<View::Terrain::TerrainWallView>())
            continue;
        const float d = (p - hq).magnitude();
        if (d < best) best = d, view = m;
    }
    ASSERT_NE(view, nullptr) << "no deposit beside a wall inside the web on this map";
    engine::Ref<engine::GameObject> deposit(&view->gameObject());
    CameraEvent::CAMERA_FOCUS.Raise(view->transform().position());
    engine::Vector3 was(1e9f, 0.f, 0.f);
    ASSERT_TRUE(StepUntil([&] {
        const engine::Vector3 now = engine::Camera::main()->transform().position();
        const bool still = (now - was).magnitude() < 1e-4f;
        was = now;
        return still;
    }, 900));
    ClearToasts();

    // Where the player sees the rocks: what the deposit's decal adds to the frame.
    engine::Tilemap* layer = view->refMap.get();
    const auto tile = layer->GetTile(view->tilePosition);
    ASSERT_NE(tile, nullptr);
    const auto with = Frame();
    layer->SetTile(view->tilePosition, nullptr);
    Step(1);
    const auto without = Frame();
    layer->SetTile(view->tilePosition, tile);
    Step(1);
    const auto again = Frame();
    engine::Vector2 rocks;
    ASSERT_TRUE(PictureMiddle(with, again, without, Screen(view->transform().position()), 130, rocks)) << "the deposit's picture is not on screen";
    Shot("deposit_beside_wall.png");

    const int hp = view->model->hp;
    ClickAt(rocks);
    Step(2);
    ASSERT_TRUE(deposit);
    EXPECT_LT(view->model->hp, hp) << "the click on the rocks at " << rocks.x << "," << rocks.y << " harvested nothing";
}

TEST_F(PlayerWindowTest, ACollectorAimedAtARiftsMiddleStandsOnTheRiftAndARefusedClickSaysSo) {
    StartMission();
    const engine::Vector3 hq = ConstructionModel::constructedBuildings[0]->position;
    View::Resources::ExogasView* rift = nullptr;
    float best = 1e9f;
    for (auto* r : world().FindObjectsOfType<View::Resources::ExogasView>()) {
        if (!r->model || r->occuBuilding || !Extension::GameExtension::IsInEnergyRange(r->transform().position())) continue;
        const float d = (r->transform().position() - hq).magnitude();
        if (d < best) best = d, rift = r;
    }
    ASSERT_NE(rift, nullptr) << "no free rift inside the web";
    engine::Transform* riftPicture = Extension::VexmoorExtension::FindDeepChild(&rift->transform(), "Sprite_Exogas_Source");
    engine::Transform* riftCells = Extension::VexmoorExtension::FindDeepChild(&rift->transform(), "Space");
    ASSERT_TRUE(riftPicture && riftCells);
    CameraEvent::CAMERA_FOCUS.Raise(rift->transform().position());
    engine::Vector3 was(1e9f, 0.f, 0.f);
    ASSERT_TRUE(StepUntil([&] {
        const engine::Vector3 now = engine::Camera::main()->transform().position();
        const bool still = (now - was).magnitude() < 1e-4f;
        was = now;
        return still;
    }, 900));
    ClearToasts();

    auto order = Extension::ModelExtension::ToModel(Model::Enum::BuildingType::COLLECTOR);
    order->id = "aimed-collector";
    UIEvent::CONSTRUCT_INIT.Raise(order);
    UIEvent::PLACEMENT_INIT.Raise(order->id);
    const engine::Vector2 aim = Screen(riftPicture->position());
    engine::Input::InjectMousePosition(aim);
    Step(40);  // the grid fades in
    auto* controller = SceneTransforms::GAME()->gameObject().GetComponent<Controller::ConstructionController>();
    engine::GameObject* preview = controller->currentSuggestBuilding.get();
    ASSERT_NE(preview, nullptr);
    // The preview's cells are the rift's cells, and the grid cell lit under the pointer is one of them.
    engine::Transform* space = nullptr;
    const auto cells = Extension::GameExtension::ReadBuildCells(&preview->transform(), space);
    ASSERT_EQ(cells.size(), riftCells->children().size());
    auto* grid = SceneTransforms::BUILDINGMAP()->gameObject().GetComponent<engine::Tilemap>();
    auto cellOf = [&](const engine::Vector3& p) { return grid->WorldToCell(engine::Vector3(p.x, p.y, grid->transform().position().z)); };
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cellOf(cells[i]), cellOf(riftCells->children()[i]->position())) << "cell " << i;
    const engine::Vector3 pointer = engine::Camera::main()->ScreenToWorldPoint(engine::Vector3(aim.x, aim.y, 0.f));
    const engine::Vector3Int under = cellOf(pointer);
    bool underIsPreviewCell = false;
    for (const auto& c : cells) underIsPreviewCell = underIsPreviewCell || cellOf(c) == under;
    EXPECT_TRUE(underIsPreviewCell) << "the pointer's cell is not one the collector would take";
    const engine::Tile* lit = grid->FindTile(under);
    EXPECT_TRUE(lit && lit->name == "tile_green");
    Shot("collector_preview.png");

    ClearRaises();
    ClickAt(aim);
    ASSERT_EQ(CountOf("ConstructionEvent.PLACEMENT_ACCEPTED"), 1);
    Step(30);
    EXPECT_NE(rift->occuBuilding, nullptr) << "the collector does not stand on the rift";
    Shot("collector_placed.png");

    // A power plant aimed at the headquarters: refused, with a warning and a red toast.
    std::vector<Sounds> played;
    auto sound = Extension::GameExtensionHooks::playSound;
    Extension::GameExtensionHooks::playSound = [&](Sounds s) {
        played.push_back(s);
        if (sound) sound(s);
    };
    auto plant = Extension::ModelExtension::ToModel(Model::Enum::BuildingType::POWER_PLANT);
    plant->id = "refused-plant";
    UIEvent::CONSTRUCT_INIT.Raise(plant);
    UIEvent::PLACEMENT_INIT.Raise(plant->id);
    const engine::Vector2 onHq = Screen(hq);
    engine::Input::InjectMousePosition(onHq);
    Step(4);
    ClearRaises();
    ClickAt(onHq);
    Extension::GameExtensionHooks::playSound = sound;
    EXPECT_EQ(CountOf("ConstructionEvent.PLACEMENT_ACCEPTED"), 0);
    EXPECT_EQ(CountOf("MiniMessageEvent.MINIMESSAGE_CAST"), 1);
    EXPECT_NE(std::find(played.begin(), played.end(), Sounds::VOX_WARNING), played.end());
    EXPECT_TRUE(controller->inPlacementMode) << "a refused click keeps placing";
    Step(10);
    Shot("placement_refused.png");
}

// The box a rect transform covers on screen: x0, y0 (bottom-left), x1, y1.
struct Box {
    float x0, y0, x1, y1;
};
Box BoxOf(engine::TextLabel& label) {
    engine::Vector3 c[4];
    engine::RectTransform::Of(&label.transform())->GetWorldCorners(c);
    return Box{c[0].x, c[0].y, c[2].x, c[2].y};
}

TEST_F(PlayerWindowTest, LongNamesStayClearOfTheDescriptionInTheSelectionPanel) {
    StartMission();
    ClearToasts();
    auto* hud = SceneTransforms::MAINUI()->gameObject().GetComponent<Controller::UIHUDController>();
    ASSERT_NE(hud, nullptr);
    engine::TextLabel* name = hud->nameText.get();
    engine::TextLabel* subline = hud->sublineText.get();
    ASSERT_TRUE(name && subline);
    auto check = [&](const std::string& what) {
        Step(2);
        const Box n = BoxOf(*name), d = BoxOf(*subline);
        EXPECT_GE(n.y0, d.y1 - 0.5f) << what << ": the name runs into the description";
        // Each text fits the box it is drawn in.
        const float scale = name->transform().lossyScale().y;
        EXPECT_LE(name->preferredHeight() * scale, n.y1 - n.y0 + 0.5f) << what;
        EXPECT_LE(subline->preferredHeight() * scale, d.y1 - d.y0 + 0.5f) << what;
        EXPECT_LE(name->preferredWidth() * scale, (n.x1 - n.x0) * 2.f) << what << ": more than two lines";
    };

    // A placed building with a long name, worn down a little.
    auto station = Extension::ModelExtension::ToModel(Model::Enum::BuildingType::RECYCLE_STATION);
    ASSERT_NE(station, nullptr);
    station->hp = station->maxHp - 25;
    hud->DisplayBuilding(station);
    check(station->name);
    Shot("selection_long_name.png");

    // Research items and the longest names the game has, with their descriptions.
    struct Case {
        std::string name, subline;
    };
    const Case cases[] = {
        {"Level-up: Twin Rotary Gun", "Turns this gun into a twin rotary gun: two barrels, twice the rate of fire."},
        {"Cluster Mine Stockpile", "More cluster mines may lie on the map at once."},
        {"Worldbreaker Station", "Long-range artillery whose shells tear up everything around the point of impact."},
        {"Gun", "Short."},
    };
    for (const Case& c : cases) {
        auto model = std::make_shared<Model::Basic::CostsGainModel>();
        model->name = c.name;
        model->subline = c.subline;
        hud->DisplayPreResearch(model);
        check(c.name);
        if (&c == &cases[0]) Shot("selection_levelup_name.png");
    }
    // A short name keeps the scene's own size and place.
    EXPECT_FLOAT_EQ(name->fontSize, 18.f);
}

TEST_F(PlayerWindowTest, TheInventoryBarShowsALongNameInTheSelectionPanel) {
    StartMission();
    ClearToasts();
    // A click on the bar's item with the longest name shows the order in the panel.
    View::UI::BuildingItemView* item = nullptr;
    for (auto* v : world().FindObjectsOfType<View::UI::BuildingItemView>())
        if (v->model && v->gameObject().activeInHierarchy() && (!item || v->model->name.size() > item->model->name.size())) item = v;
    ASSERT_NE(item, nullptr) << "no building in the bar";
    engine::Vector3 c[4];
    engine::RectTransform::Of(&item->transform())->GetWorldCorners(c);
    ClickAt(engine::Vector2((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f));
    Step(5);
    auto* hud = SceneTransforms::MAINUI()->gameObject().GetComponent<Controller::UIHUDController>();
    ASSERT_EQ(hud->nameText->text(), item->model->name);
    const Box n = BoxOf(*hud->nameText), d = BoxOf(*hud->sublineText);
    EXPECT_GE(n.y0, d.y1 - 0.5f);
    Shot("inventory_long_name.png");
}

TEST_F(PlayerWindowTest, GainTextsNearTheHudGoUnderItsPanels) {
    StartMission();
    ClearToasts();
    engine::Camera* cam = engine::Camera::main();
    // One gain just above the inventory panel's top edge, one inside the panel's area.
    const engine::Vector3 open = cam->ScreenToWorldPoint(engine::Vector3(600.f, 226.f, 0.f));
    const engine::Vector3 covered = cam->ScreenToWorldPoint(engine::Vector3(600.f, 120.f, 0.f));
    const auto before = Frame();
    Extension::GameExtension::AddHarvestEffect(TemplateId::RESOURCE_CASH_HARVESTING, engine::Vector3(open.x, open.y, -2.f), 30);
    Extension::GameExtension::AddHarvestEffect(TemplateId::RESOURCE_CASH_HARVESTING, engine::Vector3(covered.x, covered.y, -2.f), 10);
    Step(6);
    const auto after = Frame();
    Shot("gain_text_near_hud.png");
    ASSERT_EQ(before.size(), after.size());
    // Pixels that changed in a box round a screen point (origin bottom-left).
    auto changed = [&](float sx, float sy, int half) {
        int n = 0;
        const int cx = static_cast<int>(sx), cy = kH - 1 - static_cast<int>(sy);
        for (int y = std::max(0, cy - half); y < std::min(kH, cy + half); ++y)
            for (int x = std::max(0, cx - half); x < std::min(kW, cx + half); ++x)
                n += before[static_cast<std::size_t>(y * kW + x)] != after[static_cast<std::size_t>(y * kW + x)];
        return n;
    };
    EXPECT_GT(changed(620.f, 232.f, 30), 20) << "the gain over the map is seen";
    EXPECT_EQ(changed(620.f, 110.f, 30), 0) << "the gain under the panel shows through it";
}

}  // namespace
