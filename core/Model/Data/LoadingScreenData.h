#pragma once

namespace Model::Data {

// Progress of one loading sequence; the raiser keeps the record and raises it with each step.
class LoadingScreenData {
public:
    explicit LoadingScreenData(int steps);

    int currentStep = 0;
    int steps = 0;
};

}  // namespace Model::Data
