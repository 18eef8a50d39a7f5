/*
 * Turns the gas of one rift into exogas income, one draw per cycle. A rift event ties the rift to
 * the building with the matching id; from then on ActiveBehaviour takes gas through
 * DrawFromSource, announces the gain and starts itself again until the building is flagged dead.
 * The two boosts act on this cycle only by raising gainExogas. The rift model is shared with the
 * rift's own view, while miscUnits is the building's separate count, lowered by the same amounts.
 */
#include "building/View/BuildingCollectorView.h"

#include <algorithm>

#include "building/Tool/FeatureMarks.h"
#include "building/View/Resources/ExogasView.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/FeatureEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Strings/TextIconType.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingCollectorView, "BuildingCollectorView");

using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Basic::GamePlayModel;
using Model::Basic::ResourceModel;
using Model::Basic::UpgradeModel;
using Model::Enum::BuildingStateType;
using Model::Enum::BuildingType;
using Tool::FeatureMarks;
using namespace Model::Event;

void BuildingCollectorView::UpdateListeners(bool toAdd) {
    BuildingView::UpdateListeners(toAdd);
    VexmoorExtension::UpdateListener(ResourceEvent::EXOGAS_RIFT_OCCUPIED, toAdd, this, &BuildingCollectorView::OnOccupied);
}

void BuildingCollectorView::GetElements() {
    BuildingView::GetElements();
    // A template without this child leaves the reference empty, and ShowParticles then does
    // nothing.
    if (engine::Transform* p = VexmoorExtension::FindDeepChild(&transform(), "Particles_Collecting"))
        particlesCollecting = engine::Ref<engine::GameObject>(&p->gameObject());
}

void BuildingCollectorView::FillConstructionDetails() {
    initBuildingType = BuildingType::COLLECTOR;
    BuildingView::FillConstructionDetails();
}

void BuildingCollectorView::DefineFocusPosition() {
    if (model_) model_->position = transform().position() + engine::Vector3(0.23f, 0.2f, 0.f);
}

void BuildingCollectorView::OnOccupied(std::shared_ptr<ResourceModel> rift, std::shared_ptr<BuildingModel> building) {
    // The event reaches every listening collector, so the id picks out the one that was meant.
    if (!rift || !building || !model_ || building->id != model_->id) return;
    // The building shows the rift's stock as its own units: a rift with 300 of 500 left gives
    // miscUnits 300 and miscMaxUnits 500.
    model_->miscMaxUnits = rift->maxHp;
    model_->miscUnits = rift->hp;
    model_->miscIcon = Model::Strings::TextIconType::EXOGAS;
    exoGasSource = rift;
}

void BuildingCollectorView::ShowParticles(bool show) {
    engine::GameObject* p = particlesCollecting.get();
    // SetActive is called only on a real change, because the cycle asks for the same state again
    // and again.
    if (p && p->activeSelf() != show) p->SetActive(show);
}

int BuildingCollectorView::DrawFromSource(int wanted) {
    if (!exoGasSource || wanted <= 0) return 0;
    // A living view is asked first, and only if it still shows this very model; otherwise the draw
    // falls through to the model below.
    if (engine::Transform* t = exoGasSource->viewTransform.get())
        if (auto* rift = t->gameObject().GetComponent<Resources::ExogasView>(); rift && rift->model == exoGasSource)
            return rift->Draw(wanted);
    // The rift's view is gone (or never was): the model alone still holds what is left.
    const int taken = std::min(wanted, std::max(exoGasSource->hp, 0));
    // The amount is clamped between 0 and the stock: with hp 3 and wanted 5, 3 is taken and hp
    // ends at 0; a negative hp gives 0.
    exoGasSource->hp -= taken;
    return taken;
}

