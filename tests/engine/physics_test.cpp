// Colliders, ray queries and trigger contacts.
#include <map>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/BoxCollider2D.h"
#include "engine/CapsuleCollider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Physics.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/SphereCollider.h"
#include "harness/Harness.h"

using namespace engine;

namespace {

// Trigger calls as "receiver enter other" / "receiver exit other"; kept outside the component so
// that calls can be checked after its object is gone.
std::vector<std::string> g_contacts;
// Counts exact matches, so a test can demand one call of a kind without fixing its place among the
// others. Tests that care about order compare the whole vector instead.
int Contacts(const std::string& call) {
    int n = 0;
    for (const auto& c : g_contacts) n += c == call;
    return n;
}
// Not registered with VEXMOOR_REGISTER_COMPONENT, unlike EnterLog below. The tests that use it
// therefore also show that an unregistered type still gets its trigger calls.
class ContactLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override { g_contacts.push_back(name() + " enter " + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { g_contacts.push_back(name() + " exit " + other.gameObject().name()); }
};

// Registered types: contacts go only to types that override the trigger callbacks, inherited
// overrides included.
class EnterLog : public Component {
public:
    // Writes "enters" where ContactLog writes "enter", so expected strings must match the
    // component a test attaches.
    void OnTriggerEnter(Collider& other) override { g_contacts.push_back(name() + " enters " + other.gameObject().name()); }
};
VEXMOOR_REGISTER_COMPONENT(EnterLog, "TestEnterLog");
// Declares no override of its own. Its calls arrive only if the check for overrides looks through
// base classes too.
class InheritedEnterLog : public EnterLog {};
VEXMOOR_REGISTER_COMPONENT(InheritedEnterLog, "TestInheritedEnterLog");

class PhysicsTest : public vexmoor::test::Harness {
protected:
    // The log is global and outlives each test. GoogleTest builds a new fixture for every test, so
    // clearing it here keeps one test's calls out of the next.
    PhysicsTest() { g_contacts.clear(); }
    // Builds an object with a box centred on its position: with the default size at z = 0 the
    // faces lie at z = -0.5 and 0.5. The returned pointer is borrowed, and tests end the object
    // through world().Destroy.
    BoxCollider* Box(const std::string& name, Vector3 pos, Vector3 size = Vector3::one(), bool trigger = false,
                     Transform* parent = nullptr) {
        GameObject* o = Create(name, parent);
        o->transform().setPosition(pos);
        auto* c = o->AddComponent<BoxCollider>();
        c->setSize(size);
        c->setIsTrigger(trigger);
        return c;
    }
    // One frame holding exactly one fixed step, hence one round of trigger detection.
    void FixedStep(int frames = 1) { Step(frames, 0.02f); }
    // The map probe: straight along +z from in front of everything.
    static std::string Probe(float x, float y) {
        // A miss returns an empty string, so probed objects need names to be told from a miss.
        // Only the nearest hit is reported, and anything in front of z = -30 goes unseen.
        RaycastHit hit;
        if (!Physics::Raycast({x, y, -30.f}, Vector3::forward(), hit)) return "";
        return hit.collider->gameObject().name();
    }
};

// The boxes stand 2 apart and reach 0.5 to each side, so a probe at one x cannot hit a neighbour
// by mistake.
TEST_F(PhysicsTest, RaySkipsDisabledAndInactiveButHitsTriggers) {
    Box("trigger", {0, 0, 0}, Vector3::one(), true);
    Box("disabled", {2, 0, 0})->setEnabled(false);
    Box("inactive", {4, 0, 0})->gameObject().SetActive(false);
    GameObject* parent = Create("parent");
    Box("underInactive", {6, 0, 0}, Vector3::one(), false, &parent->transform());
    // Only the parent is switched off and the child's own state is left alone. That is why
    // switching the parent on again is enough to bring the child back below.
    parent->SetActive(false);

    EXPECT_EQ(Probe(0, 0), "trigger");
    EXPECT_EQ(Probe(2, 0), "");
    EXPECT_EQ(Probe(4, 0), "");
    EXPECT_EQ(Probe(6, 0), "");

    parent->SetActive(true);
    EXPECT_EQ(Probe(6, 0), "underInactive");
}

// No Step() runs between a change and the probe that follows it, until the very end. Queries must
// therefore pick up pending changes themselves rather than wait for a frame.
TEST_F(PhysicsTest, EveryChangeIsSeenByTheNextQuery) {
    // Asking the empty world first means that anything a query keeps for later must be renewed
    // once the box appears.
    EXPECT_EQ(Probe(0, 0), "");
    BoxCollider* box = Box("box", {0, 0, 0});
    EXPECT_EQ(Probe(0, 0), "box") << "created this frame";

    // Far enough to land in other buckets of the grid.
    box->transform().setPosition({30, -20, 5});
    // The old place is probed as well as the new one, since an entry left behind in the old bucket
    // would show up only here.
    EXPECT_EQ(Probe(0, 0), "");
    EXPECT_EQ(Probe(30, -20), "box");

    box->setEnabled(false);
    EXPECT_EQ(Probe(30, -20), "");
    box->setEnabled(true);
    EXPECT_EQ(Probe(30, -20), "box");

    // A parent that moves or grows carries the collider along.
    GameObject* parent = Create("parent");
    // The parent still sits at the origin with scale 1, so the box stays at (30, -20, 5). Moving
    // the parent by -10 in x then puts it at x = 20.
    box->transform().SetParent(&parent->transform(), true);
    parent->transform().setPosition({-10, 0, 0});
    EXPECT_EQ(Probe(20, -20), "box");
    parent->transform().setLocalScale({3, 3, 3});
    // The offset (30, -20, 5) grows to (90, -60, 15), and the parent's x of -10 brings the centre
    // to (80, -60, 15).
    EXPECT_EQ(Probe(80, -60), "box") << "scaled about the parent's origin";
    // The unit box is now 3 wide and ends at x = 81.5, so 81.4 still hits. With size 0.1 it is 0.3
    // wide and ends at 80.15, so the same probe misses.
    EXPECT_EQ(Probe(81.4f, -60), "box");
    box->setSize({0.1f, 0.1f, 0.1f});
    EXPECT_EQ(Probe(81.4f, -60), "");

    world().Destroy(&box->gameObject());
    // The small box would still cover this point, so a miss here comes from the destruction alone,
    // before any frame has run.
    EXPECT_EQ(Probe(80, -60), "") << "destroyed this frame";
    Step();
    EXPECT_EQ(Probe(80, -60), "");
}

// Objects are created in the order far, near, ball, which is not their order along the ray. The
// expected list can thus come only from sorting by distance.
TEST_F(PhysicsTest, NearestHitAndAllHitsInOrder) {
    Box("far", {0, 0, 5});
    Box("near", {0, 0, -2}, Vector3::one(), true);
    GameObject* s = Create("ball");
    s->transform().setPosition({0, 0, 10});
    s->AddComponent<SphereCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -30}, Vector3::forward(), hit));
    EXPECT_EQ(hit.transform()->gameObject().name(), "near");
    // The front face of "near" is at z = -2.5, and from z = -30 that is 27.5. It is a trigger, and
    // still wins as the nearest hit.
    EXPECT_FLOAT_EQ(hit.distance, 27.5f);
    EXPECT_TRUE(Vector3::Approximately(hit.point, {0, 0, -2.5f}));

    std::vector<std::string> names;
    std::vector<float> distances;
    for (const RaycastHit& h : Physics::RaycastAll({0, 0, -30}, Vector3::forward())) {
        names.push_back(h.collider->gameObject().name());
        distances.push_back(h.distance);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"near", "far", "ball"}));
    // Compared exactly, which works because halves have exact float values. The default sphere
    // radius of 0.5 puts the ball's front at z = 9.5, hence 39.5.
    EXPECT_EQ(distances, (std::vector<float>{27.5f, 34.5f, 39.5f}));
    // The far box lies at exactly 34.5 and counts, while the ball at 39.5 is cut off. Below, a
    // limit of 27 ends just short of the first face at 27.5.
    EXPECT_EQ(Physics::RaycastAll({0, 0, -30}, Vector3::forward(), 34.5f).size(), 2u) << "the limit is inclusive";
    EXPECT_FALSE(Physics::Raycast({0, 0, -30}, Vector3::forward(), 27.f, hit));
}

