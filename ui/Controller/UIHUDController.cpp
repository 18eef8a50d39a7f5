/*
 * Connects game events to the HUD. Selection events end in DisplayObject, which stores the model
 * as the shared selection, fills the common texts, fits them, sets the picture and places the
 * focus ring; the more specific display methods call it first and then add their own lines, since
 * it clears them. Resource and energy events rewrite the counters, and completion events flash a
 * tab button. Inventory updates start routines that compare the offered models with the item views
 * in each container, remove what is gone and add what is new.
 */
#include "ui/Controller/UIHUDController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "building/Model/InventoryModel.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/PlatformExtension.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/CostsGainModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Enum/EnumInfo.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/CameraEvent.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/EnergyEvent.h"
#include "core/Model/Event/InventoryEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "core/Model/Event/WeaponEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Model/Strings/TextIconType.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "ui/Controller/DebugController.h"
#include "ui/Extension/UIExtension.h"
#include "ui/View/BaseButton.h"
#include "ui/View/BuildingItemView.h"
#include "ui/View/DrawCircleLineRenderer.h"
#include "ui/View/InventoryItemView.h"
#include "ui/View/ResearchSuperWeaponItemView.h"
#include "ui/View/TurretItemView.h"
#include "ui/View/TurretLevelupItemView.h"
#include "ui/View/UpgradeSimpleItemView.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(UIHUDController, "UIHUDController");

using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Basic::GamePlayModel;
using Model::Basic::GraphicsConfigModel;
using Model::Basic::ObjectModel;
using Model::Basic::ResourcesModel;
using Model::Basic::SuperWeaponModel;
using Model::Basic::TurretModel;
using Model::Basic::UpgradeModel;
using Model::Enum::BuildingType;
using Model::Enum::FeatureType;
using Model::Enum::ObjectType;
using Model::Strings::TextIconType;
using namespace Model::Event;

