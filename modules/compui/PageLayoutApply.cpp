/*
 * Leads the user through applying a page layout and runs the server check that may come before it.
 * Run decides only the order and the conditions, while each effect goes through the steps object.
 */
#include "modules/compui/PageLayoutApply.h"

#include "app/core/DocumentCheckLogCreator.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxErrors.h"
#include "managers/proxies/DocumentCheckConfigMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace pagelayoutapply {

int32_t Run(PageLayoutApplySteps &steps) {
    if (steps.IsActiveLayerLocked())
        return IxErr::LOCKED_LAYER;
    int32_t allowed = 0;
    // Without the right nobody is asked about all variants; its failure only withholds it.
    if (steps.MayApplyToAllVariants(allowed) != 0)
        allowed = 0;
    int32_t documents = 0;
    // A failure here does not return at once: rc carries it along, skips saving and applying, and
    // is returned at the end.
    int32_t rc = steps.SelectCatalogDocuments(documents);

    int32_t allVariants = 0;
    // The question needs both the right and a second document; otherwise the answer counts as No
    // and only the current variant is meant.
    const int32_t answer = allowed && documents > 1
                               ? steps.Ask(kTextAllVariants, IxAlertYes | IxAlertNo | IxAlertCancel)
                               : static_cast<int32_t>(IxAlertNo);
    if (answer == IxAlertCancel)
        return rc;
    if (answer == IxAlertYes) {
        allVariants = 1;
        int32_t findings = 0;
        if (const int32_t checked = steps.RunConflictCheck(findings); checked != 0)
            return checked;
        if (findings > 0 && steps.Ask(kTextConflicts, IxAlertYes | IxAlertNo) != IxAlertYes)
            return 0;
    }
    const int32_t allElementLayouts = steps.Ask(kTextAllElementLayouts, IxAlertYes | IxAlertNo) == IxAlertYes ? 1 : 0;

    if (rc == 0 && steps.IsDocumentModified())
        rc = steps.SaveDocument();
    // Reached with 0 only if a needed save succeeded, so the layout is never applied after a
    // failed save.
    if (rc == 0)
        rc = steps.ApplyPageLayout(allVariants, allElementLayouts);
    return rc;
}

int32_t RunConflictCheck(DataModelFactory *factory, const dvfKeyObj &file, ZTObjArr &logKeys, int32_t &findings) {
    findings = 0;
    // logKeys may already hold entries, so only the growth counts: 3 before and 5 after gives 2
    // findings.
    const int32_t before = logKeys.GetCount();
    DocumentCheckLogCreator creator;
    const int32_t rc = DocumentCheckConfigMgr(factory).CheckDocument(file, ZTWString(kConflictCheck), &creator, logKeys);
    findings = logKeys.GetCount() - before;
    return rc;
}

} // namespace pagelayoutapply
