/*
 * Lists one row for each price of the given articles and supplies its cell texts, sort order,
 * captions and drag data. AddEntries creates the entries; for a cell, ReadRow gathers the objects
 * behind a row and the functions in kColumns turn them into text. PriceListSelector looks up
 * articles and prices by key while sorting and settles ties by key. Captions have two sources:
 * ArticlesListed names the price's own fields by article type, and LanguageChanged names four
 * fixed columns by project type.
 */
#include "modules/elementlists/PriceListBoxData.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/PlhMessage.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/value/ZTStruct.h"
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
#include "modules/elementlists/ListedArticles.h"

namespace price_list_box_data {

// The block goes into the upper 16 bits and the number into the lower: Text(6, 1130) is 6 * 65536
// + 1130 = 394346. Adding a small value to the result therefore moves to a later text of the same
// block.
constexpr int32_t Text(int32_t block, int32_t number) {
    return (block << 16) | number;
}

// Columns of table prs and art that the cells read.
constexpr int32_t kPrsNumber = 2;
constexpr int32_t kPrsPrice = 4;
constexpr int32_t kPrsFirstField = 5;
constexpr int32_t kArtName = 7;
constexpr int32_t kArtNumber = 9;
constexpr int32_t kArtOrderNumber = 10;
constexpr char kPlaceholderKind = '4';

// Needs row.price and row.entry, which ReadRow guarantees when it returns true. The element is
// passed by key, so it need not have been found.
ZTWString PriceField(const PriceListRow &row, int32_t column) {
    ZTWString text;
    row.price->EvaluateField(text, row.front, row.entry->element.prokeyi, row.language, column, row.displayMode);
    return text;
}

// row.element may be null here, because ReadRow succeeds without an element.
ZTWString ArticleField(const PriceListRow &row, int32_t column) {
    return row.article->EvaluateField(row.front, nullptr, row.element, row.language, column, row.displayMode);
}

using Column = PriceListBoxData::Column;

// The first five entries are single columns and ignore the second argument. The last stands for
// kFieldCount columns with ids from kFirstField on; its function gets the index within that group,
// so field 3 reads column 5 + 3 = 8.
constexpr Column kColumns[] = {
    {PriceListBoxData::kRetailPrice, Text(6, 1130), 60, 20036,
     [](const PriceListRow &row, int32_t) { return PriceField(row, kPrsPrice); }},
    {PriceListBoxData::kNumber, Text(6, 1131), 40, 20037,
     [](const PriceListRow &row, int32_t) { return PriceField(row, kPrsNumber); }},
    {PriceListBoxData::kArticleName, Text(6, 1135), 60, 20038,
     [](const PriceListRow &row, int32_t) { return ArticleField(row, kArtName); }},
    {PriceListBoxData::kArticleNumber, Text(6, 1136), 60, 20039,
     [](const PriceListRow &row, int32_t) { return ArticleField(row, kArtNumber); }},
    {PriceListBoxData::kOrderNumber, Text(6, 1137), 60, 20040,
     [](const PriceListRow &row, int32_t) { return ArticleField(row, kArtOrderNumber); }},
    // The price's own fields, captioned by the article type.
    {PriceListBoxData::kFirstField, Text(302, 1), 40, 20041,
     [](const PriceListRow &row, int32_t field) { return PriceField(row, kPrsFirstField + field); },
     PriceListBoxData::kFieldCount},
};
constexpr int32_t kFieldTitle = Text(302, 1);

// The cast is unchecked: the array must hold nothing but article keys, and i must be within its
// count.
const artKeyObj &ArticleAt(const ZTObjArr &keys, int32_t i) {
    return static_cast<const artKeyObj &>(*keys.GetAt(i));
}

const prsKeyObj &PriceAt(const ZTObjArr &keys, int32_t i) {
    return static_cast<const prsKeyObj &>(*keys.GetAt(i));
}

bool SameArticle(const artKeyObj &a, const artKeyObj &b) {
    return a.artkeyi == b.artkeyi && a.artkavkeyi == b.artkavkeyi;
}

} // namespace price_list_box_data

namespace plbd = price_list_box_data;

int32_t PriceListSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const auto &x = static_cast<const PriceListEntry &>(*a);
    const auto &y = static_cast<const PriceListEntry &>(*b);
    // The column decides first, then the article key, then the price number. Rows with equal or
    // unreadable values so still get a fixed order, with the prices of one article side by side.
    int32_t result = ComparePrices(x, y);
    if (result == 0)
        result = CompareValues(x.article.artkeyi, y.article.artkeyi);
    if (result == 0)
        result = CompareValues(x.price.prsnums, y.price.prsnums);
    return result;
}

