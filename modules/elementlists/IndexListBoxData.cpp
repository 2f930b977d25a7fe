/*
 * Builds the rows from two lists, the element's own assignments and those reached through its
 * articles. Load runs the build: it fetches the variant type, reads both lists, pairs them by
 * catchword to choose the prefix and passes the assignments to AddEntry, which gets the text from
 * PathText. A row is held twice, as an entry with its text and as an assignment in m_rows, and the
 * entry's number ties the two together. The selection is carried over a rebuild as catchword keys,
 * because a catchword's row index can change.
 */
#include "modules/elementlists/IndexListBoxData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/list/MCListBas2.h"
#include "datamodel/cozData.h"
#include "datamodel/cwoData.h"
#include "datamodel/kavData.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientCozMgr.h"
#include "managers/proxies/ClientCwoMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

namespace index_list_box_data {

// "Name".
constexpr int32_t kNameTitle = (6 << 16) | 33;
constexpr int32_t kNameControl = 20141;
// A chain longer than this loops; the names read so far are shown.
constexpr int32_t kMaxDepth = 256;

// The cast is unchecked: rows must hold cozData objects and i must be below its count.
const cozData &RowAt(const ZTObjArr &rows, int32_t i) {
    return static_cast<const cozData &>(*rows.GetAt(i));
}

ZTWString PathCell(const IndexListEntry *const &row, int32_t) {
    return row->text;
}

constexpr IndexListBoxData::Column kColumns[] = {
    {IndexListBoxData::kNameColumn, kNameTitle, 100, kNameControl, PathCell},
};

} // namespace index_list_box_data

using namespace index_list_box_data;

IndexListBoxData::IndexListBoxData(IModuleApp &app)
    : KeyedListData(kListId, "IndexListBoxData", 17, kColumns), m_app(app) {}

IndexListBoxData::~IndexListBoxData() = default;

DataModelFactory *IndexListBoxData::Factory() const {
    return m_app.GetDataModelFactory();
}

void IndexListBoxData::Empty() {
    ClearEntries();
    m_variantType = kvtKeyObj();
}

int32_t IndexListBoxData::PathText(DataModelFactory &factory, int32_t catchword, int32_t variantType,
                                   const ZTWString &prefix, ZTWString &text) {
    text = prefix;
    ClientCwoMgr manager(&factory);
    int32_t key = catchword;
    // Walks from the catchword up to its parents until a parent key of 0. With the prefix "(E) ",
    // a catchword "Bolts" under the root "Hardware" gives "(E) Bolts\Hardware". A catchword of 0
    // leaves the prefix alone.
    for (int32_t depth = 0; key != 0 && depth < kMaxDepth; ++depth) {
        cwoData row;
        const int32_t rc = manager.LoadByKey(cwoKeyObj(key, variantType), row);
        // A missing row counts as the end of the path, so the caller gets 0 and the text gathered
        // so far; other codes are passed on as errors.
        if (rc == VESKNGERR_CWO_NOT_IN_DB)
            return 0;
        if (rc)
            return rc;
        if (depth > 0)
            text.Append(ZTWString(u"\\"));
        text.Append(row.cwobezc);
        key = row.cwocwokeyi;
    }
    return 0;
}

int32_t IndexListBoxData::AddEntry(DataModelFactory &factory, const ZTObject &row, const ZTWString &prefix) {
    const auto &assignment = static_cast<const cozData &>(row);
    ZTWString text;
    if (const int32_t rc = PathText(factory, assignment.cozcwokeyi, m_variantType.kvtkeyi, prefix, text))
        return rc;
    auto *entry = new IndexListEntry;
    // The entry's operator new is noexcept, so a failed allocation gives null here instead of
    // throwing.
    if (!entry)
        return ZTErr::ALLOCERR;
    // Taken before the assignment is added to m_rows, so it equals the index the assignment gets
    // there: with two rows present the new entry is number 2.
    entry->number = m_rows.GetCount();
    entry->assignment = assignment;
    entry->text = text;
    if (const int32_t rc = InsertEntry(entry))
        return rc;
    if (const int32_t rc = m_rows.Add(assignment))
        return rc;
    return AddRow(m_rows.GetCount() - 1);
}

