/*
 * Feeds an image list view with the variants of one logo. Load fills a list of variant keys, and
 * GetItem looks the variant up by its key only when an item is asked for, refilling one shared
 * item and picture. The view works with indexes into that list, so a selection is carried over a
 * reload as keys and turned back into indexes afterwards. Which of two logo managers answers
 * depends on the customer edition.
 */
#include "modules/logos/LogoImageListData.h"

#include "app/contracts/IModPict.h"
#include "app/core/ModLogoPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTImageList.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/lvaData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxImageListItem.h"
#include "managers/domain/dunka/DunkaLogoVariant.h"
#include "managers/objects/DunkaLogoKeyObj.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDunkaLogoMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/logos/ModLogo.h"

#include <new>

namespace logo_image_list_data {

// Both parts of the key must agree. A null or an object of another class never matches, not even
// two nulls.
bool SameVariant(const ZTObject *a, const ZTObject *b) {
    const auto *x = dynamic_cast<const lvaKeyObj *>(a);
    const auto *y = dynamic_cast<const lvaKeyObj *>(b);
    return x && y && x->lvakeyi == y->lvakeyi && x->lvakvtkeyi == y->lvakvtkeyi;
}

// False also without a factory, so a caller still has to check the factory before using it on the
// other path.
bool IsDunka(DataModelFactory *factory) {
    return factory && CentralConfig(factory).IsCustomer(ModLogo::kDunkaEdition) == 1;
}

// An asset variant whose thumbnail is not stored shows the asset's own preview.
void AssetPreview(DunkaLogoVariant &variant, ZTBitMapRef &picture) {
    ModPictPtr pictures;
    if (!variant.HasOwnThumbnail() || !pictures)
        return;
    picture.Release();
    picture.Detach();
    // The reference type is appended to the key as a decimal digit: key 123 with type 4 gives
    // 1234.
    const int32_t asset = variant.GetData().lvakeyi * 10 + variant.GetReferenceType();
    if (pictures->GetPreviewBitmap(asset, picture) != 0) {
        picture.Release();
        picture.Detach();
    }
}

// Linear search for the first match, or -1.
int32_t IndexOf(const ZTObjArr &list, const ZTObject *key) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (SameVariant(list.GetAt(i), key))
            return i;
    return -1;
}

} // namespace logo_image_list_data

using namespace logo_image_list_data;

// Without memory the item stays null, which GetItem checks.
LogoImageListData::LogoImageListData(IModuleApp *app) : m_app(app), m_item(new (std::nothrow) IxImageListItem) {}

LogoImageListData::~LogoImageListData() {
    m_picture.Release();
    m_picture.Detach();
    delete m_item;
}

int32_t LogoImageListData::Load(const kvtKeyObj &variantType, const lgoKeyObj &logo, int32_t force) {
    if (!force && variantType.kvtkeyi == m_variantType.kvtkeyi && logo.lgokeyi == m_logo.lgokeyi)
        return 0;
    ZTObjArr remembered;
    // Must run before the list is emptied, because GetSelected translates the view's indexes
    // through m_variants.
    const int32_t hadSelection = GetSelected(remembered);
    // With new type 3, a remembered key (7, 2) becomes (7, 3), while (7, 0) stays as it is.
    for (int32_t i = 0; i < remembered.GetCount(); ++i)
        if (auto *key = dynamic_cast<lvaKeyObj *>(remembered.GetAt(i)); key && key->lvakvtkeyi != 0)
            key->lvakvtkeyi = variantType.kvtkeyi;
    m_variants.Reset(0);
    ZTImageList *view = GetView();
    // The old indexes would point at other variants once the list is refilled.
    if (view)
        view->ClearSelection(0);
    int32_t rc = 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // Logo 0 or a missing factory leaves the list empty and counts as success.
    if (logo.lgokeyi != 0 && factory) {
        LBObjArr variants;
        // The customer edition lists every variant of the logo, whatever its type.
        rc = IsDunka(factory) ? ClientDunkaLogoMgr(factory).FillLogoVariantObjList(DunkaLogoKeyObj(logo.lgokeyi),
                                                                                   variants)
                              : ClientLogoMgr(factory).FillLogoVariantObjListOfType(logo, variantType, variants);
        if (rc == 0)
            variants.SortByName(1);
        for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const lvaKeyObj *>(variants.GetDataSet(i)))
                rc = m_variants.Add(*key);
    }
    // Needs the refilled list, since keys are looked up in it; those no longer present drop out of
    // the selection.
    if (hadSelection)
        Select(remembered);
    if (view)
        view->Refresh();
    m_variantType = variantType;
    m_logo = logo;
    return rc;
}

