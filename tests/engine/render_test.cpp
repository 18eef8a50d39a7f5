// Drawing of the world: sprites, draw order, cameras, shakes, lines, trails and particles.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/CameraShake.h"
#include "engine/Display.h"
#include "engine/LineRenderer.h"
#include "engine/Mathf.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/RenderService.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"
#include "engine/TrailRenderer.h"
#include "harness/Harness.h"

using namespace engine;

namespace {

class RenderTest : public vexmoor::test::Harness {
protected:
    RenderTest() { Sprite::ClearCache(); }
    ~RenderTest() override { Sprite::ClearCache(); }

    RenderService& render() { return RenderService::Of(world()); }

    SpriteRenderer* SpriteAt(const std::string& name, Vector3 position, int order = 0) {
        auto* r = CreateWith<SpriteRenderer>(name);
        r->transform().setPosition(position);
        r->sprite = Sprite::Solid(name, 100, 100);
        r->sortingOrder = order;
        return r;
    }

    Camera* CameraAt(const std::string& name, Vector3 position, float size, Transform* parent = nullptr) {
        auto* c = CreateWith<Camera>(name, parent);
        c->transform().setPosition(position);
        c->orthographicSize = size;
        return c;
    }

    std::vector<std::string> DrawnNames() {
        std::vector<std::string> out;
        for (const DrawItem& d : render().drawList()) out.push_back(d.sprite ? d.sprite->name : "?");
        return out;
    }

    // A file in the test's own folder, written with the given text; returns its absolute path.
    std::string WriteFile(const std::string& name, const std::string& text) {
        auto dir = std::filesystem::path(::testing::TempDir()) / "vexmoor_render_test";
        std::filesystem::create_directories(dir);
        auto path = dir / name;
        std::ofstream(path) << text;
        return path.string();
    }
};

TEST_F(RenderTest, DrawListIsFarthestFirstThenBySortingOrderAndStableOtherwise) {
    render();
    struct Case {
        const char* name;
        Vector3 position;
        int order;
    };
    // Created in this order; the expected draw order is below.
    const Case cases[] = {
        {"near", {0, 0, -1}, 0},     {"far", {2, 0, 5}, -7},     {"mid_high", {0, 0, 0}, 3},
        {"mid_low", {1, 1, 0}, -2}, {"mid_low_2", {5, 5, 0}, -2}, {"mid_zero", {0, 0, 0}, 0},
    };
    for (const Case& c : cases) SpriteAt(c.name, c.position, c.order);
    SpriteAt("disabled", {0, 0, 0})->setEnabled(false);
    SpriteAt("inactive", {0, 0, 0})->gameObject().SetActive(false);
    CreateWith<SpriteRenderer>("no_sprite");

    Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"far", "mid_low", "mid_low_2", "mid_zero", "mid_high", "near"}));

    // Moving an object re-sorts it the next frame.
    GameObject::Find("near")->transform().setPosition({0, 0, 10});
    Step();
    EXPECT_EQ(DrawnNames().front(), "near");
}

// Equal depth and sorting order keep the order of the objects in the world, however late a
// renderer joins its object or an object is first activated.
TEST_F(RenderTest, DrawOrderAtEqualDepthFollowsTheObjectsNotWhenTheirRenderersWoke) {
    render();
    GameObject* first = Create("first");
    GameObject* second = world().CreateSuspended("second");
    SpriteAt("third", {0, 0, 0});
    auto* late = second->AddComponent<SpriteRenderer>();
    late->sprite = Sprite::Solid("second", 100, 100);
    world().Activate(second);
    auto* joined = first->AddComponent<SpriteRenderer>();
    joined->sprite = Sprite::Solid("first", 100, 100);
    Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"first", "second", "third"}));

    // A destroyed renderer leaves the list; the others keep their order.
    Destroy(joined);
    Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"second", "third"}));
    // A copy draws where its new object stands: last.
    world().Instantiate(*second);
    Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"second", "third", "second"}));
}

