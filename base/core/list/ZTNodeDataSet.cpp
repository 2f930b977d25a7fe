#include "base/core/list/ZTNodeDataSet.h"

#include "base/core/list/ZTNodeKeyObj.h"

#include <new>

namespace zt_node_data_set {

// The column codes of the record base: 2 an int32 member, 14 a ZTWString; flag 0x1 a key column.
constexpr int32_t kInt32Column = 2;
constexpr int32_t kWideTextColumn = 14;
constexpr int16_t kKeyColumn = 0x1;

} // namespace zt_node_data_set

ZTNodeDataSet *ZTNodeDataSet::Clone() const {
    return new (std::nothrow) ZTNodeDataSet(*this);
}

int32_t ZTNodeDataSet::ColumnType(int32_t i) const {
    return i == 0 ? zt_node_data_set::kInt32Column : i == 1 ? zt_node_data_set::kWideTextColumn : 0;
}

ZTString ZTNodeDataSet::ColumnName(int32_t i) const {
    return i == 0 ? ZTString("nNodekey") : i == 1 ? ZTString("aName") : ZTString();
}

int16_t ZTNodeDataSet::ColumnFlags(int32_t i) const {
    return i == 0 ? zt_node_data_set::kKeyColumn : int16_t(0);
}

void *ZTNodeDataSet::ColumnAddress(int32_t i) const {
    return i == 0 ? MemberAddress(&nNodekey) : i == 1 ? MemberAddress(&aName) : nullptr;
}

ZTDataSet2 *ZTNodeDataSet::NewInstance() const {
    return new (std::nothrow) ZTNodeDataSet(0, ZTWString(), m_classId);
}

ZTDataSet2 *ZTNodeDataSet::NewKeyObj() const {
    return new (std::nothrow) ZTNodeKeyObj(nNodekey);
}
