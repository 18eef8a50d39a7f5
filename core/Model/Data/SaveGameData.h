#pragma once
#include <memory>

#include "core/Model/Basic/GamePlayModel.h"

namespace Model::Data {

// The root record of the progress file: one snapshot of the game state.
class SaveGameData {
public:
    SaveGameData();

    std::shared_ptr<Model::Basic::GamePlayModel> gamePlayModel;
};

}  // namespace Model::Data
