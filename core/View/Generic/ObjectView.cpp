#include "core/View/Generic/ObjectView.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/ObjectModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/EnergyEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace View::Generic {

VEXMOOR_REGISTER_COMPONENT(ObjectView, "ObjectView");

using Extension::VexmoorExtension;
using Model::Enum::ObjectType;
using namespace Model::Event;


void ObjectView::Awake() { OnCreated(); }
void ObjectView::OnEnable() { OnActivated(); }
void ObjectView::OnDisable() { OnDeactivated(); }

void ObjectView::OnCreated() {
    GetElements();
    AddListeners();
}

void ObjectView::OnActivated() { UpdateListeners(true); }
void ObjectView::OnDeactivated() { UpdateListeners(false); }

void ObjectView::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(UIEvent::OBJECT_SELECTED, toAdd, this, &ObjectView::OnObjectSelection);
}

void ObjectView::GetElements() {}
void ObjectView::AddListeners() {}
void ObjectView::Deselected() {}
void ObjectView::UpdateDisplayObject() {}

// Every map object hears every click: the clicked one is selected, all others are told they
// are not.
void ObjectView::OnObjectSelection(engine::GameObject* go) {
    // Only the clicked object asks whether the click reached the map: every view hears every
    // click, and the UI hit test is the costly part. The rule library fills the hook; until then
    // the event system's own test stands in.
    const bool clicked = go == &gameObject();
    if (clicked && (canClickNonUI ? canClickNonUI() : !engine::EventSystem::IsPointerOverUI()))
        Selected(false);
    else
        Deselected();
}

void ObjectView::Selected(bool silent) {
    if (objectType != ObjectType::BUILDING) EnergyEvent::ENERGY_ACTION_INITIATED.Raise(false);
    if (objectType == ObjectType::TURRET) return;
    BattleEvents::TURRET_SELECTED.Raise(false);
}

void ObjectView::LateUpdate() {
    if (!model) return;
    lowHP = 0.1f * static_cast<float>(model->maxHp) > static_cast<float>(model->hp);
    if (model->hp > 0 || flaggedDead) return;
    flaggedDead = true;
    StartTermination(false);
}

engine::Routine ObjectView::Terminate(bool silent) {
    model.reset();
    world().Destroy(&gameObject());
    co_return;
}

void ObjectView::SilentTermination() { StartTermination(true); }
void ObjectView::TerminateByEditor() { StartTermination(false); }

void ObjectView::StartTermination(bool silent) {
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(Terminate(silent), "Terminate");
        return;
    }
    // A map clear also reaches objects that are switched off; without this they would stay.
    model.reset();
    world().Destroy(&gameObject());
}

void ObjectView::AddRadiusToModel() {
    if (!model) {
        engine::Debug::LogError("ObjectView:AddRadiusToModel " + gameObject().name() + " has no model");
        return;
    }
    if (auto* collider = GetComponent<engine::Collider>())
        model->radius = collider->bounds().extents.magnitude();
    else
        model->radius = 0.5f;
    if (auto* enemy = dynamic_cast<Model::Basic::EnemyModel*>(model.get()); enemy && enemy->isBoss) model->radius = 0.1f;
}

void ObjectView::PlayDestructionEffect() {
    if (destructionEffect) destructionEffect(*this);
}

void ObjectView::ReadFields(const engine::FieldReader& fields) {
    fields.ReadEnum<ObjectType>("objectType", objectType, [](std::string_view name, ObjectType& out) {
        if (auto parsed = Model::Enum::ParseName<ObjectType>(name)) {
            out = *parsed;
            return true;
        }
        return false;
    });
}

}  // namespace View::Generic
