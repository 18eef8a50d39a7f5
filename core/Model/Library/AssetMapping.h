#pragma once
#include <string>
#include <unordered_map>

#include "core/Model/Library/BundleTemplates.h"
#include "core/Model/Library/Bundles.h"
#include "core/Model/Library/DesignAssetId.h"
#include "core/Model/Library/Scenes.h"
#include "core/Model/Library/Sounds.h"
#include "core/Model/Library/TemplateId.h"
#include "core/Model/Library/Textures.h"

namespace Model::Library {

// The one table from asset ids to resource paths. A path is relative to the resource root, its
// parts joined by a backslash, without the file extension. NONE has no row anywhere.
class AssetMapping {
public:
    AssetMapping();

    std::unordered_map<DesignAssetId, std::string> designAssetMap;
    std::unordered_map<Textures, std::string> textureMap;
    std::unordered_map<TemplateId, std::string> templateMap;
    std::unordered_map<Scenes, std::string> sceneMap;
    std::unordered_map<BundleTemplates, std::string> bundleTemplateMap;
    std::unordered_map<Bundles, std::string> bundleMap;
    std::unordered_map<Sounds, std::string> soundMap;

private:
    void Init();
};

}  // namespace Model::Library