TEST_F(PhysicsTest, RaysThatHitNothing) {
    Box("box", {0, 0, 0}, {2, 2, 2});
    RaycastHit hit;
    struct Case {
        const char* what;
        Vector3 origin, direction;
    };
    // The box spans -1 to 1 on each axis, so x = 1.01 passes just outside it. A ray that starts
    // inside gives no hit at all, not a hit at distance 0, and both query forms must agree on
    // that.
    for (const Case& c : {Case{"zero direction", {0, 0, -5}, Vector3::zero()},
                          Case{"pointing away", {0, 0, -5}, Vector3::back()},
                          Case{"passing beside", {1.01f, 0, -5}, Vector3::forward()},
                          Case{"starting inside", {0, 0, 0}, Vector3::forward()}}) {
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, hit)) << c.what;
        EXPECT_TRUE(Physics::RaycastAll(c.origin, c.direction).empty()) << c.what;
    }
}

TEST_F(PhysicsTest, SphereAndCapsuleShapesFollowScale) {
    GameObject* s = Create("sphere");
    s->transform().setPosition({10, 0, 0});
    s->transform().setLocalScale({1, 3, 2});
    s->AddComponent<SphereCollider>()->setRadius(1.f);  // radius 3 by the largest axis

    // A capsule lying along x: ends of its segment at x = +-1.5 after scaling by 2.
    GameObject* c = Create("capsule");
    c->transform().setPosition({0, 10, 0});
    c->transform().setLocalScale({2, 1, 1});
    // The length along x is 2 * 2 = 4, and the radius stays 0.5 because it follows the scale
    // across the axis, not the 2 along it. The segment thus reaches 2 - 0.5 = 1.5 and the tips lie
    // at x = +-2.
    auto* cap = c->AddComponent<CapsuleCollider>();
    cap->setDirection(0);
    cap->setRadius(0.5f);
    cap->setHeight(2.f);

    struct Case {
        float x, y;
        std::string expect;
        float distance;
    };
    // Depth comes from Pythagoras: 2.9 off the centre of a radius 3 sphere leaves sqrt(9 - 8.41),
    // about 0.77, so the distance is about 29.23. At x = 1.9 the ray is 0.4 past the segment's
    // end, leaving sqrt(0.25 - 0.16) = 0.3 and so 29.7. The empty names are points 0.1 outside a
    // shape.
    for (const Case& k : {Case{10, 2.9f, "sphere", 30.f - std::sqrt(9.f - 2.9f * 2.9f)},
                          Case{13.1f, 0, "", 0}, Case{0, 10, "capsule", 29.5f},
                          Case{1.9f, 10, "capsule", 29.7f},  // on the rounded end
                          Case{1.5f, 10.4f, "capsule", 30.f - std::sqrt(0.25f - 0.16f)},
                          Case{0, 10.6f, "", 0}, Case{2.1f, 10, "", 0}}) {
        RaycastHit hit;
        bool got = Physics::Raycast({k.x, k.y, -30}, Vector3::forward(), hit);
        EXPECT_EQ(got ? hit.collider->gameObject().name() : "", k.expect) << k.x << "," << k.y;
        if (got) {
            EXPECT_NEAR(hit.distance, k.distance, 1e-3f) << k.x << "," << k.y;
        }
    }
    // Along its own axis the ray meets the rounded end first.
    RaycastHit hit;
    // The tip is at x = -2, which is 8 away from the start at -10.
    ASSERT_TRUE(Physics::Raycast({-10, 10, 0}, Vector3::right(), hit));
    EXPECT_NEAR(hit.distance, 8.f, 1e-4f);
    // Turning the object turns the capsule.
    c->transform().setEulerAngles({0, 0, 90});
    // The capsule now stands along y with its tips at y = 8 and 12, so 11.4 is inside. In x it
    // reaches only 0.5, so 1.4, which was covered before the turn, is free.
    EXPECT_EQ(Probe(0, 11.4f), "capsule");
    EXPECT_EQ(Probe(1.4f, 10), "");
}

