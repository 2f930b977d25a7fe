// The articles assigned to the current component, one row per article of the element's catalogue
// variant in the stored order, with its sorting number, name, numbers, change date, info and the
// ten free fields. The free-field columns take the names of the article type the rows share.
// The row key is the article's artkeyi.
#pragma once

#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"

#include <cstdint>

class Article;
class DataModelFactory;
class ModCompUI;
class ZTObjArr;

class CompArtAssignListBoxData : public MCData2 {
public:
    // Column ids; there is no column 6, the article type, though it sorts.
    enum : int32_t {
        kSortingNumber = 1,
        kName = 2,
        kArticleNumber = 3,
        kOrderNumber = 4,
        kModified = 5,
        kArticleType = 6,
        kInfo = 7,
        kFirstField = 8,
        kLastField = 17,
    };
    static constexpr int32_t kFreeFields = 10;
    // "Article field 1" to "Article field 10".
    static constexpr int32_t kFieldTitleBlock = 301;

    explicit CompArtAssignListBoxData(ModCompUI &owner);
    ~CompArtAssignListBoxData() override = default;

    // Once: the columns, stopping at the first error.
    [[nodiscard]] int32_t AddColumns();
    // Lists the component's articles (none for an empty key), sorted by the current column; the
    // selected articles stay selected. 0 or the manager's error, the list then empty.
    [[nodiscard]] int32_t SetComponent(const komKeyObj &component, const proKeyObj &element);
    const komKeyObj &GetComponent() const { return m_component; }
    // The selected articles (artKeyObj of the element's variant) into the array when given,
    // emptied first; whether any row is selected.
    bool GetSelectedArticles(ZTObjArr *articles);
    void SelectArticles(const ZTObjArr &articles);
    // The free-field titles of the article's type (the default titles for 0, unchanged for an
    // article or type that is missing).
    void SetFieldTitles(int32_t article);

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    void SortRows(ZTKeyArr &keys) override;

    // The order of two free-field texts by the field's type: 2 and 6 as the numbers their digits
    // make, 3 as decimal numbers, 4 and 5 as dates, any other as texts.
    [[nodiscard]] static int32_t CompareFieldTexts(int32_t fieldType, const ZTWString &a, const ZTWString &b);
    // The digits 0 to 9 of the text.
    static ZTWString KeepDigits(const ZTWString &text);
    // The order of two listed articles by the column; the sorting numbers break ties.
    [[nodiscard]] int32_t CompareArticles(int32_t a, int32_t b, int32_t columnId);

private:
    [[nodiscard]] int32_t LoadRows();
    DataModelFactory *Factory() const;
    Article *FindArticle(int32_t key) const;
    // kaznums of the component's assignment of the article; present is false without one.
    [[nodiscard]] int32_t SortingNumber(int32_t article, bool &present) const;
    void DefaultFieldTitles();
    // The names of the type's free fields over the defaults (ModCompUIArticles.cpp).
    void TypeFieldTitles(const Article &article);

    ModCompUI &m_owner;
    komKeyObj m_component;
    proKeyObj m_element;
    int32_t m_loaded = 0;
};
