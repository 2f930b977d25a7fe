#include "modules/elementlists/AttributeListBoxData.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/PlhMessage.h"
#include "app/contracts/IModuleApp.h"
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
#include "modules/elementlists/ListRowSelection.h"

#include <string>

namespace attribute_list_box_data {

constexpr int32_t Text(int32_t block, int32_t number) {
    return (block << 16) | number;
}

struct ColumnDef {
    int32_t id;
    int32_t title;
    int16_t width;
    int32_t control;
};

constexpr ColumnDef kLeading[] = {
    {AttributeListBoxData::kAttribute, Text(6, 1138), 40, 20263},
    {AttributeListBoxData::kValue, Text(6, 1139), 40, 20264},
    {AttributeListBoxData::kInformation, Text(6, 1140), 40, 20265},
    {AttributeListBoxData::kOrder, Text(6, 1141), 10, 20266},
    {AttributeListBoxData::kArticleName, Text(6, 1135), 60, 20267},
    {AttributeListBoxData::kArticleNumber, Text(6, 1136), 60, 20268},
    {AttributeListBoxData::kOrderNumber, Text(6, 1137), 60, 20269},
};
constexpr int32_t kFieldTitleBlock = 303;
constexpr int32_t kFirstFieldControl = 20270;
constexpr int32_t kFirstFlagControl = 20370;
// Columns of table afl and art that the cells read.
constexpr int32_t kAflType = 2;
constexpr int32_t kAflValue = 3;
constexpr int32_t kAflNumber = 4;
constexpr int32_t kAflInfo = 5;
constexpr int32_t kAflFirstField = 7;
constexpr int32_t kArtName = 7;
constexpr int32_t kArtNumber = 9;
constexpr int32_t kArtOrderNumber = 10;
constexpr char kPlaceholderKind = 'B';
// The flag values of an attribute type in an article type.
constexpr int16_t kFlagYes = 1;
constexpr int16_t kFlagNo = 2;

bool SameAttribute(const aflKeyObj &a, const aflKeyObj &b) {
    return a.aflartkeyi == b.aflartkeyi && a.aflkavkeyi == b.aflkavkeyi && a.aflftykeyi == b.aflftykeyi;
}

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
    return type ? CompareFieldTextsByKind(kind, a, b) : a.Compare(b);
}

} // namespace attribute_list_box_data

namespace atlbd = attribute_list_box_data;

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
        if (field >= s->GetFieldCount() || field >= t->GetFieldCount())
            return 0;
        const AttributeType *type = s->GetAttributeType();
        const FieldDef *definition = type ? type->GetFieldDef(field) : nullptr;
        return atlbd::CompareByKind(definition ? type : nullptr, definition ? definition->GetData().fdftyps : 0,
                                    s->GetFieldText(field, 1), t->GetFieldText(field, 1));
    }
    if (m_column >= AttributeListBoxData::kFirstFlag && m_column <= AttributeListBoxData::kLastFlag) {
        const int32_t flag = m_column - AttributeListBoxData::kFirstFlag;
        return CompareValues(atlbd::FlagOf(*p, x.attribute.aflftykeyi, flag),
                             atlbd::FlagOf(*q, y.attribute.aflftykeyi, flag));
    }
    return 0;
}

AttributeListBoxData::AttributeListBoxData(IModuleApp &app) : MCData2(kListId), m_app(app) {
    m_name = ZTString("AttributeListBoxData");
}

AttributeListBoxData::~AttributeListBoxData() = default;

DataModelFactory *AttributeListBoxData::Factory() const {
    return m_app.GetDataModelFactory();
}

int32_t AttributeListBoxData::DefineColumns() {
    for (const atlbd::ColumnDef &c : atlbd::kLeading)
        if (const int32_t rc = AddColumnWithTextId(c.id, 1, c.title, c.width, c.control, -1))
            return rc;
    for (int32_t i = 0; i < kFieldCount; ++i)
        if (const int32_t rc = AddColumnWithTextId(kFirstField + i, 1, atlbd::Text(atlbd::kFieldTitleBlock, i + 1), 40,
                                                   atlbd::kFirstFieldControl + i, -1))
            return rc;
    for (int32_t i = 0; i < kFlagCount; ++i) {
        const std::string title = "F" + std::to_string(i + 1);
        if (const int32_t rc =
                AddColumnWithTitle(kFirstFlag + i, 1, ZTWString(std::u16string(title.begin(), title.end()).c_str()), 40,
                                   atlbd::kFirstFlagControl + i, -1))
            return rc;
    }
    return 0;
}

