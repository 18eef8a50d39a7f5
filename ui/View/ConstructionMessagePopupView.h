#pragma once
#include <functional>
#include <string>

#include "ui/View/MessagePopupView.h"

namespace View::UI {

// The confirmation of an order or a research: the answers receive the id of the inventory item
// that the question is about.
class ConstructionMessagePopupView : public MessagePopupView {
public:
    ConstructionMessagePopupView() = default;
    ConstructionMessagePopupView(const ConstructionMessagePopupView& other) : MessagePopupView(other) {}

    using MessagePopupView::InitActions;
    void InitActions(std::function<void(const std::string&)> posEvent, std::function<void(const std::string&)> negEvent,
                     const std::string& buildingID);

    void PosAction() override;
    void NegAction() override;

    const std::string& id() const { return id_; }

private:
    std::string id_;
    std::function<void(const std::string&)> posAction_;
    std::function<void(const std::string&)> negAction_;
};

}  // namespace View::UI
