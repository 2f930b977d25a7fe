/*
 * Fills, sorts and draws the list of corrections, and translates between list rows and correction
 * keys. Fill fetches the keys of a file or an element, drops the unwanted ones and rebuilds two
 * stores together: m_rows with the bare korkeyi values and m_keys with the full keys. Cell texts
 * and shapes are not kept; a row key comes in, CorrectionOf finds its full key and asks
 * CorrectionMgr again. Sorting reorders the rows alone, so m_keys stays in fill order and lookups
 * search it by korkeyi. The columns must exist before SortRows can order anything.
 */
#include "modules/corrections/CorrListData.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRect.h"
#include "ix/window/IxPrimitiveRender.h"
#include "managers/objects/Correction.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CorrectionMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace corr_list_data {

// SymbolText adds the symbol to this base, so symbol 5 asks for text 0x60697.
constexpr int32_t kSymbolTexts = 0x60692;
constexpr int16_t kDiamond = 3, kLastListed = 8, kDocumentCorrection = 10;

struct ColumnDef {
    int32_t id;
    int32_t flags;
    const char16_t *title;
    int16_t width;
    int32_t tag;
};
// Columns are added in this order. The three entries with flags 3 are those GetCellGraphic has a
// shape for. A new id also needs a case in GetCellText, which otherwise answers with an empty
// text.
constexpr ColumnDef kColumns[] = {
    {CorrListData::kNumber, 1, u"Correction number", 60, 21190},
    {CorrListData::kTitle, 1, u"Title", 80, 21191},
    {CorrListData::kGlobal, 3, u"Global", 60, 21192},
    {CorrListData::kDone, 3, u"Done", 60, 21193},
    {CorrListData::kCreatedBy, 1, u"Created by", 60, 21194},
    {CorrListData::kCreatedOn, 1, u"Created on", 60, 21195},
    {CorrListData::kModifiedOn, 1, u"Modified on", 60, 21196},
    {CorrListData::kDescription, 1, u"Description", 80, 21197},
    {CorrListData::kDoneBy, 1, u"Done by", 60, 21198},
    {CorrListData::kDoneOn, 1, u"Done on", 60, 21199},
    {CorrListData::kType, 1, u"Corr. type", 80, 21200},
    {CorrListData::kLocated, 3, u"Located in doc.", 60, 21201},
};

ZTWString YesNo(bool yes) {
    return ZTWString(yes ? u"Yes" : u"No");
}

ZTWString DateText(const ZTDatum &date) {
    if (date.IsNull())
        return ZTWString();
    ZTString text;
    ZTDiscard(date.Format(text, "%x %X"), "formatting always succeeds");
    return ZTStringToWide(text, 0);
}

// Turns a number cell back into a value so that SortRows puts 9 before 10, which a text comparison
// would not do. A null buffer or text without leading digits counts as 0.
int32_t NumberOf(const ZTWString &text) {
    const ZTString narrow = ZTWideToString(text, 0);
    return static_cast<int32_t>(std::atol(narrow.GetText() ? narrow.GetText() : ""));
}

} // namespace corr_list_data

namespace cld = corr_list_data;

// m_showDone starts at -1, so a first fill with 0 or 1 differs from the stored state and is not
// skipped, even for an empty file.
CorrListData::CorrListData(IModuleApp &owner) : MCData2(kListId), m_owner(owner) {
    m_name = ZTString("CorrListData");
    m_file.Clear();
    // Any of the three may stay null when memory is short. The loop below and GetCellGraphic test
    // for that, and the cell then gets no shape.
    m_render = new (std::nothrow) IxPrimitiveRender(nullptr);
    m_dot = new (std::nothrow) IxPrimitiveOval(5, 5);
    m_dash = new (std::nothrow) IxPrimitiveRect(5, 0);
    const IxRgbColor black(0, 0, 0);
    for (IxPrimitive *shape : {static_cast<IxPrimitive *>(m_dot), static_cast<IxPrimitive *>(m_dash)}) {
        if (shape) {
            shape->SetForeColor(black);
            shape->SetBackColor(black);
        }
    }
}

// The renderer and both shapes belong to this object. m_lastSymbol only points at one of the
// shapes, so it is not deleted.
CorrListData::~CorrListData() {
    delete m_render;
    delete m_dot;
    delete m_dash;
}

