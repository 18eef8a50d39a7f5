/*
 * Maps an upgrade or feature type to the command class that researches it and returns the filled
 * model. Each path runs the same steps: create the command in a shared_ptr, call its virtual fill,
 * then take the model from it. A model whose fill stored the command in `view` keeps that command
 * alive after the function returns; otherwise the command dies here and only the model survives.
 * Install puts both Make overloads into the hooks of the model layer, and the initializer at the
 * end runs it during static initialization, so no explicit setup call is needed.
 */
#include "building/View/Upgrades/UpgradeCommandFactory.h"

#include <string_view>

#include "building/View/Upgrades/UpgradeHQDefenseView.h"
#include "building/View/Upgrades/UpgradeHQDefenseEnhancedView.h"
#include "building/View/Upgrades/UpgradeHQDefenseExtremeView.h"
#include "building/View/Upgrades/UpgradeHQEnergyView.h"
#include "building/View/Upgrades/UpgradeHQEnergyEnhancedView.h"
#include "building/View/Upgrades/UpgradeHQEnergyExtremeView.h"
#include "building/View/Upgrades/UpgradeHQResourceView.h"
#include "building/View/Upgrades/UpgradeHQResourceEnhancedView.h"
#include "building/View/Upgrades/UpgradeHQResourceExtremeView.h"
#include "building/View/Upgrades/UpgradeTurretDefenseView.h"
#include "building/View/Upgrades/UpgradeTurretDefenseEnhancedView.h"
#include "building/View/Upgrades/UpgradeTurretDefenseExtremeView.h"
#include "building/View/Upgrades/UpgradeTurretDamageView.h"
#include "building/View/Upgrades/UpgradeTurretDamageEnhancedView.h"
#include "building/View/Upgrades/UpgradeTurretDamageExtremeView.h"
#include "building/View/Upgrades/UpgradeTurretSuperboostView.h"
#include "building/View/Upgrades/UpgradeSWpnDamageView.h"
#include "building/View/Upgrades/UpgradeSWpnDamageEnhancedView.h"
#include "building/View/Upgrades/UpgradeSWpnDamageExtremeView.h"
#include "building/View/Features/FeatureOSOilToExoView.h"
#include "building/View/Features/FeatureInstantHarvestView.h"
#include "building/View/Features/FeatureAutoRecycleView.h"
#include "building/View/Features/FeatureOSOilToEnergyView.h"
#include "building/View/Features/FeatureDoubleExoView.h"
#include "building/View/Features/FeatureTripeExoView.h"
#include "building/View/Features/FeatureWindTurbineEnergyEnhancedView.h"
#include "building/View/Features/FeatureWindTurbineEnergyExtremeView.h"
#include "building/View/Features/FeatureMineTurretIncreasedMaxMinesView.h"
#include "building/View/Features/FeatureClusterMineTurretIncreasedMaxMinesView.h"
#include "building/View/Features/FeatureNuclearMineTurretIncreasedMaxMinesView.h"
#include "building/View/Features/FeatureDoubleMoneyView.h"
#include "building/View/Features/FeatureTripleMoneyView.h"
#include "building/View/Features/FeaturePowerPlantEnergyEnhancedView.h"
#include "building/View/Features/FeaturePowerPlantEnergyExtremeView.h"
#include "building/View/Features/FeatureWallSelfhealingView.h"
#include "building/View/Levelups/LevelupTurretView.h"
#include "core/Extension/ModelExtensionHooks.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Enum/EnumInfo.h"

