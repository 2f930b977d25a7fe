// The program and database version check: the dbv row through the SQL class, then the range
// of program versions that the central configuration allows ("ProgrammVersion" of "VESK").
#include "managers/impl/DbvMgrImpl.h"

#include "base/io/config/ZTWConfig.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "managers/impl/IDbvMgr.h"
#include "managers/sql/SimpleDbvMgr.h"
#include "managers/sql/VeskNGErrors.h"

#include <cstdint>

namespace dbv_mgr_impl {

struct Version {
    int32_t parts[4] = {0, 0, 0, 0};

    // Wide enough for every part: in 32 bits a major version from 22 on turns the value
    // negative, and a bound like "min:25" would admit every program.
    int64_t Value() const {
        return int64_t{parts[0]} * 100000000 + int64_t{parts[1]} * 1000000 + int64_t{parts[2]} * 10000 + parts[3];
    }
};

// Deletes the marker at its first occurrence; the rest of the text is the bound's version.
bool TakeMarker(ZTWString &item, const char16_t *marker) {
    const int32_t at = item.Find(marker);
    if (at < 0)
        return false;
    item.Delete(at, 4);
    return true;
}

// The configured range of program versions; no configuration, no switch or no text passes.
bool IsInConfiguredRange(IDbvMgr &mgr, const Version &program) {
    ZTUnknown *found = mgr.QueryInterface(ICentralConfigMgr::kInterfaceId);
    if (!found)
        return true;
    ZTWConfig *config = nullptr;
    const int32_t rc = static_cast<ICentralConfigMgr *>(found)->GetSection(ZTWString(u"VESK"), config, 0);
    found->Release();
    if (rc != 0 || !config)
        return true;
    config->SetSectionA("ProgrammVersion", 0);
    int32_t check = 0;
    config->GetLong("VersionCheck", check, 0);
    if (check != 1)
        return true;
    ZTWString range;
    config->GetString(ZTWString(u"VESK CS"), range, u"");
    if (range.GetLength() == 0)
        return true;

    // Reading a version text cannot fail: a field that is no number reads as none.
    Version lower, upper;
    const int32_t items = range.GetFieldCount(u',');
    for (int32_t i = 0; i < items; ++i) {
        ZTWString item = range.GetField(i, u',');
        if (TakeMarker(item, u"min:"))
            (void)mgr.ParseVersion(item, lower.parts[0], lower.parts[1], lower.parts[2], lower.parts[3]);
        if (TakeMarker(item, u"max:"))
            (void)mgr.ParseVersion(item, upper.parts[0], upper.parts[1], upper.parts[2], upper.parts[3]);
    }
    // A bound with major 0 is no bound; both bounds are inclusive.
    if (lower.parts[0] != 0 && lower.Value() > program.Value())
        return false;
    if (upper.parts[0] != 0 && upper.Value() < program.Value())
        return false;
    return true;
}

} // namespace dbv_mgr_impl

using namespace dbv_mgr_impl;

int32_t DbvMgrImpl::CheckVersion(const ZTWString &version, int32_t host, int32_t &major, int32_t &minor,
                                 int32_t &dbHost) {
    SimpleDbvMgr sql(GetSessionSQLAccess(), Cache());
    // On failure the three numbers are the database's, for the caller's message.
    if (int32_t rc = sql.CheckVersion(version, host, major, minor, dbHost))
        return rc;
    // The major and minor parameters hold the program's own numbers again.
    Version program;
    ParseVersion(version, major, minor, program.parts[2], program.parts[3]);
    program.parts[0] = major;
    program.parts[1] = minor;
    return IsInConfiguredRange(*this, program) ? 0 : VESKNGERR_DBV_PRG_VERSION;
}
