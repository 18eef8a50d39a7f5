/*
 * Gathers draw items from a world's renderers, sorts them and paints them through SDL once per
 * enabled camera. Register and Unregister maintain a slot list in which removed entries stay null
 * until TidyRenderers closes the gaps and restores world order. Collect tidies that list, records
 * what the cameras see, fills the shared queue and sorts it. Draw runs Collect first, then has
 * DrawCamera walk the same queue for each camera. Triangles pass through a Batch that goes to SDL
 * whenever the texture changes and once more at the end of each camera, so batching never alters
 * the sorted order.
 */
#include "engine/RenderService.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Display.h"
#include "engine/Mathf.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

// Triangles that share one texture, handed to SDL in one call.
struct RenderService::Batch {
    std::vector<SDL_Vertex> vertices;
    // Positions in vertices, three per triangle. They count from zero again after each Flush.
    std::vector<int> indices;
    // Null means untextured: SDL then fills the triangles with their vertex colours alone.
    SDL_Texture* texture = nullptr;

    // Sends what has been gathered and empties both lists. The texture stays set, so more
    // triangles of the same picture can follow.
    void Flush(SDL_Renderer* r) {
        if (!indices.empty())
            SDL_RenderGeometry(r, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
        vertices.clear();
        indices.clear();
    }
    // Call this before taking a base index or adding vertices: a change of texture flushes, which
    // restarts the vertex numbering.
    void Use(SDL_Renderer* r, SDL_Texture* t) {
        if (t != texture) {
            Flush(r);
            texture = t;
        }
    }
};

namespace {
SDL_Color ToSdl(const Color& c) {
    // Clamping first keeps the cast within a byte, and adding 0.5 rounds to nearest: 0.5 becomes
    // 127.5 + 0.5 = 128.
    auto b = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.f + 0.5f); };
    return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The texture of a sprite on this renderer, with the part of it the sprite covers in [0, 1].
SDL_Texture* SpriteTexture(const Sprite* sprite, SDL_Renderer* r, float& u0, float& v0, float& u1, float& v1) {
    // Set before any return, so callers have usable coordinates even when the result is null.
    u0 = v0 = 0.f;
    u1 = v1 = 1.f;
    if (!sprite || !sprite->texture) return nullptr;
    SDL_Texture* t = sprite->texture->Get(r);
    if (!t) return nullptr;
    // A rectangle at x 32, 16 wide, in a picture of logical width 64 gives u0 = 0.5 and u1 = 0.75.
    // Without a logical size the whole picture is used.
    float lw = sprite->texture->logicalWidth(), lh = sprite->texture->logicalHeight();
    if (lw > 0.f && lh > 0.f) {
        u0 = sprite->rect.x / lw;
        u1 = (sprite->rect.x + sprite->rect.width) / lw;
        v0 = sprite->rect.y / lh;
        v1 = (sprite->rect.y + sprite->rect.height) / lh;
    }
    return t;
}
}  // namespace

RenderService::RenderService() : collectWithoutRenderer_(!Application::isHeadless()) {}

RenderService::~RenderService() {
    // Renderers may outlive the service. Clearing their pointer keeps their destructor from
    // calling Unregister on a service that is gone.
    for (Renderer* r : renderers_)
        if (r) r->service_ = nullptr;
    // Destroying the renderer frees its textures; the cached sprites must not free them again.
    if (lastRenderer_) Texture::ForgetRenderer(lastRenderer_);
}

RenderService& RenderService::Of(World& world) {
    RenderService& rs = world.Service<RenderService>();
    // The flag lets the pass be added once per service. The pass looks the service up in the world
    // on each call instead of capturing it, and does nothing when there is none.
    if (!rs.attached_) {
        rs.attached_ = true;
        world.Service<Display>().AddRenderPass(kPassOrder, [](World& w, SDL_Renderer* r) {
            if (RenderService* s = w.FindService<RenderService>()) s->Draw(w, r);
        });
    }
    return rs;
}