int32_t PriceListSelector::ComparePrices(const PriceListEntry &a, const PriceListEntry &b) const {
    // 0 here and below means undecided and passes the choice to the keys in Compare. A missing
    // article or price therefore never stops the sorting.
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
    // Left undecided on purpose of the keys: Compare then orders by article and, within it, by
    // price number.
    case PriceListBoxData::kNumber:
        return 0;
    case PriceListBoxData::kArticleName:
        return p && q ? p->GetData().artbezc.Compare(q->GetData().artbezc) : 0;
    case PriceListBoxData::kArticleNumber:
        return p && q ? p->GetData().artanrc.Compare(q->GetData().artanrc) : 0;
    case PriceListBoxData::kOrderNumber:
        return p && q ? p->GetData().artbnrc.Compare(q->GetData().artbnrc) : 0;
    default: {
        // The field index is the distance from the first field column. It must exist in both
        // prices, which can differ in field count when their article types differ.
        const int32_t field = m_column - PriceListBoxData::kFirstField;
        if (!x || !y || field < 0 || field >= x->GetFieldCount() || field >= y->GetFieldCount())
            return 0;
        // The field's kind comes from the first row's article type alone; without a definition
        // kind 0 is used for comparing the texts.
        const ArticleType *type = p ? p->GetArticleType() : nullptr;
        const FieldDef *definition = type ? type->GetPriceField(field) : nullptr;
        return CompareFieldTextsByKind(definition ? definition->GetData().fdftyps : 0, x->GetStoredFieldText(field),
                                       y->GetStoredFieldText(field));
    }
    }
}

PriceListBoxData::PriceListBoxData(IModuleApp &app)
    : ArticleKeyedListData(kListId, "PriceListBoxData", 17, plbd::kColumns), m_app(app) {}

PriceListBoxData::~PriceListBoxData() = default;

DataModelFactory *PriceListBoxData::Factory() const {
    return m_app.GetDataModelFactory();
}

int32_t PriceListBoxData::DefineColumns() {
    // The base class must have defined the columns successfully before the option is set; its
    // error is passed on unchanged.
    if (const int32_t rc = ArticleKeyedListData::DefineColumns())
        return rc;
    m_cellClickOption = 1;
    return 0;
}

int32_t PriceListBoxData::AddEntries(const artKeyObj &key, const Article &article, const proKeyObj &found,
                                     int32_t &number) {
    // Price numbers the element has for this article. The array stays empty if the element is not
    // found or names none.
    ZTKeyArr assigned;
    if (const Element *element = ClientElementMgr(Factory()).FindElement(found, 0))
        if (const int32_t rc = element->CollectPriceNumbers(key.artkeyi, assigned))
            return rc;
    ZTObjArr prices;
    if (const int32_t rc = article.GetPriceKeys(prices))
        return rc;
    for (int32_t p = 0; p < prices.GetCount(); ++p) {
        // An empty set means no restriction. With prices 1, 2 and 3, an assigned number 2 gives
        // one row, and no assigned number gives all three.
        const prsKeyObj &price = plbd::PriceAt(prices, p);
        if (assigned.GetCount() > 0 && assigned.Find(price.prsnums) < 0)
            continue;
        auto *entry = new PriceListEntry;
        if (!entry)
            return ZTErr::ALLOCERR;
        // The caller's counter is advanced by reference and only for prices really listed, so the
        // numbers run on across calls without gaps from skipped prices.
        entry->number = number++;
        entry->price = price;
        // Both keys take their second part from the price, not from the key or found arguments, so
        // the later lookups for a row use the same value as the price itself.
        entry->article = artKeyObj(price.prsartkeyi, price.prskavkeyi);
        entry->element = proKeyObj(found.prokeyi, price.prskavkeyi);
        if (const int32_t rc = InsertEntry(entry))
            return rc;
    }
    return 0;
}

int32_t PriceListBoxData::SelectSorted(int32_t column, ZTKeyArr &sorted) {
    return m_entries.SelectKeys(PriceListSelector(Factory(), column), sorted, 1);
}

void PriceListBoxData::ArticlesListed() {
    artKeyObj common;
    if (DataModelFactory *factory = Factory()) {
        ClientArticleMgr manager(factory);
        bool first = true;
        int32_t type = 0;
        for (int32_t i = 0; i < m_articles.GetCount(); ++i) {
            // Articles that cannot be found are passed over and do not count as a different type.
            const Article *article = manager.FindArticle(plbd::ArticleAt(m_articles, i), 0);
            if (!article)
                continue;
            if (first) {
                // The first article found sets the type and stands for the others. Types 3, 3 keep
                // that article; types 3, 3, 5 end with an empty key, because no single set of
                // field names would fit every row.
                type = article->GetData().artatykeyi;
                common = plbd::ArticleAt(m_articles, i);
                first = false;
            } else if (article->GetData().artatykeyi != type) {
                common = artKeyObj();
                break;
            }
        }
    }
    // Called with an empty key too, which gives the fields their general captions and removes
    // names left by earlier articles.
    ZTDiscard(SetFieldCaptions(common), "the captions are set whatever the article");
}

