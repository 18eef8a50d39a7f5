/*
 * Turns the command line into a run of the game, or into a help text or a data check that ends at
 * once. The flags are parsed first, and a rejected value ends the program before the engine
 * starts. Accepted choices travel on in two ways: through static hooks on the controllers, which
 * must be set before Application::Run, and through the two callbacks given to Run. The first
 * callback loads the scene and, if asked, installs the scripted player; the second writes the
 * state dump and closes the event trace.
 */
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <string>
#include <string_view>

#include "autoplay/AutoPlayer.h"
#include "combat/Controller/MissionController.h"
#include "combat/Controller/TutorialController.h"
#include "core/Controller/InitController.h"
#include "core/Controller/SavegameController.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Tool/DataValidator.h"
#include "core/Tool/EventTraceWriter.h"
#include "core/Tool/StateDump.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/DataError.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

namespace {

// A whole number from 1 to INT_MAX, digits only.
bool ParsePositive(std::string_view text, int& out) {
    // from_chars would read a minus sign, so "-3" is turned away here by its first character; an
    // empty text has no front() to look at.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // An overflowing number sets error, and "12x" stops at the x, short of the end of the text.
    // The last test rejects "0".
    return error == std::errc() && end == text.data() + text.size() && out >= 1;
}

// Splits at the first colon: "2:7" gives campaign 2 and mission 7, while "1:2:3" fails because
// "2:3" is not all digits. On failure campaign may already have been written, so the outputs count
// only when the result is true.
bool ParseMission(const std::string& value, int& campaign, int& mission) {
    const auto colon = value.find(':');
    if (colon == std::string::npos) return false;
    return ParsePositive(std::string_view(value).substr(0, colon), campaign) &&
           ParsePositive(std::string_view(value).substr(colon + 1), mission);
}

// "campaigns 1 to 5, with missions 1 to 11, 1 to 10, ..." as the lists have them.
std::string CampaignRanges() {
    std::string text = "campaigns 1 to " + std::to_string(Controller::MissionController::kCampaigns) + ", with missions";
    for (int c = 1; c <= Controller::MissionController::kCampaigns; ++c) {
        const auto* list = Controller::MissionController::Campaign(c);
        // A campaign with a null or empty list reads as "none in 2" instead of a range such as "1
        // to 0".
        const int count = list ? static_cast<int>(list->size()) : 0;
        text += (c > 1 ? ", " : " ") + (count > 0 ? "1 to " + std::to_string(count) : std::string("none")) + " in " +
                std::to_string(c);
    }
    return text;
}

bool FolderExists(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent and means the current folder, so it passes. The
    // error_code overload makes a failed lookup count as false instead of throwing.
    return folder.empty() || std::filesystem::is_directory(folder, ec);
}

}  // namespace

