// The schema version check: exactly one dbv row, compared first by major and minor number,
// then by the host's number; and the split of a dotted version text.
#include "managers/sql/SimpleDbvMgr.h"

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dbvData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/VeskNGErrors.h"

#include <cstdint>
#include <limits>

namespace simple_dbv_mgr {

// The fetch code for no further row; CountRows turns it into success and leaves the count at 0.
constexpr int32_t kEndOfData = 1;
constexpr int32_t kFirstInDesignHost = 301;
// Marks a version part that is not given: ParseVersionText presets it, and Compare skips the host
// test when either side holds it.
constexpr int32_t kNoNumber = -1;

int32_t CountRows(SQLAccess *cursor, int32_t &count) {
    count = 0;
    int32_t rc = cursor->Compile(ZTWString(u"SELECT count(*) FROM dbv"));
    if (rc == 0)
        rc = cursor->Execute(0);
    if (rc == 0)
        rc = cursor->Fetch(0);
    if (rc == 0)
        rc = cursor->GetValue(0, count);
    if (rc == kEndOfData)
        rc = 0;
    // Runs after a failed step too, because CheckVersion compiles its next statement on the same
    // access.
    cursor->EndSelect();
    return rc;
}

// Major decides before minor: with 7.2 in the database, program 8.0 gives DB_OLD without a look at
// the minor, and 7.1 gives PRG_OLD. A negative major or minor in the row switches this part off,
// which leaves the decision to the host number.
int32_t Compare(const dbvData &db, int32_t host, int32_t major, int32_t minor) {
    if (db.dbvmavi >= 0 && db.dbvmivi >= 0) {
        if (major < db.dbvmavi)
            return VESKNGERR_DBV_PRG_OLD;
        if (major > db.dbvmavi)
            return VESKNGERR_DBV_DB_OLD;
        if (minor < db.dbvmivi)
            return VESKNGERR_DBV_PRG_OLD;
        if (minor > db.dbvmivi)
            return VESKNGERR_DBV_DB_OLD;
    }
    if (db.dbvxpvi == kNoNumber || host == kNoNumber)
        return 0;
    // The host number picks the family of the code: a mismatch with host 300 is reported as XTLIB,
    // with host 301 as INDESIGN.
    const bool inDesign = host >= kFirstInDesignHost;
    if (db.dbvxpvi < host)
        return inDesign ? VESKNGERR_DBV_INDESIGN_NEWER_THAN_DB : VESKNGERR_DBV_XTLIB_NEWER_THAN_DB;
    if (db.dbvxpvi > host)
        return inDesign ? VESKNGERR_DBV_INDESIGN_OLDER_THAN_DB : VESKNGERR_DBV_XTLIB_OLDER_THAN_DB;
    return 0;
}

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

// Read as the C library's atol reads a text; a value beyond int32 saturates instead of
// wrapping into a different version number.
int32_t ReadNumber(const ZTWString &field) {
    int32_t i = 0;
    const int32_t n = field.GetLength();
    while (i < n && IsSpace(field.GetAt(i)))
        ++i;
    bool negative = false;
    if (i < n && (field.GetAt(i) == u'+' || field.GetAt(i) == u'-'))
        negative = field.GetAt(i++) == u'-';
    int64_t value = 0;
    for (; i < n && field.GetAt(i) >= u'0' && field.GetAt(i) <= u'9'; ++i) {
        value = value * 10 + (field.GetAt(i) - u'0');
        // Holding the value at one past the int32 maximum keeps value * 10 within int64 for any
        // number of digits and still lets -2147483648 through exactly. For -3000000000 the tenth
        // digit gives 3000000000, which becomes 2147483648 and, negated, the int32 minimum.
        if (value > std::numeric_limits<int32_t>::max())
            value = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

} // namespace simple_dbv_mgr

using namespace simple_dbv_mgr;

// major and minor come in as the program's version and go out as the database's, so Compare has to
// run before they are overwritten. Without access, after a failed read or with a row count other
// than one, all three go out as 0.
int32_t SimpleDbvMgr::CheckVersion(const ZTWString &, int32_t host, int32_t &major, int32_t &minor, int32_t &third) {
    dbvData row;
    row.dbvmavi = 0;
    row.dbvmivi = 0;
    row.dbvxpvi = 0;
    int32_t rc = 0;
    if (!access) {
        rc = VESKNGERR_DBV_NOTFOUND;
    } else {
        int32_t count = 0;
        rc = CountRows(access, count);
        if (rc == 0 && count == 0)
            rc = VESKNGERR_DBV_NOTFOUND;
        else if (rc == 0 && count > 1)
            rc = VESKNGERR_DBV_TOOMUCH;
        else if (rc == 0) {
            dbvData read;
            rc = CompileForDataSetW(read, access, ZTWString(u"SELECT %A FROM dbv"));
            if (rc == 0)
                rc = access->Execute(0);
            if (rc == 0)
                rc = FetchIntoDataSet(read, access);
            access->EndSelect();
            if (rc == 0) {
                row = read;
                rc = Compare(row, host, major, minor);
            }
        }
    }
    major = row.dbvmavi;
    minor = row.dbvmivi;
    third = row.dbvxpvi;
    return rc;
}

// Text 7.2.beta.15 gives 7, 2, -1 and 15: a field that is empty or made of letters only keeps the
// preset -1, as do fields the text does not have. A mixed field goes to ReadNumber, so 3b gives 3
// and b3 gives 0. Fields after the fourth are ignored.
int32_t SimpleDbvMgr::ParseVersionText(const ZTWString &version, int32_t &major, int32_t &minor, int32_t &third,
                                       int32_t &fourth) {
    int32_t *outs[] = {&major, &minor, &third, &fourth};
    for (int32_t *out : outs)
        *out = kNoNumber;
    const int32_t fields = version.GetLength() == 0 ? 0 : version.GetFieldCount(u'.');
    for (int32_t i = 0; i < fields && i < 4; ++i) {
        const ZTWString field = version.GetField(i, u'.');
        bool lettersOnly = true;
        for (int32_t k = 0; k < field.GetLength() && lettersOnly; ++k)
            lettersOnly = IsAsciiLetter(field.GetAt(k));
        if (field.GetLength() == 0 || lettersOnly)
            continue;
        *outs[i] = ReadNumber(field);
    }
    return 0;
}
