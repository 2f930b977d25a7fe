// The article assignments of a set of components: their distinct keys in ascending order go
// into one list load.
#include "managers/sql/SimpleKazMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/kazData.h"
#include "datamodel/komData.h"

int32_t SimpleKazMgr::LoadByKomKeys(const ZTObjArr &components, ZTObjArr &rows) {
    ZTKeyArr keys;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < components.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i)))
            rc = keys.AddUnique(key->komkeyi);
    if (rc) {
        rows.Reset(0);
        return rc;
    }
    keys.Sort();
    return LoadByKomList(keys, rows);
}