namespace {
// The limit applies when either side exceeds it, and then both sides are set to it: a 300 by 200
// picture gets a 240 by 240 box.
constexpr float kMaxDisplaySide = 240.f;

// The plus sign is fixed text, so a value of 5 gives "+", the icon, ": 5" and a line break.
std::string Line(const std::string& icon, int value) { return "+" + icon + ": " + std::to_string(value) + "\n"; }

// Writes up to seven significant digits without trailing zeros, so 7.5 gives "7.5" and 3 gives
// "3", where std::to_string would give "7.500000". The buffer has ample room for any float in this
// format.
std::string General(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

void SetText(engine::TextLabel* label, const std::string& text) {
    if (label) label->setText(text);
}

// Gathers the views into a list of their own, so the caller can destroy items while it walks the
// result. Inactive children are passed over, but items hidden through their canvas group are still
// active and are included.
template <class V>
std::vector<V*> ItemViews(engine::Transform* container) {
    std::vector<V*> views;
    if (!container) return views;
    for (int i = 0; i < container->childCount(); ++i) {
        engine::GameObject& item = container->GetChild(i)->gameObject();
        if (!item.activeSelf()) continue;
        if (V* view = item.GetComponent<V>()) views.push_back(view);
    }
    return views;
}

// These are the kinds of item that RefreshInventory does not remove, whatever the list it is given
// contains.
bool IsResearchItem(View::UI::InventoryItemView* view) {
    return dynamic_cast<View::UI::ResearchSuperWeaponItemView*>(view) || dynamic_cast<View::UI::TurretLevelupItemView*>(view) ||
           dynamic_cast<View::UI::UpgradeSimpleItemView*>(view);
}

// Whether the item may stay for the listed model.
bool Keeps(View::UI::InventoryItemView* view, const ObjectModel* listed) {
    // Tested before the building item because a turret item can also pass as a building item; it
    // would then be compared by building type instead of turret type.
    if (auto* turretItem = dynamic_cast<View::UI::TurretItemView*>(view)) {
        auto* turret = dynamic_cast<const TurretModel*>(listed);
        return turret && turretItem->model && turretItem->model->turretType == turret->turretType;
    }
    if (auto* buildingItem = dynamic_cast<View::UI::BuildingItemView*>(view)) {
        auto* building = dynamic_cast<const BuildingModel*>(listed);
        return building && buildingItem->model && buildingItem->model->buildingType == building->buildingType;
    }
    if (auto* upgradeItem = dynamic_cast<View::UI::UpgradeSimpleItemView*>(view)) {
        auto* upgrade = dynamic_cast<const UpgradeModel*>(listed);
        if (!upgrade || !upgradeItem->model) return false;
        // An item that names an upgrade type is compared by it. One with NONE stands for a
        // building feature and is compared by feature type instead, since NONE would match every
        // other feature.
        if (upgradeItem->model->upgradeType != Model::Enum::UpgradeType::NONE)
            return upgradeItem->model->upgradeType == upgrade->upgradeType;
        return upgradeItem->model->featureType == upgrade->featureType;
    }
    if (auto* levelupItem = dynamic_cast<View::UI::TurretLevelupItemView*>(view)) {
        auto* upgrade = dynamic_cast<const UpgradeModel*>(listed);
        return upgrade && levelupItem->model && levelupItem->model->turretLevelup == upgrade->turretLevelup &&
               !levelupItem->model->upgradePerformed;
    }
    if (auto* weaponItem = dynamic_cast<View::UI::ResearchSuperWeaponItemView*>(view)) {
        auto* weapon = dynamic_cast<const SuperWeaponModel*>(listed);
        return weapon && weaponItem->model && weaponItem->model->superWeaponType == weapon->superWeaponType;
    }
    // The launcher item: the base's model is the superweapon itself.
    auto* weapon = dynamic_cast<const SuperWeaponModel*>(listed);
    // Here the view's own base model is used, and the cast gives null for an item that holds
    // something else, so such an item does not match.
    auto* own = dynamic_cast<const SuperWeaponModel*>(view->model.get());
    return weapon && own && own->superWeaponType == weapon->superWeaponType;
}

// Whether some item stands for the listed model already.
bool Exists(const std::vector<View::UI::InventoryItemView*>& views, const ObjectModel* listed) {
    for (View::UI::InventoryItemView* view : views) {
        // The listed model decides which comparison is made. Turrets come before buildings because
        // a turret model can also be a building model, and the continue keeps it from falling
        // through to the building test.
        if (auto* turret = dynamic_cast<const TurretModel*>(listed)) {
            auto* item = dynamic_cast<View::UI::TurretItemView*>(view);
            if (item && item->model && item->model->turretType == turret->turretType) return true;
            continue;
        }
        if (auto* building = dynamic_cast<const BuildingModel*>(listed)) {
            auto* item = dynamic_cast<View::UI::BuildingItemView*>(view);
            // Turret items are ruled out explicitly, since they can pass the cast to a building
            // item and must not stand for a building.
            if (item && !dynamic_cast<View::UI::TurretItemView*>(view) && item->model &&
                item->model->buildingType == building->buildingType)
                return true;
            continue;
        }
        if (auto* upgrade = dynamic_cast<const UpgradeModel*>(listed)) {
            if (auto* item = dynamic_cast<View::UI::UpgradeSimpleItemView*>(view); item && item->model) {
                // Features must agree in both type and id, so the same feature offered with two
                // different ids gets two items. A plain upgrade is compared by its upgrade type
                // alone.
                if (upgrade->featureType != FeatureType::NONE) {
                    if (item->model->featureType == upgrade->featureType && item->model->id == upgrade->id) return true;
                } else if (item->model->upgradeType == upgrade->upgradeType) {
                    return true;
                }
            }
            // A level-up item matches on turret type and id, and only when its model really is a
            // turret level-up.
            if (auto* item = dynamic_cast<View::UI::TurretLevelupItemView*>(view);
                item && item->model && item->model->turretLevelup && item->model->turretType == upgrade->turretType &&
                item->model->id == upgrade->id)
                return true;
            continue;
        }
        if (auto* weapon = dynamic_cast<const SuperWeaponModel*>(listed)) {
            // The research item keeps its weapon in its own model field, while the launcher item
            // keeps it in the base view's. Upgrade and building items are excluded before the base
            // field is read.
            const SuperWeaponModel* own = nullptr;
            if (auto* item = dynamic_cast<View::UI::ResearchSuperWeaponItemView*>(view)) own = item->model.get();
            else if (!dynamic_cast<View::UI::BaseUpgradeItemView*>(view) && !dynamic_cast<View::UI::BuildingItemView*>(view))
                own = dynamic_cast<const SuperWeaponModel*>(view->model.get());
            if (own && own->superWeaponType == weapon->superWeaponType) return true;
        }
    }
    return false;
}

// Turns a typed list into one of base pointers. The models themselves stay shared, but the list is
// separate, so a refresh that is waiting for the end of the frame is not disturbed when the
// inventory's list changes.
template <class T>
std::vector<std::shared_ptr<ObjectModel>> Copy(const std::vector<std::shared_ptr<T>>& list) {
    return std::vector<std::shared_ptr<ObjectModel>>(list.begin(), list.end());
}
}  // namespace

// The base step must come first: it finds the elements and records the picture's original place,
// and everything below uses them. The calls at the end bring the panel, the counters and the tabs
// to a defined state before the first event arrives.
void UIHUDController::OnCreate() {
    UIBaseController::OnCreate();
    engine::Transform* root = Model::Strings::SceneTransforms::MAINUI();
    // The phone layout opens the selection panel in a popup; the desktop shows it in the bar.
    if (engine::Transform* mobile = root ? VexmoorExtension::FindDeepChild(root, "Mobile_Button") : nullptr)
        mobile->gameObject().SetActive(Extension::PlatformExtension::MobileMode());
    // The debug panel's button is offered only while the panel ships switched on.
    if (View::UI::BaseButton* debug = debugButton.get()) {
        engine::Transform* game = Model::Strings::SceneTransforms::GAME();
        auto* panel = game ? game->gameObject().GetComponent<DebugController>() : nullptr;
        debug->gameObject().SetActive(panel && panel->show);
    }
    // The panel starts empty: nothing is selected yet.
    ShowBackground(bgCostImg.get(), false);
    ShowBackground(bgGainImg.get(), false);
    // With no model this clears the picture and makes it invisible.
    HandleImage(nullptr);
    UpdateResources(Model::Enum::ResourceType::CASH, 0);
    UpdateEnergy(0);
    OnSwitchInventory(ObjectType::BUILDING);
}

// The same list serves for adding and removing, so a listener entered here is also taken off
// again. Several handlers belong to the base class, which listens to nothing on its own.
void UIHUDController::UpdateListeners(bool toAdd) {
    using C = UIHUDController;
    VexmoorExtension::UpdateListener(UIEvent::SELECTED_OBJ_UPDATE, toAdd, this, &C::UpdateDisplayObject);
    VexmoorExtension::UpdateListener(UIEvent::SELECTED_OBJ_TRANSFORM_UPDATE, toAdd, this, &C::UpdateDisplayObjectTransform);
    VexmoorExtension::UpdateListener(UIEvent::RESOURCE_SELECTED, toAdd, this, &C::DisplayResource);
    VexmoorExtension::UpdateListener(UIEvent::BUILDING_SELECTED, toAdd, this, &C::OnBuildingSelected);
    VexmoorExtension::UpdateListener(UIEvent::ENEMY_SELECTED, toAdd, this, &C::DisplayEnemy);
    VexmoorExtension::UpdateListener(UIEvent::PROJECTILE_SELECTED, toAdd, this, &C::DisplayProjectile);
    VexmoorExtension::UpdateListener(UIEvent::SUPERWEAPON_SELECTED, toAdd, this, &C::DisplaySuperweapon);
    VexmoorExtension::UpdateListener(ResourceEvent::RESOURCE_REMOVED, toAdd, this, &C::OnResourceRemoved);
    // BUILDING_DESTROYED has two handlers, this one for the focus ring and OnBuildingDestroyed for
    // the tab. Neither needs the other to have run first.
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_DESTROYED, toAdd, this, &C::OnBuildingDestroyedUnframe);
    VexmoorExtension::UpdateListener(UIEvent::OBJECT_HP_CHANGED, toAdd, this, &C::UpdateFocusObject);
    VexmoorExtension::UpdateListener(ResourceEvent::RESOURCE_CHANGED, toAdd, this, &C::UpdateResources);
    VexmoorExtension::UpdateListener(EnergyEvent::ENERGY_CHANGED, toAdd, this, &C::UpdateEnergy);
    // A request to focus the camera on an object also selects it, which is how clicking a tab
    // button changes the selection.
    VexmoorExtension::UpdateListener(CameraEvent::CAMERA_FOCUS_OBJ, toAdd, this, &C::DisplayObject);
    VexmoorExtension::UpdateListener(InventoryEvent::UPDATED, toAdd, this, &C::UpdateInventory);
    VexmoorExtension::UpdateListener(UIEvent::CONSTRUCT_OBJ_SELECTED, toAdd, this, &C::DisplayPreBuild);
    VexmoorExtension::UpdateListener(UIEvent::UPGRADE_OBJ_SELECTED, toAdd, this, &C::DisplayPreResearch);
    VexmoorExtension::UpdateListener(ConstructionEvent::PLACEMENT_ABORTED, toAdd, this, &C::ForceUnframe);
    VexmoorExtension::UpdateListener(UIEvent::TOGGLE_MENU, toAdd, this, &C::OnSwitchInventory);
    VexmoorExtension::UpdateListener(UIEvent::TOGGLE_LVLUP_MENU, toAdd, this, &C::OnSwitchInventoryLevelup);
    VexmoorExtension::UpdateListener(UIEvent::TOGGLE_SWPN_MENU, toAdd, this, &C::OnSwitchInventorySuperWeapons);
    VexmoorExtension::UpdateListener(UIEvent::UNFRAME_FORCED, toAdd, this, &C::OnUnframeForced);
    VexmoorExtension::UpdateListener(UpgradeEvent::UPGRADE_PERFORMED, toAdd, this, &C::OnUpgradePerformed);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_UNDER_ATTACK_INFORMATION, toAdd, this, &C::OnBaseAttacked);
    VexmoorExtension::UpdateListener(WaveEvent::LAUNCH_NEXT_WAVE, toAdd, this, &C::OnIncoming);
    VexmoorExtension::UpdateListener(WeaponEvent::SUPERWEAPON_READY, toAdd, this, &C::OnSWpnReady);
    VexmoorExtension::UpdateListener(ConstructionEvent::CONST_COMPLETE, toAdd, this, &C::OnConstructionComplete);
    VexmoorExtension::UpdateListener(UpgradeEvent::UPGRADE_RESEARCHED, toAdd, this, &C::OnUpgradeReady);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_DESTROYED, toAdd, this, &C::OnBuildingDestroyed);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_SELECTED, toAdd, this, &C::OnMissionSelected);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &C::OnMissionStarted);
}

