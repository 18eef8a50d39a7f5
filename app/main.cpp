#include <cstdio>
#include <string>

#include "engine/Application.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

int main(int argc, char** argv) {
    std::vector<engine::Application::Flag> flags = {
        {"--help", false, "show this text"},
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
    return engine::Application::Run(options, argv[0], [](engine::World& world, const engine::AppOptions& opts) {
        engine::SceneLoader::LoadScene(world, opts.scene);
    });
}