// Slanted rays walk the grid bucket by bucket; compare with testing every box on its own.
TEST_F(PhysicsTest, SlantedRaysAgreeWithTestingEveryBox) {
    // A fixed seed repeats the same boxes and rays on each run, so the ray number in a failure
    // message can be looked up again.
    Random::InitState(7);
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 300; ++i)
        boxes.push_back(Box("b" + std::to_string(i),
                            {Random::Range(-40.f, 40.f), Random::Range(-40.f, 40.f), Random::Range(-5.f, 5.f)},
                            {Random::Range(0.2f, 3.f), Random::Range(0.2f, 3.f), Random::Range(0.2f, 3.f)}));
    for (int r = 0; r < 300; ++r) {
        Vector3 o{Random::Range(-60.f, 60.f), Random::Range(-60.f, 60.f), Random::Range(-10.f, 10.f)};
        // The direction has length 1, so the ray parameter t of the plain test is a distance and
        // can be compared with the limit and with hit.distance.
        Vector3 d = Vector3{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-0.3f, 0.3f)}.normalized();
        // Every third ray gets a short limit, so that stopping the walk early is compared too.
        float limit = r % 3 == 0 ? 25.f : Physics::Infinity;
        // Starting from the limit makes one comparison do both jobs: it drops hits beyond the
        // limit and keeps the nearest of the rest. The <= matches the inclusive limit of the
        // queries.
        float best = limit;
        BoxCollider* expect = nullptr;
        for (BoxCollider* b : boxes) {
            float t;
            Bounds bb = b->bounds();
            // Boxes that hold the origin are skipped, since Raycast reports no hit from inside.
            // The boxes are neither turned nor scaled, so their bounds are their exact shape. t is
            // read only once IntersectRay has returned true.
            if (!bb.Contains(o) && bb.IntersectRay(o, d, t) && t <= best) {
                best = t;
                expect = b;
            }
        }
        RaycastHit hit;
        bool got = Physics::Raycast(o, d, limit, hit);
        // The box itself is not compared, only whether there is a hit and how far away it is, so
        // two boxes at nearly the same distance cannot fail the test.
        ASSERT_EQ(got, expect != nullptr) << "ray " << r;
        if (got) {
            EXPECT_NEAR(hit.distance, best, 1e-3f) << "ray " << r;
        }
    }
}

