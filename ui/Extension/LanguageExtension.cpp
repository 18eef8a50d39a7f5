/*
 * Turns domain values into localized text and fills the mission description label. A value first
 * becomes a term key, built from its enum member name with a few fixed exceptions, and Text then
 * looks that key up in the term table. The public overloads and the hooks share these key
 * builders, so both routes give the same wording. InstallHooks runs during static initialisation
 * of this library and points the model factory and the loading screen here. Missing terms come
 * back as empty strings, and features also log an error.
 */
#include "ui/Extension/LanguageExtension.h"

#include <string_view>
#include <vector>

#include "core/Controller/LoadingScreenController.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/ModelExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Enum/MissionType.h"
#include "core/Model/Strings/TextIconType.h"
#include "engine/Debug.h"
#include "engine/Localize.h"
#include "engine/LocalizationManager.h"
#include "ui/Component/LocalizationParameters.h"
#include "ui/Localization/TermTable.h"

namespace Extension {

using namespace Model::Enum;
using Model::Basic::MissionModel;
using Model::Strings::TextIconType;

namespace {

// Selects which of a value's two texts is meant. It is passed down to the key builders so that
// names and sublines share one set of exceptions.
enum class Part { NAME, SUBLINE };

// Lower case, with or without the underscores of the member's name.
std::string Lower(std::string_view member, bool keepUnderscores) {
    // Only the letters A to Z are changed, so the result does not depend on the locale.
    // NUCLEAR_TOWER becomes "nuclear_tower" with underscores kept and "nucleartower" without.
    std::string out;
    out.reserve(member.size());
    for (char c : member) {
        if (c == '_' && !keepUnderscores) continue;
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// The text of a term of the table; nothing for a key the table lacks.
std::string Text(const std::string& key) {
    // The table is asked first, so GetTerm is called only for keys it has. An empty key is how the
    // builders say that a value has no text.
    if (key.empty() || !TermTable::HasKey(key)) return {};
    return engine::LocalizationManager::GetTerm(key);
}

std::string Leaf(Part part) { return part == Part::NAME ? "/name" : "/subline"; }

// The hooks cast plain integers to enums, so a value may match no declared member. The builders
// that call this return early then, before they build a key from the name.
template <NamedEnum E>
bool IsMember(E value) {
    for (const auto& m : EnumInfo<E>::members)
        if (m.value == value) return true;
    return false;
}

std::string BuildingKey(BuildingType t, Part part) {
    if (t == BuildingType::NONE || t == BuildingType::ANY) return {};
    // This key keeps its underscore while the general rule below drops it, so the building needs a
    // line of its own.
    if (t == BuildingType::NUCLEAR_TOWER) return "buildings/nuclear_tower" + Leaf(part);
    return "buildings/" + Lower(Model::Enum::ToName(t), false) + Leaf(part);
}

// The turret's category by its member name; the level-up features name their turret the same way.
std::string TurretCategory(std::string_view member) {
    // These two terms are filed under a shortened name that the member name does not yield. Being
    // matched by name rather than by enum value, the rule also serves the level-up features, which
    // only have the rest of their own name to offer.
    if (member == "VITIATOR_CANNON") return "turrets/vitiator";
    if (member == "RAGNAROK_STATION") return "turrets/ragnarok";
    return "turrets/" + Lower(member, false);
}

std::string TurretKey(TurretType t, Part part) {
    // The placeholders and undeclared values get no key, so their text is empty and nothing is
    // logged.
    if (t == TurretType::NONE || t == TurretType::TURRET_03 || t == TurretType::TURRET_26 || !IsMember(t)) return {};
    // These two show the description of the turret they grow from.
    if (part == Part::SUBLINE && t == TurretType::SUPER_NAPALMIZER) t = TurretType::NAPALMIZER;
    // The swap happens only for the subline, so the name stays the turret's own: SUPER_NAPALMIZER
    // gives "turrets/supernapalmizer/name" but "turrets/napalmizer/subline".
    if (part == Part::SUBLINE && t == TurretType::ENHANCED_FLAMETHROWER) t = TurretType::FLAMETHROWER;
    return TurretCategory(Model::Enum::ToName(t)) + Leaf(part);
}

std::string SuperWeaponKey(SuperWeaponType t, Part part) {
    const char* category = nullptr;
    // The categories are written out because some are filed under "weapon" and others under
    // "weapons", which no rule on the member name could tell. A value outside the cases leaves the
    // category null and ends as an empty key. A new superweapon needs a case here.
    switch (t) {
        case SuperWeaponType::NUCLEAR_MISSILE: category = "weapon/nuclearmissile"; break;
        case SuperWeaponType::NAPALM_STRIKE: category = "weapon/napalmstrike"; break;
        case SuperWeaponType::ION_BEAM: category = "weapon/ionbeam"; break;
        case SuperWeaponType::CLUSTER_BOMB_STRIKE: category = "weapons/clusterbombstrike"; break;
        case SuperWeaponType::NAPALM_MINE: category = "weapon/napalmmine"; break;
        case SuperWeaponType::EMP_STRIKE: category = "weapons/empstrike"; break;
        case SuperWeaponType::NONE: break;
    }
    return category ? category + Leaf(part) : std::string();
}

std::string UpgradeKey(UpgradeType t, Part part) {
    // Checked before the member name is used, as the value may be a bare integer cast by the
    // hooks.
    if (t == UpgradeType::NONE || !IsMember(t)) return {};
    std::string member = Lower(Model::Enum::ToName(t), true);
    // The resource upgrades are filed under the plural.
    constexpr std::string_view kResource = "hq_resource";
    // Inserts the plural right after the prefix and leaves the rest alone: "hq_resource_x" becomes
    // "hq_resources_x". Upgrade keys keep their underscores, unlike those of buildings and
    // turrets.
    if (member.starts_with(kResource)) member.insert(kResource.size(), "s");
    return "upgrades/" + member + Leaf(part);
}

// What follows this prefix in a feature's member name has to be spelled like the turret's member,
// since TurretCategory builds the key from it.
constexpr std::string_view kLevelUpPrefix = "LVLUP_TURRET_";

// The key of a feature that is not a turret level-up.
std::string FeatureKey(FeatureType t, Part part) {
    // The listed features have keys that cannot be derived from the member name. The rest take the
    // lower-case name with its underscores.
    switch (t) {
        case FeatureType::C_INSTANT_HARVEST: return "upgrades/instantharvest" + Leaf(part);
        case FeatureType::RS_AUTORECYCLE: return "upgrades/autorecycle" + Leaf(part);
        case FeatureType::WALL_SELFHEALING: return "upgrades/selfhealingwall" + Leaf(part);
        case FeatureType::PP_ENERGY_ENHANCED: return "/upgrades/ppenergyenhanced" + Leaf(part);
        case FeatureType::PP_ENERGY_EXTREME: return "/upgrades/ppenergyextreme" + Leaf(part);
        default: return "upgrades/" + Lower(Model::Enum::ToName(t), true) + Leaf(part);
    }
}

// Works out the text directly instead of a key, because a level-up name is put together from two
// terms. NONE returns before the error log, as having no text is normal for it.
std::string FeatureText(FeatureType t, Part part) {
    if (t == FeatureType::NONE) return {};
    std::string text;
    if (IsMember(t)) {
        const std::string member = Model::Enum::ToName(t);
        if (member.starts_with(kLevelUpPrefix)) {
            // For LVLUP_TURRET_RAGNAROK_STATION the prefix is cut off and RAGNAROK_STATION
            // remains, which gives "turrets/ragnarok". The view points into the local string
            // member, which therefore has to stay alive for the call.
            const std::string turret = TurretCategory(std::string_view(member).substr(kLevelUpPrefix.size()));
            if (part == Part::SUBLINE) {
                text = Text(turret + "/subline");
            } else if (std::string name = Text(turret + "/name"); !name.empty()) {
                // Reached only with a turret name in hand. Without one the text stays empty, so
                // the error below is logged instead of showing a level-up of nothing.
                text = TermTable::UPGRADE::LEVELUP() + ": " + name;
            }
        } else {
            text = Text(FeatureKey(t, part));
        }
    }
    // Catches undeclared values, missing terms and level-ups of turrets without a name alike. The
    // log names the part and the feature, which tells what to add to the term table.
    if (text.empty())
        engine::Debug::LogError(std::string("LanguageExtension:ToName - Add ") +
                                (part == Part::NAME ? "Name" : "SUBLINE") + " for FEATURE " +
                                Model::Enum::ToName(t));
    return text;
}

// "enemy/<group>/<short name>", to which "_name" or "_subline" is added.
std::string EnemyStem(EnemyType t) {
    // Members whose terms do not follow the naming rule are settled first. The remaining ones are
    // taken apart at their underscores below.
    switch (t) {
        case EnemyType::NONE: return {};
        // The sea boss is filed with the ships; the boss entry of that name is not used.
        case EnemyType::SHIP_BOSS_BOOMER: return "enemy/ship/boomer";
        case EnemyType::TANK_ARP_INFLECTOR: return "enemy/tank/inflector";
        case EnemyType::TURRET_RHINO: return "enemy/tank/rhino";
        case EnemyType::SHIP_TRANSPORTER_DESTROYER:
        case EnemyType::TURRET_DESTROYER: return "enemy/ship/destroyer";
        default: break;
    }
    if (!IsMember(t)) return {};
    // The first word is the group and the others are joined into the short name: a member
    // TANK_HEAVY_MK would give "enemy/tank/heavymk".
    std::vector<std::string> words;
    const std::string member = Model::Enum::ToName(t);
    std::size_t start = 0;
    std::size_t pos = member.find('_');
    while (pos != std::string::npos) {
        words.push_back(member.substr(start, pos - start));
        start = pos + 1;
        pos = member.find('_', start);
    }
    // The loop stores a word only when it meets an underscore, so the last word is added here. A
    // member without underscores ends up with this single word and gets no stem.
    words.push_back(member.substr(start));
    if (words.size() < 2) return {};
    std::size_t first = 1;
    std::string group = Lower(words[0], false);
    // A boss is filed under "boss" whatever its first word says, and both words are left out of
    // the short name: TANK_BOSS_FOO would give "enemy/boss/foo". The size check above makes sure
    // that the second word exists.
    if (words[1] == "BOSS") {
        group = "boss";
        first = 2;
    }
    std::string shortName;
    for (std::size_t i = first; i < words.size(); ++i) shortName += Lower(words[i], false);
    // A member that ends at BOSS has no words left for a short name and gets no key.
    return shortName.empty() ? std::string() : "enemy/" + group + "/" + shortName;
}

std::string EnemyText(EnemyType t, Part part) {
    const std::string stem = EnemyStem(t);
    // Enemy terms add the part with an underscore, not with the slash of Leaf. A missing enemy
    // text is returned empty without a log entry.
    return stem.empty() ? std::string() : Text(stem + (part == Part::NAME ? "_name" : "_subline"));
}

// The hook form: the enum by its type name and the member by its value.
std::string ByTypeName(std::string_view enumType, int value, Part part) {
    // The type name decides which enum the integer is cast to, so it has to be exactly the one in
    // EnumInfo. Features and enemies go to their own text functions, the other four through a key
    // and Text.
    if (enumType == EnumInfo<BuildingType>::typeName) return Text(BuildingKey(static_cast<BuildingType>(value), part));
    if (enumType == EnumInfo<TurretType>::typeName) return Text(TurretKey(static_cast<TurretType>(value), part));
    if (enumType == EnumInfo<SuperWeaponType>::typeName)
        return Text(SuperWeaponKey(static_cast<SuperWeaponType>(value), part));
    if (enumType == EnumInfo<UpgradeType>::typeName) return Text(UpgradeKey(static_cast<UpgradeType>(value), part));
    if (enumType == EnumInfo<FeatureType>::typeName) return FeatureText(static_cast<FeatureType>(value), part);
    if (enumType == EnumInfo<EnemyType>::typeName) return EnemyText(static_cast<EnemyType>(value), part);
    // An enum without a branch above is reported and gets an empty text. Naming a further enum
    // through the hooks takes a key builder and a branch here.
    engine::Debug::LogError("LanguageExtension: no names for values of " + std::string(enumType));
    return {};
}

// Installed as soon as this library is loaded, before any model is built.
const bool hooksInstalled = (LanguageExtension::InstallHooks(), true);

}  // namespace

// The overloads differ only in the builder they use. Features and enemies have functions that
// return finished text, while the others look up a key.
std::string LanguageExtension::ToName(BuildingType t) { return Text(BuildingKey(t, Part::NAME)); }
std::string LanguageExtension::ToName(TurretType t) { return Text(TurretKey(t, Part::NAME)); }
std::string LanguageExtension::ToName(SuperWeaponType t) { return Text(SuperWeaponKey(t, Part::NAME)); }
std::string LanguageExtension::ToName(UpgradeType t) { return Text(UpgradeKey(t, Part::NAME)); }
std::string LanguageExtension::ToName(FeatureType t) { return FeatureText(t, Part::NAME); }
std::string LanguageExtension::ToName(EnemyType t) { return EnemyText(t, Part::NAME); }

// The sublines take the same routes as the names, with the other part passed down.
std::string LanguageExtension::ToSubline(BuildingType t) { return Text(BuildingKey(t, Part::SUBLINE)); }
std::string LanguageExtension::ToSubline(TurretType t) { return Text(TurretKey(t, Part::SUBLINE)); }
std::string LanguageExtension::ToSubline(SuperWeaponType t) { return Text(SuperWeaponKey(t, Part::SUBLINE)); }
std::string LanguageExtension::ToSubline(UpgradeType t) { return Text(UpgradeKey(t, Part::SUBLINE)); }
std::string LanguageExtension::ToSubline(FeatureType t) { return FeatureText(t, Part::SUBLINE); }
std::string LanguageExtension::ToSubline(EnemyType t) { return EnemyText(t, Part::SUBLINE); }

std::string LanguageExtension::GetFocusStructure(const MissionModel& m) {
    // A mission with neither a turret nor a building in focus gives an empty string, since
    // BuildingKey returns no key for NONE.
    return m.turretInFocus == TurretType::NONE ? ToName(m.buildingInFocus) : ToName(m.turretInFocus);
}

void LanguageExtension::ToMissionDescription(engine::Localize* missionLoc, const MissionModel* m) {
    if (!missionLoc || !m) {
        // Tells which of the two is missing. With both null it is the label that gets reported.
        engine::Debug::LogError(std::string("LanguageExtension:ToMissionDescription - no ") +
                                (missionLoc ? "mission" : "label") + "; the description is not set");
        return;
    }
    std::string term;
    std::string first;
    std::string second;
    // Each case either returns early or picks the term and up to two parameter texts. SetTerm and
    // the parameters follow once after the switch, so a new case that leaves by break must set its
    // term.
    switch (m->missionType) {
        case MissionType::MAIN_MENU:
        case MissionType::NONE: return;
        case MissionType::TUTORIAL:
            // The tutorial's headline has no parameters: those of an earlier description stay.
            missionLoc->SetTerm(TermTable::TUTORIAL::HEADLINE_TERM);
            return;
        case MissionType::SURVIVE_ALL_WAVES:
            term = TermTable::MISSIONS::SURVIVE_TERM;
            first = std::to_string(m->wavesLeft) + " " + TextIconType::WAVE;
            break;
        case MissionType::SURVIVE_TIME:
            term = TermTable::MISSIONS::SURVIVETIME_TERM;
            // The first parameter is the whole time to survive and the second is what is left of
            // it. A translation has to use them in that order.
            first = VexmoorExtension::ToTime(m->timeToSurvive);
            second = VexmoorExtension::ToTime(m->timeToSurviveLeft);
            break;
        case MissionType::GAIN_RESOURCE_AMOUNT:
            term = TermTable::MISSIONS::GAINRESOURCES_TERM;
            first = std::to_string(m->resourceAmount) + " " + GameExtension::ToTextIcon(m->resourceToGain);
            break;
        case MissionType::GAIN_ENERGY_AMOUNT:
            term = TermTable::MISSIONS::GAINENERGY_TERM;
            first = std::to_string(m->energyAmount) + TextIconType::ENERGY;
            break;
        // Missions without figures leave both texts empty, and the empty values are still handed
        // on below.
        case MissionType::HARVEST_ALL_MATERIALS: term = TermTable::MISSIONS::HARVESTALLMATERIALS_TERM; break;
        case MissionType::HARVEST_ALL_EXOGAS: term = TermTable::MISSIONS::HARVESTALLEXO_TERM; break;
        case MissionType::BUILD_CERTAIN_BUILDING:
            term = TermTable::MISSIONS::BUILDBUILDING_TERM;
            // A focus without a term gives an empty parameter, but the description term itself is
            // still set.
            first = GetFocusStructure(*m);
            break;
        case MissionType::PROTECT_BUILDING:
            term = TermTable::MISSIONS::PROTECTBUILDING_TERM;
            first = GetFocusStructure(*m);
            break;
        case MissionType::CONQUER_BUILDING:
            term = TermTable::MISSIONS::CONQUERBUILDING_TERM;
            first = GetFocusStructure(*m);
            break;
        case MissionType::SKIRMISH: term = TermTable::MISSIONS::SKIRMISH_TERM; break;
        case MissionType::SAVE_THE_WRECK: term = TermTable::MISSIONS::SAVEWRECK_TERM; break;
        case MissionType::DESTROY_ALL_PORTALS: term = TermTable::MISSIONS::DESTROYPORTAL_TERM; break;
        // An unknown type is logged and the label keeps the term and parameters it had.
        default:
            engine::Debug::LogError("LanguageExtension:ToMissionDescription - no description for mission type " +
                                    Model::Enum::ToName(m->missionType));
            return;
    }
    missionLoc->SetTerm(term);
    // Both are set, empty or not, so nothing of an earlier description is left on the label.
    const std::vector<std::string> values{first, second};
    // The label's own component takes the values when there is one, otherwise the label does. Only
    // one of the two receives them.
    if (auto* params = missionLoc->GetComponent<View::UI::LocalizationParameters>())
        params->SetParameterValues(values);
    else
        missionLoc->SetParameters(values);
}

void LanguageExtension::InstallHooks() {
    // Assigning the hooks again just replaces them with the same functions. The lambdas capture
    // nothing, so they depend on no object's lifetime.
    ModelExtensionHooks::toName = [](std::string_view enumType, int value) {
        return ByTypeName(enumType, value, Part::NAME);
    };
    ModelExtensionHooks::toSubline = [](std::string_view enumType, int value) {
        return ByTypeName(enumType, value, Part::SUBLINE);
    };
    // The hook hands over references, so the null check of ToMissionDescription matters only to
    // direct callers.
    Controller::LoadingScreenController::missionDescription = [](engine::Localize& label, const MissionModel& m) {
        ToMissionDescription(&label, &m);
    };
}

}  // namespace Extension