int32_t AttributeListBoxData::FindDocumentElement(const artKeyObj &article, proKeyObj &element) const {
    element = proKeyObj();
    DataModelFactory *factory = Factory();
    const Document *front = factory ? GetFrontDocDbContext(factory) : nullptr;
    if (!front)
        return 0;
    ZTObjArr elements;
    if (const int32_t rc = front->LoadElements(elements))
        return rc;
    ClientElementMgr manager(factory);
    const int32_t variant = front->GetVariantKavKeyValue();
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const auto &key = static_cast<const proKeyObj &>(*elements.GetAt(i));
        const Element *candidate = manager.FindElement(key, 0);
        if (candidate && key.prokavkeyi == variant && candidate->HasArticle(article)) {
            element = candidate->GetKey();
            return 0;
        }
    }
    return 0;
}

int32_t AttributeListBoxData::BuildEntries(const ZTObjArr &articles, const proKeyObj &elementKey) {
    m_articles.Reset(0);
    m_attributeRows.Reset(0);
    ClearRows();
    m_entries.Clear();
    m_loaded = 0;
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ClientArticleMgr articleMgr(factory);
    const Element *given = elementKey.prokeyi != 0 ? ClientElementMgr(factory).FindElement(elementKey, 0) : nullptr;
    int32_t number = 1;
    for (int32_t i = 0; i < articles.GetCount(); ++i) {
        const artKeyObj &key = atlbd::ArticleAt(articles, i);
        bool listed = false;
        for (int32_t k = 0; k < m_articles.GetCount() && !listed; ++k)
            listed = atlbd::SameArticle(atlbd::ArticleAt(m_articles, k), key);
        if (listed)
            continue;
        if (const int32_t rc = m_articles.Add(key))
            return rc;
        const Article *article = articleMgr.FindArticle(key, 0);
        if (!article)
            return VESKNGERR_ART_NOTFOUND;
        proKeyObj found;
        if (given && given->HasArticle(key)) {
            found = given->GetKey();
        } else if (const int32_t rc = FindDocumentElement(key, found)) {
            return rc;
        }
        // Without an element this article and the ones after it list nothing.
        if (found.prokeyi == 0)
            break;
        ZTObjArr types;
        if (const int32_t rc = article->GetAttributeKeys(types))
            return rc;
        for (int32_t t = 0; t < types.GetCount(); ++t) {
            const auto &type = static_cast<const ftyKeyObj &>(*types.GetAt(t));
            auto *entry = new AttrListEntry;
            if (!entry)
                return ZTErr::ALLOCERR;
            entry->number = number++;
            entry->attribute = aflKeyObj(key.artkeyi, key.artkavkeyi, type.ftykeyi);
            entry->article = key;
            entry->element = proKeyObj(found.prokeyi, key.artkavkeyi);
            if (const int32_t rc = m_entries.Insert(entry)) {
                delete entry;
                return rc;
            }
        }
    }
    m_loaded = 1;
    return 0;
}