void PriceListBoxData::GetCommonArticle(artKeyObj &article, proKeyObj &element) {
    article = artKeyObj();
    element = proKeyObj();
    ZTObjArr selected;
    if (!GetSelectedRowKeys(&selected))
        return;
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const PriceListEntry *entry = FindEntryByKey(plbd::PriceAt(selected, i));
        // A zero artkeyi means that no article has been taken yet, so the first entry agrees by
        // itself. Only articles are compared after that; the element is the first row's.
        const bool agrees = entry && (article.artkeyi == 0 || plbd::SameArticle(entry->article, article));
        if (!agrees) {
            // One row of another article, or one without an entry, empties both results, so the
            // caller gets either a common article or nothing.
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
    // All field columns are set on each call, also those beyond the type's used fields; otherwise
    // names of a previous type would stay.
    for (int32_t i = 0; i < kFieldCount; ++i) {
        ZTWString caption;
        if (type && i < type->GetPriceFieldUsedCount())
            caption = type->GetPriceFieldName(i, m_language.m_contentLanguage.lankeyi);
        // Used for an unused field, a missing type or an empty name. Index 2 gives Text(302, 3),
        // the third text of that block.
        if (caption.GetLength() == 0)
            caption = GetTextById(plbd::kFieldTitle + i);
        SetColumnTitle(kFirstField + i, caption, 0);
    }
    return 0;
}

void PriceListBoxData::LanguageChanged() {
    // The project type's names of the retail price and three article columns in the content
    // language; a column it does not name gets its own caption back.
    struct Labelled {
        int32_t column, label;
        bool price;
    };
    // The label repeats the table column the cell is read from, as in kPrsPrice 4 or kArtNumber 9.
    // The flag chooses between price and article field names, since both tables count their
    // columns separately.
    static constexpr Labelled kLabelled[] = {
        {kRetailPrice, 4, true}, {kArticleNumber, 9, false}, {kArticleName, 7, false}, {kOrderNumber, 10, false}};
    DataModelFactory *factory = Factory();
    const int32_t type = m_language.m_catalogType.ktykeyi, language = m_language.m_contentLanguage.lankeyi;
    for (const Labelled &l : kLabelled) {
        // A negative position means that the column is not in the list at present, so there is no
        // title to set.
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
        // Restores the title from the column's own text id, so a name from an earlier project type
        // or language does not remain.
        SetColumnTitleId(l.column, ColumnTitleId(l.column));
    }
}

bool PriceListBoxData::ReadRow(const prsKeyObj &key, PriceListRow &row) const {
    DataModelFactory *factory = Factory();
    // The lookups build on one another: document, entry, price, article. On false the row may be
    // partly filled and must not be used.
    row.front = factory ? GetFrontDocDbContext(factory) : nullptr;
    if (!row.front)
        return false;
    row.entry = FindEntryByKey(key);
    ClientArticleMgr articles(factory);
    row.price = row.entry ? articles.FindPrice(key) : nullptr;
    row.article = row.price ? articles.FindArticle(artKeyObj(key.prsartkeyi, key.prskavkeyi), 0) : nullptr;
    if (!row.article)
        return false;
    row.language = m_language.m_contentLanguage.lankeyi;
    row.displayMode = m_displayMode;
    // Looked up last and allowed to be null, because a price can be shown without its element.
    row.element = ClientElementMgr(factory).FindElement(row.entry->element, 0);
    return true;
}

bool PriceListBoxData::FillPlaceholderMessage(int32_t row, int32_t columnPosition, PlhMessage &message) {
    DataModelFactory *factory = Factory();
    // The visible row is first turned into an index into m_rows. The range test must come before
    // KeyAt, which is given that index.
    const int32_t rowKey = GetRowKey(row);
    if (!factory || rowKey < 0 || rowKey >= GetListedRowCount())
        return false;
    const prsKeyObj &key = KeyAt(m_rows, rowKey);
    const Price *price = ClientArticleMgr(factory).FindPrice(key);
    const Article *article = price ? price->GetArticle() : nullptr;
    const ArticleType *type = article ? article->GetArticleType() : nullptr;
    // The type is needed for the number of used price fields, so a price without an article or
    // type gives no placeholder.
    if (!type)
        return false;
    const int32_t column = GetColumnIdAt(columnPosition);
    char letter = 0;
    if (column == kRetailPrice) {
        letter = 'A';
    } else if (column >= kFirstField && column <= type->GetPriceFieldUsedCount() + 1) {
        const int32_t field = column - kFirstField;
        // The first ten fields take letters from K on and the later ones digits: field 0 gives K,
        // 9 gives T, 10 gives 0 and 12 gives 2.
        letter = static_cast<char>(field < 10 ? 'K' + field : '0' + (field - 10));
    }
    // Still 0 for columns without a placeholder here, such as the article name; the message is
    // then left untouched.
    if (letter == 0)
        return false;
    // The code says which field is meant, and the three parts of the price key say which price.
    // The two remaining values are set to 0 so that nothing old stays in the message.
    message.m_code = static_cast<int64_t>(MakePlhFieldId(plbd::kPlaceholderKind, letter, 0));
    message.m_value1 = 0;
    message.m_value2 = key.prsartkeyi;
    message.m_value3 = key.prskavkeyi;
    message.m_short1 = key.prsnums;
    message.m_short2 = 0;
    return true;
}
