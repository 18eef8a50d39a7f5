#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Broken data: the message names the file, the object path and the field.
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