void AttributeListBoxData::SortByColumn(int32_t column) {
    if (column < 0)
        return;
    if (!m_loaded) {
        ZTObjArr articles;
        if (const int32_t rc = articles.CopyFrom(m_articles); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
        if (const int32_t rc = BuildEntries(articles, proKeyObj()); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    }
    ZTKeyArr sorted;
    if (m_entries.SelectKeys(AttributeListSelector(Factory(), column), sorted, 1) != 0)
        return;
    m_attributeRows.Reset(0);
    const int32_t count = sorted.GetCount();
    for (int32_t i = 0; i < count; ++i) {
        const auto *entry =
            static_cast<const AttrListEntry *>(m_entries.Find(sorted.GetAt(m_sortDescending ? count - 1 - i : i)));
        if (m_attributeRows.Add(entry ? entry->attribute : aflKeyObj()) != 0)
            return;
    }
}

void AttributeListBoxData::Resort() {
    if (GetColumnCount() == 0)
        return;
    ZTObjArr selected;
    GetSelectedRowKeys(&selected);
    SortByColumn(GetColumnIdAt(GetSortColumn() >= 0 ? GetSortColumn() : 0));
    SelectAttributes(selected);
}

int32_t AttributeListBoxData::SetArticles(const ZTObjArr &articles, const proKeyObj &element) {
    ZTObjArr selected;
    GetSelectedRowKeys(&selected);
    if (const int32_t rc = BuildEntries(articles, element))
        return rc;
    SortByColumn(GetColumnIdAt(GetSortColumn() >= 0 ? GetSortColumn() : 0));
    for (int32_t i = 0; i < m_attributeRows.GetCount(); ++i)
        if (const int32_t rc = AddRow(i))
            return rc;
    // After the control's reload, which starts it without a selection.
    if (MCListBas2 *control = GetListControl())
        control->Reload();
    SelectAttributes(selected);
    return 0;
}

int32_t AttributeListBoxData::FindRow(const aflKeyObj &attribute) const {
    for (int32_t i = 0; i < m_attributeRows.GetCount(); ++i)
        if (atlbd::SameAttribute(atlbd::AttributeAt(m_attributeRows, i), attribute))
            return i;
    return -1;
}

aflKeyObj AttributeListBoxData::GetRowAttribute(int32_t row) const {
    return row >= 0 && row < m_attributeRows.GetCount() ? atlbd::AttributeAt(m_attributeRows, row) : aflKeyObj();
}

const AttrListEntry *AttributeListBoxData::FindEntryByKey(const aflKeyObj &attribute) const {
    return list_row_selection::FindEntry<AttrListEntry>(
        m_entries, [&](const AttrListEntry &entry) { return atlbd::SameAttribute(entry.attribute, attribute); });
}

bool AttributeListBoxData::GetSelectedRowKeys(ZTObjArr *attributes) {
    if (attributes)
        attributes->Reset(0);
    ZTKeyArr rows;
    const bool any = list_row_selection::SelectedRows(*this, m_attributeRows.GetCount(), rows);
    for (int32_t i = 0; attributes && i < rows.GetCount(); ++i)
        if (attributes->Add(atlbd::AttributeAt(m_attributeRows, rows.GetAt(i))) != 0)
            break;
    return any;
}

void AttributeListBoxData::SelectAttributes(const ZTObjArr &attributes) {
    MCListBas2 *control = GetListControl();
    if (!control)
        return;
    ZTKeyArr indexes;
    aflKeyObj first;
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        const int32_t row = FindRow(atlbd::AttributeAt(attributes, i));
        const int32_t index = row >= 0 ? GetRowIndex(row) : -1;
        if (index < 0 || indexes.Find(index) >= 0)
            continue;
        if (indexes.GetCount() == 0)
            first = atlbd::AttributeAt(attributes, i);
        if (indexes.Add(index) != 0)
            break;
    }
    ZTDiscard(control->SetSelection(indexes), "a selection the control refuses stays empty");
    ZTDiscard(SetFieldCaptions(first), "the captions follow the attribute");
    control->Redraw();
}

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

int32_t AttributeListBoxData::GetAttributeTypeKeys(ZTObjArr &types) const {
    types.Reset(0);
    for (int32_t i = 0; i < m_attributeRows.GetCount(); ++i)
        if (const int32_t rc = types.Add(ftyKeyObj(atlbd::AttributeAt(m_attributeRows, i).aflftykeyi)))
            return rc;
    return 0;
}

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
            const int32_t flags = GetColumnFlags(column);
            if (i >= count) {
                SetColumnFlags(column, flags | kColumnHidden);
                continue;
            }
            ZTWString caption = type->GetFieldName(i, m_language.m_contentLanguage.lankeyi, 0);
            if (caption.GetLength() == 0)
                caption = GetTextById(atlbd::Text(atlbd::kFieldTitleBlock, i + 1));
            SetColumnTitle(column, caption, 0);
            SetColumnFlags(column, flags & ~kColumnHidden);
        }
        ZTWConfig *central = nullptr;
        if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0)
            central = nullptr;
        if (central)
            central->SetSectionA("AttributeTypes", 0);
        for (int32_t i = 0; i < kFlagCount; ++i) {
            const int32_t column = kFirstFlag + i;
            ZTWString caption;
            if (central) {
                const std::string name = "AttrUsrFld" + std::to_string(i + 1);
                ZTDiscard(central->GetString(name.c_str(), caption, u""), "a missing key hides the column");
            }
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
    if (MCListBas2 *control = GetListControl())
        control->Reload();
    return 0;
}

void AttributeListBoxData::SetLanguageContext(const LanguageContext &context) {
    if (context.IsEqual(m_language))
        return;
    m_language = context;
    if (MCListBas2 *control = GetListControl())
        control->Reload();
}

void AttributeListBoxData::SetDisplayMode(int32_t mode) {
    if (mode == m_displayMode)
        return;
    m_displayMode = mode;
    if (MCListBas2 *control = GetListControl())
        control->Reload();
}

