#pragma once
#include <memory>

#include "core/Controller/BaseController.h"

namespace Model::Data {
class MiniMessageData;
}

namespace Controller {

// Shows toasts. Until the message stack exists on the canvas, a toast is written to the log.
class MiniMessageController : public BaseController {
public:
    void DisplayMessage(std::shared_ptr<Model::Data::MiniMessageData> message);

protected:
    void UpdateListeners(bool toAdd) override;
};

}  // namespace Controller
