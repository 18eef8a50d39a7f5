/*
 * Copies the trigger flag and both lengths in, without comparing the lengths.
 */
#include "core/Model/Data/TutorialData.h"

namespace Model::Data {

TutorialData::TutorialData(bool triggered_, float length_, float requiredLength_)
    : triggered(triggered_), length(length_), requiredLength(requiredLength_) {}

}  // namespace Model::Data
