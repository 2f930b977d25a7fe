/*
 * Fills a list with elements, loads the records and names its cells need, and sorts the rows.
 * SetElements starts afresh: LoadInto fetches records and fills the lookups, SetLoadedElements
 * copies the records to m_loaded, and BuildRows adds a row per key found. A row's key is its index
 * in m_display, whose pointers lead into m_loaded, so m_display must be emptied whenever m_loaded
 * is replaced. Cell texts are made on demand from record, lookups and current language. The free
 * field columns take their titles from the type that the elements passed to SelectElements have in
 * common.
 */
#include "modules/browser/EleListBoxData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextCodes.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/etyData.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/PositionNumbers.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <string>

namespace ele_list_box_data {

// Block in the upper half, number in the lower: Text(300, 1) is 300 * 65536 + 1 = 19660801.
constexpr int32_t Text(int32_t block, int32_t number) {
    return (block << 16) | number;
}

constexpr int32_t kFieldTitleBlock = 300;
constexpr int32_t kPageElementText = Text(6, 2348);
constexpr int32_t kGroupElementText = Text(6, 2349);
constexpr int16_t kPageElement = 2;
constexpr int16_t kGroupElement = 1;
// Compared with proptys, whereas the two constants above are compared with protyps; the field
// names differ only in the order of two letters.
constexpr int16_t kNoPositionNumber = 2;
// The type name's column of table ety.
constexpr int32_t kTypeNameColumn = 2;

struct ColumnDef {
    int32_t id;
    int32_t title;
    int16_t width;
    int32_t tag;
};

// Holds the fixed columns; DefineColumns appends the free fields behind them. Their tags start at
// 20735, so a new entry here needs a tag outside that run.
constexpr ColumnDef kColumns[] = {
    {EleListBoxData::kProject, Text(6, 2340), 40, 20725},
    {EleListBoxData::kVariant, Text(6, 2341), 40, 20726},
    {EleListBoxData::kName, Text(6, 1498), 80, 20727},
    {EleListBoxData::kType, Text(6, 2342), 80, 20728},
    {EleListBoxData::kId, Text(6, 2343), 80, 20729},
    {EleListBoxData::kPages, Text(6, 2344), 40, 20730},
    {EleListBoxData::kFolio, Text(6, 2345), 40, 20732},
    {EleListBoxData::kDocumentState, Text(6, 2346), 40, 20733},
    {EleListBoxData::kPositionNumber, Text(6, 2347), 40, 20734},
};

ZTWString Wide(const std::string &text) {
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

ZTWString Decimal(int32_t value) {
    return Wide(std::to_string(value));
}

// A key that is not in the list gives an empty text, which is how a name request that delivered
// nothing shows in a cell.
ZTWString NameOf(const LBArray2 &names, int32_t key) {
    const int32_t at = names.FindKey(key);
    return at >= 0 && names.GetTextAt(at) ? *names.GetTextAt(at) : ZTWString();
}

// The pairs a set request delivered, those whose key is new to the list.
int32_t AddNames(const ZTObjArr &pairs, LBArray2 &names) {
    for (int32_t i = 0; i < pairs.GetCount(); ++i) {
        const auto *pair = static_cast<const KeyNameData *>(pairs.GetAt(i));
        // The first name stored for a key stays, so repeated loads neither replace it nor add the
        // key twice.
        if (names.FindKey(pair->_nKey) >= 0)
            continue;
        if (const int32_t rc = names.Add(pair->_aName, pair->_nKey))
            return rc;
    }
    return 0;
}

} // namespace ele_list_box_data

namespace elbd = ele_list_box_data;

EleListBoxData::EleListBoxData(IModuleApp &app) : MCData2(kListId), m_app(app) {
    m_name = ZTString("EleListBoxData");
}

EleListBoxData::~EleListBoxData() = default;

DataModelFactory *EleListBoxData::Factory() const {
    return m_app.GetDataModelFactory();
}

int32_t EleListBoxData::DefineColumns() {
    for (const elbd::ColumnDef &c : elbd::kColumns)
        if (const int32_t rc = AddColumnWithTextId(c.id, 1, c.title, c.width, c.tag, -1))
            return rc;
    // Field j takes title number j + 1 and tag 20735 + j: the fourth field, j = 3, gets number 4
    // and tag 20738.
    for (int32_t j = 0; j < kLastField - kFirstField + 1; ++j)
        if (const int32_t rc =
                AddColumnWithTextId(kFirstField + j, 1, elbd::Text(elbd::kFieldTitleBlock, j + 1), 20, 20735 + j, -1))
            return rc;
    m_cellClickOption = 1;
    return 0;
}

// A redraw is enough to bring the cells into the new language, because GetCellText makes their
// texts on request. An equal context does nothing.
void EleListBoxData::SetLanguageContext(const LanguageContext &context) {
    if (!m_language.Differs(context))
        return;
    m_language = context;
    RedrawView();
}

// Belongs to a fresh load by SetElements. LoadElement does not call it, so the names it loads join
// those already there.
void EleListBoxData::ClearLookups() {
    m_searchInfos.clear();
    m_projectNames.Clear();
    m_variantNames.Clear();
    m_typeNames.Clear();
}

// Loads the records into rows and merges search infos and names into the member lookups; m_loaded
// is left to the caller. With checked 0 all requests are made, and only a failure to store names
// is returned. With checked 1 the first nonzero code counts, in the order records or search info,
// projects, variants, types, storing. No factory or no keys gives 0 and leaves rows alone.
int32_t EleListBoxData::LoadInto(const ZTObjArr &keys, ZTObjArr &rows, int32_t checked) {
    DataModelFactory *factory = Factory();
    if (!factory || keys.GetCount() == 0)
        return 0;
    ClientProMgr elements(factory);
    ZTObjArr infos, projects, variants, types;
    int32_t rc = elements.LoadByKeyList(keys, rows);
    // With checked set, a failed record load skips the search info and keeps its own code. In the
    // other cases rc is overwritten: 1 if the search info failed and checked is set, else 0.
    if (rc == 0 || !checked)
        rc = elements.LoadSearchInfo(keys, infos) != 0 && checked ? 1 : 0;
    for (int32_t i = 0; i < infos.GetCount(); ++i) {
        const auto *info = static_cast<const ProSearchInfoData *>(infos.GetAt(i));
        // The key pair is prokavkeyi first, then prokeyi, and GetCellText must look it up in that
        // order. A newer info replaces an older one.
        m_searchInfos[{info->prokavkeyi, info->prokeyi}] = *info;
    }
    const int32_t projectRc = elements.LoadKatNames(keys, projects);
    const int32_t variantRc = elements.LoadKavNames(keys, variants);
    const int32_t typeRc = elements.LoadEtyNames(keys, types);
    int32_t added = elbd::AddNames(projects, m_projectNames);
    // Storing stops at the first list that fails, and the lists after it stay as they were.
    if (added == 0)
        added = elbd::AddNames(variants, m_variantNames);
    if (added == 0)
        added = elbd::AddNames(types, m_typeNames);
    if (!checked)
        return added;
    for (const int32_t code : {rc, projectRc, variantRc, typeRc, added})
        if (code)
            return code;
    return 0;
}

int32_t EleListBoxData::SetElements(const ZTObjArr &keys) {
    ClearRows();
    ClearLookups();
    m_display.clear();
    ZTObjArr rows;
    // Whatever arrives is shown; a failed request only leaves its cells empty.
    if (const int32_t rc = LoadInto(keys, rows, 0))
        return rc;
    if (const int32_t rc = SetLoadedElements(rows))
        return rc;
    // BuildRows requests any key it does not find in m_loaded, one at a time. Handing it the keys
    // of the records that arrived, not those asked for, spares a second request for each missing
    // element.
    ZTObjArr delivered;
    for (int32_t i = 0; i < m_loaded.GetCount(); ++i) {
        const auto &row = *static_cast<const proData *>(m_loaded.GetAt(i));
        if (const int32_t rc = delivered.Add(proKeyObj(row.prokeyi, row.prokavkeyi)))
            return rc;
    }
    return BuildRows(delivered);
}

// Empties m_display before the records its pointers lead to are replaced. Rows still in the
// control have no record until BuildRows runs, so RowAt returns null and their cells are empty.
int32_t EleListBoxData::SetLoadedElements(const ZTObjArr &rows) {
    m_display.clear();
    m_loaded.Reset(0);
    return m_loaded.AddCopies(rows);
}

// The rows handed out still belong to m_loaded, so the caller must not delete them or keep them
// past the next reset. The variant names are added to the caller's own list. A failed Add returns
// with part of the result filled in.
int32_t EleListBoxData::GetLoadedElements(ZTObjPtrArr &rows, LBArray2 &variantNames) const {
    while (rows.GetCount() > 0)
        ZTDiscard(rows.RemoveAt(rows.GetCount() - 1), "the array does not own its rows");
    for (int32_t i = 0; i < m_loaded.GetCount(); ++i)
        if (const int32_t rc = rows.Add(m_loaded.GetAt(i)))
            return rc;
    variantNames.Clear();
    for (int32_t i = 0; i < m_variantNames.GetCount(); ++i)
        if (const int32_t rc = variantNames.Add(*m_variantNames.GetTextAt(i), m_variantNames.GetKeyAt(i)))
            return rc;
    return 0;
}

// Loads with checked 1, so the record joins m_loaded only when all the requests succeeded.
int32_t EleListBoxData::LoadElement(const proKeyObj &key) {
    ZTObjArr keys, rows;
    if (const int32_t rc = keys.Add(key))
        return rc;
    if (const int32_t rc = LoadInto(keys, rows, 1))
        return rc;
    return m_loaded.AddCopies(rows);
}

// Makes the rows in the order of the keys and sorts afterwards. Keys with no record get no row, so
// a row key is not an index into keys: with A, B, C and B missing, C gets row key 1.
int32_t EleListBoxData::BuildRows(const ZTObjArr &keys) {
    if (GetRowCount() > 0)
        ClearRows();
    m_display.clear();
    const ZTDataSetKeyComparator byKey;
    int32_t rc = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const ZTObject &key = *keys.GetAt(i);
        int32_t at = m_loaded.FindWith(key, &byKey);
        if (at < 0) {
            const auto &wanted = static_cast<const proKeyObj &>(key);
            // A 0 does not prove that a record came, as an empty result gives 0 too, so the search
            // is repeated before the key is given up.
            if (LoadElement(wanted) == 0)
                at = m_loaded.FindWith(key, &byKey);
        }
        if (at < 0)
            continue;
        m_display.push_back(static_cast<const proData *>(m_loaded.GetAt(at)));
        rc = AddRow(static_cast<int32_t>(m_display.size()) - 1);
    }
    Resort();
    RedrawView();
    return rc;
}

