/*
 * Loads a wave list in two reads: the references to its waves, then its build-up time in whole
 * seconds.
 */
#include "core/Tool/WaveList.h"

#include "core/Model/Basic/WaveSO.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"

namespace Tool {

VEXMOOR_REGISTER_DESIGN_ASSET(WaveList, "");

WaveList::WaveList() = default;

void WaveList::Read(const Model::Data::DesignReader& r) {
    r.ReadRefList("waves", waves);
    r.Read("buildupTime", buildupTime);
}

}  // namespace Tool
