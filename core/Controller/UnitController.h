#pragma once
#include <memory>

#include "core/Controller/BaseController.h"

namespace Model::Basic {
class MissionModel;
class ObjectModel;
}  // namespace Model::Basic

namespace Controller {

// Keeps the unit lists of UnitsModel up to date from the unit events; empties them when a
// mission or a skirmish starts.
class UnitController : public BaseController {
public:
    void OnUnitAdded(std::shared_ptr<Model::Basic::ObjectModel> model);
    void OnUnitRemoved(std::shared_ptr<Model::Basic::ObjectModel> model);
    void OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission);

protected:
    void UpdateListeners(bool toAdd) override;
};

}  // namespace Controller
