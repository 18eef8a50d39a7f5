// The base of every map object: low hit points, death noticed once late in the frame, the two
// ways of ending, selection by click, the radius, and the two small removers of effects.
#include <memory>
#include <string>
#include <vector>

#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/ObjectModel.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Tool/DestroyByTime.h"
#include "core/Tool/ObjectTimedFadeOut.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/BoxCollider.h"
#include "engine/SpriteRenderer.h"
#include "harness/CoreTestFixture.h"

using Model::Basic::EnemyModel;
using Model::Basic::ObjectModel;
using Model::Enum::ObjectType;
using Model::Event::UIEvent;
using View::Generic::ObjectView;

namespace {

// A view as the subclasses write one: its own steps recorded, a death sequence that takes a
// while and then runs the base termination.
class ProbeView : public ObjectView {
public:
    // Hooks are recorded in the order they ran, so back() tells how a view answered the last
    // click.
    std::vector<std::string> calls;
    std::vector<bool> terminations;  // the silent flag of each termination started
    // At 0 the wait is skipped and the base termination starts within the same call, which is why
    // the silent tests can check the dropped model before any frame has passed.
    float deathSequence = 0.f;

    using ObjectView::AddRadiusToModel;

protected:
    void GetElements() override { calls.push_back("GetElements"); }
    void AddListeners() override { calls.push_back("AddListeners"); }
    // Forwards to the base, so whatever the base does on selection still happens and its raises
    // can be counted. Deselected only records, so nothing from a base deselection mixes into those
    // counts.
    void Selected(bool silent) override {
        calls.push_back("Selected");
        ObjectView::Selected(silent);
    }
    void Deselected() override { calls.push_back("Deselected"); }
    // The flag is stored before the first wait, so the list counts terminations started, not
    // finished. Awaiting the base routine keeps this one alive until the base has ended.
    engine::Routine Terminate(bool silent) override {
        terminations.push_back(silent);
        if (deathSequence > 0.f) co_await engine::WaitForSeconds{deathSequence};
        co_await StartCoroutine(ObjectView::Terminate(silent));
    }
};

// Changes hit points in the normal frame step, before the views' late step.
class HitPointScript : public engine::Component {
public:
    std::shared_ptr<ObjectModel> target;
    std::vector<int> sequence;  // values set one after the other in the same frame
    bool armed = false;
    // Disarms itself after one pass, so the sequence is written in exactly one frame. Of {-5, 3}
    // only the 3 is left when the late step looks.
    void Update() override {
        if (!armed || !target) return;
        for (int hp : sequence) target->hp = hp;
        armed = false;
    }
};

class ObjectViewTest : public vexmoor::test::CoreTestFixture {
protected:
    // Both hooks are static and shared by all views, so one set by a test would otherwise still
    // answer in the next.
    void TearDown() override {
        ObjectView::canClickNonUI = nullptr;
        ObjectView::destructionEffect = nullptr;
    }
    // The model is attached after creation, so GetElements and AddListeners have already run
    // without one. The default 1 of 1 is neither dead nor low, since 1 is not below 0.1.
    ProbeView* MakeView(const std::string& name, int hp = 1, int maxHp = 1) {
        auto* v = CreateWith<ProbeView>(name);
        v->model = std::make_shared<ObjectModel>();
        v->model->hp = hp;
        v->model->maxHp = maxHp;
        return v;
    }
    bool Exists(const std::string& name) { return world().Find(name) != nullptr; }
};

TEST_F(ObjectViewTest, CreationFindsElementsThenWiresListenersAndEnablingJoinsTheClickEvent) {
    // Counts are compared with this starting value, so listeners that were there before do not
    // matter. Coming back to before + 1, not + 2, shows that enabling again does not join twice.
    const auto before = UIEvent::OBJECT_SELECTED.Count();
    auto* v = MakeView("Probe");
    EXPECT_EQ(v->calls, (std::vector<std::string>{"GetElements", "AddListeners"}));
    EXPECT_EQ(UIEvent::OBJECT_SELECTED.Count(), before + 1);
    v->setEnabled(false);
    EXPECT_EQ(UIEvent::OBJECT_SELECTED.Count(), before);
    v->setEnabled(true);
    EXPECT_EQ(UIEvent::OBJECT_SELECTED.Count(), before + 1);
}

TEST_F(ObjectViewTest, LowHitPointsBelowATenthOfTheMaximum) {
    struct Case {
        int hp, maxHp;
        bool low;
    };
    // The limit itself is not low: 10 of 100 is exactly a tenth and gives false, 9 gives true. The
    // larger pair repeats this at 99 and 100 of 1000.
    const Case cases[] = {{9, 100, true}, {10, 100, false}, {1, 1, false}, {99, 1000, true}, {100, 1000, false}};
    for (const Case& c : cases) {
        auto* v = MakeView("Probe", c.hp, c.maxHp);
        // The flag is worked out in the late step, so a frame has to pass before it is read.
        Step();
        EXPECT_EQ(v->isLowHP(), c.low) << c.hp << " of " << c.maxHp;
        world().Destroy(&v->gameObject());
        Step();
    }
    // At 0 the flag is set in the same late step that notices the death.
    auto* dying = MakeView("Dying", 0, 100);
    dying->deathSequence = 5.f;  // keeps the object while the flags are read
    ObjectView* base = dying;
    Step();
    EXPECT_TRUE(base->isLowHP());
    EXPECT_TRUE(base->isFlaggedDead());
}

TEST_F(ObjectViewTest, DeathIsNoticedOnceLateInTheFirstFrameAtZeroOrBelow) {
    auto* v = MakeView("Probe", 50, 50);
    v->deathSequence = 1.f;
    auto* script = CreateWith<HitPointScript>("Script");
    script->target = v->model;
    // Two frames at 50 of 50 show that a healthy view starts nothing by itself.
    Step(2);
    EXPECT_TRUE(v->terminations.empty());

    // Below 0 and back above within the frame: no death.
    script->sequence = {-5, 3};
    script->armed = true;
    Step();
    EXPECT_TRUE(v->terminations.empty());
    EXPECT_FALSE(v->isFlaggedDead());

    script->sequence = {-5};
    script->armed = true;
    Step();
    // A death found through hit points is terminated with silent false, unlike the path through
    // SilentTermination.
    EXPECT_EQ(v->terminations, std::vector<bool>{false});
    EXPECT_TRUE(v->isFlaggedDead());
    // The death sequence is still running with hp below 0: nothing more starts.
    Step(30);
    EXPECT_EQ(v->terminations.size(), 1u);
    EXPECT_TRUE(Exists("Probe"));
    // The sequence lasts 1 s. The 30 frames above must stay shorter than that, and together with
    // these 0.6 s must pass it, so they have to cover more than about 0.4 s. A change of the frame
    // length can break this test.
    StepSeconds(0.6f);
    EXPECT_FALSE(Exists("Probe"));
}

TEST_F(ObjectViewTest, SilentTerminationEndsAHealthyObjectWithoutFlaggingDeath) {
    auto* v = MakeView("Probe", 80, 80);
    // A second owner of the model: the view lets go of its own pointer on termination, and the hit
    // points are still read at the end to show they were not touched.
    auto model = v->model;
    v->SilentTermination();
    EXPECT_EQ(v->terminations, std::vector<bool>{true});
    EXPECT_EQ(v->model, nullptr);
    EXPECT_FALSE(v->isFlaggedDead());
    Step();
    EXPECT_FALSE(Exists("Probe"));
    EXPECT_EQ(model->hp, 80);
}

TEST_F(ObjectViewTest, TerminationReachesObjectsThatAreSwitchedOff) {
    auto* v = MakeView("Probe", 5, 5);
    v->gameObject().SetActive(false);
    // The true argument takes in switched-off objects, so this view is part of the count although
    // it is already inactive. Without it the count could not show the removal.
    const std::size_t before = world().FindObjectsOfType<ProbeView>(true).size();
    v->SilentTermination();
    EXPECT_EQ(v->model, nullptr);
    Step();
    // Gone, not only out of the active search.
    EXPECT_EQ(world().FindObjectsOfType<ProbeView>(true).size(), before - 1);
}

TEST_F(ObjectViewTest, AViewWithoutModelNeitherFlagsNorDies) {
    auto* v = CreateWith<ProbeView>("Probe");
    Step(3);
    EXPECT_FALSE(v->isLowHP());
    EXPECT_TRUE(v->terminations.empty());
    EXPECT_TRUE(Exists("Probe"));
}

TEST_F(ObjectViewTest, AClickSelectsTheClickedObjectAndTellsAllOthers) {
    struct Case {
        ObjectType type;
        int energyRaises;
        int turretRaises;
    };
    // A building does not raise the energy event and a turret does not raise the turret event; the
    // other two kinds raise both. With two views listening, a count of 1 also shows that the event
    // was not raised once per view.
    const Case cases[] = {{ObjectType::BUILDING, 0, 1},
                          {ObjectType::TURRET, 1, 0},
                          {ObjectType::ENEMY, 1, 1},
                          {ObjectType::RESOURCE, 1, 1}};
    for (const Case& c : cases) {
        auto* clicked = MakeView("Clicked");
        clicked->objectType = c.type;
        auto* other = MakeView("Other");
        // Drops what was raised earlier, or the counts of one case would add to the next.
        ClearRaises();
        UIEvent::OBJECT_SELECTED.Raise(&clicked->gameObject());
        EXPECT_EQ(CountOf("EnergyEvent.ENERGY_ACTION_INITIATED"), c.energyRaises) << Model::Enum::ToName(c.type);
        EXPECT_EQ(CountOf("BattleEvents.TURRET_SELECTED"), c.turretRaises) << Model::Enum::ToName(c.type);
        EXPECT_EQ(clicked->calls.back(), "Selected");
        EXPECT_EQ(other->calls.back(), "Deselected");
        world().Destroy(&clicked->gameObject());
        world().Destroy(&other->gameObject());
        Step();
    }
}

TEST_F(ObjectViewTest, AClickOverTheUserInterfaceSelectsNothing) {
    auto* v = MakeView("Probe");
    // With the hook answering false, even the clicked view takes the Deselected path, just as it
    // does for a click on no object.
    ObjectView::canClickNonUI = [] { return false; };
    UIEvent::OBJECT_SELECTED.Raise(&v->gameObject());
    EXPECT_EQ(v->calls.back(), "Deselected");
    UIEvent::OBJECT_SELECTED.Raise(nullptr);
    EXPECT_EQ(v->calls.back(), "Deselected");
}

// The UI hit test is the costly part of a click: with many views on the map only the clicked
// one asks it, and a click on no object asks nothing.
TEST_F(ObjectViewTest, OnlyTheClickedViewAsksWhetherTheClickReachedTheMap) {
    // Static so that the lambda can reach it without a capture. It is set to 0 by hand because a
    // static keeps its value when the test is repeated in one process.
    static int asked = 0;
    asked = 0;
    ObjectView::canClickNonUI = [] {
        ++asked;
        return true;
    };
    std::vector<ProbeView*> views;
    for (int i = 0; i < 20; ++i) views.push_back(MakeView("View" + std::to_string(i)));
    UIEvent::OBJECT_SELECTED.Raise(&views[7]->gameObject());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(views[7]->calls.back(), "Selected");
    EXPECT_EQ(views[8]->calls.back(), "Deselected");
    UIEvent::OBJECT_SELECTED.Raise(nullptr);
    EXPECT_EQ(asked, 1);
}

TEST_F(ObjectViewTest, RadiusFromTheColliderHalfSizeOrDefaultsAndBosses) {
    auto* plain = MakeView("Plain");
    plain->AddRadiusToModel();
    // Without a collider the radius falls back to 0.5.
    EXPECT_FLOAT_EQ(plain->model->radius, 0.5f);

    auto* boxed = MakeView("Boxed");
    boxed->gameObject().AddComponent<engine::BoxCollider>()->setSize(engine::Vector3(2.f, 4.f, 4.f));
    boxed->AddRadiusToModel();
    EXPECT_FLOAT_EQ(boxed->model->radius, 3.f);  // |(1, 2, 2)|

    auto* boss = CreateWith<ProbeView>("Boss");
    auto enemy = std::make_shared<EnemyModel>();
    enemy->isBoss = true;
    boss->model = enemy;
    // By its half size this box would give |(3, 3, 3)|, about 5.2. The boss flag wins over the
    // collider and the radius becomes 0.1.
    boss->gameObject().AddComponent<engine::BoxCollider>()->setSize(engine::Vector3(6.f, 6.f, 6.f));
    boss->AddRadiusToModel();
    EXPECT_FLOAT_EQ(boss->model->radius, 0.1f);

    auto* none = CreateWith<ProbeView>("None");
    none->AddRadiusToModel();
    EXPECT_TRUE(Logged("AddRadiusToModel None has no model"));
}

TEST_F(ObjectViewTest, TemplatesNameTheViewAndItsObjectType) {
    // The lower-case "neutral" in the template has to be turned into the enum value on loading.
    LoadScene(R"({"objects": [{"name": "Wall", "components": [{"type": "ObjectView", "objectType": "neutral"}]}]})");
    auto* v = world().Find("Wall")->GetComponent<ObjectView>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->objectType, ObjectType::NEUTRAL);
}

