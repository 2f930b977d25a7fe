// The data-model side of one element (table pro) in one catalogue variant: the row as changed
// and as last stored, its edit state, its properties, a cache of evaluated field texts, a
// split marker and marker keys, and what it reaches through the managers: catalogue, variant
// and element type, components, sub-elements, documents, links, image assignments and its long
// text. The element manager creates and owns it; most setters only change the row and mark it
// modified, four changes go to the element manager at once.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTEditState.h"
#include "base/core/misc/ZTHookSlot.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/etyData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "managers/objects/FieldTextCache.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Article;
class ArticleAssignment;
class Catalog;
class CatalogType;
class CatalogVariant;
class ElementType;
class GenericProperty;
class LComponent;
class ZTObjArr;
class ZTWStrArr;
class aezData;
class artKeyObj;
class dokKeyObj;
class komKeyObj;
class pezData;
class pflData;

// Evaluates one field of an element for the field-text cache. The fields module fills the slot
// at start-up; source and mode are the caller's, context the object the text is evaluated for.
using ElementFieldEvaluator = int32_t (*)(ZTWString &text, void *source, ZTObject *context, int32_t mode,
                                          const proKeyObj &element, int32_t field);
extern ZTHookSlot<ElementFieldEvaluator> ElementFieldEvaluatorSlot;