const IxPrimitive *CorrListData::GetDot() const {
    return m_dot;
}

const IxPrimitive *CorrListData::GetDash() const {
    return m_dash;
}

DataModelFactory *CorrListData::Factory() const {
    return m_owner.GetDataModelFactory();
}

int32_t CorrListData::CreateColumns() {
    for (const cld::ColumnDef &c : cld::kColumns)
        if (const int32_t rc = AddColumnWithTitle(c.id, c.flags, ZTWString(c.title), c.width, c.tag, -1))
            return rc;
    return 0;
}

// Symbol 10 lies outside the text range and has its own literal. Of the rest, 0 to 8 without 3 are
// looked up; 3, 9, negative and higher values give an empty text.
ZTWString CorrListData::SymbolText(int16_t symbol) {
    if (symbol == cld::kDocumentCorrection)
        return ZTWString(u"Document correction mark");
    if (symbol < 0 || symbol > cld::kLastListed || symbol == cld::kDiamond)
        return ZTWString();
    return GetTextById(cld::kSymbolTexts + symbol);
}

// Prefers the document's own kav key and falls back to that of its variant when the first is 0.
int32_t CorrListData::FrontVariant() const {
    DataModelFactory *factory = Factory();
    const Document *front = factory ? GetFrontDocDbContext(factory) : nullptr;
    if (!front)
        return 0;
    return front->GetKavKeyValue() != 0 ? front->GetKavKeyValue() : front->GetVariantKavKeyValue();
}

int32_t CorrListData::FillForDocument(const dvfKeyObj &file, int32_t showDone, int32_t force) {
    return Fill(file, proKeyObj(0, 0), showDone, force);
}

int32_t CorrListData::FillForElement(const proKeyObj &element, int32_t showDone, int32_t force) {
    return Fill(dvfKeyObj(0), element, showDone, force);
}

// Rebuilds the list in a fixed order: fetch, subtract done ones, filter by variant, replace rows
// and keys, sort, select again. With neither a file nor an element key nothing is fetched and the
// list ends up empty.
int32_t CorrListData::Fill(const dvfKeyObj &file, const proKeyObj &element, int32_t showDone, int32_t force) {
    // The front document's variant is not among the compared values, so a change of the variant
    // alone needs force to show.
    if (!force && file.dvfkeyi == m_file.dvfkeyi && element.prokeyi == m_element.prokeyi &&
        element.prokavkeyi == m_element.prokavkeyi && showDone == m_showDone)
        return 0;
    const bool byFile = file.dvfkeyi != 0;
    const int32_t variant = byFile ? FrontVariant() : 0;
    // Read before the rows are cleared, because the selection is resolved through the old rows and
    // m_keys.
    const korKeyObj selected = GetSelectedKey();
    CorrectionMgr corrections(Factory());
    ZTObjArr keys;
    int32_t rc = 0;
    if (byFile || element.prokeyi != 0) {
        rc = byFile ? corrections.GetDocumentCorrections(file, keys) : corrections.GetElementCorrections(element, keys);
        // Done corrections are fetched as a second list and taken out of the first. With 4, 5 and
        // 6 listed and 5 done, 4 and 6 remain. Both parts of the key must match.
        if (rc == 0 && !showDone) {
            ZTObjArr done;
            rc = byFile ? corrections.GetDocumentDoneCorrections(file, done)
                        : corrections.GetDoneElementCorrections(element, done);
            for (int32_t i = 0; i < done.GetCount(); ++i)
                if (const auto *key = dynamic_cast<const korKeyObj *>(done.GetAt(i)))
                    for (int32_t k = keys.GetCount() - 1; k >= 0; --k)
                        if (const auto *listed = dynamic_cast<const korKeyObj *>(keys.GetAt(k));
                            listed && listed->korkeyi == key->korkeyi && listed->korsdskeyi == key->korsdskeyi)
                            keys.DeleteAt(k);
        }
    }
    // An element's corrections are its components' own: neither limited by variant nor checked.
    for (int32_t k = keys.GetCount() - 1; byFile && k >= 0; --k) {
        // Keys whose correction cannot be found go as well. With variant 7, corrections with
        // korvarkeyi 0 or 7 stay and one with 9 goes; with variant 0 only those with korvarkeyi 0
        // stay. Running from the end keeps the indexes still to visit valid after DeleteAt.
        const auto *key = dynamic_cast<const korKeyObj *>(keys.GetAt(k));
        const Correction *correction = key ? corrections.GetCorrection(*key) : nullptr;
        if (!correction || (correction->GetData().korvarkeyi != 0 && correction->GetData().korvarkeyi != variant))
            keys.DeleteAt(k);
    }
    // Rows and keys are emptied together, since each row must find its key in m_keys.
    ClearRows();
    m_keys.Reset(0);
    for (int32_t k = 0; k < keys.GetCount(); ++k) {
        const auto *key = dynamic_cast<const korKeyObj *>(keys.GetAt(k));
        // A row is identified by korkeyi alone, so a second key with the same korkeyi but another
        // korsdskeyi gets no row of its own.
        if (!key || m_rows.Find(key->korkeyi) >= 0)
            continue;
        // The key is stored before its row, so that no row exists without a key. A failed entry
        // does not stop the loop; rc keeps the first error.
        const int32_t added = m_keys.Add(*key);
        const int32_t row = added == 0 ? AddRow(key->korkeyi) : added;
        if (rc == 0)
            rc = row;
    }
    Sort();
    // After sorting, because the row is selected by its index. If the correction is no longer
    // listed, nothing is selected here.
    SelectKey(selected);
    if (m_listControl)
        m_listControl->Redraw();
    // Remembered for the comparison at the top of the next call.
    m_file = file;
    m_element = element;
    m_showDone = showDone;
    return rc;
}

