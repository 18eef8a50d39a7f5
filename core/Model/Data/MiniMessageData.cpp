/*
 * Builds a toast in three ways: blank with zero alpha, text in the graphics configuration's
 * default colour, or text in a given colour.
 */
#include "core/Model/Data/MiniMessageData.h"

#include "core/Model/Basic/GraphicsConfigModel.h"

namespace Model::Data {

MiniMessageData::MiniMessageData() : color(0, 0, 0, 0) {}
MiniMessageData::MiniMessageData(std::string text_) : text(std::move(text_)), color(Model::Basic::GraphicsConfigModel::DEFAULT_COLOR) {}
MiniMessageData::MiniMessageData(std::string text_, engine::Color32 color_) : text(std::move(text_)), color(color_) {}

}  // namespace Model::Data
