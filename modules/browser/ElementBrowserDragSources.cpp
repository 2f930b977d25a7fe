// The element search palette as a drag source: one found element out of the result list or the
// group tree, the selected components out of the component details, each with the size the drop
// receiver centres on the drop point.
#include "modules/browser/PalElementBrowser.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModElementPtr.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bloData.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxLayObj.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/browser/EleListBoxData.h"
#include "modules/browser/GroupElementsTreeCtrlData.h"
#include "modules/browser/ModElementDocDragReceiver.h"

namespace element_browser_drag_sources {

// protyps of an element derived from a master; komtyps of a text component.
constexpr int16_t kDerivedElement = 2, kTextComponent = 1;
// The blob of a component's stored layout.
constexpr int16_t kLayoutBlob = 2;
// An element is dragged as a frame of 50 by 50 points.
constexpr double kElementDragSize = 50.0;

} // namespace element_browser_drag_sources

namespace ebds = element_browser_drag_sources;

// The keys come in the order of the loaded rows, not in the order of selection. The selection
// holds bare component keys, so the variant half of each key is taken from the row; a selected key
// without a loaded row drops out.
int32_t PalElementBrowser::GetSelectedComponentKeys(ZTObjArr &keys) const {
    keys.Reset(0);
    for (int32_t i = 0; i < m_components.GetCount(); ++i) {
        const auto *row = static_cast<const komData *>(m_components.GetAt(i));
        if (row && m_selectedComponents.Find(row->komkeyi) >= 0)
            if (const int32_t rc = keys.Add(komKeyObj(row->komkeyi, row->komkavkeyi)))
                return rc;
    }
    return 0;
}

// The row is reset first, so a key that is not loaded answers a default row instead of what the
// caller had in it. FillDragData recognises that case by a component key of 0.
void PalElementBrowser::GetComponentRow(komData &row, int32_t componentKey) const {
    row = komData();
    for (int32_t i = 0; i < m_components.GetCount(); ++i) {
        const auto *loaded = static_cast<const komData *>(m_components.GetAt(i));
        if (loaded && loaded->komkeyi == componentKey) {
            row = *loaded;
            return;
        }
    }
}

// Answers 1 when the drag may start, 0 otherwise. The control id matters only for the result
// list's early check; after that every source needs a front document and rows selected in the tree
// data.
int32_t PalElementBrowser::CanStartDrag(int32_t controlId) {
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    ZTObjPtrArr selected;
    // Without result data the read counts as failed, so the next test does not judge an empty
    // selection that was never read.
    const int32_t read = m_resultData ? m_resultData->GetSelectedElements(selected) : 1;
    Document *front = factory ? GetFrontDocDbContext(factory) : nullptr;
    if (controlId == kResultList && read == 0 && (!front || selected.GetCount() == 0))
        return 0;
    if (!front || !m_treeData)
        return 0;
    ZTObjArr rows;
    if (m_treeData->GetSelectedElements(rows, 1) != 0 || rows.GetCount() == 0)
        return 0;
    const int32_t projectType = front->GetKtyKey().ktykeyi;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const proData *>(rows.GetAt(i));
        // One unsuitable row refuses the whole drag: three good elements and one derived from a
        // master start nothing.
        if (!row || row->prokeyi == 0 || row->protyps == ebds::kDerivedElement)
            return 0;
        katData project;
        // Elements go only into a document of their own project type, so each row's project is
        // loaded and compared with the front document's. A project that cannot be loaded refuses
        // the drag as well.
        if (ClientKatMgr(factory).LoadByKey(katKeyObj(row->prokatkeyi), project, 0) != 0 ||
            project.katktykeyi != projectType)
            return 0;
    }
    return 1;
}

// Each early return leaves the storage without a payload. Elements and components take separate
// branches, and an unknown control id ends in neither.
void PalElementBrowser::FillDragData(int32_t controlId, IxStorageWriter &data) {
    if (controlId == kResultList || controlId == kGroupTree) {
        ZTObjPtrArr selected;
        // Both the list and the tree take the dragged element from the result data, and exactly
        // one must be selected; with two selected nothing is written.
        if (!m_resultData || m_resultData->GetSelectedElements(selected) != 0 || selected.GetCount() != 1)
            return;
        const auto *row = static_cast<const proData *>(selected.GetAt(0));
        DataSetArrMessage payload(ModElementDocDragReceiver::kElement);
        if (payload.m_keys.Add(proKeyObj(row->prokeyi, row->prokavkeyi)) != 0)
            return;
        if (ModElementPtr module; module)
            module->SetDragBounds(ZTRealRect(ebds::kElementDragSize, ebds::kElementDragSize, 0, 0));
        ZTDiscard(data.Write(payload), "a payload that cannot be written drags nothing");
        return;
    }
    if ((controlId != kComponentList && controlId != kThumbnails) || m_selectedComponents.GetCount() == 0)
        return;
    // Measured before the payload is written, so the receiver has the size at the drop. A
    // component without a readable layout does not stop the drag.
    ZTDiscard(SetComponentDragBounds(), "the bounds hold what could be measured");
    komData first;
    // The first selected component decides the payload type for all: if it is a text component
    // with link field 0, the whole selection travels as copy text, otherwise as components.
    GetComponentRow(first, m_selectedComponents.GetAt(0));
    ZTObjArr keys;
    if (first.komkeyi == 0 || GetSelectedComponentKeys(keys) != 0)
        return;
    // A text component that stands for no other object goes in as copy text.
    const int32_t type = first.komtyps == ebds::kTextComponent && first.komlf1i == 0
                             ? ModElementDocDragReceiver::kCopyText
                             : ModElementDocDragReceiver::kComponents;
    DataSetArrMessage payload(type, keys);
    ZTDiscard(data.Write(payload), "a payload that cannot be written drags nothing");
}

// The answer 1 says that the drag was permitted, not that a payload was written; FillDragData
// reports nothing back.
int32_t PalElementBrowser::GetDragData(int32_t source, IxStorageWriter &data) {
    if (!CanStartDrag(source))
        return 0;
    FillDragData(source, data);
    return 1;
}

// Unites the layout bounds of the selected components. A component that cannot be read is passed
// over, so the code returned is that of the last failure, while the bounds still cover the others.
int32_t PalElementBrowser::SetComponentDragBounds() {
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    ZTRealRect bounds;
    int32_t rc = 0;
    for (int32_t i = 0; factory && i < m_selectedComponents.GetCount(); ++i) {
        komData row;
        GetComponentRow(row, m_selectedComponents.GetAt(i));
        IxLayObj layout;
        if (!layout.GetData()) {
            rc = ZTErr::ALLOCERR;
            continue;
        }
        int32_t read = ClientBlobMgr(factory).ReadBlobObject(bloKeyObj(row.komkeyi, ebds::kLayoutBlob, row.komkavkeyi),
                                                             0, *layout.GetData());
        // Two codes for a missing layout are folded into one, so callers have a single code to
        // test.
        if (read == VESKNGERR_BLO_NOT_IN_DB)
            read = VESKNGERR_BLO_NOTFOUND;
        if (read != 0) {
            rc = read;
            continue;
        }
        ZTRealRect item;
        layout.GetBounds(item);
        // By index: a first component without layout leaves the origin in the union.
        if (i == 0)
            bounds = item;
        else
            bounds.Union(item);
    }
    // Handed over after failures too; if nothing could be measured, this is the default rectangle.
    if (ModElementPtr module; module)
        module->SetDragBounds(bounds);
    return rc;
}
