/*
 * Checks how GameExtension turns models and settings into effect objects, decals, harvest numbers
 * and popups, and what it leaves out when a template is NONE or not found. The fixture creates an
 * object named FX, under which most effects appear, and hooks the sound player so that sounds end
 * up in a list. A test usually switches to its own small template set, triggers an effect, then
 * looks at the children of FX, the recorded sounds, the raised shake events and the log. Hooks and
 * the asset root are global state, so the fixture puts them back after each test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Data/DecalFXData.h"
#include "core/Tool/ObjectTimedFadeOut.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/Assets.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "harness/CoreTestFixture.h"

namespace {

using Extension::GameExtension;
using Extension::GameExtensionHooks;
using Model::Enum::ShakeType;
using engine::Quaternion;
using engine::Vector3;

// Each test starts with an empty FX container and an empty sound list. Both are filled by the
// calls to GameExtension, so a test reads them as the result of what it has just triggered.
class EffectsTest : public vexmoor::test::CoreTestFixture {
protected:
    // The sound hook captures this fixture, so it must not outlive it; the destructor clears it.
    EffectsTest() {
        fx = &Create("FX")->transform();
        GameExtensionHooks::playSound = [this](Sounds s) { played.push_back(s); };
    }
    // The hooks are static and hold lambdas that refer to the fixture or to locals of a test. Left
    // in place, they would be called with dangling references by a later test. A test that fills a
    // further hook has to clear it here too.
    ~EffectsTest() override {
        GameExtensionHooks::playSound = {};
        GameExtensionHooks::showHarvestAmount = {};
        GameExtensionHooks::placementDecisionPopup = {};
        GameExtensionHooks::constructionMessagePopup = {};
        GameExtensionHooks::inPlacementMode = {};
        GameExtensionHooks::settingsMenu = {};
        engine::Assets::SetRoot(root_);
    }
    // Effect templates that exist only for these tests.
    void UseTestTemplates() { engine::Assets::SetRoot(std::string(VEXMOOR_SOURCE_ASSETS) + "/../tests/data/effects"); }
    // Uses EXPECT rather than ASSERT because an ASSERT cannot return from a function with a
    // result. With no child it returns null, with several it returns the first and the test is
    // marked as failed. Tests that keep several effects alive under FX cannot use it.
    engine::GameObject* OnlyEffect() {
        EXPECT_EQ(fx->childCount(), 1);
        return fx->childCount() ? &fx->GetChild(0)->gameObject() : nullptr;
    }

    engine::Transform* fx = nullptr;
    std::vector<Sounds> played;
    // Read while the members are initialised, before a test can call UseTestTemplates, so it holds
    // the root that the destructor has to restore.
    std::string root_ = engine::Assets::Root();
};

// A template of NONE switches off the whole effect: the sound and shake set on each model must be
// ignored too, and no error may be logged, since NONE is a valid choice.
TEST_F(EffectsTest, ANoneEffectStaysSilent) {
    UseTestTemplates();
    Model::Basic::BuildingModel building;
    building.destFXTemplate = TemplateId::NONE;
    building.destFXSound = Sounds::FX_REPAIR;
    building.destFXShake = ShakeType::XL;
    Model::Basic::EnemyModel enemy;
    enemy.destFX = TemplateId::NONE;
    enemy.destFXSound = Sounds::FX_REPAIR;
    enemy.destFXShake = ShakeType::M;
    Model::Basic::ProjectileModel shot;
    shot.destFX = TemplateId::NONE;
    shot.destFXSound = Sounds::FX_REPAIR;
    shot.destFXShake = ShakeType::S;
    shot.spawnFXSound = Sounds::FX_REPAIR;  // its spawn effect is NONE by default

    GameExtension::DestFX(building);
    // The enemy object is created at the root and not under FX, so it does not disturb the child
    // count below.
    GameExtension::DestFX(enemy, Create("Enemy"));
    GameExtension::ProjectileFX(shot, Model::Enum::ProjectileFXType::DESTRUCTION);
    GameExtension::ProjectileFX(shot, Model::Enum::ProjectileFXType::SPAWN);
    EXPECT_EQ(fx->childCount(), 0);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(CountOf("BattleEvents.EXPLO_SHAKE"), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(EffectsTest, AMissingTemplateIsLoggedAndNothingElseHappens) {
    UseTestTemplates();  // which hold no DESTFX_EXPLO_S
    Model::Basic::BuildingModel building;
    building.destFXTemplate = TemplateId::DESTFX_EXPLO_S;
    building.destFXSound = Sounds::FX_REPAIR;
    building.destFXShake = ShakeType::L;
    GameExtension::DestFX(building);
    EXPECT_TRUE(Logged("Library:Instantiate KEY NOT FOUND DESTFX_EXPLO_S"));
    EXPECT_EQ(fx->childCount(), 0);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(CountOf("BattleEvents.EXPLO_SHAKE"), 0);
    // The direct call reports the same failure by returning null, so callers have to check the
    // result before using it.
    EXPECT_EQ(GameExtension::FX(TemplateId::DESTFX_EXPLO_S, Vector3()), nullptr);
}

TEST_F(EffectsTest, TheGeneralEffectAppliesOnlyWhatIsGiven) {
    UseTestTemplates();
    // Zero scale and the identity rotation keep the template's own.
    GameExtension::FX(TemplateId::DESTFX_EXPLO_M, Vector3(1.f, 2.f, 3.f), Quaternion::identity(), Vector3::zero(),
                      Sounds::NONE, nullptr, ShakeType::NONE, nullptr);
    // The values expected here come from the template itself: scale 3, a turn of 30 degrees, and
    // 0.5 for the Sparks child.
    engine::GameObject* plain = OnlyEffect();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name(), "DESTFX_EXPLO_M");
    EXPECT_TRUE(Vector3::Approximately(plain->transform().position(), Vector3(1.f, 2.f, 3.f)));
    EXPECT_FLOAT_EQ(plain->transform().localScale().x, 3.f);
    EXPECT_NEAR(plain->transform().eulerAngles().z, 30.f, 1e-3f);
    EXPECT_FLOAT_EQ(plain->transform().Find("Sparks")->localScale().x, 0.5f);
    EXPECT_TRUE(played.empty());
    // The old effect has to be gone before the next one is made, or OnlyEffect would count two
    // children.
    world().Destroy(plain);
    Step();

    auto sprite = std::make_shared<engine::Sprite>();
    engine::GameObject* parent = Create("Wreck");
    parent->transform().setPosition(Vector3(7.f, 8.f, -5.4f));
    // The passed position (1, 2, 3) loses against the parent's (7, 8, -5.4). The parent only lends
    // its place: the copy is not attached to it, so it does not move or vanish with the wreck.
    GameExtension::FX(TemplateId::DESTFX_EXPLO_M, Vector3(1.f, 2.f, 3.f), Quaternion::Euler(0.f, 0.f, 90.f),
                      Vector3(2.f, 2.f, 2.f), Sounds::FX_REPAIR, sprite, ShakeType::M, parent);
    engine::GameObject* copy = OnlyEffect();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), fx) << "stays under the effect container";
    EXPECT_TRUE(Vector3::Approximately(copy->transform().position(), Vector3(7.f, 8.f, -5.4f)));
    EXPECT_NEAR(copy->transform().eulerAngles().z, 90.f, 1e-3f);
    EXPECT_FLOAT_EQ(copy->transform().localScale().x, 2.f);
    // Sparks goes from 0.5 to the given 2, the same value as the root. The scale replaces the
    // child's own and is not multiplied with it.
    EXPECT_FLOAT_EQ(copy->transform().Find("Sparks")->localScale().x, 2.f) << "every particle system";
    EXPECT_FLOAT_EQ(copy->transform().Find("Flash")->localScale().x, 1.f) << "other children keep theirs";
    EXPECT_EQ(copy->GetComponent<engine::SpriteRenderer>()->sprite, sprite);
    EXPECT_EQ(played, std::vector<Sounds>{Sounds::FX_REPAIR});
    ASSERT_EQ(CountOf("BattleEvents.EXPLO_SHAKE"), 1);
    // The shake size travels as the event's first argument, recorded here as text.
    EXPECT_EQ(raises().back().args[0], "M");
}

// Covers where the position comes from for each kind of model. The models and the passed positions
// differ on purpose, so that taking the wrong source fails the comparison.
TEST_F(EffectsTest, ModelEffectsTakeTheirPlaces) {
    UseTestTemplates();
    Model::Basic::BuildingModel building;
    building.position = Vector3(4.f, 5.f, -1.5f);
    building.destFXScale = Vector3::zero();
    GameExtension::DestFX(building);
    // x and y come from the model, while its z of -1.5 is replaced by -4.
    EXPECT_TRUE(Vector3::Approximately(OnlyEffect()->transform().position(), Vector3(4.f, 5.f, -4.f))) << "in front";
    world().Destroy(OnlyEffect());
    Step();

    Model::Basic::EnemyModel enemy;
    enemy.destFX = TemplateId::DESTFX_EXPLO_M;
    enemy.position = Vector3(1.f, 1.f, 0.f);  // where it was last told to be
    engine::GameObject* body = Create("Enemy");
    body->transform().setPosition(Vector3(9.f, 3.f, -5.4f));
    // The body's position wins over the model's, so the effect appears where the enemy is seen, at
    // (9, 3), and not at (1, 1).
    GameExtension::DestFX(enemy, body);
    EXPECT_TRUE(Vector3::Approximately(OnlyEffect()->transform().position(), Vector3(9.f, 3.f, -5.4f)));
    world().Destroy(OnlyEffect());
    Step();

    Model::Basic::ProjectileModel shot;
    shot.destFX = TemplateId::DESTFX_EXPLO_M;
    shot.spawnFX = TemplateId::DESTFX_EXPLO_M;
    shot.position = Vector3(6.f, 0.f, 0.f);
    shot.origin = Vector3(-6.f, 0.f, 0.f);
    GameExtension::ProjectileFX(shot, Model::Enum::ProjectileFXType::SPAWN);
    // A spawn effect uses the origin at x = -6; the destruction effect at the end of this test
    // uses the position at x = 6.
    EXPECT_TRUE(Vector3::Approximately(OnlyEffect()->transform().position(), shot.origin));
    world().Destroy(OnlyEffect());
    Step();
    // A value outside the named effect types must create nothing, even though both templates of
    // the shot are set.
    GameExtension::ProjectileFX(shot, static_cast<Model::Enum::ProjectileFXType>(7));
    EXPECT_EQ(fx->childCount(), 0);

    // The map-object views reach the same effects through their hook (filled when the core
    // loads; other tests may have replaced it since).
    GameExtension::InstallViewHooks();
    engine::GameObject* view = Create("ShotView");
    view->AddComponent<View::Generic::ObjectView>()->model = std::make_shared<Model::Basic::ProjectileModel>(shot);
    // Calls the static hook directly, with a view whose model is a copy of the shot. The hook has
    // to pick the destruction effect from the model's actual type.
    View::Generic::ObjectView::destructionEffect(*view->GetComponent<View::Generic::ObjectView>());
    EXPECT_TRUE(Vector3::Approximately(OnlyEffect()->transform().position(), shot.position));
}

// Follows three kinds of effect that live differently: a decal that fades by its own component, a
// harvest effect outside the FX container, and a smoulder that is handed back to the container and
// removed later. The crater stays under FX throughout, so OnlyEffect is not used after it.
TEST_F(EffectsTest, DecalsHarvestsAndSmoulder) {
    UseTestTemplates();
    Model::Data::DecalFXData decal;
    decal.decalType = Model::Enum::DecalFXType::FX_CRATER;
    decal.lifeTime = 3.f;
    decal.fadeOutTime = 1.5f;
    GameExtension::DecalFX(decal, Vector3(2.f, 2.f, 0.f));
    engine::GameObject* crater = OnlyEffect();
    ASSERT_NE(crater, nullptr);
    // The decal's scale was not set above, so 1.2 is the default of DecalFXData.
    EXPECT_FLOAT_EQ(crater->transform().localScale().y, 1.2f);
    auto* fade = crater->GetComponent<Tool::ObjectTimedFadeOut>();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->lifeTime, 3.f);
    EXPECT_FLOAT_EQ(fade->fadeTime, 1.5f);

    std::vector<int> shown;
    GameExtensionHooks::showHarvestAmount = [&](engine::GameObject&, int amount) { shown.push_back(amount); };
    // Both calls play the sound, but only the amount of 25 reaches the number hook.
    GameExtension::AddHarvestEffect(TemplateId::DESTFX_MATERIAL, Vector3(5.f, 5.f, 0.f), 1);
    GameExtension::AddHarvestEffect(TemplateId::DESTFX_MATERIAL, Vector3(5.f, 5.f, 0.f), 25);
    EXPECT_EQ(shown, std::vector<int>{25}) << "a single unit shows no number";
    EXPECT_EQ(played, (std::vector<Sounds>{Sounds::MATERIAL_COLLECT, Sounds::MATERIAL_COLLECT}));
    engine::GameObject* harvest = world().Find("DESTFX_MATERIAL");
    ASSERT_NE(harvest, nullptr);
    EXPECT_EQ(harvest->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(harvest->transform().localScale().x, 1.f);

    engine::GameObject* building = Create("Building");
    building->transform().setPosition(Vector3(3.f, 3.f, 0.f));
    // Keeping the world position while attaching matters for the check below: the effect stays at
    // (1, 1, 0) although the building stands at (3, 3, 0).
    GameExtension::FX(TemplateId::DESTFX_EXPLO_M, Vector3(1.f, 1.f, 0.f))->transform().SetParent(&building->transform(), true);
    engine::GameObject* smoulder = &building->transform().GetChild(0)->gameObject();
    auto* ps = smoulder->GetComponent<engine::ParticleSystem>();
    ps->Play();
    // Moves the effect back under FX without shifting it and stops new particles, then removes it
    // after the delay of 5 seconds. This lets a smoulder die out after its building has gone.
    GameExtension::UnlinkFX(smoulder, fx, 5.f);
    EXPECT_EQ(smoulder->transform().parent(), fx);
    EXPECT_TRUE(Vector3::Approximately(smoulder->transform().position(), Vector3(1.f, 1.f, 0.f)));
    EXPECT_FALSE(ps->isEmitting());
    // The reference turns false once the object is destroyed, so it can be tested after the raw
    // pointer has become invalid. The object is still there after 4.5 seconds and gone after 5.5.
    engine::Ref<engine::GameObject> ref(smoulder);
    StepSeconds(4.5f);
    EXPECT_TRUE(ref);
    StepSeconds(1.f);
    EXPECT_FALSE(ref);
}

TEST_F(EffectsTest, TemplatesOfBuildingAndTurretTypes) {
    using Model::Enum::BuildingType;
    using Model::Enum::TurretType;
    EXPECT_EQ(GameExtension::BuildingTypeToTemplate(BuildingType::WIND_TURBINE), TemplateId::BUILDING_WIND_TURBINE);
    EXPECT_EQ(GameExtension::TurretTypeToTemplate(TurretType::SAMSITE), TemplateId::TURRET_SAMSITE);
    // NONE and ANY name no concrete building, so they must map to NONE rather than to some
    // template.
    for (BuildingType t : {BuildingType::NONE, BuildingType::ANY}) EXPECT_EQ(GameExtension::BuildingTypeToTemplate(t), TemplateId::NONE);
    for (TurretType t : {TurretType::TURRET_03, TurretType::TURRET_26, TurretType::NONE})
        EXPECT_EQ(GameExtension::TurretTypeToTemplate(t), TemplateId::NONE);
    // The looked-up name is the prefix TURRET_ followed by the enum name, which gives the doubled
    // word for TURRET_03.
    EXPECT_TRUE(Logged("GameExtension: NO TEMPLATE NAMED TURRET_TURRET_03"));
}

// The hook receives the popup's object by reference, so it must not be called when there is no
// object to pass.
TEST_F(EffectsTest, APopupWithoutItsTemplateIsNotBuilt) {
    UseTestTemplates();  // which hold no POPUP_DECISION
    bool called = false;
    GameExtensionHooks::placementDecisionPopup = [&](engine::GameObject&, std::function<void()>, std::function<void()>) {
        called = true;
    };
    GameExtension::PlacementDecisionPopup([] {}, [] {});
    EXPECT_TRUE(Logged("Library:Instantiate KEY NOT FOUND POPUP_DECISION"));
    EXPECT_FALSE(called);
}

TEST_F(EffectsTest, PopupsAreBuiltThroughTheUIHooks) {
    UseTestTemplates();
    std::string answered;
    engine::GameObject* popup = nullptr;
    GameExtensionHooks::constructionMessagePopup = [&](engine::GameObject& go, const GameExtensionHooks::ConstructionMessage& m) {
        popup = &go;
        EXPECT_EQ(m.headlineTerm, "CONST_HEADLINE");
        EXPECT_EQ(m.messageParams, std::vector<std::string>{"500"});
        EXPECT_TRUE(m.noNegButton);
        // Answers at once from inside the hook, which shows that the action and the id given by
        // the caller arrive together.
        m.posAction(m.id);
    };
    GameExtension::ConstructionMessagePopup("CONST_HEADLINE", "CONST_MESSAGE", {}, {"500"},
                                            [&](const std::string& id) { answered = id; }, nullptr, "order-7", "OK", "",
                                            true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "POPUP_MESSAGE");
    EXPECT_EQ(popup->transform().parent(), nullptr) << "the popup view moves itself into place";
    EXPECT_EQ(answered, "order-7");

    // Clears away the first popup so that the search by name at the end can only find a copy left
    // by the second call.
    world().Destroy(popup);
    Step();

    // Without the UI's view the copy would never be answered: it is removed again.
    GameExtensionHooks::constructionMessagePopup = {};
    GameExtension::ConstructionMessagePopup("H", "M", {}, {}, nullptr, nullptr, "id", "", "", false);
    EXPECT_TRUE(Logged("GameExtension:ConstructionMessagePopup NO POPUP VIEW"));
    Step();
    EXPECT_EQ(world().Find("POPUP_MESSAGE"), nullptr);
}

// Without a hook the answers are false. With one, placement mode takes the hook's result, and the
// settings menu counts as visible only while the object it returns is active.
TEST_F(EffectsTest, PlacementModeAndMenusAskTheirControllers) {
    EXPECT_FALSE(GameExtension::IsInPlacementMode());
    EXPECT_FALSE(GameExtension::IsSettingsMenuVisible());
    GameExtensionHooks::inPlacementMode = [] { return true; };
    EXPECT_TRUE(GameExtension::IsInPlacementMode());
    engine::GameObject* menu = Create("Settings_Menu");
    GameExtensionHooks::settingsMenu = [menu] { return menu; };
    EXPECT_TRUE(GameExtension::IsSettingsMenuVisible());
    menu->SetActive(false);
    EXPECT_FALSE(GameExtension::IsSettingsMenuVisible());
    EXPECT_FALSE(GameExtension::IsCreditsMenuVisible());
}

}  // namespace