void RenderService::Render(World& world) {
    const Display* d = world.FindService<Display>();
    // Collects here only when the display's pass will not do it, since Draw collects for itself.
    // In the other branch 2 freed slots out of 8 are enough to tidy (2 * 4 >= 8), while 1 out of 8
    // is left alone.
    if ((!d || !d->renderer() || !attached_) && collectWithoutRenderer_) Collect(world);
    // A run that never draws (headless) never collects either, so freed slots are closed up
    // here once they are a quarter of the list; else every renderer ever made keeps one.
    else if (renderersFreed_ > 0 && renderersFreed_ * 4 >= renderers_.size()) TidyRenderers();
}

namespace {
// Depth and sorting order as one number that orders like the draw rule: far (high z) first,
// then low sorting order first.
std::uint64_t DrawKey(const DrawItem& d) {
    float z = d.position.z == 0.f ? 0.f : d.position.z;  // -0 and 0 are one depth
    std::uint32_t bits;
    // Copying the bytes reads the float's bit pattern without breaking the aliasing rules.
    std::memcpy(&bits, &z, sizeof bits);
    // Order-keeping map of floats to unsigned numbers, turned about so that far comes first.
    bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    // Inverting turns ascending keys into far first: z 1 gives 0x407FFFFF and z 2 gives
    // 0x3FFFFFFF, so z 2 sorts earlier.
    const std::uint32_t depth = ~bits;
    // Flipping the sign bit makes signed order match unsigned order: -1 becomes 0x7FFFFFFF and 0
    // becomes 0x80000000.
    const std::uint32_t order = static_cast<std::uint32_t>(d.sortingOrder) ^ 0x80000000u;
    // Depth fills the upper half, so the sorting order decides only between items of equal depth.
    return (static_cast<std::uint64_t>(depth) << 32) | order;
}

// A run of neighbouring items with one key (renderers add many alike: tiles, particles). Runs
// are sorted, their first item breaking ties, so the sort is stable.
struct SortRun {
    std::uint64_t key;
    // Index of the run's first item in the unsorted list, and the number of items in the run.
    std::uint32_t first, count;
    bool operator<(const SortRun& o) const { return key != o.key ? key < o.key : first < o.first; }
};
}  // namespace

// Keys 5 5 3 5 form the runs (5, from 0, two items), (3, from 2, one) and (5, from 3, one).
// Sorted, they copy the items out in the order 2, 0, 1, 3.
void RenderService::Sort(std::vector<DrawItem>& items) {
    // Sorting small keys and moving each item once beats moving whole items through a merge sort.
    thread_local std::vector<SortRun> runs;
    // Both scratch lists keep their memory between calls, one set per thread. After the swap this
    // one holds the old unsorted items until the next sort on the thread clears it.
    thread_local std::vector<DrawItem> sorted;
    runs.clear();
    bool inOrder = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::uint64_t key = DrawKey(items[i]);
        if (!runs.empty() && runs.back().key == key) {
            ++runs.back().count;
            continue;
        }
        // Only a key lower than the one before it calls for sorting; rising keys are already in
        // draw order.
        if (!runs.empty() && key < runs.back().key) inOrder = false;
        runs.push_back({key, static_cast<std::uint32_t>(i), 1});
    }
    // A list already in order is left as it is, without moving an item.
    if (inOrder) return;
    std::sort(runs.begin(), runs.end());
    sorted.clear();
    sorted.reserve(items.size());
    for (const SortRun& r : runs) sorted.insert(sorted.end(), items.begin() + r.first, items.begin() + r.first + r.count);
    items.swap(sorted);
}

