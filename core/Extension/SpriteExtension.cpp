/*
 * Turns enum members into sprites by using the member's number as an index into one of eight
 * cached lists. The public functions pass a slot to Get, which returns the whole list, or to
 * Entry, which calls Get and then checks the index. The first Get fills the whole cache from the
 * design assets, and later calls only read it. The cache, its loaded flag and the record of logged
 * errors live in one static object, so Reset renews them together.
 */
#include "core/Extension/SpriteExtension.h"

#include <array>
#include <string>

#include "core/Model/Library/Library.h"
#include "core/Tool/SpriteList.h"
#include "engine/Debug.h"

namespace Extension {

namespace {

// Slots number the cache arrays from 0, so SLOTS must stay last: its value, 8, is the array size.
// A new slot goes before it and needs its own row in the sources table.
enum Slot { BUILDING, TURRET, SUPERWEAPON, SUPERWEAPONTYPE, ENEMY, UPGRADE, DEBRIS, GENERIC, SLOTS };

// A flag in reported belongs to a slot, not to an index, so after one bad index in a list further
// bad ones in that list stay silent until Reset.
struct Lists {
    bool loaded = false;
    std::array<SpriteExtension::SpriteVector, SLOTS> lists;
    std::array<bool, SLOTS> reported{};
};

// A function-local static is built on the first call, so the cache is ready even when another
// static's initialiser asks for a sprite.
Lists& L() {
    static Lists lists;
    return lists;
}

// The returned reference points into the cache. After Reset it refers to an emptied list until the
// next Get fills it, so callers should not keep it or iterators from it across a Reset.
const SpriteExtension::SpriteVector& Get(Slot slot) {
    Lists& l = L();
    if (!l.loaded) {
        // Set before loading, so an asset that cannot be found is not requested again on each
        // call; its list stays empty and Entry then answers null for it.
        l.loaded = true;
        // The order of the fields; each list comes from the asset of its name.
        constexpr std::array<std::pair<Slot, DesignAssetId>, SLOTS> sources{{
            {BUILDING, DesignAssetId::BUILDINGSPRITES},
            {TURRET, DesignAssetId::TURRETSPRITES},
            {SUPERWEAPON, DesignAssetId::SUPERWEAPONSPRITES},
            {SUPERWEAPONTYPE, DesignAssetId::SUPERWEAPONTYPESPRITES},
            {ENEMY, DesignAssetId::ENEMYSPRITES},
            {UPGRADE, DesignAssetId::UPGRADESPRITES},
            {DEBRIS, DesignAssetId::DEBRISSPRITES},
            {GENERIC, DesignAssetId::GENERICSPRITES},
        }};
        // The slot in each row decides the target, so the row order does not matter. A missing row
        // would be value-initialised to slot 0, BUILDING, and could overwrite that list.
        for (const auto& [s, id] : sources)
            if (auto list = Model::Library::Library::GetDesignAsset<Tool::SpriteList>(id)) l.lists[s] = list->sprites;
    }
    return l.lists[slot];
}

// The enum's numeric values must match the order of the sprites in the asset. With a list of 5,
// value 4 gives the last sprite, while 5 or -1 gives null and a log line naming the function in
// what.
template <class E>
std::shared_ptr<engine::Sprite> Entry(Slot slot, E value, const char* what) {
    const auto& list = Get(slot);
    const int index = static_cast<int>(value);
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<std::size_t>(index)];
    // A value beyond the list is the caller's fault; it gets no picture instead of a crash.
    Lists& l = L();
    if (!l.reported[slot]) {
        l.reported[slot] = true;
        engine::Debug::LogError(std::string("SpriteExtension:") + what + " NO SPRITE AT " + std::to_string(index) +
                                " (list of " + std::to_string(list.size()) + ")");
    }
    return nullptr;
}

}  // namespace

const SpriteExtension::SpriteVector& SpriteExtension::BUILDINGSPRITES() { return Get(BUILDING); }
const SpriteExtension::SpriteVector& SpriteExtension::TURRETSPRITES() { return Get(TURRET); }
const SpriteExtension::SpriteVector& SpriteExtension::SUPERWEAPONSPRITES() { return Get(SUPERWEAPON); }
const SpriteExtension::SpriteVector& SpriteExtension::SUPERWEAPONTYPESPRITES() { return Get(SUPERWEAPONTYPE); }
const SpriteExtension::SpriteVector& SpriteExtension::ENEMYSPRITES() { return Get(ENEMY); }
const SpriteExtension::SpriteVector& SpriteExtension::UPGRADESPRITES() { return Get(UPGRADE); }
const SpriteExtension::SpriteVector& SpriteExtension::DEBRISSPRITES() { return Get(DEBRIS); }
const SpriteExtension::SpriteVector& SpriteExtension::GENERICSPRITES() { return Get(GENERIC); }

std::shared_ptr<engine::Sprite> SpriteExtension::BuildingToSprite(Model::Enum::BuildingType type) {
    return Entry(BUILDING, type, "BuildingToSprite");
}
std::shared_ptr<engine::Sprite> SpriteExtension::TurretToSprite(Model::Enum::TurretType type) {
    return Entry(TURRET, type, "TurretToSprite");
}
std::shared_ptr<engine::Sprite> SpriteExtension::SuperweaponToSprite(Model::Enum::SuperWeaponType type) {
    return Entry(SUPERWEAPON, type, "SuperweaponToSprite");
}
// Takes the same enum as SuperweaponToSprite but reads another list, so a new member needs an
// entry in both assets.
std::shared_ptr<engine::Sprite> SpriteExtension::SuperweaponTypeToSprite(Model::Enum::SuperWeaponType type) {
    return Entry(SUPERWEAPONTYPE, type, "SuperweaponTypeToSprite");
}
std::shared_ptr<engine::Sprite> SpriteExtension::EnemyToSprite(Model::Enum::EnemyType type) {
    return Entry(ENEMY, type, "EnemyToSprite");
}
std::shared_ptr<engine::Sprite> SpriteExtension::UpgradeTypeToSprite(Model::Enum::UpgradeCategoryType type) {
    return Entry(UPGRADE, type, "UpgradeTypeToSprite");
}

// Also clears the reported flags, so a bad index is logged again after the reload.
void SpriteExtension::Reset() { L() = Lists{}; }

}  // namespace Extension