// ---- counters

void UIHUDController::UpdateResources(Model::Enum::ResourceType, int) {
    // Every counter from the stock, whichever changed: they never disagree with it.
    SetText(cashText.get(), std::to_string(ResourcesModel::CASH()));
    SetText(materialText.get(), std::to_string(ResourcesModel::MATERIALS()));
    SetText(exoText.get(), std::to_string(ResourcesModel::EXOGAS()));
}

// The event's amount is ignored and the counter is read from GamePlayModel, so the starting call
// with 0 also shows the real value.
void UIHUDController::UpdateEnergy(int) { SetText(energyText.get(), std::to_string(GamePlayModel::ENERGY)); }

// ---- selection panel

void UIHUDController::ShowBackground(engine::Image* image, bool shown) {
    if (image) image->setEnabled(shown);
}

// The common step of every display method. It first clears what a previous, more detailed display
// left behind, so callers have to add their own texts and backgrounds after it. A null model
// empties the panel and clears the selection.
void UIHUDController::DisplayObject(std::shared_ptr<ObjectModel> model) {
    ShowBackground(bgCostImg.get(), false);
    ShowBackground(bgGainImg.get(), false);
    // DisplayPreResearch switches this label off, so it has to be switched on again for the next
    // object.
    if (engine::TextLabel* hp = hpText.get()) hp->setEnabled(true);
    SetText(costText.get(), "");
    SetText(gainText.get(), "");
    SetText(miscText.get(), "");

    // The shared selection and the HUD's own focused object are set together. Tab filtering reads
    // the first; the ring and the update handlers compare with the second.
    GamePlayModel::SELECTION = model;
    focusedObject = model;

    if (engine::TextLabel* hp = hpText.get()) {
        if (model) {
            hp->setText(std::to_string(model->hp) + "/" + std::to_string(model->maxHp));
            // The cast keeps the fraction: 50 of 200 hit points gives 0.25, where integer division
            // would give 0. A maximum of zero counts as ratio 0 and avoids the division.
            const float ratio = model->maxHp != 0 ? static_cast<float>(model->hp) / static_cast<float>(model->maxHp) : 0.f;
            hp->color = Extension::GameExtension::HitpointsColor(ratio);
        } else {
            hp->setText("");
            hp->color = GraphicsConfigModel::DEFAULT_COLOR;
        }
    }
    SetText(nameText.get(), model ? model->name : "");
    SetText(sublineText.get(), model ? model->subline : "");
    // Fitting measures the text, so it must follow the name, subline and hit-point texts set
    // above.
    FitSelectionTexts();
    HandleImage(model.get());
    EnframeObject();
}

