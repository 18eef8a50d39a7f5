#pragma once
#include <memory>
#include <string>

#include "ui/View/InventoryItemView.h"

namespace Model::Basic {
class BuildingModel;
class MissionModel;
}  // namespace Model::Basic

namespace View::UI {

// The item of a building: a double click orders it, the confirmed order is paid and built over
// its time, and a click on the finished item starts placing it.
class BuildingItemView : public InventoryItemView {
public:
    BuildingItemView() = default;
    BuildingItemView(const BuildingItemView& other) : InventoryItemView(other) {}

    // The item's model in its own type (the same object as the base's `model`).
    std::shared_ptr<Model::Basic::BuildingModel> model;
    // An order is running, or finished and not yet placed.
    bool constructing = false;
    // The tutorial waits for a power plant to be built.
    bool tutorial = false;

    using InventoryItemView::Init;
    void Init(const std::shared_ptr<Model::Basic::ObjectModel>& objModel) override;
    engine::Routine InProgress(int seconds) override;

    void OnConstructionStart(const std::string& id);
    void OnConstructionComplete(const std::string& id);
    void OnConstructionReset(std::shared_ptr<Model::Basic::BuildingModel> building);
    void OnTutorial();
    // The order was paid and not yet placed.
    bool HasPaidOrder() const { return paid_; }

protected:
    void OnClick() override;
    void OnDoubleClick() override;
    void UpdateListeners(bool toAdd) override;
    void OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission);
    // Sets both model fields; the typed one may stay empty for a model of another kind.
    void SetModel(const std::shared_ptr<Model::Basic::BuildingModel>& building);
    void ResetOrder();

private:
    void OnDestroy() override;
    engine::RoutineHandle progressRoutine_;
    // Paid and not yet placed: the payment goes back when the item is removed from the bar.
    bool paid_ = false;
    // The game the order was paid in; a payment never flows into another mission's stock.
    std::weak_ptr<Model::Basic::MissionModel> paidIn_;

};

}  // namespace View::UI
