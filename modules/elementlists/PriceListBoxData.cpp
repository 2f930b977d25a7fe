#include "modules/elementlists/PriceListBoxData.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/PlhMessage.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/Price.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/elementlists/ListFieldOrder.h"
#include "modules/elementlists/ListRowSelection.h"

namespace price_list_box_data {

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
    {PriceListBoxData::kRetailPrice, Text(6, 1130), 60, 20036},
    {PriceListBoxData::kNumber, Text(6, 1131), 40, 20037},
    {PriceListBoxData::kArticleName, Text(6, 1135), 60, 20038},
    {PriceListBoxData::kArticleNumber, Text(6, 1136), 60, 20039},
    {PriceListBoxData::kOrderNumber, Text(6, 1137), 60, 20040},
};
constexpr int32_t kFieldTitleBlock = 302;
constexpr int32_t kFirstFieldControl = 20041;
// Columns of table prs and art that the cells read.
constexpr int32_t kPrsNumber = 2;
constexpr int32_t kPrsPrice = 4;
constexpr int32_t kPrsFirstField = 5;
constexpr int32_t kArtName = 7;
constexpr int32_t kArtNumber = 9;
constexpr int32_t kArtOrderNumber = 10;
constexpr char kPlaceholderKind = '4';

bool SamePrice(const prsKeyObj &a, const prsKeyObj &b) {
    return a.prsartkeyi == b.prsartkeyi && a.prskavkeyi == b.prskavkeyi && a.prsnums == b.prsnums;
}

bool SameArticle(const artKeyObj &a, const artKeyObj &b) {
    return a.artkeyi == b.artkeyi && a.artkavkeyi == b.artkavkeyi;
}

const artKeyObj &ArticleAt(const ZTObjArr &keys, int32_t i) {
    return static_cast<const artKeyObj &>(*keys.GetAt(i));
}

const prsKeyObj &PriceAt(const ZTObjArr &keys, int32_t i) {
    return static_cast<const prsKeyObj &>(*keys.GetAt(i));
}

} // namespace price_list_box_data

namespace plbd = price_list_box_data;

int32_t PriceListSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const auto &x = static_cast<const PriceListEntry &>(*a);
    const auto &y = static_cast<const PriceListEntry &>(*b);
    int32_t result = ComparePrices(x, y);
    if (result == 0)
        result = CompareValues(x.article.artkeyi, y.article.artkeyi);
    if (result == 0)
        result = CompareValues(x.price.prsnums, y.price.prsnums);
    return result;
}

int32_t PriceListSelector::ComparePrices(const PriceListEntry &a, const PriceListEntry &b) const {
    if (!m_factory)
        return 0;
    ClientArticleMgr articles(m_factory);
    const Article *p = articles.FindArticle(a.article, 0);
    const Article *q = articles.FindArticle(b.article, 0);
    const Price *x = articles.FindPrice(a.price);
    const Price *y = articles.FindPrice(b.price);
    switch (m_column) {
    case PriceListBoxData::kRetailPrice: {
        if (!x || !y)
            return 0;
        // The stored amounts in hundredths, by value.
        ZTWString first, second;
        x->GetPriceText(first, 0);
        y->GetPriceText(second, 0);
        return CompareFieldTextsByKind(2, first, second);
    }
    case PriceListBoxData::kNumber:
        return 0;
    case PriceListBoxData::kArticleName:
        return p && q ? p->GetData().artbezc.Compare(q->GetData().artbezc) : 0;
    case PriceListBoxData::kArticleNumber:
        return p && q ? p->GetData().artanrc.Compare(q->GetData().artanrc) : 0;
    case PriceListBoxData::kOrderNumber:
        return p && q ? p->GetData().artbnrc.Compare(q->GetData().artbnrc) : 0;
    default: {
        const int32_t field = m_column - PriceListBoxData::kFirstField;
        if (!x || !y || field < 0 || field >= x->GetFieldCount() || field >= y->GetFieldCount())
            return 0;
        const ArticleType *type = p ? p->GetArticleType() : nullptr;
        const FieldDef *definition = type ? type->GetPriceField(field) : nullptr;
        return CompareFieldTextsByKind(definition ? definition->GetData().fdftyps : 0, x->GetStoredFieldText(field),
                                       y->GetStoredFieldText(field));
    }
    }
}

PriceListBoxData::PriceListBoxData(IModuleApp &app) : MCData2(kListId), m_app(app) {
    m_name = ZTString("PriceListBoxData");
}

PriceListBoxData::~PriceListBoxData() = default;

DataModelFactory *PriceListBoxData::Factory() const {
    return m_app.GetDataModelFactory();
}