// The row key holds only korkeyi, while the manager wants the full key, so m_keys is searched
// first. Null when the row is not listed or the manager has no such correction.
Correction *CorrListData::CorrectionOf(int32_t rowKey) const {
    for (int32_t i = 0; i < m_keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const korKeyObj *>(m_keys.GetAt(i)); key && key->korkeyi == rowKey)
            return CorrectionMgr(Factory()).GetCorrection(*key);
    return nullptr;
}

// Also supplies the texts SortRows compares, so a change to a cell's wording changes the sort
// order of its column.
ZTWString CorrListData::GetCellText(int32_t columnId, int32_t rowKey) {
    const Correction *correction = CorrectionOf(rowKey);
    if (!correction)
        return ZTWString();
    const korData &row = correction->GetData();
    // While korflfs is 0, the done by and done on cells stay empty even if the row holds values
    // for them.
    const bool done = row.korflfs != 0;
    switch (columnId) {
    case kNumber: {
        // The digits are plain ASCII, so widening them one by one gives valid UTF-16.
        const std::string digits = std::to_string(row.korshas);
        return ZTWString(std::u16string(digits.begin(), digits.end()).c_str());
    }
    case kTitle:
        return row.korbezc;
    case kGlobal:
        return cld::YesNo(row.korvarkeyi == 0);
    case kDone:
        return cld::YesNo(done);
    case kCreatedBy:
        return row.korbnac;
    case kCreatedOn:
        return cld::DateText(row.kordatd);
    case kModifiedOn:
        return cld::DateText(row.kordted);
    case kDescription:
        return row.korinfc;
    case kDoneBy:
        return done ? row.korbnec : ZTWString();
    case kDoneOn:
        return done ? cld::DateText(row.kordfsd) : ZTWString();
    case kType:
        return SymbolText(row.korsyms);
    case kLocated:
        return cld::YesNo(correction->IsPlaced() != 0);
    default:
        return ZTWString();
    }
}

// One renderer serves all cells: each call puts another shape into it, so the result has to be
// used before the next call. m_lastSymbol is reset first and stays null when the cell has no
// shape.
ZTCellRenderer2 *CorrListData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    m_lastSymbol = nullptr;
    const Correction *correction = m_render ? CorrectionOf(rowKey) : nullptr;
    if (!correction)
        return nullptr;
    IxPrimitive *shape = nullptr;
    switch (columnId) {
    case kGlobal:
        shape = correction->GetData().korvarkeyi == 0 ? static_cast<IxPrimitive *>(m_dot) : m_dash;
        break;
    case kDone:
        // An open correction gets no shape at all, unlike the other two columns, which show a dash
        // for no.
        shape = correction->IsDone() ? m_dot : nullptr;
        break;
    case kLocated:
        shape = correction->IsPlaced() ? static_cast<IxPrimitive *>(m_dot) : m_dash;
        break;
    default:
        break;
    }
    if (!shape)
        return nullptr;
    m_lastSymbol = shape;
    m_render->SetPrimitive(shape);
    return m_render;
}

