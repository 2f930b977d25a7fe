// The prices of a set of articles, one row per price: those the article's element assigns, or
// all prices of the article when the element assigns none. The price list palette, the element
// list palette's detail list and the element tree's price nodes read it. Row keys are indexes
// into the model's own rows.
#pragma once

#include "app/contracts/LanguageContext.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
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

class PriceListBoxData : public MCData2 {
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
    // Lists the prices of the articles for the element (none: each article's element in the
    // front document), sorted by the sort column; selected prices still listed stay selected.
    [[nodiscard]] int32_t SetArticles(const ZTObjArr &articles, const proKeyObj &element);
    // 0xE0039 for an article that is missing; an article without element ends the build.
    [[nodiscard]] int32_t BuildEntries(const ZTObjArr &articles, const proKeyObj &element);
    // The first element of the front database document in the article's variant holding it;
    // an empty key without such a document.
    [[nodiscard]] int32_t FindElementOfArticle(const artKeyObj &article, proKeyObj &element) const;
    void SortByColumn(int32_t column);
    void Resort() override;

    bool GetSelectedRowKeys(ZTObjArr *prices);
    void SelectPrices(const ZTObjArr &prices);
    // The one article (and its element) all selected rows share; empty keys otherwise.
    void GetCommonArticle(artKeyObj &article, proKeyObj &element);
    [[nodiscard]] int32_t SetFieldCaptions(const artKeyObj &article);
    void SetLanguageContext(const LanguageContext &context);
    void SetDisplayMode(int32_t mode);

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The placeholder of the cell under the mouse for a drag; whether the cell gives one.
    bool FillPlaceholderMessage(int32_t row, int32_t columnPosition, PlhMessage &message);

    const PriceListEntry *FindEntryByKey(const prsKeyObj &price) const;
    // The price key of the row; an empty key beyond the rows.
    prsKeyObj GetRowPrice(int32_t row) const;
    int32_t IsLoaded() const { return m_loaded; }

private:
    DataModelFactory *Factory() const;
    int32_t FindRow(const prsKeyObj &price) const;

    IModuleApp &m_app;
    ZTObjArr m_articles;  // artKeyObj
    ZTObjArr m_priceRows; // prsKeyObj, display order
    int32_t m_displayMode = 0;
    ZTHashTable m_entries{17};
    int32_t m_loaded = 0;
    LanguageContext m_language;
};
