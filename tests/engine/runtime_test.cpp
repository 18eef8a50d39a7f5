// Object, component, handle, frame-order and time rules of the engine runtime.
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Time.h"
#include "harness/Harness.h"

using namespace engine;

namespace {

// Shared by all recorders, so the sequence across objects and phases can be compared as one list.
// It outlives a single test and is therefore cleared in the fixture's constructor.
std::vector<std::string> g_calls;

// Records every callback as "name:Callback".
class Recorder : public Component {
public:
    // Read at the moment of each callback: whatever runs before it is set is logged without the
    // name.
    std::string label;
    void Awake() override { g_calls.push_back(label + ":Awake"); }
    void OnEnable() override { g_calls.push_back(label + ":OnEnable"); }
    void Start() override { g_calls.push_back(label + ":Start"); }
    void Update() override { g_calls.push_back(label + ":Update"); }
    void FixedUpdate() override { g_calls.push_back(label + ":FixedUpdate"); }
    void LateUpdate() override { g_calls.push_back(label + ":LateUpdate"); }
    void OnDisable() override { g_calls.push_back(label + ":OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ":OnDestroy"); }
    // Runs before Awake when a scene is loaded, which is why the scene test sees "a:Awake" with
    // the label already in place.
    void ReadFields(const FieldReader& f) override { f.Read("label", label); }
};
VEXMOOR_REGISTER_COMPONENT(Recorder, "TestRecorder");

// Overrides nothing itself; its callbacks are all inherited, so it shows that overrides found in a
// base class count for a registered type.
class Derived : public Recorder {};
VEXMOOR_REGISTER_COMPONENT(Derived, "TestDerived");

int Count(const std::string& call) {
    int n = 0;
    for (auto& c : g_calls) n += c == call;
    return n;
}
// Gives -1 for a call that was not recorded, which would sort before every real index. An order
// check therefore needs a second check, by Count or ASSERT_GE, that the earlier call took place.
int IndexOf(const std::string& call) {
    for (std::size_t i = 0; i < g_calls.size(); ++i)
        if (g_calls[i] == call) return static_cast<int>(i);
    return -1;
}

class RuntimeTest : public vexmoor::test::Harness {
protected:
    RuntimeTest() { g_calls.clear(); }
    // Without a target object it creates one named after the label. The component is built by hand
    // rather than with AddComponent<Recorder>() because Awake and OnEnable run inside
    // AddComponent, and the label has to be there by then. The object takes ownership; the
    // returned pointer is only for looking.
    Recorder* Rec(const std::string& label, GameObject* on = nullptr) {
        GameObject* o = on ? on : Create(label);
        auto* r = new Recorder();
        r->label = label;
        o->AddComponent(std::unique_ptr<Component>(r));
        return r;
    }
};

}  // namespace

TEST_F(RuntimeTest, AddComponentRunsAwakeAndOnEnableInsideTheCallAndStartBeforeFirstUpdate) {
    Recorder* r = Rec("a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    // Start is held back until the first frame, so code that runs between adding and stepping
    // meets a component that is awake but not started.
    EXPECT_FALSE(r->started());
    Step();
    EXPECT_LT(IndexOf("a:Start"), IndexOf("a:Update"));
    EXPECT_EQ(Count("a:Start"), 1);
    Step();
    EXPECT_EQ(Count("a:Start"), 1);
    EXPECT_EQ(Count("a:Update"), 2);
}

// Components get only the frame callbacks their type overrides; a type that the registry does
// not know exactly (an unregistered subclass of a registered one) gets all of them.
TEST_F(RuntimeTest, FrameCallbacksReachOverridesOfRegisteredAndUnregisteredTypes) {
    // Deliberately not registered, while its base is: the engine can't look up which callbacks
    // this exact type overrides and has to deliver them all.
    struct Unlisted : Derived {
        int late = 0;
        // Replaces the recorder's version, so this object's late updates show up in the counter
        // and not in g_calls.
        void LateUpdate() override { ++late; }
    };
    auto* plain = Create("plain")->AddComponent<Derived>();
    // Set after Awake and OnEnable have already run, which does no harm here because only frame
    // callbacks are counted.
    plain->label = "plain";
    auto* sub = Create("sub")->AddComponent<Unlisted>();
    sub->label = "sub";
    Step();
    Step();
    EXPECT_EQ(Count("plain:Update"), 2);
    EXPECT_EQ(Count("plain:LateUpdate"), 2);
    EXPECT_EQ(Count("sub:Update"), 2);
    EXPECT_EQ(sub->late, 2);
    // Destroying one leaves the other's callbacks running.
    Destroy(&plain->gameObject());
    Step();
    Step();
    // Destroy takes effect at the end of a frame, so the doomed component still gets one Update in
    // the next Step: 2 + 1 = 3. The survivor goes on to 4.
    EXPECT_EQ(Count("plain:Update"), 3);
    EXPECT_EQ(Count("sub:Update"), 4);
    EXPECT_EQ(sub->late, 4);
}

TEST_F(RuntimeTest, ComponentAddedDuringUpdateGetsStartBeforeItsFirstUpdate) {
    struct Adder : Component {
        bool done = false;
        void Update() override {
            if (done) return;
            // Set before the add, so later Updates leave at the guard above and only one recorder
            // is made.
            done = true;
            auto* r = new Recorder();
            r->label = "late";
            gameObject().AddComponent(std::unique_ptr<Component>(r));
        }
    };
    Create("host")->AddComponent<Adder>();
    Step(2);
    // Two frames are stepped so that the check holds whether the new component starts in the frame
    // it was added or in the next one.
    ASSERT_GE(IndexOf("late:Start"), 0);
    EXPECT_LT(IndexOf("late:Start"), IndexOf("late:Update"));
}

TEST_F(RuntimeTest, SceneComponentsAreAllCreatedAndEnabledBeforeAnyStart) {
    LoadScene(R"({"objects": [
        {"name": "A", "components": [{"type": "TestRecorder", "label": "a"}]},
        {"name": "B", "children": [{"name": "C", "components": [{"type": "TestRecorder", "label": "c"}]}]}
    ]})");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "c:Awake", "c:OnEnable"}));
    Step();
    // Loading logged four calls, at indexes 0 to 3. The two Starts follow directly in file order,
    // so neither component is updated before both have started.
    EXPECT_EQ(IndexOf("a:Start"), 4);
    EXPECT_EQ(IndexOf("c:Start"), 5);
}

TEST_F(RuntimeTest, FrameOrderWithinOneFrame) {
    struct Ordered : Recorder {
        void Start() override {
            // The base call keeps "x:Start" in the record; the routine is then started from Start,
            // so its first wait begins in frame 1.
            Recorder::Start();
            StartCoroutine(Run());
        }
        // A member coroutine: its frame holds the this pointer, so it relies on being dropped
        // together with the component. Each pass logs once after Update and once after LateUpdate.
        Routine Run() {
            while (true) {
                co_await NextFrame{};
                g_calls.push_back(label + ":Routine");
                co_await EndOfFrame{};
                g_calls.push_back(label + ":EndOfFrame");
            }
        }
    };
    auto* o = new Ordered();
    o->label = "x";
    Create("x")->AddComponent(std::unique_ptr<Component>(o));
    // Warm-up: frame 1 runs Start and parks the routine at NextFrame, frame 2 makes the first full
    // pass and parks it there again. The measured frame then shows one complete pass and no Start.
    Step(2, 0.025f);  // one fixed step per frame
    g_calls.clear();
    Step(1, 0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"x:FixedUpdate", "x:Update", "x:Routine", "x:LateUpdate", "x:EndOfFrame"}));
}

