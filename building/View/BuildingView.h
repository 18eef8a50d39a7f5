#pragma once
#include <memory>
#include <string>

#include "core/Model/Enum/BuildingStateType.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/TurretType.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class Transform;
}  // namespace engine
namespace Design {
class BuildingSO;
}
namespace Model::Basic {
class BuildingModel;
class ObjectModel;
class TurretModel;
class UpgradeModel;
}  // namespace Model::Basic

namespace View::Buildings {

// The view of every building and turret on the map, and of the placement preview. It makes its
// model from the design data when it is created, checks the energy web once a second, burns and
// smoulders at low hit points, applies research of its own type, and ends with its effects.
//
// Building types with behaviour of their own derive from it and set their type before the model
// is made; plain buildings and (until turrets have their own view) turrets carry this view and
// name their type in the template ("initBuildingType", "initTurretType").
class BuildingView : public Generic::ObjectView {
public:
    BuildingView() = default;
    // A copy takes the template's settings; model, routines and found parts are its own.
    BuildingView(const BuildingView& other)
        : ObjectView(other), initBuildingType(other.initBuildingType), initTurretType(other.initTurretType) {}

    std::shared_ptr<Model::Basic::BuildingModel> buildingModel() const { return model_; }
    const std::shared_ptr<const Design::BuildingSO>& buildingSO() const { return buildingSO_; }

    Model::Enum::BuildingType initBuildingType = Model::Enum::BuildingType::NONE;
    // Set on turret templates: the model is then a turret model of this type.
    Model::Enum::TurretType initTurretType = Model::Enum::TurretType::NONE;

    std::string constructionAnim, idleAnim, suggestAnim, destroyAnim;

    // After placing: superweapons and features read, their announcements, the silent selection
    // 1.1 s later.
    void Init();
    void SwitchState(Model::Enum::BuildingStateType state);
    void ShowBuildCells(bool show);
    void ReadBuildCells();
    // Takes the energy sample again where the building stands now: a placed building is created
    // where its template stands and only then moved to its cell.
    virtual void ResampleEnergy();
    // The point at which the HUD and the camera aim; placing sets it at once, the start step again.
    virtual void DefineFocusPosition();
    engine::Transform* buildSpace() const { return buildSpace_.get(); }

    // The combat library's burn and smoulder effects. Until it fills these, a stand-in spawns the
    // plain effect templates.
    static inline void (*burnEffect)(engine::Transform& at, float radius, float size) = nullptr;
    static inline engine::GameObject* (*smolderEffect)(engine::Transform& parent, float magnitude) = nullptr;

    void ReadFields(const engine::FieldReader& fields) override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnCreated() override;
    void UpdateListeners(bool toAdd) override;
    void Selected(bool silent) override;

public:
    void UpdateDisplayObject() override;

protected:
    engine::Routine Terminate(bool silent) override;

    virtual void OnStarted();
    virtual void AddFeatureSpecifics();
    virtual void AddSuperWeaponSpecifics();
    virtual void FillConstructionDetails();
    virtual engine::Routine CheckEnergy();
    virtual engine::Routine PassiveBehaviour();
    virtual engine::Routine ActiveBehaviour();
    virtual void OnContact(engine::Collider& other);
    virtual void OnGainedEnergy();
    virtual void OnLostEnergy();
    virtual void OnNoEnergy();
    virtual void OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade);

    std::shared_ptr<Model::Basic::TurretModel> InitAsTurret();
    void AddAnimations(const std::string& name);
    void ReadModelFromDesignData();
    void ReadSuperWeapons();
    void ReadFeatures();
    engine::Routine InitSelection();
    // Starts the core's termination and waits for it: the end of every subclass's own.
    engine::Routine BaseTerminate(bool silent);
    bool IsSuggest() const;

    std::shared_ptr<Model::Basic::BuildingModel> model_;
    std::shared_ptr<const Design::BuildingSO> buildingSO_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Collider> coll_;
    engine::Ref<engine::Transform> buildSpace_;
    bool terminating_ = false;

private:
    void OnUpgradeLvlUpdated(int level, bool forced);
    void OnUnitUpdated(std::shared_ptr<Model::Basic::ObjectModel> m);
    void OnUnitRemoved(std::shared_ptr<Model::Basic::ObjectModel> m);
    void OnUpgradePerformedEvent(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) { OnUpgradePerformed(upgrade); }
    void Play(const std::string& state);
    engine::Routine DelayedReadBuildCells();
    engine::Routine DelayedShowBuildCells(bool show);
    void Burn();
    void StopSmolder();
};

}  // namespace View::Buildings
