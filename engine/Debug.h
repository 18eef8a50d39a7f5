#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The game's log. Exact messages are part of the game's behaviour, so tests read them back
// through the sink instead of scraping stderr.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Everything logged since the last Clear, in order.
    static const std::vector<LogEntry>& Entries();
    static void ClearEntries();
    // True when some entry of the level (any level when omitted) contains the text.
    static bool Contains(std::string_view text);
    static bool Contains(LogLevel level, std::string_view text);
    static int Count(std::string_view text);

    // Echo to stderr (on by default; tests may switch it off to keep output short).
    static void SetEcho(bool echo);
    // Lowest level echoed to stderr.
    static void SetEchoLevel(LogLevel level);
    // The sink keeps at most this many entries; older ones are dropped first.
    static void SetCapacity(std::size_t entries);
};

}  // namespace engine