// The range check covers row keys that the control still holds after m_display was emptied.
const proData *EleListBoxData::RowAt(int32_t rowKey) const {
    return rowKey >= 0 && rowKey < static_cast<int32_t>(m_display.size()) ? m_display[static_cast<size_t>(rowKey)]
                                                                          : nullptr;
}

// Builds a type record from just the key and the loaded name, which is what the translation is
// asked for. Without a factory the loaded name is returned untranslated.
ZTWString EleListBoxData::TypeName(const proData &row) const {
    etyData type;
    type.etykeyi = row.proetykeyi;
    type.etybezc = elbd::NameOf(m_typeNames, row.proetykeyi);
    DataModelFactory *factory = Factory();
    if (!factory)
        return type.etybezc;
    return LanguageMgr(factory).GetRecordTranslation(type, elbd::kTypeNameColumn, m_language.m_contentLanguage);
}

ZTWString EleListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    const proData *row = RowAt(rowKey);
    if (!row)
        return ZTWString();
    // The search info is optional: without it the folio and document state cells are empty and the
    // other columns are unaffected.
    const auto info = m_searchInfos.find({row->prokavkeyi, row->prokeyi});
    const ProSearchInfoData *search = info != m_searchInfos.end() ? &info->second : nullptr;
    switch (columnId) {
    case kProject:
        return elbd::NameOf(m_projectNames, row->prokatkeyi);
    case kVariant:
        return elbd::NameOf(m_variantNames, row->prokavkeyi);
    case kName:
        // Page elements show a fixed text as their name and, in the type column, nothing.
        return row->protyps == elbd::kPageElement ? GetTextById(elbd::kPageElementText) : row->probezc;
    case kType: {
        if (row->protyps == elbd::kPageElement)
            return ZTWString();
        ZTWString text = TypeName(*row);
        // A group element gets the group text in brackets behind its type name.
        if (row->protyps == elbd::kGroupElement) {
            text += ZTWString(u" (");
            text += GetTextById(elbd::kGroupElementText);
            text += ZTWString(u")");
        }
        return text;
    }
    case kId: {
        ZTWString text = elbd::Decimal(row->prokeyi);
        text += elbd::Wide(CheckDigitText(row->prokeyi).GetText());
        return text;
    }
    case kPages: {
        ZTWString text = elbd::Decimal(row->prosnei);
        text += ZTWString(u" - ");
        text += elbd::Decimal(row->prosnli);
        return text;
    }
    case kFolio: {
        // A 0 at either end means there is no folio range. Prefix "A", pages 12 to 15 and suffix
        // "b" give "A12b - A15b".
        if (!search || search->pagfrom == 0 || search->pagto == 0)
            return ZTWString();
        ZTWString text = search->pagpre;
        text += elbd::Decimal(search->pagfrom);
        text += search->pagpos;
        text += ZTWString(u" - ");
        text += search->pagpre;
        text += elbd::Decimal(search->pagto);
        text += search->pagpos;
        return text;
    }
    case kDocumentState:
        return search ? search->stabez : ZTWString();
    case kPositionNumber: {
        if (row->proptys == elbd::kNoPositionNumber)
            return ZTWString();
        DataModelFactory *factory = Factory();
        // When there is no factory to read the setting from, 1 is passed.
        const int32_t uppercase = factory ? CentralConfig(factory).GetAlphaUppercase() : 1;
        return FormatPositionNumber(row->propnrs, row->proptys, uppercase, 0);
    }
    default:
        break;
    }
    if (columnId >= kFirstField && columnId <= kLastField) {
        // The order must follow the column ids, so kFirstField + 2 shows provf3c. The span from
        // kFirstField to kLastField must not exceed these ten entries, or the index runs past the
        // array.
        const ZTWString *fields[] = {&row->provf1c, &row->provf2c, &row->provf3c, &row->provf4c, &row->provf5c,
                                     &row->provf6c, &row->provf7c, &row->provf8c, &row->provf9c, &row->provf10c};
        return *fields[columnId - kFirstField];
    }
    return ZTWString();
}

