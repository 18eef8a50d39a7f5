#include "engine/Platform.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Display.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace engine {
namespace {
std::optional<bool> g_mobileLayout;  // empty: follow the command line
constexpr std::size_t kMaxUrl = 2048;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// For the log: control characters would let an address forge further log lines.
std::string Printable(std::string_view s) {
    std::string out;
    for (char c : s.substr(0, 200)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (s.size() > 200) out += "...";
    return out;
}

bool WindowOpen() {
    World* world = World::CurrentOrNull();
    const Display* d = world ? world->FindService<Display>() : nullptr;
    return d && d->isOpen();
}

// Starts the desktop's opener on the address with a plain argument vector. The opener is a
// grandchild so that it is never left behind as a zombie of ours; a close-on-exec pipe tells
// whether its exec succeeded.
bool Launch(const std::string& url) {
    char opener[] = "xdg-open";
    std::string arg = url;  // everything the children need is built before fork
    char* argv[] = {opener, arg.data(), nullptr};
    int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        if (devNull >= 0) close(devNull);
        return false;
    }
    pid_t child = fork();
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        close(report[0]);
        if (setsid() < 0) _exit(127);
        pid_t grandchild = fork();
        if (grandchild != 0) _exit(grandchild < 0 ? 127 : 0);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        execvp(opener, argv);
        int err = errno;
        ssize_t ignored = write(report[1], &err, sizeof err);
        (void)ignored;
        _exit(127);
    }
    close(report[1]);
    if (devNull >= 0) close(devNull);
    bool ok = child > 0;
    if (ok) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    if (ok) {
        // The pipe closes without data once the exec succeeded.
        int err = 0;
        ssize_t n;
        while ((n = read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
        }
        ok = n == 0;
    }
    close(report[0]);
    return ok;
}
}  // namespace

RuntimePlatform Platform::platform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__) && defined(VEXMOOR_IOS)
    return RuntimePlatform::IPhone;
#else
    return RuntimePlatform::Desktop;
#endif
}

bool Platform::mobileLayout() { return g_mobileLayout.value_or(Application::options().mobile); }
void Platform::setMobileLayout(bool on) { g_mobileLayout = on; }
void Platform::ResetMobileLayout() { g_mobileLayout.reset(); }

bool Platform::IsOpenableUrl(std::string_view url) {
    std::size_t scheme = 0;
    if (StartsWithNoCase(url, "http://"))
        scheme = 7;
    else if (StartsWithNoCase(url, "https://"))
        scheme = 8;
    else
        return false;
    if (url.size() == scheme || url.size() > kMaxUrl) return false;
    // No blanks or control characters: a browser would read them as a second argument or a
    // different address than the one shown.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Platform::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogError("Platform:OpenURL refused " + Printable(url));
        return false;
    }
    if (Application::isHeadless() || !WindowOpen()) {
        Debug::Log("Platform:OpenURL " + std::string(url) + " (headless, not opened)");
        return false;
    }
    if (!Launch(std::string(url))) {
        Debug::LogWarning("Platform:OpenURL could not start xdg-open for " + std::string(url));
        return false;
    }
    return true;
}

void Platform::Quit() {
    Application::Quit();
    if (World* world = World::CurrentOrNull()) world->RequestQuit();
}

void Platform::KeepScreenAwake(bool awake) {
    Screen::setSleepTimeout(awake ? Screen::kNeverSleep : Screen::kSystemSetting);
}

}  // namespace engine
