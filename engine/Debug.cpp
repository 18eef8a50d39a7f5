/*
 * Keeps log messages in one process-wide list and can echo them to stderr. The level-specific
 * calls all go through Write, which trims, stores and then echoes; Contains and Count search what
 * is still stored.
 */
#include "engine/Debug.h"

#include <cstdio>

namespace engine {
namespace {
struct LogState {
    std::vector<LogEntry> entries;
    bool echo = true;
    LogLevel echoLevel = LogLevel::Info;
    std::size_t capacity = 100000;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}
}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    if (s.entries.size() >= s.capacity && !s.entries.empty()) {
        // Drops the older half at once, so the cost of shifting entries is not paid on each
        // message: at 100000 entries the oldest 50000 go.
        s.entries.erase(s.entries.begin(), s.entries.begin() + static_cast<long>(s.entries.size() / 2));
    }
    s.entries.push_back({level, std::string(message)});
    // The echo settings affect stderr only; the entry is already stored.
    if (s.echo && level >= s.echoLevel) {
        // A string_view need not end in a null character, so the length is passed explicitly.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
}

// This is the live list: a later Write or ClearEntries can invalidate references to its entries.
const std::vector<LogEntry>& Debug::Entries() { return State().entries; }
void Debug::ClearEntries() { State().entries.clear(); }

bool Debug::Contains(std::string_view text) {
    for (const auto& e : State().entries)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

bool Debug::Contains(LogLevel level, std::string_view text) {
    for (const auto& e : State().entries)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

int Debug::Count(std::string_view text) {
    int n = 0;
    for (const auto& e : State().entries)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

void Debug::SetEcho(bool echo) { State().echo = echo; }
void Debug::SetEchoLevel(LogLevel level) { State().echoLevel = level; }
// Nothing is trimmed here; the new limit applies from the next Write.
void Debug::SetCapacity(std::size_t entries) { State().capacity = entries == 0 ? 1 : entries; }

}  // namespace engine
