/*
 * Builds the property rows for one price of an article and routes each row's value to where it is
 * kept. The rows come in three runs: price and number, the used user fields, then the property
 * types of the article's type. A row's tag is its position, so ColumnOf and ValueRowOf find the
 * target by subtracting the lengths of the runs before it. Price and user fields live in the price
 * row's columns, property values in the m_values array. InitList has to come first, because it
 * finds the article type that the row building relies on.
 */
#include "modules/elementdata/PalEditPriceListData.h"

#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/fdfData.h"
#include "datamodel/pflData.h"
#include "datamodel/ptyData.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/ArticleTypeScope.h"
#include "managers/objects/Document.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/GenericProperty.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientArticleTypeScopeMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/proxies/PriceRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

#include <cstdio>

namespace pal_edit_price_list {

constexpr int32_t kRetailPriceText = (4 << 16) | 24;
constexpr int32_t kPriceNumberText = (4 << 16) | 23;

// Only a column of type 14 is cast to ZTWString. The range test also lets callers pass the -1 of
// ColumnOf and get null back.
ZTWString *WideColumn(const prsData &row, int32_t column) {
    if (column < 0 || column >= row.ColumnCount() || row.ColumnType(column) != 14)
        return nullptr;
    return static_cast<ZTWString *>(row.ColumnAddress(column));
}

// Field indexes count from 0 and column names from 1: index 0 gives prsvf1c, index 9 gives
// prsvf10c.
ZTWString FieldName(int32_t index) {
    ZTWString name(u"prsvf");
    name += ZTWStringFromInt(index + 1);
    name += u"c";
    return name;
}

// The flags of the type's definition of the column, else the fallback.
int32_t DefinedFlags(DataModelFactory *factory, const ArticleType &type, const char16_t *name, int32_t fallback) {
    FieldDef definition(factory);
    return type.FindOtherFieldDef(ZTWString(name), definition) && definition.IsDefined() ? definition.GetData().fdfflgi
                                                                                        : fallback;
}

} // namespace pal_edit_price_list

namespace pepl = pal_edit_price_list;

// The row and the value array are kept as pointers and written to while the user edits, so both
// have to outlive this list.
PalEditPriceListData::PalEditPriceListData(DataModelFactory *factory, const lanKeyObj *language, prsData *row,
                                           ZTObjArr *values)
    : EditPropertyListData(factory, 0), m_language(language), m_row(row), m_values(values) {}

int32_t PalEditPriceListData::InitList() {
    // A missing factory, row or value array leaves the list empty without an error.
    if (!m_factory || !m_row || !m_values)
        return 0;
    m_name = ZTString("PalEditPriceListData");
    if (const int32_t rc = DefineColumns())
        return rc;
    Document *front = GetFrontDocDbContext(m_factory);
    // Without a front document the catalog type is 0, which is then used to look up the price
    // caption.
    m_catalogType = front ? front->GetKtyKey() : ktyKeyObj(0);
    Article *article = ClientArticleMgr(m_factory).FindArticle(artKeyObj(m_row->prsartkeyi, m_row->prskavkeyi), 0);
    if (!article)
        return VESKNGERR_ART_NOTFOUND;
    m_type = article->GetArticleType();
    // A missing article is an error, but an article without a type is not: it just gets no rows.
    return m_type ? Fill() : 0;
}

int32_t PalEditPriceListData::AddRows() {
    int32_t rc = AddFixedRows();
    if (rc == 0)
        rc = AddUserFieldRows();
    if (rc == 0)
        rc = AddPriceTypeRows();
    return rc;
}

// The scopes pointer may stay null after a successful call, and the scope is then 0.
int32_t PalEditPriceListData::AddFixedRows() {
    ArticleTypeScope *scopes = nullptr;
    if (const int32_t rc = ClientArticleTypeScopeMgr(m_factory).GetTypeScope(m_type->GetKey(), &scopes))
        return rc;
    const int32_t language = m_language ? m_language->lankeyi : 0;
    // The caption may be worded per catalog type and language; the general text steps in when that
    // translation is empty.
    ZTWString caption = LanguageMgr(m_factory).GetPriceFieldTranslation(m_catalogType.ktykeyi, kPriceColumn, language);
    if (caption.IsEmpty())
        caption = GetTextById(pepl::kRetailPriceText);
    UserFld2 price;
    price.SetIdentity(ZTWString(u"prsprsc"), 1, 20);
    // Without a definition of its own in the article type the price is editable, while the number
    // row below falls back to no flags at all.
    price.SetDefinition(caption, 6, 20, pepl::DefinedFlags(m_factory, *m_type, u"prsprsc", kEditable), 0,
                        static_cast<int16_t>(scopes ? scopes->GetPriceColumnScope(kPriceColumn) : 0), ZTWString(),
                        m_row->prsprsc);
    if (const int32_t rc = AddPropertyRow(price))
        return rc;
    char number[16];
    // The number is shown as an unsigned 16-bit value, so a stored -1 appears as 65535. Five
    // digits fit the buffer easily.
    std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(static_cast<uint16_t>(m_row->prsnums)));
    UserFld2 numberRow;
    numberRow.SetIdentity(ZTWString(u"prsnums"), 1, 20);
    numberRow.SetDefinition(GetTextById(pepl::kPriceNumberText), 2, 10,
                            pepl::DefinedFlags(m_factory, *m_type, u"prsnums", 0), 0,
                            static_cast<int16_t>(scopes ? scopes->GetPriceColumnScope(kNumberColumn) : 0), ZTWString(),
                            ZTStringToWide(ZTString(number), 0));
    return AddPropertyRow(numberRow);
}