// Page and folio ranges need padding, because as plain text "10 - 12" would sort before "9 - 11".
// The other columns sort by the text they show.
ZTWString EleListBoxData::SortText(int32_t columnId, int32_t rowKey) {
    ZTWString text = GetCellText(columnId, rowKey);
    if (columnId != kPages && columnId != kFolio)
        return text;
    // The part before " - " right-aligned in six places; a longer part keeps only its last six.
    std::u16string key(u"000000");
    const int32_t dash = text.Find(u" - ");
    // An empty cell has no " - " and keeps the key "000000".
    if (dash > 0) {
        const ZTWString first = text.Mid(0, dash);
        const std::u16string part(first.GetText(), static_cast<size_t>(first.GetLength()));
        const std::u16string tail = part.size() > key.size() ? part.substr(part.size() - key.size()) : part;
        // Overwrites the right end of the zeros: "12 - 15" gives "000012", while a first part
        // "A1234567" is cut to "234567".
        key.replace(key.size() - tail.size(), tail.size(), tail);
    }
    return ZTWString(key.c_str());
}

// Without a sort column the rows keep the order the control has now. Otherwise the keys come from
// m_display, whose indexes are the row keys, so they can be read straight off the sorted texts.
std::vector<int32_t> EleListBoxData::DisplayOrder() {
    std::vector<int32_t> order;
    const int32_t position = GetSortColumn();
    if (position < 0) {
        for (int32_t i = 0; i < GetRowCount(); ++i)
            order.push_back(GetRowKey(i));
        return order;
    }
    const int32_t columnId = GetColumnIdAt(position);
    LBArray2 texts;
    for (int32_t i = 0; i < static_cast<int32_t>(m_display.size()); ++i)
        if (texts.Add(SortText(columnId, i), i) != 0)
            return {};
    // The sort is the same for both directions; for descending, the loop below reads from the
    // back, with three entries 2, 1, 0.
    ZTDiscard(texts.SortByText(1), "an unsorted list keeps the order the rows were added in");
    // Set means descending, as the flag is stored ("SortIsDescending").
    for (int32_t i = 0; i < texts.GetCount(); ++i)
        order.push_back(texts.GetKeyAt(m_sortDescending ? texts.GetCount() - 1 - i : i));
    return order;
}

