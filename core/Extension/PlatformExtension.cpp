/*
 * Joins the engine's own mobile mode with the testMobile switch; noPerformanceBlastRadius is only
 * stored and reset here and has no effect on MobileMode.
 */
#include "core/Extension/PlatformExtension.h"

#include "engine/Platform.h"

namespace Extension {

bool PlatformExtension::testMobile = false;
bool PlatformExtension::noPerformanceBlastRadius = false;

bool PlatformExtension::MobileMode() { return engine::Platform::mobileMode() || testMobile; }

void PlatformExtension::ResetSwitches() {
    testMobile = false;
    noPerformanceBlastRadius = false;
}

}  // namespace Extension