// A long name ("Level-up: Twin Rotary Gun", "Recycling Station") would wrap into the description
// below it. The name first shrinks to stay on one line, down to a floor; a name longer still
// takes two lines. The description then starts under the name and keeps to the room left above
// the panel's lower boxes, shrinking its own text when it would run past that room.
void UIHUDController::FitSelectionTexts() {
    engine::TextLabel* name = nameText.get();
    engine::TextLabel* subline = sublineText.get();
    auto* nameRect = name ? engine::RectTransform::Of(&name->transform()) : nullptr;
    auto* sublineRect = subline ? engine::RectTransform::Of(&subline->transform()) : nullptr;
    if (!nameRect || !sublineRect) return;
    // Stores the scene's font size, position and size the first time and keeps them. Each later
    // fit starts from these values; starting from the current ones would let the text shrink a
    // little further with every selection.
    auto remember = [](TextBox& box, engine::TextLabel& label, engine::RectTransform& rect) {
        if (box.known) return;
        box = TextBox{true, label.fontSize, rect.anchoredPosition(), rect.sizeDelta()};
    };
    remember(nameBox_, *name, *nameRect);
    remember(sublineBox_, *subline, *sublineRect);
    constexpr float kMinNameSize = 13.f, kMinSublineSize = 10.f, kGap = 2.f;

    // The label is put back to its original size and width before measuring, so a short name after
    // a long one returns to full size.
    name->fontSize = nameBox_.fontSize;
    name->wordWrap = true;
    nameRect->setSizeDelta(nameBox_.size);
    while (name->fontSize > kMinNameSize && name->preferredWidth() > nameBox_.size.x) name->fontSize -= 1.f;
    // The box never gets lower than the scene made it: with an original height of 20, a name that
    // needs 34 gets 34 and one that needs 16 keeps 20.
    const float nameHeight = std::max(nameBox_.size.y, name->preferredHeight());
    nameRect->setSizeDelta(engine::Vector2(nameBox_.size.x, nameHeight));

    // The description's box ends where the scene ends it; it starts under the name.
    const float bottom = sublineBox_.position.y - sublineBox_.size.y;
    // Takes the lower of the scene's start and the line just under the name. With the description
    // at -40 and 60 high, its bottom is -100; a name at -10 that is 34 high ends at -44, so with
    // the gap of 2 the description starts at -46 and has 54 left.
    const float top = std::min(sublineBox_.position.y, nameBox_.position.y - nameHeight - kGap);
    // A very tall name could push the start below the bottom edge. The height then becomes 0
    // instead of negative, and the font shrinks to its floor.
    const float height = std::max(0.f, top - bottom);
    sublineRect->setAnchoredPosition(engine::Vector2(sublineBox_.position.x, top));
    sublineRect->setSizeDelta(engine::Vector2(sublineBox_.size.x, height));
    subline->fontSize = sublineBox_.fontSize;
    while (subline->fontSize > kMinSublineSize && subline->preferredHeight() > height) subline->fontSize -= 1.f;

    // The hit points under the picture ("976/1001") stay on their one line.
    if (engine::TextLabel* hp = hpText.get(); hp && engine::RectTransform::Of(&hp->transform())) {
        // Zero or less means that the scene's size has not been stored yet. As with the boxes
        // above, it is taken once so that shrinking does not add up.
        if (hpFontSize_ <= 0.f) hpFontSize_ = hp->fontSize;
        hp->fontSize = hpFontSize_;
        const float width = engine::RectTransform::Of(&hp->transform())->rect().width;
        while (hp->fontSize > kMinSublineSize && hp->preferredWidth() > width) hp->fontSize -= 1.f;
    }
}

void UIHUDController::DisplayResource(std::shared_ptr<Model::Basic::ResourceModel> model) { DisplayObject(model); }

// Sets the picture, its size, scale and place from the model. All four are set again for each
// model with a sprite, because the one image serves every kind of object.
void UIHUDController::HandleImage(const ObjectModel* model) {
    engine::Image* image = displayImage.get();
    if (!image) return;
    // Without a picture the image would draw a plain white box.
    if (!model || !model->sprite) {
        image->sprite = nullptr;
        image->color = GraphicsConfigModel::INVISIBLE_COLOR;
        return;
    }
    image->color = GraphicsConfigModel::DEFAULT_COLOR;
    image->sprite = model->sprite;
    // Goes back to the new sprite's own size first, otherwise the limited size of an earlier large
    // picture would carry over to a small one.
    image->SetNativeSize();
    auto* rect = dynamic_cast<engine::RectTransform*>(&image->transform());
    if (!rect) return;
    const engine::Vector2 size = rect->sizeDelta();
    if (size.x > kMaxDisplaySide || size.y > kMaxDisplaySide) rect->setSizeDelta(engine::Vector2(kMaxDisplaySide, kMaxDisplaySide));
    // Buildings and upgrades are drawn 1.4 times larger, at the place the scene gave the image; a
    // sprite scale of 0.5 becomes 0.7. Everything else keeps its scale and sits at tempDisplayPos.
    // The model's own offset is added in both cases.
    const bool large = dynamic_cast<const BuildingModel*>(model) || dynamic_cast<const UpgradeModel*>(model);
    const float scale = large ? model->spriteScale * 1.4f : model->spriteScale;
    rect->setLocalScale(engine::Vector3(scale, scale, scale));
    rect->setAnchoredPosition3D((large ? originDisplayPos : tempDisplayPos) + model->spriteOffset);
}

