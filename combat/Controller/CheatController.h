#pragma once
#include "core/Controller/BaseController.h"

namespace Controller {

// Developer switches set on the scene: shortened construction, research and superweapon
// charging, a chosen start mission, and test keys. The keys and the start mission act only
// while cheatsActive is on; the shipped scene keeps every switch off.
class CheatController : public BaseController {
public:
    bool cheatsActive = false;
    bool useDebugConstructionTime = false;
    bool useDebugUpgradeTime = false;
    bool useDebugSwpnTime = false;
    int missionLevel = 1;
    int campaignlevel = 1;

    static constexpr int kResourceGift = 10000;

    void ReadFields(const engine::FieldReader& fields) override;
    void Start() override;
    void Update() override;

    // A new random world (never snow) for the map builder; for a scene control to call.
    void OnRebuildWorld();

private:
    void RemoveAllEnemies();
};

}  // namespace Controller
