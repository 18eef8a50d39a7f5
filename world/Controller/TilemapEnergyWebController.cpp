/*
 * Adds up what the reported buildings give and turns the total into tiles on the energy layer. A
 * report changes the list of givers, stores the sum in GamePlayModel::ENERGY and starts the paint
 * routine, which reads that stored value after the end of the frame, so the value has to be
 * written first. When the tiles are set, the routine raises ENERGY_CHANGED with the sum taken
 * again from the list. Showing or hiding the web only switches the layer's state and leaves the
 * tiles alone.
 */
#include "world/Controller/TilemapEnergyWebController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/TutorialData.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/EnergyEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Strings/AnimNames.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Tilemap.h"
#include "engine/TilemapRenderer.h"
#include "engine/Transform.h"

namespace Controller {

using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Basic::GamePlayModel;
using Model::Strings::AnimNames;
using namespace Model::Event;

void TilemapEnergyWebController::UpdateListeners(bool toAdd) {
    TilemapBuildingSpaceController::UpdateListeners(toAdd);
    using Self = TilemapEnergyWebController;
    VexmoorExtension::UpdateListener(ConstructionEvent::ENERGY_GIVER_UPDATE, toAdd, this, &Self::OnEnergyGiverUpdate);
    VexmoorExtension::UpdateListener(EnergyEvent::ENERGY_ACTION_INITIATED, toAdd, this, &Self::OnShowWebMode);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_ENERGY, toAdd, this, &Self::OnTutorialEnergy);
}

void TilemapEnergyWebController::AddEnergyWeb() {
    if (energyMap) {
        if (auto* r = energyMap->gameObject().GetComponent<engine::TilemapRenderer>()) r->sortingOrder = -5;
        energyWebAnimator = energyMap->gameObject().GetComponent<engine::Animator>();
    }
    OnShowWebMode(false);
    // Givers belong to one map, so the list is emptied before the new map's buildings report.
    energyGivers.clear();
    // The routine does its painting after the end of the frame, so the base class call below is
    // done before the first tile is set.
    StartCoroutine(UpdateEnergyWebCR(), "UpdateEnergyWebCR");
    TilemapBuildingSpaceController::AddEnergyWeb();
}

int TilemapEnergyWebController::GetTotalEnergy() const {
    int total = 0;
    // Entries can be used without a null check because OnEnergyGiverUpdate lists a building only
    // after testing it.
    for (const auto& g : energyGivers) total += g->gainEnergy;
    return total;
}

void TilemapEnergyWebController::UpdateEnergyWeb() { StartCoroutine(UpdateEnergyWebCR(), "UpdateEnergyWebCR"); }

void TilemapEnergyWebController::OnEnergyGiverUpdate(std::shared_ptr<BuildingModel> giver, int amount) {
    // A report without a building still repaints, but has nothing to count.
    if (giver) {
        // A new building with 5 is listed, and a later 0 takes it off again. A listed one that
        // reports -3 stays and lowers the total by 3, while an unlisted one with -3 is not added.
        giver->gainEnergy = amount;
        auto it = std::find(energyGivers.begin(), energyGivers.end(), giver);
        if (it != energyGivers.end()) {
            // A negative report keeps the giver listed with its value.
            if (giver->gainEnergy == 0) energyGivers.erase(it);
        } else if (giver->gainEnergy > 0) {
            energyGivers.push_back(giver);
        }
    } else {
        engine::Debug::LogWarning("Energy web: an energy report came without a building");
    }
    GamePlayModel::ENERGY = GetTotalEnergy();
    StartCoroutine(UpdateEnergyWebCR(), "UpdateEnergyWebCR");
}

void TilemapEnergyWebController::OnShowWebMode(bool show) {
    // The tutorial reaction is raised once: the first show after OnTutorialEnergy clears the flag,
    // and hiding the web leaves it set.
    if (tutorial && show) {
        TutorialEvent::TUT_REACTION.Raise(std::make_shared<Model::Data::TutorialData>(true, 0.f, 0.f));
        tutorial = false;
    }
    PlayLayerState(energyWebAnimator.get(), energyMap, show ? AnimNames::TILEMAP_ACTIVE : AnimNames::TILEMAP_PASSIVE);
}