// A run that never draws (headless) still closes up the slots of freed renderers: in a long game
// shots and effects come and go by the million.
TEST_F(RenderTest, AWorldThatNeverDrawsKeepsItsRendererListToTheLiveRenderers) {
    render().SetCollectWithoutDisplay(false);
    SpriteAt("stays", {0, 0, 0});
    for (int frame = 0; frame < 200; ++frame) {
        for (int i = 0; i < 20; ++i) world().Destroy(&SpriteAt("shot", {1, 1, 0})->gameObject());
        Step();
    }
    EXPECT_TRUE(render().drawList().empty()) << "nothing is collected";
    EXPECT_LE(render().rendererSlots(), 60u) << "4000 renderers were made and freed";
    // The list still serves a later draw, in order.
    render().SetCollectWithoutDisplay(true);
    SpriteAt("later", {0, 0, 0});
    Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"stays", "later"}));
}

TEST_F(RenderTest, DrawItemCarriesTheSpriteRendererSettings) {
    SpriteRenderer* r = SpriteAt("s", {1, 2, 3}, 4);
    r->transform().setLocalScale({2, -3, 1});
    r->transform().setEulerAngles({0, 0, 30});
    r->color = Color(0.5f, 0.25f, 1.f, 0.75f);
    r->flipX = true;
    Step();
    ASSERT_EQ(render().drawList().size(), 1u);
    const DrawItem& d = render().drawList()[0];
    EXPECT_EQ(d.sprite, r->sprite.get());
    EXPECT_TRUE(Vector3::Approximately(d.position, {1, 2, 3}));
    EXPECT_FLOAT_EQ(d.scale.x, 2.f);
    EXPECT_FLOAT_EQ(d.scale.y, -3.f);
    EXPECT_NEAR(d.rotationZ, 30.f, 1e-3f);
    EXPECT_EQ(d.color, r->color);
    EXPECT_TRUE(d.flipX);
    EXPECT_FALSE(d.flipY);
    EXPECT_EQ(d.sortingOrder, 4);
}

TEST_F(RenderTest, APictureFacingAwayIsDrawnMirroredAndTurnedToWhereItsUpPoints) {
    // Under a parent turned half round about the map's y axis, a turn by +90 about the picture's
    // own z points its up to +x on the map: drawn at -90 and mirrored. Tilting it a little out of
    // the plane keeps that angle; a flat picture keeps its z angle.
    SpriteRenderer* r = SpriteAt("s", {0, 0, 0}, 0);
    GameObject* pivot = Create("Pivot");
    pivot->transform().setLocalEulerAngles({0, 180, 0});
    r->transform().SetParent(&pivot->transform(), false);
    const struct {
        Vector3 local;
        float drawn;
        bool mirrored;
    } cases[] = {{{0, 0, 90}, -90.f, true}, {{20, 0, 90}, -90.f, true}, {{0, 0, 0}, 0.f, true}};
    for (const auto& c : cases) {
        r->transform().setLocalEulerAngles(c.local);
        Step();
        ASSERT_EQ(render().drawList().size(), 1u);
        const DrawItem& d = render().drawList()[0];
        EXPECT_NEAR(Mathf::DeltaAngle(d.rotationZ, c.drawn), 0.f, 1e-3f) << c.local.x << " " << c.local.z;
        EXPECT_EQ(d.flipX, c.mirrored);
    }
    r->transform().SetParent(nullptr, false);
    r->transform().setLocalEulerAngles({0, 0, 75});
    Step();
    EXPECT_NEAR(render().drawList()[0].rotationZ, 75.f, 1e-3f);
    EXPECT_FALSE(render().drawList()[0].flipX);
}

