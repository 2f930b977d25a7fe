// The menu items whose actions belong to feature modules: each goes to its module with the front
// document where it needs one.
#include "app/contracts/IModAutomatJobs.h"
#include "app/contracts/IModComp.h"
#include "app/contracts/IModDokuUI.h"
#include "app/contracts/IModZereder.h"
#include "app/core/AppMenuEventReceiver.h"
#include "app/core/ModAutomatJobsPtr.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/core/ModZerederPtr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dvfData.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"

int32_t AppMenuEventReceiver::ResolveSelectedOverflow(const IxUIDRef &document) {
    ModCompPtr components;
    if (!components)
        return 0;
    IxUIDRefList selection;
    ZTDiscard(IxLayoutUtils::GetSelection(&selection, 1), "without a selection nothing is resolved");
    // Several frames of one thread resolve it once, through its last frame.
    IxUIDRefList handled;
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        const IxUIDRef &item = *selection.GetAt(i);
        if (!IxLayObjUtils::IsTextFrame(item))
            continue;
        IxUIDRef last;
        IxTextUtils::GetLastFrame(last, item);
        if (!last.IsValid() || handled.Find(last) >= 0)
            continue;
        if (const int32_t rc = handled.Add(last))
            return rc;
        if (const int32_t rc = components->ResolveTextOverflow(document, last, nullptr))
            return rc;
    }
    return 0;
}

int32_t AppMenuEventReceiver::DispatchEntryAction(int32_t actionId) {
    for (size_t i = 0; i < kModuleEntryCount; ++i) {
        const ModuleEntry &entry = kModuleEntries[i];
        if ((this->*entry.item).GetActionId() != actionId)
            continue;
        IxUIDRef front;
        const bool hasFront = IxDocUtils::GetFrontDocument(front) != 0;
        if (const int32_t rc = entry.run(hasFront ? &front : nullptr))
            IxErrorAlert(rc);
        return 1;
    }
    return 0;
}

int32_t AppMenuEventReceiver::DispatchModuleAction(int32_t actionId) {
    IxUIDRef front;
    const bool hasFront = IxDocUtils::GetFrontDocument(front) != 0;
    const auto is = [actionId](const IxMenuItem &item) { return item.GetActionId() == actionId; };
    int32_t rc = 0;
    if (is(m_documentStatus)) {
        // The status belongs to the file the front document was opened from.
        DokSlug slug;
        if (ModDokuUIPtr documents; documents && hasFront && IxSlugUtils::GetSlugUnchecked(front, slug) == 1 &&
                                    slug.dvfkey != 0)
            rc = documents->ChangeDocumentStatus(dvfKeyObj(slug.dvfkey), nullptr);
    } else if (is(m_componentAreas)) {
        if (ModZerederPtr areas; areas && areas->IsZerederEnabled() && hasFront)
            rc = areas->ZerederDocument(front);
    } else if (is(m_resolveOverflow)) {
        if (hasFront)
            rc = ResolveSelectedOverflow(front);
    } else if (is(m_requestCertified) || is(m_requestElementPdf)) {
        ModAutomatJobsPtr jobs;
        if (!jobs || !hasFront)
            return 1;
        if (is(m_requestCertified))
            rc = jobs->CreateCertifiedDocJob(front, 1, nullptr);
        else
            rc = jobs->CreateElementJobs();
    } else {
        return 0;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    return 1;
}
