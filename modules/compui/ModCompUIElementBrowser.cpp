// Components shown in the element browser, taken over for the current element and placed in the
// component order of the browser's element: the element module makes the copies, a copy text goes on into the text
// frame its copy made, or into the text frame the user works in when its copy made none.
#include "modules/compui/ModCompUI.h"

#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModElement.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModElementPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/gkoData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/GkoComparator.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientGkoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/components/CompPropertySetting.h"

#include <vector>

namespace mod_comp_ui_element_browser {

constexpr int32_t kTextCreateInOtherVariants = 0x602D8;
constexpr int32_t kTextTool = 2;
// The component type a copy text box's slug records.
constexpr int16_t kCopyTextBoxSlugType = 4;
// Shift (4) or Control (32) held asks the variant questions again.
constexpr int16_t kAskAgainKeys = 4 | 32;

// Whether the variant questions are asked although the kind remembers its answers. The settings
// record has no switch of its own for this: its component dialog switch (on by default) only shows
// the dialog of a new component, and taking it here would ask a user who answered every time.
bool AsksAgain() {
    return (IxUtils::GetModifierKeys() & kAskAgainKeys) != 0;
}

bool IsCopyText(const LComponent *component) {
    return component && component->GetData().komtyps == 1 && component->GetData().komlf1i == 0;
}

// The create-all and place-all answers of a local component that is no copy text: its kind's
// remembered flags, or the questions when none are remembered or a modifier key asks again
// (the answers are then remembered).
void AnswersOfKind(ZTConfig *ini, const komData &row, int32_t &createAll, int32_t &placeAll) {
    CompPropertySetting kind(CompPropertySetting::ModeCopiedFromElement);
    const int32_t loaded = ini ? kind.LoadForComponent(*ini, row) : 0;
    if (loaded && !AsksAgain()) {
        createAll = kind.createInAllVariants != 0 ? 1 : 0;
        placeAll = createAll && kind.placeInAllVariants != 0 ? 1 : 0;
        return;
    }
    createAll =
        IxModalAlert(GetTextById(kTextCreateInOtherVariants), IxAlertYes | IxAlertNo, 1, IxAlertYes) == IxAlertYes ? 1
                                                                                                                   : 0;
    placeAll = createAll && IxModalAlert(GetTextById(ModCompUI::kTextPlaceInOtherVariants), IxAlertYes | IxAlertNo, 1,
                                         IxAlertNo) == IxAlertYes
                   ? 1
                   : 0;
    kind.createInAllVariants = createAll;
    kind.placeInAllVariants = placeAll;
    if (ini && !kind.key.IsEmpty())
        kind.Save(*ini);
}

// The keys in the order of their component-order rows of the grouping key, the keys without a
// row after them in their given order; without a grouping key as given.
int32_t OrderByGroup(DataModelFactory *factory, const ZTObjArr &keys, int32_t grouping, ZTObjArr &ordered) {
    ordered.Reset(0);
    ZTObjArr rows;
    if (grouping != 0) {
        ZTKeyArr numbers;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const int32_t rc = numbers.Add(static_cast<const komKeyObj &>(*keys.GetAt(i)).komkeyi))
                return rc;
        if (const int32_t rc = ClientGkoMgr(factory).LoadByComponentKeys(numbers, grouping, rows))
            return rc;
        GkoComparator byOrder;
        rows.Sort(&byOrder);
    }
    std::vector<bool> taken(static_cast<size_t>(keys.GetCount()), false);
    for (int32_t r = 0; r < rows.GetCount(); ++r) {
        const auto *row = dynamic_cast<const gkoData *>(rows.GetAt(r));
        for (int32_t i = 0; row && i < keys.GetCount(); ++i) {
            if (taken[static_cast<size_t>(i)] ||
                static_cast<const komKeyObj &>(*keys.GetAt(i)).komkeyi != row->gkokomkeyi)
                continue;
            taken[static_cast<size_t>(i)] = true;
            if (const int32_t rc = ordered.Add(*keys.GetAt(i)))
                return rc;
        }
    }
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (!taken[static_cast<size_t>(i)])
            if (const int32_t rc = ordered.Add(*keys.GetAt(i)))
                return rc;
    return 0;
}

} // namespace mod_comp_ui_element_browser