// Takes the average of the sprite's two sides, divides it by 9 and applies the model's own factor.
// A 90 by 54 sprite averages 72, which gives a radius of 8 at a factor of 1.
float UIHUDController::FrameRadius(const ObjectModel& model) {
    if (!model.sprite) return 0.f;
    const engine::Vector2 size = model.sprite->size();
    return (size.x + size.y) * 0.5f / 9.f * model.enframeScale;
}

namespace {
// Where the ring goes round the object: a building's picture stands in the middle of its cells,
// which the building's aim point (its model's position) does not follow, so the ring takes the
// picture's middle; everything else is ringed at its position.
engine::Vector3 RingCentre(const ObjectModel& model) {
    const auto* building = dynamic_cast<const BuildingModel*>(&model);
    engine::GameObject* object = building ? building->buildingObject.get() : nullptr;
    // An object that is already being destroyed is not searched; the ring then falls back to the
    // model's position, as it does when there is no picture child.
    engine::Transform* picture = object && !object->isDestroying() ? VexmoorExtension::FindDeepChild(&object->transform(), "Optical") : nullptr;
    if (!picture) return model.position;
    const engine::Vector3 middle = picture->position();
    // Only x and y come from the picture. The depth stays the model's, so the ring keeps the same
    // layer as rings around other objects.
    return engine::Vector3(middle.x, middle.y, model.position.z);
}
}  // namespace

// Places the ring round the focused object, or hides it when nothing can be ringed. The ring is
// made on first use and then reused; after ForceUnframe has destroyed it, the next call makes a
// new one.
void UIHUDController::EnframeObject() {
    if (!focusLineRendererObject) {
        engine::GameObject* ring = Model::Library::Library::Instantiate(TemplateId::FOCUSLINERENDERER);
        if (!ring) return;
        focusLineRendererObject = ring;
    }
    engine::GameObject* ring = focusLineRendererObject.get();
    auto* drawer = ring->GetComponent<View::UI::DrawCircleLineRenderer>();
    auto* line = ring->GetComponent<engine::LineRenderer>();
    // The second line of the ring is looked up by position as the template's first child. It may
    // be missing, and then only the main line is switched.
    engine::LineRenderer* arc = ring->transform().childCount() > 0
                                    ? ring->transform().GetChild(0)->gameObject().GetComponent<engine::LineRenderer>()
                                    : nullptr;
    const ObjectModel* model = focusedObject.get();
    // A position of exactly zero counts as not standing in the world, so a model that has no place
    // yet shows in the panel without a ring.
    bool visible = model && model->sprite && model->position != engine::Vector3(0.f, 0.f, 0.f);
    if (!drawer) {
        // A ring template without its drawer cannot be placed: it stays hidden.
        if (!ringDrawerReported_)
            engine::Debug::LogError("UIHUDController:EnframeObject the ring template has no DrawCircleLineRenderer");
        ringDrawerReported_ = true;
        visible = false;
    } else if (model && model->sprite) {
        drawer->Init(RingCentre(*model), FrameRadius(*model), model->hp, model->maxHp);
    }
    // Both lines are switched on every call, so a ring hidden for an empty selection comes back
    // with the next visible object.
    if (line) line->setEnabled(visible);
    if (arc) arc->setEnabled(visible);
}

// Removes the ring only if the given model is the one it surrounds, so the loss of some other
// object leaves the selection's ring alone.
void UIHUDController::UnframeObject(const ObjectModel* model) {
    if (focusLineRendererObject && model && model == focusedObject.get()) ForceUnframe();
}

void UIHUDController::UnframeObject() {
    if (focusLineRendererObject) ForceUnframe();
}

void UIHUDController::OnResourceRemoved(std::shared_ptr<Model::Basic::ResourceModel> model) { UnframeObject(model.get()); }
void UIHUDController::OnBuildingDestroyedUnframe(std::shared_ptr<BuildingModel> model) { UnframeObject(model.get()); }

// Removes the ring but leaves the focused object and the shared selection as they were. The
// reference is cleared at once, so a following EnframeObject makes a new ring and does not take up
// the one being destroyed.
void UIHUDController::ForceUnframe() {
    if (engine::GameObject* ring = focusLineRendererObject.get()) engine::Destroy(ring);
    focusLineRendererObject = nullptr;
}

// Redraws the panel with the method that fits the model's type, and ignores updates for anything
// that is not in focus. A superweapon is handled by the projectile branch, just as
// DisplaySuperweapon does it.
void UIHUDController::UpdateDisplayObject(std::shared_ptr<ObjectModel> model) {
    if (!model || model != focusedObject) return;
    if (auto building = std::dynamic_pointer_cast<BuildingModel>(model)) DisplayBuilding(building);
    else if (auto enemy = std::dynamic_pointer_cast<Model::Basic::EnemyModel>(model)) DisplayEnemy(enemy);
    else if (auto projectile = std::dynamic_pointer_cast<Model::Basic::ProjectileModel>(model)) DisplayProjectile(projectile);
    else DisplayObject(model);
}

// A move changes nothing in the texts, so only the ring is placed again.
void UIHUDController::UpdateDisplayObjectTransform(std::shared_ptr<ObjectModel> model) {
    if (model && model == focusedObject) EnframeObject();
}