TEST_F(RenderTest, ScreenAndWorldPointsRoundTripForTheGameCamera) {
    world().Service<Display>().SetHeadlessSize(1280, 720);
    Camera* cam = CameraAt("Main Camera", {3, -2, -20}, 7.5f);

    // The view is 15 units high and 15 * 16 / 9 wide, centred on the camera.
    struct Known {
        Vector3 world;
        Vector3 screen;
    };
    const Known known[] = {
        {{3, -2, 0}, {640, 360, 20}},
        {{3, 5.5f, 0}, {640, 720, 20}},
        {{3 - 7.5f * 16 / 9, -9.5f, 5}, {0, 0, 25}},
        {{3 + 1, -2 - 0.5f, -10}, {640 + 48, 360 - 24, 10}},
    };
    for (const Known& k : known) {
        Vector3 s = cam->WorldToScreenPoint(k.world);
        EXPECT_NEAR(s.x, k.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, k.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, k.screen.z, 1e-4f);
        EXPECT_TRUE(Vector3::Approximately(cam->ScreenToWorldPoint(s), k.world, 1e-4f));
    }
    // A mouse point with z 20 lands on the z = 0 plane.
    for (Vector3 screen : {Vector3(0, 0, 20), Vector3(1279, 719, 20), Vector3(100.5f, 600.25f, 20)}) {
        Vector3 w = cam->ScreenToWorldPoint(screen);
        EXPECT_NEAR(w.z, 0.f, 1e-5f);
        EXPECT_TRUE(Vector3::Approximately(cam->WorldToScreenPoint(w), screen, 1e-3f));
    }
    Ray ray = cam->ScreenPointToRay({640, 360, 0});
    EXPECT_TRUE(Vector3::Approximately(ray.direction, Vector3::forward()));
    EXPECT_TRUE(Vector3::Approximately(ray.origin, {3, -2, -20 + cam->nearClipPlane}, 1e-5f));
}

TEST_F(RenderTest, ViewportAndChildCamerasUseTheirOwnSizeAndFollowTheParent) {
    world().Service<Display>().SetHeadlessSize(1280, 720);
    Camera* main = CameraAt("Main", {0, 0, -20}, 5.f);
    Camera* child = CameraAt("Child", {0, 0, -20}, 2.5f, &main->transform());
    child->rect = Rect(0.5f, 0.f, 0.5f, 0.5f);  // bottom-right quarter
    main->transform().setPosition({10, 4, -20});

    EXPECT_TRUE(Vector3::Approximately(child->renderPosition(), {10, 4, -20}));
    EXPECT_FLOAT_EQ(child->aspect(), 16.f / 9.f);
    // The child's centre is the centre of its quarter; 2.5 units up reaches the quarter's top.
    Vector3 c = child->WorldToScreenPoint({10, 4, 0});
    EXPECT_NEAR(c.x, 960.f, 1e-3f);
    EXPECT_NEAR(c.y, 180.f, 1e-3f);
    EXPECT_NEAR(child->WorldToScreenPoint({10, 6.5f, 0}).y, 360.f, 1e-3f);
    EXPECT_NEAR(main->WorldToScreenPoint({10, 9, 0}).y, 720.f, 1e-3f);
    EXPECT_TRUE(Vector3::Approximately(child->ViewportToWorldPoint({0, 0, 20}), {10 - 2.5f * 16 / 9, 1.5f, 0}, 1e-4f));
}

TEST_F(RenderTest, MainCameraIsTheFirstEnabledTaggedOneElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = CameraAt("Plain", {}, 5);
    EXPECT_EQ(Camera::main(), plain);
    Camera* tagged = CameraAt("Tagged", {}, 5);
    tagged->gameObject().setTag("MainCamera");
    Camera* tagged2 = CameraAt("Tagged2", {}, 5);
    tagged2->gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);

    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), tagged2);
    tagged2->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
    Destroy(&plain->gameObject());
    Step();
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 0u);
}