class Element : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4508;
    // Field numbers of the columns whose cached texts a setter drops.
    static constexpr int32_t kNameField = 11;
    static constexpr int32_t kRasterField = 5;
    static constexpr int32_t kFirstFreeField = 27;

    // context: the object model the manager works with; not owned.
    Element(ZTUnknown *context, const proData &row);
    Element(const Element &) = delete;
    Element &operator=(const Element &) = delete;
    ~Element() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_data.prokeyi; }
    // An element is never copied.
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override;

    const proData &GetData() const { return m_data; }
    const proData &GetSavedData() const { return m_saved; }
    int32_t GetState() const { return m_state.GetState(); }
    ZTEditState &State() { return m_state; }
    ZTUnknown *GetContext() const { return m_context; }

    // A different row replaces the current one (the field texts go) and marks the element
    // modified; returns the new state, 0 when nothing differed.
    [[nodiscard]] int32_t SetData(const proData &row);
    // After the row was stored (also when it equals the held one): both rows, state by the store.
    [[nodiscard]] int32_t ApplyStoredRow(const proData &row);
    void SetDeleted(int32_t flag);
    // The changes that the element manager writes at once; written is 1 when it did.
    [[nodiscard]] int32_t UpdateData(const proData &row, void *context, int32_t *written = nullptr);
    [[nodiscard]] int32_t SetName(const ZTWString &name, void *context, int32_t *written = nullptr);
    [[nodiscard]] int32_t SetRasterField(int32_t key);
    // index 0 to 9: provf1c to provf10c.
    [[nodiscard]] int32_t SetFreeField(int32_t index, const ZTWString &text, void *context, int32_t *written = nullptr);

    void SetDelFlag(int16_t value);
    [[nodiscard]] int32_t SetSize(double width, double height);
    void *SetPfg(int16_t value);
    void SetNum(int16_t value);
    // An element of kind 2 has no page number: the value is compared with 0.
    void SetPnr(int16_t value);
    void SetPosition(double x, double y, int16_t page);
    void SetPageRange(int32_t first, int32_t last);
    void SetRaa(double raa, double rar);
    void SetApn(int16_t value);
    void SetFlag10(int32_t flag);
    void SetFlag20(int32_t flag);
    // Changes the row without changing the state.
    void SetAra(double ara, double arr);

    proKeyObj GetKey() const { return proKeyObj(m_data.prokeyi, m_data.prokavkeyi); }
    katKeyObj GetCatalogKey() const { return katKeyObj(m_data.prokatkeyi); }
    kavKeyObj GetVariantKey() const { return kavKeyObj(m_data.prokavkeyi); }
    etyKeyObj GetElementTypeKey() const { return etyKeyObj(m_data.proetykeyi); }
    bool IsComposite() const { return m_data.protyps == 1; }
    bool IsKindTwo() const { return m_data.protyps == 2; }
    bool IsActive() const { return m_data.prodels == 0; }
    int16_t GetDelFlag() const { return m_data.prodels; }
    int16_t GetNum() const { return m_data.pronums; }
    int16_t GetPty() const { return IsKindTwo() ? int16_t(2) : m_data.proptys; }
    void GetSize(double &width, double &height) const;
    void GetPosition(double &x, double &y) const;
    void GetPosition(double &x, double &y, int16_t &page) const;
    double GetAra() const { return m_data.proaraf; }
    double GetArr() const { return m_data.proarrf; }
    int32_t GetFlag10() const { return (m_data.proflgi & 0x10) ? 1 : 0; }
    int32_t GetFlag20() const { return (m_data.proflgi & 0x20) ? 1 : 0; }
    // The description text kept in the object.
    const ZTWString &GetDescription() const { return m_description; }
    void SetDescription(const ZTWString &text) { m_description = text; }
    // The split flag; the text only while the flag is set.
    [[nodiscard]] int32_t GetSplitInfo(ZTWString *text = nullptr) const;
    void SetSplitInfo(int32_t flag, const ZTWString &text);
    [[nodiscard]] int32_t AddMarkerKey(int32_t key);
    [[nodiscard]] int32_t GetMarkerKeys(ZTKeyArr &keys) const { return keys.AssignKeys(m_markerKeys); }

    Catalog *GetCatalog() const;
    CatalogVariant *GetCatalogVariant() const;
    ElementType *GetElementType() const;
    // The catalogue type of the element type.
    CatalogType *GetCatalogType() const;
    // The free fields the element type uses; 0 for kind 2 and without type.
    int32_t GetFreeFieldCount() const;
    // The text of free field 0 to 9, formatted by the field's definition when the element type
    // uses it (raw passed on inverted).
    ZTWString GetFreeFieldText(int32_t index, int32_t raw) const;
    // Width times height of the raster size over 100, for a size measured in raster units;
    // else 0. The two values are the caller's and not used here.
    double GetRasterArea(double unused1 = 0, double unused2 = 0) const;
    // Deleted components included.
    LComponent *GetComponent(const komKeyObj &key) const;
    [[nodiscard]] int32_t GetDocuments(ZTObjArr &documents) const;
    // The merge flag: 1 when split partners hold variants of the element; text (when given)
    // takes the names of those variants, empty without the flag. 0 too when they cannot be read.
    [[nodiscard]] int32_t GetMergeState(ZTWString *text) const;
    // object: the pagination variant's key; the numbers of the link destinations of this element.
    [[nodiscard]] int32_t GetLinkKeys(const ZTObject &object, ZTKeyArr &first, ZTKeyArr &second) const;
    // "1,2(3)": the first list's keys, then each of the second's in parentheses.
    [[nodiscard]] int32_t GetLinkText(const ZTObject &object, ZTWString &text) const;
    int32_t AssignImages(const ZTKeyArr &images) const;
    int32_t AssignImage(int32_t image) const;
    // The images linked to the element (image links of type 1), those it links already left as
    // they are.
    [[nodiscard]] int32_t LinkImages(const ZTKeyArr &images) const;

    int32_t GetArticleCount() const { return m_articles.GetCount(); }
    ArticleAssignment *FindArticleAssignment(int32_t article) const;
    // Only for a key of the element's own variant.
    ArticleAssignment *FindArticleAssignmentByKey(const artKeyObj &key) const;
    // 0 and nothing changed for an article already assigned.
    [[nodiscard]] int32_t AddArticleAssignment(const aezData &row);
    [[nodiscard]] int32_t AddArticlePrice(const pezData &row);
    void RemoveArticle(int32_t article);
    // A composite element also has the articles of its sub-elements.
    int32_t HasArticle(const artKeyObj &key) const;
    // The assigned article, not one marked deleted.
    Article *GetArticle(const artKeyObj &key) const;
    [[nodiscard]] int32_t CollectArticleKeys(ZTObjArr &keys, int32_t flag) const;
    [[nodiscard]] int32_t ListArticleNames(LBArray2 &names, int32_t withNumber) const;
    [[nodiscard]] int32_t GetArticleAssignmentTexts(const artKeyObj &key, ZTWString &text1, ZTWString &text2) const;
    int32_t GetPriceNumberCount(int32_t article) const;
    [[nodiscard]] int32_t CollectPriceNumbers(int32_t article, ZTKeyArr &numbers) const;
    // The distinct stored texts of price field 0 to 19 over the prices of the assigned
    // articles, less those the given article's prices hold, by price number. An index outside
    // the fields gives 0x70023 and no texts.
    [[nodiscard]] int32_t ListPriceFieldValues(const artKeyObj &article, int32_t index, ZTWStrArr &texts) const;
    // The article and price the element shows where one price is wanted; true when both were
    // found. With resolve the configured rule and the cheapest price stand in for a missing one.
    bool GetMainArticle(artKeyObj &article, int16_t &price, int32_t resolve) const;
    // The name of the element's own main article; empty when it is not assigned.
    ZTWString GetArticleName() const;

    [[nodiscard]] int32_t LoadComponents(ZTObjArr &keys) const;
    [[nodiscard]] int32_t ListComponentNames(LBArray2 &names) const;
    // The first component of the element with the given properties; an empty key when none.
    komKeyObj FindComponentKey(int32_t copy, int32_t copyVariant, int32_t alternativeVariant, int16_t type,
                               int32_t unlinked, int32_t anyVariant) const;
    int32_t GetFirstPageInDocument(int32_t documentKey) const;
    // 1 when a component loads; the rectangle grows over the placed ones.
    [[nodiscard]] int32_t GetComponentBounds(double &left, double &top, double &right, double &bottom,
                                             int32_t kindTwo) const;

    [[nodiscard]] int32_t LoadSubElementKeys(ZTObjArr &keys, int32_t includeDeleted) const;
    int32_t GetSubElementCount(int32_t includeDeleted) const;
    proKeyObj GetSubElementKey(int32_t index, int32_t includeDeleted) const;
    int32_t IndexOfSubElement(const proKeyObj &key, int32_t includeDeleted) const;

    [[nodiscard]] int32_t ListPropertyKeys(ZTKeyArr &keys, int32_t includeDeleted) const;
    GenericProperty *FindProperty(int32_t type) const;
    [[nodiscard]] int32_t SetProperty(const pflData &row);
    void RemoveProperty(int32_t type);

    ZTWString GetLongText() const;
    [[nodiscard]] int32_t SetLongText(const ZTWString &text);

    // The cached text when it was evaluated for the same context, else evaluated now.
    [[nodiscard]] int32_t GetFieldText(ZTWString &text, void *source, ZTObject *context, int32_t mode, int32_t field);
    // Any cached text, whatever it was evaluated for.
    [[nodiscard]] int32_t GetFieldTextPlain(ZTWString &text, void *source, int32_t mode, int32_t field);
    void InvalidateField(int32_t field);

