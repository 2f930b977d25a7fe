// The element list palette's buttons that hand whole runs to the components UI module: the
// automatic population of the pages by the elements' layouts, the crop dialog of the selected
// image components and the clone dialog.
#include "modules/elementlists/PalElementList.h"

#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/contracts/IModDokuUI.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxControl.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdSavePrepComp.h"
#include "modules/components/ModComp.h"
#include "modules/elementlists/ElementTreeCtrlData.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace pal_element_list_runs {

// "An element without a number, or with the number of an earlier element, is left out."
constexpr int32_t kTextNumberLeftOut = 0x607C3;
// Option or Alt held: free-layout elements go through their layouts too.
constexpr int16_t kOptionKeys = 0x44;
// An element type never taken into the sequence; selected, it repopulates the whole sequence.
constexpr int16_t kWholeSequenceType = 2;
// komflgi: a copy a population made.
constexpr int32_t kPopulationCopy = 0x80;
// komflgi: a population added frames to the component's text thread.
constexpr int32_t kThreadGrown = 0x100;
// "The document has been modified. Do you want to save the document and the components before
// cloning (or copying)?"
constexpr int32_t kTextSaveBeforeCloning = 0x602E4;
constexpr CompSaveOptions kSaveOptions = {1, 1, 1, 1, 1, 1, 1, 1, 3};

IModCompUI *ComponentsUi() {
    ModCompUIPtr module;
    return module.Get();
}

int32_t SaveComponents(IModuleApp &app, const IxUIDRef &front, Document *document) {
    auto *save = new (std::nothrow) CmdSavePrepComp(&app);
    if (!save)
        return ZTErr::ALLOCERR;
    save->SetDocument(document);
    save->SetOptions(kSaveOptions);
    save->SetProgress(app.GetProgressNotifier());
    // The command path owns the command from here.
    return IxCmdUtils::ProcessCommand(front, save, 1);
}

// The element's components as loaded rows; those that do not load are left out.
std::vector<komData> ComponentsOf(DataModelFactory *factory, const proKeyObj &element) {
    std::vector<komData> rows;
    ClientComponentMgr manager(factory);
    ZTObjArr keys;
    if (manager.SelectElementComponents(element, keys) != 0)
        return rows;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const LComponent *component = manager.FindComponent(static_cast<const komKeyObj &>(*keys.GetAt(i)), 0))
            rows.push_back(component->GetData());
    return rows;
}

// A text thread back to its first frame: the frames a population added at its end are deleted,
// last first. Nothing to do unless the placed component is a text frame with further items.
int32_t TrimGrownThread(IModComp &components, const IxUIDRef &front, const komKeyObj &key) {
    DocComponent placed;
    if (!components.FindDocComponent(front, key, placed, 0) || placed.PageItems.GetCount() < 2 ||
        !IxLayObjUtils::IsTextFrame(*placed.PageItems.GetAt(0)))
        return 0;
    IxUIDRef first, last;
    IxTextUtils::GetFirstFrame(first, *placed.PageItems.GetAt(0));
    IxTextUtils::GetLastFrame(last, first);
    int32_t rc = 0;
    while (rc == 0 && last.IsValid() && !(last == first)) {
        rc = IxLayObjUtils::RemoveItems(IxUIDRefList(last));
        IxUIDRef now;
        IxTextUtils::GetLastFrame(now, first);
        // A frame the host kept without saying so would be met again for ever.
        if (rc == 0 && now == last)
            rc = InErr::COMMAND_FAILED;
        last = now;
    }
    return rc;
}

// The component as the document shows it now, read back from its own page items into its row;
// one not placed on the front document, or without the components UI, is left as stored.
int32_t ReadBackPlaced(IModCompUI *module, IModComp &components, const IxUIDRef &front, Document &document,
                       const komData &row) {
    DocComponent placed;
    if (!module || !components.FindDocComponent(front, komKeyObj(row.komkeyi, row.komkavkeyi), placed, 0) ||
        placed.PageItems.GetCount() == 0)
        return 0;
    return module->ReadComponentFromItems(front, placed.PageItems, document, row, nullptr, 0, 1);
}

} // namespace pal_element_list_runs

int32_t PalElementList::AutoPopulatePages() {
    using namespace pal_element_list_runs;
    DataModelFactory *factory = App().GetDataModelFactory();
    IxUIDRef front;
    if (!factory || !IxDocUtils::GetFrontDocument(front) || !GetFrontDocDbContext(factory))
        return 0;
    const int32_t force = (IxUtils::GetModifierKeys() & kOptionKeys) != 0 ? 1 : 0;
    ZTKeyArr before, from;
    ZTDiscard(CollectPopulationOrder(before, from), "an order that cannot be read populates nothing");
    if (const int32_t rc = ResetPopulatedElements(from)) {
        IxErrorAlert(rc);
        return rc;
    }
    IModCompUI *module = ComponentsUi();
    if (!module)
        return 0;
    // The run shows its own error.
    const int32_t rc = module->PlaceElementsByLayout(before, from, force);
    if (rc == 0 && from.GetCount() > 0)
        RefreshPalette(1, 0);
    return rc;
}