// Radius is 0.5 times scale, and each step adds 0.25 to the scale. Scale 3 after 8 steps gives
// 1.5, scale 3.25 gives 1.625, and scale 7.25 after 25 steps gives 3.625. "neverReached" has its
// face at y = 8.5 and must stay out of the log.
TEST_F(PhysicsTest, GrowingTriggerEntersOncePerObjectAndExitsWhenSwitchedOff) {
    GameObject* blast = Create("blast");
    auto* sphere = blast->AddComponent<SphereCollider>();
    sphere->setIsTrigger(true);
    sphere->setRadius(0.5f);
    blast->AddComponent<ContactLog>();
    Box("near", {2, 0, 0})->gameObject().AddComponent<ContactLog>();
    Box("far", {0, -4, 0})->gameObject().AddComponent<ContactLog>();
    Box("neverReached", {0, 9, 0})->gameObject().AddComponent<ContactLog>();

    // Growth as a blast does it: a little more scale every step.
    auto grow = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            blast->transform().setLocalScale(blast->transform().localScale() + Vector3(0.25f, 0.25f, 0.25f));
            FixedStep();
        }
    };
    grow(8);  // radius 1.5 touches the face of "near" at x = 1.5: touching is no contact
    EXPECT_TRUE(g_contacts.empty());
    grow(1);  // radius 1.625
    // Both sides are told although only the blast is a trigger, and the trigger's own receiver
    // comes first.
    EXPECT_EQ(g_contacts, (std::vector<std::string>{"blast enter near", "near enter blast"}));
    grow(16);  // radius 3.625 passes the face of "far" at y = -3.5
    EXPECT_EQ(Contacts("near enter blast"), 1) << "not again while the contact lasts";
    EXPECT_EQ(Contacts("blast enter near"), 1);
    EXPECT_EQ(Contacts("far enter blast"), 1);
    EXPECT_EQ(Contacts("blast enter far"), 1);
    EXPECT_EQ(g_contacts.size(), 4u);

    g_contacts.clear();
    // Disabling delivers the exits at once: they are checked before any further step runs, and the
    // three steps afterwards must not repeat them.
    sphere->setEnabled(false);
    for (const char* call : {"near exit blast", "blast exit near", "far exit blast", "blast exit far"})
        EXPECT_EQ(Contacts(call), 1) << call;
    EXPECT_EQ(g_contacts.size(), 4u);
    FixedStep(3);
    EXPECT_EQ(g_contacts.size(), 4u);

    // Switching it on inside the targets is a new contact.
    sphere->setEnabled(true);
    // Unlike the exits, the new enters need a fixed step. The log still holds the four exits, so
    // only the enter calls are counted.
    FixedStep();
    EXPECT_EQ(Contacts("near enter blast"), 1);
    EXPECT_EQ(Contacts("far enter blast"), 1);
}

