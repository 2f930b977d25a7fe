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
    ZTUnknown *QueryInterface(int32_t id) override { return BusinessObjectQuery(*this, kClassId, m_factory, id); }
    // The element's page within the document (1 = its first page), also stored in index; a
    // null element counts as page 0.
    virtual int32_t GetElementPageIndex(const Element *element, int32_t &index);

    void SetOwnVariantOnly(int32_t flag) { m_ownVariantOnly = flag; }
    void SetAllVariantsLoaded(int32_t flag) { m_allVariantsLoaded = flag; }
    int32_t IsOwnVariantOnly() const { return m_ownVariantOnly; }
    int32_t AreAllVariantsLoaded() const { return m_allVariantsLoaded; }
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
    dvaKeyObj GetCatalogDocumentDvaKey() const;
    // The status of the catalogue document's workflow; empty for an element document.
    staKeyObj GetStatusKey() const;
    // Of the catalogue resp. of the catalogue variant of GetVariantKavKey / GetKavKey.
    ktyKeyObj GetKtyKey() const;
    cltKeyObj GetCltKey() const;
    kvtKeyObj GetKvtKey() const;
    kvtKeyObj GetKavKvtKey() const;
    proKeyObj GetOwnElementKey() const { return m_element; }

    // Keys of another variant file of the same document.
    kavKeyObj GetVariantFileKavKey(const dvfKeyObj &file) const;
    int32_t GetVariantFileKavKeyValue(const dvfKeyObj &file) const;
    dokKeyObj GetVariantFileDokKey(const dvfKeyObj &file) const;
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
    Catalog *GetCatalog() const;
    CatalogVariant *GetCatalogVariant(const kavKeyObj &key) const;
    CatalogVariant *GetVariantCatalogVariant() const;
    CatalogVariant *GetKavCatalogVariant() const;
    // The element of an element document.
    Element *GetElement() const;

    // Rows copied out: the row is cleared first; 0 or 0xE0040 / 0xE003F / 0xE003D.
    void GetVariantRow(dvaData &out) const;
    int32_t GetVariantFileRow(const dvfKeyObj &file, dvfData &out) const;
    int32_t GetCatalogDocumentRow(const dvfKeyObj &file, dokData &out) const;
    int32_t FindVariantFileRow(const kavKeyObj &variant, dvfData &out) const;

    ZTWString GetVariantName() const;
    ZTWString GetInfoText() const;
    int16_t GetDokPods() const;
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
    // The keys (dokKeyObj) of the document's catalogue documents held by the object model.
    int32_t GetCatalogDocumentKeys(ZTObjArr &out) const;

    // The pagination in use: a change gives the old one back and takes the new one.
    void SetPaginationKey(const pavKeyObj &key);
    pavKeyObj GetPaginationKey() const { return m_pagination; }
    int16_t GetPaginationPage() const;
    int16_t GetPaginationPageValue(int32_t offset, ZTWString *prefix, ZTWString *suffix) const;

    // The two-part label of the document (catalogue, variant and pages; the document variant),
    // fitted into width characters; flag bit 0 names the catalogue variant always. 0.
    int32_t GetDisplayTexts(ZTWString &main, ZTWString &second, int16_t flags, int16_t width);
    void BuildVariantFileDisplayTexts(const dvfKeyObj &file, ZTWString &main, ZTWString &second, int16_t flags,
                                      int16_t width);
    void BuildElementDisplayTexts(const proKeyObj &key, ZTWString &main, ZTWString &second, int16_t width);

    // The page reference of another document as a document field shows it: the pagination's
    // prefix, number and suffix, else the document's first page plus the offset in
    // parentheses when it lies in this document's catalogue. 0, 0xE0003 when no page was found,
    // or the error of the look-up; the text is always assigned.
    int32_t GetPaginaValue(int32_t document, int32_t offset, int32_t trace, ZTWString &out);

    // Keys the component manager files here for this document.
    ZTObjArr &GetCreatedComponentKeys() { return m_createdComponents; }
    ZTKeyArr &GetMarkedKeys() { return m_markedKeys; }
    ZTObjArr &GetComponentKeys() { return m_componentKeys; }
    ZTKeyValueMap &GetPageCache() { return m_pageCache; }
    ZTUnknown *GetFactory() const { return m_factory; }

private:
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
    int32_t m_reserved = 55;
    ZTKeyValueMap m_pageCache;
    LBArray2 m_pageTexts1;
    LBArray2 m_pageTexts2;
    LBArray2 m_pageTexts3;
    int32_t m_ownVariantOnly = 0;
    int32_t m_allVariantsLoaded = 0;
    int32_t m_spareValue = 0;
    ZTKeyArr m_spareKeys;
    ZTWString m_spareText;
};