int32_t PalElementList::CollectPopulationOrder(ZTKeyArr &before, ZTKeyArr &from) {
    using namespace pal_element_list_runs;
    before.FreeBlock();
    from.FreeBlock();
    IxUIDRef front;
    DataModelFactory *factory = nullptr;
    Document *document = nullptr;
    ZTObjArr selected;
    // The front document's database document by any slug, a temporary document's too.
    factory = App().GetDataModelFactory();
    if (!factory || !IxDocUtils::GetFrontDocument(front) || !(document = GetFrontDocDbContext(factory)) ||
        !m_treeData || !m_treeData->GetSelectedNodeKeys(selected, ElementTreeCtrlData::kElementNode) ||
        selected.GetCount() != 1)
        return 0;
    ClientElementMgr elements(factory);
    ZTObjArr keys;
    if (const int32_t rc = elements.SelectDocumentElements(document->GetDvfKey(), keys))
        return rc;
    const int32_t variant = document->GetVariantKavKeyValue();
    std::vector<std::pair<int32_t, int32_t>> numbered; // number, element
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t key = static_cast<const proKeyObj &>(*keys.GetAt(i)).prokeyi;
        const Element *element = elements.FindElement(proKeyObj(key, variant), 0);
        if (!element || element->GetData().protyps == kWholeSequenceType || element->GetData().prorafkeyi == 0)
            continue;
        const int32_t number = element->GetData().pronums;
        const bool taken = std::any_of(numbered.begin(), numbered.end(),
                                       [&](const std::pair<int32_t, int32_t> &entry) { return entry.first == number; });
        if (number == -1 || taken) {
            ZTDiscard(IxModalAlert(GetTextById(kTextNumberLeftOut), IxAlertOk | IxAlertCancel, 1, 1),
                      "the notice only informs");
            continue;
        }
        numbered.emplace_back(number, key);
    }
    std::sort(numbered.begin(), numbered.end());
    const auto &chosen = static_cast<const proKeyObj &>(*selected.GetAt(0));
    const Element *selectedElement = elements.FindElement(proKeyObj(chosen.prokeyi, variant), 0);
    const bool whole = selectedElement && selectedElement->GetData().protyps == kWholeSequenceType;
    const bool listed = std::any_of(numbered.begin(), numbered.end(), [&](const std::pair<int32_t, int32_t> &entry) {
        return entry.second == chosen.prokeyi;
    });
    bool reached = whole;
    for (const auto &entry : numbered) {
        reached = reached || (listed && entry.second == chosen.prokeyi);
        if (const int32_t rc = (reached ? from : before).Add(entry.second))
            return rc;
    }
    return 0;
}

int32_t PalElementList::ResetPopulatedElements(const ZTKeyArr &from) {
    using namespace pal_element_list_runs;
    DataModelFactory *factory = App().GetDataModelFactory();
    IxUIDRef front;
    Document *document = nullptr;
    ModCompPtr components;
    if (!factory || !IxDocUtils::GetFrontDocument(front) || !(document = GetFrontDocDbContext(factory)) || !components)
        return 0;
    const int32_t variant = document->GetVariantKavKeyValue();
    ClientElementMgr elements(factory);
    std::vector<proKeyObj> loaded;
    for (int32_t i = 0; i < from.GetCount(); ++i)
        if (elements.FindElement(proKeyObj(from.GetAt(i), variant), 0))
            loaded.emplace_back(from.GetAt(i), variant);
    // What the document shows now goes back to the database before anything is taken out.
    IModCompUI *module = ComponentsUi();
    int32_t rc = 0;
    for (size_t e = 0; rc == 0 && e < loaded.size(); ++e)
        for (const komData &row : ComponentsOf(factory, loaded[e]))
            if ((rc = ReadBackPlaced(module, *components.Get(), front, *document, row)) != 0)
                break;
    if (rc == 0)
        rc = SaveComponents(App(), front, document);
    // The copies an earlier population made of the element's own components.
    ClientComponentMgr manager(factory);
    for (size_t e = 0; rc == 0 && e < loaded.size(); ++e) {
        const std::vector<komData> rows = ComponentsOf(factory, loaded[e]);
        for (const komData &row : rows) {
            const bool ownCopy = (row.komflgi & kPopulationCopy) != 0 &&
                                 std::any_of(rows.begin(), rows.end(), [&](const komData &other) {
                                     return other.komkeyi == row.komkopi && other.komkavkeyi == row.komkavkeyi;
                                 });
            const komKeyObj key(row.komkeyi, row.komkavkeyi);
            if (ownCopy) {
                // Deleted only once its page items are gone, so no page item is left of a deleted
                // component; a copy that is not placed has nothing to take out (0).
                rc = components->RemoveComponentFromDoc(front, *document, key, key, 0, 0, 0);
                if (rc == 0)
                    rc = manager.DeleteComponent(key, 1);
            } else if ((row.komflgi & kThreadGrown) != 0) {
                rc = TrimGrownThread(*components.Get(), front, key);
                // The shortened thread is what the component holds from now on.
                if (rc == 0)
                    rc = ReadBackPlaced(module, *components.Get(), front, *document, row);
            }
            if (rc != 0)
                break;
        }
    }
    if (rc == 0)
        rc = SaveComponents(App(), front, document);
    // Every component of the elements off the pages; single failures are not reported.
    for (const proKeyObj &element : loaded)
        for (const komData &row : ComponentsOf(factory, element)) {
            const komKeyObj key(row.komkeyi, row.komkavkeyi);
            ZTDiscard(components->RemoveComponentFromDoc(front, *document, key, key, 0, 0, 0),
                      "a component that is not placed has nothing to take out");
        }
    return rc;
}

