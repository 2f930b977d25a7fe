// The hand-written operations of the probe data.
#include "managers/impl/ProbeStbMgrImpl.h"
#include "managers/sql/ProbeStbMgr.h"

#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/stbData.h"
#include "managers/sql/SqlIdioms.h"

namespace probe_hand {

// The marker :1 stands twice but takes one bind, so filter and new value are the same colour. Rows
// that already have it are not touched, nor are rows with NULL there, as <> does not match NULL.
constexpr char kMoveColour[] = "UPDATE %T SET stbcoli = :1 WHERE stbcoli <> :1";

} // namespace probe_hand

int32_t ProbeStbMgr::MoveColour(int32_t colour) {
    stbData row;
    return SqlExecute(*this, row, probe_hand::kMoveColour, {SqlBind::Int(1, colour)});
}

int32_t ProbeStbMgrImpl::Echo(int32_t value, int32_t &result) {
    result = value;
    return 0;
}

int32_t ProbeStbMgrImpl::CountColours(ZTKeyValueMap &counts) {
    return counts.Set(1, 2);
}
