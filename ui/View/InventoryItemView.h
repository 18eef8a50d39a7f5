#pragma once
#include <memory>
#include <string>

#include "core/Model/Library/Sounds.h"
#include "engine/Color32.h"

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/View/UIObjectView.h"

namespace engine {
class Image;
class Animator;
class Sprite;
class FieldReader;
}  // namespace engine
namespace Model::Basic {
class ObjectModel;
class CostsGainModel;
class MissionModel;
}  // namespace Model::Basic

namespace View::UI {

// Base of the inventory bar's items: the item's model, its picture, progress bar, check mark and
// type picture, a short block after each enabling, and the timer of an order.
class InventoryItemView : public UIObjectView {
public:
    InventoryItemView() = default;
    // A copy takes the settings only: elements are looked up again, no model, no order.
    InventoryItemView(const InventoryItemView& other) : UIObjectView(other) {}

    // Seconds after each enabling in which double clicks are ignored.
    static constexpr float kBlockTime = 1.8f;

    // The model the inventory lists; the item changes its state in place.
    std::shared_ptr<Model::Basic::CostsGainModel> model;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Image> checkmarkImage;
    engine::Ref<engine::Image> typeImage;
    // Ignores double clicks: from creation, and for a while after each enabling.
    bool blocker = true;

    void OnEnable() override;
    void OnPointerClick(engine::PointerEventData& data) override;

    // Hands the item its model (what the inventory refresh calls after creating the item).
    virtual void Init(const std::shared_ptr<Model::Basic::CostsGainModel>& cgModel);
    virtual void Init(const std::shared_ptr<Model::Basic::ObjectModel>& objModel);
    // The order's timer: the bar grows by 1/seconds each game second until it is full.
    virtual engine::Routine InProgress(int seconds);
    void DelayedEnableForUse() { blocker = false; }

    // The bar's fill in [0, 1]; 0 without a progress image.
    float Progress() const;
    bool CheckmarkShown() const;

protected:
    void GetElements() override;
    void UpdateListeners(bool toAdd) override;
    void SetProgress(float fill);
    void ShowCheckmark(bool shown);
    // The progress steps alone, shared by the orders' timers.
    engine::Routine RunProgress(int seconds);
    // The main menu and a new mission end every item.
    void OnMenuMain();
    void OnMissionStartedEnd(std::shared_ptr<Model::Basic::MissionModel> mission);
    float fill_ = 0.f;
    // Removed with the mission or the menu, when the stock no longer matters.
    bool endingWithGame_ = false;
    static void Toast(const std::string& text, const engine::Color32& color);
    static void Play(Sounds sound);
    // The payment of an order, as negative gains; `sign` -1 pays, +1 gives it back.
    static void Pay(const Model::Basic::CostsGainModel& costs, int sign = -1);

private:
    engine::Routine BlockAfterEnable();
};

}  // namespace View::UI
