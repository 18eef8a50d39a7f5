#include "services/Controller/AdsManager.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Event/AdEvents.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(AdsManager, "AdsManager");

using Extension::VexmoorExtension;
using namespace Model::Event;

void AdsManager::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(AdEvents::SHOW_REGULAR, toAdd, this, &AdsManager::ShowInterstitial);
}

// Returns at once either way; the game does not wait for the ad.
void AdsManager::ShowInterstitial() { engine::Debug::Log("AdsManager:ShowInterstitial no interstitial loaded"); }

}  // namespace Controller
