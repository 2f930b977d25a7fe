// A record of requests a test can read back, kept bounded: a server that runs for long, or a
// client that sends large requests, must not make it grow without end. The oldest entries go
// first; an entry beyond its length is cut and marked. Not locked: its owner's lock guards it.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace psrv {

class RequestLog {
public:
    static constexpr size_t kEntries = 1000;
    static constexpr size_t kEntryLength = 4096;

    void Add(std::string entry) {
        if (entries_.size() >= kEntries)
            entries_.pop_front();
        entries_.push_back(Cut(std::move(entry)));
    }

    // Every entry, oldest first, one line each.
    std::string Lines() const {
        std::string out;
        for (const std::string &entry : entries_)
            out += entry + "\n";
        return out;
    }

    size_t Size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

    // A text for an entry: at most `length` bytes of it and a mark when it was longer.
    static std::string Cut(std::string text, size_t length = kEntryLength) {
        if (text.size() > length) {
            text.resize(length);
            text += "...";
        }
        return text;
    }

private:
    std::deque<std::string> entries_;
};

} // namespace psrv
