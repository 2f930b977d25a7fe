// The component z-order of the front document, the layout utilities that hide and lock page
// items, and the order update and undo history of "Execute command".
#include "modules/debug/PalDebug.h"
#include "app/contracts/IModCompUI.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModVgb.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModVgbPtr.h"
#include "datamodel/kypData.h"
#include "datamodel/vgbData.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/CompLayerSelector.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"

#include <algorithm>
#include <vector>

int32_t PalDebug::ShowComponentOrder() {
    IxUIDRef front;
    DataModelFactory *factory = m_app.GetDataModelFactory();
    Document *document = factory && IxDocUtils::GetFrontDocument(front) && !front.IsNull()
                             ? GetDocDbContext(factory, front)
                             : nullptr;
    if (!document) {
        SetOutput(ZTWString());
        return 0;
    }
    const int32_t catalogVariant = document->GetKavKeyValue();
    const kavKeyObj fileVariant = document->GetVariantKavKey();
    // The components of the elements of the document's variant files, loaded, kept when the
    // document's layer selector takes them and its variant files hold them.
    ClientComponentMgr manager(factory);
    ZTObjArr candidates;
    if (const int32_t rc = manager.SelectDocumentComponents(document->GetDvfKey(), candidates))
        return rc;
    const CompLayerSelector layers(factory, document, 0);
    std::vector<const LComponent *> stacked;
    for (int32_t i = 0; i < candidates.GetCount(); ++i) {
        const LComponent *component = manager.FindComponent(static_cast<const komKeyObj &>(*candidates.GetAt(i)), 0);
        if (component && layers.Match(component) && document->FindInVariantFiles(component->GetKey(), &fileVariant) &&
            std::find(stacked.begin(), stacked.end(), component) == stacked.end())
            stacked.push_back(component);
    }
    std::stable_sort(stacked.begin(), stacked.end(),
                     [&layers](const LComponent *a, const LComponent *b) { return layers.Compare(a, b) < 0; });
    ZTWString text;
    for (const LComponent *component : stacked) {
        ZTWString line;
        line.Format(u"komordi: %d komkeyi: %d komkavkeyi: %d kombezc: %ls \r\n",
                    static_cast<int>(component->GetOrder(catalogVariant)),
                    static_cast<int>(component->GetData().komkeyi), static_cast<int>(component->GetData().komkavkeyi),
                    component->GetName().GetText());
        text += line;
    }
    SetOutput(text);
    return 0;
}

int32_t PalDebug::HideCurrentItems() {
    // The host's current layout object is the front window's current spread.
    IxUIDRef spread;
    if (!IxDocUtils::GetCurrentSpread(spread) || spread.IsNull())
        return 0;
    IxUIDRefList items;
    if (!IxUIDRefUtils::GetRelated(spread, items, 0, 1))
        return 0;
    return IxLayoutUtils::SetVisible(items, 0);
}

int32_t PalDebug::LockSelectedBoxes() {
    IxUIDRefList items;
    ZTDiscard(IxDocUtils::GetSelectedItems(items), "1 only says something is selected; the list is what");
    return items.GetCount() > 0 ? IxLayoutUtils::LockBoxes(items, 1) : 0;
}

int32_t PalDebug::PutCompTemplatesIntoDoc() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    ModContextPtr context;
    ModVgbPtr templates;
    if (!context || !templates)
        return 0;
    ZTObjArr keys;
    context->GetCompTemplates(keys);
    // The template document is the front document's own: the context keeps none to read.
    vgbKeyObj docTemplate;
    ZTDiscard(GetDocVgbKey(m_app.GetDataModelFactory(), front, docTemplate), "no template leaves the key 0");
    // Every key is tried; the last placement's code is the action's.
    int32_t rc = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const kypKeyObj *>(keys.GetAt(i)))
            rc = templates->PutTemplateIntoDoc(front, docTemplate, *key);
    return rc;
}

int32_t PalDebug::UpdateSelectedCompsOrder() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory || !GetDocDbContext(factory, front))
        return 0;
    IxUIDRefList items;
    ZTDiscard(IxLayoutUtils::GetSelection(&items, 1), "an unread selection is empty");
    if (items.GetCount() == 0 || !items.GetAt(0))
        return 0;
    const IxUIDRef &first = *items.GetAt(0);
    proKeyObj element;
    komKeyObj component;
    ModCompUIPtr components;
    if (GetComponentOfItem(factory, front, first, element, component) != 1 || component.komkeyi == 0 || !components)
        return 0;
    // The order is that of a copy-text box's texts; the host class query answers for graphic
    // frames only, so a text frame counts by its story.
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    if (!IxLayObjUtils::GetHostClass(first) &&
        (IxTextUtils::GetStoryOfFrame(first, story, start, end, length) != 0 || story.IsNull()))
        return 0;
    return components->UpdateComponentOrder(front, first);
}

int32_t PalDebug::ClearFrontUndoHistory() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    return IxCmdUtils::ClearUndoHistory(front);
}
