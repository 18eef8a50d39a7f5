#pragma once
#include "engine/Component.h"

namespace Test {

// Developer hook: orders a new random world as if a game had started.
class TestWorlds : public engine::Component {
public:
    void OnRebuildWorld();
};

}  // namespace Test
