#pragma once
#include "world/Controller/TilemapBaseController.h"

namespace Controller {

// Lays the terrain: the base fill, the coast's water ring or the volcano's magma, and up to
// four nested land blocks with their terrain walls, openings and covers.
class TilemapMainController : public TilemapBaseController {
public:
    TilemapMainController() = default;
    TilemapMainController(const TilemapMainController& other) : TilemapBaseController(other) {}

protected:
    void AddBase() override;
    void AddMain() override;

    // Land blocks of this build that passed their size test (the rebuild bound needs it).
    int blocksPassed = 0;
    // Set when the next failed layout should be kept instead of rebuilt.
    bool acceptFailedLayout = false;

private:
    void AddWatermovement();
    engine::Routine CreateMainBlock(int w, int h, bool useBeach, int generation);
    void CheckCompletion();
    engine::Routine Finish(int generation);
    engine::Vector3 SetWallOpening(const engine::Vector3Int& pos, const TilePtr& tile);
    void BeachStep(int xW, int xE, int yS, int yN);
    void OpeningStep(int xW, int xE, int yS, int yN);

    bool hasBeach = false;
    bool hasMagma = false;
    bool hasFinished = false;
    bool failedBuildup = false;
};

}  // namespace Controller
