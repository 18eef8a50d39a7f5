#pragma once
#include "core/Controller/BaseController.h"

namespace Controller {

// Speaks to the ads SDK. The desktop build has no ad to show yet: requests are logged.
class AdsManager : public BaseController {
public:
    void ShowInterstitial();

protected:
    void UpdateListeners(bool toAdd) override;
};

}  // namespace Controller
