// A layout document open in the host, as the data model sees it: keys only. Either the file of
// one document variant in one catalogue variant (its dvf key) or the document of one element
// (its element and template keys); every answer is found on demand through the object model
// and the managers. The document manager creates, registers and deletes it.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "managers/objects/BusinessObject.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/cltData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kavData.h"
#include "datamodel/pavData.h"
#include "datamodel/staData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"

#include <cstddef>
#include <cstdint>

class Catalog;
class CatalogDocument;
class CatalogVariant;
class DocTemplate;
class DocumentPage;
class LComponent;
class artKeyObj;
class komKeyObj;
class Element;
class DocVarFile;
class DocumentVariant;
class Pagination;

class Document : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4506;

    // A variant-file document.
    Document(ZTUnknown *factory, const dvfKeyObj &variantFile, const kavKeyObj &workingVariant,
             const kavKeyObj &secondVariant);
    // An element document.
    Document(ZTUnknown *factory, const vgbKeyObj &templateKey, const proKeyObj &element);
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;
    // Gives the pagination in use back.
    ~Document() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return nullptr; }
    // The variant-file key, else the element key.
    int32_t HashValue() const override;
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, kClassId, m_factory, id); }
    // The element's page within the document (1 = its first page), also stored in index; a
    // null element counts as page 0.
    virtual int32_t GetElementPageIndex(const Element *element, int32_t &index);

    void SetOwnVariantOnly(int32_t flag) { m_ownVariantOnly = flag; }
    void SetAllVariantsLoaded(int32_t flag) { m_allVariantsLoaded = flag; }
    int32_t IsOwnVariantOnly() const { return m_ownVariantOnly; }
    int32_t AreAllVariantsLoaded() const { return m_allVariantsLoaded; }
    // The many-variants flag: the document was loaded with its own project variant only (a
    // read-only project, or one of more than 20 variants without "LoadAllProjectVar").
    int32_t HasManyVariants() const { return m_ownVariantOnly; }
    // Opened for viewing only: the document manager sets it when it loads the document.
    void SetReadOnly(int32_t flag) { m_readOnly = flag; }
    int32_t IsReadOnly() const { return m_readOnly; }
    bool IsVariantFileDocument() const { return m_variantFile.dvfkeyi != 0; }
    bool IsElementDocument() const { return !IsVariantFileDocument() && m_element.prokeyi != 0; }

    // Keys: fresh key objects, empty (0) where a link is missing.
    dvfKeyObj GetDvfKey() const;
    dvaKeyObj GetDvaKey() const;
    int32_t GetDvaKeyValue() const;
    dokKeyObj GetDokKey() const;
    int32_t GetDokKeyValue() const;
    katKeyObj GetKatKey() const;
    int32_t GetKatKeyValue() const;
    kavKeyObj GetVariantKavKey() const;
    int32_t GetVariantKavKeyValue() const;
    kavKeyObj GetKavKey() const { return m_workingVariant; }
    int32_t GetKavKeyValue() const { return m_workingVariant.kavkeyi; }
    void SetKavKey(const kavKeyObj &key) { m_workingVariant.kavkeyi = key.kavkeyi; }
    kavKeyObj GetSecondKavKey() const { return m_secondVariant; }
    vgbKeyObj GetVgbKey() const;
    // 1 when the document variant uses the template its catalogue document names (dvavgbkeyi =
    // dokvgbkeyi); 0 otherwise or when a link is missing.
    int32_t VariantMatchesTemplate() const;
    dvaKeyObj GetCatalogDocumentDvaKey() const;
    // The status of the catalogue document's workflow; empty for an element document.
    staKeyObj GetStatusKey() const;
    // The catalogue document's workflow status and working plan: 0 without catalogue document,
    // where setting a status changes nothing.
    int16_t GetStatus() const;
    void SetStatus(int16_t status);
    int32_t GetWorkflowValue() const;
    // Of the catalogue resp. of the catalogue variant of GetVariantKavKey / GetKavKey.
    ktyKeyObj GetKtyKey() const;
    cltKeyObj GetCltKey() const;
    kvtKeyObj GetKvtKey() const;
    kvtKeyObj GetKavKvtKey() const;
    // The element that belongs to the document itself: the first element registered for its
    // document key, or the element of an element document; empty when there is none.
    proKeyObj GetOwnElementKey() const;
    // The master element of the own variant file; the own element of an element document.
    proKeyObj GetElementKey() const;
    // The element of a page document's automatic components: its own element, else the first
    // element of its variant file; empty keys without one.
    [[nodiscard]] int32_t GetFirstElementKey(proKeyObj &element) const;

    // Keys of another variant file of the same document.
    kavKeyObj GetVariantFileKavKey(const dvfKeyObj &file) const;
    int32_t GetVariantFileKavKeyValue(const dvfKeyObj &file) const;
    dokKeyObj GetVariantFileDokKey(const dvfKeyObj &file) const;
    // The master element (kind 2) of the variant file's catalogue document in its catalogue
    // variant; empty when there is none.
    proKeyObj GetVariantFileElementKey(const dvfKeyObj &file) const;
    // The own variant's file in another catalogue variant.
    dvfKeyObj FindVariantFileKey(const kavKeyObj &variant) const;

    // Navigation: borrowed objects, null where a link is missing.
    DocVarFile *GetVariantFile() const;
    DocVarFile *FindVariantFile(const dvfKeyObj &file) const;
    DocumentVariant *GetVariant() const;
    CatalogDocument *GetCatalogDocument() const;
    CatalogDocument *FindCatalogDocumentOfVariantFile(const dvfKeyObj &file) const;
    CatalogDocument *FindCatalogDocument(const dokKeyObj &key) const;
    DocTemplate *GetTemplate() const;
    // The page of a catalogue document from the document-page store, the key made of the
    // document key's two values and the page number; null without that catalogue document.
    DocumentPage *GetDocumentPage(const dokKeyObj &key, int16_t page) const;
    Catalog *GetCatalog() const;
    CatalogVariant *GetCatalogVariant(const kavKeyObj &key) const;
    CatalogVariant *GetVariantCatalogVariant() const;
    CatalogVariant *GetKavCatalogVariant() const;
    // The element of an element document.
    Element *GetElement() const;

    // Rows copied out: the row is cleared first; 0 or 0xE0040 / 0xE003F / 0xE003D.
    void GetVariantRow(dvaData &out) const;
    [[nodiscard]] int32_t GetVariantFileRow(const dvfKeyObj &file, dvfData &out) const;
    [[nodiscard]] int32_t GetCatalogDocumentRow(const dvfKeyObj &file, dokData &out) const;
    [[nodiscard]] int32_t FindVariantFileRow(const kavKeyObj &variant, dvfData &out) const;

    ZTWString GetVariantName() const;
    ZTWString GetInfoText() const;
    int16_t GetDokPods() const;
    // User field 0 to 9 of that catalogue document as its catalogue type shows it; empty when
    // the catalogue document is missing.
    ZTWString GetDocumentFieldText(const dokKeyObj &key, int32_t index) const;
    // The working plan of the catalogue type of that catalogue document's catalogue; 0 when a
    // link is missing.
    int32_t GetCatalogTypeValue(const dokKeyObj &key) const;
    int32_t IsResequenced() const;
    int16_t GetVariantFileVersion() const;
    int16_t GetSavedVersion() const;
    void SetSavedVersion(int16_t version);
    int32_t IsMainVariant() const;
    int32_t IsDefaultCatalogVariant() const;

    // Both 0 first; left 0 where the object is missing.
    void GetPageRange(int32_t &first, int32_t &last) const;
    // As loaded from the database.
    void GetSavedPageRange(int32_t &first, int32_t &last) const;
    // Sets the pages of every catalogue document of the document that differs.
    void SetPageRange(int32_t first, int32_t last);
    // The keys (dokKeyObj) of the document's catalogue documents, one per catalogue variant,
    // held by the object model; of an element document those of its element.
    [[nodiscard]] int32_t GetCatalogDocumentKeys(ZTObjArr &out) const;

    // Per-page texts by the page's offset from the first page (0 to last - first); list 1 only
    // for the customers 12, 13 and 17, list 2 for 17. Outside that a setter does nothing and
    // a getter gives an empty text.
    ZTWString GetPageText1(int32_t offset) const;
    ZTWString GetPageText2(int32_t offset) const;
    ZTWString GetPageText3(int32_t offset) const;
    void SetPageText1(int32_t offset, const ZTWString &text);
    void SetPageText2(int32_t offset, const ZTWString &text);
    void SetPageText3(int32_t offset, const ZTWString &text);

    // The names of the departments of the document's raster fields, filled with the page texts.
    const ZTWString &GetDepartmentText() const { return m_departmentText; }
    void SetDepartmentText(const ZTWString &text) { m_departmentText = text; }

    // The catalogue variants (kavKeyObj) in which the document exists.
    [[nodiscard]] int32_t GetKavKeys(ZTObjArr &out) const;
    // The variants that share the own variant's catalogue document, the own variant among them.
    [[nodiscard]] int32_t GetSharedKavKeys(ZTObjArr &out) const;
    [[nodiscard]] int32_t GetSharedKavKeysFor(const kavKeyObj &variant, ZTObjArr &out) const;
    // The names of the document's variants in a language, keyed by variant.
    [[nodiscard]] int32_t GetCatalogVariantTexts(int32_t language, LBArray2 &out) const;

    // Records a component placed in (add) or taken out of the document in a catalogue variant;
    // the main variant also moves the component itself unless keep is set.
    [[nodiscard]] int32_t SetComponentPlaced(const komKeyObj &component, const kavKeyObj &variant, int32_t add,
                                             int32_t keep, int32_t keepAssignments, int16_t removedState);
    // 1 when a variant file of the own variant (of the catalogue variant, when given) holds it.
    int32_t FindInVariantFiles(const komKeyObj &component, const kavKeyObj *variant) const;
    // 1 when the document's own list of component keys holds the key.
    int32_t HasComponentKey(const komKeyObj &component) const;
    // 1 when the variant file (any of the own variant's, without one) holds a component of the
    // element.
    int32_t HasElementComponents(const proKeyObj &element, const dvfKeyObj *file) const;
    [[nodiscard]] int32_t LoadElementsOfVariantFile(const dvfKeyObj &file, ZTObjArr &out) const;
    [[nodiscard]] int32_t LoadElements(ZTObjArr &out) const;
    [[nodiscard]] int32_t GetElementNames(LBArray2 &out) const;
    // (kavkeyi, name in the language) of the project's variants; the first error.
    [[nodiscard]] int32_t GetVariantNames(int32_t language, LBArray2 &out) const;
    // The raster areas of the document's elements; on a page their shares of it. The two values
    // are passed on to the elements.
    double GetRasterAreaOnPage(int32_t page, double a, double b) const;
    // The assignment texts of an article that every element holding it agrees on; empty texts
    // when two differ.
    [[nodiscard]] int32_t GetArticleAssignmentTexts(const artKeyObj &article, ZTWString &text1, ZTWString &text2) const;
    // The keys (korKeyObj) of the document's corrections; mode includes deleted ones.
    [[nodiscard]] int32_t LoadCorrections(ZTObjArr &out, int32_t mode) const;

    // Per role of the users assigned to the document: the role's name, then ";" and the name of
    // each user holding it. Read once for the life of the document.
    [[nodiscard]] int32_t GetRoleAssignments(ZTWStrArr &out);

    int32_t IsMarked(int32_t key) const;
    void SetMarked(int32_t key, int32_t on);
    // Other documents (dokkeyi) the compressor takes with this one once it is closed; each once.
    [[nodiscard]] int32_t AddCompressionKey(int32_t dokKey) { return m_compressionKeys.AddUnique(dokKey); }
    const ZTKeyArr &GetCompressionKeys() const { return m_compressionKeys; }
    void ClearCompressionKeys() { m_compressionKeys.FreeBlock(); }
    // The output options, a bit set the open takes from a running batch print or export: bits 0
    // to 2 say which component boxes stay as they are, bits 4 and 5 the colours.
    int32_t GetOutputOptions() const { return m_outputOptions; }
    void SetOutputOptions(int32_t options) { m_outputOptions = options; }
    // A synchronisation of the documents linked through the same articles waits for the next
    // save; the save asks for it and clears it.
    int32_t IsLinkedOfferSyncPending() const { return m_linkedOfferSyncPending; }
    void SetLinkedOfferSyncPending(int32_t pending) { m_linkedOfferSyncPending = pending ? 1 : 0; }
    [[nodiscard]] int32_t AddCreatedComponentKeys(const ZTObjArr &keys);
    void RemoveCreatedComponentKeys(const ZTObjArr &keys);
    int32_t IsCreatedComponent(const komKeyObj &key) const;

    // The pagination in use: a change gives the old one back and takes the new one.
    void SetPaginationKey(const pavKeyObj &key);
    pavKeyObj GetPaginationKey() const { return m_pagination; }
    int16_t GetPaginationPage() const;
    int16_t GetPaginationPageValue(int32_t offset, ZTWString *prefix, ZTWString *suffix) const;

    // The two-part label of the document (catalogue, variant and pages; the document variant),
    // fitted into width characters; flag bit 0 names the catalogue variant always. 0.
    [[nodiscard]] int32_t GetDisplayTexts(ZTWString &main, ZTWString &second, int16_t flags, int16_t width);
    void BuildVariantFileDisplayTexts(const dvfKeyObj &file, ZTWString &main, ZTWString &second, int16_t flags,
                                      int16_t width);
    void BuildElementDisplayTexts(const proKeyObj &key, ZTWString &main, ZTWString &second, int16_t width);

    // The page reference of another document as a document field shows it: the pagination's
    // prefix, number and suffix, else the document's first page plus the offset in
    // parentheses when it lies in this document's catalogue. 0, 0xE0003 when no page was found,
    // or the error of the look-up; the text is always assigned.
    [[nodiscard]] int32_t GetPaginaValue(int32_t document, int32_t offset, int32_t trace, ZTWString &out);

    // Keys the component manager files here for this document.
    ZTObjArr &GetCreatedComponentKeys() { return m_createdComponents; }
    ZTKeyArr &GetMarkedKeys() { return m_markedKeys; }
    ZTObjArr &GetComponentKeys() { return m_componentKeys; }
    ZTKeyValueMap &GetPageCache() { return m_pageCache; }
    ZTUnknown *GetFactory() const { return m_factory; }