void RenderService::Register(Renderer* r) {
    // A renderer that already has a service is ignored, so it can never hold two slots.
    if (!r || r->service_) return;
    // World order: the object's serial decides, and for two renderers on one object, whichever
    // comes first in its component list.
    auto before = [](const Renderer* a, const Renderer* b) {
        const std::uint64_t sa = a->gameObject().serial(), sb = b->gameObject().serial();
        if (sa != sb) return sa < sb;
        for (const auto& c : a->gameObject().components()) {
            if (c.get() == a) return true;
            if (c.get() == b) return false;
        }
        return false;
    };
    if (!renderersUnsorted_ && !renderers_.empty() && renderers_.back() && !before(renderers_.back(), r))
        renderersUnsorted_ = true;
    // A newcomer that belongs earlier is still appended. The flag leaves the sorting to the next
    // TidyRenderers, so many late arrivals cost one sort.
    r->service_ = this;
    r->serviceSlot_ = renderers_.size();
    renderers_.push_back(r);
}

void RenderService::Unregister(Renderer* r) {
    if (!r || r->service_ != this) return;
    if (r->serviceSlot_ < renderers_.size() && renderers_[r->serviceSlot_] == r) {
        // Nulled rather than erased: the other renderers' slot numbers stay valid, and the loop in
        // Collect does not skip an entry when one leaves halfway through.
        renderers_[r->serviceSlot_] = nullptr;
        ++renderersFreed_;
    }
    r->service_ = nullptr;
}

void RenderService::TidyRenderers() {
    if (renderersFreed_ == 0 && !renderersUnsorted_) return;
    if (renderersFreed_ > 0) {
        // std::remove keeps the remaining entries in their order, so closing gaps does not unsort
        // the list.
        renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), nullptr), renderers_.end());
        renderersFreed_ = 0;
    }
    // The gaps must be closed before this step, because the comparison reads through every
    // pointer.
    if (renderersUnsorted_) {
        auto position = [](const Renderer* r) {
            const auto& cs = r->gameObject().components();
            std::size_t i = 0;
            while (i < cs.size() && cs[i].get() != r) ++i;
            return i;
        };
        std::stable_sort(renderers_.begin(), renderers_.end(), [&](const Renderer* a, const Renderer* b) {
            const std::uint64_t sa = a->gameObject().serial(), sb = b->gameObject().serial();
            if (sa != sb) return sa < sb;
            return position(a) < position(b);
        });
        renderersUnsorted_ = false;
    }
    // Unregister finds an entry through its slot number, so the numbers are rewritten after
    // anything has moved.
    for (std::size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->serviceSlot_ = i;
}

void RenderService::Collect(World& world) {
    queue_.Clear();
    queue_.views().clear();
    // The views are filled before any renderer is asked, because CollectDraws may use them through
    // Seen to skip hidden parts.
    for (Camera* cam : cameras()) {
        // Two opposite corners of the view. The minimum and absolute difference below give a
        // positive size whichever corner is the lower one.
        const Vector3 a = cam->ViewportToWorldPoint(Vector3(0.f, 0.f, 0.f));
        const Vector3 b = cam->ViewportToWorldPoint(Vector3(1.f, 1.f, 0.f));
        if (!Finite(a) || !Finite(b) || std::fabs(b.x - a.x) < 1e-3f || std::fabs(b.y - a.y) < 1e-3f) {
            queue_.views().clear();  // a camera without a view on the screen: draw everything
            break;
        }
        queue_.views().push_back(Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)));
    }
    auto& items = queue_.items();
    TidyRenderers();
    // By index: a renderer may come or go while others collect.
    for (std::size_t ri = 0, rn = renderers_.size(); ri < rn; ++ri) {
        // The count was taken before the loop, so a renderer that registers meanwhile waits for
        // the next frame, and one that unregisters leaves a null here.
        Renderer* r = renderers_[ri];
        if (!r || !r->isActiveAndEnabled() || r->isDestroying()) continue;
        std::size_t first = items.size();
        r->CollectDraws(queue_);
        // Everything added since first came from this renderer and takes its layer, overwriting
        // any value set in CollectDraws.
        for (std::size_t i = first; i < items.size(); ++i) items[i].layer = r->layer;
    }
    // An item at a position that is not a number cannot be ordered (or seen): leave it out.
    items.erase(std::remove_if(items.begin(), items.end(), [](const DrawItem& d) { return !Finite(d.position); }),
                items.end());
    Sort(items);
}

