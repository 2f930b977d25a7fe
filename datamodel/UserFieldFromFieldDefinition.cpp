/*
 * Fills a user-field description from a database row, choosing between a full and a plain
 * definition by the form of the column name.
 */
#include "datamodel/UserFieldFromFieldDefinition.h"

#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "db/UserFld2.h"

namespace {

// Free columns are named table code + "vf" + number + type letter; the fifth unit is the f.
bool IsFreeFieldColumn(const ZTWString &column) {
    // Index 5 is read below, so at least six units are needed. In "dokvf1c" index 4 is the f and
    // index 5 the 1, which makes it free.
    if (column.GetLength() < 6)
        return false;
    const char16_t digit = column.GetAt(5);
    return column.GetAt(4) == u'f' && digit >= u'0' && digit <= u'9';
}

} // namespace

void UserFieldFromFieldDefinition(const fdfData &row, UserFld2 &entry) {
    const bool free = IsFreeFieldColumn(row.fdffldc);
    entry.SetIdentity(row.fdffldc, free ? 1 : 0, 40);
    if (free)
        entry.SetDefinition(row.fdfbezc, row.fdftyps, row.fdflens, row.fdfflgi, row.fdfmnukeys, row.fdfscos,
                            row.fdfpatc, row.fdfppdc);
    else
        entry.SetPlainDefinition(row.fdftyps, row.fdflens, row.fdfflgi, row.fdfscos, row.fdfpatc, row.fdfppdc);
}

void UserFieldFromFieldType(const ftyData &row, UserFld2 &entry) {
    // The flag is passed as 1 directly, since "aflfldc" has an l at index 4 and would not pass the
    // name test.
    entry.SetIdentity(ZTWString(u"aflfldc"), 1, 80);
    entry.SetDefinition(row.ftybezc, row.ftytyps, row.ftylens, row.ftyflgi, row.ftymnukeys, row.ftyscos, row.ftypatc,
                        row.ftyppdc);
}