int TilemapEnergyWebController::WebWidth(int bWidth, int bHeight, int energy) {
    // The rectangle is 1.5 times as wide, relative to its height, as the map is. On a 40 by 30 map
    // an energy of 4 gives 40 * 1.5 / 30 * 4 = 8 cells. bHeight must not be zero, since the
    // quotient could not be converted to int.
    const float w = ((static_cast<float>(bWidth) * 1.5f) / static_cast<float>(bHeight)) * static_cast<float>(energy);
    // Halves go to the even neighbour under the default rounding mode.
    return static_cast<int>(std::nearbyint(w));
}

engine::Routine TilemapEnergyWebController::UpdateEnergyWebCR() {
    co_await engine::EndOfFrame{};
    if (!energyMap) {
        engine::Debug::LogError("Energy web: the scene has no energy layer");
        co_return;
    }
    const int e = GamePlayModel::ENERGY;
    const int w = WebWidth(b_width, b_height, e);
    energyMap->setSize(engine::Vector3Int(b_width, b_height, 0));
    if (engine::Transform* parent = energyMap->transform().parent()) parent->setPosition(MapCentering());
    energyMap->ClearAllTiles();

    auto web = gridTileEnergy;
    if (!web) {
        engine::Debug::LogError("Energy web: the tile \"energyweb\" is missing; painting it without a sprite");
        web = engine::Tile::Create("energyweb");
    }
    // The name is set on each paint because the cells are recognised by it, whatever name the tile
    // came with.
    web->name = "energyweb";

    const float width = static_cast<float>(b_width) * 2.7f;
    const float height = static_cast<float>(b_height) * 2.7f;
    // One main cell spans 2.7 fine cells, so a b_width of 15 gives a limit of 40.5 and fills
    // columns 0 to 40.
    for (int i = 0; static_cast<float>(i) < width; ++i)
        for (int j = 0; static_cast<float>(j) < height; ++j) energyMap->SetTile({i, j, 0}, emptyTile);

    // The rectangle follows the land shift and is not cut to the map.
    engine::Vector2Int shift;
    if (GamePlayModel::MISSION) shift = GamePlayModel::MISSION->landShift;
    // Returns the first fine cell of a centred span, moved by the shift s, which is itself in fine
    // cells. With s = 0, size 20 and extent 8 the start is main cell 6, or 16.2, cut to 16; the
    // loop below then runs to 16 + 21.6 and paints 16 to 37. An extent larger than the map gives a
    // negative start. An energy of zero paints no rectangle.
    const auto start = [](int s, int size, int extent) {
        const float sum = static_cast<float>(s) / 2.7f + static_cast<float>(size - extent) * 0.5f;
        return static_cast<int>(static_cast<double>(sum) * 2.7);
    };
    const int x0 = start(shift.x, b_width, w);
    const int y0 = start(shift.y, b_height, e);
    const float x1 = static_cast<float>(x0) + static_cast<float>(w) * 2.7f;
    const float y1 = static_cast<float>(y0) + static_cast<float>(e) * 2.7f;
    for (int i = x0; static_cast<float>(i) < x1; ++i)
        for (int j = y0; static_cast<float>(j) < y1; ++j) energyMap->SetTile({i, j, 0}, web);

    // The turbines' cells are taken at the layer's own depth, where the energy probes look: a
    // turbine stands in front of the layer, and its own depth would give cells of another plane.
    const float layerDepth = energyMap->transform().position().z;
    for (const auto& b : Model::Basic::ConstructionModel::constructedBuildings) {
        if (!b || b->buildingType != Model::Enum::BuildingType::WIND_TURBINE) continue;
        const engine::Vector3Int c = VexmoorExtension::RoundToInt(b->position);
        // The square reaches k units to each side of the rounded position: 7 by 7 points at level
        // 1, 9 by 9 at level 2 and 5 by 5 at other levels. It does not depend on the total energy.
        const int k = b->customLevel == 1 ? 3 : b->customLevel == 2 ? 4 : 2;
        for (int dx = -k; dx <= k; ++dx)
            for (int dy = -k; dy <= k; ++dy) {
                const engine::Vector3 p(static_cast<float>(c.x + dx), static_cast<float>(c.y + dy), layerDepth);
                energyMap->SetTile(energyMap->WorldToCell(p), web);
            }
    }
    // Raised after the last tile is set, so listeners that look at the layer find the new web.
    EnergyEvent::ENERGY_CHANGED.Raise(GetTotalEnergy());
}

}  // namespace Controller
