#include "world/Test/TestWorlds.h"

#include <memory>

#include "core/Extension/GameExtension.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Event/GameEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"

namespace Test {

VEXMOOR_REGISTER_COMPONENT(TestWorlds, "TestWorlds");

void TestWorlds::OnRebuildWorld() {
    auto data = std::make_shared<Model::Data::NewGameData>();
    // Snow is left out on purpose: the hook cycles the four original worlds.
    data->worldType = static_cast<Model::Enum::WorldType>(engine::Random::Range(0, 4));
    data->seed = Extension::GameExtension::GetRandomWorldSeed();
    Model::Event::GameEvent::GAME_NEW.Raise(data);
}

}  // namespace Test
