/*
 * Describes the rows of one table and their key to generic data-set code, which reaches the
 * columns by index. The constant tables hold each column's description, and ColumnAddress maps the
 * same index to the member with the value, so both must keep the same order. A row object makes
 * its own key object, and both answer with the same table name.
 */
#include "db/svwData.h"

#include "db/ZTColumnDesc.h"
#include "platform/sys/Memory.h"

namespace {

// The position here is the column index: 0 is svwtabc and 1 is svwmkyi, as in the switch of
// ColumnAddress. A new column needs an entry here, a case there and a new size for kRow.
const ZTColumnDesc kSvwColumns[] = {
    {"svwtabc", 14, 20, 1},
    {"svwmkyi", 2, 0, 0},
};
const ZTColumnDesc kSvwKeyColumns[] = {
    {"svwtabc", 14, 20, 1},
};
const ZTColumnTable<2> kRow{kSvwColumns};
const ZTColumnTable<1> kKey{kSvwKeyColumns};
const char kTable[] = "svw";

} // namespace

// --- svwData ---

svwData::svwData(const svwData &other) : ZTDataSet2(other), svwtabc(other.svwtabc), svwmkyi(other.svwmkyi) {}

// Takes over the two column values; the ZTDataSet2 part is not assigned, whereas the copy
// constructor passes it on.
svwData &svwData::operator=(const svwData &other) {
    if (this != &other) {
        svwtabc = other.svwtabc;
        svwmkyi = other.svwmkyi;
    }
    return *this;
}

void *svwData::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void svwData::operator delete(void *block) noexcept {
    psys::Free(block);
}

// The caller owns the copy. The class's operator new is noexcept, so a null block gives a null
// result and no constructor runs.
svwData *svwData::Clone() const {
    return new svwData(*this);
}

const char *svwData::TableName() const {
    return kTable;
}

int32_t svwData::ColumnCount() const {
    return kRow.Count();
}

int32_t svwData::ColumnType(int32_t i) const {
    return kRow.Type(i);
}

ZTString svwData::ColumnName(int32_t i) const {
    return kRow.Name(i);
}

int16_t svwData::ColumnFlags(int32_t i) const {
    return kRow.Flags(i);
}

int32_t svwData::ColumnLength(int32_t i) const {
    return kRow.Length(i);
}

void *svwData::ColumnAddress(int32_t i) const {
    switch (i) {
    case 0:
        return MemberAddress(&svwtabc);
    case 1:
        return MemberAddress(&svwmkyi);
    default:
        return nullptr;
    }
}

ZTDataSet2 *svwData::NewInstance() const {
    return new svwData();
}

// Builds the key object for this row by copying the key column; svwmkyi is left out. The caller
// owns the result and must expect null.
ZTDataSet2 *svwData::NewKeyObj() const {
    svwKeyObj *key = new svwKeyObj();
    if (key)
        key->svwtabc = svwtabc;
    return key;
}

// --- svwKeyObj ---

svwKeyObj::svwKeyObj(const svwKeyObj &other) : ZTDataSet2(other), svwtabc(other.svwtabc) {}

svwKeyObj &svwKeyObj::operator=(const svwKeyObj &other) {
    if (this != &other)
        svwtabc = other.svwtabc;
    return *this;
}

void *svwKeyObj::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void svwKeyObj::operator delete(void *block) noexcept {
    psys::Free(block);
}

svwKeyObj *svwKeyObj::Clone() const {
    return new svwKeyObj(*this);
}

const char *svwKeyObj::TableName() const {
    return kTable;
}

int32_t svwKeyObj::ColumnCount() const {
    return kKey.Count();
}

int32_t svwKeyObj::ColumnType(int32_t i) const {
    return kKey.Type(i);
}

ZTString svwKeyObj::ColumnName(int32_t i) const {
    return kKey.Name(i);
}

int16_t svwKeyObj::ColumnFlags(int32_t i) const {
    return kKey.Flags(i);
}

int32_t svwKeyObj::ColumnLength(int32_t i) const {
    return kKey.Length(i);
}

// Index 0 is the sole column of a key; any other index gives null.
void *svwKeyObj::ColumnAddress(int32_t i) const {
    switch (i) {
    case 0:
        return MemberAddress(&svwtabc);
    default:
        return nullptr;
    }
}

ZTDataSet2 *svwKeyObj::NewInstance() const {
    return new svwKeyObj();
}
