#pragma once
#include <string>
#include <string_view>

// The asset-id enum of the library; declared here so that design data can name ids without
// pulling in the whole table.
enum class DesignAssetId : int;

namespace Model::Data {

class DesignReader;

// Base of every design-data asset (the *SO classes, the lists of Tool). An asset is read once
// from its JSON file and is read-only afterwards: models share its lists and records.
class DesignAsset {
public:
    DesignAsset();
    virtual ~DesignAsset();
    DesignAsset(const DesignAsset&) = default;
    DesignAsset& operator=(const DesignAsset&) = default;

    // The class name written in the file's "class" field, e.g. "BuildingSO".
    virtual std::string_view ClassName() const = 0;
    // Reads the fields of the asset; absent fields keep their defaults. Base classes read first.
    virtual void Read(const DesignReader& reader);

    // The asset's file stem (its DesignAssetId member name in upper case), and the asset path it
    // came from ("Design/Buildings/BuildingHeadquartersSO.json"). Empty for assets made in code.
    std::string name;
    std::string assetPath;
};

}  // namespace Model::Data
