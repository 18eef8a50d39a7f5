#pragma once
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace Model::Data {

// The values a number in design data may take: one row per numeric field of every design class
// and of the world themes. The reader refuses a value outside its row (the field keeps its
// default), and the data validator reports it, so both apply the same limits.
//
// Each range holds every value the shipped data uses with a wide margin, and stops where the
// game would loop for ever, run out of memory or overflow its whole numbers: the layer counts
// bound loops of map copies, intervals and speeds are waited on or divided by, costs, hit points
// and gains are multiplied by research levels in int.
struct FieldRange {
    std::string_view className;  // the class that declares the field
    std::string_view field;      // field path without indices: "decalFXData.scale", "buildingsToPlace.position"
    double min;
    double max;
};

class DesignRanges {
public:
    static std::span<const FieldRange> All();
    // The row for a field of a class, looked up in the class and then in its bases; `fieldPath`
    // may carry list indices ("buildingsToPlace[2].position"). Null when there is none. Every
    // read of a number without a row is remembered (see Unranged).
    static const FieldRange* Find(std::string_view className, std::string_view fieldPath);
    // Why a value is refused ("100000 is out of range 0 to 16"), or nothing when it fits. A
    // field without a row takes any finite value.
    static std::optional<std::string> Refusal(std::string_view className, std::string_view fieldPath, double value);
    // "Class.field" of every number read without a row since the last Clear: each one is a row
    // missing from the table.
    static std::set<std::string> Unranged();
    static void ClearUnranged();
    // The field path without list indices.
    static std::string Normalised(std::string_view fieldPath);
};

}  // namespace Model::Data
