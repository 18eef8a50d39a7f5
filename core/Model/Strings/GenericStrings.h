#pragma once
#include <string>

namespace Model::Strings {

// Names of the marker objects that transporter enemies steer to when they unload and leave.
class GenericStrings {
public:
    static inline const std::string DEPLOY_TARGET = "Deploy_Target";
    static inline const std::string RETURN_TARGET = "Return_Target";
};

}  // namespace Model::Strings
