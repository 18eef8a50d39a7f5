/*
 * Checks which inventory items pass InventoryExtension::HasFilterCondition for a selected model.
 * Item builds a real view from a library template and gives it a model from Feature; the test then
 * asks the filter about pairs of item and selection. The answer also depends on the static
 * GamePlayModel::CURRENTINVENTORY, so the tab has to be set before the checks that rely on it.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Library/Library.h"
#include "harness/CoreTestFixture.h"
#include "ui/Extension/InventoryExtension.h"
#include "ui/View/TurretLevelupItemView.h"
#include "ui/View/UpgradeSimpleItemView.h"

namespace {

using Extension::InventoryExtension;
using Model::Basic::GamePlayModel;
using Model::Enum::ObjectType;

class InventoryFilterTest : public vexmoor::test::CoreTestFixture {
protected:
    // Looks the view up by its base class InventoryItemView, so one helper serves both the upgrade
    // and the level-up template. It returns the transform because that is what the filter takes.
    engine::Transform* Item(TemplateId id, const std::shared_ptr<Model::Basic::UpgradeModel>& model) {
        engine::GameObject* copy = Model::Library::Library::Instantiate(id);
        EXPECT_NE(copy, nullptr);
        if (auto* v = copy->GetComponent<View::UI::InventoryItemView>())
            v->Init(std::static_pointer_cast<Model::Basic::ObjectModel>(model));
        return &copy->transform();
    }
    static std::shared_ptr<Model::Basic::UpgradeModel> Feature(const std::string& id) {
        auto f = std::make_shared<Model::Basic::UpgradeModel>();
        f->id = id;
        f->featureType = Model::Enum::FeatureType::C_DOUBLEEXO;
        f->turretType = Model::Enum::TurretType::CANNON;
        return f;
    }
};

TEST_F(InventoryFilterTest, LevelUpTabShowsTheSelectedBuildingsOwnResearch) {
    auto collector = std::make_shared<Model::Basic::BuildingModel>();
    collector->id = "col7";
    collector->featureModels->push_back(Feature("col7"));
    auto gun = std::make_shared<Model::Basic::TurretModel>();
    gun->id = "gun3";
    gun->featureModels->push_back(Feature("gun3"));

    // The item ids only begin with the id of their owner: col7-f has to pass for col7 while col9-f
    // must not. Comparing whole ids for equality would fail the first check below.
    engine::Transform* ownFeature = Item(TemplateId::ITEM_UPGRADE, Feature("col7-f"));
    engine::Transform* otherFeature = Item(TemplateId::ITEM_UPGRADE, Feature("col9-f"));
    engine::Transform* ownLevelup = Item(TemplateId::ITEM_LVLUP, Feature("gun3-l"));

    GamePlayModel::CURRENTINVENTORY = ObjectType::OBJ_LVL;
    EXPECT_TRUE(InventoryExtension::HasFilterCondition(ownFeature, collector));
    EXPECT_FALSE(InventoryExtension::HasFilterCondition(otherFeature, collector));
    EXPECT_FALSE(InventoryExtension::HasFilterCondition(ownLevelup, collector));  // not a feature item
    EXPECT_TRUE(InventoryExtension::HasFilterCondition(ownLevelup, gun));
    EXPECT_FALSE(InventoryExtension::HasFilterCondition(ownFeature, gun));
    EXPECT_FALSE(InventoryExtension::HasFilterCondition(ownFeature, nullptr));
    // Other tabs show no feature item for a building.
    GamePlayModel::CURRENTINVENTORY = ObjectType::BUILDING;
    EXPECT_FALSE(InventoryExtension::HasFilterCondition(ownFeature, collector));
}

}  // namespace
