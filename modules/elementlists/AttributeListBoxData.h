// The attributes of a set of articles, one row per attribute value (article, catalogue variant,
// attribute type) with its type, value, information, order and fields, the article's name and
// numbers and the five flags the article type gives the attribute type. The attribute list
// palette, the element list palette's attribute view and the element tree read it. Row keys are
// indexes into the model's own rows.
#pragma once

#include "app/contracts/LanguageContext.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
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

class AttributeListBoxData : public MCData2 {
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

    [[nodiscard]] int32_t DefineColumns();
    // Lists the attributes of the articles, each with the given element or (none) its element
    // in the front document, sorted by the sort column; selected attributes stay selected.
    [[nodiscard]] int32_t SetArticles(const ZTObjArr &articles, const proKeyObj &element);
    // 0xE0039 for an article that is missing; an article without element ends the build.
    [[nodiscard]] int32_t BuildEntries(const ZTObjArr &articles, const proKeyObj &element);
    // The first element of the front database document in its variant holding the article.
    [[nodiscard]] int32_t FindDocumentElement(const artKeyObj &article, proKeyObj &element) const;
    void SortByColumn(int32_t column);
    void Resort() override;

    bool GetSelectedRowKeys(ZTObjArr *attributes);
    void SelectAttributes(const ZTObjArr &attributes);
    // The article (and element) every selected row shares; the one listed article without a
    // selection; empty keys otherwise.
    void GetSelectedArticle(artKeyObj &article, proKeyObj &element);
    [[nodiscard]] int32_t GetAttributeTypeKeys(ZTObjArr &types) const;
    // The field columns of the attribute's type and the flag columns the central configuration
    // names ("VESK | AttributeTypes | AttrUsrFld1" to 5), the others hidden.
    [[nodiscard]] int32_t SetFieldCaptions(const aflKeyObj &attribute);
    void SetLanguageContext(const LanguageContext &context);
    lanKeyObj GetLanguageKey() const { return m_language.m_contentLanguage; }
    void SetDisplayMode(int32_t mode);
    int32_t IsFlagShown(int32_t flag) const { return flag >= 0 && flag < kFlagCount ? m_flagShown[flag] : 0; }

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The placeholder of the cell under the mouse for a drag; whether the cell gives one.
    bool FillPlaceholderMessage(int32_t row, int32_t columnPosition, PlhMessage &message);

    const AttrListEntry *FindEntryByKey(const aflKeyObj &attribute) const;
    aflKeyObj GetRowAttribute(int32_t row) const;
    int32_t IsLoaded() const { return m_loaded; }

private:
    DataModelFactory *Factory() const;
    int32_t FindRow(const aflKeyObj &attribute) const;

    IModuleApp &m_app;
    ZTObjArr m_articles;      // artKeyObj
    ZTObjArr m_attributeRows; // aflKeyObj, display order
    int32_t m_displayMode = 0;
    ZTHashTable m_entries{18};
    int32_t m_loaded = 0;
    LanguageContext m_language;
    int32_t m_flagShown[kFlagCount] = {};
};
