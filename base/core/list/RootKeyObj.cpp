#include "base/core/list/RootKeyObj.h"

#include "platform/sys/Memory.h"

namespace root_key_obj {

// The column codes of the record base: 2 an int32 member, flag 0x1 a key column.
constexpr int32_t kInt32Column = 2;
constexpr int16_t kKeyColumn = 0x1;

} // namespace root_key_obj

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
    return i == 0 ? root_key_obj::kInt32Column : 0;
}

ZTString RootKeyObj::ColumnName(int32_t i) const {
    return i == 0 ? ZTString("rootkeyi") : ZTString();
}

int16_t RootKeyObj::ColumnFlags(int32_t i) const {
    return i == 0 ? root_key_obj::kKeyColumn : int16_t(0);
}

void *RootKeyObj::ColumnAddress(int32_t i) const {
    return i == 0 ? MemberAddress(&rootkeyi) : nullptr;
}

ZTDataSet2 *RootKeyObj::NewInstance() const {
    return new RootKeyObj(0);
}
