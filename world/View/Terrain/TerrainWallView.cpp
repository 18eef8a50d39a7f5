/*
 * Start fixes the wall's depth first, so that happens even when the collider or cut-out is absent
 * and the fitting is skipped.
 */
#include "world/View/Terrain/TerrainWallView.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "engine/BoxCollider.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace View::Terrain {

VEXMOOR_REGISTER_COMPONENT(TerrainWallView, "TerrainWallView");

void TerrainWallView::Start() {
    engine::Vector3 p = transform().position();
    p.z = Model::Basic::GraphicsConfigModel::Z_TERRAINWALL;
    transform().setPosition(p);
    auto* box = GetComponent<engine::BoxCollider>();
    engine::Transform* cutout = Extension::VexmoorExtension::FindDeepChild(&transform(), "Navmesh_Cutout");
    if (!box || !cutout) return;
    // A box of size 4 by 2 gives scale (4, 2, 10). Fitting happens only here, so a later change to
    // the collider does not reach the cut-out.
    cutout->setLocalScale(engine::Vector3(box->size().x, box->size().y, 10.f));
    cutout->setLocalPosition(engine::Vector3(box->center().x, box->center().y, cutout->localPosition().z));
}

}  // namespace View::Terrain
