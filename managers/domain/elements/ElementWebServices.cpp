// Element work handed to the server: the procedures run through the web-service session, which
// logs in when there is none and again when the session is lost. Nothing here touches the element
// cache; the caller applies what the server answered.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "managers/domain/elements/CopyElementProcedure.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/domain/elements/ElementWebProcedures.h"
#include "managers/domain/elements/GetSwitchoutProcedure.h"
#include "managers/domain/elements/SplitMergeEleProcedure.h"
#include "managers/domain/elements/SuggestSplitVariantsProcedure.h"
#include "managers/domain/elements/SyncProrefsProcedure.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"

// The procedure takes a list, so the single document is wrapped in one. If the call fails, rows
// keeps its former content, unlike in the methods here that empty their output first.
int32_t ElementMgrImpl::SyncElementReferences(const dokKeyObj &document, ZTObjArr &rows) {
    ZTObjArr documents;
    int32_t rc = documents.Add(document);
    if (rc)
        return rc;
    SyncProrefsProcedure procedure(Registry(), documents);
    rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    return rc ? rc : rows.CopyFrom(procedure.GetResultRows());
}

// The three outputs are emptied before the input is tested, so they are empty after a failed call
// as well as for a request with no element or no variants, which returns 0 without asking the
// server.
int32_t ElementMgrImpl::RunSplitMerge(const proKeyObj &element, const ZTObjArr &variants, int32_t split,
                                      ZTObjArr &created, ZTObjArr &changed, ZTObjArr &deleted) {
    created.Reset(0);
    changed.Reset(0);
    deleted.Reset(0);
    if (element.prokeyi == 0 || variants.GetCount() == 0)
        return 0;
    SplitMergeEleProcedure procedure(Registry(), element, variants, split);
    const int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    if (rc == 0)
        procedure.GetResults(created, changed, deleted);
    return rc;
}

int32_t ElementMgrImpl::SplitElement(const proKeyObj &element, const ZTObjArr &variants, ZTObjArr &created,
                                     ZTObjArr &changed, ZTObjArr &deleted) {
    return RunSplitMerge(element, variants, 1, created, changed, deleted);
}

// The element's prokavkeyi matters here, because a merge sends it as the element's own variant; a
// split does not send it.
int32_t ElementMgrImpl::MergeElements(const proKeyObj &element, const ZTObjArr &variants, ZTObjArr &created,
                                      ZTObjArr &changed, ZTObjArr &deleted) {
    return RunSplitMerge(element, variants, 0, created, changed, deleted);
}

// Zero keys and an empty target list are handled in the procedure's Run, which then succeeds
// without copying, and rows is replaced by an empty list. After an error rows is left untouched.
int32_t ElementMgrImpl::CopyElementRemote(int32_t prokeyi, int32_t kavkeyi, const ZTKeyArr &variants,
                                          const int32_t *flags, int32_t mode, int32_t resetWorkflow, int32_t move,
                                          int32_t document, ZTObjArr &rows, const ZTKeyArr &clearFields) {
    CopyElementProcedure procedure(Registry(), prokeyi, kavkeyi, variants, flags, mode, resetWorkflow, move, document,
                                   clearFields);
    const int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    return rc ? rc : rows.CopyFrom(procedure.GetResultRows());
}

int32_t ElementMgrImpl::GetSwitchout(const dokKeyObj &document, const kavKeyObj &baseVariant, ZTObjArr &rows) {
    rows.Reset(0);
    if (document.dokkeyi == 0 || document.dokkavkeyi == 0 || baseVariant.kavkeyi == 0)
        return 0;
    // The procedure fills rows directly, hence no copy after the call and the reset when it fails.
    GetSwitchoutProcedure procedure(Registry(), document, baseVariant, rows);
    const int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    if (rc)
        rows.Reset(0);
    return rc;
}

// Makes the call without testing the document; both callers return early when dokkeyi is 0.
int32_t ElementMgrImpl::FetchSplitSuggestions(const dokKeyObj &document, ZTObjArr &groups) {
    groups.Reset(0);
    SuggestSplitVariantsProcedure procedure(Registry(), document);
    const int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    return rc ? rc : groups.CopyFrom(procedure.GetGroups());
}

int32_t ElementMgrImpl::SuggestSplitVariants(const dokKeyObj &document, const proKeyObj &element, ZTObjArr &variants) {
    variants.Reset(0);
    if (document.dokkeyi == 0 || element.prokeyi == 0)
        return 0;
    ZTObjArr groups;
    int32_t rc = FetchSplitSuggestions(document, groups);
    // The element's group: the variant keys that follow its key, up to the next other entry.
    int32_t at = -1;
    // Leaves at on the entry behind the element's key. With the groups E1, V4, V5, E2, V6, E1
    // gives 1 and the loop below collects V4 and V5 until E2 ends it; E2 gives 4 and collects V6.
    // An element that is not listed leaves -1, so the loop below does not run and the result is an
    // empty list with code 0.
    for (int32_t i = 0; rc == 0 && at < 0 && i < groups.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(groups.GetAt(i));
        if (key && key->CompareKeys(element) == 0)
            at = i + 1;
    }
    for (int32_t i = at; rc == 0 && i >= 0 && i < groups.GetCount(); ++i) {
        const auto *variant = dynamic_cast<const kavKeyObj *>(groups.GetAt(i));
        if (!variant)
            break;
        rc = variants.Add(*variant);
    }
    if (rc)
        variants.Reset(0);
    return rc;
}

int32_t ElementMgrImpl::SuggestSplitElements(const dokKeyObj &document, ZTKeyArr &elements) {
    elements.FreeBlock();
    if (document.dokkeyi == 0)
        return 0;
    ZTObjArr groups;
    int32_t rc = FetchSplitSuggestions(document, groups);
    // An element counts only if a variant key follows it directly: E1, V4, E2, E3, V6 gives E1 and
    // E3. The last entry can have no follower, hence the bound i + 1. An element that heads
    // several groups is entered once, at its first place, as Find compares prokeyi.
    for (int32_t i = 0; rc == 0 && i + 1 < groups.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(groups.GetAt(i));
        if (key && dynamic_cast<const kavKeyObj *>(groups.GetAt(i + 1)) && elements.Find(key->prokeyi) < 0)
            rc = elements.Add(key->prokeyi);
    }
    // A list cut short by an error would look like a complete one, so it is given up.
    if (rc)
        elements.FreeBlock();
    return rc;
}
