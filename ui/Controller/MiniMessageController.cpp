#include "ui/Controller/MiniMessageController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(MiniMessageController, "MiniMessageController");

using Extension::VexmoorExtension;
using namespace Model::Event;

void MiniMessageController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MiniMessageEvent::MINIMESSAGE_CAST, toAdd, this, &MiniMessageController::DisplayMessage);
}

void MiniMessageController::DisplayMessage(std::shared_ptr<Model::Data::MiniMessageData> message) {
    if (!message) return;
    engine::Debug::Log("MiniMessageController:DisplayMessage " + message->text);
}

}  // namespace Controller