TEST_F(RuntimeTest, NoFixedStepsAtTimeScaleZeroAndFixedStepsFollowScaledTime) {
    Rec("f");
    Step(1, 0.1f);  // Start happens after the fixed steps of the first frame
    g_calls.clear();
    Step(1, 0.1f);
    // A frame of 0.1 s holds five fixed steps of 0.02 s.
    EXPECT_EQ(Count("f:FixedUpdate"), 5);
    Time::timeScale = 0.f;
    g_calls.clear();
    Step(10, 0.1f);
    EXPECT_EQ(Count("f:FixedUpdate"), 0);
    // Only the scaled clock stands still: Update goes on once a frame and sees a delta of 0, while
    // the unscaled delta keeps the real 0.1 s.
    EXPECT_EQ(Count("f:Update"), 10);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.1f);
}

TEST_F(RuntimeTest, DestroyedObjectStaysUsableForTheRestOfTheFrameAndItsHandleIsNullAfter) {
    struct Killer : Component {
        Ref<GameObject> victim;
        bool sawAfterDestroy = false;
        void Update() override {
            // The handle turns null once the victim is really gone, so from the next frame on the
            // component does nothing.
            if (!victim) return;
            Destroy(victim.get());
            Destroy(victim.get());  // twice is harmless
            Destroy(static_cast<Object*>(nullptr));
            // Evaluated after the Destroy calls but in the same Update: the handle still converts
            // to true and the name can still be read.
            sawAfterDestroy = victim && victim->name() == "victim";
        }
    };
    GameObject* victim = Create("victim");
    Rec("v", victim);
    Ref<GameObject> handle(victim);
    // A handle to a component of the object, to show that it turns null along with the handle to
    // the object itself.
    Ref<Transform> th(&victim->transform());
    auto* k = Create("killer")->AddComponent<Killer>();
    k->victim = victim;
    Step();
    EXPECT_TRUE(k->sawAfterDestroy);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(th);
    // Exactly one, although Destroy was called twice; this also proves that the order check below
    // compares recorded calls.
    EXPECT_EQ(Count("v:OnDisable"), 1);
    EXPECT_LT(IndexOf("v:OnDisable"), IndexOf("v:OnDestroy"));
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
}

