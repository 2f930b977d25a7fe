/*
 * Fills the spread list of a section document and renders its cells. Reload clears the state and
 * runs Load, which reads the project, the variant and the files named in the slug, then appends
 * one row and one entry per spread in step, so that a row key is also an index into m_entries.
 * When the slug has more or fewer keys than there are spreads, MatchSpreads supplies guessed keys
 * and m_unconfirmed stays set until ConfirmSpreadKeys has written them. GetCellText and
 * SelectionSharesDocument work on what the last load left behind.
 */
#include "modules/sections/sections/SectionDocumentListData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTString.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "host/values/records/SectionSlug.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "modules/sections/sections/ModSectionLayoutEventReceiverUI.h"

#include <set>

namespace section_document_list_data {

struct ColumnDef {
    int32_t id;
    int32_t titleId;
    int16_t width;
};
constexpr ColumnDef kColumns[] = {
    {SectionDocumentListData::kPage, 0x60047, 50},
    {SectionDocumentListData::kProject, 0x6003F, 70},
    {SectionDocumentListData::kVariant, 0x60043, 70},
    {SectionDocumentListData::kWorkingPages, 0x604C9, 50},
};
constexpr int32_t kVariantText = 0x60043, kOriginalText = 0x606DC, kFieldText = 0x604CC;

// A range is written only when it spans several pages: 4 and 5 give "4 - 5", 4 and 4 give "4", and
// a last page below the first shows the first alone.
ZTWString Range(int32_t first, int32_t last) {
    ZTWString text;
    if (first < last)
        text.Format(u"%ld - %ld", first, last);
    else
        text.Format(u"%ld", first);
    return text;
}

// The first page of the spread: its page number and how many pages the spread has; 0 when the
// spread has none.
int32_t SpreadPages(const IxUIDRef &spread, int32_t &pageNumber, int32_t &rc) {
    rc = 0;
    pageNumber = 0;
    const int32_t count = IxUIDRefUtils::GetGeometryValue(spread);
    if (count <= 0)
        return 0;
    IxUIDRef page;
    IxUIDRefUtils::GetGeometryChild(page, spread, 0);
    IxLayObjInfo info;
    // The error goes out through rc while the page count is still returned, so MatchSpreads can
    // ignore it when the spread's own slug already gives a key.
    rc = IxLayObjUtils::GetPageInfo(page, info);
    pageNumber = info.GetPageNum();
    return count;
}

} // namespace section_document_list_data

namespace sdld = section_document_list_data;

SectionDocumentListData::SectionDocumentListData(IModuleApp *application) : MCData2(-1), m_app(application) {
    m_name = ZTString("SectionDocumentListData");
}

DataModelFactory *SectionDocumentListData::Factory() const {
    return m_app ? m_app->GetDataModelFactory() : nullptr;
}

const SectionDocSpreadData *SectionDocumentListData::Entry(int32_t spreadIndex) const {
    // The lower bound matters as well: Load asks for the entry before the first spread, index -1,
    // and relies on getting null.
    if (spreadIndex < 0 || spreadIndex >= m_entries.GetCount())
        return nullptr;
    return static_cast<const SectionDocSpreadData *>(m_entries.GetAt(spreadIndex));
}

int32_t SectionDocumentListData::AddColumns() {
    for (const sdld::ColumnDef &column : sdld::kColumns)
        if (const int32_t rc = AddColumnWithTextId(column.id, 1, column.titleId, column.width, -1, -1))
            return rc;
    for (int32_t field = 1; field <= kDocumentFields; ++field) {
        ZTWString title = GetTextById(sdld::kFieldText);
        ZTWString number;
        number.Format(u" %ld", field);
        title += number;
        // Field 1 gets column id 5 and field 10 gets id 14, which is kLastField; GetCellText turns
        // the id back into the field by the same offset.
        if (const int32_t rc = AddColumnWithTitle(kFirstField + field - 1, 1, title, 50, -1, -1))
            return rc;
    }
    return 0;
}

