/*
 * Turns a command line into options and drives one world from start-up to exit code. Parse fills
 * an AppOptions, and Run copies it into the file-level state that the static getters read, then
 * prepares the asset root, clock, random generator and SDL before the setup callback builds the
 * scene. The loop steps and presents the world until a quit request or the frame limit; after it
 * the world is told of the quit, the shutdown callback runs and the preferences are saved. Quit
 * and SetExitCode merely record a wish in the shared state, which the loop condition and Run's
 * return value pick up.
 */
#include "engine/Application.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string_view>

#include "engine/Assets.h"
#include "engine/DataError.h"
#include "engine/Debug.h"
#include "engine/Display.h"
#include "engine/InputService.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {
// State of the current run. Run overwrites all four at its start, so a Quit or SetExitCode made
// before Run has no effect, and options() gives plain defaults until then.
AppOptions g_options;
bool g_quit = false;
int g_exitCode = 0;
std::string g_configDir;

// Accepts s only if it is a number to its last character and lies within lo..hi; otherwise out
// keeps its old value. A number too big for long long comes back from strtoll as the type's limit,
// which the ranges used below exclude, so errno needs no check.
bool ParseInt(const std::string& s, long long lo, long long hi, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (*end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

// A variable that is set but empty counts as unset. With neither variable the folder is relative
// to the working directory.
std::string DefaultConfigDir() {
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::string(x) + "/vexmoor";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.config/vexmoor";
    return ".vexmoor";
}
}  // namespace

// The pointer leads into the extra list, so it holds only while that list is unchanged. For a flag
// given twice the first value is found, whereas a repeated engine option keeps its last one.
const std::string* AppOptions::Extra(const std::string& name) const {
    for (auto& [k, v] : extra)
        if (k == name) return &v;
    return nullptr;
}

std::string Application::Usage(const std::vector<Flag>& gameFlags) {
    std::string u =
        "usage: vexmoor [options]\n"
        "  --headless            run without a window (null video, audio and ads)\n"
        "  --frames N            run N frames, then quit normally\n"
        "  --seed N              seed the random generator at start-up\n"
        "  --mobile              phone layout mode\n"
        "  --fullscreen          start in full screen\n"
        "  --size WxH            window size\n"
        "  --config-dir DIR      preferences folder\n"
        "  --data DIR            assets folder\n"
        "  --scene PATH          scene file inside the assets folder\n"
        "  --screenshot FILE     save the last frame of a windowed run as PNG\n";
    // The game's flags in the same columns; a long flag puts its text on the next line.
    for (auto& f : gameFlags) {
        // Help texts start at column 24. "  --abc FILE" is 12 characters long and gets 12 spaces;
        // a head of 24 or more gets a line break and 24 spaces instead.
        std::string head = "  " + f.name + (f.takesValue ? " " + f.valueName : "");
        head += head.size() < 24 ? std::string(24 - head.size(), ' ') : "\n" + std::string(24, ' ');
        u += head + f.help + "\n";
    }
    return u;
}

// Stops at the first problem, so after a false return out may already hold the options that came
// before it.
bool Application::Parse(int argc, char** argv, const std::vector<Flag>& gameFlags, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // A value is never empty and never another flag: "--config-dir --headless" lacks its
        // folder rather than taking "--headless" for one.
        auto value = [&](std::string& v) {
            // Only a double dash marks a flag, so "--frames -5" does pass -5 on as the value, and
            // the range check then refuses it.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {
                error = a + " needs a value";
                return false;
            }
            // Moving i on here keeps the outer loop from reading the value as an option of its
            // own.
            v = argv[++i];
            if (v.empty()) {
                error = a + " needs a value that is not empty";
                return false;
            }
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--mobile") {
            out.mobile = true;
        } else if (a == "--fullscreen") {
            out.fullscreen = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // The comma expression sets the message and then returns false; the same form serves
            // the other errors here.
            if (!ParseInt(v, 0, 100000000, n)) return error = "--frames takes a whole number >= 0", false;
            out.frames = static_cast<int>(n);
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!ParseInt(v, 0, 4294967295ll, n)) return error = "--seed takes a whole number from 0 to 4294967295", false;
            out.seed = static_cast<std::uint32_t>(n);
        } else if (a == "--size") {
            if (!value(v)) return false;
            auto x = v.find('x');
            long long w = 0, h = 0;
            // Splits at the first "x": "1280x720" gives 1280 and 720, while "1280x720x2" fails
            // because "720x2" is not wholly a number. The limits are 320 to 8192 for the width and
            // 240 to 8192 for the height.
            if (x == std::string::npos || !ParseInt(v.substr(0, x), 320, 8192, w) || !ParseInt(v.substr(x + 1), 240, 8192, h))
                return error = "--size takes WIDTHxHEIGHT", false;
            out.width = static_cast<int>(w);
            out.height = static_cast<int>(h);
        } else if (a == "--config-dir") {
            if (!value(out.configDir)) return false;
        } else if (a == "--data") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--scene") {
            if (!value(out.scene)) return false;
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else {
            // Game flags are looked up after the engine's own options, so one that shares an
            // engine option's name is never reached.
            const Flag* f = nullptr;
            for (auto& g : gameFlags)
                if (g.name == a) f = &g;
            if (!f) return error = "unknown option " + a, false;
            if (f->takesValue) {
                if (!value(v)) return false;
            }
            // For a switch v is still empty here, which gives the "" value the options promise.
            out.extra.emplace_back(a, v);
        }
    }
    return true;
}