TEST_F(RuntimeTest, DestroyingAParentDestroysChildrenAndComponentAlone) {
    GameObject* parent = Create("p");
    GameObject* child = Create("c", &parent->transform());
    Recorder* rc = Rec("c", child);
    Ref<Recorder> hr(rc);
    Ref<GameObject> hc(child);
    Destroy(parent);
    Step();
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_EQ(Count("c:OnDestroy"), 1);

    GameObject* keep = Create("keep");
    Recorder* alone = Rec("alone", keep);
    Ref<Recorder> ha(alone);
    // Given a component instead of a game object, Destroy removes that component alone and leaves
    // its object findable.
    Destroy(alone);
    Step();
    EXPECT_FALSE(ha);
    EXPECT_EQ(keep->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::Find("keep"), keep);
}

TEST_F(RuntimeTest, DeactivatingStopsRoutinesAndReEnablingAComponentRerunsOnEnable) {
    struct Looper : Component {
        int ticks = 0;
        // Start runs once in a component's life, so nothing restarts the loop after the object has
        // been switched off and on.
        void Start() override { StartCoroutine(Loop()); }
        Routine Loop() {
            while (true) {
                ++ticks;
                co_await NextFrame{};
            }
        }
    };
    GameObject* o = Create("o");
    auto* l = o->AddComponent<Looper>();
    Recorder* r = Rec("r", o);
    Step(3);
    int before = l->ticks;
    EXPECT_GT(before, 0);
    o->SetActive(false);
    EXPECT_EQ(Count("r:OnDisable"), 1);
    // The routines are dropped inside the SetActive call, with no frame needed in between.
    EXPECT_EQ(l->RunningRoutineCount(), 0);
    o->SetActive(true);
    Step(3);
    EXPECT_EQ(l->ticks, before);  // the routine is gone for good
    EXPECT_EQ(Count("r:OnEnable"), 2);
    r->setEnabled(false);
    r->setEnabled(true);
    // One call each from adding, from reactivating the object and from re-enabling the component.
    EXPECT_EQ(Count("r:OnEnable"), 3);
    EXPECT_EQ(Count("r:Start"), 1);
}

TEST_F(RuntimeTest, InactiveObjectsAwakeOnFirstActivation) {
    GameObject* parent = Create("parent");
    parent->SetActive(false);
    GameObject* child = Create("child", &parent->transform());
    Rec("c", child);
    // The child is not switched off itself; its inactive parent is enough to hold Awake back. It
    // then runs inside the parent's SetActive(true), without a Step.
    EXPECT_EQ(Count("c:Awake"), 0);
    parent->SetActive(true);
    EXPECT_EQ(Count("c:Awake"), 1);
    EXPECT_EQ(Count("c:OnEnable"), 1);
}

TEST_F(RuntimeTest, GetComponentVariants) {
    GameObject* root = Create("root");
    GameObject* a = Create("a", &root->transform());
    GameObject* b = Create("b", &a->transform());
    auto* derived = b->AddComponent<Derived>();
    auto* onA = a->AddComponent<Recorder>();
    EXPECT_EQ(b->GetComponent<Recorder>(), derived);  // subclasses count
    // Both a and b carry a match. The search meets a first on its way down from the root.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), onA);  // hierarchy order, nearer first
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), onA);  // self first
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), derived);
    EXPECT_EQ(root->GetComponentInParent<Recorder>(), nullptr);
    a->SetActive(false);
    // Switching a off hides b below it too, so neither component counts unless inactive objects
    // are asked for.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), onA);
    std::vector<Recorder*> all;
    root->GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 2u);
}