void UIHUDController::UpdateFocusObject(std::shared_ptr<ObjectModel> model) {
    if (model && model == focusedObject) DisplayObject(model);
}

// Shows the common part, then the upgrades in the cost box and the yields or combat values in the
// gain box. What the cost box holds here is provisional: DisplayPreBuild writes the price over it.
void UIHUDController::DisplayBuilding(std::shared_ptr<BuildingModel> b) {
    DisplayObject(b);
    if (!b) return;
    ShowBackground(bgGainImg.get(), true);
    auto showCost = [this](const std::string& text) {
        SetText(costText.get(), text);
        // The background follows the text, so a building without upgrades does not show an empty
        // box.
        ShowBackground(bgCostImg.get(), !text.empty());
        if (engine::TextLabel* cost = costText.get()) cost->alignment = engine::TextAnchor::UpperLeft;
    };
    std::string cost;
    if (b->upgradeDefense != 0) cost += Line(TextIconType::DEFENSE, b->upgradeDefense);
    if (b->upgradeEnergy != 0) cost += Line(TextIconType::ENERGY, b->upgradeEnergy);
    if (b->upgradeResource != 0) cost += Line(TextIconType::RESOURCE, b->upgradeResource);
    showCost(cost);

    auto turret = std::dynamic_pointer_cast<TurretModel>(b);
    if (b->objectType == ObjectType::TURRET && turret) {
        SetText(gainText.get(), " " + TextIconType::DAMAGE + ": " + Extension::UIExtension::ToDamagePerSecond(*turret) + "\n " +
                                    TextIconType::SPEED + ": " + std::to_string(turret->speed) + "\n " + TextIconType::SPLASH +
                                    ": " + std::to_string(turret->splash) + "\n " + TextIconType::RANGE + ": " +
                                    std::to_string(turret->range));
        // A turret that has an object in the world gets its list built again with the turret-only
        // upgrades added: damage, range, splash and speed. This replaces the text set above. A
        // turret that is only offered keeps the general list.
        if (turret->buildingObject) {
            std::string upgrades;
            if (turret->upgradeDefense != 0) upgrades += Line(TextIconType::DEFENSE, turret->upgradeDefense);
            if (turret->upgradeDamage != 0) upgrades += Line(TextIconType::DAMAGE_UPGRADE, turret->upgradeDamage);
            if (turret->upgradeRange != 0) upgrades += Line(TextIconType::RANGE, turret->upgradeRange);
            if (turret->upgradeSplash != 0) upgrades += Line(TextIconType::SPLASH, turret->upgradeSplash);
            if (turret->upgradeSpeed != 0) upgrades += Line(TextIconType::SPEED, turret->upgradeSpeed);
            showCost(upgrades);
        }
    } else {
        SetText(gainText.get(), "+" + TextIconType::CASH + ": " + std::to_string(b->gainCash) + "\n+" + TextIconType::MATERIAL +
                                    ": " + std::to_string(b->gainMaterials) + "\n+" + TextIconType::EXOGAS + ": " +
                                    std::to_string(b->gainExogas) + "\n+" + TextIconType::ENERGY + ": " +
                                    std::to_string(b->gainEnergy));
    }
    // A maximum of zero means that the building has no such count, and the line stays empty.
    // Otherwise it reads, for example, the icon followed by ": 2/5".
    SetText(miscText.get(), b->miscMaxUnits != 0 ? b->miscIcon + ": " + std::to_string(b->miscUnits) + "/" +
                                                       std::to_string(b->miscMaxUnits)
                                                 : "");
    if (b->hp < 0) {
        DisplayObject(nullptr);
        UnframeObject(b.get());
    }
}

void UIHUDController::DisplayEnemy(std::shared_ptr<Model::Basic::EnemyModel> e) {
    DisplayObject(e);
    if (!e) return;
    ShowBackground(bgGainImg.get(), true);
    SetText(gainText.get(), " " + TextIconType::DAMAGE + ": " + Extension::UIExtension::ToDamagePerSecond(*e) + "\n " +
                                TextIconType::SPEED + ": " + std::to_string(e->speed) + "\n " + TextIconType::SPLASH + ": " +
                                std::to_string(e->splash) + "\n " + TextIconType::RANGE + ": " + std::to_string(e->range));
}

void UIHUDController::DisplayProjectile(std::shared_ptr<Model::Basic::ProjectileModel> p) {
    DisplayObject(p);
    if (!p) return;
    ShowBackground(bgGainImg.get(), true);
    // Empties the hit-point text that DisplayObject has just written, since a projectile is shown
    // without one.
    SetText(hpText.get(), "");
    // With a cluster offset the two offset parts are added and multiplied by the splash: an offset
    // of 1.5 and 1 with splash 3 gives 7.5. Without one the plain splash value is shown.
    const std::string splash = p->clusterOffset.x > 0.f
                                   ? General((p->clusterOffset.x + p->clusterOffset.y) * static_cast<float>(p->splash))
                                   : std::to_string(p->splash);
    SetText(gainText.get(), " " + TextIconType::DAMAGE + ": " + Extension::UIExtension::ToDamageString(*p) + "\n " +
                                TextIconType::SPEED + ": " + std::to_string(p->speed) + "\n " + TextIconType::SPLASH + ": " +
                                splash);
}

void UIHUDController::DisplaySuperweapon(std::shared_ptr<SuperWeaponModel> weapon) { DisplayProjectile(weapon); }

void UIHUDController::SetCostText(const Model::Basic::CostsGainModel& m) {
    ShowBackground(bgCostImg.get(), true);
    SetText(costText.get(), std::to_string(m.costCash) + TextIconType::CASH + "\n" + std::to_string(m.costMaterial) +
                                TextIconType::MATERIAL + "\n" + std::to_string(m.costExo) + TextIconType::EXOGAS);
}

