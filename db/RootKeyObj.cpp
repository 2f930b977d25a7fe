#include "db/RootKeyObj.h"

#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "platform/sys/Memory.h"

void *RootKeyObj::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void RootKeyObj::operator delete(void *block) noexcept {
    psys::Free(block);
}

RootKeyObj *RootKeyObj::Clone() const {
    return new RootKeyObj(rootkeyi);
}

int32_t RootKeyObj::ColumnType(int32_t i) const {
    return i == 0 ? SQL_BIND_INT : 0;
}

ZTString RootKeyObj::ColumnName(int32_t i) const {
    return i == 0 ? ZTString("rootkeyi") : ZTString();
}

int16_t RootKeyObj::ColumnFlags(int32_t i) const {
    return i == 0 ? static_cast<int16_t>(ZTCOL_KEY) : int16_t(0);
}

void *RootKeyObj::ColumnAddress(int32_t i) const {
    return i == 0 ? MemberAddress(&rootkeyi) : nullptr;
}

ZTDataSet2 *RootKeyObj::NewInstance() const {
    return new RootKeyObj(0);
}
