/*
 * Checks the game's data files and turns what it finds into a text report. Main sets up the assets
 * root and a temporary world, then CheckAll goes through the members of the four id enums and the
 * five themes. Each check resolves an id to its table row and file, then tests that the file
 * exists and, except for sounds, loads it. Design assets are judged twice, by the game's own
 * reader through its log and by DesignCheck on the raw JSON. All findings gather in one list,
 * which Failures and Format read at the end.
 */
#include "core/Tool/DataValidator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignRanges.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/EnemyType.h"
#include "core/Model/Enum/FeatureType.h"
#include "core/Model/Enum/SuperWeaponType.h"
#include "core/Model/Enum/TurretType.h"
#include "core/Model/Enum/UpgradeCategoryType.h"
#include "core/Model/Enum/UpgradeType.h"
#include "core/Model/Library/Library.h"
#include "engine/Assets.h"
#include "engine/DataError.h"
#include "engine/Debug.h"
#include "engine/SceneLoader.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace Tool {

using nlohmann::json;
using Model::Library::Library;

namespace {

// An enum seen at run time: its name, its member names and the highest value a list must serve.
struct EnumRule {
    std::string typeName;
    // Both functions hide the enum type, so Slots can work on any list without being a template.
    // parse gives no value for text that names no member.
    std::function<std::optional<int>(std::string_view)> parse;
    std::function<std::string(int)> name;
    // Stays -1 when no member lies below 100, which makes the required list length 0. With members
    // 0 to 5 and one at 100 it becomes 5, so six entries are required.
    int lastServed = -1;
};

template <Model::Enum::NamedEnum E>
EnumRule RuleOf() {
    EnumRule r;
    r.typeName = std::string(Model::Enum::EnumInfo<E>::typeName);
    r.parse = [](std::string_view text) -> std::optional<int> {
        if (auto v = Model::Enum::ParseName<E>(text)) return static_cast<int>(*v);
        return std::nullopt;
    };
    r.name = [](int v) { return Model::Enum::ToName(static_cast<E>(v)); };
    // Values far above the others (TurretType NONE = 100) have no place in the lists.
    for (const auto& m : Model::Enum::EnumInfo<E>::members)
        if (static_cast<int>(m.value) < 100) r.lastServed = std::max(r.lastServed, static_cast<int>(m.value));
    return r;
}

// A design list indexed by enum value: the list field, the field of each element that names its
// member, and whether the code tests its elements for absence.
struct IndexedList {
    std::string listField;
    std::string keyField;  // empty for sprite lists (the picture's file name names the member)
    EnumRule rule;
    bool emptyAllowed = false;
};

// Decides which assets get the slot check in Run and the exemption in PlaceOfNoAsset. An asset
// without an enum-indexed list yields no value and skips both.
std::optional<IndexedList> IndexedListOf(DesignAssetId id) {
    using namespace Model::Enum;
    switch (id) {
        case DesignAssetId::BUILDINGSCRIPTABLES: return IndexedList{"objects", "buildingType", RuleOf<BuildingType>()};
        case DesignAssetId::TURRETSCRIPTABLES: return IndexedList{"objects", "turretType", RuleOf<TurretType>(), true};
        case DesignAssetId::ENEMYSCRIPTABLES: return IndexedList{"objects", "enemyType", RuleOf<EnemyType>()};
        case DesignAssetId::UPGRADESCRIPTABLES: return IndexedList{"upgrades", "upgradeType", RuleOf<UpgradeType>()};
        case DesignAssetId::FEATURESCRIPTABLES: return IndexedList{"upgrades", "featureType", RuleOf<FeatureType>()};
        case DesignAssetId::SUPERWEAPONSCRIPTABLES:
            return IndexedList{"objects", "superWeaponType", RuleOf<SuperWeaponType>()};
        case DesignAssetId::BUILDINGSPRITES: return IndexedList{"sprites", "", RuleOf<BuildingType>()};
        case DesignAssetId::TURRETSPRITES: return IndexedList{"sprites", "", RuleOf<TurretType>()};
        case DesignAssetId::ENEMYSPRITES: return IndexedList{"sprites", "", RuleOf<EnemyType>()};
        // Upgrade pictures go by category, so this list follows a different enum from the upgrade
        // list above.
        case DesignAssetId::UPGRADESPRITES: return IndexedList{"sprites", "", RuleOf<UpgradeCategoryType>()};
        case DesignAssetId::SUPERWEAPONSPRITES:
        case DesignAssetId::SUPERWEAPONTYPESPRITES: return IndexedList{"sprites", "", RuleOf<SuperWeaponType>()};
        default: return std::nullopt;
    }
}

// Fields that hold references to design assets (alone or in lists).
const std::set<std::string, std::less<>>& ReferenceFields() {
    // Walk compares bare keys, so a name listed here counts as a reference at any depth of a
    // document. Its value is then handed to DesignReference and not walked any further.
    static const std::set<std::string, std::less<>> fields{
        "superweapons", "features", "weapons", "wavesLists", "templateLists", "objectsToDeploy", "objects", "upgrades",
        "groups", "missions", "waves", "transporterBehaviours", "turretLevelup", "circleBehaviourSO", "flybyBehaviourSO",
        "transporterBehaviourSO", "coastPatrolBehaviourSO"};
    return fields;
}

// References the readers test for absence; any other empty reference would be used as it is.
bool EmptyTested(std::string_view field) {
    return field == "turretLevelup" || field == "circleBehaviourSO" || field == "flybyBehaviourSO" ||
           field == "transporterBehaviourSO" || field == "coastPatrolBehaviourSO" || field == "sprite";
}

// Effect fields mapped to templates by their bare member name, and the projectile field that
// takes the "PROJECTILE_" prefix.
bool EffectTemplateField(std::string_view f) {
    return f == "destFXTemplate" || f == "destFX" || f == "DestFxTemplate" || f == "destFXCluster" || f == "spawnFX" ||
           f == "decalType";
}

bool SoundField(std::string_view f) {
    // Accepts just the two spellings of the first letter: "fireSound" and "sound" match, "SOUND"
    // does not. The length test keeps substr from starting before the text.
    return f.size() >= 5 && (f.substr(f.size() - 5) == "Sound" || f.substr(f.size() - 5) == "sound");
}

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
    // Without this test the subtraction in the loop would wrap around for a tail longer than the
    // text. The casts to unsigned char below are needed because tolower is undefined for negative
    // char values.
    if (tail.size() > text.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - tail.size() + i])) !=
            std::tolower(static_cast<unsigned char>(tail[i])))
            return false;
    return true;
}

