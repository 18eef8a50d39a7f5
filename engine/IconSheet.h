#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;

// The icons of rich-text labels: one image holding a grid of equal cells, numbered left to right
// and top to bottom from 0.
class IconSheet {
public:
    IconSheet(std::string assetPath, int columns, int rows);

    // The sheet labels use; replaced with SetDefault (the game points it at its own sheet).
    static IconSheet& Default();
    static void SetDefault(std::string assetPath, int columns, int rows);

    const std::string& path() const { return path_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int count() const { return columns_ * rows_; }

    // The icon's sprite; null for an index outside the sheet (logged once per index).
    std::shared_ptr<Sprite> Icon(int index);

private:
    std::string path_;
    int columns_;
    int rows_;
    std::shared_ptr<Sprite> sheet_;
    std::vector<std::shared_ptr<Sprite>> icons_;
    std::vector<int> reported_;
};

}  // namespace engine
