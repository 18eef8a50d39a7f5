#pragma once

namespace Model::Data {

// What the player did for the current tutorial step.
class TutorialData {
public:
    TutorialData(bool triggered, float length, float requiredLength);

    bool triggered = false;
    float length = 0.f;
    float requiredLength = 0.f;
};

}  // namespace Model::Data