// Fields that the code divides by, or waits on in a loop, so 0 is never valid.
bool DivisorField(std::string_view f) {
    // Goes by the end of the name, so "fireRate", "speed" and "salveInterval" are all covered, and
    // so is a new field that follows the same naming.
    return EndsWithNoCase(f, "interval") || EndsWithNoCase(f, "rate") || EndsWithNoCase(f, "speed");
}

// Reduces a picture path to the part that may name an enum member: "Sprites/TANK_base.png" becomes
// "TANK".
std::string Stem(std::string_view path) {
    auto slash = path.find_last_of("/\\");
    // The folder goes first, so that a dot in a folder name is not taken for the start of the
    // extension.
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    auto dot = path.find_last_of('.');
    if (dot != std::string_view::npos) path = path.substr(0, dot);
    for (std::string_view suffix : {"_base", "_head"})
        if (EndsWithNoCase(path, suffix)) path.remove_suffix(suffix.size());
    return std::string(path);
}

// Field reads that keep the fallback for a field of the wrong kind: the reader reports those.
bool BoolOr(const json& obj, const char* name, bool fallback) {
    auto it = obj.find(name);
    return it != obj.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
double NumberOr(const json& obj, const char* name, double fallback) {
    auto it = obj.find(name);
    return it != obj.end() && it->is_number() ? it->get<double>() : fallback;
}
std::string StringOr(const json& obj, const char* name) {
    // Absent, wrong kind and empty all come back as an empty string, so callers cannot tell them
    // apart here.
    auto it = obj.find(name);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string Describe(const json& j) {
    if (j.is_null()) return "null";
    if (j.is_string()) return "\"" + j.get<std::string>() + "\"";
    // dump() without an indent writes everything on one line, so even an object or list fits into
    // a single finding.
    return j.dump();
}

// The design asset of an id as raw JSON, or null when it has no row, no file or no valid JSON.
std::optional<json> RawDesign(DesignAssetId id) {
    const auto& rows = Library::smapping().designAssetMap;
    auto row = rows.find(id);
    if (row == rows.end()) return std::nullopt;
    const std::string path = Library::DesignAssetPath(row->second);
    if (!engine::Assets::Exists(path)) return std::nullopt;
    try {
        return engine::Assets::ReadJson(path);
    } catch (const engine::DataError&) {
        // Stays silent because CheckAll also runs CheckDesign on this id, and the failure is
        // reported there under its own file.
        return std::nullopt;
    }
}

// Examines one design document as raw JSON, for mistakes that can be seen only by following
// references or comparing places in a list. It changes nothing itself: each problem goes to the
// callback, together with a flag that is true only when a referenced file does not exist.
class DesignCheck {
public:
    DesignCheck(std::string file, DesignAssetId id, const json& doc,
                std::function<void(std::string, bool)> add)
        : file_(std::move(file)), id_(id), doc_(doc), add_(std::move(add)) {}

    void Run() {
        const std::string cls = doc_.is_object() ? StringOr(doc_, "class") : std::string();
        // Walk judges the fields that are written, at any depth. Divisors then looks for those
        // left out at the top level, and Slots compares list places with enum values. A document
        // that is no object passes through, because Walk returns at once and Field answers null.
        Walk(doc_, "", cls);
        Divisors(cls);
        if (auto list = IndexedListOf(id_)) Slots(*list);
        if (id_ == DesignAssetId::DEBRISSPRITES || id_ == DesignAssetId::GENERICSPRITES) {
            const json* sprites = Field(doc_, "sprites");
            if (!sprites || !sprites->is_array() || sprites->empty())
                add_("sprites: the list is empty, but a picture is drawn from it", false);
        }
    }

private:
    // Returns a pointer into the document, valid as long as the document is. Null means that the
    // field is absent or obj is no object; a field written as null still gives a pointer.
    static const json* Field(const json& obj, std::string_view name) {
        if (!obj.is_object()) return nullptr;
        auto it = obj.find(std::string(name));
        return it == obj.end() ? nullptr : &*it;
    }

    bool PlaceOfNoAsset(const std::string& field, int index) const {
        auto list = IndexedListOf(id_);
        // Holds only for the list that this asset's enum indexes; the same index in another field
        // says nothing about a member.
        if (!list || list->listField != field) return false;
        const std::string member = list->rule.name(index);
        return member == "NONE" || member == "ANY";
    }

    void DesignReference(const std::string& where, const std::string& field, const json& value) {
        if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) {
            // An empty place is accepted if the field is one the readers test, or if it is in the
            // turret list, where "objects" may have gaps. In any other asset an empty "objects"
            // entry is a finding.
            if (!EmptyTested(field) && !(field == "objects" && id_ == DesignAssetId::TURRETSCRIPTABLES))
                add_(where + ": empty reference, which the code uses without a test", false);
            return;
        }
        if (!value.is_string()) return;  // the reader reports the wrong kind
        auto ref = Model::Enum::ParseName<DesignAssetId>(value.get<std::string>());
        if (!ref) return;  // the reader reports unknown names
        const auto& rows = Library::smapping().designAssetMap;
        auto row = rows.find(*ref);
        if (row == rows.end()) {
            // A missing row is passed on as an ordinary problem, so allowing missing files does
            // not excuse it. Only the absent file further down carries the true flag.
            add_(where + ": reference " + Describe(value) + " has no row in the id table", false);
            return;
        }
        const std::string target = Library::DesignAssetPath(row->second);
        if (!engine::Assets::Exists(target))
            add_(where + ": reference " + Describe(value) + " names the missing file " + target, true);
    }

    void TemplateReference(const std::string& where, const json& value, std::string_view prefix, bool emptyOk) {
        if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) {
            if (!emptyOk) add_(where + ": empty template reference", false);
            return;
        }
        if (!value.is_string()) return;
        // The prefix is joined on before the lookup, so a projectile field holding "SHELL" is
        // searched as "PROJECTILE_SHELL". The finding names the full id, since that is the member
        // to look for.
        const std::string name = std::string(prefix) + value.get<std::string>();
        auto id = Model::Enum::ParseName<TemplateId>(name);
        if (!id) {
            add_(where + ": " + Describe(value) + " has no template (no TemplateId " + name + ")", false);
            return;
        }
        // NONE is a valid member but stands for no template, so emptyOk decides here just as it
        // does for null and empty text.
        if (*id == TemplateId::NONE) {
            if (!emptyOk) add_(where + ": template NONE", false);
            return;
        }
        const auto& rows = Library::smapping().templateMap;
        const std::string target = Library::TemplateAssetPath(rows.at(*id));
        if (!engine::Assets::Exists(target))
            add_(where + ": template " + name + " names the missing file " + target, true);
    }

    void SoundReference(const std::string& where, const json& value) {
        if (!value.is_string()) return;
        auto id = Model::Enum::ParseName<Sounds>(value.get<std::string>());
        if (!id) {
            add_(where + ": " + Describe(value) + " has no sound (no Sounds member of that name)", false);
            return;
        }
        // NONE is a deliberate choice of silence, so it needs neither a row nor a file.
        if (*id == Sounds::NONE) return;
        const std::string target = Library::SoundAssetPath(Library::smapping().soundMap.at(*id));
        if (!engine::Assets::Exists(target)) add_(where + ": sound " + Describe(value) + " names the missing file " + target, true);
    }

    // Goes through the fields of one object and calls itself for nested objects. The first
    // matching branch decides how a value is checked, so the named fields must come before the
    // general object and array cases. The zero test at the end of the loop runs for each key,
    // whichever branch was taken.
    void Walk(const json& node, const std::string& path, const std::string& cls) {
        if (!node.is_object()) return;
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            const json& value = it.value();
            // Builds the place shown in the report: inside the third element of "stages", the key
            // "speed" becomes "stages[2].speed".
            const std::string where = path.empty() ? key : path + "." + key;
            if (ReferenceFields().count(key)) {
                if (value.is_array()) {
                    // The exemption below asks for an empty path because the enum-indexed list
                    // stands at the top level. A nested field of the same name has no tie to the
                    // enum, so its empty places are judged by DesignReference.
                    for (std::size_t i = 0; i < value.size(); ++i) {
                        // The places of NONE and ANY in an enum-indexed list serve no asset; every
                        // reader skips those values.
                        if (path.empty() && PlaceOfNoAsset(key, static_cast<int>(i)) &&
                            (value[i].is_null() || (value[i].is_string() && value[i].get<std::string>().empty())))
                            continue;
                        DesignReference(where + "[" + std::to_string(i) + "]", key, value[i]);
                    }
                } else {
                    DesignReference(where, key, value);
                }
            } else if (key == "templates" && value.is_array()) {
                // Entries of this list are complete TemplateId names, hence the empty prefix, and
                // none of them may be left empty.
                for (std::size_t i = 0; i < value.size(); ++i)
                    TemplateReference(where + "[" + std::to_string(i) + "]", value[i], "", false);
            } else if (key == "boss") {
                // The flag is read from the same object as the boss. If it is true the boss must
                // be named; if it is false or absent, an empty boss is accepted.
                const bool bossWave = BoolOr(node, "isBossWave", false);
                TemplateReference(where, value, "", !bossWave);
            } else if (EffectTemplateField(key)) {
                TemplateReference(where, value, "", true);
            } else if (key == "projectileTemplate") {
                // NONE has to be caught before the prefix is added, or it would be looked up as
                // "PROJECTILE_NONE". Null and empty text still go through and are reported.
                if (!(value.is_string() && value.get<std::string>() == "NONE")) TemplateReference(where, value, "PROJECTILE_", false);
            } else if (SoundField(key)) {
                SoundReference(where, value);
            } else if (value.is_object()) {
                Walk(value, where, cls);
            } else if (value.is_array()) {
                // Only objects inside a list are walked, because plain values have no key to judge
                // them by.
                for (std::size_t i = 0; i < value.size(); ++i)
                    if (value[i].is_object()) Walk(value[i], where + "[" + std::to_string(i) + "]", cls);
            }
            // A single shot never waits between salvos, so its interval may be 0.
            const bool singleShot = key == "salveInterval" && NumberOr(node, "salves", 1) < 2;
            // With "salves" at 3, a "salveInterval" of 0 is reported; with 1, or with "salves"
            // left out, it passes. Whole and fractional zeros are both caught, since the value is
            // compared as a double.
            if (DivisorField(key) && !singleShot && value.is_number() && value.get<double>() == 0.0)
                add_(where + ": is 0, but the code divides by it", false);
        }
    }

    // Divisors whose default is 0, so that leaving them out is as wrong as writing 0.
    void Divisors(const std::string& cls) {
        // Looks at the top level only. Walk cannot do this check, as it never meets a key that is
        // not written.
        auto absent = [&](std::string_view f) { return Field(doc_, f) == nullptr; };
        const bool projectile = Model::Data::DesignAssetRegistry::IsA(cls, "ProjectileSO") || cls == "ProjectileSO";
        // A projectile marked as a mine may leave its speed out.
        if (projectile && absent("speed") && !BoolOr(doc_, "isMine", false))
            add_("speed: absent (0), but a shot travels by it", false);
        if (cls == "EnemySO") {
            if (absent("speed")) add_("speed: absent (0), but the enemy moves by it", false);
            // The fire rate matters only to an enemy that carries weapons, so an absent or empty
            // weapon list needs none.
            const json* weapons = Field(doc_, "weapons");
            if (weapons && weapons->is_array() && !weapons->empty() && absent("fireRate"))
                add_("fireRate: absent (0), but the enemy's weapons fire by it", false);
        }
    }

    // Each element must sit at the value of the member it serves, and every value up to the last
    // served one needs its element.
    void Slots(const IndexedList& list) {
        const json* items = Field(doc_, list.listField);
        if (!items || !items->is_array()) {
            add_(list.listField + ": no list", false);
            return;
        }
        // Values start at 0, so a last served value of 5 needs six entries. A longer list is
        // accepted; only a shorter one is reported.
        const int need = list.rule.lastServed + 1;
        if (static_cast<int>(items->size()) < need)
            add_(list.listField + ": " + std::to_string(items->size()) + " entries, but " + list.rule.typeName +
                     " needs one for each value from 0 to " + std::to_string(list.rule.lastServed),
                 false);
        for (std::size_t i = 0; i < items->size(); ++i) {
            const json& item = (*items)[i];
            const std::string where = list.listField + "[" + std::to_string(i) + "]";
            const std::string expected = list.rule.name(static_cast<int>(i));
            if (!item.is_string() || item.get<std::string>().empty()) continue;  // emptiness is checked elsewhere
            // Picture lists have no element file to open, so the file name is the only evidence. A
            // name that matches no member proves nothing and is passed over.
            if (list.keyField.empty()) {
                // A picture named after a member must sit at that member's value.
                if (auto named = list.rule.parse(Stem(item.get<std::string>())); named && *named != static_cast<int>(i))
                    add_(where + ": picture of " + list.rule.name(*named) + " in the place of " + expected, false);
                continue;
            }
            auto ref = Model::Enum::ParseName<DesignAssetId>(item.get<std::string>());
            if (!ref) continue;
            // Opens the file of the element itself, because the list holds just the id and the
            // member is written in the element.
            auto element = RawDesign(*ref);
            if (!element) continue;  // missing files are reported by the reference check
            const json* key = Field(*element, list.keyField);
            std::optional<int> value = 0;  // an absent field keeps the member of value 0
            if (key && key->is_string()) value = list.rule.parse(key->get<std::string>());
            if (!value) continue;  // the element's own check reports the bad member
            // An element in place 3 whose key names the member of value 5 is reported. An element
            // without the key counts as value 0, so it fits place 0 and is reported in any other.
            if (*value != static_cast<int>(i))
                add_(where + ": " + item.get<std::string>() + " is " + list.keyField + " " + list.rule.name(*value) +
                         ", but the slot is " + expected + " (" + std::to_string(i) + ")",
                     false);
        }
    }

    std::string file_;
    DesignAssetId id_;
    // Held by reference, so the caller must keep the document alive until Run has finished.
    const json& doc_;
    std::function<void(std::string, bool)> add_;
};

