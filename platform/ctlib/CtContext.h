// What the two stand-in libraries share: the context that the common library allocates and the
// client library keeps its callbacks and connections in, the locale, and the date arithmetic of
// CS_DATETIME. Internal to the stand-in.
#pragma once

#include "platform/ctlib/CtStandin.h"

#include <cstdint>
#include <string>

namespace pct {

constexpr uint32_t kContextMagic = 0x43544358; // "CTCX"

struct ContextState; // the client library's part, owned by it

} // namespace pct

struct CS_CONTEXT {
    uint32_t magic = pct::kContextMagic;
    CS_INT version = 0;
    CS_INT dateFormat = 0; // 0: "Mon dd yyyy hh:mmAM"; CS_DATEFMT_ISO
    bool initialised = false;
    CS_CLIENTMSG_FUNC clientCallback = nullptr;
    CS_SERVERMSG_FUNC serverCallback = nullptr;
    pct::ContextState *client = nullptr; // set by ct_init, freed by ct_exit
};

struct CS_LOCALE {
    CS_CONTEXT *context = nullptr;
    CS_INT dateFormat = 0;
};

namespace pct {

inline bool IsContext(const CS_CONTEXT *c) {
    return c && c->magic == kContextMagic;
}

// Days since 1 January 1900 of a civil date, and back.
int32_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int32_t days, int &year, int &month, int &day);

// The text of a CS_DATETIME in one of the conversion formats.
std::string FormatDateTime(const CS_DATETIME &value, CS_INT format);

} // namespace pct