private:
    [[nodiscard]] int32_t EvaluateField(ZTWString &text, void *source, ZTObject *context, int32_t mode, int32_t field);
    void ClearFieldTexts();
    void Modified() { m_state.Modified(); }
    // A different value marks the element modified.
    template <class T> void Put(T &column, T value) {
        if (column == value)
            return;
        column = value;
        Modified();
    }
    // Two columns set together.
    template <class T> void Put(T &first, T firstValue, T &second, T secondValue) {
        if (first == firstValue && second == secondValue)
            return;
        first = firstValue;
        second = secondValue;
        Modified();
    }
    // The manager writes a copy of the row with one column changed.
    [[nodiscard]] int32_t WriteCopy(const proData &copy, void *context, int32_t *written);
    // A text column changed in a copy of the row that the manager writes; its field text goes.
    [[nodiscard]] int32_t WriteTextColumn(int32_t column, const ZTWString &text, void *context, int32_t *written);
    // The assignments in hash-table order.
    std::vector<ArticleAssignment *> Assignments() const;
    // The loaded, not deleted sub-elements in order.
    [[nodiscard]] int32_t SubElements(std::vector<Element *> &out) const;
    bool ApplyFlashRule(artKeyObj &article, int16_t &price) const;

    ZTUnknown *m_context; // not owned
    proKeyObj m_key;
    proData m_data;
    proData m_saved;
    ZTHashTable m_articles;      // owns its ArticleAssignment objects
    ZTHashTable m_properties;    // owns its GenericProperty objects
    FieldTextCache m_fieldTexts; // tagged with the evaluation context's hash
    int32_t m_splitFlag = 0;
    ZTWString m_splitText;
    ZTWString m_description;
    ZTKeyArr m_markerKeys;
    ZTEditState m_state;
};
