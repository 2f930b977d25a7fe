/*
 * Lets the user edit one component in a dialog and writes the result through a modify command. The
 * stored row is kept beside the edited one, because the adjustments after the dialog depend on
 * what changed: the text form, the template or the binding to a variant. These adjustments and the
 * question about other variants come before the command, so declining leaves the component as it
 * was. Field placeholders in the selection are refreshed only once the command has succeeded.
 */
#include "app/contracts/IModField.h"
#include "app/core/EditComponentHelperPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdModifyComp.h"
#include "modules/compui/CompGeneralRules.h"
#include "modules/compui/DlgEditComponent.h"
#include "modules/compui/ModCompUI.h"

#include <new>

namespace {

constexpr int16_t kTextComponent = 1;
constexpr int16_t kAssetComponent = 3;

bool IsCopyText(const komData &row) { return row.komtyps == kTextComponent && row.komlf1i == 0; }

} // namespace

// Call this before the edited row goes to the command. It does nothing while both rows are copy
// texts or neither is.
void ModCompUI::ApplyTextFormChange(const komData &stored, komData &edited) {
    // A copy text lives in another frame than a text with box: the old placement no longer holds.
    if (IsCopyText(edited) == IsCopyText(stored))
        return;
    // Placement 2 survives the change of form, while a 1 becomes 0; the document key is cleared in
    // both cases.
    if (edited.komplas != 2)
        edited.komplas = 0;
    edited.komdokkeyi = 0;
}

int32_t ModCompUI::ModifyComponent(const IxUIDRef &target, Document &document, const proKeyObj &elementKey,
                                   const komKeyObj &componentKey) {
    ZTUnknown *factory = document.GetFactory();
    if (!factory)
        return 0;
    Element *element = ClientElementMgr(factory).FindElement(elementKey, 0);
    ClientComponentMgr components(factory);
    LComponent *component = element ? components.FindComponent(componentKey, 0) : nullptr;
    if (!component)
        return 0;
    // This is a copy of the row, not a reference, so the comparisons below still see the old
    // values after the command's input is edited.
    const komData stored = component->GetData();

    ZTKeyArr locked;
    // A non-zero variant key marks a local component. Without the right to create global ones, its
    // local setting is locked.
    if (stored.komkavkeyi != 0) {
        int32_t global = 0;
        ComponentRightsMgr(factory).MayCreateComponent(document.GetDokKey(), &global);
        if (!global)
            if (const int32_t rc = locked.Add(CompGeneralRules::LockLocal))
                return rc;
    }
    if (const int32_t rc = locked.Add(CompGeneralRules::LockCreateInAllVariants))
        return rc;
    if (IsDunkaEdition()) {
        const int32_t field = stored.komtyps == kAssetComponent ? CompGeneralRules::LockName
                              : stored.komkypkeyi != 0         ? CompGeneralRules::LockLocal
                                                               : 0;
        // The local lock may already be in the list from the rights check above, so it is added
        // only once.
        if (field && locked.Find(field) < 0)
            if (const int32_t rc = locked.Add(field))
                return rc;
    }

    EditComponentHelperPtr helper;
    if (!helper)
        return 0;
    komData edited = stored;
    ZTKeyArr articles;
    int32_t local = stored.komkavkeyi != 0 ? 1 : 0, createAll = 0, placeAll = 0, boxLocal = 0, boxCreate = 0,
            boxPlace = 0;
    const int32_t dialog = helper->EditComponent(DlgEditComponent::ModeEdit, element, locked, edited, articles, local,
                                                 createAll, placeAll, boxLocal, boxCreate, boxPlace);
    // Cancelling counts as success with nothing changed; other non-zero results go to the caller
    // as errors.
    if (dialog == ZTErr::CMDCANC)
        return 0;
    if (dialog != 0)
        return dialog;

    ApplyTextFormChange(stored, edited);

    // A newly chosen template passes its own value on to the row. The lookup tries the key with 0
    // first, then with the document's key; if neither finds a template, the edited value stays.
    if (edited.komtyps == kAssetComponent && edited.komkypkeyi != 0 && edited.komkypkeyi != stored.komkypkeyi) {
        ClientCompTemplateMgr templates(factory);
        CompTemplate *tmpl = templates.GetCompTemplate(kypKeyObj(edited.komkypkeyi, 0), 0, 0);
        if (!tmpl)
            tmpl = templates.GetCompTemplate(kypKeyObj(edited.komkypkeyi, document.GetKvtKey().kvtkeyi), 0, 0);
        if (tmpl)
            edited.komlf3i = tmpl->GetData().kyplf1i;
    }

    // Only a local component turned global gets here. With 3 variant copies the user is asked,
    // with No as the default; with 1 the change goes ahead unasked.
    if (stored.komkavkeyi != 0 && edited.komkavkeyi == 0) {
        ZTObjArr variants;
        if (const int32_t rc = components.GetComponentVariants(stored.komkeyi, variants))
            return rc;
        if (variants.GetCount() > 1 &&
            IxModalAlert(GetTextById(kTextChangesOtherVariants), IxAlertYes | IxAlertNo, 1, IxAlertNo) != IxAlertYes)
            return 0;
    }

    auto *command = new (std::nothrow) CmdModifyComp(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    command->SetComponent(componentKey);
    command->SetRow(edited);
    // The command has not been handed over for processing yet, so a failure here must delete it.
    if (const int32_t rc = command->SetFurtherKeys(articles)) {
        delete command;
        return rc;
    }
    if (const int32_t rc = IxCmdUtils::ProcessCommand(target, command, 1))
        return rc;
    // The placeholders of the selected items follow the modified component.
    ModFieldPtr fields;
    // The component is already modified at this point, so an error from the refresh does not mean
    // that the edit failed.
    IxUIDRefList selected;
    if (!fields || !fields->GetCharUppercase() || !IxLayoutUtils::GetSelection(&selected, 1) ||
        selected.GetCount() == 0)
        return 0;
    return fields->UpdateFieldsOutsideUndo(target, &document, document.GetTemplate(), selected);
}
