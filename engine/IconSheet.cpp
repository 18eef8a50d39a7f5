/*
 * Cuts one image into equal cells on demand and hands each cell out as a shared sprite. The image
 * is loaded at the first valid request, and each cell is then kept for later calls. One
 * process-wide default sheet can be replaced as a whole.
 */
#include "engine/IconSheet.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Sprite.h"

namespace engine {

namespace {
std::unique_ptr<IconSheet>& DefaultSheet() {
    // Allocated and not freed, so the sheet stays usable while other static objects are destroyed
    // at exit.
    static auto* sheet = new std::unique_ptr<IconSheet>(std::make_unique<IconSheet>("Sprites/UI/TextIcons.png", 8, 8));
    return *sheet;
}
}  // namespace

// At least one column and row, since Icon divides by both.
IconSheet::IconSheet(std::string assetPath, int columns, int rows)
    : path_(std::move(assetPath)), columns_(std::max(1, columns)), rows_(std::max(1, rows)) {}

IconSheet& IconSheet::Default() { return *DefaultSheet(); }

void IconSheet::SetDefault(std::string assetPath, int columns, int rows) {
    // Destroys the previous sheet, so a reference kept from Default() dangles; sprites already
    // handed out live on through their shared pointers.
    DefaultSheet() = std::make_unique<IconSheet>(std::move(assetPath), columns, rows);
}

std::shared_ptr<Sprite> IconSheet::Icon(int index) {
    if (index < 0 || index >= count()) {
        if (std::find(reported_.begin(), reported_.end(), index) == reported_.end()) {
            reported_.push_back(index);
            Debug::LogError("IconSheet: no icon " + std::to_string(index) + " in " + path_ + " (it holds " +
                            std::to_string(count()) + ")");
        }
        return nullptr;
    }
    // The sheet gets its pixels once a renderer exists, so cells are cut again when it does.
    bool hadPixels = sheet_ && sheet_->texture;
    if (!sheet_ || !sheet_->texture) sheet_ = Sprite::Load(path_);
    if (icons_.empty() || hadPixels != static_cast<bool>(sheet_->texture))
        icons_.assign(static_cast<std::size_t>(count()), nullptr);
    auto& icon = icons_[static_cast<std::size_t>(index)];
    if (!icon) {
        icon = std::make_shared<Sprite>(*sheet_);
        float w = sheet_->rect.width / static_cast<float>(columns_);
        float h = sheet_->rect.height / static_cast<float>(rows_);
        // With 8 columns, index 19 gives column 3, row 2.
        int col = index % columns_, row = index / columns_;
        icon->name = sheet_->name + "_" + std::to_string(index);
        icon->rect =
            Rect(sheet_->rect.x + w * static_cast<float>(col), sheet_->rect.y + h * static_cast<float>(row), w, h);
    }
    return icon;
}

}  // namespace engine
