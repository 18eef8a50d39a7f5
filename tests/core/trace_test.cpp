/*
 * Checks two ways of writing game state as JSON. The first test raises events while a trace writer
 * is open, then reads the file back line by line and compares frame, time, event name and
 * arguments. The second sets static model fields and looks for them in a state dump, where enum
 * values appear by name.
 */
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "harness/CoreTestFixture.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Tool/EventTraceWriter.h"
#include "core/Tool/StateDump.h"

namespace {

using namespace Model::Event;
using nlohmann::json;

class TraceTest : public vexmoor::test::CoreTestFixture {};

TEST_F(TraceTest, EachRaiseIsOneLineWithItsPayloadSummarised) {
    const std::string path = ::testing::TempDir() + "vexmoor_trace_test.jsonl";
    // Moves the frame counter off zero, so the frame and time in the trace have values worth
    // checking.
    Step(3);
    {
        // The inner scope ends the writer before the file is read back.
        Tool::EventTraceWriter writer;
        ASSERT_TRUE(writer.Open(path));
        auto hq = std::make_shared<Model::Basic::BuildingModel>();
        // Only the id and the building type are set; the object type keeps its default and is
        // expected as NONE.
        hq->id = "b1";
        hq->buildingType = Model::Enum::BuildingType::HEADQUARTERS;
        ConstructionEvent::MODE_CHANGED.Raise(true, hq);
        ResourceEvent::RESOURCE_CHANGED.Raise(Model::Enum::ResourceType::EXOGAS, 120);
        BattleEvents::EXPLO_SHAKE.Raise(Model::Enum::ShakeType::XL);
        ConstructionEvent::CONST_ABORTED.Raise("b1");
        TutorialEvent::SHOW_TUTTARGET_WORLD.Raise(&Create("Marker")->transform());
        // A null model has to be written as JSON null and still take up its place among the
        // arguments.
        ConstructionEvent::MODE_CHANGED.Raise(false, nullptr);
        EXPECT_EQ(writer.lines(), 6);
    }
    std::ifstream in(path);
    std::vector<json> lines;
    // Each line is parsed by itself, so a payload broken over two lines would make the parser
    // throw.
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]["frame"], 3);
    // Three frames at 60 a second are 0.05 seconds; the tolerance allows for rounding in the
    // summed float.
    EXPECT_NEAR(lines[0]["time"].get<float>(), 3.f / 60.f, 1e-4f);
    EXPECT_EQ(lines[0]["event"], "ConstructionEvent.MODE_CHANGED");
    EXPECT_EQ(lines[0]["args"], json::parse(R"([true, {"type": "BuildingModel", "id": "b1", "objectType": "NONE",
                                                 "buildingType": "HEADQUARTERS"}])"));
    EXPECT_EQ(lines[1]["args"], json::parse(R"(["EXOGAS", 120])"));
    EXPECT_EQ(lines[2]["args"], json::parse(R"(["XL"])"));
    EXPECT_EQ(lines[3]["args"], json::parse(R"(["b1"])"));
    EXPECT_EQ(lines[4]["args"], json::parse(R"([{"transform": "Marker"}])"));
    EXPECT_EQ(lines[5]["args"], json::parse(R"([false, null])"));
    std::remove(path.c_str());
}

TEST_F(TraceTest, TheStateDumpHoldsStateSettingsAndTheRunningMission) {
    Model::Basic::GamePlayModel::MISSIONLEVEL = 4;
    auto m = std::make_shared<Model::Basic::MissionModel>();
    m->missionType = Model::Enum::MissionType::SURVIVE_TIME;
    m->timeToSurviveLeft = 12;
    Model::Basic::GamePlayModel::MISSION = m;
    const json dump = Tool::StateDump::Make();
    EXPECT_EQ(dump["gamePlay"]["MISSIONLEVEL"], 4);
    EXPECT_EQ(dump["gamePlay"]["GAMEPHASE"], "IDLE");
    EXPECT_EQ(dump["config"]["SOUNDON"], 1);
    EXPECT_EQ(dump["mission"]["missionType"], "SURVIVE_TIME");
    EXPECT_EQ(dump["mission"]["timeToSurviveLeft"], 12);
    // The field is static, so this also keeps the mission from reaching later tests.
    Model::Basic::GamePlayModel::MISSION = nullptr;
    EXPECT_TRUE(Tool::StateDump::Make()["mission"].is_null());
}

}  // namespace
