/*
 * Declares the energy events, which carry plain values or nothing, never a model.
 */
#pragma once
#include <memory>

#include "core/Model/Event/Event.h"

namespace Model::Event {

class EnergyEvent {
public:
    static Event<int> ENERGY_CHANGED;
    static Event<bool> ENERGY_ACTION_INITIATED;
    static Event<> OUT_OF_ENERGY_TRIGGERED;
};

}  // namespace Model::Event
