#include <memory>
#include <string>
#include <vector>

#include "building/Controller/SuperWeaponController.h"
#include "combat_fixture.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Event/WeaponEvent.h"
#include "engine/Camera.h"
#include "engine/PointerEventData.h"
#include "ui/View/SelectTargetItemView.h"

namespace {

using engine::Vector3;
using Model::Basic::GamePlayModel;
using Model::Enum::SuperWeaponType;
using namespace Model::Event;

// The shipped scene from its first start: a superweapon is researched, charges, is aimed with
// a click on the map and launched at scripted enemies, and kills them; the event trace shows
// the whole road in order.
class SuperWeaponGameTest : public vexmoor::test::CoreTestFixture {
protected:
    ~SuperWeaponGameTest() override {
        GamePlayModel::FASTSWPN = false;
        Model::Basic::UnitsModel::enemies.clear();
    }
};

TEST_F(SuperWeaponGameTest, ChargedWeaponLaunchedAtScriptedEnemiesKillsThem) {
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return CountOf("InitEvent.FULL_MAP_SET_UP") > 0; }, 1200));
    auto* controller = Controller::SuperWeaponController::Find();
    ASSERT_NE(controller, nullptr);

    GamePlayModel::FASTSWPN = true;
    auto weapon = Extension::ModelExtension::ToModel(SuperWeaponType::CLUSTER_BOMB_STRIKE);
    WeaponEvent::SUPERWEAPON_RESEARCHED.Raise(weapon);
    auto entry = controller->WpnExists(SuperWeaponType::CLUSTER_BOMB_STRIKE);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(StepUntil([&] { return entry->weaponReady; }, 600));
    // Fast mode readies a weapon at its next tick, even one on its way.
    GamePlayModel::FASTSWPN = false;

    // The HUD's superweapon tab holds the weapon's launch item, on the controller's own entry.
    View::UI::SelectTargetItemView* launcher = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        for (auto* item : world().FindObjectsOfType<View::UI::SelectTargetItemView>(true))
            if (item->model == entry) launcher = item;
        return launcher != nullptr;
    }, 300));

    // Scripted enemies around the map point under the screen's centre.
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const engine::Vector2 pixel(static_cast<float>(cam->pixelWidth()) * 0.5f, static_cast<float>(cam->pixelHeight()) * 0.5f);
    const Vector3 aim = cam->ScreenToWorldPoint(Vector3(pixel.x, pixel.y, 0.f));
    std::vector<std::shared_ptr<Model::Basic::EnemyModel>> enemies;
    for (int i = 0; i < 4; ++i) {
        auto* go = Create("Scripted_" + std::to_string(i), Model::Strings::SceneTransforms::ENEMIES());
        go->transform().setPosition(Vector3(aim.x + static_cast<float>(i % 2) * 3.f, aim.y + static_cast<float>(i / 2) * 3.f,
                                            Model::Basic::GraphicsConfigModel::Z_ENEMIES));
        go->AddComponent<engine::BoxCollider>()->setSize(Vector3(1.f, 1.f, 1.f));
        auto* view = go->AddComponent<combat_test::TargetView>();
        auto m = std::make_shared<Model::Basic::EnemyModel>();
        m->name = go->name();
        m->hp = m->maxHp = 200;
        view->model = m;
        Model::Basic::UnitsModel::enemies.emplace_back(&go->transform());
        enemies.push_back(m);
    }

    // A click on the launch item asks for a target; the item's own click keeps target mode.
    engine::PointerEventData press;
    launcher->OnPointerClick(press);
    ASSERT_TRUE(controller->inTargetMode);
    ClickAt(pixel);
    ASSERT_EQ(CountOf("WeaponEvent.SUPERWEAPON_LAUNCHED"), 1) << "the click on the map aims and launches";
    ASSERT_TRUE(StepUntil([&] { return CountOf("BattleEvents.ENEMY_DESTROYED") >= 4; }, 60 * 20));
    for (const auto& e : enemies) EXPECT_LE(e->hp, 0) << e->name;

    // The fixture records every raise as the trace does: event name and payload summary.
    std::vector<std::string> road;
    for (const auto& raise : raises()) {
        const std::string& e = raise.event;
        if (e.rfind("WeaponEvent.", 0) == 0 || e == "InventoryEvent.WEAPON_ADDED" || e == "BattleEvents.ENEMY_DESTROYED")
            if (road.empty() || road.back() != e) road.push_back(e);
    }
    const std::vector<std::string> expected = {
        "WeaponEvent.SUPERWEAPON_RESEARCHED",  "InventoryEvent.WEAPON_ADDED",        "WeaponEvent.SUPERWEAPON_READY",
        "WeaponEvent.SUPERWEAPON_INIT_TARGETSELECTION", "WeaponEvent.SUPERWEAPON_TARGET_SELECTED",
        "WeaponEvent.SUPERWEAPON_LAUNCHED",    "WeaponEvent.SUPERWEAPON_IMPACT",      "BattleEvents.ENEMY_DESTROYED"};
    EXPECT_EQ(road, expected);
    const int launched = IndexOf("WeaponEvent.SUPERWEAPON_LAUNCHED");
    ASSERT_GE(launched, 0);
    EXPECT_EQ(raises()[static_cast<std::size_t>(launched)].args[0]["type"], "SuperWeaponModel");
}

}  // namespace