int32_t PalElementList::CropComponentImages() {
    using namespace pal_element_list_runs;
    ZTObjArr selected;
    ReadSelectedComponents(selected);
    IModCompUI *module = ComponentsUi();
    if (selected.GetCount() == 0 || !m_componentElement.prokeyi || !module)
        return 0;
    if (const int32_t rc = module->EditImageCrops(m_componentElement, selected))
        IxErrorAlert(rc);
    return 0;
}

int32_t PalElementList::CloneComponents() {
    using namespace pal_element_list_runs;
    DataModelFactory *factory = App().GetDataModelFactory();
    IxUIDRef front;
    Document *document = nullptr;
    IModCompUI *module = ComponentsUi();
    if (!factory || !IxDocUtils::GetFrontDocument(front) || !(document = GetFrontDocDbContext(factory)) || !module)
        return 0;
    // The cloning reads the components from the database: what the document holds unsaved would
    // be cloned in its old state.
    if (IxDocUtils::IsModified(front) &&
        IxModalAlert(GetTextById(kTextSaveBeforeCloning), IxAlertYes | IxAlertNo, 1, IxAlertYes) == IxAlertYes) {
        ModDokuUIPtr documents;
        if (const int32_t rc = documents ? documents->SaveFrontDocument() : 0) {
            IxErrorAlert(rc);
            return 0;
        }
    }
    if (const int32_t rc = module->ShowCloneDialog(*document))
        IxErrorAlert(rc);
    return 0;
}

void PalElementList::UpdateRunButtons() {
    if (!m_ready)
        return;
    DataModelFactory *factory = App().GetDataModelFactory();
    const int32_t populate = factory && CentralConfig(factory).GetAutopopulation() ? 1 : 0;
    // The population buttons need the switch and what the palette set grants them (its feature
    // is fixed at the login); the ready toggle is shown with them and stays disabled.
    const int32_t on = populate && IsGranted(view_pal_element_list::kAutoPopulatePages) ? 1 : 0;
    GetControl(view_pal_element_list::kAutoPopulatePages)->Show(on);
    GetControl(view_pal_element_list::kAutoPopulatePages)->Enable(on);
    GetControl(view_pal_element_list::kToggleLayoutReady)
        ->Show(populate && IsGranted(view_pal_element_list::kToggleLayoutReady) ? 1 : 0);
    // The same-article sync is shown as the palette set grants it; its switch only enables it.
    const int32_t sync = IsGranted(view_pal_element_list::kSyncSameArticle) ? 1 : 0;
    IxControl *syncButton = GetControl(view_pal_element_list::kSyncSameArticle);
    if ((syncButton->IsVisible() ? 1 : 0) != sync) {
        if (!sync)
            syncButton->Enable(0);
        syncButton->Show(sync);
    }
}

int32_t PalElementList::MayCropSelection(const ZTObjArr &components) const {
    DataModelFactory *factory = App().GetDataModelFactory();
    if (!factory || components.GetCount() == 0 || !CentralConfig(factory).GetCroppingEnabled())
        return 0;
    int32_t image = 0, flipHorizontal = 0, flipVertical = 0, rotation = 0;
    return ModComp::GetCommonImageSettings(factory, components, image, flipHorizontal, flipVertical, rotation) ? 1 : 0;
}