void RenderService::AddCamera(Camera* camera) {
    // Removing first keeps a camera listed once and moves it to the end when it is added again.
    RemoveCamera(camera);
    cameras_.emplace_back(camera);
}

// Handles of destroyed cameras are dropped in the same sweep, whichever camera is passed.
void RenderService::RemoveCamera(Camera* camera) {
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(),
                                  [camera](const Ref<Camera>& c) { return !c || c.get() == camera; }),
                   cameras_.end());
}

// The result holds plain pointers without the handles' check for destroyed objects, so use it at
// once and do not keep it.
std::vector<Camera*> RenderService::cameras() const {
    std::vector<Camera*> out;
    for (const auto& c : cameras_)
        if (Camera* cam = c.get(); cam && cam->isActiveAndEnabled()) out.push_back(cam);
    return out;
}

Camera* RenderService::mainCamera() const {
    Camera* first = nullptr;
    for (const auto& c : cameras_) {
        Camera* cam = c.get();
        // A disabled camera is passed over even when it carries the tag.
        if (!cam || !cam->isActiveAndEnabled()) continue;
        if (cam->gameObject().CompareTag("MainCamera")) return cam;
        if (!first) first = cam;
    }
    return first;
}

void RenderService::Draw(World& world, SDL_Renderer* renderer) {
    // Comes before the null check, so the draw list is fresh even when nothing can be drawn.
    Collect(world);
    drawn_ = 0;
    if (!renderer) return;
    // Remembered for the destructor, which tells Texture to forget this renderer.
    lastRenderer_ = renderer;
    if (!batch_) batch_ = std::make_unique<Batch>();
    std::vector<Camera*> cams = cameras();
    if (cams.empty()) {
        if (!warnedNoCamera_ && !queue_.items().empty()) {
            warnedNoCamera_ = true;
            Debug::LogWarning("RenderService:Draw no camera is enabled; the world is not drawn");
        }
        return;
    }
    // Cameras of higher depth paint later, over the others. Those of equal depth keep the order in
    // which they were added.
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    for (Camera* cam : cams) DrawCamera(*cam, renderer, h);
    // Each camera leaves its own viewport and clip behind. Later passes, such as the UI, need the
    // whole output again.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
}

