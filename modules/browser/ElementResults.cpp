/*
 * Turns element keys into the rows a user gets to see, and rows back into keys. PostProcessKeys
 * loads the rows, runs the two filters of the element module and then cuts the list;
 * KeepAccessibleProjects goes from rows to keys and does its own check against the projects the
 * rights manager reports. Both clear their output first and return the first error.
 */
#include "modules/browser/ElementResults.h"

#include "app/contracts/IModElement.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <set>

namespace element_results {

int32_t PostProcessKeys(DataModelFactory &factory, IModElement &elements, int32_t catalogType, const ZTObjArr &keys,
                        ZTObjArr &rows, int32_t &limited) {
    rows.Reset(0);
    limited = 0;
    if (keys.GetCount() == 0)
        return 0;
    int32_t rc = ClientProMgr(&factory).LoadByKeyList(keys, rows);
    if (rc == 0)
        rc = elements.FilterByUserClusters(rows);
    if (rc == 0 && catalogType != 0)
        rc = elements.FilterByCatalogTypeRights(ktyKeyObj(catalogType), rows);
    // The cut comes after the filters, so only rows that passed them count: 1200 keys with 900
    // passing give 900 rows and limited 0, while 1100 passing give 1000 rows and limited 1.
    while (rc == 0 && rows.GetCount() > kMaxElements) {
        rows.DeleteAt(rows.GetCount() - 1);
        limited = 1;
    }
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t KeepAccessibleProjects(DataModelFactory &factory, int32_t catalogType, const ZTObjArr &rows, ZTObjArr &keys) {
    keys.Reset(0);
    std::set<int32_t> accessible;
    if (catalogType != 0) {
        LBObjArr names;
        if (const int32_t rc = ClientRightsMgr(&factory).GetUserCatalogs(ktyKeyObj(catalogType), names))
            return rc;
        // The cast passes over a null entry or one of another class.
        for (int32_t i = 0; i < names.GetCount(); ++i)
            if (const auto *project = dynamic_cast<const katKeyObj *>(names.GetDataSet(i)))
                accessible.insert(project->katkeyi);
    }
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto &row = *static_cast<const proData *>(rows.GetAt(i));
        // Only "no project type" means no filter; no accessible project keeps nothing.
        if (catalogType != 0 && accessible.count(row.prokatkeyi) == 0)
            continue;
        if (const int32_t rc = keys.Add(proKeyObj(row.prokeyi, row.prokavkeyi)))
            return rc;
    }
    return 0;
}

} // namespace element_results
