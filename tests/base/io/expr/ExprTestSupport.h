// Shared helpers of the formula tests: token lists as plain vectors, and an error handler that
// keeps what it is given.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "base/core/container/LBArray2.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TestText.h"

namespace exprtest {

using Token = std::pair<int32_t, std::u16string>;
using Tokens = std::vector<Token>;

inline std::u16string Str(const ZTWString &text) {
    return testsupport::U(text);
}

inline Tokens TokensOf(const LBArray2 &list) {
    Tokens out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetKeyAt(i), Str(*list.GetTextAt(i)));
    return out;
}

inline void Fill(LBArray2 &list, const Tokens &tokens) {
    list.Reset(0);
    for (const auto &t : tokens)
        list.Add(ZTWString(t.second.c_str()), t.first);
}

// Message texts are "text of " and the code in hex; the log and the detail texts are kept.
class RecordingHandler : public testsupport::ErrorRecorder {
public:
    int32_t LookupText(int32_t code, ZTString &out) override {
        char text[32];
        std::snprintf(text, sizeof text, "text of %X", static_cast<unsigned>(code));
        out = text;
        return 0;
    }
    int32_t WriteLogA(const ZTString &text) override {
        log.emplace_back(text.GetText());
        details.emplace_back(Detail(GetLastCode()));
        return ErrorRecorder::WriteLogA(text);
    }

    std::vector<std::string> log;
    std::vector<std::string> details; // the detail text at the time of each log line
};

} // namespace exprtest
