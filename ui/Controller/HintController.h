#pragma once
#include <memory>
#include <string>

#include "core/Controller/BaseController.h"
#include "engine/Ref.h"

namespace engine {
class Localize;
}
namespace Model::Data {
class LoadingScreenData;
}

namespace Controller {

// Puts a random tip on the loading screen whenever a loading sequence starts. The draw comes
// from the shared generator on purpose: a map build seeds it and then asks for a hint before its
// first draw, so one seed always gives the same hint and the same map.
class HintController : public BaseController {
public:
    int messages = 23;                      // the number of hint terms
    std::string baseTerm = "hints/basic";  // the hints are "hints/basic1" ... "hints/basic23"

    void Awake() override;
    void OnShowMessage(std::shared_ptr<Model::Data::LoadingScreenData> data);
    void OnHideMessage();
    engine::Localize* hintText();

protected:
    void UpdateListeners(bool toAdd) override;

private:
    engine::Ref<engine::Localize> hintText_;
};

}  // namespace Controller
