#include <cstdio>
#include <string>

#include "core/Tool/EventTraceWriter.h"
#include "core/Tool/StateDump.h"
#include "engine/Application.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

int main(int argc, char** argv) {
    std::vector<engine::Application::Flag> flags = {
        {"--help", false, "show this text"},
        {"--trace-events", true, "write every event raised to FILE, one JSON line each"},
        {"--dump-state", true, "write the game state to FILE as JSON at exit"},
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
    Tool::EventTraceWriter trace;
    if (const std::string* path = options.Extra("--trace-events"); path && !trace.Open(*path)) return 73;
    const int code = engine::Application::Run(
        options, argv[0],
        [](engine::World& world, const engine::AppOptions& opts) { engine::SceneLoader::LoadScene(world, opts.scene); },
        [&trace](engine::World&, const engine::AppOptions& opts) {
            if (const std::string* path = opts.Extra("--dump-state")) Tool::StateDump::Write(*path);
            trace.Close();
        });
    trace.Close();
    return code;
}
