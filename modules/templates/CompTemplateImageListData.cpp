/*
 * Holds names, keys and bitmaps as parallel arrays that the image list view reads by index. The
 * view keeps its selection as indexes, so GetSelectedKeys and SelectKeys translate between those
 * and template keys. SetEntries uses both to carry the selection over to new contents.
 */
#include "modules/templates/CompTemplateImageListData.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTImageList.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kypData.h"
#include "ix/window/IxImageListItem.h"

#include <new>

namespace comp_template_image_list_data {

// Both parts must match: key 5 with variant type 0 is not key 5 with variant type 3. Null or an
// object of another class matches nothing.
bool SameKey(const ZTObject *a, const ZTObject *b) {
    const auto *x = dynamic_cast<const kypKeyObj *>(a);
    const auto *y = dynamic_cast<const kypKeyObj *>(b);
    return x && y && x->kypkeyi == y->kypkeyi && x->kypkvtkeyi == y->kypkvtkeyi;
}

int32_t IndexOf(const ZTObjArr &list, const ZTObject *key) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (SameKey(list.GetAt(i), key))
            return i;
    return -1;
}

} // namespace comp_template_image_list_data

using namespace comp_template_image_list_data;

CompTemplateImageListData::CompTemplateImageListData() : m_item(new (std::nothrow) IxImageListItem) {}

CompTemplateImageListData::~CompTemplateImageListData() {
    Empty();
    delete m_item;
}

// The arrays are cleared together because GetCount uses the names while GetItem reads the bitmaps
// by the same index.
void CompTemplateImageListData::Empty() {
    m_names.clear();
    m_keys.Reset(0);
    for (ZTBitMapRef &bitmap : m_bitmaps) {
        bitmap.Release();
        bitmap.Detach();
    }
    m_bitmaps.clear();
}

int32_t CompTemplateImageListData::SetEntries(const std::vector<ZTWString> &names, const ZTObjArr &keys,
                                              std::vector<ZTBitMapRef> &bitmaps) {
    // Must be read before Empty, since the view's indexes can only be translated while the old
    // keys are there.
    ZTObjArr selected;
    GetSelectedKeys(selected);
    Empty();
    int32_t rc = 0;
    if (names.size() != bitmaps.size() || static_cast<int32_t>(names.size()) != keys.GetCount())
        rc = ZTErr::SYSTEM_ERR;
    if (rc == 0)
        rc = m_keys.AddCopies(keys);
    // Names and bitmaps are set only after the keys were copied, which keeps the arrays equally
    // long.
    if (rc == 0) {
        m_names = names;
        m_bitmaps.swap(bitmaps);
    } else {
        Empty();
    }
    // After the swap this vector holds the strip's emptied one; after an error it still holds the
    // caller's bitmaps. Either way the caller gets it back empty.
    for (ZTBitMapRef &bitmap : bitmaps) {
        bitmap.Release();
        bitmap.Detach();
    }
    bitmaps.clear();
    if (ZTImageList *view = GetView()) {
        // Old indexes would now point at other templates. A template selected at index 2 that
        // moved to 0 is found again by its key.
        view->ClearSelection(0);
        SelectKeys(selected);
        view->Refresh();
    }
    return rc;
}

void CompTemplateImageListData::GetSelectedKeys(ZTObjArr &keys) {
    keys.Reset(0);
    ZTImageList *view = GetView();
    if (!view)
        return;
    ZTKeyArr indexes;
    view->GetSelection(indexes);
    for (int32_t i = 0; i < indexes.GetCount(); ++i) {
        const int32_t index = indexes.GetAt(i);
        if (index >= 0 && index < m_keys.GetCount())
            ZTDiscard(keys.Add(*m_keys.GetAt(index)), "out of memory the selection is shorter");
    }
}

void CompTemplateImageListData::SelectKeys(const ZTObjArr &keys) {
    ZTImageList *view = GetView();
    if (!view)
        return;
    ZTObjArr current;
    GetSelectedKeys(current);
    bool same = current.GetCount() == keys.GetCount();
    for (int32_t i = 0; same && i < keys.GetCount(); ++i)
        same = IndexOf(current, keys.GetAt(i)) >= 0;
    // Returns without setting or redrawing anything when the wanted keys are already selected, in
    // whatever order.
    if (same)
        return;
    ZTKeyArr indexes;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const int32_t index = IndexOf(m_keys, keys.GetAt(i)); index >= 0)
            ZTDiscard(indexes.Add(index), "out of memory the selection is shorter");
    view->SetSelection(indexes);
    view->Refresh();
}

const ZTWString &CompTemplateImageListData::GetName(int32_t index) const {
    static const ZTWString none;
    return index >= 0 && size_t(index) < m_names.size() ? m_names[size_t(index)] : none;
}

const ZTBitMapRef &CompTemplateImageListData::GetBitmap(int32_t index) const {
    // A static object, so the reference returned for a bad index stays valid after the call.
    static const ZTBitMapRef none;
    return index >= 0 && size_t(index) < m_bitmaps.size() ? m_bitmaps[size_t(index)] : none;
}

// One item is refilled for each call, so the returned primitive must be used before the next index
// is asked for.
ZTDrawPrimitive *CompTemplateImageListData::GetItem(int32_t index) {
    if (!m_item || index < 0 || index >= GetCount())
        return nullptr;
    m_item->SetCaption(m_names[size_t(index)]);
    if (!m_bitmaps[size_t(index)].IsEmpty())
        m_item->SetBitmap(m_bitmaps[size_t(index)]);
    m_item->SetSelected(GetView() && GetView()->IsSelected(index) ? 1 : 0);
    return m_item->GetImpl();
}
