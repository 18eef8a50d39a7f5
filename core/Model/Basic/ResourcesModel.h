#pragma once

namespace Model::Basic {

// The resource stock. Every change goes through a setter, which announces the new value.
class ResourcesModel {
public:
    static int CASH();
    static int MATERIALS();
    static int EXOGAS();
    static void SetCASH(int value);
    static void SetMATERIALS(int value);
    static void SetEXOGAS(int value);

private:
    static int cash_;
    static int materials_;
    static int exogas_;
};

}  // namespace Model::Basic