int32_t PalEditPriceListData::AddUserFieldRows() {
    // The count starts over with each fill, as the loop below appends to m_fieldIndexes through
    // it.
    m_userRows = 0;
    ArticleTypeScope *scopes = nullptr;
    if (const int32_t rc = ClientArticleTypeScopeMgr(m_factory).GetTypeScope(m_type->GetKey(), &scopes))
        return rc;
    const int32_t language = m_language ? m_language->lankeyi : 0;
    const int32_t count = m_type->GetPriceFieldUsedCount();
    for (int32_t i = 0; i < count && i < kUserFields; ++i) {
        const FieldDef *field = m_type->GetPriceField(i);
        // Unused fields get no row, so a row's position can differ from its field index. With only
        // fields 0 and 2 in use, m_fieldIndexes starts 0, 2 and the second user row belongs to
        // field 2.
        if (!field || field->GetData().fdftyps == 0)
            continue;
        const fdfData &d = field->GetData();
        ZTWString caption = m_type->GetPriceFieldName(i, language);
        if (caption.IsEmpty())
            caption = d.fdfbezc;
        UserFld2 row;
        row.SetIdentity(pepl::FieldName(i), 1, 20);
        row.SetDefinition(caption, d.fdftyps, d.fdflens, d.fdfflgi, d.fdfmnukeys,
                          static_cast<int16_t>(scopes ? scopes->GetPriceColumnScope(i + kFirstUserColumn) : 0),
                          ZTWString(), ZTWString());
        if (const int32_t rc = AddPropertyRow(row))
            return rc;
        // Noted only once the row has been added, so the count never runs ahead of the rows.
        m_fieldIndexes[m_userRows++] = i;
    }
    return 0;
}

int32_t PalEditPriceListData::AddPriceTypeRows() {
    // The array has to hold exactly one entry per property row, in row order, because ValueRowOf
    // finds a value by position alone.
    m_values->Reset(0);
    const int32_t language = m_language ? m_language->lankeyi : 0;
    // May be null, for instance for a price not stored yet; each property then starts with a blank
    // value.
    Price *price = ClientArticleMgr(m_factory).FindPrice(prsKeyObj(m_row->prsartkeyi, m_row->prskavkeyi, m_row->prsnums));
    const ZTKeyArr &keys = m_type->GetPropertyTypeKeys();
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t key = keys.GetAt(i);
        const GenericPropertyType *type = m_type->FindPropertyType(ptyKeyObj(key));
        // Skipped before either a row or a value is added, which keeps the two in step.
        if (!type || type->GetData().ptytyps == 0)
            continue;
        const ptyData &d = type->GetData();
        UserFld2 row;
        row.SetIdentity(ZTWString(), 1, 20);
        row.SetDefinition(type->GetTranslatedName(language), d.ptytyps, type->GetLength(), d.ptyflgi, d.ptymnukeys,
                          d.ptyscos, ZTWString(), ZTWString());
        if (const int32_t rc = AddPropertyRow(row))
            return rc;
        pflData value;
        const GenericProperty *stored = price ? price->FindProperty(ptyKeyObj(key)) : nullptr;
        if (stored) {
            // The assignment of pflData returns an error code, so this copies the stored value and
            // tests the copy in one go.
            if (const int32_t rc = (value = stored->GetData()))
                return rc;
        } else {
            // A blank value already carries the article, variant, price number and property type
            // it belongs to, so only its text is left to fill in.
            value.Clear();
            value.pflobjkeyi = m_row->prsartkeyi;
            value.pfltyps = kPriceObjectType;
            value.pflvarkeyi = m_row->prskavkeyi;
            value.pflosckeyi = m_row->prsnums;
            value.pflptykeyi = key;
        }
        if (const int32_t rc = m_values->Add(value))
            return rc;
    }
    return 0;
}

