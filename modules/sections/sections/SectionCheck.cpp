/*
 * Checks the spreads of a section document and writes each finding to the log as an entry tied to
 * a page item. ModSectionUI::CheckDocument starts it with the spreads chosen for re-import;
 * CheckDocument then runs two passes, one for objects of different database documents on the same
 * spread and one for objects without a known slug. Both passes report through File, and the first
 * entry that cannot be logged ends the pass it occurs in. The findings of the first pass block a
 * re-import, those of the second do not.
 */
#include "modules/sections/sections/SectionCheck.h"

#include "app/core/Log.h"
#include "app/core/LogKind.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/crmData.h"
#include "datamodel/dvfData.h"
#include "datamodel/vgbData.h"
#include "db/LongKeyObj.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/SectionInstSlug.h"
#include "host/values/records/SectionSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/sections/sections/ModSectionUI.h"

#include <new>

namespace section_check {

// The fallback keeps a finding readable when the text id yields an empty text.
ZTWString CheckText(int32_t id, const char16_t *fallback) {
    ZTWString text = GetTextById(id);
    return text.IsEmpty() ? ZTWString(fallback) : text;
}

// The section's template key; false for a document that is no section document.
bool SectionTemplate(const IxUIDRef &document, int32_t &templateKey) {
    SectionSlug slug;
    templateKey = 0;
    if (IxSlugUtils::GetSlugUnchecked(document, slug) == 0)
        return false;
    templateKey = slug.vgbkey;
    return true;
}

} // namespace section_check

// Keys of another type and null entries fail the cast and are passed over.
int32_t SectionCheck::IsWanted(const ZTObjArr &ruleKeys) {
    for (int32_t i = 0; i < ruleKeys.GetCount(); ++i)
        if (const auto *rule = dynamic_cast<const crmKeyObj *>(ruleKeys.GetAt(i)); rule && rule->crmkeyi == kRule)
            return 1;
    return 0;
}

void SectionCheck::CheckDocument(const IxUIDRef &document, const ZTObjArr &ruleKeys, ZTObjArr &logKeys) {
    int32_t templateKey = 0;
    if (!m_factory || !IsWanted(ruleKeys) || !section_check::SectionTemplate(document, templateKey))
        return;
    CheckSpreadFiles(document, logKeys);
    CheckForeignObjects(document, logKeys);
}

int32_t SectionCheck::Spreads(const IxUIDRef &document, IxUIDRefList &spreads) const {
    // An empty selection stands for all spreads of the document; otherwise only the selected ones
    // are checked.
    if (m_selection.GetCount() > 0) {
        spreads.SetSize(0);
        return spreads.Append(m_selection);
    }
    return IxUIDRefUtils::GetSpreads(document, spreads);
}

bool SectionCheck::File(const IxUIDRef &item, int32_t fileKey, int32_t templateKey, int32_t nonBlocking,
                        int32_t message, const char16_t *fallback, ZTObjArr &logKeys) {
    auto *entry = new (std::nothrow) Log(m_factory, dvfKeyObj(fileKey), vgbKeyObj(templateKey));
    if (!entry)
        return false;
    LongKeyObj key;
    // On success the log owns the entry, so it must not be deleted here any more. The fields below
    // are filled in through the same pointer afterwards, which spares that work for an entry that
    // was refused.
    if (LogMgr(m_factory).AddLogEntry(entry, key) != 0) {
        // The log did not take it: it is still ours.
        delete entry;
        return false;
    }
    // The re-import stops at an entry whose marker is not 1.
    entry->marker = nonBlocking;
    entry->kind = LogKindPageItem;
    entry->pageItem = item;
    entry->category = section_check::CheckText(kCategoryText, u"Section document");
    entry->message = section_check::CheckText(message, fallback);
    // The result stays true when only the key is lost, so the check goes on.
    ZTDiscard(logKeys.Add(key), "the entry is in the log also when its key cannot be handed on");
    return true;
}

void SectionCheck::CheckSpreadFiles(const IxUIDRef &document, ZTObjArr &logKeys) {
    int32_t templateKey = 0;
    if (!section_check::SectionTemplate(document, templateKey))
        return;
    IxUIDRefList spreads;
    if (Spreads(document, spreads) != 0)
        return;
    for (int32_t s = 0; s < spreads.GetCount(); ++s) {
        IxUIDRefList items;
        IxLayObjUtils::GetSpreadItems(*spreads.GetAt(s), items, 1);
        // Starts anew for each spread, because different spreads may show different documents.
        int32_t spreadFile = 0;
        for (int32_t i = 0; i < items.GetCount(); ++i) {
            SectionInstSlug slug;
            if (IxSlugUtils::GetSlug(*items.GetAt(i), slug) == 0)
                continue;
            // The first item with a slug sets the key the others are compared with. Keys 12, 12,
            // 15 give one finding, for the third item and under key 15. A key of 0 sets nothing,
            // so the next item with a slug takes its place.
            if (spreadFile == 0) {
                spreadFile = slug.dvfkey;
                continue;
            }
            if (slug.dvfkey != spreadFile &&
                !File(*items.GetAt(i), slug.dvfkey, templateKey, 0, kSpreadFilesText,
                      u"Objects on one spread refer to different VESK documents.", logKeys))
                return;
        }
    }
}

void SectionCheck::CheckForeignObjects(const IxUIDRef &document, ZTObjArr &logKeys) {
    int32_t templateKey = 0;
    if (!section_check::SectionTemplate(document, templateKey))
        return;
    IxUIDRefList spreads;
    if (Spreads(document, spreads) != 0)
        return;
    // The items come from the document's spreads alone, so none lies on a master spread.
    for (int32_t s = 0; s < spreads.GetCount(); ++s) {
        IxUIDRefList items;
        IxLayObjUtils::GetSpreadItems(*spreads.GetAt(s), items, 1);
        for (int32_t i = 0; i < items.GetCount(); ++i) {
            const IxUIDRef &item = *items.GetAt(i);
            KomSlug component;
            SectionInstSlug instance;
            IxBldSlug image;
            // One of the three slugs is enough for an object to be known. The others are logged
            // with file key 0, as they belong to no database document.
            if (IxSlugUtils::GetSlug(item, component) || IxSlugUtils::GetSlug(item, instance) ||
                IxSlugUtils::GetSlug(item, image))
                continue;
            if (!File(item, 0, templateKey, 1, kForeignObjectText,
                      u"The object is neither a (copy of a) VESK component nor an asset from the VESK asset "
                      u"database.",
                      logKeys))
                return;
        }
    }
}

// The return value is 0 in every case, even without an app, when nothing is checked; findings
// reach the caller through results.
int32_t ModSectionUI::CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) {
    if (IModuleApp *app = GetApp())
        SectionCheck(app->GetDataModelFactory(), ReimportSelection).CheckDocument(document, ruleIds, results);
    return 0;
}
