#include "db/CreateDbByType.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "db/ZTDb.h"
#include "db/oracle/Ora9DB.h"
#include "db/oracle/OracleClient.h"
#include "db/remote/HttpDb.h"
#include "db/sybase/SycDBWin.h"

namespace {

enum class BackEnd { Oracle, Sybase, Http };

struct TypeEntry {
    const char *type;
    BackEnd backEnd;
    int32_t wide;
};

constexpr TypeEntry kTypes[] = {
    {"ORACLE", BackEnd::Oracle, 0}, {"ORACLE9", BackEnd::Oracle, 0}, {"ORACLE9W", BackEnd::Oracle, 1},
    {"SYBASE", BackEnd::Sybase, 0}, {"HTTP", BackEnd::Http, 0},      {"HTTPW", BackEnd::Http, 1},
};

// The names are plain ASCII, so comparing upper-cased letters equals upper-casing the text.
bool SameType(const char *text, const char *name) {
    for (; *text && *name; ++text, ++name) {
        const char c = (*text >= 'a' && *text <= 'z') ? static_cast<char>(*text - 'a' + 'A') : *text;
        if (c != *name)
            return false;
    }
    return *text == *name;
}

} // namespace

int32_t CreateDbByType(ZTDb *&out, const char *type) {
    out = nullptr;
    SubErrHand *handler = SubErrHand::GetInstance();
    BackEnd backEnd = BackEnd::Oracle;
    int32_t wide = 0;
    if (type && *type) {
        const TypeEntry *found = nullptr;
        for (const TypeEntry &entry : kTypes)
            if (SameType(type, entry.type)) {
                found = &entry;
                break;
            }
        if (!found) {
            if (handler)
                handler->SetErrorText(type, ZTErr::DB_TYPEUNDEF);
            return ZTErr::DB_TYPEUNDEF;
        }
        backEnd = found->backEnd;
        wide = found->wide;
    } else if (ProbeOracleClient()) {
        backEnd = BackEnd::Oracle;
    } else if (ProbeSybaseClient()) {
        backEnd = BackEnd::Sybase;
    } else {
        return ZTErr::DB_NONEAVAIL;
    }

    ZTDb *db = nullptr;
    switch (backEnd) {
    case BackEnd::Oracle:
        db = new Ora9DB(handler);
        break;
    case BackEnd::Sybase:
        db = new SycDBWin(handler);
        break;
    case BackEnd::Http:
        db = new HttpDb(handler);
        break;
    }
    if (!db)
        return ZTErr::ALLOCERR;
    if (wide)
        db->SetWideMode(1);
    out = db;
    return 0;
}
