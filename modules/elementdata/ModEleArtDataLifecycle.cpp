// The element list's deletion and re-activation of elements, run as the undoable element
// command, and the root-element status.
#include "app/core/MessageIds.h"
#include "modules/elementdata/ModEleArtData.h"

#include "app/ui/DlgSelectPopup.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "modules/elementdata/DlgActivateElement.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/proData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/elementdata/CmdActivateElement.h"

#include <new>

// Only the keys of the rows travel on. They are gathered first, put into a CmdActivateElement
// built with 0 as its last argument, and that command is processed on the document. Without a
// database document nothing happens and 0 is returned.
int32_t ModEleArtData::DeleteElements(const IxUIDRef &document, int32_t, const ZTObjArr &rows, int32_t allVariants,
                                      int32_t permanently) {
    Document *dbDocument = DbDocument(document);
    if (!dbDocument)
        return 0;
    ZTObjArr keys;
    int32_t rc = 0;
    // The first failing Add ends the loop through its condition, while an entry that is not a
    // proData is passed over without an error: two element rows and one foreign object give two
    // keys.
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const proData *>(rows.GetAt(i)))
            rc = keys.Add(proKeyObj(row->prokeyi, row->prokavkeyi));
    if (rc != 0)
        return rc;
    auto *command = new (std::nothrow) CmdActivateElement(GetApp(), dbDocument, 0);
    if (!command)
        return ZTErr::ALLOCERR;
    // Until ProcessCommand is called the command belongs to this method, so a refused key list has
    // to free it here.
    if (const int32_t set = command->SetElements(keys, allVariants, permanently)) {
        delete command;
        return set;
    }
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

namespace mead_lifecycle {

// "There are no deleted elements in the page range of the document." (block 6, text 1345).
constexpr int32_t kNoDeletedText = (6 << 16) | 1345;
// The root-element choices and questions (block 6).
constexpr int32_t kNotRootText = (6 << 16) | 1396;
// The block sits above the low 16 bits and the text number within them: 6 * 65536 + 1397 = 394613.
constexpr int32_t kAllBrandsText = (6 << 16) | 1397;
constexpr int32_t kForBrandText = (6 << 16) | 1398;
constexpr int32_t kRootTitleText = (6 << 16) | 1399;
constexpr int32_t kAllBrandsAgainText = (6 << 16) | 1876;
constexpr int32_t kBrandAgainText = (6 << 16) | 1877;
constexpr int16_t kRootCustomer = 5;
constexpr int32_t kCompressionChange = 7;

// Whether another element of the element's root group already holds a root status of the kind.
int32_t FindOtherRoot(ClientProMgr &rows, const proKeyObj &element, int32_t allBrands, int32_t withinType,
                      int32_t &found) {
    int32_t holder = 0;
    const int32_t rc = rows.FindReference(element, allBrands, withinType, holder);
    // The element itself does not count as another root. For element 12 a holder of 0 or 12 gives
    // 0 and a holder of 15 gives 1. A failed look-up also leaves 0, so callers have to test the
    // return code before they trust found.
    found = rc == 0 && holder != 0 && holder != element.prokeyi ? 1 : 0;
    return rc;
}

} // namespace mead_lifecycle

namespace mlc = mead_lifecycle;

// Looks for deleted elements in the document's page range and variant, lets the user choose among
// them and runs the choice as one command. No document, no deleted elements, a cancelled dialog
// and an empty choice all return 0, so 0 does not prove that something was re-activated.
int32_t ModEleArtData::ActivateDeletedElements(const IxUIDRef &document) {
    Document *dbDocument = DbDocument(document);
    DataModelFactory *factory = Factory();
    if (!dbDocument || !factory)
        return 0;
    int32_t first = 0, last = 0;
    dbDocument->GetPageRange(first, last);
    ElementSelector selector(dbDocument->GetKatKeyValue(), first, last, dbDocument->GetVariantKavKeyValue(), 0);
    // Both switches are needed: one lets deleted elements in, the other keeps the active ones out
    // of the dialog's list.
    selector.SetIncludeDeleted(1);
    selector.SetIncludeActive(0);
    ZTObjArr deleted;
    if (const int32_t rc = ClientElementMgr(factory).SelectElements(selector, deleted, 0))
        return rc;
    if (deleted.GetCount() == 0) {
        ZTDiscard(IxModalAlert(GetTextById(mlc::kNoDeletedText), IxAlertOk, 1, IxAlertOk), "OK alone");
        return 0;
    }
    DlgActivateElement dialog(factory);
    if (const int32_t rc = dialog.SetInput(deleted, 1))
        return rc;
    if (const int32_t rc = dialog.DoModal(); rc != 0)
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId() || dialog.GetChosen().GetCount() == 0)
        return 0;
    // The last argument is 1 here and 0 in DeleteElements; it is what tells the two uses of the
    // command class apart.
    auto *command = new (std::nothrow) CmdActivateElement(GetApp(), dbDocument, 1);
    if (!command)
        return ZTErr::ALLOCERR;
    if (const int32_t set = command->SetElements(dialog.GetChosen(), dialog.GetAllVariants(), 0)) {
        delete command;
        return set;
    }
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, command, 1))
        return rc;
    // Reached only when the command succeeded. The mark needs both compression switched on and a
    // document status that still allows component edits.
    if (CentralConfig(factory).GetCompressionEnabled() &&
        DocumentRightsMgr(factory).StatusAllowsComponentEdit(dbDocument->GetDvfKey()))
        dbDocument->SetMarked(mlc::kCompressionChange, 1);
    return 0;
}

