#pragma once
#include <memory>

#include "ui/View/BuildingItemView.h"

namespace Model::Basic {
class TurretModel;
}

namespace View::UI {

// The item of a turret: a building item whose turret may be withheld while the feature that
// allows it (flamethrowers, radar for artillery) is off.
class TurretItemView : public BuildingItemView {
public:
    TurretItemView() = default;
    TurretItemView(const TurretItemView& other) : BuildingItemView(other) {}

    std::shared_ptr<Model::Basic::TurretModel> model;

    using BuildingItemView::Init;
    void Init(const std::shared_ptr<Model::Basic::ObjectModel>& objModel) override;
    void OnBuildingDestroyed(std::shared_ptr<Model::Basic::BuildingModel> building);

protected:
    void UpdateListeners(bool toAdd) override;

private:
    // True (and the item removed) when the turret is not allowed now.
    bool RemoveWhenWithheld();
};

}  // namespace View::UI
