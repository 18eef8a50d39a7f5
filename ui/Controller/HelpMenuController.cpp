/*
 * Builds a paged book at start-up and turns its pages. ReadFields turns names into template ids,
 * and Awake finds the menu and makes one object per template under the container. The arrows move
 * idx and raise TUT_NAVIGATE, whose handler OnNavigate switches the chosen page on. OnNavigate
 * works from its argument alone, while idx is the position the arrows count from.
 */
#include "ui/Controller/HelpMenuController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/Extension/MenuExtension.h"
#include "ui/View/BaseButton.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(HelpMenuController, "HelpMenuController");

using Extension::MenuExtension;
using Extension::VexmoorExtension;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

namespace {
constexpr const char* kOwner = "HelpMenuController";
}

// "pages" lists template ids by member name, in the order the book shows them.
void HelpMenuController::ReadFields(const engine::FieldReader& fields) {
    std::vector<std::string> names;
    fields.Read("pages", names);
    for (const std::string& name : names) {
        // An unknown name or NONE is logged and skipped, so later pages move up: three names with
        // a bad second one give two pages.
        if (auto id = Model::Enum::ParseName<TemplateId>(name); id && *id != TemplateId::NONE)
            pages.push_back(*id);
        else
            engine::Debug::LogError(std::string(kOwner) + ":ReadFields NO PAGE TEMPLATE " + name);
    }
    // Taken unchecked, as the page objects that limit it do not exist until Awake has made them.
    fields.Read("idx", idx);
}

void HelpMenuController::Awake() {
    helpMenu = MenuExtension::Screen(SceneTransforms::HELPMENU(), kOwner, "Help_Menu");
    returnButton = MenuExtension::FindButton(helpMenu, "Button_Return", kOwner);
    leftButton = MenuExtension::FindButton(helpMenu, "Button_Left", kOwner);
    rightButton = MenuExtension::FindButton(helpMenu, "Button_Right", kOwner);
    engine::Transform* found = helpMenu ? VexmoorExtension::FindDeepChild(&helpMenu->transform(), "Container") : nullptr;
    // Without a container MakePages returns at once and the book stays empty.
    if (!found && helpMenu) engine::Debug::LogError(std::string(kOwner) + ":Awake NO Container");
    container = found;
    MenuExtension::MakeOpaque(helpMenu);
    MenuExtension::SetActive(helpMenu, false);
    MenuExtension::Wire(returnButton, *this, [this] { Return(); });
    MenuExtension::Wire(leftButton, *this, [this] { PreviousPage(); });
    MenuExtension::Wire(rightButton, *this, [this] { NextPage(); });
    // The pages must exist before setIndex, because LastIndex counts them. With five pages a start
    // index of 7 becomes 0 and -2 becomes 4.
    MakePages();
    // A start page set beyond the book is brought into it the way the arrows wrap.
    setIndex(idx);
    // Called directly, so the first page appears without a TUT_NAVIGATE event going out.
    OnNavigate(idx);
}

void HelpMenuController::MakePages() {
    if (!container) return;
    for (TemplateId id : pages) {
        engine::GameObject* page = Model::Library::Library::Instantiate(id);
        // A template that yields no object is left out, so page numbers count intPages, which can
        // be shorter than pages.
        if (!page) continue;
        // Pages are placed by anchors inside the container, so their local layout is kept.
        page->transform().SetParent(container.get(), false);
        intPages.emplace_back(page);
    }
    if (intPages.empty()) engine::Debug::LogError(std::string(kOwner) + ":Awake NO HELP PAGES");
}

void HelpMenuController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MenuEvent::MENU_HELP, toAdd, this, &HelpMenuController::OnMenuHelp);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_NAVIGATE, toAdd, this, &HelpMenuController::OnNavigate);
}

void HelpMenuController::OnMenuHelp() { MenuExtension::SetActive(helpMenu, true); }

// A page number outside the book leaves the page shown as it is.
void HelpMenuController::OnNavigate(int index) {
    if (index < 0 || index > LastIndex()) {
        // An empty book stays silent here; otherwise each arrow press would log an error for a
        // page that cannot exist.
        if (!intPages.empty())
            engine::Debug::LogError(std::string(kOwner) + ":OnNavigate NO PAGE " + std::to_string(index));
        return;
    }
    // Every page goes off first, so just one is on afterwards, whatever state the new objects
    // started in.
    for (auto& page : intPages)
        if (engine::GameObject* p = page.get()) p->SetActive(false);
    if (engine::GameObject* p = intPages[static_cast<std::size_t>(index)].get()) p->SetActive(true);
}

// The page turns through the event, so other listeners hear of it too. With four pages, going back
// from 0 asks for -1 and lands on 3.
void HelpMenuController::PreviousPage() {
    setIndex(idx - 1);
    TutorialEvent::TUT_NAVIGATE.Raise(idx);
}

void HelpMenuController::NextPage() {
    setIndex(idx + 1);
    TutorialEvent::TUT_NAVIGATE.Raise(idx);
}

// The settings menu is asked for while the book is still active; idx is left alone.
void HelpMenuController::Return() {
    MenuEvent::MENU_SETTINGS.Raise();
    MenuExtension::SetActive(helpMenu, false);
}

// This jumps to an end and does not carry the excess over: with ten pages 12 gives 0, not 2.
void HelpMenuController::setIndex(int value) {
    if (value > LastIndex())
        idx = 0;
    else if (value < 0)
        idx = LastIndex();
    else
        idx = value;
}

}  // namespace Controller
