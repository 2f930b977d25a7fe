/*
 * Gathers what the synchronisation dialog needs for the selected documents and hands it to the
 * routine held in the hook slot. The source is the top variant, and the other variants of the
 * catalogue's list are the targets. Work plans come from the catalogue's cluster or type, while
 * the preset plans and the equivalence flag come from the documents themselves. Any load error
 * ends the call before the dialog is run.
 */
#include "modules/docpalette/PalDocumentSynch.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/abpData.h"
#include "datamodel/cltData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/wobData.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/ClientAbpMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/JobRightsMgr.h"
#include "modules/docpalette/PalDocument.h"

constinit ZTHookSlot<PalDocumentSynchRoutines> PalDocumentSynchSlot("PalDocumentSynchSlot");

namespace pal_document_synch {

constexpr int16_t kDocumentWorkflow = 150;

// Follows the documents' values: the first non-zero one, and mixed once another differs.
struct Common {
    int32_t value = 0;
    bool mixed = false;
    // Only leading zeros are passed over: 0, 7, 7 gives 7, but 7, 0 counts as mixed and Get then
    // answers 0, the same as when no document has a value.
    void Take(int32_t next) {
        if (mixed)
            return;
        if (value == 0)
            value = next;
        else if (next != value)
            mixed = true;
    }
    int32_t Get() const { return mixed ? 0 : value; }
};

} // namespace pal_document_synch

using namespace pal_document_synch;

int32_t PalDocument::SynchronizeDocuments() {
    const auto run = PalDocumentSynchSlot.Get().synchronize;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    // Without a routine, a factory, a selection, a source variant or a catalogue there is nothing
    // to do, and the caller sees success rather than an error.
    if (!run || !factory || m_selectedDocuments.GetCount() == 0 || m_topVariantKey == 0 || m_katKey == 0)
        return 0;
    LBArray2 variants;
    if (const int32_t rc = FillVariantList(m_katKey, ZTObjArr(), variants))
        return rc;
    ZTKeyArr targets;
    for (int32_t i = 0; i < variants.GetCount(); ++i)
        if (variants.GetKeyAt(i) != m_topVariantKey)
            if (const int32_t rc = targets.Add(variants.GetKeyAt(i)))
                return rc;
    // A catalogue whose only variant is the source has no target, so the remaining loads are
    // spared.
    if (targets.GetCount() == 0)
        return 0;
    katData catalogue;
    if (const int32_t rc = ClientKatMgr(factory).LoadByKey(katKeyObj(m_katKey), catalogue, 0))
        return rc;
    ZTObjArr plans;
    // A catalogue with a cluster takes that cluster's plans; the plans of its catalogue type are
    // read only when it has none.
    if (catalogue.katcltkeyi != 0) {
        const ZTObjArr clusters{cltKeyObj(catalogue.katcltkeyi)};
        if (const int32_t rc = ClientAbpMgr(factory).LoadByClusters(clusters, plans))
            return rc;
    } else if (const int32_t rc = ClientAbpMgr(factory).LoadByKty(ktyKeyObj(catalogue.katktykeyi), plans)) {
        return rc;
    }
    LBArray2 workPlans;
    for (int32_t i = 0; i < plans.GetCount(); ++i) {
        const auto *plan = static_cast<const abpData *>(plans.GetAt(i));
        // Plans with either flag set are dropped, as are those whose type is neither 150 nor 0.
        if (plan->abpmfgs == 0 && plan->abpdels == 0 && (plan->abptyps == 150 || plan->abptyps == 0))
            if (const int32_t rc = workPlans.Add(plan->abpbezc, plan->abpkeyi))
                return rc;
    }
    if (const int32_t rc = workPlans.SortByText(1))
        return rc;
    Common workPlan, timePlan;
    int32_t equivalences = 0;
    ZTKeyArr documents;
    for (int32_t i = 0; i < m_selectedDocuments.GetCount(); ++i) {
        const auto *document = static_cast<const dokKeyObj *>(m_selectedDocuments.GetAt(i));
        wobData workflow;
        if (const int32_t rc =
                ClientWobMgr(factory).LoadByObject(document->dokkeyi, m_topVariantKey, kDocumentWorkflow, workflow))
            return rc;
        workPlan.Take(workflow.wobabpkeyi);
        timePlan.Take(workflow.wobzplkeyi);
        // One document with equivalence rows settles the flag for the whole selection, so the
        // query is not repeated for the documents after it.
        if (!equivalences) {
            ZTObjArr rows;
            const ZTObjArr one{dokKeyObj(document->dokkeyi, m_topVariantKey)};
            if (const int32_t rc2 = ClientDveMgr(factory).LoadByDocuments(one, rows))
                return rc2;
            equivalences = rows.GetCount() > 0 ? 1 : 0;
        }
        // The request names each document once, even if several selected entries share its
        // dokkeyi.
        if (documents.Find(document->dokkeyi) < 0)
            if (const int32_t rc2 = documents.Add(document->dokkeyi))
                return rc2;
    }
    JobRightsMgr rights(factory);
    DocSynchRequest request;
    // The request only borrows these lists, which are locals here; the routine must not keep the
    // pointers after it returns.
    request.targets = &targets;
    request.workPlans = &workPlans;
    request.workPlan = workPlan.Get();
    request.timePlan = timePlan.Get();
    // The right is asked for the common plan, so request.workPlan has to be set first; with mixed
    // plans the key asked about is 0.
    request.statusRight = rights.MayChangeDocStatus(abpKeyObj(request.workPlan));
    request.workflowRight = rights.MayCreateWorkPlan();
    request.projectFlags = catalogue.katflgi;
    request.equivalences = equivalences;
    request.documents = &documents;
    request.project = m_katKey;
    request.source = m_topVariantKey;
    auto *app = dynamic_cast<IModuleApp *>(&GetApp());
    if (!app)
        return 0;
    int32_t confirmed = 0;
    if (const int32_t rc = run(*app, request, confirmed))
        return rc;
    // The variant popup is refilled only after OK; a cancelled dialog leaves it as it was.
    return confirmed ? FillVariantPopup() : 0;
}