TEST_F(RuntimeTest, FindByExactNameAmongActiveObjectsAndDeepChildSearch) {
    GameObject* menu = Create("Menu");
    GameObject* panel = Create("Panel", &menu->transform());
    GameObject* deep = Create("Button", &panel->transform());
    // Created after the Button inside Panel, so a plain depth-first walk would reach the deep one
    // first; FindDeep has to look through the direct children before it descends.
    GameObject* direct = Create("Button", &menu->transform());
    EXPECT_EQ(GameObject::Find("Panel"), panel);
    EXPECT_EQ(GameObject::Find("Pan"), nullptr);
    EXPECT_EQ(menu->transform().FindDeep("Button"), &direct->transform());  // direct child wins
    EXPECT_EQ(menu->transform().FindDeep("Panel/Button"), &deep->transform());
    EXPECT_EQ(menu->transform().Find("Panel/Button"), &deep->transform());
    EXPECT_EQ(menu->transform().Find("Button/Panel"), nullptr);
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Panel"), nullptr);
    // Panel is off, which also takes the Button under it out of the search and leaves the direct
    // child as the only match.
    EXPECT_EQ(GameObject::Find("Button"), direct);
}

TEST_F(RuntimeTest, ReparentKeepingOrNotKeepingTheWorldPose) {
    GameObject* p = Create("p");
    p->transform().setPosition(Vector3(10, 0, 0));
    p->transform().setLocalScale(Vector3(2, 2, 2));
    GameObject* c = Create("c");
    c->transform().setPosition(Vector3(12, 4, 0));
    // Keeping the world pose means solving for a new local one: (12 - 10) / 2 = 1 and (4 - 0) / 2
    // = 2.
    c->transform().SetParent(&p->transform(), true);
    EXPECT_NEAR(c->transform().position().x, 12.f, 1e-5);
    EXPECT_NEAR(c->transform().localPosition().x, 1.f, 1e-5);
    EXPECT_NEAR(c->transform().localPosition().y, 2.f, 1e-5);
    GameObject* d = Create("d");
    d->transform().setPosition(Vector3(1, 1, 0));
    // Here the local pose (1, 1) stays and the world pose moves with the new parent: 10 + 2 * 1 =
    // 12.
    d->transform().SetParent(&p->transform(), false);
    EXPECT_NEAR(d->transform().position().x, 12.f, 1e-5);
    EXPECT_EQ(d->transform().GetSiblingIndex(), 1);
    d->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0), &d->transform());
    // Never under its own descendant.
    p->transform().SetParent(&c->transform());
    // The request is refused and the old parent, here none, stays. Accepting it would close the
    // hierarchy into a loop that no walk could leave.
    EXPECT_EQ(p->transform().parent(), nullptr);
}

TEST_F(RuntimeTest, TimeCountsFramesAndScaledAndUnscaledTime) {
    Step(60);
    EXPECT_EQ(Time::frameCount, 60);
    EXPECT_NEAR(Time::time, 1.f, 1e-4);
    Time::timeScale = 0.f;
    Step(30);
    EXPECT_NEAR(Time::time, 1.f, 1e-4);
    // 90 frames of 1/60 s, of which the scaled clock saw only the first 60.
    EXPECT_NEAR(Time::unscaledTime, 1.5f, 1e-4);
}

TEST_F(RuntimeTest, TemplateCloneIsADistinctActiveCopyWithCopiedFields) {
    GameObject* proto = Create("proto");
    auto* r = proto->AddComponent<Recorder>();
    // The original woke before it had this label, so the single "orig:Awake" counted below can
    // come only from the copy. It also shows that fields are copied before the copy wakes.
    r->label = "orig";
    GameObject* child = Create("kid", &proto->transform());
    child->transform().setLocalPosition(Vector3(1, 2, 3));
    GameObject* copy = world().Instantiate(*proto);
    ASSERT_NE(copy, proto);
    auto* rc = copy->GetComponent<Recorder>();
    ASSERT_NE(rc, nullptr);
    EXPECT_NE(rc, r);
    EXPECT_EQ(rc->label, "orig");
    Transform* kid = copy->transform().Find("kid");
    ASSERT_NE(kid, nullptr);
    EXPECT_NE(kid, &child->transform());
    EXPECT_FLOAT_EQ(kid->localPosition().z, 3.f);
    EXPECT_EQ(Count("orig:Awake"), 1);  // the copy woke; the original had already
}

