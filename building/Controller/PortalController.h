#pragma once
#include <memory>
#include <vector>

#include "building/Controller/MapPlacementController.h"

namespace Tool {
class TemplateList;
}

namespace Controller {

// Puts the mission's portals at random free cells of every new map and hands them their
// strength and the land enemy groups they may send.
class PortalController : public MapPlacementController {
public:
    PortalController() = default;
    PortalController(const PortalController& other) : MapPlacementController(other) {}

    using Groups = std::vector<std::shared_ptr<const Tool::TemplateList>>;

    void OnMapSetup();
    // Portal strength by the running campaign and mission.
    static int Strength();
    // The first round(r * strength) land groups, never the last one.
    static Groups GroupsFor(int strength, float r);

protected:
    void UpdateListeners(bool toAdd) override;

private:
    engine::Routine OnPlaceBuildings(int count);
};

}  // namespace Controller