// With no sort column rowKeys is left untouched. If a key cannot be stored, the list is emptied,
// so the caller does not get a partial order.
void EleListBoxData::SortRows(ZTKeyArr &rowKeys) {
    if (GetSortColumn() < 0)
        return;
    const std::vector<int32_t> order = DisplayOrder();
    while (rowKeys.GetCount() > 0)
        rowKeys.RemoveAt(rowKeys.GetCount() - 1);
    for (const int32_t key : order)
        if (rowKeys.Add(key) != 0) {
            while (rowKeys.GetCount() > 0)
                rowKeys.RemoveAt(rowKeys.GetCount() - 1);
            return;
        }
}

// Appends to rows without emptying it first, unlike GetLoadedElements. The records still belong to
// m_loaded. A missing control gives 0 and adds nothing.
int32_t EleListBoxData::GetSelectedElements(ZTObjPtrArr &rows) {
    MCListBas2 *control = GetListControl();
    if (!control)
        return 0;
    ZTKeyArr positions;
    if (const int32_t rc = control->GetSelection(positions))
        return rc;
    for (int32_t i = 0; i < positions.GetCount(); ++i) {
        const int32_t position = positions.GetAt(i);
        if (position < 0 || position >= GetRowCount())
            continue;
        const proData *row = RowAt(GetRowKey(position));
        if (!row)
            continue;
        if (const int32_t rc = rows.Add(const_cast<proData *>(row)))
            return rc;
    }
    return 0;
}