// Runs `load` and returns the errors and warnings it logged.
template <class F>
std::vector<std::string> Logged(F&& load) {
    // Remembers the length of the shared log, so that only entries added by load are returned.
    // load must not clear the log, or the remembered start would no longer fit.
    const std::size_t before = engine::Debug::Entries().size();
    load();
    std::vector<std::string> out;
    const auto& entries = engine::Debug::Entries();
    for (std::size_t i = before; i < entries.size(); ++i)
        if (entries[i].level != engine::LogLevel::Info) out.push_back(entries[i].message);
    return out;
}

}  // namespace

// The flag does not stop missing files from being recorded. It only changes how Failures counts
// them and how Format words them.
DataValidator::DataValidator(bool allowMissing) : allowMissing_(allowMissing) {}

void DataValidator::Add(const std::string& file, std::string message, bool missingFile) {
    findings_.push_back(Finding{file, std::move(message), missingFile});
}

void DataValidator::CheckAll() {
    // Goes by the enum members and not by the table rows, so an id that was added to the enum but
    // has no row is noticed. NONE is left out because it stands for no asset.
    for (const auto& m : Model::Enum::EnumInfo<DesignAssetId>::members)
        if (m.value != DesignAssetId::NONE) CheckDesign(m.value);
    for (const auto& m : Model::Enum::EnumInfo<TemplateId>::members)
        if (m.value != TemplateId::NONE) CheckTemplate(m.value);
    for (const auto& m : Model::Enum::EnumInfo<Sounds>::members)
        if (m.value != Sounds::NONE) CheckSound(m.value);
    for (const auto& m : Model::Enum::EnumInfo<Scenes>::members)
        if (m.value != Scenes::NONE) CheckScene(m.value);
    // The themes the map builder loads by name.
    for (const char* theme : {"DESERT", "MOUNTAIN", "VOLCANO", "JUNGLE", "SNOW"})
        CheckScenario(std::string("Design/Scenarios/") + theme + ".json");
}

