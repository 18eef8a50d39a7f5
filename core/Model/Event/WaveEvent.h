/*
 * Declares program-wide signals for the countdown and the course of the waves; none carries data,
 * so listeners must read wave numbers or times elsewhere.
 */
#pragma once
#include <memory>

#include "core/Model/Event/Event.h"

namespace Model::Event {

class WaveEvent {
public:
    static Event<> SURVIVED;
    static Event<> COUNTDOWN_PAUSE;
    static Event<> COUNTDOWN_UNPAUSE;
    static Event<> COUNTDOWN;
    static Event<> COUNTDOWN_ZERO;
    static Event<> PREPARE_NEXT_WAVELIST;
    static Event<> READY_FOR_WAVE_QUESTION;
    static Event<> READY_FOR_WAVE;
    static Event<> LAUNCH_NEXT_WAVE;
    static Event<> END_OF_WAVES;
};

}  // namespace Model::Event
