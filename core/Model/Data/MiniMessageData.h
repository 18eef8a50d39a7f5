#pragma once
#include <string>

#include "engine/Color32.h"

namespace Model::Data {

// One toast: a text in a colour.
class MiniMessageData {
public:
    // Text unset and a transparent black colour; the raiser fills the fields.
    MiniMessageData();
    explicit MiniMessageData(std::string text);
    MiniMessageData(std::string text, engine::Color32 color);

    std::string text;
    engine::Color32 color;
};

}  // namespace Model::Data
