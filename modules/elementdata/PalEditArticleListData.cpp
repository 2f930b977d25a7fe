/*
 * Fills the article editor's property list from one artData row and writes edits back into it.
 * InitList settles the article type first, because the type decides the field flags and which user
 * fields exist; the rows then come from a fixed table and from the type's field definitions. For a
 * new article the type row is a choice list, and picking another type fills the list again. Fields
 * without a definition get no row, so m_fieldIndexes links row positions to field indexes for
 * reading, writing and the completeness test.
 */
#include "modules/elementdata/PalEditArticleListData.h"

#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/atyData.h"
#include "datamodel/fdfData.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/ArticleTypeScope.h"
#include "managers/objects/Document.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/ArticleRightsMgr.h"
#include "managers/proxies/ClientArticleTypeScopeMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace pal_edit_article_list {

constexpr int32_t kArticleTypeText = (6 << 16) | 102;
constexpr int16_t kNameType = 1;
constexpr int16_t kNameLength = 20;

struct FixedRow {
    int32_t tag;
    int32_t column;
    const char16_t *name;
    int32_t fallbackText;
    int16_t length;
};

// Table order is row order; the type row has no entry and is slipped in before the number row.
// Entry 0 must stay the name, as the type row borrows its field name. The fallback text stands in
// when there is no translated caption for the column.
constexpr FixedRow kFixed[] = {
    {PalEditArticleListData::kNameRow, PalEditArticleListData::kNameColumn, u"artbezc", (6 << 16) | 33, 80},
    {PalEditArticleListData::kNumberRow, PalEditArticleListData::kNumberColumn, u"artanrc", (4 << 16) | 18, 20},
    {PalEditArticleListData::kOrderRow, PalEditArticleListData::kOrderColumn, u"artbnrc", (4 << 16) | 19, 20},
    {PalEditArticleListData::kInfoRow, PalEditArticleListData::kInfoColumn, u"artinfc", (6 << 16) | 36, 2000},
};

ZTWString *WideColumn(const artData &row, int32_t column) {
    if (column < 0 || column >= row.ColumnCount() || row.ColumnType(column) != 14)
        return nullptr;
    return static_cast<ZTWString *>(row.ColumnAddress(column));
}

// Field numbers start at 1 in the name: index 0 gives artvf1c, index 4 gives artvf5c.
ZTWString UserFieldName(int32_t index) {
    ZTWString name(u"artvf");
    name += ZTWStringFromInt(index + 1);
    name += u"c";
    return name;
}

} // namespace pal_edit_article_list

namespace peal = pal_edit_article_list;

PalEditArticleListData::PalEditArticleListData(DataModelFactory *factory, const lanKeyObj *language, artData *row)
    : EditPropertyListData(factory, 0), m_language(language), m_row(row) {}

int32_t PalEditArticleListData::InitList() {
    if (!m_factory || !m_row)
        return 0;
    m_name = ZTString("PalEditArticleListData");
    if (const int32_t rc = DefineColumns())
        return rc;
    Document *front = GetFrontDocDbContext(m_factory);
    m_catalogType = front ? front->GetKtyKey() : ktyKeyObj(0);
    ClientCatalogTypeMgr types(m_factory);
    m_types.Clear();
    if (const int32_t rc = types.GetArticleTypeNames(m_catalogType, *m_language, m_types))
        return rc;
    m_type = nullptr;
    // An article that already has a key keeps its type; with key 0 it is new, so the type can be
    // chosen and the first one listed is shown to begin with.
    if (m_row->artkeyi != 0) {
        m_type = types.FindArticleType(atyKeyObj(m_row->artatykeyi));
    } else {
        m_typeChoosable = 1;
        if (m_types.GetCount() > 0)
            m_type = types.FindArticleType(atyKeyObj(m_types.GetKeyAt(0)));
    }
    return m_type ? Fill() : 0;
}

int32_t PalEditArticleListData::AddRows() {
    if (const int32_t rc = AddFixedRows())
        return rc;
    return AddUserFieldRows();
}

