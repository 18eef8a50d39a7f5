/*
 * Defines the two static settings events, each tagged with its class and member name.
 */
#include "core/Model/Event/SettingsEvent.h"

namespace Model::Event {

Event<bool> SettingsEvent::MUSIC_CHANGED{"SettingsEvent", "MUSIC_CHANGED"};
Event<bool> SettingsEvent::SOUND_CHANGED{"SettingsEvent", "SOUND_CHANGED"};

}  // namespace Model::Event