// The price has to be written after DisplayBuilding, which fills or clears the same cost text.
void UIHUDController::DisplayPreBuild(std::shared_ptr<BuildingModel> b) {
    DisplayBuilding(b);
    if (b) SetCostText(*b);
}

// Shows something that can be researched: its benefit text and its price, with the hit points
// switched off until the next DisplayObject. For a superweapon the benefit is then replaced by its
// damage, speed and splash.
void UIHUDController::DisplayPreResearch(std::shared_ptr<Model::Basic::CostsGainModel> m) {
    DisplayObject(m);
    if (!m) return;
    if (engine::TextLabel* hp = hpText.get()) hp->setEnabled(false);
    ShowBackground(bgGainImg.get(), true);
    SetText(gainText.get(), m->benefit);
    SetCostText(*m);
    if (std::dynamic_pointer_cast<TurretModel>(m)) {
        engine::Debug::Log("UIHUDController:DisplayPreResearch IS TURRETMODEL");
        return;
    }
    if (auto weapon = std::dynamic_pointer_cast<SuperWeaponModel>(m))
        SetText(gainText.get(), " " + TextIconType::DAMAGE + ": " + Extension::UIExtension::ToDamageString(*weapon) + "\n " +
                                    TextIconType::SPEED + ": " + std::to_string(weapon->speed) + "\n " +
                                    TextIconType::SPLASH + ": " + std::to_string(weapon->splash));
}

// Shows the building and opens the tab that goes with it. The level-up tab takes precedence when
// the building has something to research; otherwise the building type decides.
void UIHUDController::OnBuildingSelected(std::shared_ptr<BuildingModel> b) {
    DisplayBuilding(b);
    if (!b) return;
    bool pendingWeapon = false;
    if (b->superWeaponModels)
        for (const auto& w : *b->superWeaponModels)
            if (w && !(w->isResearched && w->upgradePerformed)) pendingWeapon = true;
    const bool hasFeatures = b->featureModels && !b->featureModels->empty();
    // Features open the level-up tab even without energy, while a pending weapon does so only if
    // the building has energy.
    if (hasFeatures || (b->hasEnergy && pendingWeapon)) {
        OnSwitchInventoryLevelup(b);
    } else {
        switch (b->buildingType) {
            // Type NONE is treated as a turret, because turrets are told apart by turret type and
            // not by building type.
            case BuildingType::NONE: OnSwitchInventory(ObjectType::TURRET); break;
            // Without energy the lab's tab is not opened and the buildings are shown instead. The
            // superweapon buildings below follow the same rule.
            case BuildingType::RESEARCH_LAB: OnSwitchInventory(b->hasEnergy ? ObjectType::UPGRADE : ObjectType::BUILDING); break;
            case BuildingType::NUCLEAR_TOWER:
            case BuildingType::OIL_STATION:
                OnSwitchInventory(b->hasEnergy ? ObjectType::SUPERWEAPON : ObjectType::BUILDING);
                break;
            // Selecting one of these leaves the open tab alone.
            case BuildingType::WALL:
            case BuildingType::AIR_SUPPORT_TOWER:
            case BuildingType::WIND_TURBINE:
            case BuildingType::PORTAL:
            case BuildingType::WRECK: break;
            default: OnSwitchInventory(ObjectType::BUILDING); break;
        }
    }
    if (Extension::ModelExtension::GetLastUpgradeBuildingInfo(b->id, false) == b)
        Extension::ModelExtension::GetLastUpgradeBuildingInfo(b->id, true);
}

// ---- flashing buttons and other handlers

void UIHUDController::OnSWpnReady(std::shared_ptr<SuperWeaponModel>) { OnItemComplete(ObjectType::SUPERWEAPON); }

// The event delivers a building in either case, so the cast finds out whether it is a turret and
// which button has to flash.
void UIHUDController::OnConstructionComplete(std::shared_ptr<BuildingModel> b) {
    OnItemComplete(std::dynamic_pointer_cast<TurretModel>(b) ? ObjectType::TURRET : ObjectType::BUILDING);
}

// Superweapons flash their own button. An upgrade with a feature type flashes the level-up button
// and any other upgrade the research button; a null or different model flashes nothing.
void UIHUDController::OnUpgradeReady(std::shared_ptr<Model::Basic::CostsGainModel> m) {
    if (std::dynamic_pointer_cast<SuperWeaponModel>(m)) OnItemComplete(ObjectType::SUPERWEAPON);
    else if (auto upgrade = std::dynamic_pointer_cast<UpgradeModel>(m))
        OnItemComplete(upgrade->featureType != FeatureType::NONE ? ObjectType::OBJ_LVL : ObjectType::UPGRADE);
}

// Losing the selected building closes the tab that was open for it by going back to the buildings.
// The loss of another building does not change the tab.
void UIHUDController::OnBuildingDestroyed(std::shared_ptr<BuildingModel> b) {
    if (b && GamePlayModel::SELECTION == b) OnSwitchInventory(ObjectType::BUILDING);
}

// The finished upgrades are kept in shared state, so they are emptied when a mission is chosen and
// do not carry over into it.
void UIHUDController::OnMissionSelected() { GamePlayModel::UPGRADES_COMPLETE.clear(); }

void UIHUDController::OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel>) {
    StartCoroutine(OnDelayedMissionInfo(), "OnDelayedMissionInfo");
}

