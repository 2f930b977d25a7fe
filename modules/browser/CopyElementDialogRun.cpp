/*
 * Runs the copy dialog modally, feeding it from the choice and writing the answers back into the
 * same structure. A return of 0 means just that nothing failed; the caller must also test ok,
 * which becomes 1 after the last answer is stored.
 */
#include "modules/browser/CopyElementDialogRun.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/katData.h"
#include "modules/browser/DlgCopyElementFromLT.h"

int32_t RunCopyElementDialog(IModuleApp *app, CopyElementChoice &choice, int32_t &ok) {
    ok = 0;
    if (!app)
        return ZTErr::ALLOCERR;
    DlgCopyElementFromLT dialog(*app);
    // Has to come before SetDocumentVariants, because SetUp refills the document variants and
    // would overwrite the narrower offer.
    ZTDiscard(dialog.SetUp(katKeyObj(choice.catalogueKey), choice.sameCatalogue, choice.elementVariants,
                           choice.documentKey),
              "unreadable variants are offered as none");
    // The caller leaves out the variants whose files another user holds.
    if (choice.offeredVariants.GetCount() > 0)
        if (const int32_t rc = dialog.SetDocumentVariants(choice.offeredVariants))
            return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    // A reference into the local dialog, so the answers are copied out before it goes. The lists
    // come first because their copying can fail.
    const ElementCopyChoices &chosen = dialog.GetChoices();
    if (const int32_t rc = choice.targetVariants.CopyFrom(chosen.destinations))
        return rc;
    if (const int32_t rc = choice.deleteFields.CopyFrom(chosen.deleteFields))
        return rc;
    choice.copyComponents = chosen.copyComponents;
    choice.copyArticleAssignments = chosen.copyArticleAssignments;
    choice.createMissingArticleVariants = chosen.createMissingArticleVariants;
    choice.copyPrices = chosen.copyPrices;
    choice.unplaceComponents = chosen.unplaceComponents;
    choice.copyMode = chosen.copyMode;
    choice.move = chosen.move;
    ok = 1;
    return 0;
}
