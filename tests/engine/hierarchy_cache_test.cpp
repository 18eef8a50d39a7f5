// What the hierarchy remembers between readings: world poses, the subtree's shape version, freed
// object slots, and the parts an animator drives. Each must follow every change as if nothing were
// remembered.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/AnimatedProperty.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "engine/WorldAffine.h"
#include "harness/Harness.h"

using namespace engine;

namespace {

class HierarchyCacheTest : public vexmoor::test::Harness {};

// The world pose worked out afresh from the local values, root first.
Quaternion FreshRotation(const Transform& t) {
    return t.parent() ? FreshRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
// The local position is read here and carried to the world by the parent's TransformPoint, so this
// also checks that a position agrees with what the parent makes of it.
Vector3 FreshPosition(const Transform& t) {
    return t.parent() ? t.parent()->TransformPoint(t.localPosition()) : t.localPosition();
}

// The step number appears only in the failure text; -1 marks the closing pass of the random test.
void ExpectSamePose(const Transform& t, int op) {
    // The remembered value is read before the fresh one, so working out the fresh one cannot
    // refresh it first.
    const Vector3 p = t.position(), fp = FreshPosition(t);
    const Quaternion q = t.rotation(), fq = FreshRotation(t);
    // Bit for bit: the remembered pose is the one a fresh reading gives.
    EXPECT_TRUE(p.x == fp.x && p.y == fp.y && p.z == fp.z) << t.Path() << " after step " << op;
    EXPECT_TRUE(q.x == fq.x && q.y == fq.y && q.z == fq.z && q.w == fq.w) << t.Path() << " after step " << op;
    // The first comes from what the transform remembers, the second is built from the transform on
    // the spot.
    const WorldAffine a = t.worldAffine(), fa(t);
    const Vector3 got[] = {a.origin, a.x, a.y, a.z}, fresh[] = {fa.origin, fa.x, fa.y, fa.z};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(got[i].x == fresh[i].x && got[i].y == fresh[i].y && got[i].z == fresh[i].z)
            << t.Path() << " affine after step " << op;
}

}  // namespace

TEST_F(HierarchyCacheTest, WorldPosesFollowEveryWriteReparentAndReadingOrder) {
    // A small forest, changed at random and read at random, so that a change often lands on a
    // transform whose descendants were read at different times.
    std::mt19937 gen(5);
    // The seed is fixed, so a step that fails comes back at the same number in the next run of the
    // same build. The argument must be above 0 because it divides.
    auto below = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    auto between = [&](float a, float b) { return a + (b - a) * static_cast<float>(gen() % 10000) / 10000.f; };
    std::vector<Transform*> ts;
    for (int i = 0; i < 8; ++i) {
        // Objects 0 and 4 are roots. Any other picks a parent among those made before it, so the
        // first tree has no loops.
        Transform* parent = i == 0 || i == 4 ? nullptr : ts[static_cast<std::size_t>(below(i))];
        ts.push_back(&Create("t" + std::to_string(i), parent)->transform());
    }
    auto pick = [&] { return ts[static_cast<std::size_t>(below(static_cast<int>(ts.size())))]; };
    auto v = [&] { return Vector3(between(-5.f, 5.f), between(-5.f, 5.f), between(-5.f, 5.f)); };
    for (int op = 0; op < 600; ++op) {
        Transform* t = pick();
        switch (below(9)) {
            case 0: t->setLocalPosition(v()); break;
            case 1: t->setLocalEulerAngles(v() * 30.f); break;
            // The scale stays between 0.5 and 2 and away from 0, so a world position can still be
            // turned back into a local one under any parent.
            case 2: t->setLocalScale(Vector3(between(0.5f, 2.f), between(0.5f, 2.f), 1.f)); break;
            case 3: t->setPosition(v()); break;
            case 4: t->setRotation(Quaternion::Euler(0.f, 0.f, between(0.f, 360.f))); break;
            // One time in five it becomes a root. The new parent may be the transform itself or
            // one below it, and the tree must come out of that without a loop, because
            // FreshRotation climbs until it finds no parent.
            case 5: t->SetParent(below(5) == 0 ? nullptr : pick(), true); break;
            case 6: t->SetParent(below(5) == 0 ? nullptr : pick(), false); break;
            case 7: t->Translate(v()); break;
            default: break;  // a reading only
        }
        // None to two readings, of any transforms and not just the changed one, so that some poses
        // stay unread over several changes.
        for (int reads = below(3); reads > 0; --reads) ExpectSamePose(*pick(), op);
    }
    // The random picks may have missed some transforms, so the end checks each one.
    for (Transform* t : ts) ExpectSamePose(*t, -1);
}

TEST_F(HierarchyCacheTest, AReplacedTransformAndANewChildReadTheirOwnPoses) {
    // It adds nothing to Transform but a type of its own, which is enough to have the object's
    // transform replaced.
    struct WideTransform : Transform {};
    GameObject* root = Create("root");
    GameObject* mid = Create("mid", &root->transform());
    GameObject* leaf = Create("leaf", &mid->transform());
    root->transform().setLocalPosition(Vector3(1, 0, 0));
    mid->transform().setLocalEulerAngles(Vector3(0, 0, 90));
    leaf->transform().setLocalPosition(Vector3(2, 0, 0));
    // The poses must be remembered before the change, or there would be nothing outdated to catch.
    // The leaf stands at (1, 0, 0) plus (2, 0, 0) turned by 90 degrees, so at (1, 2, 0).
    ExpectSamePose(leaf->transform(), 0);
    auto* wide = mid->AddComponent<WideTransform>();
    wide->setLocalEulerAngles(Vector3(0, 0, 45));
    // The leaf itself was not touched; its pose has to change because the transform above it is a
    // new one.
    ExpectSamePose(leaf->transform(), 1);
    GameObject* late = Create("late", &leaf->transform());
    late->transform().setLocalPosition(Vector3(0, 3, 0));
    // Scaling the root must reach both the new child and the leaf, whose pose was already
    // remembered.
    root->transform().setLocalScale(Vector3(2, 2, 2));
    ExpectSamePose(late->transform(), 2);
    ExpectSamePose(leaf->transform(), 2);
}

TEST_F(HierarchyCacheTest, ShapeVersionChangesWithEveryStructuralChangeBelowAndNotWithMoves) {
    GameObject* container = Create("container");
    GameObject* a = Create("a", &container->transform());
    GameObject* b = Create("b", &a->transform());
    GameObject* other = Create("other");
    GameObject* a2 = nullptr;
    // One frame lets the new objects settle, so their start is not taken for a change in the first
    // case.
    Step();
    // The cases run in order and build on one another: the destroyed Animator is the one added
    // just before, a2 is set before it is reordered, and b is destroyed last because the others
    // need it.
    struct Case {
        const char* what;
        bool changes;
        std::function<void()> act;
    } cases[] = {
        {"a move", false, [&] { b->transform().setLocalPosition(Vector3(4, 5, 6)); }},
        {"a turn", false, [&] { a->transform().setLocalEulerAngles(Vector3(0, 0, 30)); }},
        {"a new grandchild", true, [&] { Create("c", &b->transform()); }},
        {"a component added", true, [&] { b->AddComponent<Animator>(); }},
        {"a component destroyed", true, [&] { world().Destroy(b->GetComponent<Animator>()); }},
        {"switched off", true, [&] { b->SetActive(false); }},
        {"switched on", true, [&] { b->SetActive(true); }},
        {"a new child", true, [&] { a2 = Create("a2", &container->transform()); }},
        {"moved in order", true, [&] { a2->transform().SetAsFirstSibling(); }},
        {"taken out", true, [&] { b->transform().SetParent(&other->transform()); }},
        {"put back", true, [&] { b->transform().SetParent(&a->transform()); }},
        {"a change elsewhere", false, [&] { Create("d", &other->transform()); }},
        {"an object destroyed", true, [&] { world().Destroy(b); }},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = container->transform().shapeVersion();
        c.act();
        // The version is compared straight after the act, with no frame between, so even a
        // destruction has to show at once. Only whether it changed counts, not by how much.
        EXPECT_EQ(container->transform().shapeVersion() != before, c.changes) << c.what;
        // The frame finishes the act, so that its later effects fall before the next case takes
        // its first reading.
        Step();
    }
    // A fresh transform never repeats a value seen before.
    const std::uint64_t last = container->transform().shapeVersion();
    // The new object has nothing to do with the container and still gets a higher number, so
    // versions cannot be separate counts that start over for each transform.
    EXPECT_GT(Create("new")->transform().shapeVersion(), last);
}

TEST_F(HierarchyCacheTest, LookupsPassOverFreedObjectsUntilTheListIsClosedUp) {
    // The world may already hold objects, so the counts below are taken relative to this one.
    const std::size_t base = world().objectCount();
    const std::size_t baseActive = world().FindObjectsOfType<Transform>().size();
    std::vector<GameObject*> made;
    for (int i = 0; i < 40; ++i) {
        made.push_back(Create("o" + std::to_string(i)));
        made.back()->setTag(i % 2 ? "Odd" : "Even");
    }
    // Fewer than a quarter freed: the slots stay, empty.
    for (int i = 0; i < 6; ++i) world().Destroy(made[static_cast<std::size_t>(i)]);
    Step();
    // Destroyed objects leave the count after the frame: 40 - 6 = 34. Three of the six were odd,
    // which leaves 20 - 3 = 17 with that tag.
    EXPECT_EQ(world().objectCount(), base + 34);
    EXPECT_EQ(world().FindWithTag("Odd").size(), 17u);
    EXPECT_EQ(world().FindObjectsOfType<Transform>().size(), baseActive + 34);
    // Many more: closed up, and the later objects still found in creation order.
    for (int i = 6; i < 36; ++i) world().Destroy(made[static_cast<std::size_t>(i)]);
    Step();
    EXPECT_EQ(world().objectCount(), base + 4);
    // Objects 36 to 39 are left, so the even ones are 36 and 38. The other pointers in made belong
    // to destroyed objects and must not be used.
    const std::vector<GameObject*> even = world().FindWithTag("Even");
    ASSERT_EQ(even.size(), 2u);
    EXPECT_EQ(even[0], made[36]);
    EXPECT_EQ(even[1], made[38]);
    EXPECT_EQ(world().Find("o39"), made[39]);
}

namespace {
class Fade : public Component, public AnimatedAlpha {
public:
    // Starts at 1, so a part that the animator has not written is told apart from one at 0.5.
    float alpha = 1.f;
    float GetAnimatedAlpha() const override { return alpha; }
    void SetAnimatedAlpha(float a) override { alpha = a; }
};
VEXMOOR_REGISTER_COMPONENT(Fade, "TestHierarchyFade");
}  // namespace

TEST_F(HierarchyCacheTest, AnAnimatorDrivesTheAlphaPartThatStandsFirstNow) {
    // Both keys hold 0.5 and the state loops, so the expected value is the same at any time and
    // the frame counts below matter only for finding the part.
    auto controller = std::make_shared<AnimatorController>(AnimatorController::Parse(nlohmann::json::parse(R"({
      "states": [{"name": "Glow", "loop": true, "tracks": [
        {"property": "alpha", "target": "Lamp", "keys": [{"time": 0, "value": 0.5}, {"time": 1, "value": 0.5}]}]}]})"),
                                                                                    "Animations/glow.json"));
    GameObject* root = Create("root");
    GameObject* lamp = Create("Lamp", &root->transform());
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(controller);
    animator->Play("Glow");
    Step(2);  // no alpha part yet: looked for again every frame
    auto* first = lamp->AddComponent<Fade>();
    auto* second = lamp->AddComponent<Fade>();
    Step();
    EXPECT_EQ(first->alpha, 0.5f);
    // Only the first of two matching parts on an object is driven; the second keeps its starting
    // value.
    EXPECT_EQ(second->alpha, 1.f);
    // Destroyed: the next one takes over in the same frame, as a fresh lookup finds it.
    world().Destroy(first);
    Step();
    EXPECT_EQ(second->alpha, 0.5f);
    // Another object under the same name takes the track once the first is gone.
    world().Destroy(lamp);
    // A frame without any Lamp: the animator must let go of the part it was driving, which went
    // away with the object.
    Step();
    // The target is matched by name below the root, so a different object can take the old one's
    // place.
    GameObject* lamp2 = Create("Lamp", &root->transform());
    auto* third = lamp2->AddComponent<Fade>();
    Step(2);
    EXPECT_EQ(third->alpha, 0.5f);
}
