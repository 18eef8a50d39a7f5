#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Controller/BaseController.h"
#include "core/Model/Enum/SuperWeaponType.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace Model::Basic {
class BuildingModel;
class MissionModel;
class ObjectModel;
class SuperWeaponModel;
class UpgradeModel;
}  // namespace Model::Basic

namespace Controller {

// Keeps one entry per superweapon type that a building defined or research made available,
// charges each entry faster the more powered buildings carry it, announces readiness, lets the
// player pick a target cell and launches the weapon's flight there. The flight's impact starts
// the next charge.
class SuperWeaponController : public BaseController {
public:
    SuperWeaponController() = default;
    // A copy takes the settings; its list and target state start empty.
    SuperWeaponController(const SuperWeaponController& other) : BaseController(other), factorLimit(other.factorLimit) {}

    // "factorLimit".
    void ReadFields(const engine::FieldReader& fields) override;

    // The shortest tick of a countdown, in seconds.
    float factorLimit = 0.2f;
    // At most one entry per type; the entries are this controller's own clones.
    std::vector<std::shared_ptr<Model::Basic::SuperWeaponModel>> availSuperWpns;
    bool inTargetMode = false;
    // The weapon whose target is being chosen.
    std::shared_ptr<Model::Basic::SuperWeaponModel> currentTargetModel;
    // The target cursor, or none.
    engine::Ref<engine::GameObject> targetIndicator;

    // The flight views live in the combat folder, which fills this when it loads: it starts the
    // flight on a fresh copy of the weapon's template and answers whether the copy had a flight
    // view. Empty: the copy is left without a flight and the weapon stays ready.
    static inline bool (*initFlight)(engine::GameObject& flight,
                                     const std::shared_ptr<Model::Basic::SuperWeaponModel>& model) = nullptr;

    // The controller on the game object, or null.
    static SuperWeaponController* Find();

    void OnWeaponDefined(std::shared_ptr<Model::Basic::SuperWeaponModel> model);
    void OnWeaponResearched(std::shared_ptr<Model::Basic::SuperWeaponModel> model);
    void OnBuildingDestroyed(std::shared_ptr<Model::Basic::BuildingModel> building);
    void OnBuildingGainedEnergy(std::shared_ptr<Model::Basic::BuildingModel> building);
    void OnLaunched(std::shared_ptr<Model::Basic::SuperWeaponModel> model);
    void ResetWeapon(std::shared_ptr<Model::Basic::SuperWeaponModel> model);
    void SelectTargetMode(std::shared_ptr<Model::Basic::SuperWeaponModel> model);
    void OnClick();
    void LaunchWeapon(std::shared_ptr<Model::Basic::SuperWeaponModel> model);
    void OnResetAll(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnMenuMain();
    void OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade);
    // Leaves target mode unless the model is a superweapon (its own launch item was clicked);
    // the back key calls it with no model.
    void OnDisableTargetMode(std::shared_ptr<Model::Basic::ObjectModel> model);

    // Starts the charge routines, one per superweapon type.
    void Init();
    std::shared_ptr<Model::Basic::SuperWeaponModel> WpnExists(const Model::Basic::SuperWeaponModel& model) const;
    std::shared_ptr<Model::Basic::SuperWeaponModel> WpnExists(Model::Enum::SuperWeaponType type) const;

protected:
    void Awake() override;
    void UpdateListeners(bool toAdd) override;

private:
    void AddSuperWeapon(const std::shared_ptr<Model::Basic::SuperWeaponModel>& model, bool isJustUpdated);
    void ActivateSuperWeapon(Model::Basic::SuperWeaponModel& model);
    void LeaveTargetMode();
    void DestroyIndicator();
    engine::Routine CountDownSuperWeapon(Model::Enum::SuperWeaponType wpnType);
    // Carriers already taken off the counts (unpowered or destroyed), by building id: a
    // building that loses its energy and is destroyed later counts off once.
    std::set<std::string> uncounted_;
    // The flight of each launched weapon until its impact. A flight removed before it (a new
    // map clears every projectile) would otherwise leave its weapon uncharged for good.
    std::map<Model::Enum::SuperWeaponType, engine::Ref<engine::GameObject>> flights_;
};

}  // namespace Controller
