#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "core/Controller/BaseController.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/TurretType.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace engine {
class GameObject;
}
namespace Model::Data {
class NewGameData;
}
namespace Model::Basic {
class BuildingModel;
class MissionModel;
class ObjectModel;
}  // namespace Model::Basic

namespace Controller {

// Turns orders from the inventory bar into buildings on the map: keeps the ordered buildings
// until they are placed, asks for confirmation, runs placement mode with its preview, places
// buildings (and the headquarters and mission buildings of a new map) and keeps the registry of
// what stands.
class ConstructionController : public BaseController {
public:
    ConstructionController() = default;
    // A copy takes no state of the original.
    ConstructionController(const ConstructionController& other) : BaseController(other) {}

    std::shared_ptr<Model::Basic::BuildingModel> currentBuildingToPlace;
    bool inPlacementMode = false;
    std::map<std::string, std::shared_ptr<Model::Basic::BuildingModel>> preBuildings;
    engine::Vector3 lastPosition;
    engine::Ref<engine::GameObject> currentSuggestBuilding;
    bool tutorialpp = false, tutorialexo = false, tutorialturret = false, tutorialmm = false;
    // Where the middle of the preview's cells lies from its position: the pointer that stands
    // there places the preview on that position.
    engine::Vector3 previewMiddle() const { return previewMiddle_; }

    // Builds a fresh model of the type and places it at once, without costs; the model, or null
    // when the type has no design data or no template.
    std::shared_ptr<Model::Basic::BuildingModel> ConstructAndPlaceDirectly(Model::Enum::BuildingType type,
                                                                           engine::Vector3 position, bool centerOn,
                                                                           bool silent, bool automated);
    std::shared_ptr<Model::Basic::BuildingModel> ConstructAndPlaceDirectly(Model::Enum::TurretType type,
                                                                           engine::Vector3 position, bool centerOn,
                                                                           bool silent);
    engine::Routine DelayedMissionBuildingPlacement(std::shared_ptr<Model::Basic::MissionModel> mission);
    void SetPlacementMode(bool on, std::shared_ptr<Model::Basic::BuildingModel> building);
    void PrintConstructedBuildings() const;

    void OnMapSetUp();
    void OnGameNew(std::shared_ptr<Model::Data::NewGameData> data);
    void OnMapCenterAvailable(engine::Vector3 position);
    void Deconstruct(std::shared_ptr<Model::Basic::BuildingModel> model);
    void OnConstructionQuestion(std::shared_ptr<Model::Basic::BuildingModel> model);
    void OnPlacementInit(std::string id);
    void OnConstructionConfirmed(std::string) {}
    void OnConstructionAborted(std::string id);
    void OnClick();
    void OnPlacementAccept(std::string id);
    void OnPlacementAbort();
    void OnConstructionRequestDirect(std::shared_ptr<Model::Basic::BuildingModel> model);
    void OnTutorialPowerplant() { tutorialpp = true; }
    void OnTutorialExo() { tutorialexo = true; }
    void OnTutorialMinimap() { tutorialmm = true; }
    void OnTutorialTurret() { tutorialturret = true; }
    void OnUnitAdded(std::shared_ptr<Model::Basic::ObjectModel> m);

    void Awake() override;
    void Update() override;

protected:
    void UpdateListeners(bool toAdd) override;

private:
    std::shared_ptr<Model::Basic::BuildingModel> Place(const std::shared_ptr<Model::Basic::BuildingModel>& model,
                                                       bool centerOn, bool silent);
    void RaiseConstructionLevel(const Model::Basic::BuildingModel& m);
    void TutorialHooks(const Model::Basic::BuildingModel& given);
    engine::Routine FocusAtEndOfFrame(std::shared_ptr<Model::Basic::BuildingModel> model);
    void OnClickField(bool useLastPosition);
    // The cell to stand the building on so that the middle of its cells is under the screen point.
    engine::Vector3 PointerCell(const Model::Basic::BuildingModel& building, const engine::Vector3& screen) const;
    engine::Routine Suggest(std::shared_ptr<Model::Basic::BuildingModel> placeBuilding, engine::Vector3 position);
    void ClearPlacementFlow();
    void DropOrders();
    std::shared_ptr<Model::Basic::BuildingModel> GetModelById(const std::string& id) const;

    // Placings asked for while a placing is announcing itself wait until it has finished.
    int placingDepth_ = 0;
    std::deque<std::shared_ptr<Model::Basic::BuildingModel>> deferredDirect_;
    // Each preview routine's number; an older routine whose preview was replaced stops.
    int suggestGeneration_ = 0;
    // Where the middle of the preview's cells lies from its position.
    engine::Vector3 previewMiddle_;
};

}  // namespace Controller
