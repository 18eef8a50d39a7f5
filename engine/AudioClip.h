#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound file of the assets (OGG or WAV). Clips are shared and cached by path; the samples
// themselves are decoded by the audio service when it first plays the clip.
class AudioClip {
public:
    // The clip at the asset path; null for a missing file, which is logged once.
    static std::shared_ptr<AudioClip> Load(std::string_view assetPath);
    // A clip without a file, for the null backend (tests and generated sounds).
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds);
    static void ClearCache();

    const std::string& path() const { return path_; }  // asset path (or name)
    const std::string& file() const { return file_; }  // full path; empty without a file
    // Duration in seconds, read from the file header; 1 s when it cannot be told.
    float length() const { return length_; }
    bool lengthKnown() const { return lengthKnown_; }

    AudioClip(std::string path, std::string file, float length, bool known)
        : path_(std::move(path)), file_(std::move(file)), length_(length), lengthKnown_(known) {}

    // Reads the duration from a WAV or Ogg (Vorbis, Opus) header; negative when unknown.
    static float ReadLength(const std::string& file);

private:
    std::string path_;
    std::string file_;
    float length_;
    bool lengthKnown_;
};

}  // namespace engine
