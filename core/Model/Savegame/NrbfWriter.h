#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace Model::Savegame {

// Appends the primitive pieces of the .NET binary record format: little-endian numbers and
// strings with a 7-bit encoded byte length.
class NrbfWriter {
public:
    void Byte(std::uint8_t value);
    void Int32(std::int32_t value);
    void Single(float value);
    void Boolean(bool value);
    // UTF-8 bytes after their length, 7 bits a byte, low bits first.
    void String(std::string_view text);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace Model::Savegame
