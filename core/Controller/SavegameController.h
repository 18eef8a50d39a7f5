#pragma once
#include "core/Controller/BaseController.h"

namespace Controller {

// Keeps what lasts between runs: the first-start flag and the sound settings in the
// preferences, and the mission and campaign levels (in the preferences on phones).
class SavegameController : public BaseController {
public:
    void ReadFields(const engine::FieldReader& fields) override;

    // Every start counts as the first one.
    bool testFirstStart = false;
    // The first-start check saves the initial state before anything else.
    bool resetSave = false;

    void OnCheckFirstStart();
    void OnTutSkipped();
    void OnSaveGame();
    void OnLoadGame();
    void OnSaveSettings();
    void OnLoadSettings();

protected:
    void UpdateListeners(bool toAdd) override;
};

}  // namespace Controller