int32_t PriceListBoxData::DefineColumns() {
    for (const plbd::ColumnDef &c : plbd::kLeading)
        if (const int32_t rc = AddColumnWithTextId(c.id, 1, c.title, c.width, c.control, -1))
            return rc;
    for (int32_t i = 0; i < kFieldCount; ++i)
        if (const int32_t rc = AddColumnWithTextId(kFirstField + i, 1, plbd::Text(plbd::kFieldTitleBlock, i + 1), 40,
                                                   plbd::kFirstFieldControl + i, -1))
            return rc;
    m_cellClickOption = 1;
    return 0;
}

int32_t PriceListBoxData::FindElementOfArticle(const artKeyObj &article, proKeyObj &element) const {
    element = proKeyObj();
    DataModelFactory *factory = Factory();
    const Document *front = factory ? GetFrontDocDbContext(factory) : nullptr;
    if (!front)
        return 0;
    ZTObjArr elements;
    if (const int32_t rc = front->LoadElements(elements))
        return rc;
    ClientElementMgr manager(factory);
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const auto &key = static_cast<const proKeyObj &>(*elements.GetAt(i));
        const Element *candidate = manager.FindElement(key, 0);
        if (candidate && key.prokavkeyi == article.artkavkeyi && candidate->HasArticle(article)) {
            element = candidate->GetKey();
            return 0;
        }
    }
    return 0;
}

int32_t PriceListBoxData::BuildEntries(const ZTObjArr &articles, const proKeyObj &elementKey) {
    m_articles.Reset(0);
    m_priceRows.Reset(0);
    ClearRows();
    m_entries.Clear();
    m_loaded = 0;
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ClientElementMgr elements(factory);
    ClientArticleMgr articleMgr(factory);
    const Element *given = elementKey.prokeyi != 0 ? elements.FindElement(elementKey, 0) : nullptr;
    int32_t number = 1;
    for (int32_t i = 0; i < articles.GetCount(); ++i) {
        const artKeyObj &key = plbd::ArticleAt(articles, i);
        bool listed = false;
        for (int32_t k = 0; k < m_articles.GetCount() && !listed; ++k)
            listed = plbd::SameArticle(plbd::ArticleAt(m_articles, k), key);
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
        } else if (const int32_t rc = FindElementOfArticle(key, found)) {
            return rc;
        }
        // Without an element this article and the ones after it list no price.
        if (found.prokeyi == 0)
            break;
        ZTKeyArr assigned;
        if (const Element *element = elements.FindElement(found, 0))
            if (const int32_t rc = element->CollectPriceNumbers(key.artkeyi, assigned))
                return rc;
        ZTObjArr prices;
        if (const int32_t rc = article->GetPriceKeys(prices))
            return rc;
        for (int32_t p = 0; p < prices.GetCount(); ++p) {
            const prsKeyObj &price = plbd::PriceAt(prices, p);
            if (assigned.GetCount() > 0 && assigned.Find(price.prsnums) < 0)
                continue;
            auto *entry = new PriceListEntry;
            if (!entry)
                return ZTErr::ALLOCERR;
            entry->number = number++;
            entry->price = price;
            entry->article = artKeyObj(price.prsartkeyi, price.prskavkeyi);
            entry->element = proKeyObj(found.prokeyi, price.prskavkeyi);
            if (const int32_t rc = m_entries.Insert(entry)) {
                delete entry;
                return rc;
            }
        }
    }
    m_loaded = 1;
    return 0;
}

void PriceListBoxData::SortByColumn(int32_t column) {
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
    if (m_entries.SelectKeys(PriceListSelector(Factory(), column), sorted, 1) != 0)
        return;
    m_priceRows.Reset(0);
    const int32_t count = sorted.GetCount();
    for (int32_t i = 0; i < count; ++i) {
        const auto *entry =
            static_cast<const PriceListEntry *>(m_entries.Find(sorted.GetAt(m_sortDescending ? count - 1 - i : i)));
        if (entry && m_priceRows.Add(entry->price) != 0)
            return;
    }
}

void PriceListBoxData::Resort() {
    if (GetColumnCount() == 0)
        return;
    ZTObjArr selected;
    GetSelectedRowKeys(&selected);
    SortByColumn(GetColumnIdAt(GetSortColumn() >= 0 ? GetSortColumn() : 0));
    SelectPrices(selected);
}