void RenderService::DrawCamera(const Camera& camera, SDL_Renderer* r, int outputHeight) {
    Camera::Projection pr = camera.MakeProjection();
    // Without a full pixel of area or a positive scale nothing is painted, not even the
    // background.
    if (pr.pixelRect.width < 1.f || pr.pixelRect.height < 1.f || pr.pixelsPerUnit <= 0.f) return;
    // The camera measures y from the bottom, SDL from the top: with output height 600, y 100 and
    // height 200, the top is 600 - 300 = 300.
    SDL_Rect vp{static_cast<int>(std::lround(pr.pixelRect.x)),
                outputHeight - static_cast<int>(std::lround(pr.pixelRect.y + pr.pixelRect.height)),
                static_cast<int>(std::lround(pr.pixelRect.width)), static_cast<int>(std::lround(pr.pixelRect.height))};
    SDL_RenderSetViewport(r, &vp);
    // SDL takes the clip rectangle relative to the viewport, hence the zero origin.
    SDL_Rect clip{0, 0, vp.w, vp.h};
    SDL_RenderSetClipRect(r, &clip);
    if (camera.clearFlags == Camera::ClearFlags::SolidColor) {
        SDL_Color c = ToSdl(camera.backgroundColor);
        // Blending is off so that the background replaces what was there, whatever its alpha.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        // A null rectangle fills this viewport only; SDL_RenderClear would wipe the whole target,
        // other cameras' pictures included.
        SDL_RenderFillRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    }
    const float vw = static_cast<float>(vp.w), vh = static_cast<float>(vp.h);
    // World point to viewport pixels (SDL's y runs down).
    auto toPixels = [&](const Vector3& world, float& depth) {
        Vector3 s = pr.ToScreen(world);
        depth = s.z;
        return SDL_FPoint{s.x - pr.pixelRect.x, vh - (s.y - pr.pixelRect.y)};
    };
    Batch& batch = *batch_;
    // The previous camera ended with a Flush, so the lists are empty and forgetting the texture
    // loses no triangles.
    batch.texture = nullptr;
    for (const DrawItem& item : queue_.items()) {
        // Layer 5 is drawn when bit 5 of the mask is set. The & 31 keeps the shift in range, so 33
        // would test bit 1.
        if (((camera.cullingMask >> (item.layer & 31)) & 1) == 0) continue;
        float depth = 0.f;
        if (item.vertices && item.vertexCount >= 3) {
            float u0, v0, u1, v1;
            SDL_Texture* tex = SpriteTexture(item.sprite, r, u0, v0, u1, v1);
            batch.Use(r, tex);
            // Vertices that do not complete a triangle are dropped: of 8, the first 6 are used.
            int n = item.vertexCount - item.vertexCount % 3;
            int base = static_cast<int>(batch.vertices.size());
            bool anyVisible = false;
            for (int i = 0; i < n; ++i) {
                const DrawVertex& dv = item.vertices[i];
                SDL_Vertex v{};
                v.position = toPixels(dv.position, depth);
                // One vertex between the clip planes keeps the whole list. Triangles are not
                // tested against the viewport's edges here; the clip rectangle cuts them.
                anyVisible |= depth >= camera.nearClipPlane && depth <= camera.farClipPlane;
                v.color = ToSdl(dv.color);
                v.tex_coord = SDL_FPoint{u0 + (u1 - u0) * dv.uv.x, v1 + (v0 - v1) * dv.uv.y};
                batch.vertices.push_back(v);
            }
            if (!anyVisible) {
                // Takes the new vertices back. Their indices are added only after this check, so
                // nothing refers to them yet.
                batch.vertices.resize(base);
                continue;
            }
            for (int i = 0; i < n; ++i) batch.indices.push_back(base + i);
            ++drawn_;
            continue;
        }
        Color color = item.color;
        // Placeholders show in magenta but keep the item's alpha, so they still fade.
        if (item.sprite && item.sprite->placeholder) color = Color(1.f, 0.f, 1.f, item.color.a);
        if (color.a <= 0.f) continue;
        Vector2 size = item.sprite ? item.sprite->size() : Vector2(1.f, 1.f);
        Vector2 pivot = item.sprite ? item.sprite->pivot : Vector2(0.5f, 0.5f);
        // Corners relative to the pivot, which sits at zero so that the rotation turns about it:
        // size 2, pivot 0.25 and scale 1 give -0.5 and 1.5.
        float x0 = -pivot.x * size.x * item.scale.x, x1 = (1.f - pivot.x) * size.x * item.scale.x;
        float y0 = -pivot.y * size.y * item.scale.y, y1 = (1.f - pivot.y) * size.y * item.scale.y;
        float rad = item.rotationZ * Mathf::Deg2Rad;
        float ca = std::cos(rad), sa = std::sin(rad);
        auto corner = [&](float lx, float ly) {
            return Vector3(item.position.x + lx * ca - ly * sa, item.position.y + lx * sa + ly * ca, item.position.z);
        };
        // Each call overwrites depth, so the test below sees the last corner's value; all four
        // share the item's z.
        SDL_FPoint p[4] = {toPixels(corner(x0, y0), depth), toPixels(corner(x1, y0), depth),
                           toPixels(corner(x1, y1), depth), toPixels(corner(x0, y1), depth)};
        if (depth < camera.nearClipPlane || depth > camera.farClipPlane) continue;
        float minX = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), maxX = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
        float minY = std::min({p[0].y, p[1].y, p[2].y, p[3].y}), maxY = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
        // Tests the box around the turned quad, so a quad that only comes near a corner may still
        // be sent.
        if (maxX < 0.f || minX > vw || maxY < 0.f || minY > vh) continue;
        float u0, v0, u1, v1;
        SDL_Texture* tex = SpriteTexture(item.sprite, r, u0, v0, u1, v1);
        // Swapping the texture edges mirrors the picture while the quad and its pivot stay in
        // place.
        if (item.flipX) std::swap(u0, u1);
        if (item.flipY) std::swap(v0, v1);
        batch.Use(r, tex);
        SDL_Color c = ToSdl(color);
        // A texture offset wraps the picture around: the quad is cut where the picture's edge
        // now lies, and each piece shows its part of the picture (sprites share atlases, so the
        // texture itself cannot repeat).
        const auto Pieces = [](float offset, float (&from)[2][2], float (&tex)[2][2]) {
            // Only the fraction counts: 1.25 and -0.75 both shift by 0.25.
            float f = offset - std::floor(offset);
            // A shift this close to a whole picture would leave a sliver, so one piece is used.
            // The negated test sends a NaN offset here too.
            if (!(f > 1e-6f && f < 1.f - 1e-6f)) {
                from[0][0] = 0.f, from[0][1] = 1.f, tex[0][0] = 0.f, tex[0][1] = 1.f;
                return 1;
            }
            // With f at 0.25 the first piece covers 0 to 0.75 of the quad and shows 0.25 to 1 of
            // the picture; the second covers the rest and shows 0 to 0.25.
            from[0][0] = 0.f, from[0][1] = 1.f - f, tex[0][0] = f, tex[0][1] = 1.f;
            from[1][0] = 1.f - f, from[1][1] = 1.f, tex[1][0] = 0.f, tex[1][1] = f;
            return 2;
        };
        // The s arrays hold places on the quad, the t arrays places in the picture. Only the first
        // nx or ny rows are filled.
        float sx[2][2], tx[2][2], sy[2][2], ty[2][2];
        const int nx = Pieces(item.textureOffset.x, sx, tx), ny = Pieces(item.textureOffset.y, sy, ty);
        // Bottom of the sprite is the bottom of its picture (v1).
        const auto Vertex = [&](float a, float b, float ta, float tb) {
            float d = 0.f;
            // Cuts are made in the unrotated quad and then turned by corner, so the pieces meet at
            // any angle.
            SDL_FPoint at = toPixels(corner(x0 + (x1 - x0) * a, y0 + (y1 - y0) * b), d);
            return SDL_Vertex{at, c, SDL_FPoint{u0 + (u1 - u0) * ta, v1 + (v0 - v1) * tb}};
        };
        for (int i = 0; i < nx; ++i)
            for (int k = 0; k < ny; ++k) {
                int base = static_cast<int>(batch.vertices.size());
                batch.vertices.push_back(Vertex(sx[i][0], sy[k][0], tx[i][0], ty[k][0]));
                batch.vertices.push_back(Vertex(sx[i][1], sy[k][0], tx[i][1], ty[k][0]));
                batch.vertices.push_back(Vertex(sx[i][1], sy[k][1], tx[i][1], ty[k][1]));
                batch.vertices.push_back(Vertex(sx[i][0], sy[k][1], tx[i][0], ty[k][1]));
                // The corners run round the piece, so the two triangles share the diagonal from 0
                // to 2.
                for (int j : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(base + j);
            }
        ++drawn_;
    }
    // Must happen before the next camera sets its viewport, or the waiting triangles would land in
    // the wrong one.
    batch.Flush(r);
}

}  // namespace engine
