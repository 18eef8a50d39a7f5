/*
 * Supplies the base's defaulted constructor and destructor, and a Read that takes nothing.
 */
#include "core/Model/Data/DesignAsset.h"

#include "core/Model/Data/DesignReader.h"

namespace Model::Data {

DesignAsset::DesignAsset() = default;
DesignAsset::~DesignAsset() = default;

void DesignAsset::Read(const DesignReader& reader) {}

}  // namespace Model::Data
