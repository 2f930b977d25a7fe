/*
 * Describes the rows of one table to code that knows only ZTDataSet2, once as the full row and
 * once as its key. Static column tables answer questions about name, type, length and flags, while
 * ColumnAddress gives the member behind the same index. NewKeyObj links the two classes by copying
 * the key columns of a full row into a key row. Objects come from the library allocator, so
 * creating one can give null.
 */
#include "db/cnfData.h"

#include "db/ZTColumnDesc.h"
#include "platform/sys/Memory.h"

namespace {

// The place in this array is the column index. ColumnAddress must map the same index to the same
// member, otherwise a value is stored under another column's name.
const ZTColumnDesc kCnfColumns[] = {
    {"cnfnamc", 14, 20, 1},
    {"cnfsecc", 14, 40, 1},
    {"cnftagc", 14, 40, 1},
    {"cnfvalc", 14, 2000, 0},
};
// The key class holds the first three columns.
const ZTColumnDesc kCnfKeyColumns[] = {
    {"cnfnamc", 14, 20, 1},
    {"cnfsecc", 14, 40, 1},
    {"cnftagc", 14, 40, 1},
};
const ZTColumnTable<4> kRow{kCnfColumns};
const ZTColumnTable<3> kKey{kCnfKeyColumns};
const char kTable[] = "cnf";

} // namespace

// --- cnfData ---

cnfData::cnfData(const cnfData &other)
    : ZTDataSet2(other), cnfnamc(other.cnfnamc), cnfsecc(other.cnfsecc), cnftagc(other.cnftagc),
      cnfvalc(other.cnfvalc) {}

cnfData &cnfData::operator=(const cnfData &other) {
    // The assignment covers the four columns and leaves the ZTDataSet2 part of the target as it
    // is.
    if (this != &other) {
        cnfnamc = other.cnfnamc;
        cnfsecc = other.cnfsecc;
        cnftagc = other.cnftagc;
        cnfvalc = other.cnfvalc;
    }
    return *this;
}

void *cnfData::operator new(std::size_t size) noexcept {
    // Because the operator is noexcept, a null result makes the new expression yield null without
    // running the constructor.
    return psys::Alloc(size);
}

void cnfData::operator delete(void *block) noexcept {
    psys::Free(block);
}

cnfData *cnfData::Clone() const {
    return new cnfData(*this);
}

const char *cnfData::TableName() const {
    return kTable;
}

int32_t cnfData::ColumnCount() const {
    return kRow.Count();
}

int32_t cnfData::ColumnType(int32_t i) const {
    return kRow.Type(i);
}

ZTString cnfData::ColumnName(int32_t i) const {
    return kRow.Name(i);
}

int16_t cnfData::ColumnFlags(int32_t i) const {
    return kRow.Flags(i);
}

int32_t cnfData::ColumnLength(int32_t i) const {
    return kRow.Length(i);
}

// The pointer is writable although the method is const, which lets generic code such as the stream
// reader fill the member. An index outside 0 to 3 gives null.
void *cnfData::ColumnAddress(int32_t i) const {
    switch (i) {
    case 0:
        return MemberAddress(&cnfnamc);
    case 1:
        return MemberAddress(&cnfsecc);
    case 2:
        return MemberAddress(&cnftagc);
    case 3:
        return MemberAddress(&cnfvalc);
    default:
        return nullptr;
    }
}

ZTDataSet2 *cnfData::NewInstance() const {
    return new cnfData();
}

ZTDataSet2 *cnfData::NewKeyObj() const {
    cnfKeyObj *key = new cnfKeyObj();
    // A failed allocation skips the copying and is passed on as null, so callers have to test the
    // result.
    if (key) {
        key->cnfnamc = cnfnamc;
        key->cnfsecc = cnfsecc;
        key->cnftagc = cnftagc;
    }
    return key;
}

// --- cnfKeyObj ---

cnfKeyObj::cnfKeyObj(const cnfKeyObj &other)
    : ZTDataSet2(other), cnfnamc(other.cnfnamc), cnfsecc(other.cnfsecc), cnftagc(other.cnftagc) {}

cnfKeyObj &cnfKeyObj::operator=(const cnfKeyObj &other) {
    if (this != &other) {
        cnfnamc = other.cnfnamc;
        cnfsecc = other.cnfsecc;
        cnftagc = other.cnftagc;
    }
    return *this;
}

void *cnfKeyObj::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void cnfKeyObj::operator delete(void *block) noexcept {
    psys::Free(block);
}

cnfKeyObj *cnfKeyObj::Clone() const {
    return new cnfKeyObj(*this);
}

const char *cnfKeyObj::TableName() const {
    return kTable;
}

int32_t cnfKeyObj::ColumnCount() const {
    return kKey.Count();
}

int32_t cnfKeyObj::ColumnType(int32_t i) const {
    return kKey.Type(i);
}

ZTString cnfKeyObj::ColumnName(int32_t i) const {
    return kKey.Name(i);
}

int16_t cnfKeyObj::ColumnFlags(int32_t i) const {
    return kKey.Flags(i);
}

int32_t cnfKeyObj::ColumnLength(int32_t i) const {
    return kKey.Length(i);
}

// The indexes match those of the full row for the three key columns; index 3, the value there,
// gives null here.
void *cnfKeyObj::ColumnAddress(int32_t i) const {
    switch (i) {
    case 0:
        return MemberAddress(&cnfnamc);
    case 1:
        return MemberAddress(&cnfsecc);
    case 2:
        return MemberAddress(&cnftagc);
    default:
        return nullptr;
    }
}

ZTDataSet2 *cnfKeyObj::NewInstance() const {
    return new cnfKeyObj();
}
