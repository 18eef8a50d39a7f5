/*
 * Declares a research item with a typed upgrade model beside the base one; copying passes on only
 * the base part, leaving that model empty.
 */
#pragma once
#include <memory>

#include "ui/View/BaseUpgradeItemView.h"

namespace Model::Basic {
class UpgradeModel;
}

namespace View::UI {

// The research item of a turret level-up.
class TurretLevelupItemView : public BaseUpgradeItemView {
public:
    TurretLevelupItemView() = default;
    TurretLevelupItemView(const TurretLevelupItemView& other) : BaseUpgradeItemView(other) {}

    std::shared_ptr<Model::Basic::UpgradeModel> model;

protected:
    void OnModelSet() override;
};

}  // namespace View::UI
