/*
 * Gives records that describe their columns by index a common set of operations: they ask the
 * virtual slots for type, flags and address, then switch on the type to treat the untyped address
 * as the right member. The constructors and the destructor count living records, and the key
 * registry shared by all of them is deleted with the last one. GetKeyInfo fills that registry one
 * class at a time, and CompareKeys reads it to pair the key columns of two records. MergeChanges
 * builds on GetChangedColumns and CopyColumns, which work column by column through the same slots.
 */
#include "base/core/value/ZTDataSet2.h"

#include "base/core/value/ZTDataSetKeyComparator.h"

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/_CDSKeyInfo.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"
#include "base/core/value/ZTObjectBlob.h"
#include "platform/sys/Memory.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <new>

namespace {

// The code decides which type As casts a column address to, so it must match the member really
// stored there. The switches below pass over codes not listed here; a new one needs a case in
// ValuesEqual, ClearValue, CompareColumn, CopyColumns and the text conversions.
enum : int32_t {
    kInt16 = 1,
    kInt32 = 2,
    kReal3 = 3,
    kReal = 4,
    kString = 5,
    kDate = 6,
    kTime = 7,
    kDateTime = 8,
    kBlob = 9,
    kMemo = 10,
    kNumber = 12,
    kWString = 14,
};

constexpr int32_t kFlagKey = 0x1;
constexpr int32_t kFlagForeignKey = 0x8;

// Text from UTF-16 is made with the merged table; 8-bit text is read back as Western.
constexpr int32_t kToNarrow = ZTCodePageMerged;
constexpr int32_t kToWide = ZTCodePageWestern;

// Maps a class id to its _CDSKeyInfo. KeyRegistry makes it on demand and the last record takes it
// away, so a pointer from GetKeyInfo must not be kept beyond that.
ZTHashTable *g_keyRegistry = nullptr;
int32_t g_liveRecords = 0;

template <class T> T &As(void *p) {
    return *static_cast<T *>(p);
}

// Needs only operator< and avoids subtraction: INT32_MIN against 1 gives -1, where a difference
// would overflow. With bools, false comes first, which is how missing values are sorted ahead of
// present ones.
template <class T> int32_t ThreeWay(const T &a, const T &b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool IsRealType(int32_t type) {
    return type == kReal3 || type == kReal;
}

// Both addresses must be non-null and hold the given type; IsEqual has compared types and
// addresses before it calls this. Unlisted types count as equal, so they never make two records
// differ.
bool ValuesEqual(int32_t type, void *a, void *b) {
    switch (type) {
    case kInt16:
        return As<int16_t>(a) == As<int16_t>(b);
    case kInt32:
        return As<int32_t>(a) == As<int32_t>(b);
    case kReal3:
    case kReal:
        return As<double>(a) == As<double>(b);
    case kString:
        return ZTStringEqual(As<ZTString>(a), As<ZTString>(b));
    case kDate:
    case kTime:
    case kDateTime:
        return As<ZTDatum>(a).Compare(As<ZTDatum>(b)) == 0;
    case kBlob:
        return ZTBlobEqual(As<ZTBlob>(a), As<ZTBlob>(b));
    case kMemo:
        return As<ZTMemo>(a).IsEqual(As<ZTMemo>(b));
    case kNumber:
        return !As<ZTNumber>(a).Differs(As<ZTNumber>(b));
    case kWString:
        return ZTWStringEqual(As<ZTWString>(a), As<ZTWString>(b));
    default:
        return true;
    }
}

void ClearValue(int32_t type, void *p) {
    switch (type) {
    case kInt16:
        As<int16_t>(p) = 0;
        break;
    case kInt32:
        As<int32_t>(p) = 0;
        break;
    case kReal3:
    case kReal:
        std::memset(p, 0, sizeof(double));
        break;
    case kString:
        As<ZTString>(p).Empty();
        break;
    case kDate:
    case kTime:
    case kDateTime:
        As<ZTDatum>(p).SetNull();
        break;
    case kBlob:
        As<ZTBlob>(p).Clear();
        break;
    case kMemo:
        As<ZTMemo>(p).Clear();
        break;
    case kNumber:
        As<ZTNumber>(p).Clear();
        break;
    case kWString:
        As<ZTWString>(p).Empty();
        break;
    default:
        break;
    }
}

// Integer text as the C library's 32-bit long conversion reads it: white space and a sign
// first, then digits; only blanks and control characters may follow. Out-of-range values
// saturate as that conversion does.
int32_t ParseInteger(const char *text, int32_t &out) {
    // Set first, so a failed conversion leaves 0 behind and not the old value. Null and empty text
    // also give 0, but count as success.
    out = 0;
    if (!text || !*text)
        return 0;
    char *end = nullptr;
    long long value = std::strtoll(text, &end, 10);
    // For 12abc the conversion stops at the a, which is above 32, and the text is refused. The
    // unsigned cast matters for bytes over 127, which could otherwise be negative and pass as
    // control characters.
    for (const char *p = end; *p; ++p)
        if (static_cast<unsigned char>(*p) > 32)
            return ZTErr::NUM_CONVERR;
    if (value > INT32_MAX)
        value = INT32_MAX;
    else if (value < INT32_MIN)
        value = INT32_MIN;
    out = static_cast<int32_t>(value);
    return 0;
}

// The decimal separator is always the point, whatever the process locale says.
int32_t ParseReal(const char *text, double &out) {
    out = 0.0;
    if (!text || !*text)
        return 0;
    // Created once and kept for later calls. If it cannot be made, strtod is used and the process
    // locale does decide the separator.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    char *end = nullptr;
    double value = cLocale ? strtod_l(text, &end, cLocale) : std::strtod(text, &end);
    for (const char *p = end; *p; ++p)
        if (static_cast<unsigned char>(*p) > 32)
            return ZTErr::NUM_CONVERR;
    out = value;
    return 0;
}

// Steps shared by SetFromText and SetValue for the number columns.
int32_t SetNumberFromText(int32_t type, void *p, const char *text) {
    switch (type) {
    case kInt32:
        return ParseInteger(text, As<int32_t>(p));
    case kInt16: {
        int32_t value = 0;
        int32_t rc = ParseInteger(text, value);
        // A 16-bit column refuses what does not fit, while a 32-bit one saturates: 40000 gives
        // NUM_CONVERR and stores 0.
        if (rc == 0 && (value < -32768 || value > 32767))
            rc = ZTErr::NUM_CONVERR;
        As<int16_t>(p) = rc == 0 ? static_cast<int16_t>(value) : int16_t(0);
        return rc;
    }
    default:
        return ParseReal(text, As<double>(p));
    }
}

// Works on a copy, since ColumnEquals passes the live column values and a comparison must not
// change them.
ZTString NormalisedLineBreaks(const ZTString &text) {
    ZTString copy(text);
    copy.ReplaceLineBreaks("\n");
    return copy;
}

ZTWString NormalisedLineBreaks(const ZTWString &text) {
    ZTWString copy(text);
    copy.ReplaceLineBreaks(u"\n");
    return copy;
}

ZTHashTable *KeyRegistry() {
    if (!g_keyRegistry)
        g_keyRegistry = psys::New<ZTHashTable>(0);
    return g_keyRegistry;
}

_CDSKeyInfo *FindKeyInfo(int32_t classId) {
    ZTHashTable *registry = KeyRegistry();
    return registry ? static_cast<_CDSKeyInfo *>(registry->Find(classId)) : nullptr;
}

} // namespace

// --- lifecycle ------------------------------------------------------------------------------

ZTDataSet2::ZTDataSet2() {
    ++g_liveRecords;
    KeyRegistry();
}

ZTDataSet2::ZTDataSet2(const ZTDataSet2 &other) : ZTObject(other) {
    // A copy is one more living record, so it is counted too; otherwise the destructor would take
    // the registry away while records still exist.
    ++g_liveRecords;
    KeyRegistry();
}

ZTDataSet2::~ZTDataSet2() {
    if (g_liveRecords <= 0)
        return;
    // Deleting the registry with the last record also drops the cached key columns; the next
    // record constructed starts a new, empty one.
    if (--g_liveRecords == 0) {
        psys::Delete(g_keyRegistry);
        g_keyRegistry = nullptr;
    }
}

int32_t ZTDataSet2::GetLiveCount() {
    return g_liveRecords;
}

bool ZTDataSet2::HasKeyRegistry() {
    return g_keyRegistry != nullptr;
}

// --- slots with a base implementation -----------------------------------------------------

bool ZTDataSet2::IsEqual(const ZTObject &other) const {
    if (&other == this)
        return true;
    if (GetClassId() != other.GetClassId())
        return false;
    auto *record = dynamic_cast<const ZTDataSet2 *>(&other);
    return record && IsEqual(*record);
}

int32_t ZTDataSet2::Compare(const ZTObject &other) const {
    // Three-way throughout: a difference of two ids far apart overflows and misorders them.
    int32_t byClass = ThreeWay(GetClassId(), other.GetClassId());
    if (byClass != 0)
        return byClass;
    auto *record = dynamic_cast<const ZTDataSet2 *>(&other);
    if (!record)
        return ZTObject::Compare(other);
    int32_t count = ColumnCount();
    int32_t byCount = ThreeWay(count, record->ColumnCount());
    if (byCount != 0)
        return byCount;
    for (int32_t k = 0; k < count; ++k) {
        int32_t rc = CompareColumn(k, *record, k);
        if (rc != 0)
            return rc;
    }
    return 0;
}

// Returns the integer itself, or the string hash, of the column HashColumn picks. A column holding
// -1 gives the same result as having no hash column.
int32_t ZTDataSet2::HashValue() const {
    int32_t k = HashColumn();
    if (k < 0)
        return -1;
    void *p = ColumnAddress(k);
    if (!p)
        return -1;
    switch (ColumnType(k)) {
    case kInt16:
        return As<int16_t>(p);
    case kInt32:
        return As<int32_t>(p);
    case kString:
        return ZTStringHash(As<ZTString>(p));
    case kWString:
        return ZTWStringHash(As<ZTWString>(p));
    default:
        return -1;
    }
}

void ZTDataSet2::Clear() {
    for (int32_t i = 0, n = ColumnCount(); i < n; ++i)
        if (void *p = ColumnAddress(i))
            ClearValue(ColumnType(i), p);
}

void ZTDataSet2::ClearKey() {
    for (int32_t i = 0, n = ColumnCount(); i < n; ++i)
        if (ColumnFlags(i) & kFlagKey)
            if (void *p = ColumnAddress(i))
                ClearValue(ColumnType(i), p);
}

// Prefers the first key column that is not a foreign key and falls back on the first foreign one:
// with int32 key columns 0 (flags 0x9) and 1 (flags 0x1) the answer is 1.
int32_t ZTDataSet2::HashColumn() const {
    int32_t firstForeign = -1;
    for (int32_t i = 0, n = ColumnCount(); i < n; ++i) {
        int32_t flags = ColumnFlags(i);
        if (!(flags & kFlagKey))
            continue;
        int32_t type = ColumnType(i);
        // HashValue can hash just these four types; the two lists have to change together.
        if (type != kInt32 && type != kInt16 && type != kString && type != kWString)
            continue;
        if (!(flags & kFlagForeignKey))
            return i;
        if (firstForeign < 0)
            firstForeign = i;
    }
    return firstForeign;
}

const char *ZTDataSet2::TableName() const {
    return nullptr;
}

int32_t ZTDataSet2::ColumnLength(int32_t) const {
    return 0;
}

ZTDataSet2 *ZTDataSet2::NewKeyObj() const {
    return nullptr;
}

// --- text conversion ------------------------------------------------------------------------

ZTString ZTDataSet2::GetText(int32_t i) const {
    void *p = ColumnAddress(i);
    if (!p)
        return ZTString();
    int32_t type = ColumnType(i);
    switch (type) {
    case kInt16:
        return ZTStringFromShort(As<int16_t>(p));
    case kInt32:
        return ZTStringFromLong(As<int32_t>(p));
    case kReal3:
    case kReal:
        return ZTStringFromDouble(As<double>(p));
    case kString:
        return As<ZTString>(p);
    case kDate:
    case kTime:
    case kDateTime: {
        const ZTDatum &date = As<ZTDatum>(p);
        if (date.IsNull())
            return ZTString();
        if (type == kDate)
            return date.FormatDate();
        return type == kTime ? date.FormatTime() : date.FormatDateTime();
    }
    case kNumber:
        return As<ZTNumber>(p).GetText();
    case kWString:
        return ZTWideToString(As<ZTWString>(p), kToNarrow);
    default:
        return ZTString();
    }
}

ZTWString ZTDataSet2::GetWText(int32_t i) const {
    void *p = ColumnAddress(i);
    if (!p)
        return ZTWString();
    switch (ColumnType(i)) {
    case kInt16:
        return ZTWStringFromShort(As<int16_t>(p));
    case kInt32:
        return ZTWStringFromLong(As<int32_t>(p));
    case kReal3:
    case kReal:
        return ZTWStringFromDouble(As<double>(p));
    case kWString:
        return As<ZTWString>(p);
    // The rest goes through the virtual GetText, so a class that overrides it changes the wide
    // text of these columns too.
    default:
        return ZTStringToWide(GetText(i), kToWide);
    }
}

int32_t ZTDataSet2::SetFromText(int32_t i, const char *text) {
    void *p = ColumnAddress(i);
    if (!p)
        return ZTErr::SQL_OUTIDX;
    int32_t type = ColumnType(i);
    switch (type) {
    case kInt16:
    case kInt32:
    case kReal3:
    case kReal:
        return SetNumberFromText(type, p, text);
    case kString:
        As<ZTString>(p).AssignText(text);
        return 0;
    case kDate:
    case kTime:
    case kDateTime:
        return As<ZTDatum>(p).SetText(text);
    case kNumber:
        return As<ZTNumber>(p).SetTextA(text ? text : "");
    case kWString:
        As<ZTWString>(p) = ZTStringToWide(text ? text : "", kToWide);
        return 0;
    // Blob, memo and unlisted columns keep their value, and the call still returns 0.
    default:
        return 0;
    }
}

int32_t ZTDataSet2::SetValue(int32_t i, const ZTWString &text) {
    void *p = ColumnAddress(i);
    if (!p)
        return ZTErr::SQL_OUTIDX;
    int32_t type = ColumnType(i);
    // Stored directly: a detour through the 8-bit text of kToNarrow could lose characters.
    if (type == kWString) {
        As<ZTWString>(p) = text;
        return 0;
    }
    ZTString narrow = ZTWideToString(text, kToNarrow);
    // Numbers skip the virtual slot, so an override of SetFromText does not see them when they
    // arrive here.
    if (type == kInt16 || type == kInt32 || IsRealType(type))
        return SetNumberFromText(type, p, narrow.GetText());
    // Through the slot, so that a class overriding it serves both.
    return SetFromText(i, narrow.GetText());
}

// --- record operations ----------------------------------------------------------------------

bool ZTDataSet2::IsEqual(const ZTDataSet2 &other) const {
    if (&other == this)
        return true;
    int32_t count = ColumnCount();
    if (count != other.ColumnCount())
        return false;
    for (int32_t k = 0; k < count; ++k) {
        int32_t type = ColumnType(k);
        if (type != other.ColumnType(k))
            return false;
        void *a = ColumnAddress(k);
        void *b = other.ColumnAddress(k);
        // Two missing addresses count as equal, one missing address as a difference; ValuesEqual
        // must not be given a null pointer.
        if (!a || !b) {
            if (a != b)
                return false;
            continue;
        }
        if (!ValuesEqual(type, a, b))
            return false;
    }
    return true;
}

int32_t ZTDataSet2::FindColumn(const char *name) const {
    if (!name)
        return -1;
    for (int32_t i = 0, n = ColumnCount(); i < n; ++i)
        if (ColumnName(i).EqualsText(name))
            return i;
    return -1;
}

int32_t ZTDataSet2::HasKey() const {
    for (int32_t i = 0, n = ColumnCount(); i < n; ++i)
        if (ColumnFlags(i) & kFlagKey)
            return 1;
    return 0;
}

int32_t ZTDataSet2::GetKeyColumns(ZTKeyArr &out) const {
    // Emptied first, then filled in ascending column order; after a failed Add it holds just the
    // columns added so far.
    out.FreeBlock();
    for (int32_t i = 0, n = ColumnCount(); i < n; ++i) {
        if (!(ColumnFlags(i) & kFlagKey))
            continue;
        int32_t rc = out.Add(i);
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t ZTDataSet2::CompareColumn(int32_t i, const ZTDataSet2 &other, int32_t j) const {
    int32_t type = ColumnType(i);
    int32_t otherType = other.ColumnType(j);
    // Different types are ordered by their code and never compared by value, so a column of type 3
    // sorts before one of type 4 though both hold a double.
    if (type != otherType)
        return type - otherType;
    void *a = ColumnAddress(i);
    void *b = other.ColumnAddress(j);
    if (!a || !b)
        return ThreeWay(a != nullptr, b != nullptr);
    switch (type) {
    case kInt16:
        // Cannot overflow once widened: 32767 - (-32768) is 65535.
        return int32_t(As<int16_t>(a)) - int32_t(As<int16_t>(b));
    case kInt32:
        return ThreeWay(As<int32_t>(a), As<int32_t>(b));
    case kReal3:
    case kReal:
        return ThreeWay(As<double>(a), As<double>(b));
    case kString:
        return As<ZTString>(a).Compare(As<ZTString>(b));
    case kDate:
    case kTime:
    case kDateTime:
        return As<ZTDatum>(a).Compare(As<ZTDatum>(b));
    case kBlob:
        // Blobs are ordered by checksum, so 0 here says only that the checksums match;
        // ColumnEquals asks ZTBlobEqual instead.
        return ThreeWay(As<ZTBlob>(a).GetChecksum(), As<ZTBlob>(b).GetChecksum());
    case kMemo:
        return As<ZTMemo>(a).Compare(As<ZTMemo>(b));
    case kNumber:
        return As<ZTNumber>(a).Compare(As<ZTNumber>(b));
    case kWString:
        return As<ZTWString>(a).Compare(As<ZTWString>(b));
    default:
        return 0;
    }
}

int32_t ZTDataSet2::ColumnEquals(int32_t i, const ZTDataSet2 &other, int32_t j) const {
    int32_t type = ColumnType(i);
    if (type != other.ColumnType(j))
        return 0;
    void *a = ColumnAddress(i);
    void *b = other.ColumnAddress(j);
    if (!a || !b)
        return a == b ? 1 : 0;
    switch (type) {
    case kString: {
        const ZTString &x = As<ZTString>(a);
        const ZTString &y = As<ZTString>(b);
        return ZTStringEqual(x, y) || ZTStringEqual(NormalisedLineBreaks(x), NormalisedLineBreaks(y)) ? 1 : 0;
    }
    case kWString: {
        const ZTWString &x = As<ZTWString>(a);
        const ZTWString &y = As<ZTWString>(b);
        return ZTWStringEqual(x, y) || ZTWStringEqual(NormalisedLineBreaks(x), NormalisedLineBreaks(y)) ? 1 : 0;
    }
    case kBlob:
        return ZTBlobEqual(As<ZTBlob>(a), As<ZTBlob>(b)) ? 1 : 0;
    default:
        return CompareColumn(i, other, j) == 0 ? 1 : 0;
    }
}

// --- key information and key order ---------------------------------------------------------

_CDSKeyInfo *ZTDataSet2::GetKeyInfo() const {
    // The column flags are read once per class id, from whichever record asks first, and the
    // result serves all later ones. Every record of a class must therefore describe the same key
    // columns.
    int32_t classId = GetClassId();
    if (_CDSKeyInfo *info = FindKeyInfo(classId))
        return info;
    ZTHashTable *registry = KeyRegistry();
    if (!registry)
        return nullptr;
    auto *info = new (std::nothrow) _CDSKeyInfo(classId);
    if (!info)
        return nullptr;
    ZTKeyArr &columns = info->GetKeyColumnList();
    int32_t rc = GetKeyColumns(columns);
    // A class without key columns is compared by all its columns, in index order.
    if (rc == 0 && columns.GetCount() == 0)
        for (int32_t i = 0, n = ColumnCount(); i < n && rc == 0; ++i)
            rc = columns.Add(i);
    if (rc == 0)
        rc = registry->Insert(info);
    // Any failure throws the new entry away, so a half-filled column list is never used and a
    // later call can try again.
    if (rc != 0) {
        delete info;
        return nullptr;
    }
    return info;
}

// Walks the two key column lists side by side, pairing them by position and not by column index: a
// row with key columns 0 and 3 against a key object with 0 and 1 compares 0 with 0, then 3 with 1.
// The first difference decides. If key information cannot be made, the answer is -1 whichever way
// round the records stand.
int32_t ZTDataSet2::CompareKeys(const ZTDataSet2 &other) const {
    int32_t a = GetClassId();
    int32_t b = other.GetClassId();
    _CDSKeyInfo *mine = GetKeyInfo();
    if (!mine)
        return -1;
    const ZTKeyArr *theirColumns = &mine->GetKeyColumnList();
    if (a != b) {
        _CDSKeyInfo *theirs = nullptr;
        // A pair already found to match skips the table name and count tests below.
        if (mine->GetCompatibleList().Find(b) >= 0) {
            theirs = other.GetKeyInfo();
            if (!theirs)
                return -1;
        } else {
            const char *nameA = TableName();
            const char *nameB = other.TableName();
            // A record without a table name comes before one with a name.
            if (!nameA && nameB)
                return -1;
            if (nameA && !nameB)
                return 1;
            // Records of different tables are ordered by class id; their key values are not looked
            // at. Two classes without a table name pass on to the count test.
            if (nameA && nameB && std::strcmp(nameA, nameB) != 0)
                return ThreeWay(a, b);
            theirs = other.GetKeyInfo();
            if (!theirs)
                return -1;
            // Settled once per pair and remembered on both sides.
            if (theirs->GetKeyColumnList().GetCount() != mine->GetKeyColumnList().GetCount())
                return ThreeWay(a, b);
            // Equal counts make it valid to read both lists with one index in the loop below.
            mine->GetCompatibleList().AddUnique(b);
            theirs->GetCompatibleList().AddUnique(a);
        }
        theirColumns = &theirs->GetKeyColumnList();
    }
    const ZTKeyArr &myColumns = mine->GetKeyColumnList();
    int32_t rc = 0;
    for (int32_t n = 0; n < myColumns.GetCount() && rc == 0; ++n)
        rc = CompareColumn(myColumns.GetAt(n), other, theirColumns->GetAt(n));
    return rc;
}

ZTString ZTDataSet2::DescribeKey() const {
    // The empty text doubles as the sign that nothing was written yet, both for the separator and
    // for the fallback after the first loop. Two key columns read as ID=7, CODE='A1'.
    ZTString text;
    int32_t count = ColumnCount();
    auto describe = [&](int32_t i, bool cut) {
        int32_t type = ColumnType(i);
        ZTString value = GetText(i);
        // Cut values keep 20 characters plus three points; key values are passed with cut false
        // and stay whole, since they identify the record.
        if (cut && value.GetLength() > 20) {
            value = value.Mid(0, 20);
            value.AppendText("...");
        }
        if (!text.IsEmpty())
            text.AppendText(", ");
        text.Append(ColumnName(i));
        text.AppendChar('=');
        bool quoted = type == kString || type == kWString;
        if (quoted)
            text.AppendChar('\'');
        text.Append(value);
        if (quoted)
            text.AppendChar('\'');
    };
    for (int32_t i = 0; i < count; ++i)
        if (ColumnFlags(i) & kFlagKey)
            describe(i, false);
    if (text.IsEmpty())
        for (int32_t i = 0; i < count; ++i)
            if (ColumnType(i) != kBlob && ColumnType(i) != kMemo)
                describe(i, true);
    return text;
}

// --- changes and merging ------------------------------------------------------------------

int32_t ZTDataSet2::GetChangedColumns(const ZTDataSet2 &other, ZTKeyArr &out, const ZTKeyArr *skip) const {
    out.FreeBlock();
    int32_t count = ColumnCount();
    // Records that cannot be matched column by column give an empty list and 0, the same answer as
    // two equal records.
    if (GetClassId() != other.GetClassId() || count != other.ColumnCount())
        return 0;
    for (int32_t k = 0; k < count; ++k) {
        if (skip && skip->Find(k) >= 0)
            continue;
        // A column whose type differs is left out and not reported as changed; CopyColumns would
        // skip it as well.
        if (ColumnType(k) != other.ColumnType(k) || ColumnEquals(k, other, k))
            continue;
        int32_t rc = out.Add(k);
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t ZTDataSet2::CopyColumns(const ZTDataSet2 &other, const ZTKeyArr &columns) {
    int32_t count = ColumnCount();
    if (GetClassId() != other.GetClassId() || count != other.ColumnCount())
        return 0;
    int32_t rc = 0;
    // Stops at the first failing copy; columns handled before it keep their new values.
    for (int32_t n = 0; n < columns.GetCount() && rc == 0; ++n) {
        int32_t k = columns.GetAt(n);
        int32_t type = ColumnType(k);
        void *to = ColumnAddress(k);
        void *from = other.ColumnAddress(k);
        if (!to || !from || to == from || type != other.ColumnType(k))
            continue;
        switch (type) {
        case kInt16:
            As<int16_t>(to) = As<int16_t>(from);
            break;
        case kInt32:
            As<int32_t>(to) = As<int32_t>(from);
            break;
        case kReal3:
        case kReal:
            std::memcpy(to, from, sizeof(double));
            break;
        case kString:
            As<ZTString>(to) = As<ZTString>(from);
            break;
        case kWString:
            As<ZTWString>(to) = As<ZTWString>(from);
            break;
        case kDate:
        case kTime:
        case kDateTime:
            As<ZTDatum>(to) = As<ZTDatum>(from);
            break;
        case kBlob: {
            // A blob is written into a temporary ZTBinary and read back into the target, so there
            // are two steps that can fail, and the second runs only after the first succeeded.
            ZTBinary stored;
            rc = WriteObjectToBlob(As<ZTBlob>(from), stored);
            if (rc == 0)
                rc = ReadObjectFromBlob(stored, As<ZTBlob>(to));
            break;
        }
        case kMemo:
            rc = As<ZTMemo>(to).Assign(As<ZTMemo>(from));
            break;
        case kNumber:
            As<ZTNumber>(to) = As<ZTNumber>(from);
            break;
        default:
            break;
        }
    }
    return rc;
}

// Works on lists of column indexes. Take an ancestor 1, 2, 3, 4, a changed record 1, 6, 9, 8 and
// this record 1, 5, 9, 4. Columns 1, 2 and 3 are pending; this record has itself changed 1 and 2;
// column 2 holds 9 on both sides, so only column 1 clashes. With a conflicts list, columns 2 and 3
// are copied, column 1 is listed, and the result is DATASET_VERSDIFF; the record ends as 1, 5, 9,
// 8.
int32_t ZTDataSet2::MergeChanges(const ZTDataSet2 &ancestor, const ZTDataSet2 &changed, const ZTKeyArr *ignore,
                                 ZTKeyArr *conflicts) {
    if (conflicts)
        conflicts->FreeBlock();
    ZTKeyArr pending;
    int32_t rc = ancestor.GetChangedColumns(changed, pending);
    pending.SetSorted(1);
    // Ignored columns leave the list before clashes are sought, so they are neither applied nor
    // reported.
    if (rc == 0 && ignore)
        rc = pending.SetDifference(pending, *ignore);
    ZTKeyArr clashing;
    if (rc == 0)
        rc = clashing.CopyFrom(pending);
    if (rc == 0 && clashing.GetCount() > 0) {
        ZTKeyArr mine;
        rc = GetChangedColumns(ancestor, mine);
        if (rc == 0)
            rc = clashing.SetIntersection(clashing, mine);
        // Both sides changed these columns; those changed to the same value are no conflict and
        // drop out here.
        if (rc == 0 && clashing.GetCount() > 0) {
            ZTKeyArr differing;
            rc = GetChangedColumns(changed, differing);
            if (rc == 0)
                rc = clashing.SetIntersection(clashing, differing);
        }
    }
    if (rc != 0)
        return rc;
    if (conflicts)
        rc = conflicts->CopyFrom(clashing);
    // Without a list the caller could not learn which columns were left out, so a clash then
    // leaves the record untouched.
    if (rc == 0 && (conflicts || clashing.GetCount() == 0)) {
        rc = pending.SetDifference(pending, clashing);
        if (rc == 0)
            rc = CopyColumns(changed, pending);
    }
    if (rc == 0 && clashing.GetCount() > 0)
        return ZTErr::DATASET_VERSDIFF;
    return rc;
}

// --- comparator -----------------------------------------------------------------------------

int32_t ZTDataSetKeyComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    // Nulls, and objects for which AsDataSet gives null, sort before records and are equal among
    // themselves.
    const ZTDataSet2 *left = a ? a->AsDataSet() : nullptr;
    const ZTDataSet2 *right = b ? b->AsDataSet() : nullptr;
    if (!left || !right)
        return ThreeWay(left != nullptr, right != nullptr);
    return left->CompareKeys(*right);
}
