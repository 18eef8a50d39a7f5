/*
 * Lets the base class read its part first, then fills `sprites`, whose shared_ptr entries share
 * ownership of the pictures.
 */
#include "core/Tool/SpriteList.h"

#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"

namespace Tool {

VEXMOOR_REGISTER_DESIGN_ASSET(SpriteList, "");

SpriteList::SpriteList() = default;

void SpriteList::Read(const Model::Data::DesignReader& reader) {
    DesignAsset::Read(reader);
    reader.ReadSpriteList("sprites", sprites);
}

}  // namespace Tool