TEST_F(RuntimeTest, ApplicationQuitReachesEveryAwakeComponent) {
    struct Quitter : Component {
        int* n;
        void OnApplicationQuit() override { ++*n; }
    };
    int n = 0;
    Create("a")->AddComponent<Quitter>()->n = &n;
    GameObject* off = Create("b");
    off->AddComponent<Quitter>()->n = &n;
    // Switched off only after it woke, so it still hears of the quit; being awake is what counts,
    // not being active.
    off->SetActive(false);
    GameObject* never = world().CreateSuspended("never");
    never->AddComponent<Quitter>()->n = &n;  // never woke: gets nothing
    world().ApplicationQuit();
    EXPECT_EQ(n, 2);
}

TEST_F(RuntimeTest, ReplacingTheTransformOfALiveObjectKeepsTheFrameSafe) {
    struct WideTransform : Transform {};
    GameObject* o = Create("o");
    Create("child", &o->transform());
    o->transform().setLocalPosition(Vector3(1, 2, 3));
    Step();
    // An object has one transform, so adding another replaces it. The new one has to take over the
    // local pose and the children, or the child would be left without its parent.
    auto* t = o->AddComponent<WideTransform>();
    EXPECT_EQ(&o->transform(), t);
    EXPECT_FLOAT_EQ(t->localPosition().y, 2.f);
    EXPECT_EQ(t->childCount(), 1);
    Step(3);  // the old transform stayed in the update list until the end of a frame
    EXPECT_EQ(o->GetComponent<Transform>(), t);
}

TEST_F(RuntimeTest, IdleComponentsArePassedOverAndResumeInTheirPlace) {
    std::vector<Recorder*> recs;
    for (const char* label : {"a", "b", "c"}) recs.push_back(Rec(label));
    Step();
    recs[1]->SetIdle(true);
    g_calls.clear();
    Step(1, 0.02f);  // one fixed step
    // Calls are grouped by phase, and within a phase they follow the order in which the components
    // were added.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:FixedUpdate", "c:FixedUpdate", "a:Update", "c:Update", "a:LateUpdate",
                                                 "c:LateUpdate"}));
    // Disabled and enabled again while idle: still idle.
    recs[1]->setEnabled(false);
    recs[1]->setEnabled(true);
    Step(1, 0.02f);
    // The record was last cleared before the first idle frame, so this covers both idle frames and
    // the re-enabling between them.
    EXPECT_EQ(Count("b:Update"), 0);
    // Woken: back between a and c.
    recs[1]->SetIdle(false);
    g_calls.clear();
    Step(1, 0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:FixedUpdate", "b:FixedUpdate", "c:FixedUpdate", "a:Update", "b:Update",
                                                 "c:Update", "a:LateUpdate", "b:LateUpdate", "c:LateUpdate"}));
}

TEST_F(RuntimeTest, FrameOrderHoldsWhileManyComponentsComeAndGo) {
    // Enough destroys, frame after frame, that the frame lists are closed up with survivors moving;
    // components woken meanwhile go to the end.
    std::vector<std::string> expected;
    std::vector<GameObject*> doomed;
    for (int i = 0; i < 40; ++i) {
        // Every fourth one is kept, so k0, k4 and so on to k36 survive, and the other 30 are
        // destroyed.
        const std::string label = (i % 4 == 0 ? "k" : "d") + std::to_string(i);
        Recorder* r = Rec(label);
        if (i % 4 == 0) expected.push_back(label + ":Update");
        else doomed.push_back(&r->gameObject());
    }
    Step();
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        engine::Destroy(doomed[i]);
        // True at 4, 9, 14, 19, 24 and 29. Each Step carries out five destroys, and one newcomer
        // then joins the end of the list: 10 survivors and 6 newcomers are expected at the end.
        if (i % 5 == 4) {
            Step();
            const std::string late = "n" + std::to_string(i);
            Rec(late);
            expected.push_back(late + ":Update");
        }
    }
    Step(2);
    g_calls.clear();
    Step(1, 0.01f);
    // The colon in ":Update" keeps FixedUpdate and LateUpdate out of this list.
    std::vector<std::string> updates;
    for (const auto& c : g_calls)
        if (c.find(":Update") != std::string::npos) updates.push_back(c);
    EXPECT_EQ(updates, expected);
    // Checked over every phase, not just Update: no destroyed component may still be called.
    for (const auto& c : g_calls) EXPECT_NE(c[0], 'd') << c;
}
