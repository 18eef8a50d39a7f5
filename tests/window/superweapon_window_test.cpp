// Each superweapon strike in a real window over a field of scripted tanks and a few buildings:
// a picture while it comes in and one during its effect, which must differ from the field
// before the launch. Runs under a virtual X server; set VEXMOOR_SCREENSHOT_SUPERWEAPONS to a
// folder to keep the pictures.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "combat/View/Projectiles/ProjectileSuperWeaponView.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/UnitsModel.h"
#include "core/Model/Event/WeaponEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Display.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "harness/CoreTestFixture.h"

namespace {

using engine::Vector3;
using Model::Enum::SuperWeaponType;
using Model::Strings::SceneTransforms;

// The window opens at this size and Changed walks exactly this many rows and columns, so both must
// keep using the same constants.
constexpr int kW = 1280, kH = 720;

// An empty component registered under the tower view's name, so that Field can add it by name when
// no such component is registered.
class TowerStandIn : public engine::Component {};

// Field builds the scene, Shot saves a picture and returns its path, and Changed loads two such
// pictures and counts the pixels that differ. The tests only have to launch a weapon between two
// shots.
class SuperWeaponWindowTest : public vexmoor::test::CoreTestFixture {
protected:
    // A skip here keeps the test body from running, so machines without a display report a skip
    // instead of a failure. TearDown still runs and copes with empty lists.
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run through xvfb-run)";
        if (!world().Service<engine::Display>().Open("superweapon test", kW, kH, false)) GTEST_SKIP() << "no window";
        // SetUp runs again for each strike, so the lookup keeps the name from being registered
        // twice and leaves an existing registration alone.
        if (!engine::ComponentRegistry::Find("BuildingNuclearTowerView"))
            engine::ComponentRegistry::Add<TowerStandIn>("BuildingNuclearTowerView");
    }
    // The lists are static and refer to transforms of this test's world. Left filled, they would
    // carry the old entries into the next case, giving 48 enemies instead of 24.
    void TearDown() override {
        Model::Basic::UnitsModel::enemies.clear();
        Model::Basic::UnitsModel::buildings.clear();
    }

    // The named containers come first because the units are parented to them through
    // SceneTransforms. A larger cameraSize shows more of the field.
    void Field(float cameraSize) {
        for (const char* name : {"Enemy", "Building", "Projectile", "FX", "Garbage", "Material", "Exogas"}) Create(name);
        engine::GameObject* cam = Create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition(Vector3(0.f, 0.f, -20.f));
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = cameraSize;
        camera->backgroundColor = engine::Color(0.28f, 0.32f, 0.22f, 1.f);
        const auto tank = engine::Sprite::Load("Sprites/Enemies/TANK_ARP_BULLDOZER.svg", 64.f);
        const auto house = engine::Sprite::Load("Sprites/Buildings/COLLECTOR.svg", 64.f);
        // Seven tanks to a row, 3 units apart, from x = -9 to 9. Tank 10 is column 3 of row 1, at
        // (0, -3); the fourth row holds just tanks 21 to 23.
        for (int i = 0; i < 24; ++i)
            Unit<Model::Basic::EnemyModel>(SceneTransforms::ENEMIES(), tank,
                                           Vector3(-9.f + 3.f * static_cast<float>(i % 7), -6.f + 3.f * static_cast<float>(i / 7), -5.4f),
                                           Model::Basic::UnitsModel::enemies);
        for (int i = 0; i < 3; ++i)
            Unit<Model::Basic::BuildingModel>(SceneTransforms::BUILDINGS(), house, Vector3(-12.f + 12.f * static_cast<float>(i), -9.f, -1.5f),
                                              Model::Basic::UnitsModel::buildings);
        engine::GameObject* tower = Create("Tower", SceneTransforms::BUILDINGS());
        tower->transform().setPosition(Vector3(-6.f, -12.f, -1.5f));
        tower->AddComponent("BuildingNuclearTowerView");
    }
    // M needs hp and maxHp and must fit the view's model pointer. The caller picks the list, which
    // has to match the kind of unit.
    template <class M>
    void Unit(engine::Transform* parent, const std::shared_ptr<engine::Sprite>& sprite, Vector3 pos,
              std::vector<engine::Ref<engine::Transform>>& list) {
        engine::GameObject* go = Create("Unit", parent);
        go->transform().setPosition(pos);
        go->AddComponent<engine::BoxCollider>();
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = sprite;
        sr->sortingOrder = 5;
        auto* view = go->AddComponent<View::Generic::ObjectView>();
        auto m = std::make_shared<M>();
        m->hp = m->maxHp = 1 << 30;  // the field stays for the pictures
        view->model = m;
        list.emplace_back(&go->transform());
    }
    // Without the variable the picture goes to the temporary folder. A failed save is recorded but
    // does not stop the test, and the path is returned either way.
    std::string Shot(const std::string& name) {
        std::filesystem::path dir = std::filesystem::temp_directory_path();
        if (const char* keep = std::getenv("VEXMOOR_SCREENSHOT_SUPERWEAPONS")) dir = keep;
        const std::string path = (dir / ("vexmoor_swpn_" + name + ".png")).string();
        EXPECT_TRUE(world().Service<engine::Display>().SaveScreenshot(path));
        return path;
    }
    // Pixels that differ clearly between two pictures.
    static int Changed(const std::string& a, const std::string& b) {
        SDL_Surface* ra = IMG_Load(a.c_str());
        SDL_Surface* rb = IMG_Load(b.c_str());
        // The -1 lies below any threshold a test asks for, so a picture that cannot be loaded
        // fails the comparison.
        if (!ra || !rb) return -1;
        // One fixed format gives four bytes per pixel and known channel positions, whatever the
        // file held.
        SDL_Surface* sa = SDL_ConvertSurfaceFormat(ra, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* sb = SDL_ConvertSurfaceFormat(rb, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(ra);
        SDL_FreeSurface(rb);
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Rows are found by pitch, which is in bytes and may be larger than width times 4.
                const Uint32 pa = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(sa->pixels) + y * sa->pitch + x * 4);
                const Uint32 pb = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(sb->pixels) + y * sb->pitch + x * 4);
                int d = 0;
                // Shifts 0, 8 and 16 take blue, green and red; alpha is left out. Differences of
                // 20, 20 and 20 add up to 60 and do not count, while 21, 20 and 20 do.
                for (int k = 0; k < 24; k += 8) d += std::abs(static_cast<int>((pa >> k) & 0xff) - static_cast<int>((pb >> k) & 0xff));
                if (d > 60) ++n;
            }
        SDL_FreeSurface(sa);
        SDL_FreeSurface(sb);
        return n;
    }

    engine::Camera* camera = nullptr;
};

