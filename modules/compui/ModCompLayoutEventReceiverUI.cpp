#include "modules/compui/ModCompLayoutEventReceiverUI.h"

#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compui/ModCompUI.h"

#include <vector>

namespace mod_comp_layout_event_receiver_ui {

constexpr int16_t kCopyTextBox = 4;

DataModelFactory *SessionOf(const ModCompUI &module) {
    return module.Factory();
}

} // namespace mod_comp_layout_event_receiver_ui

using namespace mod_comp_layout_event_receiver_ui;

int32_t ModCompLayoutEventReceiverUI::DirectionText(int32_t arrangeCode) {
    switch (arrangeCode) {
    case CompZOrderCheck::kToFront:
        return 0x607B4;
    case CompZOrderCheck::kForward:
        return 0x607B2;
    case CompZOrderCheck::kBackward:
        return 0x607B3;
    case CompZOrderCheck::kToBack:
        return 0x607B5;
    default:
        return 0;
    }
}

CompZOrderCheck::Key ModCompLayoutEventReceiverUI::ItemKey(const IxUIDRef &item) {
    KomSlug slug;
    if (!IxSlugUtils::GetSlug(item, slug))
        return CompZOrderCheck::Key{};
    return CompZOrderCheck::Key{slug.komkey, slug.kavkey};
}

int32_t ModCompLayoutEventReceiverUI::IsFreeArrangeEdition() const {
    DataModelFactory *factory = SessionOf(m_module);
    return factory && CentralConfig(factory).IsCustomer(kFreeArrangeEdition) ? 1 : 0;
}

int32_t ModCompLayoutEventReceiverUI::CanChangeItemContent(const IxUIDRef &doc, const IxUIDRef &item) {
    DataModelFactory *factory = SessionOf(m_module);
    if (!factory || item.IsNull() || !GetDocDbContext(factory, doc))
        return 1;
    KomSlug slug;
    if (IxSlugUtils::GetSlug(item, slug) && slug.komtype == kCopyTextBox && IxLayObjUtils::IsTextFrame(item))
        return 0;
    return 1;
}

int32_t ModCompLayoutEventReceiverUI::CanArrangeItemsNow(const IxUIDRef &, const IxUIDRefList &items, int32_t kind) {
    if (!m_module.IsZOrderChecking() || IsFreeArrangeEdition())
        return 1;
    IxUIDRefList moved;
    IxLayObjUtils::ExpandItems(items, moved, 1);
    IxUIDRefList parents;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        IxUIDRef parent;
        IxUIDRefUtils::GetParent(parent, *items.GetAt(i));
        if (!parent.IsNull() && parents.Find(parent) < 0 && parents.Add(parent) != 0)
            return 1;
    }
    for (int32_t p = 0; p < parents.GetCount(); ++p) {
        IxUIDRefList children;
        IxUIDRefList siblings;
        if (IxLayObjUtils::GetHierarchyChildItems(*parents.GetAt(p), children) != 0)
            continue;
        IxLayObjUtils::ExpandItems(children, siblings, 1);
        std::vector<CompZOrderCheck::Key> keys;
        std::vector<bool> flags;
        for (int32_t i = 0; i < siblings.GetCount(); ++i) {
            keys.push_back(ItemKey(*siblings.GetAt(i)));
            flags.push_back(moved.Find(*siblings.GetAt(i)) >= 0);
        }
        int32_t offending = -1;
        if (CompZOrderCheck::CheckComponentZOrder(keys, flags, kind, offending))
            continue;
        ZTWString text = GetTextById(kTextRefused);
        text.Replace(ZTWString(u"<DIRECTION>"), GetTextById(DirectionText(kind)), 1);
        ZTDiscard(IxModalAlert(text, IxAlertOk, 2, IxAlertOk), "the message has OK alone");
        return 0;
    }
    return 1;
}
