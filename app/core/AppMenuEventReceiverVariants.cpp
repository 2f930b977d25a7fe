// The application menu's lists that follow the front database document: its project variants,
// its content variants and the document variants an e-proof can be asked for.
#include "app/contracts/IModAutomatJobs.h"
#include "app/contracts/IModDokuUI.h"
#include "app/core/AppMenuEventReceiver.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModAutomatJobsPtr.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/core/VeskLayoutApp.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMenu.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>

namespace app_menu_event_receiver_variants {

// The comparison ignores case, and the stable sort leaves names that compare equal in the order
// they were read. BuildEproofItems sorts its other rows before joining them to the fixed first
// entry and the separator, because sorting the finished list would move both.
void SortByName(std::vector<AppMenuEventReceiver::VariantEntry> &entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const AppMenuEventReceiver::VariantEntry &a, const AppMenuEventReceiver::VariantEntry &b) {
                         return a.text.CompareNoCase(b.text) < 0;
                     });
}

// Name and key of each catalogue variant that exists, sorted by name.
std::vector<AppMenuEventReceiver::VariantEntry> NamedVariants(DataModelFactory *factory, const ZTObjArr &keys) {
    std::vector<AppMenuEventReceiver::VariantEntry> entries;
    ClientCatalogMgr catalogs(factory);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // The cast is unchecked, so the getter handed to BuildVariantItems must fill the array
        // with catalogue variant keys only.
        const auto &key = static_cast<const kavKeyObj &>(*keys.GetAt(i));
        // A key without a variant is dropped, so the minimum in BuildVariantItems counts named
        // variants, not keys: three keys with one unknown leave two entries.
        if (const CatalogVariant *variant = catalogs.FindCatalogVariant(key))
            entries.push_back({variant->GetData().kavbezc, key.kavkeyi});
    }
    SortByName(entries);
    return entries;
}

} // namespace app_menu_event_receiver_variants

using app_menu_event_receiver_variants::NamedVariants;
using app_menu_event_receiver_variants::SortByName;

// Pairs items and entries by index: item i shows entry i. Whatever later turns an action ID into a
// key relies on this, so entries must not be reordered or removed while `filled` still counts
// them.
void AppMenuEventReceiver::FillVariantItems(VariantItems &variants, IxMenu &menu) {
    variants.filled = 0;
    // Entries beyond kVariantItemCount stay in the list but get no item, so they cannot be chosen.
    const auto count = std::min<size_t>(variants.list.entries.size(), kVariantItemCount);
    for (size_t i = 0; i < count; ++i) {
        // Items are made once, in index order, so the submenu lists them in the list's order.
        if (variants.items.size() <= i)
            variants.items.push_back(std::make_unique<IxMenuItem>());
        IxMenuItem &item = *variants.items[i];
        // An item without an implementation ends the filling, which keeps `filled` a prefix
        // without gaps: if the third item fails, `filled` is 2 and the later entries are not
        // shown.
        if (!item.GetImpl())
            break;
        const ZTWString &text = variants.list.entries[i].text;
        item.SetMenu(&menu);
        item.SetTexts(text, text, ZTWString());
        ++variants.filled;
    }
}

// Searches only the items filled by the last build, because items from a longer earlier list stay
// allocated behind them. Action ID 0 matches nothing. The index returned is valid for the items
// and the entries alike.
int32_t AppMenuEventReceiver::FindVariantItem(const VariantItems &variants, int32_t actionId) {
    for (int32_t i = 0; actionId != 0 && i < variants.filled; ++i)
        if (variants.items[static_cast<size_t>(i)]->GetActionId() == actionId)
            return i;
    return -1;
}

// The variants of the front database document that the getter lists, named, read again only for
// another variant file; shown as items when placed and at least `minimum` are listed.
void AppMenuEventReceiver::BuildVariantItems(VariantItems &variants, IxMenu &menu, int32_t placed,
                                             int32_t (Document::*keysOf)(ZTObjArr &) const, size_t minimum) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    VariantList &list = variants.list;
    // Reset before any early return, so that old items no longer answer to their action IDs when
    // this build shows none.
    variants.filled = 0;
    const Document *document = factory ? GetFrontDocDbContextByDokSlug(factory) : nullptr;
    if (!document) {
        // Replaces the cache key together with the entries; entries of the last document must not
        // outlive it under a key that still matches.
        list = VariantList();
        return;
    }
    const int32_t file = document->GetDvfKey().dvfkeyi;
    if (file != list.cacheKey) {
        list.entries.clear();
        ZTObjArr keys;
        if ((document->*keysOf)(keys) == 0)
            list.entries = NamedVariants(factory, keys);
        // Stored also when the getter failed: the list then stays empty until another variant file
        // comes to the front or a build finds no database document.
        list.cacheKey = file;
    }
    // A list that is too short stays cached but leaves `filled` at 0. One content variant with a
    // minimum of 2 therefore gives no item, while one project variant with a minimum of 1 gives
    // one.
    if (placed && list.entries.size() >= minimum)
        FillVariantItems(variants, menu);
}

