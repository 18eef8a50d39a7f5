#pragma once
#include <memory>

#include "core/View/Generic/ObjectView.h"

namespace Model::Basic {
class ResourceModel;
}

namespace View::Resources {

// Base of everything the player harvests on the map. Its hit points are the amount left; the
// map-object base ends it once a harvest takes them to zero.
class ResourceView : public View::Generic::ObjectView {
public:
    ResourceView() = default;
    ResourceView(const ResourceView& other) : ObjectView(other), amount(other.amount) {}

    std::shared_ptr<Model::Basic::ResourceModel> model;

    // The next harvest takes all that is left.
    void FlagInstantlyHarvestable();
    // Harvests once, as a click inside the energy web does.
    virtual void HarvestEffect();

    int Amount() const { return amount; }
    int MaxAmount() const { return maxAmount; }

protected:
    void OnCreated() override;
    void Selected(bool silent) override;
    engine::Routine Terminate(bool silent) override;
    // Harvest clicks count only inside the energy web and outside placement mode.
    bool MayHarvest() const;

    int amount = 1;
    int maxAmount = 0;
};

}  // namespace View::Resources