TEST_F(RenderTest, MissingSvgGivesOneMagentaPlaceholderAndOneLogLine) {
    auto a = Sprite::Load("Sprites/Test/no_such_sprite.svg", 100.f);
    auto b = Sprite::Load("Sprites/Test/no_such_sprite.svg", 100.f);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a->placeholder);
    EXPECT_FLOAT_EQ(a->size().x, 1.f);
    EXPECT_FLOAT_EQ(a->size().y, 1.f);
    EXPECT_EQ(LogCount("no_such_sprite.svg"), 1);
    // Another pixels-per-unit is another sprite, but the file is still reported once.
    EXPECT_TRUE(Sprite::Load("Sprites/Test/no_such_sprite.svg", 50.f)->placeholder);
    EXPECT_EQ(LogCount("no_such_sprite.svg"), 1);

    // A broken file is a placeholder too.
    std::string broken = WriteFile("broken.svg", "this is not an svg file");
    EXPECT_TRUE(Sprite::Load(broken)->placeholder);
    EXPECT_EQ(LogCount("broken.svg"), 1);
}

TEST_F(RenderTest, SvgSizeComesFromItsHeaderAtOneHundredAuthoredPixelsPerUnit) {
    struct Case {
        const char* header;
        float ppu;
        Vector2 worldSize;
        Vector2 pixels;
    };
    const Case cases[] = {
        {R"(width="64" height="32")", 100.f, {0.64f, 0.32f}, {64, 32}},
        {R"(width="64" height="32")", 50.f, {0.64f, 0.32f}, {32, 16}},
        {R"(width='200px' height='100px')", 100.f, {2.f, 1.f}, {200, 100}},
        {R"(viewBox="0 0 150 50")", 100.f, {1.5f, 0.5f}, {150, 50}},
        {R"(width="300" viewBox="0 0 150 50")", 100.f, {3.f, 1.f}, {300, 100}},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        std::string path = WriteFile("sized" + std::to_string(i++) + ".svg",
                                     std::string("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                                 "stroke-width=\"9\" ") +
                                         c.header + "><rect width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>");
        auto s = Sprite::Load(path, c.ppu);
        ASSERT_FALSE(s->placeholder);
        EXPECT_NEAR(s->size().x, c.worldSize.x, 1e-5f);
        EXPECT_NEAR(s->size().y, c.worldSize.y, 1e-5f);
        EXPECT_NEAR(s->rect.width, c.pixels.x, 1e-3f);
        EXPECT_NEAR(s->rect.height, c.pixels.y, 1e-3f);
        EXPECT_EQ(s->texture, nullptr);  // headless: no pixels
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(RenderTest, SceneFieldsLoadTheSpriteRenderer) {
    std::string path = WriteFile("scene_sprite.svg",
                                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="100"><rect width="50" height="100"/></svg>)");
    LoadScene(R"({"objects": [{"name": "S", "components": [{"type": "SpriteRenderer", "sprite": ")" + path +
              R"(", "ppu": 40, "color": "#ff000080", "flipX": true, "sortingOrder": 7}]}]})");
    auto* r = GameObject::Find("S")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(r && r->sprite);
    EXPECT_NEAR(r->sprite->size().x, 0.5f, 1e-6f);
    EXPECT_NEAR(r->sprite->rect.width, 20.f, 1e-4f);
    EXPECT_NEAR(r->color.a, 128.f / 255.f, 1e-6f);
    EXPECT_TRUE(r->flipX);
    EXPECT_EQ(r->sortingOrder, 7);
    EXPECT_NEAR(r->worldSize().y, 1.f, 1e-6f);
}

// Draws through a real (software) SDL renderer on the dummy video driver and reads the pixels.
TEST_F(RenderTest, ASpriteTippedAboutItsOwnXAxisKeepsTheAngleOfThatAxis) {
    // A wheel turned 30 degrees in the map and rolled about its axle: it stays at 30, where the
    // Euler angles of the whole turn would say about 49.
    SpriteRenderer* r = SpriteAt("wheel", {0, 0, 0});
    r->transform().setRotation(Quaternion::Euler(0, 0, 30) * Quaternion::Euler(60, 0, 0));
    Step();
    ASSERT_EQ(render().drawList().size(), 1u);
    EXPECT_NEAR(render().drawList()[0].rotationZ, 30.f, 1e-3f);
}

