#include "db/LongKeyObj.h"

#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "platform/sys/Memory.h"

void *LongKeyObj::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void LongKeyObj::operator delete(void *block) noexcept {
    psys::Free(block);
}

LongKeyObj *LongKeyObj::Clone() const {
    return new LongKeyObj(keyi, m_classId);
}

int32_t LongKeyObj::ColumnType(int32_t i) const {
    return i == 0 ? SQL_BIND_INT : 0;
}

ZTString LongKeyObj::ColumnName(int32_t i) const {
    return i == 0 ? ZTString("keyi") : ZTString();
}

int16_t LongKeyObj::ColumnFlags(int32_t i) const {
    return i == 0 ? static_cast<int16_t>(ZTCOL_KEY) : int16_t(0);
}

void *LongKeyObj::ColumnAddress(int32_t i) const {
    return i == 0 ? MemberAddress(&keyi) : nullptr;
}

ZTDataSet2 *LongKeyObj::NewInstance() const {
    return new LongKeyObj(0, m_classId);
}
