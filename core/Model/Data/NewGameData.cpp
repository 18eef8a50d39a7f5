/*
 * Supplies the default constructor; the header's initialisers set the starting values.
 */
#include "core/Model/Data/NewGameData.h"

namespace Model::Data {

NewGameData::NewGameData() = default;

}  // namespace Model::Data
