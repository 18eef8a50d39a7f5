#pragma once
#include <memory>
#include <string>

#include "ui/View/InventoryItemView.h"

namespace View::UI {

// Base of the research items: a double click asks (or goes straight on), the confirmed research
// is paid and timed, and its end performs the upgrade at once.
class BaseUpgradeItemView : public InventoryItemView {
public:
    BaseUpgradeItemView() = default;
    BaseUpgradeItemView(const BaseUpgradeItemView& other) : InventoryItemView(other) {}

    // Set when the timer starts; a finished research is performed at once, so it stays set.
    bool researching = false;

    using InventoryItemView::Init;
    void Init(const std::shared_ptr<Model::Basic::CostsGainModel>& cgModel) override;
    engine::Routine InProgress(int seconds) override;

    virtual void OnResearchAborted(const std::string& id);
    virtual void OnResearchStart(const std::string& id);
    virtual void OnResearchComplete();
    virtual void PerformUpgrade();
    void OnResearchQuestion();

protected:
    void OnClick() override;
    void OnDoubleClick() override;
    void UpdateListeners(bool toAdd) override;
    // The subclass's typed model follows the base's; called whenever the model changes.
    virtual void OnModelSet() {}
    void SetTypeSprite(const std::shared_ptr<engine::Sprite>& sprite);
    bool elementsFound_ = false;

private:
    void OnResearchStartSlot(std::string id) { OnResearchStart(id); }
    void OnResearchAbortedSlot(std::string id) { OnResearchAborted(id); }
};

}  // namespace View::UI
