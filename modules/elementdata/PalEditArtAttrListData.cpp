/*
 * Fills a property list for one article attribute row and writes the user's edits straight back
 * into that row. InitList has to run first: it finds the attribute type through the article, and
 * the list then gets three fixed rows and one for each used field. Unused fields leave no gap, so
 * an index table links a row's tag to its field, and ColumnOf turns the tag into the column used
 * for reading and writing. What can be edited depends on the row's flags, the front document's
 * rights and the column's read-only state.
 */
#include "modules/elementdata/PalEditArtAttrListData.h"

#include "app/core/FrontDocumentSeam.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "managers/objects/Article.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/Document.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/ArticleRightsMgr.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace pal_edit_art_attr_list {

constexpr int32_t kAttributeText = (6 << 16) | 1138;
constexpr int32_t kValueText = (6 << 16) | 1139;
constexpr int32_t kInformationText = (6 << 16) | 1140;
constexpr int32_t kReadOnly = 1;
constexpr int32_t kDocumentCheckBit = 2;

// Columns of a type other than 14 are refused, since the address is cast to ZTWString without a
// further check. Column -1, ColumnOf's answer for a row with no column, gives null as well. The
// pointer is writable although the row is const.
ZTWString *WideColumn(const aflData &row, int32_t column) {
    if (column < 0 || column >= row.ColumnCount() || row.ColumnType(column) != 14)
        return nullptr;
    return static_cast<ZTWString *>(row.ColumnAddress(column));
}

} // namespace pal_edit_art_attr_list

namespace peaal = pal_edit_art_attr_list;

// Stores the pointers without copying what they point to, so language and row must outlive the
// list; AddRows takes a null language as key 0.
PalEditArtAttrListData::PalEditArtAttrListData(DataModelFactory *factory, const lanKeyObj *language, aflData *row)
    : EditPropertyListData(factory, 1), m_language(language), m_row(row) {}

int32_t PalEditArtAttrListData::InitList() {
    if (!m_factory || !m_row)
        return 0;
    m_name = ZTString("PalEditArtAttrListData");
    if (const int32_t rc = DefineColumns())
        return rc;
    Article *article = ClientArticleMgr(m_factory).FindArticle(artKeyObj(m_row->aflartkeyi, m_row->aflkavkeyi), 0);
    Attribute *attribute = article ? article->GetAttribute(m_row->aflftykeyi) : nullptr;
    m_type = attribute ? attribute->GetAttributeType() : nullptr;
    return m_type ? Fill() : 0;
}

int32_t PalEditArtAttrListData::AddRows() {
    const ftyData &t = m_type->GetData();
    const int32_t language = m_language ? m_language->lankeyi : 0;
    const int16_t scope = m_type->GetScope();
    struct Fixed {
        const char16_t *name;
        int32_t caption;
        int16_t type, length;
        int32_t flags;
        int16_t menu;
        ZTWString value;
    };
    // The order has to match kTypeRow, kValueRow and kInfoRow. The information row takes the
    // value's flags plus 2, the bit of kDocumentCheckBit.
    const Fixed fixed[] = {
        {u"aflftykeyi", peaal::kAttributeText, 1, 40, peaal::kReadOnly, 0, m_type->GetName(language, 0)},
        {u"aflfldc", peaal::kValueText, t.ftytyps, m_type->GetLength(), t.ftyflgi, t.ftymnukeys, m_row->aflfldc},
        {u"aflinfc", peaal::kInformationText, 1, 2000, t.ftyflgi | 2, 0, m_row->aflinfc},
    };
    for (const Fixed &f : fixed) {
        UserFld2 row;
        row.SetIdentity(ZTWString(f.name), 1, 20);
        row.SetDefinition(GetTextById(f.caption), f.type, f.length, f.flags, f.menu, scope, ZTWString(), f.value);
        if (const int32_t rc = AddPropertyRow(row))
            return rc;
    }
    m_userRows = 0;
    for (int32_t i = 0; i < m_type->GetFieldDefCount() && i < kUserFields; ++i) {
        const FieldDef *field = m_type->GetFieldDef(i);
        if (!field || field->GetData().fdftyps == 0)
            continue;
        const fdfData &d = field->GetData();
        ZTWString caption = m_type->GetFieldName(i, language, 0);
        if (caption.IsEmpty())
            caption = d.fdfbezc;
        UserFld2 row;
        row.SetIdentity(ZTWString(), 1, 20);
        row.SetDefinition(caption, d.fdftyps, d.fdflens, d.fdfflgi, d.fdfmnukeys, scope, ZTWString(), ZTWString());
        if (const int32_t rc = AddPropertyRow(row))
            return rc;
        // Recorded only after the row was added, to keep positions and rows in step. With field 0
        // used, field 1 unused and field 2 used, tag 4 is position 1, holds field 2 and so reaches
        // column 2 + 7 = 9.
        m_fieldIndexes[m_userRows++] = i;
    }
    return 0;
}

