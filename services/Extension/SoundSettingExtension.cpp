/*
 * Answers separately whether a setting allows sound and whether it allows vibration; BOTH passes
 * each test, and a value neither test names passes none.
 */
#include "services/Extension/SoundSettingExtension.h"

namespace Extension {

using Model::Enum::SoundSettingType;

bool SoundSettingExtension::IsSoundActive(SoundSettingType setting) {
    return setting == SoundSettingType::SOUND_ONLY || setting == SoundSettingType::BOTH;
}

bool SoundSettingExtension::IsVibrationActive(SoundSettingType setting) {
    return setting == SoundSettingType::VIBRATION || setting == SoundSettingType::BOTH;
}

}  // namespace Extension
