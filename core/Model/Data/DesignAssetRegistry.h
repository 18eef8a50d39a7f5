#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Model/Data/DesignAsset.h"

namespace Model::Data {

// Maps the "class" names written in design files to the classes that read them.
class DesignAssetRegistry {
public:
    using Factory = std::function<std::shared_ptr<DesignAsset>()>;

    // `baseClass` is the class name of the base ("" for none), so that a file of a derived class
    // (TurretSO) is accepted where its base (BuildingSO) is expected.
    static bool Register(std::string className, std::string baseClass, Factory factory);
    static bool Has(std::string_view className);
    // A new, default-valued asset of the class; null for an unknown class.
    static std::shared_ptr<DesignAsset> Create(std::string_view className);
    // True when `className` is `expected` or derives from it; an empty `expected` accepts all.
    static bool IsA(std::string_view className, std::string_view expected);
    // The base class name of a registered class ("" for none or an unknown class).
    static std::string BaseOf(std::string_view className);
};

// Loads one design asset from its JSON file (an asset path under the assets root such as
// "Design/Buildings/BuildingHeadquartersSO.json"; ".json" is added when missing; an absolute path
// is taken as it is). A missing file, a syntax error, an unknown class or a class other than
// `expectedClass` logs an error naming the file and gives null; a bad field logs an error and keeps
// its default. `expectedClass` may be "" to accept any class.
std::shared_ptr<DesignAsset> LoadDesignAsset(const std::string& assetPath, const std::string& expectedClass);
// The same from JSON already parsed; `file` names it in messages.
std::shared_ptr<DesignAsset> ReadDesignAsset(const nlohmann::json& json, const std::string& file,
                                             const std::string& expectedClass);

}  // namespace Model::Data

// Registers a design class in its .cpp: VEXMOOR_REGISTER_DESIGN_ASSET(Design::TurretSO, "BuildingSO").
// The class names itself through its static kClassName.
#define VEXMOOR_DESIGN_CONCAT_INNER(a, b) a##b
#define VEXMOOR_DESIGN_CONCAT(a, b) VEXMOOR_DESIGN_CONCAT_INNER(a, b)
#define VEXMOOR_REGISTER_DESIGN_ASSET(Type, BaseName)                                                 \
    static const bool VEXMOOR_DESIGN_CONCAT(vexmoorDesignRegistered_, __LINE__) =                     \
        ::Model::Data::DesignAssetRegistry::Register(std::string(Type::kClassName), BaseName,         \
                                                     [] { return std::make_shared<Type>(); })
