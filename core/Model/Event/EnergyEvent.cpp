/*
 * Defines the energy events and registers them on the bus, for example as
 * EnergyEvent.ENERGY_CHANGED.
 */
#include "core/Model/Event/EnergyEvent.h"

namespace Model::Event {

Event<int> EnergyEvent::ENERGY_CHANGED{"EnergyEvent", "ENERGY_CHANGED"};
Event<bool> EnergyEvent::ENERGY_ACTION_INITIATED{"EnergyEvent", "ENERGY_ACTION_INITIATED"};
Event<> EnergyEvent::OUT_OF_ENERGY_TRIGGERED{"EnergyEvent", "OUT_OF_ENERGY_TRIGGERED"};

}  // namespace Model::Event
