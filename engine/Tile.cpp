/*
 * Builds tiles and reads them from the JSON fields of components. Both ReadField overloads fetch
 * the raw value, return with the output untouched when the field is absent, and pass each tile
 * value to ReadOne. ReadOne reads it through a nested reader that carries the tile's own path.
 */
#include "engine/Tile.h"

#include "engine/FieldReader.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"

namespace engine {
namespace {
std::shared_ptr<Tile> ReadOne(const FieldReader& fields, std::string_view name, const nlohmann::json& j,
                              const std::string& where) {
    if (j.is_null()) return nullptr;
    if (!j.is_object()) fields.Fail(name, "expected a tile object or null");
    FieldReader tile(j, fields.file(), where, nullptr, nullptr);
    auto t = std::make_shared<Tile>();
    tile.Read("name", t->name);
    tile.Read("color", t->color);
    std::string sprite;
    float pixelsPerUnit = 100.f;
    tile.Read("sprite", sprite);
    tile.Read("pixelsPerUnit", pixelsPerUnit);
    if (pixelsPerUnit <= 0.f) tile.Fail("pixelsPerUnit", "must be above 0");
    // An absent pivot leaves the two values equal, so the copy further down is skipped.
    const Vector2 centre(0.5f, 0.5f);
    Vector2 pivot = centre;
    tile.Read("pivot", pivot);
    if (!sprite.empty()) t->sprite = Sprite::Load(sprite, pixelsPerUnit);
    // The loader's sprites are shared by everyone who loads the file: a tile that draws from
    // another point keeps a copy of its own.
    if (t->sprite && pivot != centre) {
        t->sprite = std::make_shared<Sprite>(*t->sprite);
        t->sprite->pivot = pivot;
    }
    return t;
}
}  // namespace

Tile::Tile(std::string name_, std::shared_ptr<Sprite> sprite_) : name(std::move(name_)), sprite(std::move(sprite_)) {}

std::shared_ptr<Tile> Tile::Create(std::string name, std::shared_ptr<Sprite> sprite) {
    return std::make_shared<Tile>(std::move(name), std::move(sprite));
}

void Tile::ReadField(const FieldReader& fields, std::string_view name, std::shared_ptr<Tile>& out) {
    const nlohmann::json* j = fields.Raw(name);
    if (!j) return;
    // The path names the place in the data: field "tile" under object path P becomes "P.tile", and
    // the third entry of a "tiles" array becomes "P.tiles[2]".
    out = ReadOne(fields, name, *j, fields.objectPath() + "." + std::string(name));
}

void Tile::ReadField(const FieldReader& fields, std::string_view name, std::vector<std::shared_ptr<Tile>>& out) {
    const nlohmann::json* j = fields.Raw(name);
    if (!j) return;
    if (!j->is_array()) fields.Fail(name, "expected an array of tiles");
    // Collected apart and moved in at the end, so the old list is replaced, not appended to. A
    // null entry stays as a null pointer, which keeps list indexes equal to array indexes.
    std::vector<std::shared_ptr<Tile>> tiles;
    std::string base = fields.objectPath() + "." + std::string(name);
    for (std::size_t i = 0; i < j->size(); ++i)
        tiles.push_back(ReadOne(fields, name, (*j)[i], base + "[" + std::to_string(i) + "]"));
    out = std::move(tiles);
}

}  // namespace engine
