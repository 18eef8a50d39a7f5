// Renders a small scene of every kind of drawable in a real window and checks pixels of the
// screenshot. Runs under a virtual X server (CTest starts it through xvfb-run).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Display.h"
#include "engine/IconSheet.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/Tile.h"
#include "engine/Tilemap.h"
#include "engine/TilemapRenderer.h"
#include "engine/Grid.h"
#include "harness/Harness.h"

using namespace engine;

namespace {
// Draws one scene that holds a tile layer, a sprite, a line, particles and canvas elements, then
// compares single pixels of a screenshot with the colours the scene was given. World objects are
// found through world2px, which depends on the camera's size and position, and canvas elements
// directly by their distance from the lower left corner. Particles are only counted, since their
// places are not fixed enough for a pixel check. The window size, the scene's layout and the
// tested points belong together, so a change to one needs the others worked out again.
constexpr int kW = 800, kH = 600;

class PresentationWindowTest : public vexmoor::test::Harness {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run through xvfb-run)";
        if (!world().Service<Display>().Open("presentation test", kW, kH, false)) GTEST_SKIP() << "no window";
    }
};

// Counts y from the bottom, as the canvas positions do, while surface rows run from the top: y 599
// reads row 0. It needs four bytes to a pixel and a point inside the picture.
SDL_Color PixelAt(SDL_Surface* s, int x, int yFromBottom) {
    int y = kH - 1 - yFromBottom;
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    Uint32 v = *reinterpret_cast<Uint32*>(row + x * 4);
    SDL_Color c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Each channel may differ by tol, bounds included, and alpha is ignored: a wanted 46 accepts 6 to
// 86. Checks that a colour is absent pass a small tol, so that a merely similar colour doesn't
// fail them.
bool Near(SDL_Color c, int r, int g, int b, int tol = 40) {
    return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
}
}  // namespace

TEST_F(PresentationWindowTest, EveryKindOfDrawableReachesTheScreen) {
    // Set before the scene loads, because the label's text contains a sprite tag.
    IconSheet::SetDefault("Sprites/Icons/icon_sheet.svg", 8, 6);
    // The camera's size of 5 shows ten world units over 600 pixels, hence 60 pixels to the unit.
    // It stands at z -20, so the grid at z 5 lies behind the sprite, the line and the particles.
    LoadScene(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -20], "components": [
        {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#101418"}]},
      {"name": "Grid", "components": [{"type": "Grid", "cellSize": [1, 1, 1]}], "position": [0, 0, 5],
       "children": [{"name": "Ground", "components": [{"type": "Tilemap"}, {"type": "TilemapRenderer"}]}]},
      {"name": "Headquarters", "position": [-3, 0, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "Sprites/Buildings/HEADQUARTERS.svg", "sortingOrder": 2}]},
      {"name": "Beam", "components": [{"type": "LineRenderer", "positions": [[0, -3, -1], [5, -3, -1]],
        "startWidth": 0.4, "endWidth": 0.4, "startColor": "#ff2020", "endColor": "#ff2020"}]},
      {"name": "Sparks", "position": [3, 2, -2], "components": [{"type": "ParticleSystem", "rateOverTime": 60,
        "startLifetime": [1, 1], "startSpeed": [0.5, 1], "startSize": [0.3, 0.3], "startColor": "#ffe070",
        "randomSeed": 3}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
          "pivot": [0, 0], "anchoredPosition": [10, 10], "sizeDelta": [200, 100]},
          {"type": "Image", "color": "#3050c0"}], "children": [
          {"name": "Button", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
            "pivot": [0, 0], "anchoredPosition": [20, 20], "sizeDelta": [80, 40]},
            {"type": "Image", "color": "#e0e0e0"}, {"type": "Button"}]}]},
        {"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
          "pivot": [0, 0], "anchoredPosition": [300, 10], "sizeDelta": [200, 40]},
          {"type": "Image", "color": "#f0d020", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.5}]},
        {"name": "Label", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
          "pivot": [0, 1], "anchoredPosition": [10, -10], "sizeDelta": [400, 40]},
          {"type": "TextLabel", "text": "Cash <sprite=0> <color=#40ff40>1,250</color>", "fontSize": 28}]}
      ]}
    ]})");
    auto* ground = world().Find("Ground")->GetComponent<Tilemap>();
    ASSERT_NE(ground, nullptr);
    auto tile = Tile::Create("ground", Sprite::Solid("ground", 8, 8, 8.f));
    // Times 255 this is about (46, 140, 87), the colour expected of the tile layer below.
    tile->color = Color(0.18f, 0.55f, 0.34f, 1.f);
    // Covers world x from -6 to 6 and y from -4 to 4, which is pixels 40 to 760 across and 60 to
    // 540 up. The background stays visible outside that, where two of the checks look for it.
    for (int x = -6; x < 6; ++x)
        for (int y = -4; y < 4; ++y) ground->SetTile(Vector3Int(x, y, 0), tile);

    // Also gives the particle system time to emit before its count is read.
    Step(30);
    std::string shot = (std::filesystem::temp_directory_path() / "vexmoor_presentation.png").string();
    if (const char* keep = std::getenv("VEXMOOR_SCREENSHOT")) shot = keep;
    ASSERT_TRUE(world().Service<Display>().SaveScreenshot(shot));
    SDL_Surface* raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    ASSERT_EQ(s->w, kW);

    // 60 px per world unit, world origin at the screen centre.
    auto world2px = [](float x, float y) { return std::pair<int, int>(400 + int(x * 60), 300 + int(y * 60)); };
    // The middle of cell (-6, 3), at pixel (70, 510).
    auto [gx, gy] = world2px(-5.5f, 3.5f);
    EXPECT_TRUE(Near(PixelAt(s, gx, gy), 46, 140, 87)) << "tile layer";
    // Halfway along the beam, at pixel (550, 120). Tiles lie there too, so this also shows that
    // the line is drawn over them.
    auto [lx, ly] = world2px(2.5f, -3.f);
    EXPECT_TRUE(Near(PixelAt(s, lx, ly), 255, 32, 32)) << "line";
    // The sprite's centre, at pixel (220, 300). The test doesn't fix the picture's own colours, so
    // it only rules out the ground and the placeholder.
    auto [hx, hy] = world2px(-3.f, 0.f);
    EXPECT_FALSE(Near(PixelAt(s, hx, hy), 46, 140, 87, 10)) << "sprite covers the ground";
    EXPECT_FALSE(Near(PixelAt(s, hx, hy), 255, 0, 255, 10)) << "sprite loaded (not the placeholder)";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    // The panel spans x 10 to 210 and y 10 to 110. The button's offset counts from the panel's
    // corner, so it spans 30 to 110 and 30 to 70; this point is on the panel but clear of the
    // button.
    EXPECT_TRUE(Near(PixelAt(s, 180, 90), 48, 80, 192)) << "panel";
    EXPECT_TRUE(Near(PixelAt(s, 60, 50), 224, 224, 224)) << "button";
    // The bar spans x 300 to 500 and is half filled, so the colour ends at 400, between this point
    // and the next.
    EXPECT_TRUE(Near(PixelAt(s, 350, 30), 240, 208, 32)) << "filled half";
    EXPECT_TRUE(Near(PixelAt(s, 450, 30), 16, 20, 24)) << "unfilled half shows the background";
    EXPECT_TRUE(Near(PixelAt(s, 799, 599), 16, 20, 24)) << "background";
    EXPECT_GT(world().Find("Sparks")->GetComponent<ParticleSystem>()->particleCount(), 0);
    SDL_FreeSurface(s);
}
