/*
 * Loads audio clips by asset path and works out their length from the file headers, without
 * decoding any sound. Load resolves the path, consults a cache shared by the whole program and,
 * for a new file, asks ReadLength, which tells WAV from Ogg by the first bytes and hands over to
 * the matching reader. The readers give a negative length for what they cannot make out; Load
 * turns that into a placeholder length marked as not known.
 */
#include "engine/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Assets.h"
#include "engine/Debug.h"

namespace engine {
namespace {

struct Cache {
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;  // by full path
    // Full paths already reported as absent, so the error is logged once per file and not on each
    // request.
    std::unordered_set<std::string> missing;
};

Cache& C() {
    static Cache c;
    return c;
}

// Assembles little-endian bytes whatever the machine's own order: 44 AC 00 00 in hex gives 44100.
std::uint32_t U32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint64_t U64(const unsigned char* p) { return std::uint64_t(U32(p)) | std::uint64_t(U32(p + 4)) << 32; }

std::vector<unsigned char> ReadRange(std::ifstream& in, std::uint64_t offset, std::size_t size) {
    std::vector<unsigned char> buf(size);
    // An earlier read that hit the end of the file leaves the stream failed, and seek and read
    // would then do nothing.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(buf.data()), static_cast<std::streamsize>(size));
    // Near the end of the file the result is shorter than asked, so callers check its size before
    // they index into it.
    buf.resize(static_cast<std::size_t>(in.gcount()));
    return buf;
}

float WavLength(std::ifstream& in, std::uint64_t fileSize) {
    std::uint32_t byteRate = 0;
    // The chunks follow the 12-byte RIFF/WAVE header; each begins with a 4-byte name and a 4-byte
    // size.
    std::uint64_t pos = 12;
    while (pos + 8 <= fileSize) {
        auto head = ReadRange(in, pos, 8);
        if (head.size() < 8) break;
        std::uint32_t size = U32(head.data() + 4);
        if (std::memcmp(head.data(), "fmt ", 4) == 0 && size >= 16) {
            auto fmt = ReadRange(in, pos + 8, 16);
            if (fmt.size() == 16) byteRate = U32(fmt.data() + 8);
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            // The byte rate comes from the "fmt " chunk, which must precede the data; without it
            // there is nothing to divide by.
            if (byteRate == 0) return -1.f;
            // A writer that could not seek back leaves the size at its maximum: use what is there.
            std::uint64_t available = fileSize - (pos + 8);
            std::uint64_t bytes = std::min<std::uint64_t>(size, available);
            // For example, 352800 bytes at 176400 bytes a second last 2 seconds.
            return static_cast<float>(static_cast<double>(bytes) / byteRate);
        }
        pos += 8 + size + (size & 1);
    }
    return -1.f;
}

float OggLength(std::ifstream& in, std::uint64_t fileSize) {
    // The first page carries the codec header with the sample rate; the last page's granule
    // position is the count of samples.
    auto first = ReadRange(in, 0, 512);
    if (first.size() < 28) return -1.f;
    std::size_t segments = first[26];
    // The page header is 27 bytes plus one byte per segment, so with one segment the packet starts
    // at byte 28. The check below guarantees 20 bytes of it, enough for each field read here.
    std::size_t packet = 27 + segments;
    if (packet + 20 > first.size()) return -1.f;
    double rate = 0;
    std::uint64_t preSkip = 0;
    const unsigned char* p = first.data() + packet;
    if (p[0] == 1 && std::memcmp(p + 1, "vorbis", 6) == 0) {
        rate = U32(p + 12);
    } else if (std::memcmp(p, "OpusHead", 8) == 0) {
        rate = 48000;  // granule positions of Opus always count 48 kHz samples
        preSkip = std::uint64_t(p[10]) | std::uint64_t(p[11]) << 8;
    }
    if (rate <= 0) return -1.f;
    // An Ogg page is at most 65307 bytes long, so the last 65536 bytes are sure to contain the
    // start of the final page.
    std::uint64_t tailSize = std::min<std::uint64_t>(fileSize, 65536);
    auto tail = ReadRange(in, fileSize - tailSize, static_cast<std::size_t>(tailSize));
    if (tail.size() < 14) return -1.f;
    // Searches backwards for the last page mark. Starting 14 bytes before the end leaves room for
    // the 8-byte granule position at offset 6.
    for (std::size_t i = tail.size() - 14;; --i) {
        if (std::memcmp(tail.data() + i, "OggS", 4) == 0) {
            std::uint64_t granule = U64(tail.data() + i + 6);
            // All bits set means that no packet ends on this page, so it carries no position.
            if (granule == ~0ull) return -1.f;
            // Opus with a pre-skip of 312 and a granule position of 48312 gives exactly 1 second;
            // a position within the pre-skip gives 0.
            return static_cast<float>(static_cast<double>(granule > preSkip ? granule - preSkip : 0) / rate);
        }
        // The index is unsigned, so the loop has to stop here before the decrement wraps around.
        if (i == 0) break;
    }
    return -1.f;
}

}  // namespace

float AudioClip::ReadLength(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return -1.f;
    std::error_code ec;
    std::uint64_t size = std::filesystem::file_size(file, ec);
    if (ec || size < 12) return -1.f;
    auto magic = ReadRange(in, 0, 12);
    if (magic.size() < 12) return -1.f;
    if (std::memcmp(magic.data(), "RIFF", 4) == 0 && std::memcmp(magic.data() + 8, "WAVE", 4) == 0)
        return WavLength(in, size);
    if (std::memcmp(magic.data(), "OggS", 4) == 0) return OggLength(in, size);
    return -1.f;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view assetPath) {
    // The cache key is the resolved path, so spellings with "\" and "/" share one clip.
    std::string file = Assets::Resolve(assetPath);
    Cache& c = C();
    if (auto it = c.clips.find(file); it != c.clips.end()) return it->second;
    if (c.missing.count(file)) return nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        c.missing.insert(file);
        Debug::LogError("AudioClip: missing audio file " + file + " (" + std::string(assetPath) + ")");
        return nullptr;
    }
    float length = ReadLength(file);
    bool known = length >= 0.f;
    auto clip = std::make_shared<AudioClip>(std::string(assetPath), file, known ? length : 1.f, known);
    c.clips.emplace(file, clip);
    return clip;
}

// Clips made here have no file and stay out of the cache, so each call gives a new one.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    return std::make_shared<AudioClip>(std::move(name), std::string(), lengthSeconds, true);
}

// Clips still held elsewhere live on through their shared pointers. Clearing the missing list lets
// a file that has since appeared be loaded.
void AudioClip::ClearCache() {
    Cache& c = C();
    c.clips.clear();
    c.missing.clear();
}

}  // namespace engine
