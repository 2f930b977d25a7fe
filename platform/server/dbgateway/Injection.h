// A fault the gateway injects into its answers, as tests ask for it.
#pragma once

#include <cstdint>
#include <string>

namespace pgate {

// A fault to inject, fired by the first message it matches.
struct Injection {
    // Match: every empty field matches.
    int32_t opcode = 0;     // 0: any
    int32_t subCommand = 0; // 0: any
    std::string sqlPart;    // part of the statement text or procedure name
    // Action.
    int32_t status = -1;    // answer this status without running the request
    int32_t vendor = 0;     // with status 8: the vendor code
    int32_t delayMs = 0;    // run, then wait before answering
    int32_t incomplete = 0; // run, then answer "not complete" this often
    bool closeBefore = false;
    bool closeAfter = false; // run, then close without answering
    int32_t count = 1;
};

// Parses "op=6 sub=1 sql=INSERT status=3 vendor=1 delay=500 incomplete=2 close=before count=2".
bool ParseInjection(const std::string &text, Injection &out);

} // namespace pgate