void DataValidator::CheckScene(Scenes id) {
    const auto& rows = Library::smapping().sceneMap;
    auto row = rows.find(id);
    if (row == rows.end()) {
        // Without a row there is no path, so the finding is filed under the id's name. This return
        // comes before the counter, so the id does not count as a checked file.
        Add(Model::Enum::ToName(id), "no row in the id table");
        return;
    }
    // The scene loader's path: the row is the file name below Scenes.
    const std::string file = "Scenes/" + row->second + ".json";
    ++filesChecked_;
    if (!engine::Assets::Exists(file)) {
        Add(file, "no file for " + Model::Enum::ToName(id), true);
        return;
    }
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) {
        Add(file, "no world to load the scene in");
        return;
    }
    try {
        const json doc = engine::Assets::ReadJson(file);
        if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
            Add(file, "a scene needs an \"objects\" array");
            return;
        }
        // Each object is built by the real scene loader and destroyed at once, as only the errors
        // raised on the way matter. A DataError ends the loop, so objects after the faulty one are
        // not checked in this run.
        for (const json& object : doc["objects"])
            world->Destroy(engine::SceneLoader::Build(*world, object, file, nullptr));
    } catch (const engine::DataError& e) {
        Add(file, e.what());
    }
}

// Themes have no id or table row, so the path comes in ready-made and a missing file can only be
// described in general terms.
void DataValidator::CheckScenario(const std::string& file) {
    ++filesChecked_;
    if (!engine::Assets::Exists(file)) {
        Add(file, "no file for the world theme", true);
        return;
    }
    json doc;
    try {
        doc = engine::Assets::ReadJson(file);
    } catch (const engine::DataError& e) {
        Add(file, e.what());
        return;
    }
    if (!doc.is_object() || StringOr(doc, "class") != "ScenarioModel") {
        Add(file, "class: expected ScenarioModel");
        return;
    }
    // The theme loader keeps its default for these, as it does for a wrong kind.
    for (const auto& row : Model::Data::DesignRanges::All()) {
        if (row.className != "ScenarioModel") continue;
        const std::string field(row.field);
        auto it = doc.find(field);
        // An absent field is no finding, because the theme loader has a default for it.
        if (it == doc.end()) continue;
        const bool whole = field == "vegetationOffset" || field == "groundcoverOffset";
        // The kind is tested first, since get<double>() throws on text. A value equal to its own
        // floor is whole: 2 and 2.0 pass for the two offsets, 2.5 does not.
        if (!it->is_number() || (whole && it->get<double>() != std::floor(it->get<double>()))) {
            Add(file, field + ": expected a " + (whole ? "whole number" : "number") + ", found " + Describe(*it));
            continue;
        }
        // Refusal gives a reason only when the number is not accepted, and that text becomes the
        // finding.
        if (auto refusal = Model::Data::DesignRanges::Refusal(row.className, field, it->get<double>()))
            Add(file, field + ": " + *refusal);
    }
}