int32_t SectionDocumentListData::Reload(const IxUIDRef &document, int32_t force) {
    // m_loadedOnce lets the first call through even when the handle equals the initial m_document,
    // as a null handle may.
    if (m_loadedOnce && document == m_document && force == 0)
        return 0;
    // Both are set before the load, so a failed load counts too: the same document is read again
    // only with force.
    m_loadedOnce = 1;
    m_document = document;
    m_rows.FreeBlock();
    m_projectName = ZTWString();
    m_variantName = ZTWString();
    m_entries.Reset(0);
    m_loaded.clear();
    m_loadOrder.clear();
    m_shownKeys.FreeBlock();
    m_repeated = 0;
    m_unconfirmed = 0;
    const int32_t rc = Load(document);
    // Rows and entries go together because a row key is only meaningful as an index into the
    // entries. The control below reloads in either case and then shows the empty list.
    if (rc != 0) {
        m_rows.FreeBlock();
        m_entries.Reset(0);
    }
    if (m_listControl)
        m_listControl->Reload();
    return rc;
}

int32_t SectionDocumentListData::Load(const IxUIDRef &document) {
    SectionSlug slug;
    DataModelFactory *factory = Factory();
    if (document.IsNull() || !factory || !IxSlugUtils::GetSlugUnchecked(document, slug))
        return 0;
    katData project;
    if (const int32_t rc = ClientKatMgr(factory).LoadByKey(katKeyObj(slug.katkey), project, 0))
        return rc;
    // A key of 0 marks a row that was not found. That is no error: the list just stays without
    // rows.
    if (project.katkeyi == 0)
        return 0;
    m_projectName = project.katbezc;
    kavData variant;
    if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(slug.kavkey), variant))
        return rc;
    if (variant.kavkeyi == 0)
        return 0;
    m_variantName = variant.kavbezc;
    if (slug.dokkeys.GetCount() == 0)
        return 0;
    // The first key without a loadable document ends this loop, so the keys after it stay out of
    // m_loaded unless the matching below loads them. A key that occurs twice is found in m_loaded
    // and not read again.
    for (int32_t i = 0; i < slug.dokkeys.GetCount(); ++i) {
        bool found = false;
        if (const int32_t rc = LoadFile(slug.dokkeys.GetAt(i), slug.kavkey, found))
            return rc;
        if (!found)
            break;
    }
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
        return rc;
    if (const int32_t rc = m_shownKeys.CopyFrom(slug.dokkeys))
        return rc;
    // Only the counts are compared: six keys for six spreads are taken as they stand, key i for
    // spread i, while five keys for six spreads start the matching.
    if (spreads.GetCount() != m_shownKeys.GetCount()) {
        // Guesses are shown, never written: the re-import trusts the slug's keys.
        ZTKeyArr matched;
        if (const int32_t rc = MatchSpreads(document, spreads, matched))
            return rc;
        // Fewer keys than spreads mean that some spread found no match; the list then stays empty
        // and is not marked unconfirmed.
        if (matched.GetCount() != spreads.GetCount())
            return 0;
        if (const int32_t rc = m_shownKeys.CopyFrom(matched))
            return rc;
        m_unconfirmed = 1;
        // A key found on a page item can name a file the slug does not list, so the matched files
        // are loaded as well. A missing one leaves its spread with an empty entry.
        for (int32_t i = 0; i < matched.GetCount(); ++i) {
            bool found = false;
            if (const int32_t rc = LoadFile(matched.GetAt(i), slug.kavkey, found))
                return rc;
        }
    }
    for (int32_t i = 0; i < spreads.GetCount(); ++i) {
        SectionDocSpreadData entry;
        entry.spreadIndex = i;
        const auto loaded = m_loaded.find(m_shownKeys.GetAt(i));
        // Without a loaded document the entry keeps file key 0, pages 0 and an empty row, but it
        // is still added so that the indexes stay aligned with the spreads.
        if (m_shownKeys.GetAt(i) != 0 && loaded != m_loaded.end()) {
            entry.dvfKey.dvfkeyi = loaded->first;
            entry.document = loaded->second;
            entry.firstPage = loaded->second.doksnei;
            entry.lastPage = loaded->second.doksnli;
        }
        // Equal rows repeat, empty ones too: a spread whose document is not loaded repeats the
        // unloaded spread before it.
        if (const SectionDocSpreadData *previous = Entry(i - 1);
            previous && entry.document.IsEqual(previous->document)) {
            // Three equal rows in succession get the ordinals 0, 1 and 2; the next different row
            // starts again at 0.
            entry.repeat = previous->repeat + 1;
            m_repeated = 1;
        }
        if (const int32_t rc = m_rows.InsertAt(m_rows.GetCount(), i))
            return rc;
        if (const int32_t rc = m_entries.Add(entry))
            return rc;
    }
    return 0;
}

