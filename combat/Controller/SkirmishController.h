#pragma once
#include <memory>
#include <vector>

#include "core/Controller/BaseController.h"
#include "core/Model/Data/DesignRef.h"
#include "core/Model/Enum/WorldType.h"

namespace Model::Basic {
class MissionModel;
class WaveSO;
}  // namespace Model::Basic
namespace Tool {
class WaveList;
}

namespace Controller {

// Runs the endless skirmish: a mission made at run time with a varied start stock and landscape,
// waves drawn from the authored enemy groups, one more wave for every wave survived, and a retry
// offer when the last headquarters falls.
class SkirmishController : public BaseController {
public:
    using WaveLists = std::vector<Model::Data::DesignRef<Tool::WaveList>>;

    void OnSkirmishSelected();
    void OnSkirmishMultiplayer();
    void OnSkirmishStarted(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnSkirmishWaveComplete();
    void OnSkirmishFailed(std::shared_ptr<Model::Basic::MissionModel> mission);

    // Seed 0 leaves the map seed to the game controller. The model is also kept in m.
    std::shared_ptr<Model::Basic::MissionModel> CreateSkirmishMission(int seed, Model::Enum::WorldType world);
    // One wave list with two waves at the current wave level.
    std::shared_ptr<const WaveLists> CreateBaseWaves();
    // One wave at the current wave level.
    std::shared_ptr<Model::Basic::WaveSO> CreateSkirmishWave();

    // The skirmish mission made last.
    std::shared_ptr<Model::Basic::MissionModel> m;

protected:
    void UpdateListeners(bool toAdd) override;

private:
    // The mission's wave lists are read-only to everyone else; the list made here is kept
    // writable so that survived waves can append to it.
    std::shared_ptr<Tool::WaveList> waveList_;
};

}  // namespace Controller
