/*
 * Writes the text of harvest pop-ups and connects both pop-up kinds to the game rules. The two
 * hooks are installed during static initialisation; each looks for its view on the effect object
 * and passes the amount to Init.
 */
#include "building/View/Resources/ResourceHarvestView.h"

#include "building/View/Resources/RepairHarvestView.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"

namespace View::Resources {

VEXMOOR_REGISTER_COMPONENT(ResourceHarvestView, "ResourceHarvestView");

using Extension::GameExtensionHooks;

namespace {

// The rule library makes the effect copies; the pop-up views write their amounts.
const bool kHooksInstalled = [] {
    GameExtensionHooks::showHarvestAmount = [](engine::GameObject& fx, int amount) {
        // An effect without this view simply shows no amount.
        if (auto* view = fx.GetComponent<ResourceHarvestView>()) view->Init(amount);
    };
    GameExtensionHooks::showRepairAmount = [](engine::GameObject& fx, int amount) {
        if (auto* view = fx.GetComponent<RepairHarvestView>()) view->Init(amount);
    };
    return true;
}();

}  // namespace

void ResourceHarvestView::Init(int amount) {
    // The icon follows resourceType, so that field must hold its final value before Init; a later
    // change would not alter the text.
    ShowText("+" + std::to_string(amount) + Extension::GameExtension::ToTextIcon(resourceType));
}

void ResourceHarvestView::ReadFields(const engine::FieldReader& fields) {
    // The base reads its own fields first; leaving this out would lose them.
    HarvestPopupView::ReadFields(fields);
    fields.ReadEnum<Model::Enum::ResourceType>("resourceType", resourceType,
                                               [](std::string_view name, Model::Enum::ResourceType& out) {
                                                   // An unknown name returns false and leaves the
                                                   // output untouched.
                                                   if (auto parsed = Model::Enum::ParseName<Model::Enum::ResourceType>(name)) {
                                                       out = *parsed;
                                                       return true;
                                                   }
                                                   return false;
                                               });
}

}  // namespace View::Resources