int32_t PriceListBoxData::SetArticles(const ZTObjArr &articles, const proKeyObj &element) {
    ZTObjArr selected;
    GetSelectedRowKeys(&selected);
    if (const int32_t rc = BuildEntries(articles, element))
        return rc;
    SortByColumn(GetColumnIdAt(GetSortColumn() >= 0 ? GetSortColumn() : 0));
    for (int32_t i = 0; i < m_priceRows.GetCount(); ++i)
        if (const int32_t rc = AddRow(i))
            return rc;
    artKeyObj common;
    if (DataModelFactory *factory = Factory()) {
        ClientArticleMgr manager(factory);
        bool first = true;
        int32_t type = 0;
        for (int32_t i = 0; i < m_articles.GetCount(); ++i) {
            const Article *article = manager.FindArticle(plbd::ArticleAt(m_articles, i), 0);
            if (!article)
                continue;
            if (first) {
                type = article->GetData().artatykeyi;
                common = plbd::ArticleAt(m_articles, i);
                first = false;
            } else if (article->GetData().artatykeyi != type) {
                common = artKeyObj();
                break;
            }
        }
    }
    ZTDiscard(SetFieldCaptions(common), "the captions are set whatever the article");
    // After the control's reload, which starts it without a selection.
    if (MCListBas2 *control = GetListControl())
        control->Reload();
    SelectPrices(selected);
    return 0;
}

int32_t PriceListBoxData::FindRow(const prsKeyObj &price) const {
    for (int32_t i = 0; i < m_priceRows.GetCount(); ++i)
        if (plbd::SamePrice(plbd::PriceAt(m_priceRows, i), price))
            return i;
    return -1;
}

prsKeyObj PriceListBoxData::GetRowPrice(int32_t row) const {
    return row >= 0 && row < m_priceRows.GetCount() ? plbd::PriceAt(m_priceRows, row) : prsKeyObj();
}

const PriceListEntry *PriceListBoxData::FindEntryByKey(const prsKeyObj &price) const {
    return list_row_selection::FindEntry<PriceListEntry>(
        m_entries, [&](const PriceListEntry &entry) { return plbd::SamePrice(entry.price, price); });
}

bool PriceListBoxData::GetSelectedRowKeys(ZTObjArr *prices) {
    if (prices)
        prices->Reset(0);
    ZTKeyArr rows;
    const bool any = list_row_selection::SelectedRows(*this, m_priceRows.GetCount(), rows);
    for (int32_t i = 0; prices && i < rows.GetCount(); ++i)
        if (prices->Add(plbd::PriceAt(m_priceRows, rows.GetAt(i))) != 0)
            break;
    return any;
}

void PriceListBoxData::SelectPrices(const ZTObjArr &prices) {
    MCListBas2 *control = GetListControl();
    if (!control)
        return;
    ZTKeyArr indexes;
    for (int32_t i = 0; i < prices.GetCount(); ++i) {
        const int32_t row = FindRow(plbd::PriceAt(prices, i));
        const int32_t index = row >= 0 ? GetRowIndex(row) : -1;
        if (index >= 0 && indexes.Find(index) < 0 && indexes.Add(index) != 0)
            break;
    }
    ZTDiscard(control->SetSelection(indexes), "a selection the control refuses stays empty");
}

void PriceListBoxData::GetCommonArticle(artKeyObj &article, proKeyObj &element) {
    article = artKeyObj();
    element = proKeyObj();
    ZTObjArr selected;
    if (!GetSelectedRowKeys(&selected))
        return;
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const PriceListEntry *entry = FindEntryByKey(plbd::PriceAt(selected, i));
        const bool agrees = entry && (article.artkeyi == 0 || plbd::SameArticle(entry->article, article));
        if (!agrees) {
            article = artKeyObj();
            element = proKeyObj();
            return;
        }
        if (article.artkeyi == 0) {
            article = entry->article;
            element = entry->element;
        }
    }
}

int32_t PriceListBoxData::SetFieldCaptions(const artKeyObj &key) {
    DataModelFactory *factory = Factory();
    const Article *article = factory && key.artkeyi != 0 ? ClientArticleMgr(factory).FindArticle(key, 0) : nullptr;
    const ArticleType *type = article ? article->GetArticleType() : nullptr;
    for (int32_t i = 0; i < kFieldCount; ++i) {
        ZTWString caption;
        if (type && i < type->GetPriceFieldUsedCount())
            caption = type->GetPriceFieldName(i, m_language.m_contentLanguage.lankeyi);
        if (caption.GetLength() == 0)
            caption = GetTextById(plbd::Text(plbd::kFieldTitleBlock, i + 1));
        SetColumnTitle(kFirstField + i, caption, 0);
    }
    return 0;
}