void DataValidator::CheckDesign(DesignAssetId id) {
    const auto& rows = Library::smapping().designAssetMap;
    auto row = rows.find(id);
    const std::string idName = Model::Enum::ToName(id);
    if (row == rows.end()) {
        Add(idName, "no row in the id table");
        return;
    }
    const std::string file = Library::DesignAssetPath(row->second);
    ++filesChecked_;
    if (!engine::Assets::Exists(file)) {
        Add(file, "no file for " + idName, true);
        return;
    }
    json doc;
    try {
        // Parsing comes before the reader runs, so a file with broken JSON gives this one finding
        // and is not examined further.
        doc = engine::Assets::ReadJson(file);
    } catch (const engine::DataError& e) {
        Add(file, e.what());
        return;
    }
    // What the game's own reader complains about: wrong kinds, unknown members, misspelt fields.
    for (auto& message : Logged([&] { Library::LoadDesignAsset(id, ""); })) Add(file, "reader: " + message);
    // The temporary DesignCheck refers to doc and to this lambda's captures, all of which live
    // until Run returns. The lambda adds the file name, so the checker reports only places within
    // the document.
    DesignCheck(file, id, doc, [&](std::string message, bool missing) { Add(file, std::move(message), missing); }).Run();
}

void DataValidator::CheckTemplate(TemplateId id) {
    const auto& rows = Library::smapping().templateMap;
    auto row = rows.find(id);
    if (row == rows.end()) {
        Add(Model::Enum::ToName(id), "no row in the id table");
        return;
    }
    const std::string file = Library::TemplateAssetPath(row->second);
    ++filesChecked_;
    if (!engine::Assets::Exists(file)) {
        Add(file, "no file for " + Model::Enum::ToName(id), true);
        return;
    }
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) {
        Add(file, "no world to load the template in");
        return;
    }
    try {
        // Uses the throwing form of the load, because the exception carries the text for the
        // finding. The template is loaded into the current world, which must therefore exist.
        engine::Templates::Of(*world).LoadOrThrow(file);
    } catch (const engine::DataError& e) {
        Add(file, e.what());
    }
}

