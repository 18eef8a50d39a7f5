#pragma once
#include <memory>
#include <vector>

#include "engine/Animator.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "world/Controller/TilemapBuildingSpaceController.h"

namespace Controller {

// Keeps the buildings that give energy and paints the energy web on the fine energy layer: a
// rectangle around the map's centre that grows with the total energy, and a square around
// every wind turbine. Buildings and the placement grid test the tile name "energyweb".
class TilemapEnergyWebController : public TilemapBuildingSpaceController {
public:
    TilemapEnergyWebController() = default;
    // Settings only: the givers belong to the map being played.
    TilemapEnergyWebController(const TilemapEnergyWebController& other) : TilemapBuildingSpaceController(other) {}

    void UpdateListeners(bool toAdd) override;

    int GetTotalEnergy() const;
    void UpdateEnergyWeb();
    void ShowWebTrue() { OnShowWebMode(true); }
    void HideWebTrue() { OnShowWebMode(false); }

    void OnEnergyGiverUpdate(std::shared_ptr<Model::Basic::BuildingModel> giver, int amount);
    void OnShowWebMode(bool show);
    void OnTutorialEnergy() { tutorial = true; }

    const std::vector<std::shared_ptr<Model::Basic::BuildingModel>>& EnergyGivers() const { return energyGivers; }

    // Width in main cells of the central rectangle for a height of `energy` main cells.
    static int WebWidth(int bWidth, int bHeight, int energy);

    bool tutorial = false;

protected:
    void AddEnergyWeb() override;

private:
    engine::Routine UpdateEnergyWebCR();

    engine::Ref<engine::Animator> energyWebAnimator;
    std::vector<std::shared_ptr<Model::Basic::BuildingModel>> energyGivers;
};

}  // namespace Controller
