#pragma once
#include <fstream>
#include <string>

namespace Tool {

// Writes every raise of a bus event as one JSON line: frame, game time, "Class.EVENT" and the
// payload summary. One writer is active at a time.
class EventTraceWriter {
public:
    // False (and logged) when the file cannot be opened.
    bool Open(const std::string& path);
    void Close();
    ~EventTraceWriter();
    bool isOpen() const { return out_.is_open(); }
    int lines() const { return lines_; }

private:
    std::ofstream out_;
    int lines_ = 0;
};

}  // namespace Tool
