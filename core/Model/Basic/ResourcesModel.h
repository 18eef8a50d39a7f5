#pragma once

namespace Model::Basic {

// The resource stock. Every change goes through a setter, which announces the new value (also
// when it did not change). Nothing bounds it: a total can become negative.
class ResourcesModel {
public:
    static int CASH();
    static int MATERIALS();
    static int EXOGAS();
    static void SetCASH(int value);
    static void SetMATERIALS(int value);
    static void SetEXOGAS(int value);
    // The stock a program starts with, set without announcing it (tests, which share one process).
    static void Reset();

    // Size factor of a material deposit's amount, and the base amount of an exogas rift or bubble.
    static constexpr float MATERIALS_MODIFICATOR = 5.f;
    static constexpr float EXOGAS_MODIFICATOR = 500.f;
    // Factors of the reward for a survived wave.
    static constexpr int BASE_CASH_REWARD = 250;
    static constexpr int BASE_MATERIALS_REWARD = 50;
    static constexpr int BASE_EXO_REWARD = 10;

private:
    static int cash_;
    static int materials_;
    static int exogas_;
};

}  // namespace Model::Basic
