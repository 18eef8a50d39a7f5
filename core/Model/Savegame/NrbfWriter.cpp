/*
 * Appends values to one growing buffer in the form NrbfReader reads back, with numbers lowest byte
 * first and floats passed through Int32 as raw bits.
 */
#include "core/Model/Savegame/NrbfWriter.h"

#include <cstring>

namespace Model::Savegame {

void NrbfWriter::Byte(std::uint8_t value) { bytes_.push_back(value); }

void NrbfWriter::Int32(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(u >> shift));
}

void NrbfWriter::Single(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Int32(static_cast<std::int32_t>(bits));
}

void NrbfWriter::Boolean(bool value) { Byte(value ? 1 : 0); }

void NrbfWriter::String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        auto part = static_cast<std::uint8_t>(length & 0x7f);
        length >>= 7;
        // The high bit says that another length byte follows, so 300 becomes AC 02; an empty text
        // still writes a single 00.
        if (length != 0) part |= 0x80;
        bytes_.push_back(part);
    } while (length != 0);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace Model::Savegame
