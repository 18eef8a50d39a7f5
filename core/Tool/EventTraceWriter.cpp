/*
 * Turns bus events into JSON lines through a trace sink on EventBase: Open installs it, each raise
 * then appends a line, and Close removes it.
 */
#include "core/Tool/EventTraceWriter.h"

#include <charconv>
#include <string_view>

#include "core/Model/Event/EventBase.h"
#include "engine/Debug.h"
#include "engine/Time.h"

namespace Tool {

using Model::Event::EventBase;

bool EventTraceWriter::Open(const std::string& path) {
    // Reopening drops the earlier sink and file first; lines_ goes on counting across files.
    Close();
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) {
        engine::Debug::LogError("EventTraceWriter:Open cannot write " + path);
        return false;
    }
    // The sink captures `this`, so the writer must not move and must be closed before it dies,
    // which the destructor does.
    EventBase::SetTraceSink([this](const EventBase& event, nlohmann::json args, bool handedOver) {
        // Written by hand to keep the field order and the game time as the float it is.
        char time[32];
        // to_chars gives the shortest text that reads back as the same float: 0.1f becomes 0.1,
        // not 0.10000000149011612.
        auto end = std::to_chars(time, time + sizeof time, engine::Time::time).ptr;
        out_ << "{\"frame\":" << engine::Time::frameCount << ",\"time\":" << std::string_view(time, static_cast<std::size_t>(end - time))
             << ",\"event\":" << nlohmann::json(event.name()).dump() << ",\"args\":" << args.dump();
        if (handedOver) out_ << ",\"handedOver\":true";
        out_ << "}\n";
        ++lines_;
    });
    return true;
}

void EventTraceWriter::Close() {
    // The sink is shared, so a writer that is not open must not clear another one's.
    if (!out_.is_open()) return;
    EventBase::SetTraceSink({});
    out_.close();
}

EventTraceWriter::~EventTraceWriter() { Close(); }

}  // namespace Tool
