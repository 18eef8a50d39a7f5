/*
 * Holds the settings for one map build as plain public fields with defaults, so a caller changes
 * just the ones it needs.
 */
#pragma once
#include "core/Model/Enum/LandType.h"
#include "core/Model/Enum/WorldType.h"
#include "engine/Vector2Int.h"

namespace Model::Data {

// The parameters of one map build.
class NewGameData {
public:
    NewGameData();

    Model::Enum::WorldType worldType = Model::Enum::WorldType::DESERT;
    int seed = 0;
    bool useLandscapeFromSO = false;
    int hillCount = 4;
    bool hill1 = true;
    bool hill2 = true;
    bool hill3 = true;
    bool hill4 = true;
    Model::Enum::LandType landType = Model::Enum::LandType::HILL;
    // Has no initialiser here, so its starting value is whatever the default constructor of
    // engine::Vector2Int gives.
    engine::Vector2Int landShift;
    float vegetationAmount = 0.5f;
    float vegetationLayerChance = 1.f;
    float vegetationMaxLayers = 3.f;
    float groundCoverAmount = 0.5f;
    float groundCoverLayerChance = 0.5f;
    float groundCoverMaxLayers = 3.f;
};

}  // namespace Model::Data
