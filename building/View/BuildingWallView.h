#pragma once
#include <string>

#include "building/View/BuildingView.h"
#include "core/Model/Enum/CardinalDirectionType.h"
#include "core/Model/Enum/WallType.h"
#include "core/Model/Library/TemplateId.h"

namespace Tool {
class WallCollisionSignaler;
}

namespace View::Buildings {

// A wall: shows the piece that fits the sides on which neighbour walls touch it, and heals
// itself every second once its self-healing is researched and it stands in the energy web.
class BuildingWallView : public BuildingView {
public:
    BuildingWallView() = default;
    BuildingWallView(const BuildingWallView& other) : BuildingView(other) {}

    Model::Enum::WallType wallType = Model::Enum::WallType::STRAIGT_EW;
    engine::Ref<engine::GameObject> currentWall;
    engine::Ref<Tool::WallCollisionSignaler> southSensor, northSensor, eastSensor, westSensor;
    bool southConnected = false, northConnected = false, eastConnected = false, westConnected = false;
    bool hasSelfHealing = false;
    engine::Ref<engine::GameObject> selfHealingAddition;

    // Takes the piece that fits the connected sides; a new shape gets a new piece and sensors.
    void UpdateWalltype();
    // A neighbour wall is going: the sides it touched are free again.
    void ForgetNeighbour(const engine::GameObject* wall);
    // The piece for the sides on which a neighbour touches.
    static Model::Enum::WallType WalltypeByNeighbours(bool south, bool north, bool east, bool west);
    static TemplateId PieceTemplate(Model::Enum::WallType type);
    Model::Enum::WallType GetWalltypeByNeighbours() const;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
    void OnStarted() override;
    engine::Routine ActiveBehaviour() override;
    void OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) override;

private:
    engine::Routine RefreshWall();
    void InitWall();
    void ReadSensors();
    void AddSensorListeners();
    void RemoveSensorListeners();
    void OnNorthEnter(engine::GameObject* c) { CollisionChange(c, Model::Enum::CardinalDirectionType::NORTH, true); }
    void OnSouthEnter(engine::GameObject* c) { CollisionChange(c, Model::Enum::CardinalDirectionType::SOUTH, true); }
    void OnEastEnter(engine::GameObject* c) { CollisionChange(c, Model::Enum::CardinalDirectionType::EAST, true); }
    void OnWestEnter(engine::GameObject* c) { CollisionChange(c, Model::Enum::CardinalDirectionType::WEST, true); }
    void OnNorthExit(std::string n, engine::GameObject* w) { SideLeft(n, w, Model::Enum::CardinalDirectionType::NORTH); }
    void OnSouthExit(std::string n, engine::GameObject* w) { SideLeft(n, w, Model::Enum::CardinalDirectionType::SOUTH); }
    void OnEastExit(std::string n, engine::GameObject* w) { SideLeft(n, w, Model::Enum::CardinalDirectionType::EAST); }
    void OnWestExit(std::string n, engine::GameObject* w) { SideLeft(n, w, Model::Enum::CardinalDirectionType::WEST); }
    void CollisionChange(engine::GameObject* connector, Model::Enum::CardinalDirectionType side, bool enter);
    // A neighbour's connector went: when its wall went with it, that side is free again.
    void SideLeft(const std::string& name, engine::GameObject* otherWall, Model::Enum::CardinalDirectionType side);
    void SetConnected(const std::string& name, engine::GameObject* otherWall, Model::Enum::CardinalDirectionType side,
                      bool enter);
    engine::GameObject* GetSelfHealingObj();
    void ActivateSelfHealingWall(int hpPlus);

    // The neighbour wall on each side (north, south, east, west), while one touches it.
    engine::Ref<engine::GameObject> neighbours_[4];
    // Each refresh's number; an older refresh whose piece was replaced stops.
    int refreshGeneration_ = 0;
};

}  // namespace View::Buildings