// A user row is turned back into its field index and from there into a column: with fields 0 and 2
// in use, tag kFixedRows + 1 gives kFirstUserColumn + 2. Tags with no column give -1.
int32_t PalEditPriceListData::ColumnOf(int32_t tag) const {
    if (tag == kPriceRow)
        return kPriceColumn;
    const int32_t position = tag - kFixedRows;
    return position >= 0 && position < m_userRows ? m_fieldIndexes[position] + kFirstUserColumn : -1;
}

// Property rows follow the fixed and user rows. With three user rows, tag kFixedRows + 4 is entry
// 1. Earlier tags give a negative entry and so null, which callers use to tell property rows from
// the others.
pflData *PalEditPriceListData::ValueRowOf(int32_t tag) const {
    const int32_t entry = tag - kFixedRows - m_userRows;
    return entry >= 0 && m_values && entry < m_values->GetCount() ? static_cast<pflData *>(m_values->GetAt(entry))
                                                                  : nullptr;
}

// The reverse of the position lookup. A field left out while building has no position and gives
// null.
const UserFld2 *PalEditPriceListData::GetUserFieldRow(int32_t fieldIndex) const {
    for (int32_t p = 0; p < m_userRows; ++p)
        if (m_fieldIndexes[p] == fieldIndex)
            return RowOf(p + kFixedRows);
    return nullptr;
}

int32_t PalEditPriceListData::IsRowEditable(int32_t tag) {
    const UserFld2 *row = RowOf(tag);
    // The definition's flag comes first: without it no right can make the row editable.
    if (!row || !(row->flags & kEditable))
        return 0;
    if (ValueRowOf(tag))
        return 1; // price types are not asked for
    // The row's name doubles as the column name in the price row. A name that matches no column
    // has no field right to ask about and stays editable.
    const int32_t column = m_row->FindColumn(ZTWideToString(row->name, 0).GetText());
    if (column < 0)
        return 1;
    return PriceRightsMgr(m_factory).IsPriceFieldReadOnly(
               prsKeyObj(m_row->prsartkeyi, m_row->prskavkeyi, m_row->prsnums), column) == 0
               ? 1
               : 0;
}

int32_t PalEditPriceListData::GetValueCell(int32_t tag, const UserFld2 &row, ValueCell &cell) {
    if (tag == kPriceRow || tag == kNumberRow) {
        cell.text = row.text;
        // The number is show-only whatever its flags say; the price becomes a text field only if
        // flag and right both allow it.
        cell.kind = tag == kPriceRow && IsRowEditable(tag) ? kTextField : kShowOnly;
        return 0;
    }
    // What is left after the fixed and property rows are the user fields, which the base class
    // handles.
    if (!ValueRowOf(tag))
        return EditPropertyListData::GetValueCell(tag, row, cell);
    cell.text = ReadValue(tag, row);
    if (row.menuKey != 0) {
        if (const int32_t rc = MenuCell(tag, row, cell))
            return rc;
        // MenuCell runs first so that the cell is filled from the menu, then the kind is lowered
        // to show-only if the property may not be edited.
        if (!(row.flags & kEditable))
            cell.kind = kShowOnly;
        return 0;
    }
    // An editable text of length 200 still gets a text field; from 201 on the cell is a button.
    cell.kind = (row.flags & kEditable) ? (row.length > 200 ? kButton : kTextField) : kShowOnly;
    return 0;
}

ZTWString PalEditPriceListData::ReadValue(int32_t tag, const UserFld2 &) {
    // Property rows are tried first; the rest read their column, and a row without one reads as
    // empty.
    if (const pflData *value = ValueRowOf(tag))
        return value->pflfldc;
    const ZTWString *text = pepl::WideColumn(*m_row, ColumnOf(tag));
    return text ? *text : ZTWString();
}

// Writes straight into the value array or the price row, with no copy in between, so the owner of
// either sees the edit at once.
void PalEditPriceListData::WriteValue(int32_t tag, const UserFld2 &, const ZTWString &stored) {
    if (pflData *value = ValueRowOf(tag)) {
        value->pflfldc = stored;
        return;
    }
    if (ZTWString *text = pepl::WideColumn(*m_row, ColumnOf(tag)))
        *text = stored;
}

int32_t PalEditPriceListData::IsRowMandatory(int32_t tag, const UserFld2 &row) {
    // The fixed rows are never mandatory, even if their definition carries the flag.
    return tag >= kFixedRows && (row.flags & kMandatory) ? 1 : 0;
}

// Walks the user fields by index and fails at the first mandatory one whose column is empty.
// Fields without a row are passed over, and without a price row the answer is 1.
int32_t PalEditPriceListData::IsComplete() const {
    for (int32_t i = 0; m_row && i < kUserFields; ++i) {
        const UserFld2 *row = GetUserFieldRow(i);
        const ZTWString *value = pepl::WideColumn(*m_row, i + kFirstUserColumn);
        if (row && row->type != 0 && (row->flags & kMandatory) && value && value->IsEmpty())
            return 0;
    }
    return 1;
}
