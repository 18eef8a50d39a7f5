/*
 * Starts a loading record at step zero with the caller's step total.
 */
#include "core/Model/Data/LoadingScreenData.h"

namespace Model::Data {

LoadingScreenData::LoadingScreenData(int steps_) : currentStep(0), steps(steps_) {}

}  // namespace Model::Data
