/*
 * Supplies the default constructor, which leaves gamePlayModel null until a caller assigns it.
 */
#include "core/Model/Data/SaveGameData.h"

namespace Model::Data {

SaveGameData::SaveGameData() = default;

}  // namespace Model::Data
