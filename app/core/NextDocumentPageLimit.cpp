/*
 * Asks the document manager for the page before the next document, through a session fetched from
 * the application at each call.
 */
#include "app/core/NextDocumentPageLimit.h"

#include "app/core/VeskLayoutApp.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/registry/DataModelFactory.h"

int32_t NextDocumentPageLimit::GetPageLimit(const dokKeyObj &document, int32_t &limit) {
    limit = -1;
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTErr::ALLOCERR;
    const int32_t rc = ClientDokMgr(factory).PageBeforeNextDocument(document, limit);
    // Puts back -1 in case the failed call wrote to the limit; since -1 also means that no
    // document follows, only the return code tells the two apart.
    if (rc != 0)
        limit = -1;
    return rc;
}
