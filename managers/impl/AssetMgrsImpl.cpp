// The keyword manager's insert, whose unused first argument differs from its class's method.
#include "managers/impl/SlwMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/btyData.h"
#include "datamodel/ktyData.h"
#include "managers/sql/SimpleSlwMgr.h"

int32_t SlwMgrImpl::InsertWords(int32_t, const btyKeyObj &type, const LBArray2 &words, ZTObjArr &keys) {
    SimpleSlwMgr sql(GetSessionSQLAccess(), Cache());
    // Keywords are not tied to a catalogue type.
    return sql.InsertWord(ktyKeyObj(), type, words, keys);
}
