/*
 * Lists the attributes of a set of articles, one row for each attribute type an article holds, and
 * supplies the sorting, selection, cell texts and drag placeholders of those rows. AddEntries
 * turns an article's attribute types into entries, and SelectSorted orders them through
 * AttributeListSelector. To draw a cell, ReadRow resolves the row's key into the live objects, and
 * the function in the column table takes its text from them. The free-field and flag columns
 * depend on one attribute at a time: SetFieldCaptions titles or hides them and records in
 * m_flagShown which flags have a caption, which FlagCell later reads through the row.
 */
#include "modules/elementlists/AttributeListBoxData.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/PlhMessage.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/value/ZTStruct.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/ftyData.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/elementlists/ListFieldOrder.h"
#include "modules/elementlists/ListedArticles.h"

#include <string>

namespace attribute_list_box_data {

// A text id holds the block in the upper bits and the number in the lower 16, so Text(303, 1) is
// 303 * 65536 + 1 = 19857409. Adding a small index to an id therefore moves to the next text of
// the same block.
constexpr int32_t Text(int32_t block, int32_t number) {
    return (block << 16) | number;
}

// Columns of table afl and art that the cells read.
constexpr int32_t kAflType = 2;
constexpr int32_t kAflValue = 3;
constexpr int32_t kAflNumber = 4;
constexpr int32_t kAflInfo = 5;
// Field n of an attribute is column 7 + n: field 3 is read from column 10.
constexpr int32_t kAflFirstField = 7;
// The kArt numbers go to the article's EvaluateField and the kAfl numbers to the attribute's, so
// the 7 here and in kAflFirstField mean different columns.
constexpr int32_t kArtName = 7;
constexpr int32_t kArtNumber = 9;
constexpr int32_t kArtOrderNumber = 10;
constexpr char kPlaceholderKind = 'B';
// The flag values of an attribute type in an article type.
constexpr int16_t kFlagYes = 1;
constexpr int16_t kFlagNo = 2;

// Two catalogue variants of one article count as different articles here.
bool SameArticle(const artKeyObj &a, const artKeyObj &b) {
    return a.artkeyi == b.artkeyi && a.artkavkeyi == b.artkavkeyi;
}

const artKeyObj &ArticleAt(const ZTObjArr &keys, int32_t i) {
    return static_cast<const artKeyObj &>(*keys.GetAt(i));
}

const aflKeyObj &AttributeAt(const ZTObjArr &keys, int32_t i) {
    return static_cast<const aflKeyObj &>(*keys.GetAt(i));
}

// The flag of the attribute type in the article's type; 0 without type.
int16_t FlagOf(const Article &article, int32_t attributeType, int32_t flag) {
    const ArticleType *type = article.GetArticleType();
    return type ? type->GetAttributeGroup(attributeType, flag) : int16_t(0);
}

// Two texts of one field kind, or as texts when the kind is not known.
int32_t CompareByKind(const AttributeType *type, int32_t kind, const ZTWString &a, const ZTWString &b) {
    // The type serves only as a sign that the kind is valid; its contents are not read. A caller
    // without a field definition passes null and any kind.
    return type ? CompareFieldTextsByKind(kind, a, b) : a.Compare(b);
}

// Makes no rights check itself. The attribute name column calls it directly, so a type's name
// shows even where its values are replaced by "-".
ZTWString AttributeField(const AttributeListRow &row, int32_t column) {
    ZTWString text;
    row.attribute->EvaluateField(text, row.front, row.entry->element, row.language, row.displayMode, column);
    return text;
}

// The values of a type the user may not see show as "-".
bool MaySee(const AttributeListRow &row) {
    return ClientRightsMgr(row.factory).MaySeeFieldType(ftyKeyObj(row.key.aflftykeyi)) != 0;
}

ZTWString SeenAttributeField(const AttributeListRow &row, int32_t column) {
    return MaySee(row) ? AttributeField(row, column) : ZTWString(u"-");
}

ZTWString SeenArticleField(const AttributeListRow &row, int32_t column) {
    return MaySee(row) ? row.article->EvaluateField(row.front, nullptr, row.element, row.language, column,
                                                    row.displayMode)
                       : ZTWString(u"-");
}

// Gives "-" without the right or the type, and an empty text for a field the attribute does not
// have. With four fields, field 3 reads column 10 and field 4 stays empty. The captions follow one
// attribute while the rows may be of other types, so a visible column can lie beyond a row's own
// fields.
ZTWString FieldCell(const AttributeListRow &row, int32_t field) {
    if (!MaySee(row) || !row.type)
        return ZTWString(u"-");
    return field < row.attribute->GetFieldCount() ? AttributeField(row, kAflFirstField + field) : ZTWString();
}

ZTWString FlagCell(const AttributeListRow &row, int32_t flag) {
    if (!MaySee(row) || !row.type)
        return ZTWString(u"-");
    // A flag without a configured caption stays blank, whatever value the article type holds for
    // it.
    if (!row.flagShown[flag])
        return ZTWString();
    const int16_t value = FlagOf(*row.article, row.key.aflftykeyi, flag);
    // Value 1 picks text 2, value 2 picks text 3, and anything else, including the 0 of an article
    // without type, picks text 53.
    return GetTextById(Text(6, value == kFlagYes ? 2 : value == kFlagNo ? 3 : 53));
}

using Column = AttributeListBoxData::Column;

// The single columns ignore the second argument of their function. The last two rows each stand
// for a whole group of columns, and FieldCell and FlagCell take the zero-based place within the
// group. The flag group has text id 0 because its titles come from the configuration in
// SetFieldCaptions.
constexpr Column kColumns[] = {
    {AttributeListBoxData::kAttribute, Text(6, 1138), 40, 20263,
     [](const AttributeListRow &row, int32_t) { return AttributeField(row, kAflType); }},
    {AttributeListBoxData::kValue, Text(6, 1139), 40, 20264,
     [](const AttributeListRow &row, int32_t) { return SeenAttributeField(row, kAflValue); }},
    {AttributeListBoxData::kInformation, Text(6, 1140), 40, 20265,
     [](const AttributeListRow &row, int32_t) { return SeenAttributeField(row, kAflInfo); }},
    {AttributeListBoxData::kOrder, Text(6, 1141), 10, 20266,
     [](const AttributeListRow &row, int32_t) { return SeenAttributeField(row, kAflNumber); }},
    {AttributeListBoxData::kArticleName, Text(6, 1135), 60, 20267,
     [](const AttributeListRow &row, int32_t) { return SeenArticleField(row, kArtName); }},
    {AttributeListBoxData::kArticleNumber, Text(6, 1136), 60, 20268,
     [](const AttributeListRow &row, int32_t) { return SeenArticleField(row, kArtNumber); }},
    {AttributeListBoxData::kOrderNumber, Text(6, 1137), 60, 20269,
     [](const AttributeListRow &row, int32_t) { return SeenArticleField(row, kArtOrderNumber); }},
    // The attribute type's fields and the article type's flags, captioned per attribute.
    {AttributeListBoxData::kFirstField, Text(303, 1), 40, 20270, FieldCell, AttributeListBoxData::kFieldCount},
    {AttributeListBoxData::kFirstFlag, 0, 40, 20370, FlagCell, AttributeListBoxData::kFlagCount, "F"},
};
// The same id as the first free-field column's title; field i falls back to this id plus i when
// its type gives it no name.
constexpr int32_t kFieldTitle = Text(303, 1);

} // namespace attribute_list_box_data

