#include "base/core/list/ZTNodeKeyObj.h"

#include <new>

namespace zt_node_key_obj {

// The column codes of the record base: 2 an int32 member, flag 0x1 a key column.
constexpr int32_t kInt32Column = 2;
constexpr int16_t kKeyColumn = 0x1;

} // namespace zt_node_key_obj

ZTNodeKeyObj *ZTNodeKeyObj::Clone() const {
    return new (std::nothrow) ZTNodeKeyObj(*this);
}

int32_t ZTNodeKeyObj::ColumnType(int32_t i) const {
    return i == 0 ? zt_node_key_obj::kInt32Column : 0;
}

ZTString ZTNodeKeyObj::ColumnName(int32_t i) const {
    return i == 0 ? ZTString("nNodekey") : ZTString();
}

int16_t ZTNodeKeyObj::ColumnFlags(int32_t i) const {
    return i == 0 ? zt_node_key_obj::kKeyColumn : int16_t(0);
}

void *ZTNodeKeyObj::ColumnAddress(int32_t i) const {
    return i == 0 ? MemberAddress(&nNodekey) : nullptr;
}

ZTDataSet2 *ZTNodeKeyObj::NewInstance() const {
    return new (std::nothrow) ZTNodeKeyObj(0);
}
