// The attributes of a set of articles, one row per attribute value (article, catalogue variant,
// attribute type) with its type, value, information, order and fields, the article's name and
// numbers and the five flags the article type gives the attribute type. The attribute list
// palette, the element list palette's attribute view and the element tree read it. Row keys are
// indexes into the model's own rows.
#pragma once

#include "modules/elementlists/ListedArticles.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class DataModelFactory;
class PlhMessage;
class IModuleApp;

// One listed attribute value; hashed by its load number in the build. (Not AttributeListEntry:
// the host SDK has a struct of that name.)
class AttrListEntry : public ZTObject {
public:
    static constexpr int32_t kClassId = 38132;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return number; }
    ZTObject *Clone() const override { return new AttrListEntry(*this); }

    int32_t number = 0;
    aflKeyObj attribute;
    artKeyObj article;
    proKeyObj element;
};

// The order of two entries by one column of the attribute list; there is no tie-break.
class AttributeListSelector : public ZTSelector2 {
public:
    AttributeListSelector(DataModelFactory *factory, int32_t column) : m_factory(factory), m_column(column) {}

    int32_t Match(const ZTObject *) const override { return 1; }
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    DataModelFactory *m_factory;
    int32_t m_column;
};

class Article;
class Attribute;
class AttributeType;
class Document;
class Element;

// What a cell of the attribute list reads of its row.
struct AttributeListRow {
    Document *front = nullptr;
    const AttrListEntry *entry = nullptr;
    Attribute *attribute = nullptr;
    Article *article = nullptr;
    const Element *element = nullptr;
    const AttributeType *type = nullptr;
    int32_t language = 0;
    int32_t displayMode = 0;
    DataModelFactory *factory = nullptr;
    aflKeyObj key;
    const int32_t *flagShown = nullptr;
};

struct AttributeListTraits {
    using Key = aflKeyObj;
    using Entry = AttrListEntry;
    using Row = AttributeListRow;
    static const Key &KeyOf(const Entry &entry) { return entry.attribute; }
    static bool Same(const Key &a, const Key &b) {
        return a.aflartkeyi == b.aflartkeyi && a.aflkavkeyi == b.aflkavkeyi && a.aflftykeyi == b.aflftykeyi;
    }
};

class AttributeListBoxData : public ArticleKeyedListData<AttributeListTraits> {
public:
    enum : int32_t {
        kAttribute = 1,
        kValue = 2,
        kInformation = 3,
        kOrder = 4,
        kFirstField = 5,
        kLastField = 9,
        kArticleName = 10,
        kArticleNumber = 11,
        kOrderNumber = 12,
        kFirstFlag = 13,
        kLastFlag = 17,
    };
    static constexpr int32_t kFieldCount = 5;
    static constexpr int32_t kFlagCount = 5;
    static constexpr int32_t kListId = 20007;

    explicit AttributeListBoxData(IModuleApp &app);
    ~AttributeListBoxData() override;

    // The rows of the attributes selected, the field captions those of the first.
    void SelectKeys(const ZTObjArr &attributes) override;
    void SelectAttributes(const ZTObjArr &attributes) { SelectKeys(attributes); }
    // The article (and element) every selected row shares; the one listed article without a
    // selection; empty keys otherwise.
    void GetSelectedArticle(artKeyObj &article, proKeyObj &element);
    [[nodiscard]] int32_t GetAttributeTypeKeys(ZTObjArr &types) const;
    // The field columns of the attribute's type and the flag columns the central configuration
    // names ("VESK | AttributeTypes | AttrUsrFld1" to 5), the others hidden.
    [[nodiscard]] int32_t SetFieldCaptions(const aflKeyObj &attribute);
    lanKeyObj GetLanguageKey() const { return m_language.m_contentLanguage; }
    int32_t IsFlagShown(int32_t flag) const { return flag >= 0 && flag < kFlagCount ? m_flagShown[flag] : 0; }

    // The placeholder of the cell under the mouse for a drag; whether the cell gives one.
    bool FillPlaceholderMessage(int32_t row, int32_t columnPosition, PlhMessage &message);

    aflKeyObj GetRowAttribute(int32_t row) const { return GetRowKeyAt(row); }

    // Rows move by dragging while one article is listed by its attribute order and the user may
    // edit the front document's attributes.
    int32_t CanMoveRows() override;
    // The article's attributes in the order of the moved rows; an error is shown and returned.
    [[nodiscard]] int32_t MoveRows(int32_t target, const ZTKeyArr &moved) override;
    // Each attribute (aflKeyObj) numbered by its 1-based place and written; the first error stops.
    [[nodiscard]] int32_t SetAttributeOrder(const ZTObjArr &attributes);

protected:
    DataModelFactory *Factory() const override;
    listed_articles::ElementVariant Variant() const override {
        return listed_articles::ElementVariant::OfFrontDocument;
    }
    // One row per attribute type of the article.
    [[nodiscard]] int32_t AddEntries(const artKeyObj &key, const Article &article, const proKeyObj &element,
                                     int32_t &number) override;
    [[nodiscard]] int32_t SelectSorted(int32_t column, ZTKeyArr &sorted) override;
    bool ReadRow(const aflKeyObj &key, AttributeListRow &row) const override;

private:
    [[nodiscard]] int32_t MoveAttributes(int32_t target, const ZTKeyArr &moved);

    IModuleApp &m_app;
    int32_t m_flagShown[kFlagCount] = {};
};