namespace atlbd = attribute_list_box_data;

// The entries hold only keys, so both articles and both attributes are looked up again at each
// comparison. If the factory or one of the four is missing, the entries count as equal.
int32_t AttributeListSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const auto &x = static_cast<const AttrListEntry &>(*a);
    const auto &y = static_cast<const AttrListEntry &>(*b);
    if (!m_factory)
        return 0;
    ClientArticleMgr articles(m_factory);
    const Article *p = articles.FindArticle(x.article, 0);
    const Article *q = articles.FindArticle(y.article, 0);
    const Attribute *s = articles.FindArticleField(x.attribute);
    const Attribute *t = articles.FindArticleField(y.attribute);
    if (!p || !q || !s || !t)
        return 0;
    switch (m_column) {
    case AttributeListBoxData::kAttribute:
        return s->GetTypeName().Compare(t->GetTypeName());
    case AttributeListBoxData::kValue: {
        const AttributeType *type = s->GetAttributeType();
        // A kind describes the values of one attribute type, so it is applied only when both
        // attributes share that type. Values of different types, or without a type, are compared
        // as plain texts.
        if (s->GetData().aflftykeyi != t->GetData().aflftykeyi || !type)
            return s->GetValueText(1).Compare(t->GetValueText(1));
        return CompareFieldTextsByKind(type->GetData().ftytyps, s->GetValueText(1), t->GetValueText(1));
    }
    case AttributeListBoxData::kInformation:
        return s->GetData().aflinfc.Compare(t->GetData().aflinfc);
    case AttributeListBoxData::kOrder:
        return CompareValues(s->GetData().aflnums, t->GetData().aflnums);
    case AttributeListBoxData::kArticleName:
        return p->GetData().artbezc.Compare(q->GetData().artbezc);
    case AttributeListBoxData::kArticleNumber:
        return p->GetData().artanrc.Compare(q->GetData().artanrc);
    case AttributeListBoxData::kOrderNumber:
        return p->GetData().artbnrc.Compare(q->GetData().artbnrc);
    default:
        break;
    }
    if (m_column >= AttributeListBoxData::kFirstField && m_column <= AttributeListBoxData::kLastField) {
        const int32_t field = m_column - AttributeListBoxData::kFirstField;
        // A field that either attribute lacks makes a tie: with three fields on one side and five
        // on the other, field 3 returns 0.
        if (field >= s->GetFieldCount() || field >= t->GetFieldCount())
            return 0;
        const AttributeType *type = s->GetAttributeType();
        const FieldDef *definition = type ? type->GetFieldDef(field) : nullptr;
        return atlbd::CompareByKind(definition ? type : nullptr, definition ? definition->GetData().fdftyps : 0,
                                    s->GetFieldText(field, 1), t->GetFieldText(field, 1));
    }
    if (m_column >= AttributeListBoxData::kFirstFlag && m_column <= AttributeListBoxData::kLastFlag) {
        // Flags are ordered by their stored number and not by the text shown: 0 for no type, 1 for
        // yes, 2 for no.
        const int32_t flag = m_column - AttributeListBoxData::kFirstFlag;
        return CompareValues(atlbd::FlagOf(*p, x.attribute.aflftykeyi, flag),
                             atlbd::FlagOf(*q, y.attribute.aflftykeyi, flag));
    }
    return 0;
}