class EffectRemoverTest : public vexmoor::test::CoreTestFixture {};

TEST_F(EffectRemoverTest, DecalFadesInAHundredStepsAndGoes) {
    auto* decal = Create("Decal");
    auto* sprite = decal->AddComponent<engine::SpriteRenderer>();
    sprite->color = engine::Color(0.2f, 0.4f, 0.6f, 1.f);
    auto* fade = decal->AddComponent<Tool::ObjectTimedFadeOut>();
    fade->lifeTime = 1.f;
    // A hundred steps over 5 s make 0.05 s and 0.01 of alpha for each step. With the 1 s of life
    // before it, the object is due to go at about 6 s.
    fade->fadeTime = 5.f;
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(sprite->color.a, 1.f);
    StepSeconds(0.2f);  // the fade has begun: the first step is still 1
    // About 0.1 s into the fade one or two steps may have been taken, so the tolerance accepts
    // 0.98 to 1. Red, and blue further down, must keep their values because only alpha fades.
    EXPECT_NEAR(sprite->color.a, 0.99f, 0.011f);
    EXPECT_FLOAT_EQ(sprite->color.r, 0.2f);
    StepSeconds(2.4f);  // 2.5 s into the fade
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(sprite->color.b, 0.6f);
    // The steps add up to 0.9 + 0.2 + 2.4 + 2.55 = 6.05 s, just past the end of the fade.
    StepSeconds(2.55f);
    EXPECT_EQ(world().Find("Decal"), nullptr);
}

TEST_F(EffectRemoverTest, DecalWithoutSpriteStillGoes) {
    auto* decal = Create("Decal");
    auto* fade = decal->AddComponent<Tool::ObjectTimedFadeOut>();
    fade->lifeTime = 0.5f;
    fade->fadeTime = 1.f;
    // 0.6 s is past the life time of 0.5 s but well before the 1.5 s a full fade would need, so
    // the object goes without waiting for a fade.
    StepSeconds(0.6f);
    EXPECT_EQ(world().Find("Decal"), nullptr);
    EXPECT_TRUE(Logged("has no sprite renderer to fade"));
}

TEST_F(EffectRemoverTest, DestroyByTimeRemovesItsObjectAfterItsTime) {
    LoadScene(R"({"objects": [{"name": "Flash", "components": [{"type": "DestroyByTime", "time": 2}]}]})");
    StepSeconds(1.9f);
    EXPECT_NE(world().Find("Flash"), nullptr);
    // 1.9 s and then 2.1 s enclose the 2 s from the template, leaving room for whole frames on
    // both sides.
    StepSeconds(0.2f);
    EXPECT_EQ(world().Find("Flash"), nullptr);
}

}  // namespace