int32_t IndexListBoxData::Load(const proKeyObj &element, int32_t force) {
    // Both halves of the key count, so the same element in another variant is read again.
    if (!force && element.prokeyi == m_element.prokeyi && element.prokavkeyi == m_element.prokavkeyi)
        return 0;
    // Must come before Empty, which clears the entries and resets the variant type that goes into
    // the catchword keys.
    ZTObjArr selected;
    ZTDiscard(GetSelectedCatchwords(selected), "nothing selected keeps nothing");
    Empty();
    DataModelFactory *factory = Factory();
    int32_t rc = 0;
    if (element.prokeyi != 0 && factory) {
        kavData variant;
        if ((rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(element.prokavkeyi), variant)) != 0)
            return rc;
        // Has to be set before the first AddEntry, which looks up the path's catchwords in this
        // variant type.
        m_variantType = kvtKeyObj(variant.kavkvtkeyi);
        ZTObjArr own, throughArticles;
        ClientCozMgr assignments(factory);
        if ((rc = assignments.LoadByObject(element, own)) != 0) {
            Empty();
            return rc;
        }
        // If the element is not found, throughArticles stays empty and only the own assignments
        // are listed.
        if (const Element *loaded = ClientElementMgr(factory).FindElement(element, 0)) {
            ZTObjArr articles;
            if ((rc = loaded->CollectArticleKeys(articles, 0)) == 0 && articles.GetCount() > 0)
                rc = assignments.LoadByObjects(articles, throughArticles);
            if (rc) {
                Empty();
                return rc;
            }
        }
        // Own catchwords 7 and 9 with article catchwords 9 and 12 give "(E) " for 7, no prefix for
        // 9 and "(A) " for 12. The matched article row is deleted so that the second loop does not
        // list it again.
        for (int32_t i = 0; rc == 0 && i < own.GetCount(); ++i) {
            bool alsoArticle = false;
            for (int32_t a = 0; a < throughArticles.GetCount(); ++a)
                if (RowAt(throughArticles, a).cozcwokeyi == RowAt(own, i).cozcwokeyi) {
                    throughArticles.DeleteAt(a);
                    alsoArticle = true;
                    break;
                }
            rc = AddEntry(*factory, *own.GetAt(i), alsoArticle ? ZTWString() : ZTWString(u"(E) "));
        }
        for (int32_t i = 0; rc == 0 && i < throughArticles.GetCount(); ++i)
            rc = AddEntry(*factory, *throughArticles.GetAt(i), ZTWString(u"(A) "));
    }
    m_element = element;
    m_loaded = 1;
    ReloadControl();
    // Follows the control's reload, which would otherwise drop the selection set here.
    SelectCatchwords(selected);
    return rc;
}

int32_t IndexListBoxData::Reload() {
    // The force flag is needed because the key equals the stored one and Load would otherwise
    // return at once.
    return Load(proKeyObj(m_element), 1);
}

int32_t IndexListBoxData::SelectSorted(int32_t, ZTKeyArr &sorted) {
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (const int32_t rc = sorted.Add(i))
            return rc;
    return 0;
}

bool IndexListBoxData::ReadRow(const cozData &key, const IndexListEntry *&row) const {
    row = FindEntryByKey(key);
    return row != nullptr;
}

int32_t IndexListBoxData::GetSelectedCatchwords(ZTObjArr &keys) {
    keys.Reset(0);
    ZTObjArr rows;
    GetSelectedRowKeys(&rows);
    // One key per selected row, in the order the rows are given. A failed add ends the loop, and
    // the count returned covers the keys stored until then.
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (keys.Add(cwoKeyObj(RowAt(rows, i).cozcwokeyi, m_variantType.kvtkeyi)) != 0)
            break;
    return keys.GetCount();
}

void IndexListBoxData::SelectCatchwords(const ZTObjArr &keys) {
    MCListBas2 *control = GetListControl();
    if (!control)
        return;
    ZTKeyArr indexes;
    for (int32_t row = 0; row < m_rows.GetCount(); ++row) {
        bool wanted = false;
        // Compares the catchword alone, so a row is selected again even if its assignment now
        // comes from an article instead of the element.
        for (int32_t i = 0; i < keys.GetCount() && !wanted; ++i)
            wanted = static_cast<const cwoKeyObj &>(*keys.GetAt(i)).cwokeyi == RowAt(m_rows, row).cozcwokeyi;
        // The control selects by its own row index, not by the model's row; a row without one
        // gives a negative index and is left out.
        const int32_t index = wanted ? GetRowIndex(row) : -1;
        if (index >= 0 && indexes.Add(index) != 0)
            break;
    }
    ZTDiscard(control->SetSelection(indexes), "a selection the control refuses stays empty");
}