private:
    LBArray2 *PageTexts(int32_t list, int32_t offset) const;
    ZTWString GetPageText(int32_t list, int32_t offset) const;
    void SetPageText(int32_t list, int32_t offset, const ZTWString &text);
    // Marks deleted the assignments to an unlinked slot in the variant or valid in all.
    void RemoveAssignmentsTo(const LComponent &component, const kavKeyObj &variant) const;

    ZTUnknown *m_factory;
    dvfKeyObj m_variantFile;
    kavKeyObj m_workingVariant;
    kavKeyObj m_secondVariant;
    proKeyObj m_element;
    ZTObjArr m_componentKeys;
    vgbKeyObj m_template;
    pavKeyObj m_pagination;
    ZTObjArr m_createdComponents;
    int32_t m_rolesLoaded = 0;
    ZTWStrArr m_roles;
    ZTKeyArr m_markedKeys;
    ZTKeyArr m_compressionKeys;
    int32_t m_outputOptions = 0x37;
    int32_t m_linkedOfferSyncPending = 0;
    int32_t m_reserved = 55;
    ZTKeyValueMap m_pageCache;
    LBArray2 m_pageTexts1;
    LBArray2 m_pageTexts2;
    LBArray2 m_pageTexts3;
    int32_t m_ownVariantOnly = 0;
    int32_t m_allVariantsLoaded = 0;
    int32_t m_readOnly = 0;
    int32_t m_spareValue = 0;
    ZTKeyArr m_spareKeys;
    ZTWString m_departmentText;
};
