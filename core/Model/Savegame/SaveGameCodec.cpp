/*
 * Turns a game-state snapshot into one fixed sequence of records and reads that sequence back. The
 * member tables drive both directions: WriteClass and ReadClass walk the same arrays, and the
 * loops in Encode and Decode use a member's index to find its field or its special case. Both
 * sides therefore have to change together. Decoding compares names, types and ids with the
 * constants the writer uses, leaves the first mismatch in the reader, and hands out data only when
 * there was none.
 */
#include "core/Model/Savegame/SaveGameCodec.h"

#include <array>

#include "core/Model/Savegame/NrbfReader.h"
#include "core/Model/Savegame/NrbfWriter.h"

namespace Model::Savegame {

using Model::Basic::GamePlayModel;
using Model::Enum::EnumInfo;
using Model::Enum::GamePhaseType;
using Model::Enum::ObjectType;

namespace {

// Record kinds, member kinds and primitive kinds of the format that this layout uses.
enum Record : std::uint8_t {
    kHeader = 0,
    // Borrows the names and types of an earlier class record, which it points to by object id.
    kClassWithId = 1,
    kClassWithMembersAndTypes = 5,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kLibrary = 12,
};
enum BinaryType : std::uint8_t { kPrimitive = 0, kClass = 4 };
enum PrimitiveType : std::uint8_t { kBooleanType = 1, kInt32Type = 8, kSingleType = 11 };

// Ids that tie the records together. Encode writes them and Decode demands the same values, so
// renumbering one makes files written before unreadable.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kSnapshotId = 3;
constexpr std::int32_t kIncomingId = 4;
constexpr std::int32_t kBaseAttackedId = 5;
constexpr std::int32_t kInventoryId = 6;
constexpr std::int32_t kPhaseId = 7;

constexpr std::string_view kRootClass = "Model.Data.SaveGameData";
constexpr std::string_view kSnapshotClass = "Model.Basic.GamePlayModel";
constexpr std::string_view kSelectionClass = "Model.Savegame.SerializableObjectModel";
constexpr std::string_view kVectorClass = "Tool.SerializableVector3";
constexpr std::string_view kInventoryClass = "Model.Enum.ObjectType";
constexpr std::string_view kPhaseClass = "Model.Enum.GamePhaseType";

// One member of a class record: its name and type, a primitive kind or a class name.
struct MemberType {
    std::string_view name;
    BinaryType binaryType;
    // Read only when binaryType is kPrimitive; className counts only for kClass.
    PrimitiveType primitive;
    std::string_view className;
};
constexpr MemberType Int(std::string_view name) { return {name, kPrimitive, kInt32Type, {}}; }
constexpr MemberType Flag(std::string_view name) { return {name, kPrimitive, kBooleanType, {}}; }
constexpr MemberType Float(std::string_view name) { return {name, kPrimitive, kSingleType, {}}; }
constexpr MemberType Class(std::string_view name, std::string_view className) { return {name, kClass, {}, className}; }

// The snapshot's members in declaration order; the values are written in the same order.
constexpr std::array<MemberType, 29> kSnapshotMembers{{
    Int("constructionlevel"), Int("upgradelevel"), Int("maxconstructionlevel"), Int("maxupgradelevel"),
    Flag("recycling"), Flag("researching"), Flag("flamethrowers"), Int("repairpower"), Int("repairdepots"),
    Int("cashgainmodifyer"), Int("missiontime"), Int("mapSeed"), Flag("distraction"),
    Class("selection", kSelectionClass), Class("incoming", kVectorClass), Class("baseAttacked", kVectorClass),
    Int("playerLevel"), Int("missionLevel"), Int("campaignLevel"), Int("waveLevel"), Int("waveCountdownMax"),
    Int("waveCountdownCur"), Int("energy"), Int("resourceUpdate"), Int("baseUnderAttackDelay"), Int("curMines"),
    Int("maxMines"), Class("currentinventory", kInventoryClass), Class("gamephase", kPhaseClass),
}};
constexpr std::array<MemberType, 1> kRootMembers{{Class("gamePlayModel", kSnapshotClass)}};
constexpr std::array<MemberType, 3> kVectorMembers{{Float("x"), Float("y"), Float("z")}};
// An enum travels as a class of its own with a single whole-number member.
constexpr std::array<MemberType, 1> kEnumMembers{{Int("value__")}};

// Where each whole-number and flag member of the snapshot lives, by member index.
int* IntField(GamePlayModel& m, std::size_t index) {
    // The cases are positions in kSnapshotMembers: 7 is repairpower because four numbers and three
    // flags stand before it. Null means that the member is not a whole number, and the loops then
    // try FlagField. Inserting or moving a member shifts the positions after it, so both switches
    // and the literal indexes in Encode and Decode have to follow.
    switch (index) {
        case 0: return &m.constructionlevel;
        case 1: return &m.upgradelevel;
        case 2: return &m.maxconstructionlevel;
        case 3: return &m.maxupgradelevel;
        case 7: return &m.repairpower;
        case 8: return &m.repairdepots;
        case 9: return &m.cashgainmodifyer;
        case 10: return &m.missiontime;
        case 11: return &m.mapSeed;
        case 16: return &m.playerLevel;
        case 17: return &m.missionLevel;
        case 18: return &m.campaignLevel;
        case 19: return &m.waveLevel;
        case 20: return &m.waveCountdownMax;
        case 21: return &m.waveCountdownCur;
        case 22: return &m.energy;
        case 23: return &m.resourceUpdate;
        case 24: return &m.baseUnderAttackDelay;
        case 25: return &m.curMines;
        case 26: return &m.maxMines;
        default: return nullptr;
    }
}
bool* FlagField(GamePlayModel& m, std::size_t index) {
    // Shares its numbering with IntField, and no index may appear in both: the loops ask IntField
    // first, so a flag listed there would be handled as four bytes instead of one.
    switch (index) {
        case 4: return &m.recycling;
        case 5: return &m.researching;
        case 6: return &m.flamethrowers;
        case 12: return &m.distraction;
        default: return nullptr;
    }
}

template <std::size_t N>
void WriteClass(NrbfWriter& w, std::int32_t id, std::string_view className, const std::array<MemberType, N>& members) {
    w.Byte(kClassWithMembersAndTypes);
    w.Int32(id);
    w.String(className);
    w.Int32(static_cast<std::int32_t>(N));
    // Names, kinds and type details go out in three passes, not member by member. For the vector
    // class that is x, y, z, then three kPrimitive bytes, then three kSingleType bytes.
    for (const auto& m : members) w.String(m.name);
    for (const auto& m : members) w.Byte(m.binaryType);
    for (const auto& m : members) {
        if (m.binaryType == kPrimitive) {
            w.Byte(m.primitive);
        } else {
            // A class member needs both its class name and the library that defines it, where a
            // primitive needs just one byte.
            w.String(m.className);
            w.Int32(kLibraryId);
        }
    }
    w.Int32(kLibraryId);
}

template <std::size_t N>
void ReadClass(NrbfReader& r, std::int32_t id, std::string_view className, const std::array<MemberType, N>& members) {
    const std::string where = "class record " + std::string(className);
    // Follows WriteClass step by step. A mismatch moves the reader into its failed state instead
    // of returning a result, so callers test failed() afterwards.
    r.ExpectByte(kClassWithMembersAndTypes, where + " record type");
    r.ExpectInt32(id, where + " object id");
    r.ExpectString(className, where + " name");
    r.ExpectInt32(static_cast<std::int32_t>(N), where + " member count");
    for (const auto& m : members) r.ExpectString(m.name, where + " member name");
    for (const auto& m : members) r.ExpectByte(m.binaryType, where + " type of " + std::string(m.name));
    for (const auto& m : members) {
        if (m.binaryType == kPrimitive) {
            r.ExpectByte(m.primitive, where + " primitive type of " + std::string(m.name));
        } else {
            r.ExpectString(m.className, where + " class of " + std::string(m.name));
            r.ExpectInt32(kLibraryId, where + " library of " + std::string(m.name));
        }
        // Later checks could not change the first error, so the remaining members are skipped.
        if (r.failed()) return;
    }
    r.ExpectInt32(kLibraryId, where + " library id");
}

void WriteVector(NrbfWriter& w, const engine::Vector3& v) {
    w.Single(v.x);
    w.Single(v.y);
    w.Single(v.z);
}

engine::Vector3 ReadVector(NrbfReader& r, std::string_view what) {
    engine::Vector3 v;
    // Each read moves the offset, so the order of these statements is the order in the file.
    v.x = r.Single(what);
    v.y = r.Single(what);
    v.z = r.Single(what);
    return v;
}

template <class E>
E ReadEnum(NrbfReader& r, std::int32_t id, std::string_view className, std::string_view member) {
    ReadClass(r, id, className, kEnumMembers);
    const std::string what = std::string(member) + " value";
    const std::int32_t raw = r.Int32(what);
    // Only numbers listed in EnumInfo are accepted, so a damaged file cannot bring an undefined
    // enum value into the model. After a failed read raw is 0, which may match a member, so the
    // returned value counts only while the reader has not failed.
    for (const auto& e : EnumInfo<E>::members)
        if (static_cast<std::int32_t>(e.value) == raw) return e.value;
    if (!r.failed()) r.Fail(what, std::to_string(raw) + " is no member of " + std::string(className));
    return E{};
}

}  // namespace

std::vector<std::uint8_t> SaveGameCodec::Encode(const GamePlayModel& snapshot) {
    GamePlayModel m = snapshot;  // the field table hands out pointers into a model
    NrbfWriter w;
    w.Byte(kHeader);
    w.Int32(kRootId);
    w.Int32(-1);
    w.Int32(1);
    w.Int32(0);

    w.Byte(kLibrary);
    w.Int32(kLibraryId);
    w.String(kLibraryName);

    WriteClass(w, kRootId, kRootClass, kRootMembers);
    // The root holds no inline snapshot but a reference to id 3, which the class record written
    // next defines.
    w.Byte(kMemberReference);
    w.Int32(kSnapshotId);

    WriteClass(w, kSnapshotId, kSnapshotClass, kSnapshotMembers);
    // Values follow the class record in member order, without names or separators, so a reader can
    // tell them apart only by position.
    for (std::size_t i = 0; i < kSnapshotMembers.size(); ++i) {
        if (int* value = IntField(m, i)) {
            w.Int32(*value);
        } else if (bool* flag = FlagField(m, i)) {
            w.Boolean(*flag);
        } else if (i == 13) {
            w.Byte(kObjectNull);  // the snapshot never carries a selection
        } else if (i == 14) {
            // The first vector carries the full class description, which baseAttacked below relies
            // on.
            WriteClass(w, kIncomingId, kVectorClass, kVectorMembers);
            WriteVector(w, m.incoming);
        } else if (i == 15) {
            // Points to the record of incoming for its names and types, so incoming has to come
            // first. The whole member takes 1 + 4 + 4 + 12 = 21 bytes.
            w.Byte(kClassWithId);
            w.Int32(kBaseAttackedId);
            w.Int32(kIncomingId);
            WriteVector(w, m.baseAttacked);
        } else if (i == 27) {
            WriteClass(w, kInventoryId, kInventoryClass, kEnumMembers);
            w.Int32(static_cast<std::int32_t>(m.currentinventory));
        } else {
            // Only index 28 gets this far. A member added to the table without a case of its own
            // would also land here and be written as a phase.
            WriteClass(w, kPhaseId, kPhaseClass, kEnumMembers);
            w.Int32(static_cast<std::int32_t>(m.gamephase));
        }
    }
    w.Byte(kMessageEnd);
    return w.Take();
}

SaveGameCodec::Decoded SaveGameCodec::Decode(std::span<const std::uint8_t> bytes) {
    NrbfReader r(bytes);
    // The checks up to the member loop need no test in between: after a mismatch the later ones do
    // nothing, and the first error stays.
    r.ExpectByte(kHeader, "header record type");
    r.ExpectInt32(kRootId, "header root id");
    r.ExpectInt32(-1, "header id");
    r.ExpectInt32(1, "header major version");
    r.ExpectInt32(0, "header minor version");

    r.ExpectByte(kLibrary, "library record type");
    r.ExpectInt32(kLibraryId, "library id");
    r.ExpectString(kLibraryName, "library name");

    ReadClass(r, kRootId, kRootClass, kRootMembers);
    r.ExpectByte(kMemberReference, "gamePlayModel value");
    r.ExpectInt32(kSnapshotId, "gamePlayModel reference");

    auto snapshot = std::make_shared<GamePlayModel>();
    ReadClass(r, kSnapshotId, kSnapshotClass, kSnapshotMembers);
    // Has to choose the same branch for each index as the loop in Encode, since one value read at
    // the wrong width would shift all that follow.
    for (std::size_t i = 0; i < kSnapshotMembers.size() && !r.failed(); ++i) {
        const std::string_view name = kSnapshotMembers[i].name;
        if (int* value = IntField(*snapshot, i)) {
            *value = r.Int32(name);
        } else if (bool* flag = FlagField(*snapshot, i)) {
            *flag = r.Boolean(name);
        } else if (i == 13) {
            r.ExpectByte(kObjectNull, "selection (always null)");
        } else if (i == 14) {
            ReadClass(r, kIncomingId, kVectorClass, kVectorMembers);
            snapshot->incoming = ReadVector(r, name);
        } else if (i == 15) {
            // Both ids are checked: 5 for this object and 4 for the record whose layout it
            // borrows.
            r.ExpectByte(kClassWithId, "baseAttacked record type");
            r.ExpectInt32(kBaseAttackedId, "baseAttacked object id");
            r.ExpectInt32(kIncomingId, "baseAttacked metadata id");
            snapshot->baseAttacked = ReadVector(r, name);
        } else if (i == 27) {
            snapshot->currentinventory = ReadEnum<ObjectType>(r, kInventoryId, kInventoryClass, name);
        } else {
            snapshot->gamephase = ReadEnum<GamePhaseType>(r, kPhaseId, kPhaseClass, name);
        }
    }
    r.ExpectByte(kMessageEnd, "message end");

    Decoded out;
    // After a failure the snapshot may be half filled; it is dropped here, and data stays null, so
    // the caller gets either a complete snapshot or an error.
    if (r.failed()) {
        out.error = r.error();
        return out;
    }
    out.data = std::make_shared<Model::Data::SaveGameData>();
    out.data->gamePlayModel = std::move(snapshot);
    return out;
}

}  // namespace Model::Savegame
