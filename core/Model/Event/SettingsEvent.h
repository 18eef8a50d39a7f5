/*
 * Declares one bool-carrying event for music and one for sound, shared program-wide.
 */
#pragma once
#include <memory>

#include "core/Model/Event/Event.h"

namespace Model::Event {

class SettingsEvent {
public:
    static Event<bool> MUSIC_CHANGED;
    static Event<bool> SOUND_CHANGED;
};

}  // namespace Model::Event
