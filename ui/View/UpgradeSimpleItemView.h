#pragma once
#include <memory>

#include "ui/View/BaseUpgradeItemView.h"

namespace Model::Basic {
class UpgradeModel;
}

namespace View::UI {

// The research item of an upgrade or a building feature.
class UpgradeSimpleItemView : public BaseUpgradeItemView {
public:
    UpgradeSimpleItemView() = default;
    UpgradeSimpleItemView(const UpgradeSimpleItemView& other) : BaseUpgradeItemView(other) {}

    std::shared_ptr<Model::Basic::UpgradeModel> model;

protected:
    void OnModelSet() override;
};

}  // namespace View::UI