// All or nothing: if a key cannot be added, the error is shown and the result is an empty list and
// 0.
int32_t LogoImageListData::GetSelected(ZTObjArr &keys) {
    keys.Reset(0);
    ZTImageList *view = GetView();
    if (!view)
        return 0;
    ZTKeyArr indexes;
    view->GetSelection(indexes);
    for (int32_t i = 0; i < indexes.GetCount(); ++i) {
        const int32_t index = indexes.GetAt(i);
        // An index from the view that lies outside the present list is skipped.
        if (index < 0 || index >= m_variants.GetCount())
            continue;
        if (const int32_t rc = keys.Add(*m_variants.GetAt(index))) {
            IxErrorAlert(rc);
            keys.Reset(0);
            return 0;
        }
    }
    return keys.GetCount() > 0 ? 1 : 0;
}

void LogoImageListData::Select(const ZTObjArr &keys) {
    ZTImageList *view = GetView();
    if (!view)
        return;
    ZTObjArr current;
    ZTDiscard(GetSelected(current), "nothing selected is an empty list");
    // Equal counts and every selected key found among the wanted ones mean the same selection,
    // whatever the order.
    bool same = current.GetCount() == keys.GetCount();
    for (int32_t i = 0; same && i < current.GetCount(); ++i)
        same = IndexOf(keys, current.GetAt(i)) >= 0;
    if (same)
        return;
    ZTKeyArr indexes;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const int32_t index = IndexOf(m_variants, keys.GetAt(i)); index >= 0)
            ZTDiscard(indexes.Add(index), "out of memory the selection is shorter");
    view->SetSelection(indexes);
    view->Refresh();
}

ZTDrawPrimitive *LogoImageListData::GetItem(int32_t index) {
    if (!m_item || index < 0 || index >= GetCount())
        return nullptr;
    // The cast relies on Load, which adds nothing but lvaKeyObj to the list.
    const auto *key = static_cast<const lvaKeyObj *>(m_variants.GetAt(index));
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const bool dunka = IsDunka(factory);
    DunkaLogoVariant *dunkaVariant = dunka ? ClientDunkaLogoMgr(factory).FindLogoVariant(*key) : nullptr;
    LLogoVariant *variant = dunka ? dunkaVariant : factory ? ClientLogoMgr(factory).GetLogoVariant(*key) : nullptr;
    ZTWString name;
    // The view takes what it needs before it asks for the next item.
    m_picture.Release();
    m_picture.Detach();
    int32_t marked = 0;
    if (dunkaVariant) {
        name = dunkaVariant->GetData().lvabezc;
        const int32_t rc = dunkaVariant->GetThumbnail(m_picture);
        // Only these two results lead to the asset's preview; other errors do not.
        if (rc == VESKNGERR_THN_NOTFOUND || rc == VESKNGERR_THN_NOT_IN_DB)
            AssetPreview(*dunkaVariant, m_picture);
    } else if (variant && !dunka) {
        name = variant->GetData().lvabezc;
        // Type 0 marks a variant common to the types, so its name gets no suffix.
        if (key->lvakvtkeyi != 0) {
            ModLogoPtr handle;
            if (IModLogo *module = handle.Get())
                name += module->GetVariantTypeSuffix(key->lvakvtkeyi);
        }
        // Without a thumbnail the item shows only its name.
        ZTDiscard(variant->GetThumbnail(m_picture), "a variant without thumbnail shows its name only");
        marked = variant->GetData().lvaspes != 0 ? 1 : 0;
    }
    // Set even when no variant was found: name and picture are then empty, and nothing of the item
    // served before remains.
    m_item->SetCaption(name);
    m_item->SetBitmap(m_picture);
    m_item->SetSelected(GetView() && GetView()->IsSelected(index) ? 1 : 0);
    m_item->SetMarkerKind(marked);
    // Belongs to m_item and shows this variant only until the next call.
    return m_item->GetImpl();
}
