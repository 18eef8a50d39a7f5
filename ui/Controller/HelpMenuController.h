#pragma once
#include <string>
#include <vector>

#include "core/Controller/BaseController.h"
#include "core/Model/Library/TemplateId.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace View::UI {
class BaseButton;
}

namespace Controller {

// The help book opened from the settings menu: one page object per page template, turned with
// the arrow buttons, wrapping round at both ends. The page shown is kept while the book is closed.
class HelpMenuController : public BaseController {
public:
    HelpMenuController() = default;
    HelpMenuController(const HelpMenuController& other) : BaseController(other), pages(other.pages), idx(other.idx) {}

    void ReadFields(const engine::FieldReader& fields) override;
    void Awake() override;

    void OnMenuHelp();
    void OnNavigate(int index);
    void PreviousPage();
    void NextPage();
    void Return();

    std::vector<TemplateId> pages;
    std::vector<engine::Ref<engine::GameObject>> intPages;
    engine::Ref<engine::GameObject> helpMenu;
    engine::Ref<View::UI::BaseButton> returnButton;
    engine::Ref<View::UI::BaseButton> leftButton;
    engine::Ref<View::UI::BaseButton> rightButton;
    engine::Ref<engine::Transform> container;
    int idx = 0;

protected:
    void UpdateListeners(bool toAdd) override;

private:
    // Above the last page index gives 0, below 0 the last page index.
    void setIndex(int value);
    int LastIndex() const { return static_cast<int>(intPages.size()) - 1; }
    void MakePages();
};

}  // namespace Controller