int32_t ModCompUI::PlaceCopyTextInSelectedFrame(const IxUIDRef &front, Document &document, const komKeyObj &key,
                                                int32_t (&choices)[kCopyTextChoices]) {
    using namespace mod_comp_ui_element_browser;
    IxUIDRefList selection;
    if ((IxLayoutUtils::GetActiveToolKinds() & kTextTool) == 0 || !IxDocUtils::GetSelectedItems(selection) ||
        selection.GetCount() != 1)
        return 0;
    const IxUIDRef item = *selection.GetAt(0);
    ModCompPtr comp;
    KomSlug slug;
    const bool plain = IxSlugUtils::GetSlug(item, slug) == 0 || slug.komkey == 0;
    if (plain || slug.komtype == kCopyTextBoxSlugType) {
        ZTObjArr texts;
        if (const int32_t rc = texts.Add(key))
            return rc;
        if (const int32_t rc = PlaceTextComponents(front, document, texts, item, choices, -1))
            return rc;
        DocComponent placedText;
        if (comp && comp->FindDocTextComponent(front, key, placedText) == 1)
            ZTDiscard(IxTextUtils::SetTextSelection(placedText.Story, placedText.TextStart, placedText.TextEnd),
                      "the text is placed; only its selection is missing");
        return 0;
    }
    // The frame of another component: the copy text goes to the end of its text.
    if (!comp || !IxLayObjUtils::IsTextFrame(item) || !ClientComponentMgr(Factory()).FindComponent(key, 0))
        return 0;
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(item, story, start, end, length))
        return rc;
    if (const int32_t rc = IxTextUtils::SetTextSelection(story, length, length))
        return rc;
    return comp->PutTextComponentIntoDoc(front, document, key, item, key.komkavkeyi == 0 ? 1 : 0, length, 0);
}

int32_t ModCompUI::PlaceElementBrowserComponents(const ZTObjArr &components, const ZTRealPoint *point) {
    IModuleApp *app = GetApp();
    return PlaceBrowserComponents(app ? app->GetConfig() : nullptr, components, point);
}

int32_t ModCompUI::PlaceBrowserComponents(ZTConfig *ini, const ZTObjArr &components, const ZTRealPoint *point) {
    using namespace mod_comp_ui_element_browser;
    DataModelFactory *factory = Factory();
    if (!factory || components.GetCount() == 0)
        return 0;
    ClientComponentMgr manager(factory);
    bool copyTexts = false;
    for (int32_t i = 0; i < components.GetCount() && !copyTexts; ++i)
        copyTexts = IsCopyText(manager.FindComponent(static_cast<const komKeyObj &>(*components.GetAt(i)), 0));
    int32_t choices[kCopyTextChoices] = {-1, -1, -1, -1, -1};
    if (const int32_t rc = AskCopyTextPlacement(ini, copyTexts ? 1 : 0, choices))
        return rc;

    Document *document = GetFrontDocDbContext(factory);
    IxUIDRef front;
    ModContextPtr context;
    proKeyObj element;
    if (context)
        context->GetSingleProduct(element);
    ModElementPtr elements;
    if (!document || !IxDocUtils::GetFrontDocument(front) || element.prokeyi == 0 || !elements)
        return 0;
    ZTObjArr ordered;
    if (const int32_t rc = OrderByGroup(factory, components, elements->GetBrowserGroupingKey(), ordered))
        return rc;
    for (int32_t i = 0; i < ordered.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*ordered.GetAt(i));
        const LComponent *component = manager.FindComponent(key, 0);
        const bool copyText = IsCopyText(component);
        int32_t createAll = choices[0], placeAll = choices[1];
        if (!copyTexts && key.komkavkeyi != 0 && component)
            AnswersOfKind(ini, component->GetData(), createAll, placeAll);
        ZTObjArr placed;
        if (const int32_t rc =
                elements->CopyComponentForElement(front, *document, element, key, key.komkavkeyi != 0, copyText ? 0 : 1,
                                                  point, 1, placed, createAll, placeAll))
            return rc;
        // A copy text goes on into the text frame its copy made, at the frame's end.
        ModCompPtr comp;
        DocComponent made;
        if (!copyText || !comp)
            continue;
        const bool onePageItem =
            placed.GetCount() > 0 &&
            comp->FindDocComponent(front, static_cast<const komKeyObj &>(*placed.GetAt(0)), made, 0) == 1 &&
            made.PageItems.GetCount() == 1;
        if (!onePageItem) {
            if (const int32_t rc = PlaceCopyTextInSelectedFrame(front, *document, key, choices))
                return rc;
            continue;
        }
        if (!IxLayObjUtils::IsTextFrame(*made.PageItems.GetAt(0)))
            continue;
        const IxUIDRef frame = *made.PageItems.GetAt(0);
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        if (const int32_t rc = IxTextUtils::GetStoryOfFrame(frame, story, start, end, length))
            return rc;
        if ((IxLayoutUtils::GetActiveToolKinds() & kTextTool) == 0)
            ZTDiscard(IxLayoutUtils::SwitchTool(kTextTool), "the text goes in at the position given either way");
        if (const int32_t rc = IxTextUtils::SetTextSelection(story, length, length))
            return rc;
        ZTObjArr texts;
        if (const int32_t rc = texts.Add(key))
            return rc;
        if (const int32_t rc = PlaceTextComponents(front, *document, texts, frame, choices, length))
            return rc;
    }
    return 0;
}
