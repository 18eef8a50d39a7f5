#pragma once
#include <memory>

#include "ui/View/BaseUpgradeItemView.h"

namespace Model::Basic {
class SuperWeaponModel;
}

namespace View::UI {

// The research item of a superweapon: finishing it hands the weapon to the superweapon controller
// and shows the superweapon tab.
class ResearchSuperWeaponItemView : public BaseUpgradeItemView {
public:
    ResearchSuperWeaponItemView() = default;
    ResearchSuperWeaponItemView(const ResearchSuperWeaponItemView& other)
        : BaseUpgradeItemView(other), researchSprite(other.researchSprite) {}

    std::shared_ptr<Model::Basic::SuperWeaponModel> model;
    // The type picture of every superweapon research (set on the template).
    std::shared_ptr<engine::Sprite> researchSprite;

    void OnResearchComplete() override;
    void PerformUpgrade() override;
    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void OnModelSet() override;
};

}  // namespace View::UI
