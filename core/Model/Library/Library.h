#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Library/AssetMapping.h"

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace Model::Library {

// Turns asset ids into loaded assets through the one id-to-path table. Templates and sounds are
// loaded once and kept; design data is read on every call, so callers keep what they load.
class Library {
public:
    static std::shared_ptr<engine::AudioClip> GetSound(Sounds id);
    // The template's prototype (never activated; copy it with Instantiate).
    static engine::GameObject* GetTemplate(TemplateId id);
    // A copy named with the member name of the id, keeping the template's own transform.
    static engine::GameObject* Instantiate(TemplateId id);
    // The same copy, attached under the parent keeping its world position.
    static engine::GameObject* Instantiate(TemplateId id, engine::Transform* parent);

    // The design asset of the id and class, read from its file on every call; null for an id
    // without a row, a missing file or an asset of another class (the reader logs why).
    template <class T>
    static std::shared_ptr<T> GetDesignAsset(DesignAssetId id) {
        return std::dynamic_pointer_cast<T>(LoadDesignAsset(id, T::kClassName));
    }
    // The same by class name ("" accepts any class).
    static std::shared_ptr<Model::Data::DesignAsset> LoadDesignAsset(DesignAssetId id, std::string_view expectedClass);

    // Loading from bundles and by texture: their tables are empty in this build.
    static engine::GameObject* GetTemplate(BundleTemplates id);
    static engine::GameObject* Instantiate(BundleTemplates id);
    static engine::GameObject* GetBundleTemplate(const std::string& bundleName, const std::string& assetName);
    static std::shared_ptr<engine::Sprite> Instantiate(Textures id);

    static const AssetMapping& smapping();

    // File paths below the assets root for a row of the table.
    static std::string TemplateAssetPath(std::string_view row);
    static std::string SoundAssetPath(std::string_view row);
    static std::string DesignAssetPath(std::string_view row);

    // How many template loads the current world's cache has made (a miss counts once too).
    static int TemplateLoads();
};

}  // namespace Model::Library