void CorrListData::SortRows(ZTKeyArr &rows) {
    if (!m_listControl || GetColumnCount() == 0)
        return;
    // A negative sort column means none is chosen, and the first column is taken.
    const int32_t column = GetColumnIdAt(GetSortColumn() < 0 ? 0 : GetSortColumn());
    // The texts are collected once, so the comparisons below need no further lookups of
    // corrections.
    std::vector<std::pair<ZTWString, int32_t>> texts;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        texts.emplace_back(GetCellText(column, rows.GetAt(i)), rows.GetAt(i));
    if (column == kNumber)
        std::stable_sort(texts.begin(), texts.end(),
                         [](const auto &a, const auto &b) { return cld::NumberOf(a.first) < cld::NumberOf(b.first); });
    else
        std::stable_sort(texts.begin(), texts.end(),
                         [](const auto &a, const auto &b) { return a.first.CompareNoCase(b.first) < 0; });
    // Reversing the finished order also reverses rows with equal texts: 1, 2, 3 becomes 3, 2, 1
    // even if 1 and 2 compare equal.
    if (m_sortDescending)
        std::reverse(texts.begin(), texts.end());
    // Built apart from rows, so that a failed Add leaves the caller's order untouched.
    ZTKeyArr sorted;
    for (const auto &entry : texts)
        if (sorted.Add(entry.second) != 0)
            return;
    // Memory short: the rows stay in the order they had.
    ZTDiscard(rows.CopyFrom(sorted), "the rows keep their order");
}

// An empty key stands for no selection and for several selected rows alike; SelectKey ignores such
// a key, so Fill can pass it on unchecked.
korKeyObj CorrListData::GetSelectedKey() {
    ZTObjArr keys;
    if (!GetSelectedKeys(&keys) || keys.GetCount() != 1)
        return korKeyObj(0, 0);
    const auto *key = dynamic_cast<const korKeyObj *>(keys.GetAt(0));
    return key ? *key : korKeyObj(0, 0);
}

void CorrListData::SelectKey(const korKeyObj &key) {
    if (!m_listControl || key.korkeyi == 0)
        return;
    const int32_t index = GetRowIndex(key.korkeyi);
    if (index >= 0)
        m_listControl->SelectRow(index);
}

// Works in two steps, from keys to row keys and from those to row indexes, as the list control
// selects by index.
void CorrListData::SelectKeys(const ZTObjArr &keys) {
    if (!m_listControl)
        return;
    ZTKeyArr rowKeys, indexes;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const korKeyObj *>(keys.GetAt(i)))
            if (rowKeys.Add(key->korkeyi) != 0)
                return;
    if (KeysToIndexes(rowKeys, indexes) == 0)
        ZTDiscard(m_listControl->SetSelection(indexes), "the list shows what it could select");
}

// The array is emptied before anything can fail, so old keys do not survive a false result. With a
// null array the copying is skipped and only the answer counts.
bool CorrListData::GetSelectedKeys(ZTObjArr *keys) {
    if (keys)
        keys->Reset(0);
    if (!m_listControl)
        return false;
    ZTKeyArr indexes, rowKeys;
    if (m_listControl->GetSelection(indexes) != 0 || IndexesToKeys(indexes, rowKeys) != 0)
        return false;
    for (int32_t i = 0; keys && i < rowKeys.GetCount(); ++i)
        for (int32_t k = 0; k < m_keys.GetCount(); ++k)
            if (const auto *key = dynamic_cast<const korKeyObj *>(m_keys.GetAt(k));
                key && key->korkeyi == rowKeys.GetAt(i) && keys->Add(*key) != 0)
                return false;
    return rowKeys.GetCount() > 0;
}

// The outer loop follows m_rows, which carries the sorted order; walking m_keys alone would give
// the order of the last fill.
int32_t CorrListData::GetListedKeys(ZTObjArr &keys) const {
    keys.Reset(0);
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        for (int32_t k = 0; k < m_keys.GetCount(); ++k)
            if (const auto *key = dynamic_cast<const korKeyObj *>(m_keys.GetAt(k)); key && key->korkeyi == m_rows.GetAt(i))
                if (const int32_t rc = keys.Add(*key))
                    return rc;
    return 0;
}
