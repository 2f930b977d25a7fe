/*
 * Reads two rows per document, the catalogue variant and then its catalogue, and collects the
 * positions whose type differs from the given one.
 */
#include "modules/export/ExportCatalogTypes.h"

#include "base/core/object/ZTErrors.h"
#include "datamodel/kavData.h"
#include "datamodel/katData.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/registry/DataModelFactory.h"

int32_t ExportDocumentsOfOtherType(DataModelFactory *factory, const std::vector<ExportChosenDocument> &documents,
                                   int32_t catalogType, std::vector<size_t> &others) {
    // Cleared before the first exit, so positions from an earlier call cannot survive an error.
    others.clear();
    if (!factory)
        return ZTErr::ALLOCERR;
    // Handed over only after the last read: if document 0 differs but the read for document 2
    // fails, others stays empty.
    std::vector<size_t> found;
    for (size_t i = 0; i < documents.size(); ++i) {
        kavData variant;
        if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(documents[i].variant), variant))
            return rc;
        katData catalog;
        if (const int32_t rc = ClientKatMgr(factory).LoadByKey(katKeyObj(variant.kavkatkeyi), catalog, 0))
            return rc;
        if (catalog.katktykeyi != catalogType)
            found.push_back(i);
    }
    others = found;
    return 0;
}
