#pragma once
#include <memory>

#include "core/Controller/BaseController.h"

namespace Model::Basic {
class MissionModel;
}

namespace Controller {

// Starts an endless skirmish and ends a lost one.
class SkirmishController : public BaseController {
public:
    void OnSkirmishSelected();
    void OnSkirmishFailed(std::shared_ptr<Model::Basic::MissionModel> mission);

protected:
    void UpdateListeners(bool toAdd) override;
};

}  // namespace Controller
