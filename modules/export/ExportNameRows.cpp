/*
 * Gathers the names, page numbers and variant count for one export job from the keys in its
 * record. The document side is optional, and a failed read there just leaves defaults; the
 * catalogue is required, and its failure is returned.
 */
#include "modules/export/ExportNameRows.h"

#include "app/contracts/DocParam.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/kavData.h"
#include "datamodel/katData.h"
#include "datamodel/pagData.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientPagMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace export_name_rows {
// The customer whose file system takes short names.
constexpr int16_t kShortNamesCustomer = 4;
} // namespace export_name_rows

int32_t ExportReadNameRows(DataModelFactory *factory, const DocParam &param, ExportNameData &data) {
    // Reset before any exit, so nothing of a previous document remains.
    data = ExportNameData();
    if (!factory)
        return ZTErr::ALLOCERR;
    dvaData variant;
    dokData document;
    // The document and pagination reads are nested here because both keys need the variant's
    // dvadokkeyi.
    if (ClientDvaMgr(factory).LoadByKey(dvaKeyObj(param._nDvaKey), variant) == 0) {
        data.documentVariantName = variant.dvabezc;
        if (ClientDokMgr(factory).LoadByKey(dokKeyObj(variant.dvadokkeyi, param._nKavKey), document, 0) == 0) {
            data.firstPage = document.doksnei;
            data.lastPage = document.doksnli;
        }
        pagData pagination;
        // A key of 0 stands for no pagination, so no read is tried and folioPage keeps its
        // default.
        if (param._nPavKey != 0 &&
            ClientPagMgr(factory).LoadByKey(pagKeyObj(variant.dvadokkeyi, 0, param._nPavKey), pagination) == 0)
            data.folioPage = pagination.pagpags;
    }
    ClientCatalogMgr catalogs(factory);
    Catalog *catalog = catalogs.FindCatalog(katKeyObj(param._nKatKey));
    // Loaded only if the manager does not find it. A load that returns 0 but no catalogue becomes
    // ALLOCERR, so the pointer is valid below.
    if (!catalog)
        if (const int32_t rc = catalogs.LoadCatalog(katKeyObj(param._nKatKey), &catalog); rc != 0 || !catalog)
            return rc != 0 ? rc : ZTErr::ALLOCERR;
    data.catalogName = catalog->GetData().katbezc;
    // A variant the catalogue does not list leaves the name at its default; the count is filled
    // regardless.
    if (const CatalogVariant *listed = catalog->GetVariant(kavKeyObj(param._nContentKavKey)))
        data.catalogVariantName = listed->GetData().kavbezc;
    data.catalogVariantCount = catalog->GetVariantCount();
    data.shortNames = CentralConfig(factory).IsCustomer(export_name_rows::kShortNamesCustomer) ? 1 : 0;
    return 0;
}
