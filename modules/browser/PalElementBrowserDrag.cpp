// The element search palette as a drag source: one element from the result list or the group
// tree, the selected components from the component list or the thumbnails, each only over a
// database document of the elements' project type; the size of what is dragged left in the
// element module for the drop to centre it on the point.
#include "modules/browser/PalElementBrowser.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModElementPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTRealRect.h"
#include "datamodel/bloData.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxLayObj.h"
#include "managers/objects/Document.h"
#include "managers/objects/StoredBlob.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/browser/EleListBoxData.h"
#include "modules/browser/GroupElementsTreeCtrlData.h"

#include <algorithm>

namespace pal_element_browser_drag {

// protyps of an element derived from a master element.
constexpr int16_t kDerivedElement = 2;
// The payloads: components, one copy text, one element.
constexpr int32_t kComponentsPayload = 14, kCopyTextPayload = 15, kElementPayload = 23;
// The blob type of a component's stored layout.
constexpr int16_t kLayoutBlob = 2;
// The size given to a dragged element.
constexpr double kElementSize = 50.0;

} // namespace pal_element_browser_drag

namespace pbd = pal_element_browser_drag;

// The answer says that a drag may start, not that a payload was written: FillDragData can still
// leave the writer empty.
int32_t PalElementBrowser::GetDragData(int32_t source, IxStorageWriter &data) {
    if (!CanStartDrag(source))
        return 0;
    FillDragData(source, data);
    return 1;
}

// Decides for all four sources. Whichever control is dragged, the elements checked are those the
// tree data reports as selected, and one unsuitable element refuses the whole drag.
int32_t PalElementBrowser::CanStartDrag(int32_t controlId) {
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    if (!factory || !m_resultData || !m_treeData)
        return 0;
    ZTObjPtrArr selected;
    const int32_t read = m_resultData->GetSelectedElements(selected);
    const Document *front = GetFrontDocDbContext(factory);
    if (controlId == view_pal_element_browser::kResultList && read == 0 && (!front || selected.GetCount() == 0))
        return 0;
    if (!front)
        return 0;
    ZTObjArr rows;
    if (m_treeData->GetSelectedElements(rows, 1) != 0 || rows.GetCount() == 0)
        return 0;

    // Elements can be dropped only where their project type fits, so each element's project is
    // loaded and its type compared with that of the front document. A project that cannot be read
    // refuses the drag as well.
    const int32_t frontType = front->GetKtyKey().ktykeyi;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const proData *>(rows.GetAt(i));
        if (!row || row->prokeyi == 0 || row->protyps == pbd::kDerivedElement)
            return 0;
        katData project;
        if (ClientKatMgr(factory).LoadByKey(katKeyObj(row->prokatkeyi), project, 0) != 0 ||
            project.katktykeyi != frontType)
            return 0;
    }
    return 1;
}

// Writes the payload for a drag CanStartDrag has allowed. The list and the tree yield one element
// key, the two component controls yield the selected component keys; any other control writes
// nothing.
void PalElementBrowser::FillDragData(int32_t controlId, IxStorageWriter &writer) {
    ModElementPtr module;
    if (controlId == view_pal_element_browser::kResultList || controlId == view_pal_element_browser::kGroupTree) {
        ZTObjPtrArr selected;
        // The tree as source reads the result list's selection too, and anything but exactly one
        // element leaves the drag empty.
        if (!m_resultData || m_resultData->GetSelectedElements(selected) != 0 || selected.GetCount() != 1)
            return;
        const auto *row = static_cast<const proData *>(selected.GetAt(0));
        ZTObjArr keys;
        if (keys.Add(proKeyObj(row->prokeyi, row->prokavkeyi)) != 0)
            return;
        if (module)
            module->SetDragBounds(ZTRealRect(pbd::kElementSize, pbd::kElementSize, 0, 0));
        DataSetArrMessage payload(pbd::kElementPayload, keys);
        ZTDiscard(writer.Write(payload), "a payload that does not fit leaves the drag empty");
        return;
    }
    if ((controlId != view_pal_element_browser::kComponentList && controlId != view_pal_element_browser::kThumbnails) ||
        m_selectedComponents.GetCount() == 0)
        return;
    ZTDiscard(SetComponentDragBounds(), "the bounds hold what could be read");
    komData first;
    GetComponentRow(first, m_selectedComponents.GetAt(0));
    ZTObjArr keys;
    // A zero komkeyi means that GetComponentRow did not find the first selected key among the
    // loaded rows.
    if (first.komkeyi == 0 || GetSelectedComponentKeys(keys) != 0)
        return;
    // The first selected component alone decides between the two payload kinds, also when several
    // are dragged.
    const bool copyText = first.komtyps == 1 && first.komlf1i == 0;
    DataSetArrMessage payload(copyText ? pbd::kCopyTextPayload : pbd::kComponentsPayload, keys);
    ZTDiscard(writer.Write(payload), "a payload that does not fit leaves the drag empty");
}

// Joins the stored layout bounds of the selected components and leaves the result in the element
// module. A component that cannot be read is passed over, and the last such failure is the answer.
// Without a factory the bounds stay zero.
int32_t PalElementBrowser::SetComponentDragBounds() {
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    ZTRealRect bounds(0, 0, 0, 0);
    int32_t rc = 0;
    for (int32_t i = 0; factory && i < m_selectedComponents.GetCount(); ++i) {
        komData row;
        GetComponentRow(row, m_selectedComponents.GetAt(i));
        IxLayObj layout;
        if (!layout.GetData()) {
            rc = ZTErr::ALLOCERR;
            continue;
        }
        // Read from the read-only cache: a drag changes nothing.
        const bloKeyObj key(row.komkeyi, pbd::kLayoutBlob, row.komkavkeyi);
        ZTBlob &blob = *layout.GetData();
        // The blob is read straight into the layout object's own data, so GetBounds below measures
        // the stored layout without a further copy. The key carries the component's variant along
        // with its key.
        if (const int32_t read = ReadStoredBlob(factory, key, 0, blob, [&](ClientBlobMgr &blobs) {
                return blobs.ReadBlobObject(key, 0, blob);
            })) {
            rc = read == VESKNGERR_BLO_NOT_IN_DB ? VESKNGERR_BLO_NOTFOUND : read;
            continue;
        }
        ZTRealRect own;
        layout.GetBounds(own);
        if (i == 0) {
            bounds = own;
        } else {
            // The smallest rectangle around both: (0, 0, 100, 50) joined with (20, -10, 60, 80),
            // given as left, top, right, bottom, becomes (0, -10, 100, 80).
            bounds.left = std::min(bounds.left, own.left);
            bounds.top = std::min(bounds.top, own.top);
            bounds.right = std::max(bounds.right, own.right);
            bounds.bottom = std::max(bounds.bottom, own.bottom);
        }
    }
    if (ModElementPtr module; module)
        module->SetDragBounds(bounds);
    return rc;
}

// Walks the loaded rows and not the selection, so the keys come out in list order and a selected
// key without a loaded row is dropped. The rows are needed for the variant key, which
// m_selectedComponents does not hold.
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

// Copies the loaded row with this key, or leaves a default row when there is none, so that nothing
// of the caller's earlier row survives.
void PalElementBrowser::GetComponentRow(komData &row, int32_t component) const {
    row = komData();
    for (int32_t i = 0; i < m_components.GetCount(); ++i)
        if (const auto *found = static_cast<const komData *>(m_components.GetAt(i)); found && found->komkeyi == component) {
            row = *found;
            return;
        }
}
