#pragma once
// A window of 1280 x 720 over the real game scene, for tests that look at the game as a player
// sees it. Screenshots go to $VEXMOOR_SHOTS when it is set.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/Controller/InitController.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "engine/Display.h"
#include "harness/CoreTestFixture.h"

namespace vexmoor::test {

class GameWindowFixture : public CoreTestFixture {
protected:
    explicit GameWindowFixture(std::string title) : title_(std::move(title)) {}

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run through xvfb-run)";
        if (!world().Service<engine::Display>().Open(title_, 1280, 720, false)) GTEST_SKIP() << "no window";
    }
    void TearDown() override {
        Controller::InitController::startInstead = {};
        Model::Basic::ConstructionModel::Reset();
    }
    void Shot(const std::string& name) {
        const char* dir = std::getenv("VEXMOOR_SHOTS");
        if (!dir) return;
        EXPECT_TRUE(world().Service<engine::Display>().SaveScreenshot((std::filesystem::path(dir) / name).string()));
    }

private:
    std::string title_;
};

}  // namespace vexmoor::test
