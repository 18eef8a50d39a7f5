/*
 * Chooses at compile time how an event payload is shown as JSON in a trace. Event calls Of for
 * each argument; the template converts simple values itself and passes pointers and shared data on
 * to OfObject, OfModel or OfRecord.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/Model/Enum/EnumInfo.h"
#include "engine/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Model::Basic {
// Declared by name only, so that Event.h, which includes this header, does not pull in the model
// headers.
class ObjectModel;
class MissionModel;
}  // namespace Model::Basic
namespace Model::Data {
class NewGameData;
class MiniMessageData;
class LoadingScreenData;
class SaveGameData;
class TutorialData;
}  // namespace Model::Data

namespace Model::Event {

// Short JSON forms of event payloads for the event trace: numbers, flags, enum names and strings
// as they are; models as their id and type; records by their few telling fields.
class PayloadSummary {
public:
    template <class T>
    static nlohmann::json Of(const T& value);

    static nlohmann::json OfObject(const engine::GameObject* object);
    static nlohmann::json OfObject(const engine::Transform* transform);
    static nlohmann::json OfModel(const Model::Basic::ObjectModel& model);
    static nlohmann::json OfRecord(const Model::Basic::MissionModel& mission);
    static nlohmann::json OfRecord(const Model::Data::NewGameData& data);
    static nlohmann::json OfRecord(const Model::Data::MiniMessageData& data);
    static nlohmann::json OfRecord(const Model::Data::LoadingScreenData& data);
    static nlohmann::json OfRecord(const Model::Data::SaveGameData& data);
    static nlohmann::json OfRecord(const Model::Data::TutorialData& data);

private:
    template <class T>
    struct IsShared : std::false_type {};
    // Matches std::shared_ptr alone and exposes the pointee type; raw pointers have their own
    // branch in Of.
    template <class T>
    struct IsShared<std::shared_ptr<T>> : std::true_type {
        using element = T;
    };
};

template <class T>
nlohmann::json PayloadSummary::Of(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (Model::Enum::NamedEnum<T>) {
        return Model::Enum::ToName(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
        return nlohmann::json::array({value.x, value.y, value.z});
    } else if constexpr (std::is_pointer_v<T>) {
        // Overload resolution picks the game object or transform form; a pointer to an unrelated
        // type does not compile.
        return OfObject(value);
    } else if constexpr (IsShared<T>::value) {
        using E = typename IsShared<T>::element;
        // An empty pointer ends here as JSON null, because the calls below dereference it.
        if (!value) return nullptr;
        // The pointee must be a complete type where Of is instantiated, both for this check and
        // for the conversion to ObjectModel.
        if constexpr (std::is_base_of_v<Model::Basic::ObjectModel, E>)
            return OfModel(*value);
        else
            return OfRecord(*value);
    } else {
        // Reached by a type no branch knows, such as an enum that does not satisfy NamedEnum; the
        // trace shows a question mark and the event still compiles.
        return "?";
    }
}

}  // namespace Model::Event