// Follows the file key to its file row, from there to the file's variant row, and from that row's
// document key together with variantKey to the document row. A missing link returns 0 with found
// false, so a caller has to look at both the return value and found.
int32_t SectionDocumentListData::LoadFile(int32_t key, int32_t variantKey, bool &found) {
    found = m_loaded.count(key) != 0;
    DataModelFactory *factory = Factory();
    if (found || key == 0 || !factory)
        return 0;
    dvfData file;
    dvaData fileVariant;
    dokData row;
    if (const int32_t rc = ClientDvfMgr(factory).LoadByKey(dvfKeyObj(key), file, 0))
        return rc;
    if (file.dvfkeyi == 0)
        return 0;
    if (const int32_t rc = ClientDvaMgr(factory).LoadByKey(dvaKeyObj(file.dvfdvakeyi), fileVariant))
        return rc;
    if (fileVariant.dvakeyi == 0)
        return 0;
    if (const int32_t rc = ClientDokMgr(factory).LoadByKey(dokKeyObj(fileVariant.dvadokkeyi, variantKey), row, 0))
        return rc;
    if (row.dokkeyi == 0)
        return 0;
    m_loaded[key] = row;
    // The map sorts by key, so the loading order is kept separately; MatchSpreads needs it to
    // prefer the earlier file when two page ranges fit.
    m_loadOrder.push_back(key);
    found = true;
    return 0;
}

int32_t SectionDocumentListData::MatchSpreads(const IxUIDRef &document, const IxUIDRefList &spreads, ZTKeyArr &keys) {
    keys.FreeBlock();
    for (int32_t i = 0; i < spreads.GetCount(); ++i) {
        const IxUIDRef &spread = *spreads.GetAt(i);
        int32_t number = 0, rc = 0;
        const int32_t pages = sdld::SpreadPages(spread, number, rc);
        // Keys gathered for earlier spreads may remain here; Load drops them because their count
        // falls short of the spreads.
        if (pages <= 0)
            return 0;
        int32_t key = FindDvfKeyOfSpread(document, i);
        if (key == 0) {
            // The page number is needed only from here on, so an error in reading it counts only
            // when the spread has no key of its own.
            if (rc != 0)
                return rc;
            // The first loaded document, in the slug's order, that holds the spread's pages.
            for (const int32_t file : m_loadOrder) {
                const dokData &row = m_loaded.at(file);
                // A spread of 2 pages starting at page 4 needs pages 4 to 5: a document with pages
                // 4 to 7 holds it, one with 5 to 8 does not.
                if (row.doksnei <= number && row.doksnli >= number + pages - 1) {
                    key = file;
                    break;
                }
            }
        }
        if (key == 0)
            key = FindDvfKeyNear(document, i, spreads.GetCount());
        if (key == 0) {
            // One spread without a key discards the whole result, since a shorter list would pair
            // keys with the wrong spreads.
            keys.FreeBlock();
            return 0;
        }
        if (const int32_t added = keys.Add(key))
            return added;
    }
    return 0;
}

int32_t SectionDocumentListData::FindDvfKeyOfSpread(const IxUIDRef &document, int32_t spreadIndex) {
    return ModSectionLayoutEventReceiverUI::FindSpreadFileKey(document, spreadIndex);
}

int32_t SectionDocumentListData::FindDvfKeyNear(const IxUIDRef &document, int32_t spreadIndex, int32_t spreadCount) {
    int32_t key = FindDvfKeyOfSpread(document, spreadIndex);
    // From spread 3 the search goes back over 2, 1 and 0 and stops at the first key. Later spreads
    // are tried only from spread 0, in the order 1, 2 and so on.
    if (key == 0 && spreadIndex > 0)
        for (int32_t i = spreadIndex - 1; key == 0 && i >= 0; --i)
            key = FindDvfKeyOfSpread(document, i);
    else if (key == 0)
        for (int32_t i = 1; key == 0 && i < spreadCount; ++i)
            key = FindDvfKeyOfSpread(document, i);
    return key;
}

