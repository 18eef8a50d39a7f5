#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

// Command-line options of the engine. The game adds its own flags through the extra list.
struct AppOptions {
    bool headless = false;
    int frames = -1;  // run this many frames, then quit normally
    std::string configDir;
    std::string dataDir;
    std::string screenshot;
    std::string scene = "Scenes/default.json";
    std::optional<std::uint32_t> seed;
    bool mobile = false;
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    std::vector<std::pair<std::string, std::string>> extra;  // game flags: name, value ("" for switches)

    const std::string* Extra(const std::string& name) const;
    bool HasExtra(const std::string& name) const { return Extra(name) != nullptr; }
};

class Application {
public:
    // Game flags the parser accepts: name (with "--") and whether it takes a value, with the
    // value's name in the usage text (a file unless told otherwise).
    struct Flag {
        std::string name;
        bool takesValue;
        std::string help;
        std::string valueName = "FILE";
    };
    // Parses argv; false with a message for an unknown flag or a missing, empty or bad value.
    static bool Parse(int argc, char** argv, const std::vector<Flag>& gameFlags, AppOptions& out, std::string& error);
    static std::string Usage(const std::vector<Flag>& gameFlags);

    // Runs the main loop: the window at the display rate, or headless in fixed 1/60 s frames.
    // setup builds the scene (after the world, assets, preferences root and services exist);
    // a thrown DataError ends the program with its message. Returns the exit code.
    static int Run(const AppOptions& options, const std::string& executablePath,
                   const std::function<void(World&, const AppOptions&)>& setup,
                   const std::function<void(World&, const AppOptions&)>& shutdown = {});

    static const AppOptions& options();
    static bool isHeadless();
    static void Quit();
    // Quits with an exit code for a run that failed.
    static void Quit(int exitCode);
    // The run goes on but ends with this exit code (the first one given is kept).
    static void SetExitCode(int exitCode);
    static const std::string& configDir();

    static constexpr float kHeadlessFrame = 1.f / 60.f;
};

}  // namespace engine
