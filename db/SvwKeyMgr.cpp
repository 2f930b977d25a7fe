#include "db/SvwKeyMgr.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "db/svwData.h"

namespace {

// Bind kind 2 binds the row's columns in order: :1 the table name, :2 the increment.
const char *const kRaiseCounter = "UPDATE %T SET svwmkyi = svwmkyi + :2 WHERE svwtabc = :1";

// Each lost race for the first counter row repeats the UPDATE. A row that the UPDATE cannot
// see but the INSERT collides with (a collation or padding difference on the server) would
// make that endless, so the repeats are bounded.
constexpr int32_t kMaxInsertRaces = 8;

// The counter arithmetic of the server, which wraps rather than failing.
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

void PrepareRow(svwData &row, const char *table) {
    row.svwtabc = ZTStringToWide(table, ZTCodePageMerged);
    row.svwmkyi = 0;
}

} // namespace

int32_t SvwKeyMgr::IsTableBased() const {
    return 1;
}

const char *SvwKeyMgr::GetKeyMgrName() const {
    return "svw";
}

int32_t SvwKeyMgr::GetCounter(SQLAccess *cursor, const char *table, int32_t &out) {
    out = 0;
    if (!cursor || !table)
        return ZTErr::ERR_SUBSYS;
    svwData row;
    PrepareRow(row, table);
    const int32_t rc = LoadDataSetByKey(row, cursor);
    if (rc == 1)
        return 0;
    if (rc == 0)
        out = row.svwmkyi;
    return rc;
}

int32_t SvwKeyMgr::GetNextKey(SQLAccess *cursor, const char *table, int32_t &out, int16_t *count,
                              const char *keyColumn) {
    out = 0;
    if (!cursor || !table)
        return ZTErr::ERR_SUBSYS;
    // A count below one would reserve nothing and hand out the last key again.
    const int32_t increment = count && *count >= 1 ? *count : 1;
    svwData row;
    PrepareRow(row, table);

    int32_t rc = 0;
    int32_t races = 0;
    bool retry = true;
    while (rc == 0 && retry) {
        retry = false;
        bool opened = false;
        if (cursor->IsAutoCommit()) {
            rc = cursor->BeginWork();
            if (rc)
                break;
            opened = true;
        }
        row.svwmkyi = increment;
        rc = CompileBindExecute(row, cursor, ZTString(kRaiseCounter), 2);
        if (rc == 0 && cursor->RowsAffected() != 0) {
            rc = LoadDataSetByKey(row, cursor);
            if (rc == 1)
                rc = ZTErr::DB_NOKEYAVAIL;
        } else if (rc == 0) {
            // No counter yet: it starts after the largest key in use, outside the short
            // transaction so that the insert cannot hold the table locked.
            if (opened) {
                opened = false;
                rc = cursor->Commit();
            }
            int32_t largest = 0;
            if (rc == 0 && keyColumn && *keyColumn)
                rc = MaxKeyQuery(cursor, table, keyColumn, largest);
            if (rc == 0) {
                row.svwmkyi = WrapAdd(increment, largest);
                rc = InsertDataSet(row, cursor, 0);
                if (rc == ZTErr::SQL_NOUNIQ && ++races < kMaxInsertRaces) {
                    // Another client inserted the row meanwhile: its UPDATE path now works.
                    rc = 0;
                    retry = true;
                }
            }
        }
        if (rc == 0 && !retry)
            out = WrapAdd(WrapAdd(row.svwmkyi, -increment), 1);
        if (opened) {
            if (rc)
                cursor->Rollback();
            else
                rc = cursor->Commit();
        }
    }
    if (rc)
        out = 0;
    else if (count)
        *count = static_cast<int16_t>(increment);
    return rc;
}

int32_t SvwKeyMgr::SetCounter(SQLAccess *cursor, const char *table, int32_t value) {
    if (!cursor || !table)
        return ZTErr::ERR_SUBSYS;
    svwData row;
    PrepareRow(row, table);
    int32_t rc = LoadDataSetByKey(row, cursor);
    if (rc != 0 && rc != 1)
        return rc;
    bool exists = rc == 0;
    if (exists && row.svwmkyi >= value)
        return 0;

    SQLAccess *use = cursor;
    ZTDb *sibling = nullptr;
    OpenKeyCursor(use, sibling);
    row.svwmkyi = value;
    rc = 0;
    if (!exists) {
        rc = InsertDataSet(row, use, 0);
        if (rc == ZTErr::SQL_NOUNIQ)
            exists = true; // another client created it meanwhile
    }
    if (exists)
        rc = UpdateDataSet(row, use);
    CloseKeyCursor(use, sibling);
    return rc;
}