void AppMenuEventReceiver::BuildProjectVariantItems(int32_t placed) {
    BuildVariantItems(m_projectVariants, m_projectVariantMenu, placed, &Document::GetKavKeys, 1);
}

void AppMenuEventReceiver::BuildContentVariantItems(int32_t placed) {
    // The variants whose content the document's variant file serves, its own among them; a single
    // one is nothing to switch to.
    BuildVariantItems(m_contentVariants, m_contentVariantMenu, placed, &Document::GetSharedKavKeys, 2);
}

// Does not go through BuildVariantItems, because its entries come from document variant rows and
// have a fixed layout: the document's own variant, a separator, then the others by name. Own "B"
// with others "c" and "A" gives B, separator, A, c.
void AppMenuEventReceiver::BuildEproofItems(int32_t placed) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    VariantList &list = m_eproofVariants.list;
    m_eproofVariants.filled = 0;
    const Document *document = factory ? GetFrontDocDbContextByDokSlug(factory) : nullptr;
    if (!document) {
        list = VariantList();
        return;
    }
    const dvaKeyObj own = document->GetDvaKey();
    if (own.dvakeyi != list.cacheKey) {
        list.entries.clear();
        ClientDvaMgr variants(factory);
        dvaData row;
        row.Clear();
        int32_t rc = variants.LoadByKey(own, row);
        // After a failed load this text goes unused, as each later use depends on `rc` being 0.
        const ZTWString ownText = row.dvabezc;
        ZTObjArr rows;
        if (rc == 0) {
            dvaData pattern;
            pattern.Clear();
            pattern.dvadokkeyi = document->GetDokKeyValue();
            pattern.dvakavkeyi = document->GetKavKeyValue();
            rc = variants.LoadMatching(pattern, rows);
        }
        std::vector<VariantEntry> others;
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto *other = static_cast<const dvaData *>(rows.GetAt(i));
            // Compares the text, not the key, so the document's own row drops out together with
            // any row of the same name.
            if (other->dvabezc != ownText)
                others.push_back({other->dvabezc, other->dvakeyi});
        }
        if (rc == 0) {
            SortByName(others);
            list.entries.push_back({ownText, own.dvakeyi});
            // The separator is an entry of its own and takes an index and one of the
            // kVariantItemCount places. Its key -1 keeps it disabled in UpdateEproofItems and
            // refused in OnRequestEproof. Without other variants it is left out.
            if (!others.empty())
                list.entries.push_back({ZTWString(u":-"), -1});
            list.entries.insert(list.entries.end(), others.begin(), others.end());
        }
        // Kept also after a failed read, so the rows are not read again at every build.
        list.cacheKey = own.dvakeyi;
    }
    if (placed)
        FillVariantItems(m_eproofVariants, m_eproofMenu);
}

void AppMenuEventReceiver::UpdateProjectVariantItems(int32_t busy) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const Document *document = factory ? GetFrontDocDbContextByDokSlug(factory) : nullptr;
    if (!document)
        return;
    // The variant already shown is disabled, since switching to it would change nothing; while
    // busy, every item is.
    const int32_t current = document->GetVariantKavKeyValue();
    for (int32_t i = 0; i < m_projectVariants.filled; ++i) {
        const VariantEntry &entry = m_projectVariants.list.entries[static_cast<size_t>(i)];
        IxMenuItem &item = *m_projectVariants.items[static_cast<size_t>(i)];
        item.SetTexts(entry.text, entry.text, ZTWString());
        item.SetEnabled(entry.key != current && !busy ? 1 : 0);
    }
}