// The zone reaches 2 from its centre. "touching" starts at x = 2.5 - 0.5 = 2, exactly on that
// face, and so makes no contact. The walker carries no log, which is why only the zone reports it.
TEST_F(PhysicsTest, TriggerContactEndsByMovingAndByDestruction) {
    BoxCollider* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
    zone->gameObject().AddComponent<ContactLog>();
    BoxCollider* walker = Box("walker", {0, 0, 0});
    BoxCollider* doomed = Box("doomed", {1, 1, 0});
    doomed->gameObject().AddComponent<ContactLog>();
    Box("touching", {2.5f, -1, 0});  // shares a face with the zone only
    FixedStep();
    EXPECT_EQ(g_contacts, (std::vector<std::string>{"zone enter walker", "zone enter doomed", "doomed enter zone"}));

    g_contacts.clear();
    walker->transform().setPosition({10, 0, 0});
    FixedStep();
    EXPECT_EQ(g_contacts, (std::vector<std::string>{"zone exit walker"}));

    g_contacts.clear();
    world().Destroy(&doomed->gameObject());
    FixedStep(3);
    // The zone's log still gets the name of the doomed object, while the log on that object stays
    // silent. Running three steps shows that the exit comes only once.
    EXPECT_EQ(g_contacts, (std::vector<std::string>{"zone exit doomed"})) << "no call into the object being destroyed";
}

// Buckets near the colliders are kept in one window that grows up to a limit; cells far from it
// are hashed. Contacts and probes work the same on both sides, and across them.
TEST_F(PhysicsTest, CollidersFarApartMeetAndAreFoundWhereverTheyLie) {
    const Vector3 spots[] = {{0, 0, 0}, {3000, 0, 0}, {-2500, 4000, 0}, {40, -30, 0}};
    std::vector<BoxCollider*> walkers;
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        Box("zone" + n, spots[i], {4, 4, 4}, true)->gameObject().AddComponent<ContactLog>();
        // Ten units off, the walker's near face is at 9.5 while the zone ends at 2, so each pair
        // starts apart.
        walkers.push_back(Box("walker" + n, spots[i] + Vector3(10, 0, 0)));
    }
    FixedStep();
    EXPECT_TRUE(g_contacts.empty());
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        walkers[static_cast<std::size_t>(i)]->transform().setPosition(spots[i]);
        FixedStep();
        EXPECT_EQ(Contacts("zone" + n + " enter walker" + n), 1) << n;
        // Both boxes now share a centre. The zone's face is hit at 28 and the smaller walker's at
        // 29.5, which fixes the order of the two hits.
        const auto hits = Physics::RaycastAll({spots[i].x, spots[i].y, -30.f}, Vector3::forward());
        ASSERT_EQ(hits.size(), 2u) << n;
        EXPECT_EQ(hits[0].collider->gameObject().name(), "zone" + n);
        EXPECT_EQ(hits[1].collider->gameObject().name(), "walker" + n);
    }
    // The far walker crosses to the zone at the origin and back.
    g_contacts.clear();
    walkers[1]->transform().setPosition({1, 1, 0});
    FixedStep();
    walkers[1]->transform().setPosition(spots[1]);
    FixedStep();
    // Within one step the exit from the old zone is delivered before the enter into the new one.
    // The other walkers stand still in their zones and add nothing.
    EXPECT_EQ(g_contacts, (std::vector<std::string>{"zone1 exit walker1", "zone0 enter walker1", "zone0 exit walker1",
                                                    "zone1 enter walker1"}));
}

TEST_F(PhysicsTest, ContactsReachRegisteredTypesThatOverrideTheTriggerCallbacks) {
    Box("zone", {0, 0, 0}, {4, 4, 4}, true)->gameObject().AddComponent<EnterLog>();
    Box("walker", {0, 0, 0})->gameObject().AddComponent<InheritedEnterLog>();
    FixedStep();
    EXPECT_EQ(g_contacts, (std::vector<std::string>{"zone enters walker", "walker enters zone"}));
}

