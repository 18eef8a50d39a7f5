/*
 * Start launches one coroutine that waits `time` seconds, as read from the object's fields, and
 * then hands the whole object to its world for destruction.
 */
#include "core/Tool/DestroyByTime.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/World.h"

VEXMOOR_REGISTER_COMPONENT(DestroyByTime, "DestroyByTime");

void DestroyByTime::Start() { StartCoroutine(DestroyLater(), "Destruction"); }

engine::Routine DestroyByTime::DestroyLater() {
    co_await engine::WaitForSeconds{time};
    Destruction();
}

void DestroyByTime::Destruction() { world().Destroy(&gameObject()); }

void DestroyByTime::ReadFields(const engine::FieldReader& fields) { fields.Read("time", time); }