// The app is held by reference and must outlive the list.
AttributeListBoxData::AttributeListBoxData(IModuleApp &app)
    : ArticleKeyedListData(kListId, "AttributeListBoxData", 18, atlbd::kColumns), m_app(app) {}

AttributeListBoxData::~AttributeListBoxData() = default;

// Asked of the app at each use and not kept, and the result may be null. SelectSorted can pass it
// on unchecked because the selector returns 0 without a factory.
DataModelFactory *AttributeListBoxData::Factory() const {
    return m_app.GetDataModelFactory();
}

// Adds one entry per attribute type of the article. On an error it stops at once, and the entries
// inserted before it stay in the list.
int32_t AttributeListBoxData::AddEntries(const artKeyObj &key, const Article &article, const proKeyObj &found,
                                         int32_t &number) {
    ZTObjArr types;
    if (const int32_t rc = article.GetAttributeKeys(types))
        return rc;
    for (int32_t t = 0; t < types.GetCount(); ++t) {
        const auto &type = static_cast<const ftyKeyObj &>(*types.GetAt(t));
        auto *entry = new AttrListEntry;
        if (!entry)
            return ZTErr::ALLOCERR;
        // The counter belongs to the caller and runs on across articles: if it starts at 0 and the
        // first article has three attributes, they get 0 to 2 and the next article begins at 3.
        entry->number = number++;
        entry->attribute = aflKeyObj(key.artkeyi, key.artkavkeyi, type.ftykeyi);
        entry->article = key;
        // The element key combines the found element's number with the article's catalogue
        // variant, so that later lookups read the element in the same variant as the article.
        entry->element = proKeyObj(found.prokeyi, key.artkavkeyi);
        if (const int32_t rc = InsertEntry(entry))
            return rc;
    }
    return 0;
}

int32_t AttributeListBoxData::SelectSorted(int32_t column, ZTKeyArr &sorted) {
    return m_entries.SelectKeys(AttributeListSelector(Factory(), column), sorted, 1);
}

