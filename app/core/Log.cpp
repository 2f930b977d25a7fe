/*
 * Holds the copying of a log entry and the reads that turn its document file key into a variant
 * name and a page range. The constructor runs these reads at once, and they can be repeated later
 * through another registry. They form a chain from the file row to the variant, the document
 * variant and the document, where each load takes its key from rows loaded before it.
 */
#include "app/core/Log.h"

#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/kavData.h"
#include "ix/core/IxAlert.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/registry/DataModelFactory.h"

Log::Log(DataModelFactory *factory_, const dvfKeyObj &documentFile, const vgbKeyObj &templ)
    : factory(factory_), documentFileKey(documentFile), templateKey(templ) {
    ReadDocumentInfo();
}

// The texts are copied with the rest, so that a copy reads as its original.
Log::Log(const Log &other) : ZTUnknown(), factory(other.factory) {
    *this = other;
}

Log &Log::operator=(const Log &other) {
    if (&other == this)
        return *this;
    factory = other.factory;
    reservedWord = other.reservedWord;
    changeState.SetState(other.changeState.GetState());
    marker = other.marker;
    kind = other.kind;
    documentFileKey = other.documentFileKey;
    templateKey = other.templateKey;
    pageItem = other.pageItem;
    componentKey = other.componentKey;
    elementKey = other.elementKey;
    correctionKey = other.correctionKey;
    articleKey = other.articleKey;
    value1 = other.value1;
    value2 = other.value2;
    variantName = other.variantName;
    workingPages = other.workingPages;
    secondState.SetState(other.secondState.GetState());
    category = other.category;
    objectText = other.objectText;
    message = other.message;
    return *this;
}

Log::~Log() = default;

void Log::ReadDocumentInfo() {
    ReadDocumentInfo(factory);
}

void Log::ReadDocumentInfo(ZTUnknown *registry) {
    variantName.Empty();
    workingPages.Empty();
    // Both texts are already empty here, so an entry without a file keeps nothing from an earlier
    // read.
    if (documentFileKey.dvfkeyi == 0 || !registry)
        return;
    dvfData file;
    int32_t rc = ClientDvfMgr(registry).LoadByKey(documentFileKey, file, 0);
    kavData variant;
    if (rc == 0 && (rc = ClientKavMgr(registry).LoadByKey(kavKeyObj(file.dvfkavkeyi), variant)) == 0)
        variantName = variant.kavbezc;
    dvaData documentVariant;
    if (rc == 0)
        rc = ClientDvaMgr(registry).LoadByKey(dvaKeyObj(file.dvfdvakeyi), documentVariant);
    dokData document;
    if (rc == 0)
        rc = ClientDokMgr(registry).LoadByKey(dokKeyObj(documentVariant.dvadokkeyi, file.dvfkavkeyi), document, 0);
    // The chain stops at its first error. A variant name that was read before it stays, while the
    // pages remain empty.
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    workingPages.Format(u"%ld", static_cast<long>(document.doksnei));
    // First page 12 and last page 15 give "12 - 15"; 12 and 12 give just "12".
    if (document.doksnli != document.doksnei) {
        ZTWString last;
        last.Format(u" - %ld", static_cast<long>(document.doksnli));
        workingPages += last;
    }
}
