/*
 * Decodes little-endian primitives from a byte span by moving a single offset forward. The reads
 * pass through Take, which checks the room left before the offset moves, and Fail latches the
 * first error, after which Take refuses further reads. The Expect methods build on the plain reads
 * and put the offset back before failing, so the reported byte is where the wrong value began.
 */
#include "core/Model/Savegame/NrbfReader.h"

#include <cstring>

namespace Model::Savegame {

void NrbfReader::Fail(std::string_view what, std::string_view problem) {
    if (failed_) return;
    failed_ = true;
    error_ = std::string(what) + ": " + std::string(problem) + " (at byte " + std::to_string(offset_) + ")";
}

bool NrbfReader::Take(std::size_t count, std::string_view what) {
    if (failed_) return false;
    // The offset never passes the size, so this subtraction cannot wrap, whereas offset_ + count
    // could for a huge count.
    if (count > bytes_.size() - offset_) {
        Fail(what, "the file ends early");
        return false;
    }
    return true;
}

std::uint8_t NrbfReader::Byte(std::string_view what) {
    if (!Take(1, what)) return 0;
    return bytes_[offset_++];
}

std::int32_t NrbfReader::Int32(std::string_view what) {
    if (!Take(4, what)) return 0;
    std::uint32_t u = 0;
    // Widening to unsigned before the shift keeps the top byte out of the sign bit; 2C 01 00 00
    // gives 44 + 256 = 300.
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[offset_ + static_cast<std::size_t>(i)]) << (8 * i);
    offset_ += 4;
    return static_cast<std::int32_t>(u);
}

float NrbfReader::Single(std::string_view what) {
    const auto bits = static_cast<std::uint32_t>(Int32(what));
    float value = 0.f;
    // Copies the bit pattern, since a pointer cast would break the aliasing rules; a failed read
    // leaves 0 bits, which is 0.0.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool NrbfReader::Boolean(std::string_view what) {
    const std::size_t at = offset_;
    const std::uint8_t b = Byte(what);
    if (b > 1 && !failed_) {
        offset_ = at;
        Fail(what, "boolean byte " + std::to_string(b) + " is neither 0 nor 1");
    }
    return b == 1;
}

std::string NrbfReader::String(std::string_view what, std::size_t maxLength) {
    const std::size_t at = offset_;
    std::uint64_t length = 0;
    for (int i = 0;; ++i) {
        // Five bytes may make up the prefix; a sixth is refused before it is read.
        if (i == kMaxLengthBytes) {
            offset_ = at;
            Fail(what, "length prefix runs over five bytes");
            return {};
        }
        const std::uint8_t part = Byte(what);
        if (failed_) return {};
        // Low groups come first: AC 02 gives 0x2C + (2 << 7) = 300. Five groups can carry 35 bits,
        // hence the 64-bit sum.
        length |= static_cast<std::uint64_t>(part & 0x7f) << (7 * i);
        if ((part & 0x80) == 0) break;
    }
    if (length > maxLength) {
        offset_ = at;
        Fail(what, "length " + std::to_string(length) + " exceeds " + std::to_string(maxLength));
        return {};
    }
    if (!Take(static_cast<std::size_t>(length), what)) return {};
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), static_cast<std::size_t>(length));
    offset_ += static_cast<std::size_t>(length);
    return text;
}

void NrbfReader::ExpectByte(std::uint8_t expected, std::string_view what) {
    const std::size_t at = offset_;
    const std::uint8_t got = Byte(what);
    if (!failed_ && got != expected) {
        offset_ = at;
        Fail(what, "is " + std::to_string(got) + ", expected " + std::to_string(expected));
    }
}

void NrbfReader::ExpectInt32(std::int32_t expected, std::string_view what) {
    const std::size_t at = offset_;
    const std::int32_t got = Int32(what);
    if (!failed_ && got != expected) {
        offset_ = at;
        Fail(what, "is " + std::to_string(got) + ", expected " + std::to_string(expected));
    }
}

void NrbfReader::ExpectString(std::string_view expected, std::string_view what) {
    const std::size_t at = offset_;
    // Nothing longer than the expected text is read, whatever its length prefix claims.
    const std::string got = String(what, expected.size());
    if (!failed_ && got != expected) {
        offset_ = at;
        std::string shown;
        // Control and non-ASCII bytes become '?', and at most 64 bytes are shown, so damaged
        // content cannot garble the message.
        for (char c : got.substr(0, 64)) shown += (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) ? '?' : c;
        Fail(what, "is \"" + shown + "\", expected \"" + std::string(expected) + "\"");
    }
}

}  // namespace Model::Savegame