int32_t PalEditArticleListData::AddFixedRows() {
    ArticleTypeScope *scopes = nullptr;
    if (const int32_t rc = ClientArticleTypeScopeMgr(m_factory).GetTypeScope(m_type->GetKey(), &scopes))
        return rc;
    const int32_t language = m_language ? m_language->lankeyi : 0;
    LanguageMgr captions(m_factory);
    for (const peal::FixedRow &f : peal::kFixed) {
        // Gives the order name, type, number, order, information. The type is editable only while
        // it can be chosen.
        if (f.tag == kNumberRow) {
            // The type row keeps the name's column, so that field's rights decide it too.
            UserFld2 type;
            type.SetIdentity(ZTWString(peal::kFixed[0].name), peal::kNameType, peal::kNameLength);
            type.SetDefinition(GetTextById(peal::kArticleTypeText), 1, 80, m_typeChoosable ? kEditable : 0, 0, 1,
                               ZTWString(), m_type->GetTranslatedName(language));
            if (const int32_t rc = AddPropertyRow(type))
                return rc;
        }
        ZTWString caption = captions.GetArticleFieldTranslation(m_catalogType.ktykeyi, f.column, language);
        if (caption.IsEmpty())
            caption = GetTextById(f.fallbackText);
        FieldDef definition(m_factory);
        const int32_t flags = m_type->FindOtherFieldDef(ZTWString(f.name), definition) && definition.IsDefined()
                                  ? definition.GetData().fdfflgi
                                  : kEditable;
        const ZTWString *value = peal::WideColumn(*m_row, f.column);
        UserFld2 row;
        row.SetIdentity(ZTWString(f.name), peal::kNameType, peal::kNameLength);
        // A null scope object is not an error: the field then gets scope 0.
        row.SetDefinition(caption, 1, f.length, flags, 0,
                          static_cast<int16_t>(scopes ? scopes->GetArticleColumnScope(f.column) : 0), ZTWString(),
                          value ? *value : ZTWString());
        if (const int32_t rc = AddPropertyRow(row))
            return rc;
    }
    return 0;
}

int32_t PalEditArticleListData::AddUserFieldRows() {
    // Reset here because choosing another type builds the rows again.
    m_userRows = 0;
    ArticleTypeScope *scopes = nullptr;
    if (const int32_t rc = ClientArticleTypeScopeMgr(m_factory).GetTypeScope(m_type->GetKey(), &scopes))
        return rc;
    const int32_t language = m_language ? m_language->lankeyi : 0;
    const int32_t count = m_type->GetArticleFieldUsedCount();
    for (int32_t i = 0; i < count && i < kUserFields; ++i) {
        const FieldDef *field = m_type->GetArticleField(i);
        if (!field || field->GetData().fdftyps == 0)
            continue;
        const fdfData &d = field->GetData();
        ZTWString caption = m_type->GetArticleFieldName(i, language);
        if (caption.IsEmpty())
            caption = d.fdfbezc;
        UserFld2 row;
        // Named after the field index, not the row position, so that a skipped field does not
        // shift the names: field 2 is artvf3c even as the second user row.
        row.SetIdentity(peal::UserFieldName(i), peal::kNameType, peal::kNameLength);
        row.SetDefinition(caption, d.fdftyps, d.fdflens, d.fdfflgi, d.fdfmnukeys,
                          static_cast<int16_t>(scopes ? scopes->GetArticleColumnScope(i + kFirstUserColumn) : 0),
                          ZTWString(), ZTWString());
        if (const int32_t rc = AddPropertyRow(row))
            return rc;
        m_fieldIndexes[m_userRows++] = i;
    }
    return 0;
}

int32_t PalEditArticleListData::ColumnOf(int32_t tag) const {
    switch (tag) {
    case kNameRow:
        return kNameColumn;
    case kNumberRow:
        return kNumberColumn;
    case kOrderRow:
        return kOrderColumn;
    case kInfoRow:
        return kInfoColumn;
    default:
        break;
    }
    // The type row ends here with a negative position and so has no column. For a user row the tag
    // gives the position and the table the field: position 1 holding field 2 leads to
    // kFirstUserColumn + 2.
    const int32_t position = tag - kFixedRows;
    return position >= 0 && position < m_userRows ? m_fieldIndexes[position] + kFirstUserColumn : -1;
}

