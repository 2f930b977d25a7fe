// Synchronising a global component by category: the targets chosen, the counts confirmed, the
// work done by the components module.
#include "app/contracts/IModComp.h"
#include "app/core/MessageIds.h"
#include "app/core/ModCompPtr.h"
#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compui/CompCategorySync.h"
#include "modules/compui/DlgSelectEleForCompSync.h"
#include "modules/compui/ModCompUI.h"

#include <algorithm>
#include <vector>

namespace mod_comp_ui_sync {

// Serves both the question and the closing notice, so both texts need the same two markers. With
// replace 3 and created 2, <REPLACE> becomes 3 and <NEW> becomes 2.
ZTWString WithCounts(int32_t textId, int32_t replace, int32_t created) {
    ZTWString text = GetTextById(textId);
    text.Replace(ZTWString(u"<REPLACE>"), ZTWStringFromInt(replace), 1);
    text.Replace(ZTWString(u"<NEW>"), ZTWStringFromInt(created), 1);
    return text;
}

} // namespace mod_comp_ui_sync

// Gathers and asks first, and hands the change to SyncComponents only after the user's final yes.
// A result of 0 covers success, nothing to do and a cancelled dialog alike; other values come from
// a step that failed.
int32_t ModCompUI::SyncComponentWithElements(const IxUIDRef &target, const komKeyObj &key) {
    using namespace mod_comp_ui_sync;
    DataModelFactory *factory = Factory();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    // A missing factory or an unset routine gives a null document, which the next test turns into
    // a quiet return.
    Document *document = factory && routines.getDocDbContext ? routines.getDocDbContext(factory, target) : nullptr;
    // Only a key with variant 0 is accepted; a key belonging to one catalogue variant is ignored.
    if (!document || key.komkeyi == 0 || key.komkavkeyi != 0)
        return 0;
    ClientComponentMgr components(factory);
    ClientElementMgr elements(factory);
    const LComponent *source = components.FindComponent(key, 0);
    // A component without a category cannot be matched with others, since the category drives both
    // the selection and the partition below.
    if (!source || source->GetData().komrakkeyi == 0)
        return 0;
    const int32_t category = source->GetData().komrakkeyi;

    int32_t first = 0, last = 0;
    document->GetPageRange(first, last);
    ZTObjArr listedKeys;
    if (const int32_t rc =
            elements.SelectElements(ElementSelector(document->GetKatKeyValue(), first, last, 0, 0), listedKeys, 0))
        return rc;
    // Each listed key gets an entry, also when its element cannot be loaded. Such an entry keeps
    // the default of found, and Candidates is left to judge it.
    std::vector<categorysync::ListedElement> listed;
    for (int32_t i = 0; i < listedKeys.GetCount(); ++i) {
        const auto &elementKey = static_cast<const proKeyObj &>(*listedKeys.GetAt(i));
        categorysync::ListedElement entry;
        entry.prokeyi = elementKey.prokeyi;
        entry.kavkeyi = elementKey.prokavkeyi;
        if (const Element *element = elements.FindElement(elementKey, 0)) {
            entry.found = 1;
            entry.kindTwo = element->IsKindTwo() ? 1 : 0;
            entry.text = element->GetData().probezc;
        }
        listed.push_back(entry);
    }
    LBArray2 candidates;
    // The source's own element and the document's variant go in along with the list, so the choice
    // of targets depends on all three.
    if (const int32_t rc = categorysync::Candidates(listed, source->GetData().komprokeyi,
                                                    document->GetVariantKavKeyValue(), candidates))
        return rc;
    if (candidates.GetCount() == 0) {
        ZTDiscard(IxModalAlert(GetTextById(kTextSyncNoTarget), IxAlertOk, 3, IxAlertOk), "a notice with OK only");
        return 0;
    }

    DlgSelectEleForCompSync dialog;
    if (const int32_t rc = dialog.SetElements(candidates))
        return rc;
    // This code reports only a dialog that failed. Whether the user pressed OK is a separate
    // question, answered by GetResult without arguments; the overload with two arguments then
    // reads the choices.
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    ZTKeyArr chosenKeys;
    int32_t createMissing = 0;
    if (const int32_t rc = dialog.GetResult(chosenKeys, createMissing))
        return rc;
    std::vector<int32_t> chosen;
    for (int32_t i = 0; i < chosenKeys.GetCount(); ++i)
        chosen.push_back(chosenKeys.GetAt(i));
    if (chosen.empty())
        return 0;

    // The dialog returns bare element numbers, but the selector needs full keys with their
    // variant, so the listed keys are filtered again. With 12 chosen from 11, 12 and 14, only the
    // key of 12 is added. The order is that of the list, not of the dialog.
    ZTObjArr chosenElements;
    for (int32_t i = 0; i < listedKeys.GetCount(); ++i) {
        const auto &elementKey = static_cast<const proKeyObj &>(*listedKeys.GetAt(i));
        if (std::find(chosen.begin(), chosen.end(), elementKey.prokeyi) == chosen.end())
            continue;
        if (const int32_t rc = chosenElements.Add(elementKey))
            return rc;
    }
    ComponentSelector selector(factory, chosenElements);
    selector.SetRasterCategory(category);
    ZTObjArr selectedKeys;
    if (const int32_t rc = components.SelectComponents(selector, selectedKeys, 0, 0))
        return rc;
    std::vector<categorysync::Selected> selected;
    for (int32_t i = 0; i < selectedKeys.GetCount(); ++i) {
        const auto &componentKey = static_cast<const komKeyObj &>(*selectedKeys.GetAt(i));
        categorysync::Selected entry;
        entry.komkeyi = componentKey.komkeyi;
        entry.komkavkeyi = componentKey.komkavkeyi;
        // As with the elements, a component that cannot be loaded still gets an entry, with only
        // its two key fields filled.
        if (const LComponent *component = components.FindComponent(componentKey, 0)) {
            entry.found = 1;
            entry.prokeyi = component->GetData().komprokeyi;
            entry.category = component->GetData().komrakkeyi;
            entry.copyText = component->IsKindOneUnlinked() ? 1 : 0;
            entry.placement = component->GetPlacementState();
        }
        selected.push_back(entry);
    }
    std::vector<int32_t> replaced, created;
    // The two results hold different kinds of numbers although both are int32_t: replaced holds
    // component keys, created holds element keys. Swapping them would compile and address the
    // wrong records.
    categorysync::Partition(selected, category, createMissing, chosen, replaced, created);

    const int32_t replaceCount = static_cast<int32_t>(replaced.size());
    const int32_t newCount = static_cast<int32_t>(created.size());
    // Shows the planned counts, also when both are 0. Any answer but yes leaves before
    // SyncComponents is called.
    if (IxModalAlert(WithCounts(kTextSyncQuestion, replaceCount, newCount), IxAlertYes | IxAlertNo, 1, IxAlertYes) !=
        IxAlertYes)
        return 0;
    ModCompPtr module;
    if (!module)
        return 0;
    ZTObjArr replaceKeys;
    // The variant is set to 0, the same form that the source key had to have at the start.
    for (int32_t komkeyi : replaced) {
        if (const int32_t rc = replaceKeys.Add(komKeyObj(komkeyi, 0)))
            return rc;
    }
    ZTKeyArr newKeys;
    for (int32_t prokeyi : created) {
        if (const int32_t rc = newKeys.Add(prokeyi))
            return rc;
    }
    // Filled by SyncComponents and shown in the closing notice, which therefore reports the work
    // done and not the plan the user confirmed.
    int32_t doneReplaced = 0, doneCreated = 0;
    if (const int32_t rc =
            module->SyncComponents(target, key, replaceKeys, newKeys, createMissing, doneReplaced, doneCreated))
        return rc;
    // Reached only after SyncComponents returned 0; on an error the document is not marked here
    // and no refresh message goes out.
    IxDocUtils::SetFrontDocDirty(target, 1);
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 1, ZTWString()),
              "the message only asks the palettes to refresh");
    ZTDiscard(IxModalAlert(WithCounts(kTextSyncDone, doneReplaced, doneCreated), IxAlertOk, 3, IxAlertOk),
              "a notice with OK only");
    return 0;
}
