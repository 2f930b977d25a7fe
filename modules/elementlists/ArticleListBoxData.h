// The articles of a set of elements, one row per article number (whatever its catalogue
// variant) with its data, its smallest position and order among the elements and the elements
// that hold it. The element list palette's article view, the article list palette and the
// element tree's article nodes read it. Row keys are indexes into the model's own rows.
#pragma once

#include "app/contracts/LanguageContext.h"
#include "app/ui/KeyedListData.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class Article;
class DataModelFactory;
class Document;
class Element;
class PlhMessage;
class IModuleApp;

// One listed article's computed data; hashed by its artkeyi.
class ArtListEntry : public ZTObject {
public:
    static constexpr int32_t kClassId = 38131;
    static constexpr int16_t kNoPosition = 0x7FFF;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return article.artkeyi; }
    ZTObject *Clone() const override { return new ArtListEntry(*this); }

    artKeyObj article;
    // "position, name" of every listed element that holds the article, joined by ", ".
    ZTWString elements;
    // The smallest position number among those elements, and that element.
    int16_t position = kNoPosition;
    proKeyObj element;
    // aeznums of that element's assignment of the article; 0 without one.
    int16_t order = 0;
};

// The order of two entries by one column of the article list; ties go by position, then order.
class ArtListSelector : public ZTSelector2 {
public:
    ArtListSelector(DataModelFactory *factory, int32_t column) : m_factory(factory), m_column(column) {}

    int32_t Match(const ZTObject *) const override { return 1; }
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t CompareArticles(const ArtListEntry &a, const ArtListEntry &b) const;

    DataModelFactory *m_factory;
    int32_t m_column;
};

// What a cell of the article list reads of its row.
struct ArticleListRow {
    DataModelFactory *factory = nullptr;
    Document *document = nullptr;
    artKeyObj key;
    const ArtListEntry *entry = nullptr;
    Article *article = nullptr;
    const Element *element = nullptr;
    int32_t language = 0;
    int32_t displayMode = 0;
    // The user may see the article's type: the cells beyond name, type and department show.
    bool visible = false;
};

struct ArticleListTraits {
    using Key = artKeyObj;
    using Entry = ArtListEntry;
    using Row = ArticleListRow;
    static const Key &KeyOf(const Entry &entry) { return entry.article; }
    static bool Same(const Key &a, const Key &b) { return a.artkeyi == b.artkeyi && a.artkavkeyi == b.artkavkeyi; }
};

class ArticleListBoxData : public KeyedListData<ArticleListTraits> {
public:
    enum : int32_t {
        kOrder = 1,
        kName = 2,
        kArticleNumber = 3,
        kOrderPrefix = 4,
        kOrderNumber = 5,
        kOrderPostfix = 6,
        kModified = 7,
        kType = 8,
        kInfo = 9,
        kFirstField = 10,
        kLastField = 19,
        kElements = 30,
        kAddDel = 31,
        kChanges = 32,
        kDepartment = 33,
    };
    static constexpr int32_t kFieldCount = 10;
    static constexpr int32_t kListId = 20006;

    explicit ArticleListBoxData(IModuleApp &app);
    ~ArticleListBoxData() override;

    // Lists the articles of the elements (a composite element by its sub-elements), sorted by
    // the sort column; the selected articles stay selected, the first row when none was.
    [[nodiscard]] int32_t SetElements(const ZTObjArr &elements);
    // The entries and rows of the elements, unsorted; 0xE0051 for an element that is missing.
    [[nodiscard]] int32_t BuildEntries(const ZTObjArr &elements);
    // The selected rows' article keys and, when wanted, the element key of each one's entry;
    // whether any row is selected.
    bool GetSelectedArticles(ZTObjArr &articles, ZTObjArr *elements);
    // The rows of the articles selected and redrawn; the captions of the one article selected.
    void SelectArticles(const ZTObjArr &articles) { SelectKeys(articles); }
    void SelectKeys(const ZTObjArr &articles) override;
    void SelectArticle(const artKeyObj &article);
    // The one selected row's article, an empty key otherwise.
    artKeyObj GetCurrentArticle();
    // The free-field captions of the article's type ("Article field " and a number without it).
    [[nodiscard]] int32_t SetFieldCaptions(const artKeyObj &article);
    const LanguageContext &GetLanguageContext() const { return m_language; }
    lanKeyObj GetLanguageKey() const { return m_language.m_contentLanguage; }
    // The document the cells are read in and whose catalogue variant the rows carry (the element
    // tree's, opened for its element); without one, the front database document.
    void SetDocument(Document *document) { m_document = document; }

    int32_t CanMoveRows() override;
    // The moved rows put before the target row: the element's article order renumbered and
    // stored in all its variants, the context's prices and
    // attributes cleared, 1034 posted and the front document's placeholders updated; the list
    // read again with the moved articles selected. The error, shown.
    [[nodiscard]] int32_t MoveRows(int32_t target, const ZTKeyArr &moved) override;
    [[nodiscard]] int32_t MoveArticles(int32_t target, const ZTKeyArr &moved);
    // The placeholder of the cell under the mouse for a drag; whether the cell gives one.
    bool FillPlaceholderMessage(int32_t row, int32_t columnPosition, PlhMessage &message);

    int32_t GetEntryCount() const { return m_entries.GetCount(); }
    const ArtListEntry *FindEntry(int32_t artkeyi) const;
    // The article key of the row; an empty key beyond the rows.
    artKeyObj GetRowArticle(int32_t row) const { return GetRowKeyAt(row); }
    const ZTObjArr &GetElements() const { return m_elements; }

protected:
    // The listed elements built again.
    [[nodiscard]] int32_t Reload() override;
    [[nodiscard]] int32_t SelectSorted(int32_t column, ZTKeyArr &sorted) override;
    // A row's key carries the catalogue variant of the document the cells are read in.
    artKeyObj RowKeyOf(const ArtListEntry &entry) const override;
    // Nothing shows without the document the cells are read in or without the article.
    bool ReadRow(const artKeyObj &key, ArticleListRow &row) const override;
    // The project type's names of four article columns in the content language.
    void LanguageChanged() override;

private:
    DataModelFactory *Factory() const;
    Document *ShownDocument(DataModelFactory *factory) const;
    // The smallest position among the listed elements holding the article, its element and
    // order; the earlier element on equal positions.
    void FindFirstElement(const artKeyObj &article, int16_t &position, proKeyObj &element, int16_t &order) const;
    ZTWString GetElementsText(const artKeyObj &article) const;

    IModuleApp &m_app;
    ZTObjArr m_elements;            // proKeyObj
    Document *m_document = nullptr; // not owned
    // The catalogue variant of the document shown at the last sort.
    int32_t m_rowVariant = 0;
};