TEST_F(RenderTest, ATextureOffsetWrapsThePictureAroundInsideItsQuad) {
    Display& display = world().Service<Display>();
    if (!display.Open("render test", 160, 90, false)) GTEST_SKIP() << "no video device";
    Camera* cam = CameraAt("Cam", {0, 0, -20}, 4.5f);  // 10 pixels per unit
    cam->backgroundColor = Color(0, 0, 1, 1);
    std::string halves = WriteFile("halves.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200"><rect width="200" height="200" fill="#ff0000"/><rect x="200" width="200" height="200" fill="#00ff00"/></svg>)");
    auto* strip = CreateWith<SpriteRenderer>("Strip");
    strip->SetSprite(halves, 10.f);  // 4 x 2 units: red on the left, green on the right
    SDL_Renderer* r = display.renderer();
    auto pixel = [&](int x, int y) {
        Uint32 p = 0;
        SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return p & 0xffffff;
    };
    // The quad spans x 60 to 100 on screen.
    Step();
    EXPECT_EQ(pixel(65, 45), 0xff0000u);
    EXPECT_EQ(pixel(95, 45), 0x00ff00u);
    // Half a picture on: the halves swap. A quarter on, the picture has moved a quarter to the
    // left: the end of the red half, all of the green, then the start of the red again.
    strip->textureOffset = Vector2(0.5f, 0.f);
    Step();
    EXPECT_EQ(pixel(65, 45), 0x00ff00u);
    EXPECT_EQ(pixel(95, 45), 0xff0000u);
    strip->textureOffset = Vector2(1.25f, 0.f);
    Step();
    EXPECT_EQ(pixel(63, 45), 0xff0000u);
    EXPECT_EQ(pixel(80, 45), 0x00ff00u);
    EXPECT_EQ(pixel(97, 45), 0xff0000u);
    EXPECT_EQ(pixel(55, 45), 0x0000ffu);  // nothing spills out of the quad
}

TEST_F(RenderTest, RealDrawingPaintsSpritesInDrawOrderThroughTheCamera) {
    Display& display = world().Service<Display>();
    if (!display.Open("render test", 160, 90, false)) GTEST_SKIP() << "no video device";
    Camera* cam = CameraAt("Cam", {0, 0, -20}, 4.5f);  // 10 pixels per unit
    cam->backgroundColor = Color(0, 0, 1, 1);
    std::string red = WriteFile("red.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"><rect width="200" height="200" fill="#ff0000"/></svg>)");
    auto* back = CreateWith<SpriteRenderer>("Back");
    back->SetSprite(red, 10.f);  // 2 x 2 units, 20 texture pixels
    ASSERT_TRUE(back->sprite->texture);
    EXPECT_EQ(back->sprite->texture->width(), 20);
    auto* front = SpriteAt("Front", {1, 0, -1});  // white 1 x 1, nearer
    front->color = Color(0, 1, 0, 1);
    auto* missing = CreateWith<SpriteRenderer>("Missing");
    missing->SetSprite("Sprites/Test/not_there.svg");
    missing->transform().setPosition({-5, 0, 0});

    Step();
    SDL_Renderer* r = display.renderer();
    auto pixel = [&](int x, int y) {
        Uint32 p = 0;
        SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return p & 0xffffff;
    };
    // Screen centre (80, 45); y runs down in SDL.
    EXPECT_EQ(pixel(2, 2), 0x0000ffu);       // background
    EXPECT_EQ(pixel(74, 40), 0xff0000u);     // the red square, left part
    EXPECT_EQ(pixel(90, 45), 0x00ff00u);     // the green square over it
    EXPECT_EQ(pixel(30, 45), 0xff00ffu);     // the placeholder at x = -5
    EXPECT_EQ(pixel(80, 70), 0x0000ffu);
    EXPECT_GE(render().drawnItems(), 3);
}

