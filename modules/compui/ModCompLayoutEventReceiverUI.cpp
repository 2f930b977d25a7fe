#include "modules/compui/ModCompLayoutEventReceiverUI.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "app/ui/DocDbContext.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/SectionSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "managers/objects/Document.h"
#include "modules/compcmds/CmdCreateCompFromBoxCopy.h"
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

#include <new>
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

void ModCompLayoutEventReceiverUI::OnBoxCopy(const IxUIDRefList &sources, const IxUIDRef &doc,
                                             const IxUIDRefList &copies, int32_t) {
    DataModelFactory *factory = SessionOf(m_module);
    SectionSlug section;
    if (!factory || !GetDocDbContext(factory, doc) || IxSlugUtils::GetSlug(doc, section))
        return;
    IxUIDRefList from, to;
    IxLayObjUtils::ExpandItems(sources, from, 1);
    IxLayObjUtils::ExpandItems(copies, to, 1);
    const int32_t count = from.GetCount() < to.GetCount() ? from.GetCount() : to.GetCount();
    for (int32_t i = 0; i < count; ++i)
        if (m_sourceMembers.Add(*from.GetAt(i)) != 0 || m_copyMembers.Add(*to.GetAt(i)) != 0)
            return;
    // A copy made while the user is asked belongs to the answer being given.
    if (m_busy)
        return;
    const int32_t rc = DuplicateCopies(doc);
    m_sourceMembers.SetSize(0);
    m_copyMembers.SetSize(0);
    if (rc != 0)
        IxErrorAlert(rc);
}

int32_t ModCompLayoutEventReceiverUI::DuplicateCopies(const IxUIDRef &doc) {
    DataModelFactory *factory = SessionOf(m_module);
    Document *document = factory ? GetDocDbContext(factory, doc) : nullptr;
    if (!document)
        return 0;
    std::vector<std::pair<int32_t, int32_t>> handled;
    for (int32_t i = 0; i < m_sourceMembers.GetCount(); ++i) {
        KomSlug slug;
        if (!IxSlugUtils::GetSlug(*m_sourceMembers.GetAt(i), slug) || slug.komkey == 0)
            continue;
        const std::pair<int32_t, int32_t> key(slug.komkey, slug.kavkey);
        bool seen = false;
        for (const auto &done : handled)
            seen = seen || done == key;
        if (seen)
            continue;
        handled.push_back(key);
        // The copies of every source member of this component.
        IxUIDRefList collected;
        for (int32_t j = i; j < m_sourceMembers.GetCount() && j < m_copyMembers.GetCount(); ++j) {
            KomSlug other;
            if (IxSlugUtils::GetSlug(*m_sourceMembers.GetAt(j), other) && other.komkey == slug.komkey &&
                other.kavkey == slug.kavkey)
                if (const int32_t rc = collected.Add(*m_copyMembers.GetAt(j)))
                    return rc;
        }
        if (collected.GetCount() == 0)
            continue;
        m_busy = 1;
        const int32_t answer =
            IxModalAlert(GetTextById(kTextDuplicateToo), IxAlertYes | IxAlertNo, 0, IxAlertYes);
        m_busy = 0;
        if (answer != IxAlertYes)
            continue;
        auto *command = new (std::nothrow) CmdCreateCompFromBoxCopy(m_module.GetApp());
        if (!command)
            return ZTErr::ALLOCERR;
        command->SetDocument(document);
        command->SetSlug(slug);
        if (const int32_t rc = command->SetItems(collected)) {
            delete command;
            return rc;
        }
        if (const int32_t rc = IxCmdUtils::ProcessCommand(doc, command, 1))
            return rc;
    }
    return 0;
}
