#pragma once
#include "building/View/BuildingView.h"

namespace Model::Basic {
class MissionModel;
}

namespace View::Buildings {

// The headquarters: pays its income every cycle whether powered or not, clears the deposits and
// rifts it is placed on, and on a phone offers a rewarded revive when the last one falls.
class BuildingHeadquartersView : public BuildingView {
public:
    BuildingHeadquartersView() = default;
    BuildingHeadquartersView(const BuildingHeadquartersView& other) : BuildingView(other) {}

    // Whether this headquarters fell and waits for the answer to its revive offer.
    bool awaitingRevive() const { return awaitingRevive_; }

protected:
    void UpdateListeners(bool toAdd) override;
    engine::Routine Terminate(bool silent) override;
    void FillConstructionDetails() override;
    engine::Routine ActiveBehaviour() override;
    void OnContact(engine::Collider& other) override;
    void OnGainedEnergy() override {}
    void OnLostEnergy() override {}
    void OnNoEnergy() override {}

private:
    void OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission);
    void AdAccepted();
    void AdRejected();

    bool awaitingRevive_ = false;
};

}  // namespace View::Buildings