// Only a single selected row counts as current; none, several or a position outside the rows give
// a default key. The count is checked first, so GetSingleSelection is called only when there is
// exactly one.
proKeyObj EleListBoxData::GetCurrentElementKey() {
    MCListBas2 *control = GetListControl();
    if (!control || control->GetSelectedCount() != 1)
        return proKeyObj();
    const int32_t position = control->GetSingleSelection();
    const proData *row = position >= 0 && position < GetRowCount() ? RowAt(GetRowKey(position)) : nullptr;
    return row ? proKeyObj(row->prokeyi, row->prokavkeyi) : proKeyObj();
}

// Matches on both key parts and skips elements that are not displayed. With duplicates in
// m_display the first one is taken.
int32_t EleListBoxData::SelectElements(const ZTObjArr &elements) {
    ZTKeyArr positions;
    ZTObjPtrArr found;
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const auto &wanted = static_cast<const proKeyObj &>(*elements.GetAt(i));
        for (int32_t d = 0; d < static_cast<int32_t>(m_display.size()); ++d) {
            const proData &row = *m_display[static_cast<size_t>(d)];
            if (row.prokeyi != wanted.prokeyi || row.prokavkeyi != wanted.prokavkeyi)
                continue;
            // d is a row key, but the control selects by position, and after sorting the two
            // differ: row key 0 may stand at position 4.
            const int32_t position = GetRowIndex(d);
            if (position >= 0)
                if (const int32_t rc = positions.Add(position))
                    return rc;
            // Collected even when the row has no position, so the element still counts for the
            // column titles. The cast is needed because the array takes non-const pointers.
            if (const int32_t rc = found.Add(const_cast<proData *>(&row)))
                return rc;
            break;
        }
    }
    if (MCListBas2 *control = GetListControl())
        if (const int32_t rc = control->SetSelection(positions))
            return rc;
    UpdateFreeFieldHeaders(found);
    return 0;
}

void EleListBoxData::UpdateFreeFieldHeaders(const ZTObjPtrArr &elements) {
    // Ends as the type all elements share, or 0 when there are none or they differ. Once mixed it
    // stays 0: types 5, 7, 5 give 5, then 0, then 0 again.
    int32_t common = 0;
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const int32_t type = static_cast<const proData *>(elements.GetAt(i))->proetykeyi;
        if (i == 0)
            common = type;
        else if (type != common)
            common = 0;
    }
    // Selecting another element of the same type ends here, without lookups or a redraw.
    if (common == m_commonType)
        return;
    m_commonType = common;
    DataModelFactory *factory = Factory();
    // With mixed types, no selection or no factory this stays null, and the loop puts the default
    // titles back.
    const ElementType *type =
        common != 0 && factory ? ClientCatalogTypeMgr(factory).FindElementType(etyKeyObj(common)) : nullptr;
    for (int32_t j = 0; j < kLastField - kFirstField + 1; ++j) {
        ZTWString label;
        // A type may have fewer fields than there are columns; the rest get the default title. A
        // non-null type implies a factory, so it can be used here unchecked.
        if (type && j < type->GetElementFieldCount()) {
            // The field's caption translated for the type, else the name of its definition.
            ZTWString column(u"provf");
            column += ZTWStringFromInt(j + 1);
            column += u"c";
            label = LanguageMgr(factory).GetTranslationOrEmpty(common, column, m_language.m_contentLanguage.lankeyi, 0);
            if (label.IsEmpty())
                label = type->GetElementFieldName(j, m_language.m_contentLanguage.lankeyi);
        }
        // A title from the type is set with text id 0, a default title with its own text id.
        if (label.GetLength() > 0)
            SetColumnTitle(kFirstField + j, label, 0);
        else
            SetColumnTitle(kFirstField + j, GetTextById(elbd::Text(elbd::kFieldTitleBlock, j + 1)),
                           elbd::Text(elbd::kFieldTitleBlock, j + 1));
    }
    RedrawView();
}