namespace {
// The receivers share one object and thus one name, so each needs a number to be told apart in the
// log.
class NumberedLog : public Component {
public:
    int number = 0;
    void OnTriggerEnter(Collider& other) override {
        g_contacts.push_back(std::to_string(number) + " enters " + other.gameObject().name());
    }
};
}  // namespace

TEST_F(PhysicsTest, EveryReceiverOfAnObjectIsCalledInComponentOrder) {
    // More receivers on one object than are usually found there.
    GameObject& zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true)->gameObject();
    // The numbers follow the order of adding, so the expected list checks both that nobody is left
    // out and that the order holds.
    for (int i = 1; i <= 6; ++i) zone.AddComponent<NumberedLog>()->number = i;
    Box("walker", {0, 0, 0});
    FixedStep();
    EXPECT_EQ(g_contacts, (std::vector<std::string>{"1 enters walker", "2 enters walker", "3 enters walker",
                                                    "4 enters walker", "5 enters walker", "6 enters walker"}));
}

// Switching a live collider to a trigger (or back) takes effect at the next step.
TEST_F(PhysicsTest, ACollidersTriggerFlagCountsFromTheNextStep) {
    // The two boxes overlap from the start but neither is a trigger, so the first step reports
    // nothing. Nothing moves afterwards, so the flag alone must start and end the contact. The
    // exit is checked after a step, whereas setEnabled(false) is checked for immediate exits.
    BoxCollider* zone = Box("zone", {0, 0, 0}, {4, 4, 4});
    zone->gameObject().AddComponent<ContactLog>();
    Box("walker", {0, 0, 0});
    FixedStep();
    EXPECT_TRUE(g_contacts.empty());
    zone->setIsTrigger(true);
    FixedStep();
    EXPECT_EQ(g_contacts, (std::vector<std::string>{"zone enter walker"}));
    g_contacts.clear();
    zone->setIsTrigger(false);
    FixedStep();
    EXPECT_EQ(g_contacts, (std::vector<std::string>{"zone exit walker"}));
}

TEST_F(PhysicsTest, FieldsFromJsonAndClones) {
    auto roots = LoadScene(R"({"objects": [
        {"name": "box", "position": [1, 2, 3], "scale": 2, "components": [
            {"type": "BoxCollider", "isTrigger": true, "center": [0.5, 0, 0], "size": [1, 2, 3]}]},
        {"name": "ball", "components": [{"type": "SphereCollider", "radius": 1.5, "center": [0, 0, 1]}]},
        {"name": "pill", "components": [{"type": "CapsuleCollider", "radius": 0.25, "height": 3, "direction": 2}]},
        {"name": "flat", "position": [1, 1, 0], "scale": [2, 1, 1], "components": [
            {"type": "BoxCollider2D", "offset": [0.5, 0], "size": [1, 1]}]}]})");
    ASSERT_EQ(roots.size(), 4u);
    auto* box = roots[0]->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    // Bounds takes a centre and a full size. The single scale 2 applies to all axes: x is 1 + 0.5
    // * 2 = 2, and the size (1, 2, 3) doubles to (2, 4, 6).
    EXPECT_EQ(box->bounds(), Bounds({2, 2, 3}, {2, 4, 6}));
    EXPECT_EQ(roots[1]->GetComponent<SphereCollider>()->bounds(), Bounds({0, 0, 1}, {3, 3, 3}));
    // Direction 2 is z. The height of 3 already includes the rounded ends, so the radius adds
    // nothing to it.
    EXPECT_EQ(roots[2]->GetComponent<CapsuleCollider>()->bounds(), Bounds({0, 0, 0}, {0.5f, 0.5f, 3}));
    // The 2D box has no depth. Its offset is scaled like a centre, giving x = 1 + 0.5 * 2 = 2.
    EXPECT_EQ(roots[3]->GetComponent<BoxCollider2D>()->bounds(), Bounds({2, 1, 0}, {2, 1, 0}));

    GameObject* copy = world().Instantiate(*roots[0]);
    copy->transform().setPosition({20, 2, 3});
    EXPECT_EQ(copy->GetComponent<BoxCollider>()->bounds(), Bounds({21, 2, 3}, {2, 4, 6}));
    // The clone keeps the name "box", so only the place tells the two apart: the original covers x
    // from 1 to 3, the copy from 20 to 22.
    EXPECT_EQ(Probe(2, 2), "box");
    EXPECT_EQ(Probe(21, 2), "box") << "the copy takes part on its own";
}

}  // namespace