namespace View::Upgrades {

using Model::Enum::FeatureType;
using Model::Enum::UpgradeType;

namespace {

// C needs a default constructor and sets its own type inside FillUpgradeDetails, as nothing is
// passed in: UpgradeHQEnergyView, for one, sets initUpgradeType to HQ_ENERGY there and then
// attaches itself to the model.
template <class C>
std::shared_ptr<Model::Basic::UpgradeModel> MakeCommand() {
    // A shared_ptr must own the command before the fill, because attaching calls shared_from_this,
    // which throws std::bad_weak_ptr on an object that no shared_ptr owns.
    auto command = std::make_shared<C>();
    command->FillUpgradeDetails();
    // Taken last: TakeModel gives up the command's own hold on the model, so the returned pointer
    // is what keeps the model alive from here on.
    return command->TakeModel();
}

}  // namespace

// A new upgrade needs its own case here; without one it falls to the default and comes back
// without a command to apply it. Two calls with HQ_ENERGY give two separate models.
std::shared_ptr<Model::Basic::UpgradeModel> UpgradeCommandFactory::Make(UpgradeType type) {
    switch (type) {
        case UpgradeType::HQ_DEFENSE: return MakeCommand<View::Upgrades::UpgradeHQDefenseView>();
        case UpgradeType::HQ_DEFENSE_ENHANCED: return MakeCommand<View::Upgrades::UpgradeHQDefenseEnhancedView>();
        case UpgradeType::HQ_DEFENSE_EXTREME: return MakeCommand<View::Upgrades::UpgradeHQDefenseExtremeView>();
        case UpgradeType::HQ_ENERGY: return MakeCommand<View::Upgrades::UpgradeHQEnergyView>();
        case UpgradeType::HQ_ENERGY_ENHANCED: return MakeCommand<View::Upgrades::UpgradeHQEnergyEnhancedView>();
        case UpgradeType::HQ_ENERGY_EXTREME: return MakeCommand<View::Upgrades::UpgradeHQEnergyExtremeView>();
        case UpgradeType::HQ_RESOURCE: return MakeCommand<View::Upgrades::UpgradeHQResourceView>();
        case UpgradeType::HQ_RESOURCE_ENHANCED: return MakeCommand<View::Upgrades::UpgradeHQResourceEnhancedView>();
        case UpgradeType::HQ_RESOURCE_EXTREME: return MakeCommand<View::Upgrades::UpgradeHQResourceExtremeView>();
        case UpgradeType::TURRET_DEFENSE: return MakeCommand<View::Upgrades::UpgradeTurretDefenseView>();
        case UpgradeType::TURRET_DEFENSE_ENHANCED: return MakeCommand<View::Upgrades::UpgradeTurretDefenseEnhancedView>();
        case UpgradeType::TURRET_DEFENSE_EXTREME: return MakeCommand<View::Upgrades::UpgradeTurretDefenseExtremeView>();
        case UpgradeType::TURRET_DAMAGE: return MakeCommand<View::Upgrades::UpgradeTurretDamageView>();
        case UpgradeType::TURRET_DAMAGE_ENHANCED: return MakeCommand<View::Upgrades::UpgradeTurretDamageEnhancedView>();
        case UpgradeType::TURRET_DAMAGE_EXTREME: return MakeCommand<View::Upgrades::UpgradeTurretDamageExtremeView>();
        case UpgradeType::TURRET_SUPERBOOST: return MakeCommand<View::Upgrades::UpgradeTurretSuperboostView>();
        case UpgradeType::SWPN_DAMAGE: return MakeCommand<View::Upgrades::UpgradeSWpnDamageView>();
        case UpgradeType::SWPN_DAMAGE_ENHANCED: return MakeCommand<View::Upgrades::UpgradeSWpnDamageEnhancedView>();
        case UpgradeType::SWPN_DAMAGE_EXTREME: return MakeCommand<View::Upgrades::UpgradeSWpnDamageExtremeView>();
        // Covers NONE and values without a case. initUpgradeType stays NONE, so the fill looks up
        // the design data for NONE, and the base fill sets no `view`.
        default: return MakeCommand<UpgradeView>();
    }
}

std::shared_ptr<Model::Basic::UpgradeModel> UpgradeCommandFactory::Make(FeatureType type) {
    // Turret level-ups share one class, so they are caught by name before the switch: a feature
    // whose name contains LVLUP_TURRET anywhere takes this branch, and a case for it below would
    // not be reached.
    if (Model::Enum::ToName(type).find("LVLUP_TURRET") != std::string::npos) {
        auto command = std::make_shared<View::Levelups::LevelupTurretView>();
        // One class serves several features, so it has to be told which one before the fill, which
        // takes no arguments.
        command->assignedFeatureType = type;
        command->FillUpgradeDetails();
        return command->TakeModel();
    }
    switch (type) {
        case FeatureType::OS_OILTOEXO: return MakeCommand<View::Features::FeatureOSOilToExoView>();
        case FeatureType::C_INSTANT_HARVEST: return MakeCommand<View::Features::FeatureInstantHarvestView>();
        case FeatureType::RS_AUTORECYCLE: return MakeCommand<View::Features::FeatureAutoRecycleView>();
        case FeatureType::OS_OILTOENERGY: return MakeCommand<View::Features::FeatureOSOilToEnergyView>();
        case FeatureType::C_DOUBLEEXO: return MakeCommand<View::Features::FeatureDoubleExoView>();
        case FeatureType::C_TRIPLEEXO: return MakeCommand<View::Features::FeatureTripeExoView>();
        case FeatureType::WT_ENERGY_ENHANCED: return MakeCommand<View::Features::FeatureWindTurbineEnergyEnhancedView>();
        case FeatureType::WT_ENERGY_EXTREME: return MakeCommand<View::Features::FeatureWindTurbineEnergyExtremeView>();
        case FeatureType::MT_INCREASED_MAXMINES: return MakeCommand<View::Features::FeatureMineTurretIncreasedMaxMinesView>();
        case FeatureType::CMT_INCREASED_MAXMINES: return MakeCommand<View::Features::FeatureClusterMineTurretIncreasedMaxMinesView>();
        case FeatureType::NMT_INCREASED_MAXMINES: return MakeCommand<View::Features::FeatureNuclearMineTurretIncreasedMaxMinesView>();
        case FeatureType::RS_DOUBLEMONEY: return MakeCommand<View::Features::FeatureDoubleMoneyView>();
        case FeatureType::RS_TRIPLEMONEY: return MakeCommand<View::Features::FeatureTripleMoneyView>();
        case FeatureType::PP_ENERGY_ENHANCED: return MakeCommand<View::Features::FeaturePowerPlantEnergyEnhancedView>();
        case FeatureType::PP_ENERGY_EXTREME: return MakeCommand<View::Features::FeaturePowerPlantEnergyExtremeView>();
        case FeatureType::WALL_SELFHEALING: return MakeCommand<View::Features::FeatureWallSelfhealingView>();
        default: {
            // The plain command of NONE (or an unknown feature): its model carries no command.
            auto command = std::make_shared<UpgradeView>();
            // Set before the fill, which picks feature data only when initFeatureType is not NONE
            // and initUpgradeType is still NONE. An unlisted feature thus gets a lookup by its own
            // type, while NONE goes through the upgrade lookup.
            command->initFeatureType = type;
            command->FillUpgradeDetails();
            return command->TakeModel();
        }
    }
}

void UpgradeCommandFactory::Install() {
    // Make is overloaded, so the lambda's parameter type selects the version; each hook must keep
    // its own enum type.
    Extension::ModelExtensionHooks::upgradeCommand = [](UpgradeType t) { return Make(t); };
    Extension::ModelExtensionHooks::featureCommand = [](FeatureType t) { return Make(t); };
}

namespace {
// The comma expression runs Install and then yields true, because Install returns void and cannot
// initialize the bool itself. The variable exists for that side effect.
const bool installed = (UpgradeCommandFactory::Install(), true);
}  // namespace

}  // namespace View::Upgrades
