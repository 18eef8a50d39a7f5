#include "engine/UIRenderService.h"

#include <SDL2/SDL.h>

#include "engine/Canvas.h"
#include "engine/Display.h"
#include "engine/Font.h"
#include "engine/Graphic.h"
#include "engine/UIPainter.h"

namespace engine {

UIRenderService::~UIRenderService() {
    // The renderer may be gone before us; it frees the glyph textures itself.
    if (lastRenderer_) {
        Font::ReleaseAll(false);
        // A later headless world measures with estimates again.
        Font::SetLoadingAllowed(false);
    }
}

UIRenderService& UIRenderService::Of(World& world) {
    UIRenderService& s = world.Service<UIRenderService>();
    if (!s.attached_) {
        s.attached_ = true;
        world.Service<Display>().AddRenderPass(kPassOrder, [](World& w, SDL_Renderer* r) {
            if (UIRenderService* ui = w.FindService<UIRenderService>()) ui->Draw(w, r);
        });
    }
    return s;
}

void UIRenderService::Draw(World& world, SDL_Renderer* renderer) {
    if (!renderer) return;
    if (lastRenderer_ && lastRenderer_ != renderer) Font::ReleaseAll(false);
    lastRenderer_ = renderer;
    Font::SetLoadingAllowed(true);
    Vector2 screen = Canvas::ScreenSize(world);
    UIPainter painter(renderer, static_cast<int>(screen.y));
    std::vector<Graphic*> graphics;
    for (Canvas* c : Canvas::RootCanvases(world)) {
        // Changes made by handlers after the late update still show this frame.
        c->Rebuild();
        graphics.clear();
        c->CollectGraphics(graphics);
        for (Graphic* g : graphics) g->Draw(painter);
    }
}

}  // namespace engine
