/*
 * Runs four small view components frame by frame and checks what they do to their object, its
 * rotation or its sprite colours. Each test builds its objects in the harness world, writes the
 * public fields directly, and steps the world before it looks at the result, because the
 * components do their work as frames pass.
 */
#include <gtest/gtest.h>

#include "building/Tool/ObjectTimedRemover.h"
#include "building/Tool/PassiveRotation.h"
#include "building/Tool/SpriteToCamera.h"
#include "building/Tool/SwitchMaterials.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "harness/Harness.h"

namespace {

using namespace Tool;
using engine::Color;
using engine::Vector3;

class ViewToolsTest : public vexmoor::test::Harness {};

TEST_F(ViewToolsTest, RemoverDestroysItsObjectAfterItsTimeFromTheFirstFrame) {
    auto* now = CreateWith<ObjectTimedRemover>("Now");
    now->time = 0.f;
    auto* later = CreateWith<ObjectTimedRemover>("Later");
    later->time = 1.f;  // set right after adding, before the first frame
    // A Ref turns false once its object is destroyed, so it can still be tested when the raw
    // component pointers no longer may be used.
    engine::Ref<engine::GameObject> nowObj(&now->gameObject()), laterObj(&later->gameObject());
    Step();
    EXPECT_FALSE(nowObj) << "time 0 goes in its first frame";
    // The first frame plus 0.9 s is still short of 1 s; the next 0.2 s passes it.
    StepSeconds(0.9f);
    EXPECT_TRUE(laterObj);
    StepSeconds(0.2f);
    EXPECT_FALSE(laterObj);
}

TEST_F(ViewToolsTest, SpinnerTurnsByFramesNotSeconds) {
    struct Case {
        PassiveRotation::RotationAxis axis;
        int frames;
        float dt;
        Vector3 expected;
    };
    // The speed is degrees per frame: 5 * 60 frames = 300 and 5 * 30 = 150, although both runs
    // last one second. The frame length must not enter the sum.
    const Case cases[] = {
        {PassiveRotation::RotationAxis::zAxis, 60, 1.f / 60.f, {0, 0, 300}},  // one second at 60 fps
        {PassiveRotation::RotationAxis::zAxis, 30, 1.f / 30.f, {0, 0, 150}},  // one second at 30 fps
        {PassiveRotation::RotationAxis::yAxis, 8, 1.f / 60.f, {0, 40, 0}},
    };
    for (const Case& c : cases) {
        auto* spin = CreateWith<PassiveRotation>("Rotor");
        spin->axis = c.axis;
        spin->rotationSpeed = 5.f;
        Step(c.frames, c.dt);
        const Vector3 e = spin->transform().localEulerAngles();
        EXPECT_NEAR(e.x, c.expected.x, 1e-2f);
        EXPECT_NEAR(e.y, c.expected.y, 1e-2f);
        EXPECT_NEAR(e.z, c.expected.z, 1e-2f);
        world().Destroy(&spin->gameObject());
        Step();
    }
}

TEST_F(ViewToolsTest, CameraFacingSpriteTakesTheCamerasRotationUnderATurnedParent) {
    auto* cam = CreateWith<engine::Camera>("Main Camera");
    cam->gameObject().setTag("MainCamera");
    cam->transform().setEulerAngles({0, 0, 30});
    auto* parent = Create("Tank");
    parent->transform().setEulerAngles({0, 0, 100});
    auto* label = CreateWith<SpriteToCamera>("Badge", &parent->transform());
    Step();
    EXPECT_NEAR(label->transform().eulerAngles().z, 30.f, 1e-2f);
    // The first frame left a local angle of 30 - 100 = -70. Kept unchanged under the new parent
    // angle it would give 250 - 70 = 180, so the component has to correct itself again every
    // frame.
    parent->transform().setEulerAngles({0, 0, 250});
    Step();
    EXPECT_NEAR(label->transform().eulerAngles().z, 30.f, 1e-2f);
}

TEST_F(ViewToolsTest, MaterialSwitchRetintsEverySpriteInTheNextFrame) {
    auto* root = Create("Wreck");
    root->AddComponent<engine::SpriteRenderer>();
    auto* child = Create("Turret", &root->transform());
    auto* childSprite = child->AddComponent<engine::SpriteRenderer>();
    auto* sw = root->AddComponent<SwitchMaterials>();
    sw->originMat = Color(1, 1, 1, 1);
    sw->targetMat = Color(0.3f, 0.3f, 0.3f, 1);
    Step();
    sw->useTargetMaterials = true;
    Step();
    EXPECT_EQ(root->GetComponent<engine::SpriteRenderer>()->color, sw->targetMat);
    EXPECT_EQ(childSprite->color, sw->targetMat);
    sw->useTargetMaterials = false;
    Step();
    EXPECT_EQ(childSprite->color, sw->originMat);
}

}  // namespace