int main(int argc, char** argv) {
    // The bool says whether the flag takes a value: those marked true are read below with Extra,
    // the others with HasExtra. The optional last text names the value, as in C:M.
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
    // Either flag is enough to start the check, and it returns before --mission or --skirmish is
    // looked at.
    if (options.HasExtra("--validate-data") || options.HasExtra("--validate-data-allow-missing")) {
        const std::string root = engine::Assets::Discover(options.dataDir, argv[0]);
        return Tool::DataValidator::Main(root, options.HasExtra("--validate-data-allow-missing"), std::cout);
    }
    if (const std::string* value = options.Extra("--mission")) {
        int campaign = 0, mission = 0;
        if (!ParseMission(*value, campaign, mission)) {
            std::fprintf(stderr, "vexmoor: --mission wants CAMPAIGN:MISSION, both whole numbers from 1 (got \"%s\")\n",
                         value->c_str());
            return 64;
        }
        // Checked against the campaign lists before anything runs: a mission that does not exist
        // would start nothing and its levels would be saved over the progress at quit.
        engine::Assets::SetRoot(engine::Assets::Discover(options.dataDir, argv[0]));
        // Doubles as the verdict: it stays empty for a mission that exists, and CampaignRanges
        // never returns an empty text.
        std::string ranges;
        try {
            // The ranges are built inside the try as well, since they read the same lists and can
            // meet the same DataError.
            if (!Controller::SavegameController::IsCampaignMission(campaign, mission)) ranges = CampaignRanges();
        } catch (const engine::DataError& e) {
            std::fprintf(stderr, "vexmoor: the campaign lists cannot be read: %s\n", e.what());
            return 2;
        }
        if (!ranges.empty()) {
            std::fprintf(stderr, "vexmoor: --mission %s names no mission of the campaigns; %s\n", value->c_str(),
                         ranges.c_str());
            return 64;
        }
        // The numbers are captured by value because they are locals of this block and are gone
        // when the hook is called. Both levels are set before the event is raised, so its
        // listeners find the chosen mission in GamePlayModel.
        Controller::InitController::startInstead = [campaign, mission] {
            Model::Basic::GamePlayModel::CAMPAIGNLEVEL = campaign;
            Model::Basic::GamePlayModel::MISSIONLEVEL = mission;
            Model::Event::MissionEvent::MISSION_SELECTED.Raise();
        };
    } else if (options.HasExtra("--skirmish")) {
        // Reached only without --mission, which wins when both flags are given.
        Controller::InitController::startInstead = [] { Model::Event::SkirmishEvent::SKIRMISH_SELECTED.Raise(); };
    }
    if (options.HasExtra("--skip-tutorial")) Controller::TutorialController::skipOffer = true;
    // --autoplay-undefended turns the scripted player on by itself; --autoplay need not be given
    // too.
    const bool autoplay = options.HasExtra("--autoplay") || options.HasExtra("--autoplay-undefended");
    // Zero means no limit: AutoPlayer compares the clock only with a limit above 0.
    float autoplayLimit = 0.f;
    if (const std::string* value = options.Extra("--autoplay-limit")) {
        char* end = nullptr;
        autoplayLimit = std::strtof(value->c_str(), &end);
        // In order: no number at all, something left over as in "90s", then "inf", "nan" or an
        // overflowing value, which strtof accepts, and last a negative number.
        if (end == value->c_str() || *end != '\0' || !std::isfinite(autoplayLimit) || autoplayLimit < 0.f) {
            std::fprintf(stderr, "vexmoor: --autoplay-limit wants a number of seconds >= 0 (got \"%s\")\n", value->c_str());
            return 64;
        }
    }
    // Files written at the end go to folders that must exist now, not after a whole run.
    for (const char* flag : {"--dump-state", "--autoplay-report"})
        if (const std::string* path = options.Extra(flag); path && !FolderExists(*path)) {
            std::fprintf(stderr, "vexmoor: %s %s: its folder does not exist\n", flag, path->c_str());
            return 64;
        }
    // Lives outside Run because the exit callback holds a reference to it. The file is opened
    // before the run starts, so an unusable path ends the program here with 73.
    Tool::EventTraceWriter trace;
    if (const std::string* path = options.Extra("--trace-events"); path && !trace.Open(*path)) return 73;
    const int code = engine::Application::Run(
        options, argv[0],
        [&](engine::World& world, const engine::AppOptions& opts) {
            engine::SceneLoader::LoadScene(world, opts.scene);
            // Leaves only this callback; the game goes on with the loaded scene and no scripted
            // player.
            if (!autoplay) return;
            // Without the flag an empty path is handed on, which AutoPlayer takes as no report
            // wanted. The headless setting becomes its quitAtEnd, so a windowed game stays open
            // once decided.
            const std::string* report = opts.Extra("--autoplay-report");
            Autoplay::AutoPlayer::Install(world,
                                          opts.HasExtra("--autoplay-undefended") ? Autoplay::AutoPlayer::Mode::Undefended
                                                                                 : Autoplay::AutoPlayer::Mode::Defend,
                                          autoplayLimit, report ? *report : std::string(), opts.headless);
        },
        [&trace](engine::World&, const engine::AppOptions& opts) {
            // A dump that cannot be written asks for exit code 73, the same as a trace file that
            // cannot be opened.
            if (const std::string* path = opts.Extra("--dump-state"); path && !Tool::StateDump::Write(*path))
                engine::Application::Quit(73);
            trace.Close();
        });
    // Covers a Run that returns without calling the exit callback. After a normal exit this is the
    // second call, so Close has to accept being repeated.
    trace.Close();
    return code;
}
