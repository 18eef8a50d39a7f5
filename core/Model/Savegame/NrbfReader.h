#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Model::Savegame {

// Reads the primitive pieces of the .NET binary record format from a byte range, never past
// its end. The first failure is kept with its byte offset; after it every read gives 0 or an
// empty text, so a caller may read a whole layout and test failed() once.
class NrbfReader {
public:
    explicit NrbfReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t Byte(std::string_view what);
    std::int32_t Int32(std::string_view what);
    float Single(std::string_view what);
    // Only 0 and 1 are booleans.
    bool Boolean(std::string_view what);
    // A length-prefixed text of at most maxLength bytes; the length is checked before any
    // byte of the text is read.
    std::string String(std::string_view what, std::size_t maxLength);

    // Reads and compares; a different value is a failure that names both.
    void ExpectByte(std::uint8_t expected, std::string_view what);
    void ExpectInt32(std::int32_t expected, std::string_view what);
    void ExpectString(std::string_view expected, std::string_view what);

    void Fail(std::string_view what, std::string_view problem);
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    std::size_t offset() const { return offset_; }

    // A 7-bit encoded length takes at most five bytes.
    static constexpr int kMaxLengthBytes = 5;

private:
    bool Take(std::size_t count, std::string_view what);

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    bool failed_ = false;
    std::string error_;
};

}  // namespace Model::Savegame