void AttributeListBoxData::SelectKeys(const ZTObjArr &attributes) {
    MCListBas2 *control = GetListControl();
    if (!control)
        return;
    // The captions can follow only one attribute: the first of the given ones that is listed and
    // has a place in the control. If none qualifies, the key stays empty.
    aflKeyObj first;
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        const aflKeyObj &key = KeyAt(attributes, i);
        const int32_t row = FindRow(key);
        if (row >= 0 && GetRowIndex(row) >= 0) {
            first = key;
            break;
        }
    }
    // The captions reload the control, which drops its selection: the rows are selected after.
    ZTDiscard(SetFieldCaptions(first), "the captions follow the attribute");
    ZTDiscard(SelectRowsOf(attributes, nullptr), "the control is there");
    control->Redraw();
}

// Gives an article only when the selection is unambiguous. With no row selected, a single listed
// article is returned with an empty element key; with several listed, both keys stay empty.
void AttributeListBoxData::GetSelectedArticle(artKeyObj &article, proKeyObj &element) {
    article = artKeyObj();
    element = proKeyObj();
    ZTObjArr selected;
    if (!GetSelectedRowKeys(&selected)) {
        if (m_articles.GetCount() == 1)
            article = atlbd::ArticleAt(m_articles, 0);
        return;
    }
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const AttrListEntry *entry = FindEntryByKey(atlbd::AttributeAt(selected, i));
        // One row of another article, or of another variant of the same article, empties both
        // results. Only the articles are compared, so when the rows agree the element is that of
        // the first selected row.
        if (!entry || (i > 0 && !atlbd::SameArticle(entry->article, article))) {
            article = artKeyObj();
            element = proKeyObj();
            return;
        }
        if (i == 0) {
            article = entry->article;
            element = entry->element;
        }
    }
}

// Replaces the content of types with one key per row, in the order of m_rows. Repeats are not
// filtered: a type held by two listed articles is handed to Add twice. After an error the list is
// only partly filled.
int32_t AttributeListBoxData::GetAttributeTypeKeys(ZTObjArr &types) const {
    types.Reset(0);
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (const int32_t rc = types.Add(ftyKeyObj(atlbd::AttributeAt(m_rows, i).aflftykeyi)))
            return rc;
    return 0;
}

// Each lookup runs only if the one before it succeeded, so a missing factory, article, attribute
// or type all end in a null type. In that case titles and visibility stay as they were, but the
// control is still reloaded.
int32_t AttributeListBoxData::SetFieldCaptions(const aflKeyObj &key) {
    DataModelFactory *factory = Factory();
    ClientArticleMgr articles(factory);
    const Article *article =
        factory && key.aflartkeyi != 0 ? articles.FindArticle(artKeyObj(key.aflartkeyi, key.aflkavkeyi), 0) : nullptr;
    const Attribute *attribute = article ? article->GetAttribute(key.aflftykeyi) : nullptr;
    const AttributeType *type = attribute ? attribute->GetAttributeType() : nullptr;
    if (type) {
        const int32_t count = attribute->GetFieldCount();
        for (int32_t i = 0; i < kFieldCount; ++i) {
            const int32_t column = kFirstField + i;
            // The current flags are read first so that only the hidden bit changes and the
            // column's other flags survive.
            const int32_t flags = GetColumnFlags(column);
            // An attribute with four fields shows the first four field columns and hides the rest.
            // Fields from kFieldCount on have no column.
            if (i >= count) {
                SetColumnFlags(column, flags | kColumnHidden);
                continue;
            }
            ZTWString caption = type->GetFieldName(i, m_language.m_contentLanguage.lankeyi, 0);
            if (caption.GetLength() == 0)
                caption = GetTextById(atlbd::kFieldTitle + i);
            SetColumnTitle(column, caption, 0);
            SetColumnFlags(column, flags & ~kColumnHidden);
        }
        ZTWConfig *central = nullptr;
        // Without the configuration section every caption stays empty, so all flag columns are
        // hidden.
        if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0)
            central = nullptr;
        if (central)
            central->SetSectionA("AttributeTypes", 0);
        for (int32_t i = 0; i < kFlagCount; ++i) {
            const int32_t column = kFirstFlag + i;
            ZTWString caption;
            if (central) {
                // The configuration keys count from 1 and the flags from 0: flag 0 is titled by
                // AttrUsrFld1.
                const std::string name = "AttrUsrFld" + std::to_string(i + 1);
                ZTDiscard(central->GetString(name.c_str(), caption, u""), "a missing key hides the column");
            }
            // Kept beyond this call, because FlagCell uses it to leave the cells of uncaptioned
            // flags blank.
            m_flagShown[i] = caption.GetLength() > 0 ? 1 : 0;
            const int32_t flags = GetColumnFlags(column);
            if (m_flagShown[i]) {
                SetColumnTitle(column, caption, 0);
                SetColumnFlags(column, flags & ~kColumnHidden);
            } else {
                SetColumnFlags(column, flags | kColumnHidden);
            }
        }
    }
    // Runs without a type too. Callers that want rows selected must select them after this call.
    ReloadControl();
    return 0;
}