void PriceListBoxData::SetLanguageContext(const LanguageContext &context) {
    if (context.IsEqual(m_language))
        return;
    m_language = context;
    // The project type's names of the retail price and three article columns in the content
    // language; a column it does not name gets its own caption back.
    struct Labelled {
        int32_t column, label;
        bool price;
    };
    static constexpr Labelled kLabelled[] = {
        {kRetailPrice, 4, true}, {kArticleNumber, 9, false}, {kArticleName, 7, false}, {kOrderNumber, 10, false}};
    DataModelFactory *factory = Factory();
    const int32_t type = m_language.m_catalogType.ktykeyi, language = m_language.m_contentLanguage.lankeyi;
    for (const Labelled &l : kLabelled) {
        if (GetColumnPosition(l.column) < 0)
            continue;
        ZTWString caption;
        if (factory)
            caption = l.price ? LanguageMgr(factory).GetPriceFieldTranslation(type, l.label, language)
                              : LanguageMgr(factory).GetArticleFieldTranslation(type, l.label, language);
        if (caption.GetLength() > 0) {
            SetColumnTitle(l.column, caption, -1);
            continue;
        }
        for (const plbd::ColumnDef &c : plbd::kLeading)
            if (c.id == l.column)
                SetColumnTitleId(l.column, c.title);
    }
    if (MCListBas2 *control = GetListControl())
        control->Reload();
}

void PriceListBoxData::SetDisplayMode(int32_t mode) {
    if (mode == m_displayMode)
        return;
    m_displayMode = mode;
    if (MCListBas2 *control = GetListControl())
        control->Reload();
}

ZTWString PriceListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    DataModelFactory *factory = Factory();
    Document *front = factory ? GetFrontDocDbContext(factory) : nullptr;
    if (!front || rowKey < 0 || rowKey >= m_priceRows.GetCount())
        return ZTWString();
    const prsKeyObj &key = plbd::PriceAt(m_priceRows, rowKey);
    const PriceListEntry *entry = FindEntryByKey(key);
    ClientArticleMgr articles(factory);
    Price *price = entry ? articles.FindPrice(key) : nullptr;
    Article *article = price ? articles.FindArticle(artKeyObj(key.prsartkeyi, key.prskavkeyi), 0) : nullptr;
    if (!article)
        return ZTWString();
    const int32_t language = m_language.m_contentLanguage.lankeyi;
    const Element *element = ClientElementMgr(factory).FindElement(entry->element, 0);
    const auto priceField = [&](int32_t column) {
        ZTWString text;
        price->EvaluateField(text, front, entry->element.prokeyi, language, column);
        return text;
    };
    const auto articleField = [&](int32_t column) {
        return article->EvaluateField(front, nullptr, element, language, column);
    };
    switch (columnId) {
    case kRetailPrice:
        return priceField(plbd::kPrsPrice);
    case kNumber:
        return priceField(plbd::kPrsNumber);
    case kArticleName:
        return articleField(plbd::kArtName);
    case kArticleNumber:
        return articleField(plbd::kArtNumber);
    case kOrderNumber:
        return articleField(plbd::kArtOrderNumber);
    default:
        if (columnId >= kFirstField && columnId <= kLastField)
            return priceField(plbd::kPrsFirstField + columnId - kFirstField);
        return ZTWString();
    }
}

bool PriceListBoxData::FillPlaceholderMessage(int32_t row, int32_t columnPosition, PlhMessage &message) {
    DataModelFactory *factory = Factory();
    const int32_t rowKey = GetRowKey(row);
    if (!factory || rowKey < 0 || rowKey >= m_priceRows.GetCount())
        return false;
    const prsKeyObj &key = plbd::PriceAt(m_priceRows, rowKey);
    const Price *price = ClientArticleMgr(factory).FindPrice(key);
    const Article *article = price ? price->GetArticle() : nullptr;
    const ArticleType *type = article ? article->GetArticleType() : nullptr;
    if (!type)
        return false;
    const int32_t column = GetColumnIdAt(columnPosition);
    char letter = 0;
    if (column == kRetailPrice) {
        letter = 'A';
    } else if (column >= kFirstField && column <= type->GetPriceFieldUsedCount() + 1) {
        const int32_t field = column - kFirstField;
        letter = static_cast<char>(field < 10 ? 'K' + field : '0' + (field - 10));
    }
    if (letter == 0)
        return false;
    message.m_code = static_cast<int64_t>(MakePlhFieldId(plbd::kPlaceholderKind, letter, 0));
    message.m_value1 = 0;
    message.m_value2 = key.prsartkeyi;
    message.m_value3 = key.prskavkeyi;
    message.m_short1 = key.prsnums;
    message.m_short2 = 0;
    return true;
}
