#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "autoplay/AutoPlayer.h"
#include "combat/Controller/TutorialController.h"
#include "core/Controller/InitController.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Tool/DataValidator.h"
#include "core/Tool/EventTraceWriter.h"
#include "core/Tool/StateDump.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

int main(int argc, char** argv) {
    std::vector<engine::Application::Flag> flags = {
        {"--help", false, "show this text"},
        {"--trace-events", true, "write every event raised to FILE, one JSON line each"},
        {"--dump-state", true, "write the game state to FILE as JSON at exit"},
        {"--validate-data", false, "check the design data, templates and sounds of the id tables, then exit"},
        {"--validate-data-allow-missing", false, "the same, but files not yet authored do not fail the check"},
        {"--mission", true, "start mission M of campaign C right after start-up (1:1 is the first one)", "C:M"},
        {"--skirmish", false, "start a skirmish right after start-up"},
        {"--skip-tutorial", false, "answer the first mission's tutorial offer with skip (unattended runs)"},
        {"--autoplay", false, "a scripted player plays the game (with --mission or --skirmish); headless, the program ends when the game is decided"},
        {"--autoplay-undefended", false, "the scripted player builds nothing and asks for every wave at once"},
        {"--autoplay-report", true, "write the scripted game's outcome, times and frame and memory figures to FILE as JSON"},
        {"--autoplay-limit", true, "end a scripted game after this many game seconds (outcome \"timeout\")", "SECONDS"},
    };
    engine::AppOptions options;
    std::string error;
    if (!engine::Application::Parse(argc, argv, flags, options, error)) {
        std::fprintf(stderr, "vexmoor: %s\n%s", error.c_str(), engine::Application::Usage(flags).c_str());
        return 64;
    }
    if (options.HasExtra("--help")) {
        std::printf("%s", engine::Application::Usage(flags).c_str());
        return 0;
    }
    if (options.HasExtra("--validate-data") || options.HasExtra("--validate-data-allow-missing")) {
        const std::string root = engine::Assets::Discover(options.dataDir, argv[0]);
        return Tool::DataValidator::Main(root, options.HasExtra("--validate-data-allow-missing"), std::cout);
    }
    if (const std::string* value = options.Extra("--mission")) {
        int campaign = 0, mission = 0;
        char tail = 0;
        if (std::sscanf(value->c_str(), "%d:%d%c", &campaign, &mission, &tail) != 2 || campaign < 1 || mission < 1) {
            std::fprintf(stderr, "vexmoor: --mission wants CAMPAIGN:MISSION, both from 1 (got \"%s\")\n", value->c_str());
            return 64;
        }
        Controller::InitController::startInstead = [campaign, mission] {
            Model::Basic::GamePlayModel::CAMPAIGNLEVEL = campaign;
            Model::Basic::GamePlayModel::MISSIONLEVEL = mission;
            Model::Event::MissionEvent::MISSION_SELECTED.Raise();
        };
    } else if (options.HasExtra("--skirmish")) {
        Controller::InitController::startInstead = [] { Model::Event::SkirmishEvent::SKIRMISH_SELECTED.Raise(); };
    }
    if (options.HasExtra("--skip-tutorial")) Controller::TutorialController::skipOffer = true;
    const bool autoplay = options.HasExtra("--autoplay") || options.HasExtra("--autoplay-undefended");
    float autoplayLimit = 0.f;
    if (const std::string* value = options.Extra("--autoplay-limit")) {
        char* end = nullptr;
        autoplayLimit = std::strtof(value->c_str(), &end);
        if (end == value->c_str() || *end != '\0' || autoplayLimit < 0.f) {
            std::fprintf(stderr, "vexmoor: --autoplay-limit wants a number of seconds >= 0 (got \"%s\")\n", value->c_str());
            return 64;
        }
    }
    Tool::EventTraceWriter trace;
    if (const std::string* path = options.Extra("--trace-events"); path && !trace.Open(*path)) return 73;
    const int code = engine::Application::Run(
        options, argv[0],
        [&](engine::World& world, const engine::AppOptions& opts) {
            engine::SceneLoader::LoadScene(world, opts.scene);
            if (!autoplay) return;
            const std::string* report = opts.Extra("--autoplay-report");
            Autoplay::AutoPlayer::Install(world,
                                          opts.HasExtra("--autoplay-undefended") ? Autoplay::AutoPlayer::Mode::Undefended
                                                                                 : Autoplay::AutoPlayer::Mode::Defend,
                                          autoplayLimit, report ? *report : std::string(), opts.headless);
        },
        [&trace](engine::World&, const engine::AppOptions& opts) {
            if (const std::string* path = opts.Extra("--dump-state")) Tool::StateDump::Write(*path);
            trace.Close();
        });
    trace.Close();
    return code;
}
