#pragma once
#include <functional>
#include <memory>

#include "core/Model/Enum/ObjectType.h"
#include "engine/Component.h"

namespace Model::Basic {
class ObjectModel;
}

namespace View::Generic {

// Base of every object on the map. It holds the object's model, joins its events while enabled,
// answers clicks, keeps the low-hit-point flag and notices death late in the frame, so damage
// only has to lower the hit points.
//
// Subclasses work through the overridable steps below and keep their typed model in a field of
// their own beside the base model; the engine callbacks are final so that every view runs the
// same sequence.
class ObjectView : public engine::Component {
public:
    ObjectView() = default;
    // A copy takes the settings; its model is made by its own view, its flags start clear.
    ObjectView(const ObjectView& other) : Component(other), objectType(other.objectType) {}

    Model::Enum::ObjectType objectType = Model::Enum::ObjectType::NONE;
    std::shared_ptr<Model::Basic::ObjectModel> model;

    // Ends the object without its death sequence (map clears, previews, cleared ground).
    void SilentTermination();
    // Ends the object with its death sequence; only the editor tools call it.
    void TerminateByEditor();

    bool isFlaggedDead() const { return flaggedDead; }
    bool isLowHP() const { return lowHP; }

    // Whether a click may act on the map (the pointer is over no UI element). The rule library
    // fills this with its own test; while it is empty the event system's hover test stands in.
    // Plain function pointers, constant-initialised: the rule library sets them from its own static
    // initialisation, which may run before this file's.
    static inline bool (*canClickNonUI)() = nullptr;
    // Spawns the destruction effect of the view's model (building, enemy or shot), with its
    // sound and shake. The rule library fills this; subclasses reach it through
    // PlayDestructionEffect in their own death sequence.
    static inline void (*destructionEffect)(ObjectView& view) = nullptr;

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void LateUpdate() final;
    // "objectType": the member name.
    void ReadFields(const engine::FieldReader& fields) override;

protected:
    // Creation step: finds the child parts, then wires the listeners that are not events.
    virtual void OnCreated();
    virtual void OnActivated();
    virtual void OnDeactivated();
    // Overrides call the base first, then join their own events.
    virtual void UpdateListeners(bool toAdd);
    virtual void GetElements();
    virtual void AddListeners();
    // Hides the energy web and the turret ranges as the kind of object asks; subclasses call it
    // and then show their own selection. `silent` is for the subclasses.
    virtual void Selected(bool silent);
    virtual void Deselected();

public:
    // Refreshes what the view shows of its model.
    virtual void UpdateDisplayObject();

protected:
    // The termination routine. The base drops the model and destroys the object at its first
    // step; an override plays its death sequence (skipping effects and sounds when silent) and
    // ends by running this one and waiting for it.
    virtual engine::Routine Terminate(bool silent);

    // The model's radius from the object's collider (0.5 without one; 0.1 for a boss).
    void AddRadiusToModel();
    // The call site of the rule library's destruction effect; nothing while the hook is empty.
    void PlayDestructionEffect();

    bool flaggedDead = false;
    bool lowHP = false;

private:
    void OnObjectSelection(engine::GameObject* go);
    // Starts the termination; on an inactive object, where no routine can run, the base
    // termination happens at once.
    void StartTermination(bool silent);
};

}  // namespace View::Generic