void AppMenuEventReceiver::UpdateContentVariantItems(int32_t busy) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const Document *document = factory ? GetFrontDocDbContextByDokSlug(factory) : nullptr;
    if (!document)
        return;
    // Measured against GetKavKeyValue, not GetVariantKavKeyValue as for the project variants, so
    // the two lists can disable different entries for the same document.
    const int32_t current = document->GetKavKeyValue();
    for (int32_t i = 0; i < m_contentVariants.filled; ++i) {
        const VariantEntry &entry = m_contentVariants.list.entries[static_cast<size_t>(i)];
        IxMenuItem &item = *m_contentVariants.items[static_cast<size_t>(i)];
        item.SetTexts(entry.text, entry.text, ZTWString());
        item.SetEnabled(entry.key != current && !busy ? 1 : 0);
    }
}

void AppMenuEventReceiver::UpdateEproofItems(int32_t busy) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // Only the presence of a document counts here: no entry is treated as the current one, and a
    // proof of the document's own variant can be requested too.
    if (!factory || !GetFrontDocDbContextByDokSlug(factory))
        return;
    for (int32_t i = 0; i < m_eproofVariants.filled; ++i) {
        const VariantEntry &entry = m_eproofVariants.list.entries[static_cast<size_t>(i)];
        IxMenuItem &item = *m_eproofVariants.items[static_cast<size_t>(i)];
        item.SetTexts(entry.text, entry.text, ZTWString());
        // The separator stays disabled.
        item.SetEnabled(entry.key >= 1 && !busy ? 1 : 0);
    }
}

int32_t AppMenuEventReceiver::IsProjectVariantAction(int32_t actionId) const {
    return FindVariantItem(m_projectVariants, actionId) >= 0 ? 1 : 0;
}

int32_t AppMenuEventReceiver::IsContentVariantAction(int32_t actionId) const {
    return FindVariantItem(m_contentVariants, actionId) >= 0 ? 1 : 0;
}

int32_t AppMenuEventReceiver::IsEproofAction(int32_t actionId) const {
    return FindVariantItem(m_eproofVariants, actionId) >= 0 ? 1 : 0;
}

// Serves both variant lists; the caller's list decides which key the action ID stands for.
void AppMenuEventReceiver::SwitchToVariant(const VariantItems &variants, int32_t actionId) {
    ModDokuUIPtr documentsUi;
    IxUIDRef front;
    if (!documentsUi || !IxDocUtils::GetFrontDocument(front))
        return;
    const int32_t chosen = FindVariantItem(variants, actionId);
    if (chosen < 0)
        return;
    const kavKeyObj variant(variants.list.entries[static_cast<size_t>(chosen)].key);
    if (const int32_t rc = documentsUi->OpenDocumentInVariant(front, variant))
        IxErrorAlert(rc);
}

// The result tells whether the ID belonged to this list, not whether the switch succeeded: a
// failure has already been shown by then and still gives 1.
int32_t AppMenuEventReceiver::RunProjectVariantAction(int32_t actionId) {
    if (!IsProjectVariantAction(actionId))
        return 0;
    OnSwitchProjectVariant(actionId);
    return 1;
}

int32_t AppMenuEventReceiver::RunContentVariantAction(int32_t actionId) {
    if (!IsContentVariantAction(actionId))
        return 0;
    OnSwitchContentVariant(actionId);
    return 1;
}

int32_t AppMenuEventReceiver::RunEproofAction(int32_t actionId) {
    if (!IsEproofAction(actionId))
        return 0;
    OnRequestEproof(actionId);
    return 1;
}

void AppMenuEventReceiver::OnSwitchProjectVariant(int32_t actionId) {
    SwitchToVariant(m_projectVariants, actionId);
}

void AppMenuEventReceiver::OnSwitchContentVariant(int32_t actionId) {
    SwitchToVariant(m_contentVariants, actionId);
}

void AppMenuEventReceiver::OnRequestEproof(int32_t actionId) {
    ModAutomatJobsPtr jobs;
    IxUIDRef front;
    if (!jobs || !IxDocUtils::GetFrontDocument(front))
        return;
    const int32_t chosen = FindVariantItem(m_eproofVariants, actionId);
    if (chosen < 0)
        return;
    const int32_t key = m_eproofVariants.list.entries[static_cast<size_t>(chosen)].key;
    // Stops the separator's -1 even if its action arrives although the item is disabled.
    if (key < 1)
        return;
    if (const int32_t rc = jobs->CreateProofJobs(front, key, nullptr))
        IxErrorAlert(rc);
}
