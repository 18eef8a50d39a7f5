// Feeds arbitrary bytes to the progress-file reader. Besides never crashing, the reader must
// accept only the one layout: whatever it accepts has to encode back to the very same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "core/Model/Savegame/SaveGameCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Model::Savegame::SaveGameCodec;
    const SaveGameCodec::Decoded decoded = SaveGameCodec::Decode(std::span<const std::uint8_t>(data, size));
    if (!decoded.data) {
        if (decoded.error.empty()) {
            std::fprintf(stderr, "refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    if (!decoded.data->gamePlayModel) {
        std::fprintf(stderr, "accepted without a snapshot\n");
        std::abort();
    }
    const auto again = SaveGameCodec::Encode(*decoded.data->gamePlayModel);
    if (again.size() > size || std::memcmp(again.data(), data, again.size()) != 0) {
        std::fprintf(stderr, "accepted bytes that are not the layout\n");
        std::abort();
    }
    return 0;
}