ZTWString AttributeListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    DataModelFactory *factory = Factory();
    Document *front = factory ? GetFrontDocDbContext(factory) : nullptr;
    if (!front || rowKey < 0 || rowKey >= m_attributeRows.GetCount())
        return ZTWString();
    const aflKeyObj &key = atlbd::AttributeAt(m_attributeRows, rowKey);
    const AttrListEntry *entry = FindEntryByKey(key);
    ClientArticleMgr articles(factory);
    Attribute *attribute = entry ? articles.FindArticleField(key) : nullptr;
    Article *article = attribute ? articles.FindArticle(entry->article, 0) : nullptr;
    if (!article)
        return ZTWString();
    const int32_t language = m_language.m_contentLanguage.lankeyi;
    const auto attributeText = [&](int32_t column) {
        ZTWString text;
        attribute->EvaluateField(text, front, entry->element, language, m_displayMode, column);
        return text;
    };
    if (columnId == kAttribute)
        return attributeText(atlbd::kAflType);
    if (!ClientRightsMgr(factory).MaySeeFieldType(ftyKeyObj(key.aflftykeyi)))
        return ZTWString(u"-");
    const Element *element = ClientElementMgr(factory).FindElement(entry->element, 0);
    const AttributeType *type = attribute->GetAttributeType();
    switch (columnId) {
    case kValue:
        return attributeText(atlbd::kAflValue);
    case kInformation:
        return attributeText(atlbd::kAflInfo);
    case kOrder:
        return attributeText(atlbd::kAflNumber);
    case kArticleName:
        return article->EvaluateField(front, nullptr, element, language, atlbd::kArtName);
    case kArticleNumber:
        return article->EvaluateField(front, nullptr, element, language, atlbd::kArtNumber);
    case kOrderNumber:
        return article->EvaluateField(front, nullptr, element, language, atlbd::kArtOrderNumber);
    default:
        break;
    }
    const bool typed =
        (columnId >= kFirstField && columnId <= kLastField) || (columnId >= kFirstFlag && columnId <= kLastFlag);
    if (typed && !type)
        return ZTWString(u"-");
    if (columnId >= kFirstField && columnId <= kLastField)
        return columnId - kFirstField < attribute->GetFieldCount()
                   ? attributeText(atlbd::kAflFirstField + columnId - kFirstField)
                   : ZTWString();
    if (columnId >= kFirstFlag && columnId <= kLastFlag) {
        const int32_t flag = columnId - kFirstFlag;
        if (!m_flagShown[flag])
            return ZTWString();
        const int16_t value = atlbd::FlagOf(*article, key.aflftykeyi, flag);
        return GetTextById(atlbd::Text(6, value == atlbd::kFlagYes ? 2 : value == atlbd::kFlagNo ? 3 : 53));
    }
    return ZTWString();
}

bool AttributeListBoxData::FillPlaceholderMessage(int32_t row, int32_t columnPosition, PlhMessage &message) {
    DataModelFactory *factory = Factory();
    const int32_t rowKey = GetRowKey(row);
    if (!factory || rowKey < 0 || rowKey >= m_attributeRows.GetCount())
        return false;
    const aflKeyObj &key = atlbd::AttributeAt(m_attributeRows, rowKey);
    const Article *article = ClientArticleMgr(factory).FindArticle(artKeyObj(key.aflartkeyi, key.aflkavkeyi), 0);
    const AttributeType *type =
        article ? ClientCatalogTypeMgr(factory).FindAttributeType(ftyKeyObj(key.aflftykeyi)) : nullptr;
    if (!type)
        return false;
    const int32_t column = GetColumnIdAt(columnPosition);
    char letter = 0;
    if (column == kValue) {
        if ((type->GetData().ftyflgi & 1) == 0)
            letter = 'A';
    } else if (column >= kFirstField && column <= kLastField) {
        const int32_t field = column - kFirstField;
        const FieldDef *definition = field < type->GetFieldDefCount() ? type->GetFieldDef(field) : nullptr;
        if (definition && definition->GetData().fdftyps != 0 && (definition->GetData().fdfflgi & 1) == 0)
            letter = static_cast<char>('K' + field);
    }
    if (letter == 0)
        return false;
    message.m_code = static_cast<int64_t>(MakePlhFieldId(atlbd::kPlaceholderKind, letter, key.aflftykeyi));
    message.m_value1 = 0;
    message.m_value2 = key.aflartkeyi;
    message.m_value3 = key.aflkavkeyi;
    message.m_short1 = 0;
    message.m_short2 = 0;
    return true;
}
