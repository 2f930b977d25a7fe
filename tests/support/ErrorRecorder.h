// The error handler the tests register: it keeps every log line and hands out the detail and
// context texts a failing call left behind.
#pragma once

#include "base/core/string/SubErrHand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class ErrorRecorder : public SubErrHand {
public:
    // What LookupText answers: no catalogue at all (an empty text and 1), or "message <code in
    // hex>" and 0, so that a log line shows which code it was built from.
    enum class Catalogue { None, HexMessages };

    explicit ErrorRecorder(Catalogue catalogue = Catalogue::None) : m_catalogue(catalogue) {}

    int32_t LookupText(int32_t code, ZTString &out) override;
    // Wide lines are kept as UTF-8.
    int32_t WriteLog(const ZTWString &text) override;
    int32_t WriteLogA(const ZTString &text) override;

    // The detail (context) text of `code`, "" when another code was set last.
    std::string Detail(int32_t code);
    std::string Context(int32_t code);

    // Log lines that hold the text, and how many there are.
    std::vector<std::string> LinesWith(const std::string &part) const;
    int Count(const std::string &part) const;
    // Every log line, each ended by a newline (for failure messages).
    std::string All() const;
    void ClearLines() { lines.clear(); }

    std::vector<std::string> lines;

private:
    Catalogue m_catalogue;
};

// The recorder whose message of a code is "message <hex code>".
class HexErrorRecorder : public ErrorRecorder {
public:
    HexErrorRecorder() : ErrorRecorder(Catalogue::HexMessages) {}
};

} // namespace testsupport
