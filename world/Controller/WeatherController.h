#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Controller/BaseController.h"
#include "core/Model/Enum/WorldType.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Model::Basic {
class MissionModel;
}

namespace Controller {

// Switches on the weather effects of the current mission's world and the others off.
class WeatherController : public BaseController {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    WeatherController() = default;
    WeatherController(const WeatherController& other);

    ObjectList jungleWeather;
    ObjectList snowWeather;
    ObjectList mountainWeather;
    ObjectList volcanoWeather;
    ObjectList desertWeather;

    // "jungleWeather" ... "desertWeather": names of scene objects, found when the scene has loaded.
    void ReadFields(const engine::FieldReader& fields) override;
    void Start() override;

    void OnMenuMain();
    void OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission);
    ObjectList* ListOf(Model::Enum::WorldType world);

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void ResolveNames();
    std::vector<std::string> names_[5];
};

}  // namespace Controller