int32_t SectionDocumentListData::ConfirmSpreadKeys() {
    if (!m_unconfirmed)
        return 0;
    SectionSlug slug;
    // The slug is read afresh and only its file keys are replaced, so its other values are written
    // back as they were.
    if (!IxSlugUtils::GetSlugUnchecked(m_document, slug))
        return 0;
    if (const int32_t rc = slug.dokkeys.CopyFrom(m_shownKeys))
        return rc;
    if (const int32_t rc = IxSlugUtils::SetSlug(m_document, slug))
        return rc;
    // Cleared only after the write succeeded; after an error the rows stay marked and the
    // confirmation can be repeated.
    m_unconfirmed = 0;
    return 0;
}

bool SectionDocumentListData::GetSelectedRows(ZTKeyArr &rows) {
    rows.FreeBlock();
    if (!m_listControl)
        return false;
    ZTKeyArr indexes;
    ZTDiscard(m_listControl->GetSelection(indexes), "a control that cannot tell has nothing selected");
    // The control reports row positions, while callers work with row keys, hence the translation.
    for (int32_t i = 0; i < indexes.GetCount(); ++i)
        ZTDiscard(rows.Add(GetRowKey(indexes.GetAt(i))), "out of memory the selection is shorter");
    return rows.GetCount() > 0;
}

int32_t SectionDocumentListData::GetDocumentFirstPage(int32_t spreadIndex) const {
    const SectionDocSpreadData *entry = Entry(spreadIndex);
    return entry ? entry->firstPage : 0;
}

bool SectionDocumentListData::SelectionSharesDocument(const ZTKeyArr &rows) const {
    if (rows.GetCount() == 0)
        return m_repeated != 0;
    std::set<int32_t> files;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        if (const SectionDocSpreadData *entry = Entry(rows.GetAt(i)))
            files.insert(entry->dvfKey.dvfkeyi);
    }
    // The count runs over all entries, so neighbours are not required: with file keys 7, 9 and 7,
    // selecting the first row alone gives true. Spreads without a loaded document share the key 0
    // and count as one file.
    for (int32_t file : files) {
        int32_t count = 0;
        for (int32_t i = 0; i < m_entries.GetCount(); ++i)
            count += Entry(i)->dvfKey.dvfkeyi == file ? 1 : 0;
        if (count > 1)
            return true;
    }
    return false;
}

ZTWString SectionDocumentListData::GetCellText(int32_t columnId, int32_t rowKey) {
    const SectionDocSpreadData *found = Entry(rowKey);
    if (!found)
        return ZTWString();
    const SectionDocSpreadData &entry = *found;
    switch (columnId) {
    case kPage:
        return sdld::Range(entry.firstPage, entry.lastPage);
    case kProject:
        return m_projectName;
    case kVariant:
        return m_variantName;
    case kWorkingPages: {
        ZTWString text = sdld::Range(entry.document.doksnei, entry.document.doksnli);
        text += u" (";
        if (entry.repeat != 0) {
            text += GetTextById(sdld::kVariantText);
            ZTWString ordinal;
            ordinal.Format(u"%ld", entry.repeat);
            text += ordinal;
        } else {
            text += GetTextById(sdld::kOriginalText);
        }
        text += u")";
        if (m_unconfirmed) {
            text += u" (";
            text += GetTextById(kUnconfirmedText);
            text += u")";
        }
        return text;
    }
    default:
        break;
    }
    if (columnId < kFirstField || columnId > kLastField)
        return ZTWString();
    // The bounds test above keeps the index between 0 and 9. Pointers are collected so that only
    // the requested text is copied.
    const ZTWString *fields[kDocumentFields] = {
        &entry.document.dokvf1c, &entry.document.dokvf2c, &entry.document.dokvf3c, &entry.document.dokvf4c,
        &entry.document.dokvf5c, &entry.document.dokvf6c, &entry.document.dokvf7c, &entry.document.dokvf8c,
        &entry.document.dokvf9c, &entry.document.dokvf10c};
    return *fields[columnId - kFirstField];
}
