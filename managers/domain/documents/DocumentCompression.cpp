/*
 * Hands a document list to the compression procedure and runs it through the web service connect
 * manager, while an empty list returns 0 before either is built.
 */
#include "managers/domain/documents/DocumentMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "managers/domain/documents/CompressDocumentsProcedure.h"
#include "managers/domain/documents/DocumentCompressorMgrImpl.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"

int32_t DocumentMgrImpl::CompressDocuments(const ZTObjArr &documents) {
    if (documents.GetCount() == 0)
        return 0;
    CompressDocumentsProcedure procedure(Registry(), documents);
    return ClientWebServiceConnectMgr(Registry()).Execute(procedure);
}
