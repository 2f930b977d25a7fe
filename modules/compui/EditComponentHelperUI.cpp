/*
 * Opens the edit-component dialog for a caller and copies the user's answers back into the
 * caller's variables. The three public entry points differ only in whether they pass existing
 * components, a name list or neither, and all of them end in Run. Run fills a dialog on the stack,
 * shows it, and reads it out after confirmation. Until then the caller's row, article keys and
 * flags are untouched, so cancelling or a failed setup leaves them as they were.
 */
#include "modules/compui/EditComponentHelperUI.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ConfigW.h"
#include "datamodel/komData.h"
#include "base/core/object/ZTErrors.h"
#include "modules/compui/DlgEditComponent.h"
#include "modules/compui/ModCompUI.h"

// The plain variant: an empty array stands for "no existing components", and Run gets a null name
// list through the next method.
int32_t EditComponentHelperUI::EditComponent(int32_t mode, Element *element, const ZTKeyArr &locked, komData &row,
                                             ZTKeyArr &articles, int32_t &local, int32_t &createInAllVariants,
                                             int32_t &placeInAllVariants, int32_t &copyTextBoxLocal,
                                             int32_t &copyTextBoxCreateInAllVariants,
                                             int32_t &copyTextBoxPlaceInAllVariants) {
    return EditComponentOfItems(mode, element, locked, ZTObjArr(), row, articles, local, createInAllVariants,
                                placeInAllVariants, copyTextBoxLocal, copyTextBoxCreateInAllVariants,
                                copyTextBoxPlaceInAllVariants);
}

int32_t EditComponentHelperUI::EditComponentOfItems(int32_t mode, Element *element, const ZTKeyArr &locked,
                                                    const ZTObjArr &existing, komData &row, ZTKeyArr &articles,
                                                    int32_t &local, int32_t &createInAllVariants,
                                                    int32_t &placeInAllVariants, int32_t &copyTextBoxLocal,
                                                    int32_t &copyTextBoxCreateInAllVariants,
                                                    int32_t &copyTextBoxPlaceInAllVariants) {
    return Run(mode, element, locked, existing, nullptr, row, articles, local, createInAllVariants, placeInAllVariants,
               copyTextBoxLocal, copyTextBoxCreateInAllVariants, copyTextBoxPlaceInAllVariants);
}

// Names and existing components are alternatives here: this path passes the names by address and
// an empty component array.
int32_t EditComponentHelperUI::EditComponentWithNames(int32_t mode, Element *element, const ZTKeyArr &locked,
                                                      const LBArray2 &names, komData &row, ZTKeyArr &articles,
                                                      int32_t &local, int32_t &createInAllVariants,
                                                      int32_t &placeInAllVariants, int32_t &copyTextBoxLocal,
                                                      int32_t &copyTextBoxCreateInAllVariants,
                                                      int32_t &copyTextBoxPlaceInAllVariants) {
    return Run(mode, element, locked, ZTObjArr(), &names, row, articles, local, createInAllVariants, placeInAllVariants,
               copyTextBoxLocal, copyTextBoxCreateInAllVariants, copyTextBoxPlaceInAllVariants);
}

// Returns 0 after a confirmed edit, ZTErr::CMDCANC after a cancelled one, and otherwise the first
// error met. Callers must therefore treat CMDCANC as a normal outcome and not as a failure to
// report.
int32_t EditComponentHelperUI::Run(int32_t mode, Element *element, const ZTKeyArr &locked, const ZTObjArr &existing,
                                   const LBArray2 *names, komData &row, ZTKeyArr &articles, int32_t &local,
                                   int32_t &createInAllVariants, int32_t &placeInAllVariants, int32_t &copyTextBoxLocal,
                                   int32_t &copyTextBoxCreateInAllVariants, int32_t &copyTextBoxPlaceInAllVariants) {
    IModuleApp *app = m_module.GetApp();
    // Without an application the dialog is built with a null configuration instead of being
    // refused.
    DlgEditComponent dialog(m_module, app ? app->GetConfig() : nullptr);
    dialog.SetMode(mode);
    dialog.SetElement(element);
    // The dialog edits its own row, so the caller's row changes only at the copy back below.
    dialog.GetRow() = row;
    // The null test in the loop condition covers the two entry points that bring no names.
    for (int32_t i = 0; names && i < names->GetCount(); ++i)
        if (const int32_t rc = dialog.GetNames().Add(*names->GetTextAt(i), names->GetKeyAt(i)); rc != 0)
            return rc;
    if (const int32_t rc = dialog.SetSelectedComponents(existing); rc != 0)
        return rc;
    // Each entry of locked is a field number that the user may not change; an empty array locks
    // nothing.
    for (int32_t i = 0; i < locked.GetCount(); ++i)
        dialog.SetLockedField(locked.GetAt(i), 1);
    if (const int32_t rc = dialog.DoModal(); rc != 0)
        return rc;
    // DoModal returning 0 only says that the dialog ran; whether the user accepted is a separate
    // question.
    if (!dialog.IsConfirmed())
        return ZTErr::CMDCANC;
    row = dialog.GetRow();
    if (const int32_t rc = articles.CopyFrom(dialog.GetArticleKeys()); rc != 0)
        return rc;
    // Each flag counts only under the one before it; what is not written keeps the caller's value.
    local = dialog.GetLocal();
    // The caller must initialise the flags before the call. With local 0, createInAllVariants is
    // not written, and the next test reads the value the caller brought.
    if (local)
        createInAllVariants = dialog.GetCreateInAllVariants();
    if (createInAllVariants)
        placeInAllVariants = dialog.GetPlaceInAllVariants();
    copyTextBoxLocal = dialog.GetCopyTextBoxLocal();
    if (copyTextBoxLocal)
        copyTextBoxCreateInAllVariants = dialog.GetCopyTextBoxCreateInAllVariants();
    if (copyTextBoxCreateInAllVariants)
        copyTextBoxPlaceInAllVariants = dialog.GetCopyTextBoxPlaceInAllVariants();
    return 0;
}
