#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Extension/ModelExtension.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"
#include "core/Model/Library/DesignAssetId.h"

namespace vexmoor::test {

// Design data for one test: files written to a temporary folder, named by DesignAssetId member,
// and a resolver that loads them in place of the game's table. The factory's lists are forgotten
// on both ends so that no test sees another's data.
class DesignFiles {
public:
    DesignFiles() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("vexmoor-design-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        previous_ = Model::Data::DesignReader::GetResolver();
        Model::Data::DesignReader::SetResolver([dir = dir_](DesignAssetId id) -> std::shared_ptr<Model::Data::DesignAsset> {
            auto path = dir / (Model::Enum::ToName(id) + ".json");
            if (!std::filesystem::exists(path)) return nullptr;
            return Model::Data::LoadDesignAsset(path.string(), "");
        });
        Extension::ModelExtension::Reset();
    }
    ~DesignFiles() {
        Extension::ModelExtension::Reset();
        Model::Data::DesignReader::SetResolver(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    DesignFiles(const DesignFiles&) = delete;
    DesignFiles& operator=(const DesignFiles&) = delete;

    // Writes the asset of the id name; returns its absolute path.
    std::string Write(const std::string& idName, const nlohmann::json& json) { return WriteText(idName, json.dump(2)); }
    std::string WriteText(const std::string& idName, const std::string& text) {
        auto path = dir_ / (idName + ".json");
        std::ofstream(path) << text;
        return path.string();
    }
    std::string Path(const std::string& idName) const { return (dir_ / (idName + ".json")).string(); }

private:
    std::filesystem::path dir_;
    Model::Data::DesignReader::Resolver previous_;
};

}  // namespace vexmoor::test