// Shows the mission information three seconds after the start, except in the tutorial. The mission
// is read again after the wait because it can change meanwhile, for instance when the player has
// gone back to the main menu; the pausing popup must not appear there.
engine::Routine UIHUDController::OnDelayedMissionInfo() {
    using Model::Enum::MissionType;
    if (GamePlayModel::MISSION && GamePlayModel::MISSION->missionType == MissionType::TUTORIAL) co_return;
    co_await engine::WaitForSeconds{3.f};
    if (GamePlayModel::MISSION && GamePlayModel::MISSION->missionType == MissionType::MAIN_MENU) co_return;
    OnMissionInfo();
}

// ---- inventory refresh

void UIHUDController::UpdateInventory() {
    // Starts one refresh per list. Seven lists go into five containers: superweapon research,
    // building features and turret level-ups share the level-up container, which is why a refresh
    // must not treat every item it does not know as outdated.
    Model::Basic::InventoryModel* inv = inventory.get();
    if (!inv) return;
    StartCoroutine(RefreshInventory(Copy(inv->availableBuildings), buildingsContainer), "RefreshInventory");
    StartCoroutine(RefreshInventory(Copy(inv->availableTurrets), turretsContainer), "RefreshInventory");
    StartCoroutine(RefreshInventory(Copy(inv->availableUpgrades), upgradesContainer), "RefreshInventory");
    StartCoroutine(RefreshInventory(Copy(inv->availableSuperweapons), superWeaponsContainer), "RefreshInventory");
    StartCoroutine(RefreshInventory(Copy(inv->researchableSuperweapons), lvlupContainer), "RefreshInventory");
    StartCoroutine(RefreshInventory(Copy(inv->researchableBuildingFeatures), lvlupContainer), "RefreshInventory");
    StartCoroutine(RefreshInventory(Copy(inv->researchableTurretLevelups), lvlupContainer), "RefreshInventory");
}

// Works in two steps: it removes outdated items, waits for the end of the frame, then adds items
// for models that have none. List and container are passed by value because the routine goes on
// after its caller has returned.
engine::Routine UIHUDController::RefreshInventory(std::vector<std::shared_ptr<ObjectModel>> availableObjects,
                                                  engine::Ref<engine::Transform> container) {
    if (!container) co_return;
    // Items whose object is no longer offered go; research items stay until the game ends.
    for (View::UI::InventoryItemView* view : ItemViews<View::UI::InventoryItemView>(container.get())) {
        bool kept = false;
        for (const auto& listed : availableObjects)
            if (listed && Keeps(view, listed.get())) {
                kept = true;
                break;
            }
        // Research items are spared even when this list does not contain them. In the shared
        // level-up container they may belong to one of the other two lists, and each refresh would
        // otherwise delete the others' items.
        if (kept || IsResearchItem(view)) continue;
        if (auto* feature = view->GetComponent<View::UI::UpgradeSimpleItemView>(); feature && feature->model)
            engine::Debug::Log("UIHUDController:RefreshInventory destroying " +
                               std::string(Model::Enum::ToName(feature->model->featureType)));
        engine::Destroy(&view->gameObject());
    }
    // Items destroyed above are still among the children until the frame ends. Without the wait
    // they could be taken for present, and a model offered again would get no item.
    co_await engine::EndOfFrame{};
    // The container is read again, because it may have been destroyed during the wait.
    engine::Transform* parent = container.get();
    if (!parent) co_return;

    // Compared with the items present now only, never with the ones this step adds.
    const std::vector<View::UI::InventoryItemView*> present = ItemViews<View::UI::InventoryItemView>(parent);
    for (const auto& listed : availableObjects) {
        if (!listed || Exists(present, listed.get())) continue;
        TemplateId id = TemplateId::ITEM_BUILDING;
        switch (listed->objectType) {
            case ObjectType::BUILDING: id = TemplateId::ITEM_BUILDING; break;
            case ObjectType::TURRET: id = TemplateId::ITEM_TURRET; break;
            case ObjectType::UPGRADE: id = TemplateId::ITEM_UPGRADE; break;
            case ObjectType::SUPERWEAPON:
                // The same weapon model gets a research item in the level-up container and a
                // launcher item elsewhere, so the container decides, not the model.
                id = parent == lvlupContainer.get() ? TemplateId::ITEM_RESEARCH_SUPERWEAPON : TemplateId::ITEM_SUPERWEAPON;
                break;
            case ObjectType::OBJ_LVL: id = TemplateId::ITEM_LVLUP; break;
            default:
                // An unexpected type is logged and goes on with the building template chosen as
                // the starting value.
                engine::Debug::Log("UIHUDController: availableObjects[i].objectType " +
                                   std::string(Model::Enum::ToName(listed->objectType)) + "should be one of the above");
                break;
        }
        engine::GameObject* item = Model::Library::Library::Instantiate(id);
        if (!item) continue;
        auto* view = item->GetComponent<View::UI::InventoryItemView>();
        if (!view) {
            // Nothing could ever match it, so every refresh would add another: the bar goes without.
            static std::set<TemplateId> reported;
            // The set is shared by all refreshes, and insert reports true only for a new id, so
            // each faulty template is logged once however often the inventory is updated.
            if (reported.insert(id).second)
                engine::Debug::LogError("UIHUDController:RefreshInventory the item template " +
                                        std::string(Model::Enum::ToName(id)) + " has no item view");
            engine::Destroy(item);
            continue;
        }
        item->transform().SetParent(parent, false);
        item->transform().SetAsLastSibling();
        item->transform().setLocalScale(engine::Vector3(1.f, 1.f, 1.f));
        view->Init(listed);
        // A new item starts without the filter for the current selection. If the level-up tab is
        // open it is filtered again straight away; if not, opening the tab does it later.
        if (GamePlayModel::CURRENTINVENTORY == ObjectType::OBJ_LVL) OnSwitchInventoryLevelup(GamePlayModel::SELECTION);
    }
}

}  // namespace Controller