engine::Routine BuildingCollectorView::ActiveBehaviour() {
    // Without power this second is the whole cycle, so returning power is noticed quickly; with
    // power EXO_UPDATE is added to it.
    co_await engine::WaitForSeconds{1.f};
    // The model can go away during the wait, so it is tested again before use.
    if (!model_) co_return;
    if (!model_->hasEnergy) {
        ShowParticles(false);
    } else {
        if (exoGasSource && exoGasSource->hp > 0) {
            ShowParticles(true);
            // Never more than the rift still holds: the last draw pays the rest and empties it.
            const int taken = DrawFromSource(model_->gainExogas);
            if (taken > 0) {
                // This copy was taken at occupation and is counted down by hand, hence the floor
                // at 0 should it differ from the rift's own stock.
                model_->miscUnits = std::max(model_->miscUnits - taken, 0);
                ResourceEvent::EXOGAS_GAINED.Raise(taken);
                GameExtension::AddHarvestEffect(TemplateId::RESOURCE_EXOGAS_HARVESTING, transform().position(), taken);
                UIEvent::SELECTED_OBJ_UPDATE.Raise(model_);
            }
        } else if (!IsSuggest()) {
            // Reached when there is no rift or it is empty. While IsSuggest() holds, the particles
            // keep the state they have.
            ShowParticles(false);
        }
        co_await engine::WaitForSeconds{static_cast<float>(GamePlayModel::EXO_UPDATE)};
    }
    // Each cycle is a fresh coroutine instead of a loop, and it is not started once the building
    // is flagged dead.
    if (!flaggedDead && model_) StartCoroutine(ActiveBehaviour(), "ActiveBehaviour");
}

void BuildingCollectorView::OnUpgradePerformed(std::shared_ptr<UpgradeModel> upgrade) {
    BuildingView::OnUpgradePerformed(upgrade);
    if (!upgrade || !model_) return;
    // A feature already bought is not applied twice (an item performed again adds nothing).
    if (FeatureMarks::Matches(*model_, *upgrade, 0) && !FeatureMarks::IsActive(*model_, 0)) ActivateInstantHarvest();
    // The slots are tested one by one: 0 is instant harvest, 1 the double boost, 2 the triple
    // boost.
    if (FeatureMarks::Matches(*model_, *upgrade, 1) && !FeatureMarks::IsActive(*model_, 1)) ActivateDoubleExo(upgrade->value);
    if (FeatureMarks::Matches(*model_, *upgrade, 2) && !FeatureMarks::IsActive(*model_, 2)) ActivateTripleExo(upgrade->value);
}

void BuildingCollectorView::ActivateInstantHarvest() {
    if (!model_ || !FeatureMarks::Mark(*model_, 0, true)) return;
    FeatureEvent::FEATURE_INSTANTHARVEST_CHANGED.Raise(model_);
}

void BuildingCollectorView::ActivateDoubleExo(int value) {
    // Mark must succeed before the gain is raised, so a refused mark leaves gainExogas untouched.
    if (!model_ || !FeatureMarks::Mark(*model_, 1, true)) return;
    hasDoubleExo = true;
    model_->gainExogas += value;
}

void BuildingCollectorView::ActivateTripleExo(int value) {
    if (!model_ || !FeatureMarks::Mark(*model_, 2, true)) return;
    hasTripleExo = true;
    // The boosts add up rather than multiply: a gain of 10 with values 10 and 15 becomes 20, then
    // 35.
    model_->gainExogas += value;
}

engine::Routine BuildingCollectorView::Terminate(bool silent) {
    // Only the first termination clears the feature; a map clear during the fall just ends it.
    if (!terminating_ && model_ && model_->featureModels && !model_->featureModels->empty()) {
        // The mark is cleared before the event goes out, so a listener that reads it finds the
        // feature already off.
        FeatureMarks::Mark(*model_, 0, false);
        FeatureEvent::FEATURE_INSTANTHARVEST_CHANGED.Raise(model_);
    }
    co_await StartCoroutine(BaseTerminate(silent));
}

}  // namespace View::Buildings
