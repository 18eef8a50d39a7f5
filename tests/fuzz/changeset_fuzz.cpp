// Feeds arbitrary bytes from a peer to the change-set decoder. Besides never crashing, it must
// refuse empty and oversized blocks, and a set it accepts must be a fresh one that encodes back
// to the bytes it was read from.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "engine/Debug.h"
#include "services/Model/Network/NetworkData.h"

namespace {
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Model::Network::NetworkData;
    engine::Debug::SetEcho(false);
    // Blocks beyond the limit are made by repeating the input, which libFuzzer keeps short.
    std::vector<std::uint8_t> bytes(data, data + size);
    if (size > 0 && data[0] == 0xff) bytes.resize(NetworkData::kMaxEncodedBytes + 1, data[size - 1]);
    const auto set = NetworkData::Deserialize(std::span<const std::uint8_t>(bytes));
    engine::Debug::ClearEntries();
    if (bytes.empty() || bytes.size() > NetworkData::kMaxEncodedBytes) {
        if (set) Fail("accepted an empty or oversized block");
        return 0;
    }
    if (!set) Fail("refused a block within the limits");
    const NetworkData fresh;
    if (set->lockstepId != fresh.lockstepId || set->synchronized != fresh.synchronized || set->time != fresh.time ||
        !set->buildingData.newBuildings.empty() || !set->buildingData.destroyedBuildings.empty() ||
        !set->buildingData.updatedBuildings.empty() || set->gamePlayModel)
        Fail("a decoded set carries more than the codec reads");
    const auto again = NetworkData::Serialize(*set);
    if (again.empty() || again.size() > bytes.size() || !std::equal(again.begin(), again.end(), bytes.begin()))
        Fail("a decoded set does not encode back to its bytes");
    return 0;
}