// Offers the root choices that the present status permits, asks back if needed and then stores the
// new role through the element manager, not through a command as the deletion does. Another
// customer, a null document, a zero key or an unknown element ends it with 0 and no dialog.
int32_t ModEleArtData::SetRootElementStatus(const IxUIDRef &document, const proKeyObj &element) {
    DataModelFactory *factory = Factory();
    if (!factory || !CentralConfig(factory).IsCustomer(mlc::kRootCustomer) || document.IsNull() ||
        element.prokeyi == 0)
        return 0;
    const Element *loaded = ClientElementMgr(factory).FindElement(element, 0);
    if (!loaded)
        return 0;
    // The data is copied, so the values used after the dialogs do not depend on the loaded
    // element.
    const proData row = loaded->GetData();
    const int16_t status = row.prorefs;
    // Status 4 is final here: the dialog is not even opened for it.
    if (status == 4)
        return 0;
    ClientProMgr rows(factory);
    DlgSelectPopup dialog;
    dialog.titleTextId = mlc::kRootTitleText;
    ZTWString forBrand = GetTextById(mlc::kForBrandText);
    forBrand.Append(row.provf3c);
    int32_t rc = 0;
    int32_t found = 0;
    // A brand's root may be given up only if another element holds the all-brands role, hence the
    // search with 1 for all brands.
    if (status == 1 || status == 3)
        rc = mlc::FindOtherRoot(rows, element, 1, 0, found);
    // The entries depend on the status: 0 gets the keys 0, 3 and 4; 1 and 3 get 3 and 4, plus 0 if
    // another root was found; 2 gets 4 alone.
    if (rc == 0 && (status == 0 || found))
        rc = dialog.entries.Add(GetTextById(mlc::kNotRootText), 0);
    if (rc == 0 && status != 2)
        rc = dialog.entries.Add(forBrand, 3);
    if (rc == 0)
        rc = dialog.entries.Add(GetTextById(mlc::kAllBrandsText), 4);
    if (rc != 0)
        return rc;
    // The statuses set elsewhere (1, 2) are offered as the ones this dialog sets (3, 4).
    dialog.selectedKey = status == 2 ? 4 : status == 1 ? 3 : status;
    // With status 1 or 2 the preselected entry already differs from the stored value, so accepting
    // it untouched is a real change: 1 becomes 3 and passes the comparison with status below. With
    // 0 or 3 an untouched OK ends there.
    dialog.allowUnchanged = status == 1 || status == 2 ? 1 : 0;
    if ((rc = dialog.DoModal()) != 0)
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    const int32_t chosen = dialog.selectedKey;
    if (chosen == status)
        return 0;
    if (chosen != 0) {
        int32_t anywhere = 0, withinType = 0;
        rc = mlc::FindOtherRoot(rows, element, chosen == 4, 0, anywhere);
        if (rc == 0)
            rc = mlc::FindOtherRoot(rows, element, chosen == 4, 1, withinType);
        if (rc != 0)
            return rc;
        // The question comes only when the wide search finds another root and the search within
        // the type does not. Anything but OK leaves the element as it was.
        if (!withinType && anywhere &&
            IxModalAlert(GetTextById(chosen == 4 ? mlc::kAllBrandsAgainText : mlc::kBrandAgainText),
                         IxAlertOk | IxAlertCancel, 1, IxAlertOk) != IxAlertOk)
            return 0;
    }
    // The element of the variant named "D" is the main brand's.
    LBArray2 variants;
    if ((rc = ClientCatalogMgr(factory).GetCatalogVariantNames(katKeyObj(row.prokatkeyi), variants)) != 0)
        return rc;
    // A variant missing from the list gives no name and counts as not the main brand.
    const int32_t at = variants.FindKey(row.prokavkeyi);
    const ZTWString *name = at >= 0 ? variants.GetTextAt(at) : nullptr;
    const int32_t mainBrand = name && name->Compare(u"D") == 0 ? 1 : 0;
    if ((rc = ClientElementMgr(factory).SetReferenceRole(element, static_cast<int16_t>(chosen), mainBrand)) != 0)
        return rc;
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kElementsChanged, 1, ZTWString()),
              "the palettes refresh on the next message");
    IxDocUtils::SetModified(document, 1);
    return 0;
}
