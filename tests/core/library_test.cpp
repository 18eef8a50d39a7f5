/*
 * Checks the chain that leads from a domain enum member to a loaded asset: the bridge finds an id
 * by member name, the mapping gives the id's row, and the row gives the file that is loaded. The
 * first tests pin the id values and the rows, the later ones load templates, sounds and sprite
 * lists through them. Tests that need known template or sprite data call UseFixture() first, which
 * moves the global assets root to a small tree; the fixture's destructor puts the root back. Tests
 * that skip that call read the assets under the root found at the start.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "core/Extension/GameExtension.h"
#include "core/Extension/SpriteExtension.h"
#include "core/Model/Enum/DecalFXType.h"
#include "core/Model/Enum/DestFXType.h"
#include "core/Model/Enum/GenericFXType.h"
#include "core/Model/Enum/SoundType.h"
#include "core/Model/Library/Library.h"
#include "core/Tool/SpriteList.h"
#include "engine/Assets.h"
#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "harness/CoreTestFixture.h"

namespace {

using Extension::GameExtension;
using Model::Library::Library;
namespace E = Model::Enum;

// A world whose assets root can point at a small fixture tree for one test.
class LibraryTest : public vexmoor::test::CoreTestFixture {
protected:
    // The base fixture is constructed before root_, so the root remembered here is the one in
    // force once the base is ready.
    LibraryTest() : root_(engine::Assets::Root()) {}
    ~LibraryTest() override {
        // The root is global and would otherwise stay on the fixture tree for later tests. The
        // sprite lists are reset with it, so that pictures read under one root are not served
        // under another.
        engine::Assets::SetRoot(root_);
        Extension::SpriteExtension::Reset();
    }
    void UseFixture() {
        engine::Assets::SetRoot(std::string(VEXMOOR_SOURCE_ASSETS) + "/../tests/data/library");
        Extension::SpriteExtension::Reset();
    }

private:
    std::string root_;
};

TEST_F(LibraryTest, IdTablesHaveTheirMembersAndValues) {
    // Each count includes NONE, which has value 0. With members numbered without gaps the last one
    // is the count less one: 230 template ids end at HELP_PAGE_24CREDITS = 229, and 72 sounds at
    // VOX_WPN_MASS_RDY = 71.
    EXPECT_EQ(E::MemberCount<TemplateId>(), 230u);
    EXPECT_EQ(E::MemberCount<Sounds>(), 72u);
    EXPECT_EQ(E::MemberCount<DesignAssetId>(), 696u);
    EXPECT_EQ(E::MemberCount<Scenes>(), 2u);

    // First and last of several folders: a member out of place shifts every value after it.
    struct Case {
        std::string name;
        int value;
        int actual;
    };
    // Members of four different enums share this table, so each is cast to int. The names serve
    // the failure message; those of sounds and scenes carry their enum's name because a member
    // such as FX_REPAIR exists in two enums.
    const Case cases[] = {
        {"BUILDING_HEADQUARTERS", 4, static_cast<int>(TemplateId::BUILDING_HEADQUARTERS)},
        {"WALLCORNERNE", 16, static_cast<int>(TemplateId::WALLCORNERNE)},
        {"DESTFX_EXPLO_M", 27, static_cast<int>(TemplateId::DESTFX_EXPLO_M)},
        {"ENEMY_TANK_WARTHUNDER", 101, static_cast<int>(TemplateId::ENEMY_TANK_WARTHUNDER)},
        {"FX_REPAIR", 112, static_cast<int>(TemplateId::FX_REPAIR)},
        {"SUPERWEAPON_NUCLEAR_MISSILE", 142, static_cast<int>(TemplateId::SUPERWEAPON_NUCLEAR_MISSILE)},
        {"TERRAINWALL", 153, static_cast<int>(TemplateId::TERRAINWALL)},
        {"TURRET_VITIATOR_CANNON", 192, static_cast<int>(TemplateId::TURRET_VITIATOR_CANNON)},
        {"HELP_PAGE_24CREDITS", 229, static_cast<int>(TemplateId::HELP_PAGE_24CREDITS)},
        {"Sounds FX_REPAIR", 11, static_cast<int>(Sounds::FX_REPAIR)},
        {"Sounds WPN_ROCKET03", 32, static_cast<int>(Sounds::WPN_ROCKET03)},
        {"Sounds VOX_WPN_MASS_RDY", 71, static_cast<int>(Sounds::VOX_WPN_MASS_RDY)},
        {"ENEMYTURRETRHINOSO", 67, static_cast<int>(DesignAssetId::ENEMYTURRETRHINOSO)},
        {"X25CYBORG", 207, static_cast<int>(DesignAssetId::X25CYBORG)},
        {"C5MISSION10_SURVIVEALLWAVES", 299, static_cast<int>(DesignAssetId::C5MISSION10_SURVIVEALLWAVES)},
        {"BUILDINGSPRITES", 386, static_cast<int>(DesignAssetId::BUILDINGSPRITES)},
        {"UPGRADETURRETSUPERBOOSTSO", 450, static_cast<int>(DesignAssetId::UPGRADETURRETSUPERBOOSTSO)},
        {"C2WAVESO04C", 559, static_cast<int>(DesignAssetId::C2WAVESO04C)},
        {"C5WAVESO10H", 689, static_cast<int>(DesignAssetId::C5WAVESO10H)},
        {"WAVETUT02", 695, static_cast<int>(DesignAssetId::WAVETUT02)},
        {"Scenes DEFAULT", 1, static_cast<int>(Scenes::DEFAULT)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.value) << c.name;
    EXPECT_EQ(E::ToName(TemplateId::FX_REPAIR), "FX_REPAIR");
}

TEST_F(LibraryTest, MappingHasOneRowPerMemberWithItsFileName) {
    const auto& m = Library::smapping();
    // Each size is one less than the member count of its enum, because NONE has no row.
    EXPECT_EQ(m.designAssetMap.size(), 695u);
    EXPECT_EQ(m.templateMap.size(), 229u);
    EXPECT_EQ(m.soundMap.size(), 71u);
    ASSERT_EQ(m.sceneMap.size(), 1u);
    EXPECT_EQ(m.sceneMap.at(Scenes::DEFAULT), "default");
    EXPECT_TRUE(m.textureMap.empty() && m.bundleTemplateMap.empty() && m.bundleMap.empty());
    // The three counts are added up, so a sum of 0 means that none of the maps has a row for NONE.
    EXPECT_EQ(m.templateMap.count(TemplateId::NONE) + m.soundMap.count(Sounds::NONE) + m.designAssetMap.count(DesignAssetId::NONE), 0u);

    // Rows hold a backslash path without a file extension. The folder cannot be derived from the
    // id, so samples from different folders are compared in full.
    const std::pair<std::string, std::string> paths[] = {
        {m.templateMap.at(TemplateId::BUILDING_AIR_SUPPORT_TOWER), "Building\\Building_Air_Support_Tower"},
        {m.templateMap.at(TemplateId::WALLCORNERNE), "Building\\Walls\\WallCornerNE"},
        {m.templateMap.at(TemplateId::DESTFX_EXPLO_M), "DestFX\\Explosion\\DestFX_Explo_M"},
        {m.templateMap.at(TemplateId::ENEMY_PLANE), "Enemy\\Nested\\Enemy_Plane"},
        {m.templateMap.at(TemplateId::TERRAINWALL), "Terrain\\TerrainWall"},
        {m.templateMap.at(TemplateId::RESOURCE_MATERIAL), "Terrain\\Resource\\Resource_Material"},
        {m.templateMap.at(TemplateId::POPUP_MESSAGE), "UI\\Popup_Message"},
        {m.templateMap.at(TemplateId::HELP_PAGE_24CREDITS), "UI\\Help\\Help_Page_24Credits"},
        {m.soundMap.at(Sounds::FX_EXPLO1), "Audio\\Explo\\fx_explo1"},
        {m.soundMap.at(Sounds::VOX_WPN_MASS_RDY), "Audio\\Vox\\vox_wpn_mass_rdy"},
        {m.designAssetMap.at(DesignAssetId::BUILDINGAIRSUPPORTTOWERSO), "Design\\Buildings\\BuildingAirSupportTowerSO"},
        {m.designAssetMap.at(DesignAssetId::CAMPAIGN01), "Design\\Campaigns\\Campaign01"},
        {m.designAssetMap.at(DesignAssetId::BUILDINGSCRIPTABLES), "Design\\ScriptableLists\\BuildingScriptables"},
        {m.designAssetMap.at(DesignAssetId::BUILDINGSPRITES), "Design\\SpriteLists\\BuildingSprites"},
        {m.designAssetMap.at(DesignAssetId::C1MISSION_TUTORIAL), "Design\\Missions\\C1Mission_Tutorial"},
        {m.designAssetMap.at(DesignAssetId::WAVETUT02), "Design\\Waves\\WaveModels\\Tutorial\\WaveTut02"},
        // The one row stored with a trailing blank.
        {m.designAssetMap.at(DesignAssetId::C2WAVESO04C), "Design\\Waves\\WaveModels\\Campaign02\\C2WaveSO04c "},
    };
    for (const auto& [row, expected] : paths) EXPECT_EQ(row, expected);

    // Every row ends in the member name (upper-cased file name), and sound files are lower case.
    auto fileOf = [](const std::string& row) {
        // Without a backslash the search gives npos, and npos + 1 wraps to 0, so the whole row
        // counts as the file name. Trailing blanks are then cut: "C2WaveSO04c " becomes
        // "C2WaveSO04c" and, upper-cased, matches C2WAVESO04C.
        std::string f = row.substr(row.find_last_of('\\') + 1);
        while (!f.empty() && f.back() == ' ') f.pop_back();
        return f;
    };
    auto upper = [](std::string s) {
        // toupper is undefined for negative values other than EOF, which a plain char can hold,
        // hence the cast to unsigned char first.
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    for (const auto& [id, row] : m.templateMap) EXPECT_EQ(upper(fileOf(row)), E::ToName(id)) << row;
    for (const auto& [id, row] : m.designAssetMap) EXPECT_EQ(upper(fileOf(row)), E::ToName(id)) << row;
    for (const auto& [id, row] : m.soundMap) {
        EXPECT_EQ(upper(fileOf(row)), E::ToName(id)) << row;
        EXPECT_EQ(fileOf(row).find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << row;
        // A row is not a file path as it stands; SoundAssetPath turns it into one before the
        // lookup. This test stays on the normal root, so a new sound row needs its file there too.
        EXPECT_TRUE(engine::Assets::Exists(Library::SoundAssetPath(row))) << row;
    }
}

TEST_F(LibraryTest, AnIdWithoutARowLogsItsMissAndGivesNothing) {
    // The log is emptied before each lookup, so an entry found afterwards belongs to that lookup.
    engine::Debug::ClearEntries();
    EXPECT_EQ(Library::GetSound(Sounds::NONE), nullptr);
    EXPECT_TRUE(Logged("Library:GetSound KEY NOT FOUND NONE"));

    engine::Debug::ClearEntries();
    EXPECT_EQ(Library::Instantiate(TemplateId::NONE), nullptr);
    const auto& entries = engine::Debug::Entries();
    // Instantiate asks GetTemplate first, so one miss leaves two entries, the inner one first. The
    // size is asserted because the next lines index into the list.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].message, "Library:GetTemplate KEY NOT FOUND NONE");
    EXPECT_EQ(entries[1].message, "Library:Instantiate KEY NOT FOUND NONE");

    engine::Debug::ClearEntries();
    EXPECT_EQ(Library::GetDesignAsset<Tool::SpriteList>(DesignAssetId::NONE), nullptr);
    EXPECT_TRUE(Logged("Library:GetTemplate KEY NOT FOUND NONE"));
}

TEST_F(LibraryTest, CopiesAreDistinctObjectsNamedAfterTheMember) {
    UseFixture();
    engine::GameObject* a = Library::Instantiate(TemplateId::FX_REPAIR);
    engine::GameObject* b = Library::Instantiate(TemplateId::FX_REPAIR);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "FX_REPAIR");
    EXPECT_EQ(b->name(), "FX_REPAIR");
    // Two copies cost one load: the template is kept after the first request, and copies are made
    // from the kept object.
    EXPECT_EQ(Library::TemplateLoads(), 1);
    EXPECT_EQ(Library::GetTemplate(TemplateId::FX_REPAIR), Library::GetTemplate(TemplateId::FX_REPAIR));
    // The copy keeps the template's own transform and has no parent.
    EXPECT_EQ(a->transform().parent(), nullptr);
    // These numbers come from the template in the fixture tree and must change together with it.
    EXPECT_FLOAT_EQ(a->transform().position().y, 2.f);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 2.f);

    engine::GameObject* holder = Create("Holder");
    // The holder stands away from the origin so that a kept world position can be told from a kept
    // local one: the copy stays at world x = 1, whereas reading that 1 as local would put it at
    // 11.
    holder->transform().setPosition(engine::Vector3(10.f, 0.f, 0.f));
    engine::GameObject* c = Library::Instantiate(TemplateId::FX_REPAIR, &holder->transform());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->transform().parent(), &holder->transform());
    EXPECT_FLOAT_EQ(c->transform().position().x, 1.f);  // world position kept
}

TEST_F(LibraryTest, AMissingTemplateFileIsCachedAsNothing) {
    UseFixture();
    engine::Debug::ClearEntries();
    // TERRAINWALL has a row but no file in the fixture tree. That differs from an id without a
    // row: GetTemplate gives null without logging, and it remembers the null, so the second call
    // does not try the file again. The message comes from Instantiate, which treats a null
    // template as a miss.
    EXPECT_EQ(Library::GetTemplate(TemplateId::TERRAINWALL), nullptr);
    EXPECT_EQ(Library::GetTemplate(TemplateId::TERRAINWALL), nullptr);
    EXPECT_EQ(Library::TemplateLoads(), 1);
    EXPECT_TRUE(engine::Debug::Entries().empty());
    EXPECT_EQ(Library::Instantiate(TemplateId::TERRAINWALL), nullptr);
    EXPECT_TRUE(Logged("Library:Instantiate KEY NOT FOUND TERRAINWALL"));
}

TEST_F(LibraryTest, SoundsLoadOnceFromTheirRows) {
    auto clip = Library::GetSound(Sounds::FX_REPAIR);
    ASSERT_NE(clip, nullptr);
    // The path shows the conversion of a row: slashes instead of backslashes, and the .ogg ending
    // added.
    EXPECT_EQ(clip->path(), "Audio/FX/fx_repair.ogg");
    EXPECT_EQ(Library::GetSound(Sounds::FX_REPAIR), clip);
}

TEST_F(LibraryTest, NameBridgesGoByMemberNameNotValue) {
    // The bridge adds the prefix of the id table where the domain name lacks it, as in
    // HEADQUARTERS to BUILDING_HEADQUARTERS, while DESTFX_EXPLO_M is found under its own name.
    EXPECT_EQ(GameExtension::GetLibraryTemplate(E::BuildingType::HEADQUARTERS), TemplateId::BUILDING_HEADQUARTERS);
    EXPECT_EQ(GameExtension::GetLibraryTemplate(E::DestFXType::DESTFX_EXPLO_M), TemplateId::DESTFX_EXPLO_M);
    EXPECT_EQ(GameExtension::GetLibraryTemplate(E::GenericFXType::NONE), TemplateId::NONE);
    // DestFXType::NONE has the value 1000 and the template NONE has 0, so a cast between the two
    // would give a value outside the id table.
    EXPECT_EQ(GameExtension::GetLibraryTemplate(E::DestFXType::NONE), TemplateId::NONE);
    // ARTILLERY is 0 in its own enum; taken by value it would become the template NONE.
    EXPECT_EQ(GameExtension::GetLibraryTemplate(E::TurretType::ARTILLERY), TemplateId::TURRET_ARTILLERY);
    EXPECT_EQ(GameExtension::GetLibraryTemplate(E::ProjectileType::MACHINEGUN), TemplateId::PROJECTILE_MACHINEGUN);
    EXPECT_EQ(GameExtension::GetLibraryTemplate(E::SuperWeaponType::NUCLEAR_MISSILE), TemplateId::SUPERWEAPON_NUCLEAR_MISSILE);
    // The same name stands for 46 here and for 11 in Sounds, so converting by value would pick
    // another sound.
    EXPECT_EQ(static_cast<int>(E::SoundType::FX_REPAIR), 46);
    EXPECT_EQ(GameExtension::GetLibrarySound(E::SoundType::FX_REPAIR), Sounds::FX_REPAIR);
    EXPECT_EQ(GameExtension::GetLibrarySound(E::SoundType::NONE), Sounds::NONE);
    EXPECT_TRUE(Errors().empty());

    // A member without a counterpart is logged and gives NONE.
    EXPECT_EQ(GameExtension::GetLibrarySound(E::SoundType::VOX_TORVANE), Sounds::NONE);
    EXPECT_FALSE(Errors().empty());
}

// The domain enums and the id tables are kept by different hands; these are the members that
// must find their template or sound by name.
TEST_F(LibraryTest, EveryBridgedDomainMemberHasItsId) {
    // Walks the members of one domain enum and compares two facts: whether the id found is 0, and
    // whether the member is called NONE. It fails both when a real member finds nothing and when
    // NONE finds something. Names in the last argument are skipped before the bridge is called, so
    // they cannot log an error that would fail the check at the end of the test.
    auto check = [](const auto& members, auto bridge, std::initializer_list<std::string_view> without) {
        for (const auto& m : members) {
            if (std::find(without.begin(), without.end(), m.name) != without.end()) continue;
            const bool isNone = m.name == "NONE";
            const auto id = bridge(m.value);
            EXPECT_EQ(static_cast<int>(id) == 0, isNone) << m.name;
        }
    };
    // An overloaded function cannot be passed as an argument by its bare name; the generic lambda
    // leaves the choice of overload to each call.
    auto tmpl = [](auto v) { return GameExtension::GetLibraryTemplate(v); };
    check(E::EnumInfo<E::DestFXType>::members, tmpl, {});
    check(E::EnumInfo<E::GenericFXType>::members, tmpl, {});
    check(E::EnumInfo<E::DecalFXType>::members, tmpl, {});
    check(E::EnumInfo<E::BuildingType>::members, tmpl, {"NONE", "ANY"});
    // A turret added without a template fails here until it gets one or its name joins this list.
    check(E::EnumInfo<E::TurretType>::members, tmpl, {"TURRET_03", "TURRET_26", "NONE"});
    check(E::EnumInfo<E::ProjectileType>::members, tmpl, {"NONE"});
    check(E::EnumInfo<E::SuperWeaponType>::members, tmpl, {"NONE"});
    check(E::EnumInfo<E::SoundType>::members, [](auto v) { return GameExtension::GetLibrarySound(v); },
          {"FX_EXOGASRIFT", "VOX_TORVANE"});
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LibraryTest, SpriteListsAreIndexedByMemberValue) {
    UseFixture();
    auto list = Library::GetDesignAsset<Tool::SpriteList>(DesignAssetId::BUILDINGSPRITES);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->sprites.size(), 5u);
    // Design data is read on every call: two calls give two assets.
    EXPECT_NE(Library::GetDesignAsset<Tool::SpriteList>(DesignAssetId::BUILDINGSPRITES), list);

    using Extension::SpriteExtension;
    EXPECT_EQ(SpriteExtension::BUILDINGSPRITES().size(), 5u);
    // The member's value is the index into the list: HEADQUARTERS takes place 1 and COLLECTOR
    // place 4, the last of five. Reordering the enum or the list would therefore swap pictures
    // without an error.
    EXPECT_EQ(SpriteExtension::BuildingToSprite(E::BuildingType::HEADQUARTERS), SpriteExtension::BUILDINGSPRITES()[1]);
    EXPECT_EQ(SpriteExtension::BuildingToSprite(E::BuildingType::COLLECTOR), SpriteExtension::BUILDINGSPRITES()[4]);
    // Rules out that the comparison above held because both sides were null.
    EXPECT_NE(SpriteExtension::BuildingToSprite(E::BuildingType::COLLECTOR), nullptr);
    EXPECT_EQ(SpriteExtension::BuildingToSprite(E::BuildingType::RECYCLE_STATION), nullptr);  // an empty place
    // TurretType begins at ARTILLERY = 0.
    EXPECT_EQ(SpriteExtension::TurretToSprite(E::TurretType::ARTILLERY), SpriteExtension::TURRETSPRITES()[0]);
    EXPECT_NE(SpriteExtension::TurretToSprite(E::TurretType::ARTILLERY), nullptr);

    // Outside the list: no picture and one error, not a crash.
    engine::Debug::ClearEntries();
    // NONE is 100, beyond the end of the turret list. It is asked for twice to show that the error
    // is logged once, not per call.
    EXPECT_EQ(SpriteExtension::TurretToSprite(E::TurretType::NONE), nullptr);
    EXPECT_EQ(SpriteExtension::TurretToSprite(E::TurretType::NONE), nullptr);
    EXPECT_EQ(Errors().size(), 1u);
    // A list whose asset is missing is empty.
    EXPECT_TRUE(SpriteExtension::ENEMYSPRITES().empty());
}

}  // namespace

TEST_F(LibraryTest, EverySoundOfTheTableLoadsWithAKnownLength) {
    for (const auto& entry : Model::Enum::EnumInfo<Sounds>::members) {
        // NONE has no row; asking for it would log an error and fail the last check.
        if (entry.value == Sounds::NONE) continue;
        auto clip = Library::GetSound(entry.value);
        // Asserted, not expected, because the clip is dereferenced next; the first sound that does
        // not load ends the test with its name.
        ASSERT_NE(clip, nullptr) << entry.name;
        EXPECT_TRUE(clip->lengthKnown()) << entry.name;
        EXPECT_GT(clip->length(), 0.f) << entry.name;
    }
    EXPECT_TRUE(Errors().empty());
}
