/*
 * Turns each MINIMESSAGE_CAST event into a toast: it logs the text, makes an object from the
 * MINI_MESSAGE template, places it under the message container and hands the data to its view. No
 * reference to the toast is kept afterwards.
 */
#include "ui/Controller/MiniMessageController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/View/MiniMessageView.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(MiniMessageController, "MiniMessageController");

using Extension::VexmoorExtension;
using namespace Model::Event;

void MiniMessageController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MiniMessageEvent::MINIMESSAGE_CAST, toAdd, this, &MiniMessageController::DisplayMessage);
}

void MiniMessageController::DisplayMessage(std::shared_ptr<Model::Data::MiniMessageData> message) {
    // An event without data is dropped before the log line below reads its text.
    if (!message) return;
    // Logged before the toast is made, so the text is on record even when the template yields no
    // object.
    engine::Debug::Log("MiniMessageController:DisplayMessage " + message->text);
    // The container's layout stacks the toasts; each goes by itself after 5 s.
    engine::GameObject* toast = Model::Library::Library::Instantiate(TemplateId::MINI_MESSAGE);
    if (!toast) return;
    // Without a container the toast is still filled in; it just stays where Instantiate left it.
    if (engine::Transform* container = Model::Strings::SceneTransforms::MINIMESSAGECONTAINER())
        toast->transform().SetParent(container, true);
    if (auto* view = toast->GetComponent<View::UI::MiniMessageView>()) view->Init(*message);
    else engine::Debug::LogError("MiniMessageController: the toast template has no MiniMessageView");
}

}  // namespace Controller
