/*
 * Draws a fading beam for each shot. The line's own colours are saved when it is found, and the
 * line is then hidden; a shot places its two ends and starts a routine that restores the colours,
 * holds them and lowers their alpha. The line can go away during a wait, so the routine tests it
 * again after waiting.
 */
#include "combat/View/Weapons/RailgunTrailView.h"

#include "combat/Extension/BattleExtension.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"

namespace View::Weapons {

VEXMOOR_REGISTER_COMPONENT(RailgunTrailView, "RailgunTrailView");

namespace {
std::string Text(const engine::Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
}  // namespace

void RailgunTrailView::GetElements() {
    line = gameObject().GetComponentInChildren<engine::LineRenderer>(true);
    if (line) {
        // The colours must be saved before the line is made invisible, or a shot would restore the
        // invisible colour.
        startCol = line->startColor;
        endCol = line->endColor;
        // Nothing to show until the first shot.
        const engine::Color invisible = Model::Basic::GraphicsConfigModel::INVISIBLE_COLOR;
        line->SetColors(invisible, invisible);
    }
}

void RailgunTrailView::StartFire(const std::shared_ptr<Model::Basic::ProjectileModel>& proj) {
    if (!proj || !line) return;
    // Rotating the forward vector by the projectile's direction gives the way the shot points.
    const engine::Vector3 forward = proj->direction * engine::Vector3::forward();
    const engine::Vector3 far = Extension::BattleExtension::GetBehindPosition(proj->destination, forward, 5.f);
    engine::Debug::Log("RailgunTrailView:StartFire " + Text(proj->destination) + " / " + Text(far));
    line->SetPositions({transform().position(), far});
    StartCoroutine(Fade(), "Fade");
}

engine::Routine RailgunTrailView::Fade() {
    if (!line) co_return;
    line->SetColors(startCol, endCol);
    co_await engine::WaitForSeconds{lifeTime};
    // The hundred steps take alpha from 1 down to 0.01, for example 0.75 at step 25; the invisible
    // colour after the loop removes the rest. Only alpha is replaced, so the hues stay.
    for (int i = 0; i < 100; ++i) {
        if (!line) co_return;
        const float alpha = 1.f - 0.01f * static_cast<float>(i);
        engine::Color s = line->startColor;
        engine::Color e = line->endColor;
        s.a = alpha;
        e.a = alpha;
        line->SetColors(s, e);
        co_await engine::WaitForSeconds{fadeTime / 200.f};
    }
    if (!line) co_return;
    const engine::Color invisible = Model::Basic::GraphicsConfigModel::INVISIBLE_COLOR;
    line->SetColors(invisible, invisible);
}

void RailgunTrailView::ReadFields(const engine::FieldReader& fields) {
    ObjectView::ReadFields(fields);
    fields.Read("lifeTime", lifeTime);
    fields.Read("fadeTime", fadeTime);
}

}  // namespace View::Weapons