TEST_F(RenderTest, ShakeMovesTheDrawnPoseOnlyAndEndsExactlyAtRest) {
    std::uint64_t drawsBefore = Random::DrawCount();
    Camera* cam = CameraAt("Cam", {1.25f, -3.5f, -20}, 7.5f);
    auto* shake = cam->gameObject().AddComponent<CameraShake>();
    const Vector3 rest = cam->transform().position();
    const Vector3 restScreen = cam->WorldToScreenPoint({0, 0, 0});

    // A one-shot that fades in, then out; and one at full strength from the start.
    auto bump = shake->ShakeOnce(1.f, 2.f, 0.1f, 0.75f, {0.25f, 0.25f, 0.25f}, {0, 0, 0});
    EXPECT_EQ(bump->state(), CameraShakeInstance::State::FadingIn);
    auto blast = shake->ShakeOnce(4.f, 3.f, 0.f, 1.f, {0.25f, 0.25f, 0.25f}, {0, 0, 2});
    EXPECT_EQ(blast->state(), CameraShakeInstance::State::FadingOut);

    bool moved = false, turned = false, sawSustained = false;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        moved |= !(cam->renderPosition() == rest);
        turned |= !(cam->renderRotation() == Quaternion::identity());
        sawSustained |= bump->state() == CameraShakeInstance::State::Sustained;
        EXPECT_EQ(cam->transform().position(), rest);  // game code always sees the rest pose
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(turned);
    EXPECT_TRUE(sawSustained);
    EXPECT_FALSE(Vector3::Approximately(cam->WorldToScreenPoint({0, 0, 0}), restScreen, 1e-3f));

    StepSeconds(1.5f);
    EXPECT_EQ(bump->state(), CameraShakeInstance::State::Inactive);
    EXPECT_EQ(blast->state(), CameraShakeInstance::State::Inactive);
    EXPECT_TRUE(shake->shakeInstances().empty());
    EXPECT_EQ(shake->positionOffset(), Vector3::zero());
    EXPECT_EQ(shake->rotationOffset(), Vector3::zero());
    EXPECT_EQ(cam->renderPosition(), rest);
    EXPECT_EQ(cam->WorldToScreenPoint({0, 0, 0}), restScreen);
    // Effects keep their hands off the game's generator.
    EXPECT_EQ(Random::DrawCount(), drawsBefore);
}

TEST_F(RenderTest, SustainedShakeHoldsUntilFadedOutAndPausesWithTheGame) {
    Camera* cam = CameraAt("Cam", {0, 0, -20}, 5);
    auto* shake = cam->gameObject().AddComponent<CameraShake>();
    auto s = shake->StartShake(2.f, 5.f, 0.2f);
    StepSeconds(2.f);
    EXPECT_EQ(s->state(), CameraShakeInstance::State::Sustained);
    EXPECT_FLOAT_EQ(s->fadeLevel(), 1.f);

    Time::timeScale = 0.f;
    Vector3 frozen = shake->positionOffset();
    Step(5);
    EXPECT_EQ(shake->positionOffset(), frozen);
    Time::timeScale = 1.f;

    s->StartFadeOut(0.5f);
    Step();
    EXPECT_EQ(s->state(), CameraShakeInstance::State::FadingOut);
    StepSeconds(0.6f);
    EXPECT_TRUE(shake->shakeInstances().empty());
    EXPECT_EQ(cam->renderPosition(), Vector3(0, 0, -20));
}

TEST_F(RenderTest, ParticleBurstLivesItsLifetimeAndStopLetsParticlesFinish) {
    auto* ps = CreateWith<ParticleSystem>("Sparks");
    ps->Stop();
    ps->loop = false;
    ps->duration = 1.f;
    ps->rateOverTime = 0.f;
    ps->bursts = {{0.f, 12}, {0.5f, 3}};
    ps->startLifetime = 0.75f;
    ps->startSpeed = ParticleSystem::Range(1.f, 2.f);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());

    Step();
    EXPECT_EQ(ps->particleCount(), 12);
    StepSeconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 15);
    // The first burst dies at 0.75 s, the second at 1.25 s; then the system has stopped.
    StepSeconds(0.3f);
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_TRUE(ps->isPlaying());
    StepSeconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());

    // Stop ends the emission at once; living particles fly on to the end of their lives.
    ps->loop = true;
    ps->rateOverTime = 100.f;
    ps->bursts.clear();
    ps->startLifetime = 0.5f;
    ps->Play();
    StepSeconds(0.25f);
    int living = ps->particleCount();
    EXPECT_NEAR(living, 25, 2);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    Step();
    EXPECT_LE(ps->particleCount(), living);
    EXPECT_GT(ps->particleCount(), 0);
    Step();
    EXPECT_EQ(static_cast<int>(render().drawList().size()), ps->particleCount());
    StepSeconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