void DataValidator::CheckSound(Sounds id) {
    const auto& rows = Library::smapping().soundMap;
    auto row = rows.find(id);
    if (row == rows.end()) {
        Add(Model::Enum::ToName(id), "no row in the id table");
        return;
    }
    // A sound is checked for its row and its file only; the file is not opened.
    const std::string file = Library::SoundAssetPath(row->second);
    ++filesChecked_;
    if (!engine::Assets::Exists(file)) Add(file, "no file for " + Model::Enum::ToName(id), true);
}

int DataValidator::Failures() const {
    // Of three findings with two missing files, this gives 1 when missing files are allowed and 3
    // when they are not.
    return static_cast<int>(std::count_if(findings_.begin(), findings_.end(),
                                          [&](const Finding& f) { return !(allowMissing_ && f.missingFile); }));
}

std::string DataValidator::Format() const {
    std::ostringstream out;
    std::string current;
    int missing = 0;
    for (const Finding& f : findings_) {
        // A heading is printed whenever the file changes from one finding to the next. This groups
        // well because each check adds its findings for one file in a row; scattered ones would
        // repeat the heading.
        if (f.file != current) {
            current = f.file;
            out << current << "\n";
        }
        const bool fails = !(allowMissing_ && f.missingFile);
        out << "  " << (fails ? "error: " : "missing (allowed): ") << f.message << "\n";
        // Counts missing files whether or not they are allowed. Two missing files and one other
        // problem end as "2 missing (allowed), 1 problems", or as "2 missing, 3 problems" without
        // the allowance.
        if (f.missingFile) ++missing;
    }
    out << "validate-data: " << filesChecked_ << " files checked, " << missing << " missing"
        << (allowMissing_ && missing > 0 ? " (allowed)" : "") << ", " << Failures() << " problems\n";
    return out.str();
}

int DataValidator::Main(const std::string& assetsRoot, bool allowMissing, std::ostream& out) {
    engine::World* previous = engine::World::CurrentOrNull();
    // The root must be set before CheckAll, as the checks ask for files by paths relative to it.
    engine::Assets::SetRoot(assetsRoot);
    // The reader's messages go into the report; echoing them too would print each one twice.
    engine::Debug::SetEcho(false);
    engine::Debug::ClearEntries();
    DataValidator validator(allowMissing);
    {
        // Templates load into a world of their own, which goes with them.
        engine::World world;
        // Scene and template checks work on the current world, so this one has to be made current
        // before they start.
        world.MakeCurrent();
        validator.CheckAll();
    }
    // Comes after the block, when the temporary world has been destroyed, and gives a caller that
    // had a world its own one back.
    if (previous) previous->MakeCurrent();
    engine::Debug::SetEcho(true);
    out << validator.Format();
    return validator.ExitCode();
}

}  // namespace Tool
