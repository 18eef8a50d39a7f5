#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Model/Data/SaveGameData.h"

namespace Model::Savegame {

// The progress message: one SaveGameData holding a game-state snapshot, in the .NET binary
// record format, always in the one record layout below. The reader accepts that layout and
// nothing else, so a file it accepts encodes back to the same bytes.
//
//   header (root 1, header -1, version 1.0)
//   library 2: kLibraryName
//   class 1 "Model.Data.SaveGameData": gamePlayModel -> reference to 3
//   class 3 "Model.Basic.GamePlayModel": 29 members with their values inline; selection null,
//     incoming class 4 "Tool.SerializableVector3", baseAttacked 5 (metadata of 4),
//     currentinventory 6 "Model.Enum.ObjectType", gamephase 7 "Model.Enum.GamePhaseType"
//   message end
class SaveGameCodec {
public:
    static std::vector<std::uint8_t> Encode(const Model::Basic::GamePlayModel& snapshot);

    struct Decoded {
        // Set only when the whole message was accepted; it always holds a snapshot.
        std::shared_ptr<Model::Data::SaveGameData> data;
        // Why the bytes were refused, with the byte offset.
        std::string error;
    };
    // Reads one message from the start of the bytes; bytes after its end are not read.
    static Decoded Decode(std::span<const std::uint8_t> bytes);

    // The code library named in the message; files name no other.
    static constexpr std::string_view kLibraryName = "Vexmoor, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
};

}  // namespace Model::Savegame
