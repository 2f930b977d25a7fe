// The prices of a set of articles, one row per price: those the article's element assigns, or
// all prices of the article when the element assigns none. The price list palette, the element
// list palette's detail list and the element tree's price nodes read it. Row keys are indexes
// into the model's own rows.
#pragma once

#include "modules/elementlists/ListedArticles.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class DataModelFactory;
class PlhMessage;
class IModuleApp;

// One listed price; hashed by its running number in the build.
class PriceListEntry : public ZTObject {
public:
    static constexpr int32_t kClassId = 38140;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return number; }
    ZTObject *Clone() const override { return new PriceListEntry(*this); }

    int32_t number = 0;
    prsKeyObj price;
    artKeyObj article;
    // The element found for the article, in the price's catalogue variant.
    proKeyObj element;
};

// The order of two entries by one column of the price list; ties go by article, then number.
class PriceListSelector : public ZTSelector2 {
public:
    PriceListSelector(DataModelFactory *factory, int32_t column) : m_factory(factory), m_column(column) {}

    int32_t Match(const ZTObject *) const override { return 1; }
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t ComparePrices(const PriceListEntry &a, const PriceListEntry &b) const;

    DataModelFactory *m_factory;
    int32_t m_column;
};

class Price;
class Article;
class Element;
class Document;

// What a cell of the price list reads of its row.
struct PriceListRow {
    Document *front = nullptr;
    const PriceListEntry *entry = nullptr;
    Price *price = nullptr;
    Article *article = nullptr;
    const Element *element = nullptr;
    int32_t language = 0;
    int32_t displayMode = 0;
};

struct PriceListTraits {
    using Key = prsKeyObj;
    using Entry = PriceListEntry;
    using Row = PriceListRow;
    static const Key &KeyOf(const Entry &entry) { return entry.price; }
    static bool Same(const Key &a, const Key &b) {
        return a.prsartkeyi == b.prsartkeyi && a.prskavkeyi == b.prskavkeyi && a.prsnums == b.prsnums;
    }
};

class PriceListBoxData : public ArticleKeyedListData<PriceListTraits> {
public:
    enum : int32_t {
        kRetailPrice = 1,
        kFirstField = 2,
        kLastField = 21,
        kNumber = 22,
        kArticleName = 23,
        kArticleNumber = 24,
        kOrderNumber = 25,
    };
    static constexpr int32_t kFieldCount = 20;
    static constexpr int32_t kListId = 20003;

    explicit PriceListBoxData(IModuleApp &app);
    ~PriceListBoxData() override;

    [[nodiscard]] int32_t DefineColumns();

    void SelectPrices(const ZTObjArr &prices) { SelectKeys(prices); }
    // The one article (and its element) all selected rows share; empty keys otherwise.
    void GetCommonArticle(artKeyObj &article, proKeyObj &element);
    [[nodiscard]] int32_t SetFieldCaptions(const artKeyObj &article);

    // The placeholder of the cell under the mouse for a drag; whether the cell gives one.
    bool FillPlaceholderMessage(int32_t row, int32_t columnPosition, PlhMessage &message);

    // The price key of the row; an empty key beyond the rows.
    prsKeyObj GetRowPrice(int32_t row) const { return GetRowKeyAt(row); }

protected:
    DataModelFactory *Factory() const override;
    listed_articles::ElementVariant Variant() const override { return listed_articles::ElementVariant::OfArticle; }
    // The prices the element assigns the article, all of its prices when it assigns none.
    [[nodiscard]] int32_t AddEntries(const artKeyObj &key, const Article &article, const proKeyObj &element,
                                     int32_t &number) override;
    // The field captions of the articles' one article type, the defaults for several.
    void ArticlesListed() override;
    [[nodiscard]] int32_t SelectSorted(int32_t column, ZTKeyArr &sorted) override;
    bool ReadRow(const prsKeyObj &key, PriceListRow &row) const override;
    void LanguageChanged() override;

private:
    IModuleApp &m_app;
};
