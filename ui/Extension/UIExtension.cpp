/*
 * Creates popups, words damage figures and casts the status messages of the running mission.
 * Damage texts come in two forms, a compact one that lists the factors and a summed one that
 * multiplies them out, and the length of the text decides between them. Weapon lists are first
 * merged into one ProjectileModel, which both the damage and the per-second figures read.
 * InstallGameHooks runs during static initialisation and offers these functions to the game's
 * libraries through hooks.
 */
#include "ui/Extension/UIExtension.h"

#include <cmath>
#include <cstdio>

#include "core/Controller/GameController.h"
#include "core/Design/TurretSO.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Library/TemplateId.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Model/Strings/TextIconType.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "ui/Extension/LanguageExtension.h"
#include "ui/Localization/TermTable.h"
#include "ui/View/ConstructionMessagePopupView.h"
#include "ui/View/DecisionPopupView.h"
#include "ui/View/MessagePopupView.h"
#include "ui/View/PlacementDecisionPopupView.h"

namespace Extension {

using Model::Basic::ProjectileModel;
using Model::Enum::MissionType;
using Model::Library::Library;
using Model::Strings::TextIconType;

namespace {

// The size tag is rich text that shrinks the unit beside the figure.
const std::string kRateSuffix = "<size=14>/s</size>";

// A single-precision number in general form: at most seven significant digits, no trailing
// zeros. Broken numbers (infinite or not a number) show as 0 rather than as garbage.
std::string FloatText(float value) {
    // Negative zero equals zero as well, so it prints as "0" and not as "-0".
    if (!std::isfinite(value) || value == 0.f) return "0";
    char digits[32];
    // With seven digits 12.5 prints as "12.5" and 1234567 in full, while ten million switches to
    // the exponent form "1E+07".
    std::snprintf(digits, sizeof digits, "%.7G", static_cast<double>(value));
    return digits;
}

// The number of clusters is the product of both axes, so a zero on either one makes it zero.
float ClusterProduct(const ProjectileModel& m) { return m.clusterCount.x * m.clusterCount.y; }

void CastStatus(const std::string& text) {
    Model::Event::MiniMessageEvent::MINIMESSAGE_CAST.Raise(
        std::make_shared<Model::Data::MiniMessageData>(text, Model::Basic::GraphicsConfigModel::DEFAULT_COLOR));
}

// Reports only when the one draw of this check lands above the threshold.
bool Reports(float threshold) { return engine::Random::value() > threshold; }

}  // namespace

// The view is added to a fresh instance of the template and then given its texts, parameters and
// actions. When the template yields no instance the result is null and neither action is called,
// so a caller that waits for an answer has to check for that.
View::UI::MessagePopupView* UIExtension::MessagePopup(const std::string& headlineTerm, const std::string& messageTerm,
                                                      const std::vector<std::string>& headlineParams,
                                                      const std::vector<std::string>& messageParams,
                                                      std::function<void()> posAction, std::function<void()> negAction,
                                                      const std::string& posButtonTerm, const std::string& negButtonTerm,
                                                      bool noNegButton) {
    engine::GameObject* popup = Library::Instantiate(TemplateId::POPUP_MESSAGE);
    if (!popup) return nullptr;
    auto* view = popup->AddComponent<View::UI::MessagePopupView>();
    view->InitTexts(headlineTerm, messageTerm, posButtonTerm, negButtonTerm, noNegButton);
    view->InitParams(headlineParams, messageParams);
    view->InitActions(std::move(posAction), std::move(negAction));
    return view;
}

// Takes actions only, no texts. As with the message popup, null means that no popup exists and
// that neither action will run.
View::UI::DecisionPopupView* UIExtension::DecisionPopup(std::function<void()> posAction, std::function<void()> negAction) {
    engine::GameObject* popup = Library::Instantiate(TemplateId::POPUP_DECISION);
    if (!popup) return nullptr;
    auto* view = popup->AddComponent<View::UI::DecisionPopupView>();
    view->InitActions(std::move(posAction), std::move(negAction));
    return view;
}

void UIExtension::SetPopupParent(engine::Transform& t) {
    engine::Transform* container = Model::Strings::SceneTransforms::POPUPCONTAINER();
    if (!container) {
        // Without a container the popup stays under its present parent and keeps its scale.
        engine::Debug::LogWarning("UIExtension:SetPopupParent NO POPUP CONTAINER " + t.gameObject().name());
        return;
    }
    t.SetParent(container, true);
    // As the last child it comes after the popups that are already in the container.
    t.SetAsLastSibling();
    // Set after the change of parent, so the local scale ends at one whatever the move made of it.
    t.setLocalScale(engine::Vector3::one());
}

// Adds up the numbers and joins the flags of all weapons in one model. Null entries are skipped,
// and an empty list still gives a model, so callers can read the result without a null check.
std::shared_ptr<ProjectileModel> UIExtension::MergeProjectiles(const Weapons& models) {
    auto merged = std::make_shared<ProjectileModel>();
    // Starts at zero because the weapons' salves are added to it. A default other than zero would
    // count as extra salves.
    merged->salves = 0;
    for (const auto& w : models) {
        if (!w) continue;
        // Each axis is summed on its own: two weapons with clusters of 2 by 1 merge into 4 by 2, a
        // product of 8.
        merged->clusterCount.x += w->clusterCount.x;
        merged->clusterCount.y += w->clusterCount.y;
        merged->dmg += w->dmg;
        merged->salves += w->salves;
        merged->burnDmg += w->burnDmg;
        merged->burnTime += w->burnTime;
        merged->isHoming = merged->isHoming || w->isHoming;
        merged->isPiercing = merged->isPiercing || w->isPiercing;
        // Only the electric chain is carried over, as it is the one behaviour that
        // AddProjectileIcons shows. Other behaviours are dropped in the merge.
        if (w->projectileBehaviourType == Model::Enum::ProjectileBehaviourType::ELECTRIC_CHAIN)
            merged->projectileBehaviourType = Model::Enum::ProjectileBehaviourType::ELECTRIC_CHAIN;
    }
    return merged;
}

// Appends the icons in a fixed order, so equal weapons read alike. The electric chain is shown
// with the energy icon.
std::string UIExtension::AddProjectileIcons(const ProjectileModel& model) {
    std::string icons;
    if (model.isHoming) icons += TextIconType::HOMING;
    if (model.isPiercing) icons += TextIconType::PIERCING;
    if (model.burnDmg >= 1) icons += TextIconType::BURN;
    if (model.projectileBehaviourType == Model::Enum::ProjectileBehaviourType::ELECTRIC_CHAIN) icons += TextIconType::ENERGY;
    return icons;
}

// The formula adds damage, cluster product and salves instead of multiplying them as the turret
// version does. The result is rounded to a whole number.
std::string UIExtension::ToDamagePerSecond(const Model::Basic::EnemyModel& model) {
    const auto m = MergeProjectiles(model.weapons);
    // A unit that never fires deals nothing (and must not divide by its zero rate).
    float value = 0.f;
    if (model.fireRate != 0) {
        // The fire rate counts attacks in ten seconds: a rate of 20 gives 2 per second. With a
        // merged damage of 5, a cluster product of 2 and 1 salve the value is 2 * 8 = 16.
        const float perSecond = 1.f / (10.f / static_cast<float>(model.fireRate));
        value = perSecond * (static_cast<float>(m->dmg) + ClusterProduct(*m) + static_cast<float>(m->salves));
    }
    return std::to_string(engine::Mathf::RoundToInt(value)) + AddProjectileIcons(*m) + kRateSuffix;
}

std::string UIExtension::ToDamagePerSecond(const Model::Basic::TurretModel& model) {
    int n = 0;
    // Counts only the weapons that MergeProjectiles also takes in, so null entries do not thin out
    // the average below.
    for (const auto& w : model.weapons)
        if (w) ++n;
    const auto m = MergeProjectiles(model.weapons);
    // The damage is shared out over the weapons; a turret without any deals nothing.
    float value = 0.f;
    if (n > 0) {
        // fireInterval holds attacks in two seconds, so 1.667 gives about 0.8335 per second. A
        // zero ends as a rate of zero, because 2 divided by it is infinite in floating point and 1
        // over that is 0.
        const float perSecond = 1.f / (2.f / model.fireInterval);
        const float dmg = static_cast<float>(m->dmg);
        // Two weapons with 10 damage, one salve and no clusters merge into damage 20 and 2 salves.
        // At 0.8335 attacks per second that makes 0.8335 / 2 * (20 * 2) = 16.67.
        value = perSecond / static_cast<float>(n) * ((ClusterProduct(*m) * dmg + dmg) * static_cast<float>(m->salves));
        // The design data keeps the attacks per two seconds to three decimals (1.667 for one
        // attack in 1.2 s), so a rate that is a whole number comes out a little off it (15.003,
        // 39.999). Within what those three decimals allow, the whole number is shown.
        const double whole = std::nearbyint(static_cast<double>(value));
        // Half of the third decimal, 0.0005, is turned into a relative error and scaled by the
        // value, with a small margin on top. For 15.003 at an interval of 1.667 the slack is about
        // 0.0045, so the distance of 0.003 is accepted and 15 is shown. A value like 16.67 stays
        // as it is.
        const double slack = std::fabs(static_cast<double>(value)) * (0.0005 / std::fabs(static_cast<double>(model.fireInterval)) + 1e-6);
        if (std::isfinite(value) && std::fabs(static_cast<double>(value) - whole) <= slack) value = static_cast<float>(whole);
    }
    // Unlike the enemy figure this one keeps its decimals, so it goes through FloatText instead of
    // being rounded.
    return FloatText(value) + AddProjectileIcons(*m) + kRateSuffix;
}

// Writes the factors side by side and falls back to the sum when that gets too long. Damage 25
// with 2 clusters and 3 salves gives "25x2x3", six characters, which stays. Damage 100 gives
// "100x2x3", seven characters, and becomes (200 + 100) * 3 = 900.
std::string UIExtension::ToDamageString(const ProjectileModel& model) {
    std::string text = std::to_string(model.dmg);
    if (model.clusterCount.x > 0.f) text += "x" + FloatText(ClusterProduct(model));
    // A single salve changes nothing, so the factor appears only from two upwards.
    if (model.salves >= 2) text += "x" + std::to_string(model.salves);
    text += AddProjectileIcons(model);
    // Icon tags count as characters, so any weapon with a property shows the summed form.
    if (text.size() < 7) return text;
    return ToSumDamageString(model);
}

// The clusters add to the direct hit, the burn adds its damage times its duration, and the salves
// multiply the whole. Damage 10 with 2 clusters, a burn of 2 for 3 and 2 salves gives (20 + 10 +
// 6) * 2 = 72.
std::string UIExtension::ToSumDamageString(const ProjectileModel& model) {
    const float dmg = static_cast<float>(model.dmg);
    const float cluster = model.clusterCount.x > 0.f ? ClusterProduct(model) * dmg : 0.f;
    const float burn = static_cast<float>(model.burnDmg) * static_cast<float>(model.burnTime);
    // Anything below two salves counts as one, so a model with zero salves still shows its damage.
    const float salves = model.salves >= 2 ? static_cast<float>(model.salves) : 1.f;
    std::string text = FloatText((cluster + dmg + burn) * salves);
    // These icons are added here and not through AddProjectileIcons, so the summed form has no
    // energy icon for the electric chain.
    if (model.isHoming) text += TextIconType::HOMING;
    if (model.isPiercing) text += TextIconType::PIERCING;
    if (model.burnDmg >= 1) text += TextIconType::BURN;
    return text;
}

// Moves each icon to the end of the text and keeps it once. With H for the homing icon, "10H/12H"
// becomes "10/12H". The order of the tags in the loop is the order in which they end up.
std::string UIExtension::UnifyDamageTypes(const std::string& fullDmg) {
    std::string text = fullDmg;
    for (const std::string* tag : {&TextIconType::HOMING, &TextIconType::PIERCING, &TextIconType::BURN, &TextIconType::ENERGY}) {
        bool found = false;
        // The search goes on from the place of the erased tag, since the text behind it has moved
        // up. A tag must not be empty, or this loop would never get past its position.
        for (std::size_t at = text.find(*tag); at != std::string::npos; at = text.find(*tag, at)) {
            text.erase(at, tag->size());
            found = true;
        }
        // Appended only after the inner loop has finished, otherwise the search would find the new
        // tag again.
        if (found) text += *tag;
    }
    return text;
}

std::string UIExtension::ToDamageString(const Model::Basic::TurretModel& model) {
    const Weapons& weapons = model.weapons;
    std::string text;
    if (!weapons.empty()) {
        const bool manyStats = weapons.front() && GameExtension::HasALotDmgStats(*weapons.front());
        // Several weapons, or a single one with many stats, are shown as sums. Only a single plain
        // weapon gets the form with its factors.
        if (weapons.size() > 1 || manyStats) {
            bool first = true;
            for (const auto& w : weapons) {
                if (!w) continue;
                // Tied to a flag instead of the index, so a null weapon at the front leaves no
                // stray slash.
                if (!first) text += "/";
                text += ToSumDamageString(*w);
                first = false;
            }
        } else if (weapons.front()) {
            text = ToDamageString(*weapons.front());
        }
    }
    // Measured before the icons are unified, so repeated icons count towards the length. "10/12"
    // fits, while "100/120" has seven characters and gives way to one merged figure.
    if (text.size() > 6) text = ToSumDamageString(*MergeProjectiles(weapons));
    return UnifyDamageTypes(text);
}

std::string UIExtension::ToDamageString(const std::shared_ptr<const Design::TurretSO>& so) {
    if (!so) {
        engine::Debug::LogError("UIExtension:ToDamageString no turret design data");
        return "";
    }
    // Fills a temporary turret model from the design data, so a turret that is not built yet is
    // described by the same rules as a placed one.
    auto model = std::make_shared<Model::Basic::TurretModel>();
    ModelExtension::AddTurretSOData(model, so);
    ModelExtension::AddTurretSOWeapons(model, so);
    return ToDamageString(*model);
}

std::string UIExtension::ToSumDamageString(const Weapons& models) {
    // Goes straight to one merged figure and never lists the weapons separately, however short
    // that would be.
    return UnifyDamageTypes(ToSumDamageString(*MergeProjectiles(models)));
}

void UIExtension::ToStatusMinimessage(MissionType /*missionType*/) {
    // The caller passes the running mission's type; the counters shown are that mission's.
    const auto mission = Model::Basic::GamePlayModel::MISSION;
    // Without a running mission there is nothing to report.
    if (!mission) return;
    const auto& m = *mission;
    using Missions = TermTable::MISSIONS;
    switch (m.missionType) {
        case MissionType::SURVIVE_TIME:
            // The one case without a random draw: the remaining time is cast on every call.
            CastStatus(Missions::UPDATE_TIME_LEFT() + " " + VexmoorExtension::ToTime(m.timeToSurviveLeft));
            break;
        case MissionType::GAIN_RESOURCE_AMOUNT: {
            // With draws spread evenly from 0 to 1 about one call in ten gets past this. The
            // higher thresholds below report more rarely, and the lower ones more often.
            if (!Reports(0.9f)) break;
            std::string term;
            switch (m.resourceToGain) {
                case Model::Enum::ResourceType::CASH: term = Missions::UPDATE_CASH_LEFT(); break;
                case Model::Enum::ResourceType::MATERIALS: term = Missions::UPDATE_MATERIALS_LEFT(); break;
                case Model::Enum::ResourceType::EXOGAS: term = Missions::UPDATE_EXOGAS_LEFT(); break;
            }
            // The term stays empty for a resource outside the three cases, or when its text is
            // empty, and then nothing is cast.
            if (!term.empty()) CastStatus(term + " " + std::to_string(m.resourceAmountLeft));
            break;
        }
        case MissionType::GAIN_ENERGY_AMOUNT:
            if (Reports(0.95f)) CastStatus(Missions::UPDATE_ENERGY_LEFT() + " " + std::to_string(m.energyAmountLeft));
            break;
        case MissionType::HARVEST_ALL_MATERIALS:
            if (Reports(0.85f)) CastStatus(Missions::UPDATE_MATERIALS_LEFT() + " " + std::to_string(m.resourceAmountLeft));
            break;
        case MissionType::HARVEST_ALL_EXOGAS:
            if (Reports(0.95f)) CastStatus(Missions::UPDATE_EXOGAS_LEFT() + " " + std::to_string(m.resourceAmountLeft));
            break;
        case MissionType::BUILD_CERTAIN_BUILDING:
            if (Reports(0.95f)) CastStatus(Missions::UPDATE_BUILD_BUILDING() + " " + LanguageExtension::GetFocusStructure(m));
            break;
        case MissionType::PROTECT_BUILDING:
            // The draw comes first, so it is made whether or not the building stands yet.
            if (Reports(0.8f) && m.assignedBuildingInFocus)
                CastStatus(Missions::UPDATE_PROTECT_HP_LEFT() + " " + std::to_string(m.assignedBuildingInFocus->hp));
            break;
        case MissionType::DESTROY_ALL_PORTALS:
            if (Reports(0.95f))
                CastStatus(Missions::UPDATE_PORTALS() + "  " +
                           std::to_string(GameExtension::BuildingCount(Model::Enum::BuildingType::PORTAL)));
            break;
        default: break;
    }
}

// Fills the hooks with lambdas that capture nothing. For the damage texts the lambda's parameter
// type also selects the right overload. A second call replaces the hooks with the same functions.
void UIExtension::InstallGameHooks() {
    GameExtensionHooks::damageText = [](const ProjectileModel& weapon) { return ToDamageString(weapon); };
    GameExtensionHooks::damagePerSecondText = [](const Model::Basic::TurretModel& turret) {
        return ToDamagePerSecond(turret);
    };
    Controller::GameController::statusMinimessage = [](MissionType missionType) { ToStatusMinimessage(missionType); };
    // The created view is not passed back through this hook, so the game reaches the popup only
    // through the actions in the message.
    GameExtensionHooks::messagePopup = [](const GameExtensionHooks::Message& m) {
        MessagePopup(m.headlineTerm, m.messageTerm, m.headlineParams, m.messageParams, m.posAction, m.negAction,
                     m.posButtonTerm, m.negButtonTerm, m.noNegButton);
    };
    // Here the caller has already created the popup object, and the hook only adds the view and
    // its actions. The same holds for the construction message below.
    GameExtensionHooks::placementDecisionPopup = [](engine::GameObject& popup, std::function<void()> posAction,
                                                    std::function<void()> negAction) {
        auto* view = popup.AddComponent<View::UI::PlacementDecisionPopupView>();
        view->InitActions(std::move(posAction), std::move(negAction));
    };
    GameExtensionHooks::constructionMessagePopup = [](engine::GameObject& popup,
                                                      const GameExtensionHooks::ConstructionMessage& message) {
        auto* view = popup.AddComponent<View::UI::ConstructionMessagePopupView>();
        view->InitTexts(message.headlineTerm, message.messageTerm, message.posButtonText, message.negButtonText,
                        message.noNegButton);
        view->InitParams(message.headlineParams, message.messageParams);
        // This view also gets the message's id along with the two actions, which the other popups
        // do not.
        view->InitActions(message.posAction, message.negAction, message.id);
    };
}

namespace {
// The rule library asks for these popups from the moment the game's libraries are loaded.
const bool hooksInstalled = (UIExtension::InstallGameHooks(), true);
}  // namespace

}  // namespace Extension
