/*
 * Defines the ten static wave events, all without payload and tagged with class and member name.
 */
#include "core/Model/Event/WaveEvent.h"

namespace Model::Event {

Event<> WaveEvent::SURVIVED{"WaveEvent", "SURVIVED"};
Event<> WaveEvent::COUNTDOWN_PAUSE{"WaveEvent", "COUNTDOWN_PAUSE"};
Event<> WaveEvent::COUNTDOWN_UNPAUSE{"WaveEvent", "COUNTDOWN_UNPAUSE"};
Event<> WaveEvent::COUNTDOWN{"WaveEvent", "COUNTDOWN"};
Event<> WaveEvent::COUNTDOWN_ZERO{"WaveEvent", "COUNTDOWN_ZERO"};
Event<> WaveEvent::PREPARE_NEXT_WAVELIST{"WaveEvent", "PREPARE_NEXT_WAVELIST"};
// A separate object from READY_FOR_WAVE with the same type; a listener on one does not thereby
// hear the other, and the compiler cannot spot a mix-up.
Event<> WaveEvent::READY_FOR_WAVE_QUESTION{"WaveEvent", "READY_FOR_WAVE_QUESTION"};
Event<> WaveEvent::READY_FOR_WAVE{"WaveEvent", "READY_FOR_WAVE"};
Event<> WaveEvent::LAUNCH_NEXT_WAVE{"WaveEvent", "LAUNCH_NEXT_WAVE"};
Event<> WaveEvent::END_OF_WAVES{"WaveEvent", "END_OF_WAVES"};

}  // namespace Model::Event