const UserFld2 *PalEditArticleListData::GetUserFieldRow(int32_t fieldIndex) const {
    for (int32_t p = 0; p < m_userRows; ++p)
        if (m_fieldIndexes[p] == fieldIndex)
            return RowOf(p + kFixedRows);
    return nullptr;
}

// The flag is tested first, then the rights of the column found by the row's name; a name that
// matches no column leaves the row editable.
int32_t PalEditArticleListData::IsRowEditable(int32_t tag) {
    const UserFld2 *row = RowOf(tag);
    if (!row || !(row->flags & kEditable))
        return 0;
    ZTString name = ZTWideToString(row->name, 0);
    const int32_t column = m_row->FindColumn(name.GetText());
    if (column < 0)
        return 1;
    return ArticleRightsMgr(m_factory).IsArticleFieldReadOnly(artKeyObj(m_row->artkeyi, m_row->artkavkeyi), column) ==
                   0
               ? 1
               : 0;
}

int32_t PalEditArticleListData::GetValueCell(int32_t tag, const UserFld2 &row, ValueCell &cell) {
    if (tag >= kFixedRows)
        return EditPropertyListData::GetValueCell(tag, row, cell);
    cell.text = row.text;
    cell.kind = tag == kTypeRow ? (m_typeChoosable ? kChoiceList : kShowOnly) : kTextField;
    if (cell.kind == kChoiceList)
        if (const int32_t rc = cell.choices.CopyFrom(m_types))
            return rc;
    // The type row passes through the same test, so its choice list falls back to plain display
    // when the name field is read-only.
    if (cell.kind != kShowOnly && !IsRowEditable(tag))
        cell.kind = kShowOnly;
    return 0;
}

ZTWString PalEditArticleListData::ReadValue(int32_t tag, const UserFld2 &) {
    const ZTWString *value = peal::WideColumn(*m_row, ColumnOf(tag));
    return value ? *value : ZTWString();
}

void PalEditArticleListData::WriteValue(int32_t tag, const UserFld2 &, const ZTWString &stored) {
    // The type is stored by key in SetCellChoice, not as text.
    if (tag == kTypeRow)
        return;
    if (ZTWString *value = peal::WideColumn(*m_row, ColumnOf(tag)))
        *value = stored;
}

// The name is mandatory whatever its flags say; number, order and information are not, even if
// flagged.
int32_t PalEditArticleListData::IsRowMandatory(int32_t tag, const UserFld2 &row) {
    return tag == kNameRow || (tag >= kFixedRows && (row.flags & kMandatory)) ? 1 : 0;
}

// A missing article row counts as incomplete, and so does an empty name. User fields are judged by
// the texts stored in the article row, and only if they have a list row and a wide text column.
int32_t PalEditArticleListData::IsComplete() const {
    if (!m_row || m_row->artbezc.IsEmpty())
        return 0;
    for (int32_t i = 0; i < kUserFields; ++i) {
        const UserFld2 *row = GetUserFieldRow(i);
        const ZTWString *value = peal::WideColumn(*m_row, i + kFirstUserColumn);
        if (row && row->type != 0 && (row->flags & kMandatory) && value && value->IsEmpty())
            return 0;
    }
    return 1;
}

int32_t PalEditArticleListData::SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) {
    if (rowKey != kTypeRow || columnId != kValueColumn)
        return EditPropertyListData::SetCellChoice(columnId, rowKey, index);
    // Calls MCInplData2 directly, past EditPropertyListData's own handling, because the choice is
    // a type key and not a text to be written to a column.
    if (const int32_t rc = MCInplData2::SetCellChoice(columnId, rowKey, index))
        return rc;
    const int32_t key = GetCellChoiceKey(columnId, rowKey);
    const ArticleType *type = key != 0 ? ClientCatalogTypeMgr(m_factory).FindArticleType(atyKeyObj(key)) : nullptr;
    // Key 0 or an unknown type leaves artatykeyi and m_type as they were.
    if (!type)
        return 0;
    // Both are set before Fill, as the row builders take flags, captions and user fields from
    // m_type.
    m_row->artatykeyi = key;
    m_type = type;
    return Fill();
}
