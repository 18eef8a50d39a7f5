/*
 * Schedules the removal of its own object once, in Start, so later changes to the delay have no
 * effect; a negative delay counts as zero.
 */
#include "building/Tool/ObjectTimedRemover.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(ObjectTimedRemover, "ObjectTimedRemover");

void ObjectTimedRemover::Start() { world().Destroy(&gameObject(), std::max(0.f, time)); }

void ObjectTimedRemover::ReadFields(const engine::FieldReader& fields) { fields.Read("time", time); }

}  // namespace Tool
