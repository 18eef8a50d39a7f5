/*
 * Checks the values that models, design data and other records hold straight after construction,
 * and how enum values turn into names and back. The defaults form one table: each row names a
 * default, builds a fresh object, reads one member and compares it as a number. Design defaults
 * reach the game through models whose asset omits a key, so a changed row can mean changed
 * behaviour without any change to the data. The name test covers exact names, another letter case,
 * unknown text and a value outside the enum.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Design/EnemySO.h"
#include "core/Design/MissionSO.h"
#include "core/Design/ProjectileSO.h"
#include "core/Design/SuperWeaponSO.h"
#include "core/Design/TransporterBehaviourSO.h"
#include "core/Design/TurretSO.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Basic/WaveSO.h"
#include "core/Model/Data/DecalFXData.h"
#include "core/Model/Enum/WallType.h"
#include "core/Tool/WaveList.h"

namespace {

using namespace Model::Basic;
using namespace Model::Enum;

// A default as a number: enums by value, bools as 0/1.
struct Case {
    // Printed when the row fails; all rows share one check, so this text is what tells them apart.
    const char* what;
    // Runs when the loop calls it, so each row reads a new object. The temporary lives until the
    // return expression is finished, which is long enough to follow a pointer it owns, such as
    // circleBehaviourData, and copy the number out.
    std::function<double()> actual;
    // Rows about pointers compare with nullptr first, so there 0 stands for null.
    double expected;
};

// Goes through int because a scoped enum does not convert to a number by itself. Once converted,
// values of different enums can be compared, so the compiler no longer notices a row that names
// the wrong enum.
template <class E>
double V(E e) {
    return static_cast<double>(static_cast<int>(e));
}

// The same setting can start out differently on the two sides. MissionModel begins with
// construction and upgrade levels of 1, MissionSO with 10; ProjectileModel's cluster effect is
// DESTFX_EXPLO_S, ProjectileSO's is DESTFX_NAPALM_CLUSTER_01. A change to one side does not call
// for the same change to the other.
TEST(ModelDefaultsTest, FreshModelsAndRecordsHoldTheirDefaults) {
    // Two kinds of empty occur. buildCells is an existing list of size 0, while resourceCells,
    // waveLists and decalFXData start as null. The four behaviour records read through EnemyModel
    // must also exist in a fresh model, or their rows would dereference null instead of reporting
    // a difference.
    const std::vector<Case> cases = {
        // Hit points stay 1 until design data is applied.
        {"ObjectModel.hp", [] { return ObjectModel().hp; }, 1},
        {"ObjectModel.maxHp", [] { return ObjectModel().maxHp; }, 1},
        {"ObjectModel.objectType", [] { return V(ObjectModel().objectType); }, V(ObjectType::NONE)},
        // The turret-typed fields nothing sets hold value 0, not NONE (100).
        {"TurretModel.turretType", [] { return V(TurretModel().turretType); }, 0},
        {"UpgradeModel.turretType", [] { return V(UpgradeModel().turretType); }, 0},
        {"TurretModel.defenseType", [] { return V(TurretModel().defenseType); }, V(DefenseType::ANTI_ALL)},
        {"TurretModel.fireInterval", [] { return TurretModel().fireInterval; }, 1},
        {"TurretModel.objectType", [] { return V(TurretModel().objectType); }, V(ObjectType::NONE)},
        {"UpgradeModel.objectType", [] { return V(UpgradeModel().objectType); }, V(ObjectType::UPGRADE)},
        {"UpgradeModel.isResearched", [] { return UpgradeModel().isResearched; }, 0},
        {"SuperWeaponModel.objectType", [] { return V(SuperWeaponModel().objectType); }, V(ObjectType::SUPERWEAPON)},
        {"SuperWeaponModel.isResearched", [] { return SuperWeaponModel().isResearched; }, 1},
        {"BuildingModel.stateType", [] { return V(BuildingModel().stateType); }, V(BuildingStateType::CONSTRUCTION)},
        {"BuildingModel.destFXTemplate", [] { return V(BuildingModel().destFXTemplate); }, V(TemplateId::DESTFX_EXPLO_M)},
        {"BuildingModel.destFXScale.y", [] { return BuildingModel().destFXScale.y; }, 1},
        {"BuildingModel.buildCells", [] { return static_cast<double>(BuildingModel().buildCells->size()); }, 0},
        {"ProjectileModel.damageType", [] { return V(ProjectileModel().damageType); }, V(ProjectileDamageType::NME_ALL)},
        {"ProjectileModel.targetEnemyType", [] { return V(ProjectileModel().targetEnemyType); }, V(DefenseType::ANTI_ALL)},
        {"ProjectileModel.projectileTemplate", [] { return V(ProjectileModel().projectileTemplate); },
         V(TemplateId::PROJECTILE_MACHINEGUN)},
        {"ProjectileModel.destFX", [] { return V(ProjectileModel().destFX); }, V(TemplateId::DESTFX_EXPLO_S)},
        {"ProjectileModel.destFXCluster", [] { return V(ProjectileModel().destFXCluster); }, V(TemplateId::DESTFX_EXPLO_S)},
        {"ProjectileModel.salves", [] { return ProjectileModel().salves; }, 1},
        {"ProjectileModel.salveInterval", [] { return ProjectileModel().salveInterval; }, 0.2f},
        {"ProjectileModel.rotateByDirection", [] { return ProjectileModel().rotateByDirection; }, 1},
        {"ProjectileModel.destFXClusterSize", [] { return ProjectileModel().destFXClusterSize; }, 0.8f},
        {"ProjectileModel.decalFXData", [] { return ProjectileModel().decalFXData != nullptr; }, 0},
        {"EnemyModel.enemyStateType", [] { return V(EnemyModel().enemyStateType); }, V(EnemyStateType::IDLE)},
        {"EnemyModel.destFX", [] { return V(EnemyModel().destFX); }, V(TemplateId::DESTFX_EXPLO_S)},
        {"EnemyModel.dropsRecyclableMaterial", [] { return EnemyModel().dropsRecyclableMaterial; }, 1},
        {"EnemyModel.circleRadius", [] { return EnemyModel().circleBehaviourData->circleRadius; }, 5},
        {"EnemyModel.magnitude", [] { return EnemyModel().flybyBehaviourData->magnitude; }, 5},
        {"EnemyModel.deployDistanceTolerance", [] { return EnemyModel().transporterBehaviourData->deployDistanceTolerance; }, 18},
        {"EnemyModel.inlandOffset", [] { return EnemyModel().coastPatrolBehaviourData->inlandOffset; }, 5},
        {"ResourceModel.resourceCells", [] { return ResourceModel().resourceCells != nullptr; }, 0},
        {"MissionModel.missionType", [] { return V(MissionModel().missionType); }, V(MissionType::SURVIVE_ALL_WAVES)},
        {"MissionModel.worldType", [] { return V(MissionModel().worldType); }, V(WorldType::JUNGLE_COAST)},
        {"MissionModel.maxConstructionLevel", [] { return MissionModel().maxConstructionLevel; }, 1},
        {"MissionModel.maxUpgradeLevel", [] { return MissionModel().maxUpgradeLevel; }, 1},
        {"MissionModel.startCash", [] { return MissionModel().startCash; }, 5000},
        {"MissionModel.startMaterials", [] { return MissionModel().startMaterials; }, 200},
        {"MissionModel.turretInFocus", [] { return V(MissionModel().turretInFocus); }, 100},
        {"MissionModel.hill4", [] { return MissionModel().hill4; }, 1},
        {"MissionModel.vegetationLayerChance", [] { return MissionModel().vegetationLayerChance; }, 1},
        {"MissionModel.groundCoverLayerChance", [] { return MissionModel().groundCoverLayerChance; }, 0.5f},
        {"MissionModel.hasRepairDepots", [] { return MissionModel().hasRepairDepots; }, 1},
        {"MissionModel.waveLists", [] { return MissionModel().waveLists != nullptr; }, 0},
        {"DecalFXData.scale.y", [] { return Model::Data::DecalFXData().scale.y; }, 1.2f},
        {"DecalFXData.decalType", [] { return V(Model::Data::DecalFXData().decalType); }, V(DecalFXType::NONE)},
        // Design data defaults differ from the models' in places.
        {"MissionSO.maxConstructionLevel", [] { return Design::MissionSO().maxConstructionLevel; }, 10},
        {"MissionSO.maxUpgradeLevel", [] { return Design::MissionSO().maxUpgradeLevel; }, 10},
        {"MissionSO.turretInFocus", [] { return V(Design::MissionSO().turretInFocus); }, 100},
        {"ProjectileSO.projectileTemplate", [] { return V(Design::ProjectileSO().projectileTemplate); },
         V(ProjectileType::MACHINEGUN)},
        {"ProjectileSO.DestFxTemplate", [] { return V(Design::ProjectileSO().DestFxTemplate); }, V(DestFXType::DESTFX_EXPLO_S)},
        {"ProjectileSO.destFXCluster", [] { return V(Design::ProjectileSO().destFXCluster); },
         V(DestFXType::DESTFX_NAPALM_CLUSTER_01)},
        {"SuperWeaponSO.isResearched", [] { return Design::SuperWeaponSO().isResearched; }, 1},
        {"TurretSO.defenseType", [] { return V(Design::TurretSO().defenseType); }, V(DefenseType::ANTI_ALL)},
        {"EnemySO.navMeshRadius", [] { return Design::EnemySO().navMeshRadius; }, 0.5f},
        {"EnemySO.destFX", [] { return V(Design::EnemySO().destFX); }, V(DestFXType::DESTFX_EXPLO_S)},
        {"TransporterBehaviourSO.deployOffset", [] { return Design::TransporterBehaviourSO().deployOffset; }, 4},
        {"WaveSO.waveInterval", [] { return WaveSO().waveInterval; }, 1},
        {"WaveList.buildupTime", [] { return Tool::WaveList().buildupTime; }, 120},
        // Values of the enums that design lists are indexed by.
        {"TurretType.NONE", [] { return V(TurretType::NONE); }, 100},
        {"DestFXType.NONE", [] { return V(DestFXType::NONE); }, 1000},
        {"BuildingType.ANY", [] { return V(BuildingType::ANY); }, 11},
        {"FeatureType.LVLUP_TURRET_FLAK4000", [] { return V(FeatureType::LVLUP_TURRET_FLAK4000); }, 41},
        {"MissionType.NONE", [] { return V(MissionType::NONE); }, 14},
    };
    // Narrowing both sides to float brings a default such as 0.2f back unchanged after its trip
    // through double. Whole numbers such as 5000 are exact in a float, but above 2^24 neighbouring
    // integers could compare as equal. EXPECT does not end the test, so one run reports each row
    // that differs.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(static_cast<float>(c.actual()), static_cast<float>(c.expected)) << c.what;
}

TEST(ModelDefaultsTest, EnumNamesRoundTripIgnoringCase) {
    // INFINITY is a macro in the C math header, so the enumerator carries a trailing underscore.
    // ToName leaves it out, and ParseName finds the enumerator again from the bare name.
    EXPECT_EQ(ToName(TurretType::INFINITY_), "INFINITY");
    EXPECT_EQ(ParseName<TurretType>("infinity"), TurretType::INFINITY_);
    // The text has to follow the enumerator's own spelling, STRAIGT_SN, since data is matched
    // against that name.
    EXPECT_EQ(ParseName<WallType>("STRAIGT_SN"), WallType::STRAIGT_SN);
    // Unknown text gives an empty optional, so it cannot be mistaken for an enumerator whose value
    // is 0.
    EXPECT_EQ(ParseName<TurretType>("NOPE"), std::nullopt);
    // A value outside the enum prints as its number rather than failing.
    EXPECT_EQ(ToName(static_cast<TurretType>(77)), "77");
}

}  // namespace