// Returns false, so that the row shows nothing, when there is no front database document or when
// the entry, its attribute or its article cannot be found.
bool AttributeListBoxData::ReadRow(const aflKeyObj &key, AttributeListRow &row) const {
    DataModelFactory *factory = Factory();
    row.front = factory ? GetFrontDocDbContext(factory) : nullptr;
    if (!row.front)
        return false;
    row.factory = factory;
    row.key = key;
    row.entry = FindEntryByKey(key);
    ClientArticleMgr articles(factory);
    row.attribute = row.entry ? articles.FindArticleField(key) : nullptr;
    row.article = row.attribute ? articles.FindArticle(row.entry->article, 0) : nullptr;
    // This one test covers all three lookups, since a missing entry or attribute leaves the
    // article null as well.
    if (!row.article)
        return false;
    row.language = m_language.m_contentLanguage.lankeyi;
    row.displayMode = m_displayMode;
    // The element is not a condition for the row: whatever the lookup gives is passed on to the
    // article's evaluation.
    row.element = ClientElementMgr(factory).FindElement(row.entry->element, 0);
    row.type = row.attribute->GetAttributeType();
    row.flagShown = m_flagShown;
    return true;
}

// Fills the message only when the cell has a placeholder; on false it is left untouched. Just the
// value column and the free-field columns can give one.
bool AttributeListBoxData::FillPlaceholderMessage(int32_t row, int32_t columnPosition, PlhMessage &message) {
    DataModelFactory *factory = Factory();
    const int32_t rowKey = GetRowKey(row);
    if (!factory || rowKey < 0 || rowKey >= GetListedRowCount())
        return false;
    const aflKeyObj &key = KeyAt(m_rows, rowKey);
    const Article *article = ClientArticleMgr(factory).FindArticle(artKeyObj(key.aflartkeyi, key.aflkavkeyi), 0);
    const AttributeType *type =
        article ? ClientCatalogTypeMgr(factory).FindAttributeType(ftyKeyObj(key.aflftykeyi)) : nullptr;
    if (!type)
        return false;
    const int32_t column = GetColumnIdAt(columnPosition);
    char letter = 0;
    if (column == kValue) {
        // A type with the lowest flag bit set gives no placeholder for its value.
        if ((type->GetData().ftyflgi & 1) == 0)
            letter = 'A';
    } else if (column >= kFirstField && column <= kLastField) {
        const int32_t field = column - kFirstField;
        // The bound is checked first because the column may lie beyond the fields this type
        // defines.
        const FieldDef *definition = field < type->GetFieldDefCount() ? type->GetFieldDef(field) : nullptr;
        // The letter encodes the field's place: field 0 gives K, field 3 gives N. The value's A
        // lies before K, so the two cannot be confused.
        if (definition && definition->GetData().fdftyps != 0 && (definition->GetData().fdfflgi & 1) == 0)
            letter = static_cast<char>('K' + field);
    }
    if (letter == 0)
        return false;
    // The code names the attribute type and the field letter, while the article and its variant
    // travel in the second and third values.
    message.m_code = static_cast<int64_t>(MakePlhFieldId(atlbd::kPlaceholderKind, letter, key.aflftykeyi));
    message.m_value1 = 0;
    message.m_value2 = key.aflartkeyi;
    message.m_value3 = key.aflkavkeyi;
    message.m_short1 = 0;
    message.m_short2 = 0;
    return true;
}