// Effects are spawned at the size of their blast: the object's scale sizes the particles too.
TEST_F(RenderTest, ParticlesDrawAtTheirSizeTimesTheObjectsScale) {
    auto* ps = CreateWith<ParticleSystem>("Blast");
    ps->Stop();
    ps->rateOverTime = 0.f;
    ps->bursts = {{0.f, 1}};
    ps->startSize = 0.5f;
    ps->startSpeed = 0.f;
    ps->Play();
    Step();
    ASSERT_EQ(render().drawList().size(), 1u);
    const Vector2 plain = render().drawList()[0].scale;
    ps->transform().setLocalScale(Vector3(3.f, 2.f, 1.f));
    Step();
    ASSERT_EQ(render().drawList().size(), 1u);
    EXPECT_NEAR(render().drawList()[0].scale.x, plain.x * 3.f, 1e-5f);
    EXPECT_NEAR(render().drawList()[0].scale.y, plain.y * 2.f, 1e-5f);
}

TEST_F(RenderTest, ParticleControlsReachChildrenAndNeverDrawFromTheGameGenerator) {
    std::uint64_t drawsBefore = Random::DrawCount();
    auto* parent = CreateWith<ParticleSystem>("Parent");
    auto* child = CreateWith<ParticleSystem>("Child", &parent->transform());
    for (ParticleSystem* p : {parent, child}) {
        p->rateOverTime = 60.f;
        p->startLifetime = 10.f;
        p->gravityModifier = 1.f;
        p->startSpeed = 0.f;
        p->shape = ParticleSystem::Shape::Circle;
    }
    StepSeconds(0.5f);
    EXPECT_GT(child->particleCount(), 20);
    // Gravity pulls them down; the oldest have fallen for about half a second.
    float lowest = 0.f;
    for (const auto& p : child->particles()) lowest = std::min(lowest, p.velocity.y);
    EXPECT_NEAR(lowest, -9.81f * 0.5f, 0.2f);

    parent->Stop(true);
    EXPECT_FALSE(child->isEmitting());
    int before = child->particleCount();
    Step(3);
    EXPECT_EQ(child->particleCount(), before);
    parent->Clear(true);
    EXPECT_EQ(parent->particleCount() + child->particleCount(), 0);

    // Burst emission is capped by maxParticles.
    child->maxParticles = 5;
    child->Emit(20);
    EXPECT_EQ(child->particleCount(), 5);
    EXPECT_EQ(Random::DrawCount(), drawsBefore);
}

