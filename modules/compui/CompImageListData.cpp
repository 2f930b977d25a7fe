/*
 * Builds the picture list of one element and draws it through a single reused item. SetElement
 * looks up the component keys and hands them to Fill, which filters them and stores key, name and
 * bitmap under the same index; the getters and GetItem read those three containers by that index.
 * Placement and marking are kept apart as sets of komkeyi. Fill saves the selection as component
 * keys before clearing and restores it afterwards, because the indexes can change.
 */
#include "modules/compui/CompImageListData.h"

#include "app/contracts/IModPict.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModPictPtr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTImageList.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/thnData.h"
#include "ix/window/IxImageListItem.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compui/ModCompUI.h"

#include <new>

namespace comp_image_list_data {

void Drop(ZTBitMapRef &ref) {
    ref.Release();
    ref.Detach();
}

// Static so that GetName can return a reference for an index out of range.
const ZTWString &NoName() {
    static const ZTWString none;
    return none;
}

} // namespace comp_image_list_data

CompImageListData::CompImageListData(ModCompUI &owner) : m_owner(owner), m_element(0, 0) {
    // May be null when memory is short; GetItem then returns no primitive.
    m_item = new (std::nothrow) IxImageListItem;
}

CompImageListData::~CompImageListData() {
    Empty();
    delete m_item;
}

void CompImageListData::Empty() {
    m_names.clear();
    m_keys.Reset(0);
    // The list holds one reference per entry, which must be given back before the vector forgets
    // the handles.
    for (ZTBitMapRef &bitmap : m_bitmaps)
        comp_image_list_data::Drop(bitmap);
    m_bitmaps.clear();
    m_placed.FreeBlock();
    m_marked.FreeBlock();
}

int32_t CompImageListData::SetElement(const proKeyObj &key, int32_t force) {
    const proKeyObj element(key.prokeyi, key.prokavkeyi);
    if (!force && element.prokeyi == m_element.prokeyi && element.prokavkeyi == m_element.prokavkeyi)
        return 0;
    ZTObjArr components;
    DataModelFactory *factory = m_owner.Factory();
    // On an error here the old list and element stay, as Fill has not run yet.
    if (element.prokeyi != 0 && factory)
        if (const int32_t rc = ClientComponentMgr(factory).SelectElementComponents(element, components))
            return rc;
    return Fill(element, components);
}

int32_t CompImageListData::Fill(const proKeyObj &key, const ZTObjArr &components) {
    const proKeyObj element(key.prokeyi, key.prokavkeyi);
    ZTObjArr selected;
    // Must come before Empty: the view reports indexes, and they are turned into keys through
    // m_keys.
    GetSelectedComponents(&selected);
    Empty();
    DataModelFactory *factory = m_owner.Factory();
    Document *front = factory ? GetFrontDocDbContext(factory) : nullptr;
    int32_t rc = 0;
    ZTBitMapRef fallback;
    if (factory)
        ThumbnailMgr(factory).GetDefaultThumbnail(fallback);
    for (int32_t i = 0; factory && rc == 0 && i < components.GetCount(); ++i) {
        const auto *componentKey = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        LComponent *component = componentKey ? ClientComponentMgr(factory).FindComponent(*componentKey, 0) : nullptr;
        if (!component || component->GetData().kombfls != 0)
            continue;
        const int32_t category = component->GetData().komrakkeyi;
        if (category != 0 && m_owner.GetStickerCategories().Find(category) >= 0)
            continue;
        ZTBitMapRef bitmap;
        rc = component->LoadThumbnail(bitmap);
        if (rc)
            break;
        // An asset without its own thumbnail gets its image's, kept as its preview from now on.
        const int32_t image = component->GetImageKey();
        // The same bitmap as the default one means that the component has no thumbnail of its own;
        // without a default to compare with, the image is not tried.
        if (image != 0 && !fallback.IsEmpty() && bitmap.GetBitMap() == fallback.GetBitMap()) {
            ZTBitMapRef own;
            if (ThumbnailMgr(factory).GetThumbnailBitmap(thnKeyObj(image, kImageThumbnailType, 0), 0, own, 0) == 0 &&
                !own.IsEmpty()) {
                // The reference to the default is given back before its handle is overwritten; own
                // is not dropped, since bitmap takes its reference over.
                comp_image_list_data::Drop(bitmap);
                bitmap = own;
                rc = component->WriteThumbnail(bitmap);
            } else {
                comp_image_list_data::Drop(own);
            }
        }
        if (rc == 0 && front) {
            const kavKeyObj variant = front->GetVariantKavKey();
            if (front->FindInVariantFiles(component->GetKey(), &variant))
                rc = m_placed.Add(component->GetData().komkeyi);
        }
        if (rc == 0 && image != 0) {
            ModPictPtr pictures;
            if (pictures && pictures->IsImageMarked(image))
                rc = m_marked.Add(component->GetData().komkeyi);
        }
        // The key goes in first because adding it can fail: names and bitmaps then get no entry,
        // and the three containers keep equal lengths.
        if (rc == 0)
            rc = m_keys.Add(component->GetKey());
        if (rc == 0) {
            m_names.push_back(component->GetName());
            // The reference moves into the list, so it is not dropped here; Empty does that.
            m_bitmaps.push_back(bitmap);
        } else {
            comp_image_list_data::Drop(bitmap);
        }
    }
    // The default thumbnail is shared: only this reference is given back.
    comp_image_list_data::Drop(fallback);
    m_element = element;
    // No partial list is shown: an error in the third component also removes the first two.
    if (rc)
        Empty();
    SelectComponents(selected);
    if (ZTImageList *view = GetView())
        view->Refresh();
    return rc;
}

