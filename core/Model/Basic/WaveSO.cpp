/*
 * Registers WaveSO as a design asset and fills a wave from design data.
 */
#include "core/Model/Basic/WaveSO.h"

#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"
#include "core/Tool/TemplateList.h"

namespace Model::Basic {

VEXMOOR_REGISTER_DESIGN_ASSET(WaveSO, "");

WaveSO::WaveSO() = default;

void WaveSO::Read(const Model::Data::DesignReader& r) {
    // Each key equals its member's name and must match the design data; renaming a member does not
    // require renaming its key.
    r.ReadRefList("templateLists", templateLists);
    r.Read("spawnInterval", spawnInterval);
    r.Read("groupInterval", groupInterval);
    r.Read("waveInterval", waveInterval);
    r.Read("isBossWave", isBossWave);
    r.ReadEnum("boss", boss);
}

}  // namespace Model::Basic