TEST_F(RenderTest, LineRendererBandsItsPointsAndRejectsBadIndices) {
    auto* line = CreateWith<LineRenderer>("Beam");
    line->SetPositions({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}});
    line->startWidth = 1.f;
    line->endWidth = 0.f;
    line->SetColors(Color(1, 0, 0, 1), Color(0, 0, 1, 0));
    Step();
    ASSERT_EQ(render().drawList().size(), 1u);
    const DrawItem& d = render().drawList()[0];
    ASSERT_EQ(d.vertexCount, 12);  // two segments, two triangles each
    // The first corners lie half the start width either side of the first point.
    EXPECT_TRUE(Vector3::Approximately(d.vertices[0].position, {0, 0.5f, 0}, 1e-5f));
    EXPECT_TRUE(Vector3::Approximately(d.vertices[1].position, {0, -0.5f, 0}, 1e-5f));
    EXPECT_EQ(d.vertices[0].color, Color(1, 0, 0, 1));
    // The last point has the end width (zero) and the end colour exactly.
    EXPECT_TRUE(Vector3::Approximately(d.vertices[10].position, {4, 3, 0}, 1e-5f));
    EXPECT_EQ(d.vertices[10].color, Color(0, 0, 1, 0));

    line->SetPosition(3, {1, 1, 1});
    EXPECT_TRUE(Logged("LineRenderer:SetPosition index 3 is outside the 3 points of Beam"));
    EXPECT_EQ(line->GetPosition(-1), Vector3::zero());
    line->useWorldSpace = false;
    line->transform().setPosition({10, 0, 0});
    line->loop = true;
    Step();
    ASSERT_EQ(render().drawList().size(), 1u);
    EXPECT_EQ(render().drawList()[0].vertexCount, 18);
    EXPECT_NEAR(render().drawList()[0].position.x, 10.f + 8.f / 3.f, 1e-4f);
}

TEST_F(RenderTest, TrailRecordsMovementAndDropsOldPoints) {
    auto* trail = CreateWith<TrailRenderer>("Trail");
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 20; ++i) {
        trail->transform().setPosition({i * 0.2f, 0, 0});
        Step();
    }
    // Only the points of the last half second (30 frames at 1/60) remain: all 20 here.
    EXPECT_EQ(trail->positionCount(), 20);
    Step();  // standing still adds nothing
    EXPECT_EQ(trail->positionCount(), 20);
    StepSeconds(0.5f);
    EXPECT_LE(trail->positionCount(), 1);
    ASSERT_EQ(render().drawList().size(), 0u);

    trail->transform().setPosition({10, 0, 0});
    Step();
    trail->transform().setPosition({11, 0, 0});
    Step();
    ASSERT_EQ(render().drawList().size(), 1u);
    const DrawItem& d = render().drawList()[0];
    // The newest point has the start colour, older ones fade towards the end colour.
    EXPECT_EQ(d.vertices[d.vertexCount - 1].color.a, 1.f);
    EXPECT_LT(d.vertices[0].color.a, 1.f);
}

// A system with nothing to do sleeps out of the frame loop; every way of giving it work wakes it.
TEST_F(RenderTest, IdleParticleSystemsSleepUntilPlayedOrEmittedAgain) {
    auto* ps = CreateWith<ParticleSystem>("Puff");
    ps->loop = false;
    ps->duration = 0.1f;
    ps->rateOverTime = 0.f;
    ps->bursts = {{0.f, 4}};
    ps->startLifetime = 0.2f;
    ps->Stop();
    ps->Play();
    Step();
    EXPECT_FALSE(ps->idle());
    EXPECT_EQ(ps->particleCount(), 4);
    StepSeconds(0.4f);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_TRUE(ps->idle());

    ps->Emit(2);  // not playing: the particles still age and die
    EXPECT_FALSE(ps->idle());
    StepSeconds(0.3f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->idle());

    ps->Play();
    Step();
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->idle());
    // Re-enabled with play on awake: it plays again.
    ps->setEnabled(false);
    ps->setEnabled(true);
    Step();
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(RenderTest, ATrailThatStoppedEmittingSleepsAndRecordsAgainWhenSwitchedOn) {
    auto* trail = CreateWith<TrailRenderer>("Trail");
    trail->time = 0.2f;
    trail->transform().setPosition({1, 0, 0});
    Step();
    EXPECT_EQ(trail->positionCount(), 1);
    trail->setEmitting(false);
    EXPECT_FALSE(trail->idle());  // its points still age out
    StepSeconds(0.3f);
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_TRUE(trail->idle());
    trail->setEmitting(true);
    trail->transform().setPosition({2, 0, 0});
    Step();
    trail->transform().setPosition({3, 0, 0});
    Step();
    EXPECT_EQ(trail->positionCount(), 2);
}

}  // namespace