int32_t CompImageListData::GetState(int32_t index) const {
    const komKeyObj *key = GetComponentKey(index);
    return key && m_placed.Find(key->komkeyi) >= 0 ? kPlacedHere : kNotPlacedHere;
}

bool CompImageListData::IsMarked(int32_t index) const {
    const komKeyObj *key = GetComponentKey(index);
    return key && m_marked.Find(key->komkeyi) >= 0;
}

const ZTWString &CompImageListData::GetName(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(m_names.size()) ? m_names[size_t(index)] : comp_image_list_data::NoName();
}

const ZTBitMapRef &CompImageListData::GetBitmap(int32_t index) const {
    static const ZTBitMapRef none;
    // m_names gives the bound for m_bitmaps too, as Fill extends both together.
    return index >= 0 && index < static_cast<int32_t>(m_names.size()) ? m_bitmaps[size_t(index)] : none;
}

const komKeyObj *CompImageListData::GetComponentKey(int32_t index) const {
    // The unchecked cast holds because Fill adds nothing but component keys to m_keys.
    return index >= 0 && index < m_keys.GetCount() ? static_cast<const komKeyObj *>(m_keys.GetAt(index)) : nullptr;
}

ZTDrawPrimitive *CompImageListData::GetItem(int32_t index) {
    // Every index shares m_item, so the returned primitive shows this entry only until the next
    // call.
    if (!m_item || index < 0 || index >= GetCount())
        return nullptr;
    m_item->SetCaption(m_names[size_t(index)]);
    if (!m_bitmaps[size_t(index)].IsEmpty())
        m_item->SetBitmap(m_bitmaps[size_t(index)]);
    m_item->SetSelected(GetView() && GetView()->IsSelected(index) ? 1 : 0);
    m_item->SetMarkerKind(GetState(index));
    m_item->SetCrossedOut(IsMarked(index) ? 1 : 0);
    return m_item->GetImpl();
}

bool CompImageListData::GetSelectedComponents(ZTObjArr *keys) {
    if (keys)
        keys->Reset(0);
    ZTImageList *view = GetView();
    if (!view)
        return false;
    ZTKeyArr indexes;
    view->GetSelection(indexes);
    // With null keys the loop is skipped and the call only answers whether something is selected.
    for (int32_t i = 0; keys && i < indexes.GetCount(); ++i)
        if (const komKeyObj *key = GetComponentKey(indexes.GetAt(i)))
            ZTDiscard(keys->Add(*key), "out of memory the selection is shorter");
    return indexes.GetCount() > 0;
}

void CompImageListData::SelectComponents(const ZTObjArr &keys) {
    ZTImageList *view = GetView();
    if (!view)
        return;
    ZTKeyArr indexes;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *wanted = dynamic_cast<const komKeyObj *>(keys.GetAt(i));
        for (int32_t k = 0; wanted && k < m_keys.GetCount(); ++k) {
            const auto *key = static_cast<const komKeyObj *>(m_keys.GetAt(k));
            // Both key parts must agree: a copy of the same komkeyi in another variant is not
            // selected in its place.
            if (key->komkeyi == wanted->komkeyi && key->komkavkeyi == wanted->komkavkeyi) {
                ZTDiscard(indexes.Add(k), "out of memory the selection is shorter");
                break;
            }
        }
    }
    // Set even when nothing was found, which clears the old selection.
    view->SetSelection(indexes);
    view->Refresh();
}
