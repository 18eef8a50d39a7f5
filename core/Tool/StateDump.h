#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Tool {

// The global game state, the settings and the running mission as JSON.
class StateDump {
public:
    static nlohmann::json Make();
    // False (and logged) when the file cannot be written.
    static bool Write(const std::string& path);
};

}  // namespace Tool
