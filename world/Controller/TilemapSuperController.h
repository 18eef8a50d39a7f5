#pragma once
#include <memory>

#include "world/Controller/TilemapEnergyWebController.h"

namespace Controller {

// The map builder on the game object: builds the mission map on a new game, the backdrop on the
// main menu, and again with a new seed when a layout fails.
class TilemapSuperController : public TilemapEnergyWebController {
public:
    // Consecutive rebuilds after which a failing layout is kept (with the blocks that fit).
    static constexpr int kMaxRebuilds = 12;

    TilemapSuperController() = default;
    TilemapSuperController(const TilemapSuperController& other) : TilemapEnergyWebController(other) {}

    void OnNewGame(std::shared_ptr<Model::Data::NewGameData> newGameData);
    void OnRebuild(std::shared_ptr<Model::Data::NewGameData> ngd);
    void OnNewRandomMap();

protected:
    void UpdateListeners(bool toAdd) override;
    void GetElements() override;
    void AddCameraBounds() override;

private:
    void StartBuild(std::shared_ptr<Model::Data::NewGameData> newGameData);
    engine::Routine DelayedCreateMap(std::shared_ptr<Model::Data::NewGameData> newGameData, int generation);

    int rebuilds_ = 0;
};

}  // namespace Controller
