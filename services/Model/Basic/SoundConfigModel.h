#pragma once
#include <unordered_map>

#include "core/Model/Library/Sounds.h"

namespace Model::Basic {

// The fixed volume of every sound effect, as the scale of its one-shot playback.
class SoundConfigModel {
public:
    // Ids without an entry play at this volume.
    static constexpr float kDefaultVolume = 0.3f;

    SoundConfigModel();

    float GetVolume(Sounds id) const;

    std::unordered_map<Sounds, float> volumeMap;
};

}  // namespace Model::Basic
