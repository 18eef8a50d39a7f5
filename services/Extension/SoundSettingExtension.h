#pragma once
#include "core/Model/Enum/SoundSettingType.h"

namespace Extension {

// What a sound setting lets through.
class SoundSettingExtension {
public:
    static bool IsSoundActive(Model::Enum::SoundSettingType setting);
    static bool IsVibrationActive(Model::Enum::SoundSettingType setting);
};

}  // namespace Extension
