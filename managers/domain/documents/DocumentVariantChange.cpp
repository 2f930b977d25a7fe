// Switching a loaded document to another catalogue variant: its placeholder texts are those of
// the new variant.
#include "managers/domain/documents/DocumentMgrImpl.h"

#include "datamodel/kavData.h"
#include "managers/domain/documents/PlaceholderEvaluator.h"
#include "managers/objects/Document.h"

int32_t DocumentMgrImpl::ChangeDocumentVariant(Document &document, const kavKeyObj &catalogVariant) {
    if (catalogVariant.kavkeyi == 0 || catalogVariant.kavkeyi == document.GetKavKeyValue())
        return 0;
    document.SetKavKey(catalogVariant);
    return LoadDocumentPlaceholderTexts(document);
}