int32_t PalEditArtAttrListData::ColumnOf(int32_t tag) const {
    if (tag == kValueRow)
        return kValueColumn_;
    if (tag == kInfoRow)
        return kInfoColumn;
    const int32_t position = tag - kFixedRows;
    return position >= 0 && position < m_userRows ? m_fieldIndexes[position] + kFirstUserColumn : -1;
}

const UserFld2 *PalEditArtAttrListData::GetUserFieldRow(int32_t fieldIndex) const {
    for (int32_t p = 0; p < m_userRows; ++p)
        if (m_fieldIndexes[p] == fieldIndex)
            return RowOf(p + kFixedRows);
    return nullptr;
}

// Asks in turn for the editable flag, the front document's rights and the column's rights, and the
// first refusal ends it. With no front document the second question is left out.
int32_t PalEditArtAttrListData::IsRowEditable(int32_t tag) {
    const UserFld2 *row = RowOf(tag);
    if (!row || !(row->flags & kEditable))
        return 0;
    ArticleRightsMgr rights(m_factory);
    int32_t editable = 1;
    if (Document *front = GetFrontDocDbContext(m_factory)) {
        int32_t permission = 0;
        editable = rights.MayEditAttributes(front->GetDokKey(), (row->flags & peaal::kDocumentCheckBit) ? 1 : 0,
                                            &permission);
        // For scopes 1, 2 and 4 the separate permission result decides instead of the general
        // answer.
        if (editable && (row->scope == 1 || row->scope == 2 || row->scope == 4))
            editable = permission;
    }
    if (!editable)
        return 0;
    // User field rows are added with an empty name, so the column check below applies to the fixed
    // rows alone.
    if (row->name.IsEmpty())
        return 1;
    const int32_t column = m_row->FindColumn(ZTWideToString(row->name, 0).GetText());
    if (column < 0)
        return 1;
    return rights.IsAttributeReadOnly(aflKeyObj(m_row->aflartkeyi, m_row->aflkavkeyi, m_row->aflftykeyi), column) == 0
               ? 1
               : 0;
}

int32_t PalEditArtAttrListData::GetValueCell(int32_t tag, const UserFld2 &row, ValueCell &cell) {
    if (tag >= kFixedRows)
        return EditPropertyListData::GetValueCell(tag, row, cell);
    cell.text = row.text;
    cell.kind = tag == kTypeRow ? kShowOnly : kTextField;
    if (tag == kValueRow && row.menuKey != 0)
        if (const int32_t rc = MenuCell(tag, row, cell, false, true))
            return rc;
    // Comes last because MenuCell may have changed the kind; a row without rights ends up
    // display-only either way.
    if (cell.kind != kShowOnly && !IsRowEditable(tag))
        cell.kind = kShowOnly;
    return 0;
}

ZTWString PalEditArtAttrListData::ReadValue(int32_t tag, const UserFld2 &) {
    const ZTWString *value = peaal::WideColumn(*m_row, ColumnOf(tag));
    return value ? *value : ZTWString();
}

void PalEditArtAttrListData::WriteValue(int32_t tag, const UserFld2 &, const ZTWString &stored) {
    if (ZTWString *value = peaal::WideColumn(*m_row, ColumnOf(tag)))
        *value = stored;
}

// The information row shares the value's flags but is not mandatory, hence the test on the tag.
int32_t PalEditArtAttrListData::IsRowMandatory(int32_t tag, const UserFld2 &row) {
    return (tag == kValueRow || tag >= kFixedRows) && (row.flags & kMandatory) ? 1 : 0;
}

// Looks at the texts stored in the attribute row, not at the cells. A missing attribute row counts
// as complete, and fields without a list row or a wide text column are not asked for.
int32_t PalEditArtAttrListData::IsComplete() const {
    if (!m_row)
        return 1;
    const UserFld2 *value = RowOf(kValueRow);
    if (value && (value->flags & kMandatory) && m_row->aflfldc.IsEmpty())
        return 0;
    for (int32_t i = 0; i < kUserFields; ++i) {
        const UserFld2 *row = GetUserFieldRow(i);
        const ZTWString *text = peaal::WideColumn(*m_row, i + kFirstUserColumn);
        if (row && row->type != 0 && (row->flags & kMandatory) && text && text->IsEmpty())
            return 0;
    }
    return 1;
}