const AppOptions& Application::options() { return g_options; }
bool Application::isHeadless() { return g_options.headless; }
void Application::Quit() { g_quit = true; }
void Application::Quit(int exitCode) {
    SetExitCode(exitCode);
    g_quit = true;
}
void Application::SetExitCode(int exitCode) {
    // A code of 0 does not count as given: after SetExitCode(0) and then SetExitCode(3) the run
    // ends with 3, and a later 4 is ignored.
    if (g_exitCode == 0) g_exitCode = exitCode;
}
const std::string& Application::configDir() { return g_configDir; }

int Application::Run(const AppOptions& options, const std::string& executablePath,
                     const std::function<void(World&, const AppOptions&)>& setup,
                     const std::function<void(World&, const AppOptions&)>& shutdown) {
    g_options = options;
    g_quit = false;
    g_exitCode = 0;
    g_configDir = options.configDir.empty() ? DefaultConfigDir() : options.configDir;
    // Has to precede setup, since asset paths are resolved against this root.
    Assets::SetRoot(Assets::Discover(options.dataDir, executablePath));
    Time::Reset();
    // Without --seed the low 32 bits of the performance counter serve as seed, so runs differ;
    // with it they start from the same random state.
    Random::InitState(options.seed ? *options.seed : static_cast<std::uint32_t>(SDL_GetPerformanceCounter()));

    if (options.headless) {
        // The final 0 means "do not overwrite": a driver already chosen in the environment stays
        // in force.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("Application:Run SDL cannot start: ") + SDL_GetError());
        return 1;
    }

    int code = 0;
    {
        // After a run that got as far as the loop, this block's end destroys the world while SDL
        // is still up; SDL_Quit follows.
        World world;
        world.MakeCurrent();
        Display& display = world.Service<Display>();
        display.SetHeadlessSize(options.width, options.height);
        world.Service<InputService>();
        if (!options.headless && !display.Open("Vexmoor", options.width, options.height, options.fullscreen)) {
            Debug::LogError("Application:Run no window could be opened; use --headless to run without one");
            SDL_Quit();
            return 1;
        }
        try {
            setup(world, options);
        } catch (const DataError& e) {
            // Bad data during setup ends the run with code 2 before the first frame, without
            // ApplicationQuit, the shutdown callback or a preferences save.
            Debug::LogError(e.what());
            SDL_Quit();
            return 2;
        }

        std::uint64_t last = SDL_GetPerformanceCounter();
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        int frame = 0;
        try {
            // A negative frame count means no limit. With --frames 0 the body never runs, yet the
            // quit steps after the loop still do.
            while (!g_quit && !world.quitRequested() && (options.frames < 0 || frame < options.frames)) {
                bool quit = false;
                if (!options.headless) display.PollEvents(quit);
                // Without a window nothing reads the event queue, where a termination signal
                // arrives as a quit request: look for one now and then, and end as from a window.
                if (options.headless && frame % 30 == 0 && SDL_QuitRequested()) quit = true;
                if (quit) break;
                // Headless frames keep this fixed step however long they really take, so the time
                // the world sees does not depend on the machine's speed.
                float dt = kHeadlessFrame;
                if (!options.headless) {
                    std::uint64_t now = SDL_GetPerformanceCounter();
                    dt = static_cast<float>((now - last) / freq);
                    last = now;
                    // No full frame has passed yet, so the measured time would be close to zero;
                    // the first step uses the nominal 1/60 s.
                    if (frame == 0) dt = kHeadlessFrame;
                }
                // Counted before the test below, so with --frames 1 the first pass already is the
                // last frame.
                ++frame;
                bool lastFrame = options.frames >= 0 && frame >= options.frames;
                // Requested before Step and Present, so that the request is in place when this
                // frame is shown.
                if (lastFrame && !options.screenshot.empty()) display.RequestScreenshot(options.screenshot);
                world.Step(dt);
                display.Present();
                // A renderer without vertical sync would spin as fast as it can: wait out the rest
                // of the display's frame.
                if (!options.headless) {
                    const double frameSeconds = 1.0 / static_cast<double>(display.RefreshRate());
                    // Since last was taken at the start of this frame, this covers the step and
                    // the present. At 60 Hz with 5 ms spent, 11.67 ms remain, and the cast cuts
                    // that to a delay of 11 ms. The next dt includes the wait.
                    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / freq;
                    if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
                }
            }
        } catch (const DataError& e) {
            // Unlike a failure in setup, this one goes on to the normal quit steps below, so
            // preferences are still saved.
            Debug::LogError(e.what());
            code = 2;
        }
        if (!options.screenshot.empty() && options.headless)
            Debug::LogWarning("Application:Run --screenshot needs a window; none saved in a headless run");
        world.ApplicationQuit();
        // The callback is optional, and calling an empty std::function would throw. It comes
        // before the save so that preferences it sets are written too.
        if (shutdown) shutdown(world, options);
        // Preferences set but not saved explicitly are written at quit.
        PlayerPrefs::Save();
    }
    SDL_Quit();
    // A data error's 2 takes precedence over a code set through Quit or SetExitCode.
    return code != 0 ? code : g_exitCode;
}

}  // namespace engine
