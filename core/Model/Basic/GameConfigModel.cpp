/*
 * Sets the starting values: sound and music at 1, the other two off or 0.
 */
#include "core/Model/Basic/GameConfigModel.h"

namespace Model::Basic {

int GameConfigModel::SOUNDON = 1;
int GameConfigModel::MUSICON = 1;
bool GameConfigModel::FIRSTSTART = false;
int GameConfigModel::CONFIRMATIONPOPUPS = 0;

}  // namespace Model::Basic