struct StrikeCase {
    SuperWeaponType type;
    float cameraSize;
    float effectAfter;  // seconds after the impact event for the second picture
};

class SuperWeaponStrikeWindowTest : public SuperWeaponWindowTest, public ::testing::WithParamInterface<StrikeCase> {};

// The field is pictured before the launch, and that picture is the baseline for the effect. The
// flight picture is only kept for viewing and is not compared.
TEST_P(SuperWeaponStrikeWindowTest, ShowsItsFlightAndItsEffect) {
    const StrikeCase c = GetParam();
    const std::string name = Model::Enum::ToName(c.type);
    Field(c.cameraSize);
    Step(3);
    const std::string before = Shot(name + "_0_field");

    auto weapon = Extension::ModelExtension::ToModel(c.type);
    ASSERT_NE(weapon, nullptr);
    weapon->hp = 1;
    // The middle of the field: tank 17 (column 3, row 2) has the same x and y, so the strike comes
    // down among units.
    weapon->targetPos = Vector3(0.f, 0.f, -1.5f);
    engine::GameObject* flight = Model::Library::Library::Instantiate(Extension::GameExtension::GetLibraryTemplate(c.type),
                                                                      SceneTransforms::PROJECTILES());
    ASSERT_NE(flight, nullptr);
    flight->transform().setPosition(weapon->targetPos);
    ASSERT_TRUE(View::Projectiles::ProjectileSuperWeaponView::InitFlight(*flight, weapon));
    // Halfway down (the missile: on its dive).
    Step(c.type == SuperWeaponType::NUCLEAR_MISSILE ? 720 : 110);
    Shot(name + "_1_flight");
    if (c.type == SuperWeaponType::NAPALM_MINE) {
        // The test holds the same model that was given to the flight, so it sees the landing
        // there. The mine gets its tank only afterwards: number 10, moved from (0, -3) to the
        // target.
        ASSERT_TRUE(StepUntil([&] { return weapon->mineLanded; }, 1200));
        // A tank drives onto the mine.
        SceneTransforms::ENEMIES()->GetChild(10)->setPosition(Vector3(0.f, 0.f, -5.4f));
    }
    ASSERT_TRUE(StepUntil([&] { return CountOf("WeaponEvent.SUPERWEAPON_IMPACT") > 0; }, 1500));
    // The wait differs by strike, since each effect is pictured at its own moment after the
    // impact.
    StepSeconds(c.effectAfter);
    const std::string effect = Shot(name + "_2_effect");
    // 400 of the 921,600 pixels, a low bar that still asks for more than a few stray ones.
    EXPECT_GT(Changed(before, effect), 400) << "the strike's effect is on the screen";
}

// The type's name becomes the test's suffix. GoogleTest wants these unique and made of letters,
// digits and underscores, so a type listed twice would clash.
INSTANTIATE_TEST_SUITE_P(Strikes, SuperWeaponStrikeWindowTest,
                         // The EMP shows on the units it stops.
                         ::testing::Values(StrikeCase{SuperWeaponType::NUCLEAR_MISSILE, 12.f, 0.3f},
                                           StrikeCase{SuperWeaponType::NAPALM_STRIKE, 12.f, 2.5f},
                                           StrikeCase{SuperWeaponType::ION_BEAM, 10.f, 1.5f},
                                           StrikeCase{SuperWeaponType::CLUSTER_BOMB_STRIKE, 12.f, 2.5f},
                                           StrikeCase{SuperWeaponType::NAPALM_MINE, 10.f, 0.8f},
                                           StrikeCase{SuperWeaponType::EMP_STRIKE, 10.f, 0.6f}),
                         [](const auto& info) { return Model::Enum::ToName(info.param.type); });

}  // namespace
