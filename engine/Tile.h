#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

class Sprite;
class FieldReader;

// What a tile-map cell shows. Tiles are shared: many cells (and the cells of cloned layers)
// point at one Tile, so renaming a tile renames it in every cell that holds it.
class Tile {
public:
    std::string name;
    std::shared_ptr<Sprite> sprite;  // null draws nothing
    Color color = Color::white();

    Tile() = default;
    explicit Tile(std::string name_, std::shared_ptr<Sprite> sprite_ = nullptr);

    // A new tile for sharing between cells.
    static std::shared_ptr<Tile> Create(std::string name, std::shared_ptr<Sprite> sprite = nullptr);
    // A separate tile with the same look and name, for when one cell's tile must change alone.
    std::shared_ptr<Tile> Clone() const { return std::make_shared<Tile>(*this); }

    // A tile field of a component, written as {"name": "base", "sprite": "Sprites/x.svg",
    // "pixelsPerUnit": 100, "pivot": [x, y], "color": [r, g, b, a]} (every member optional) or
    // null; the pivot is the point of the picture that sits on the cell's anchor (the middle by
    // default). An absent
    // field keeps out; a field of the wrong type fails through the reader.
    static void ReadField(const FieldReader& fields, std::string_view name, std::shared_ptr<Tile>& out);
    // An array of such tiles (a decal set).
    static void ReadField(const FieldReader& fields, std::string_view name, std::vector<std::shared_ptr<Tile>>& out);
};

}  // namespace engine
