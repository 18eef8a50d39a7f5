#pragma once
#include <memory>
#include <string>

#include "core/Model/Basic/ScenarioModel.h"

namespace Tool {

// Reads a world theme (tiles, decal sets and landscape values) from its design file. Tile
// sprites are drawn from the cell's lower-left corner, so their pivot is moved there on a copy
// of the cached sprite.
class ScenarioFile {
public:
    // Null, with a logged error, when the file is missing or not a scenario; a missing tile
    // sprite is logged and leaves that tile without a picture.
    static std::shared_ptr<Model::Basic::ScenarioModel> Load(const std::string& assetPath);
};

}  // namespace Tool
