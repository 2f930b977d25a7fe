// The current-context module (id 1015): what is current for the user. Every module reads the
// context through it and changes it through its setters. A setter given a value that differs
// from the stored one stores a copy and posts its message (payload: the new value) for the next
// idle; getters copy and never hand out the stored state, except GetPaletteSet, which is read-only.
// Key lists are compared as multisets: the order does not matter, a repeated key does.
#pragma once

#include <cstdint>

class CompTemplateContext;
class ElementLayoutContext;
class InternetTextContext;
class IxUIDRef;
class LanguageContext;
class LogoContext;
class RasterPageContext;
class TableContext;
class ZTObjArr;
class aflKeyObj;
class artKeyObj;
class cltKeyObj;
class dpgKeyObj;
class dvfKeyObj;
class kavKeyObj;
class ktyKeyObj;
class kvtKeyObj;
class lgoKeyObj;
class lvaKeyObj;
class proKeyObj;
class prsKeyObj;
class uicKeyObj;
class vgbKeyObj;

class IModContext {
public:
    virtual ~IModContext() = default;

    // Keys: copies of the stored ones.
    virtual void GetDocumentFile(dvfKeyObj &key) const = 0;
    virtual void GetCatalogVariant(kavKeyObj &key) const = 0;
    virtual void GetCluster(cltKeyObj &key) const = 0;
    virtual void GetCatalogType(ktyKeyObj &key) const = 0;
    virtual void GetCatalogVariantType(kvtKeyObj &key) const = 0;
    virtual void GetDocumentPage(dpgKeyObj &key) const = 0;

    // Lists: the caller's array is replaced by clones of the stored keys.
    virtual void GetProducts(ZTObjArr &keys) const = 0;
    virtual void GetComponents(ZTObjArr &keys) const = 0;
    virtual void GetArticles(ZTObjArr &keys) const = 0;
    virtual void GetSelectedArticles(ZTObjArr &keys) const = 0;
    virtual void GetElementLayouts(ZTObjArr &keys) const = 0;
    virtual void GetPageLayouts(ZTObjArr &keys) const = 0;
    virtual void GetImages(ZTObjArr &keys) const = 0;
    virtual void GetPickedArticles(ZTObjArr &keys) const = 0;
    virtual void GetPickedPrices(ZTObjArr &keys) const = 0;
    virtual void GetPrices(ZTObjArr &keys) const = 0;
    virtual void GetCorrections(ZTObjArr &keys) const = 0;
    virtual void GetCompTemplates(ZTObjArr &keys) const = 0;
    virtual void GetAttributes(ZTObjArr &keys) const = 0;
    virtual void GetCatchwords(ZTObjArr &keys) const = 0;
    virtual void GetOverlayLinks(ZTObjArr &keys) const = 0;
    virtual void GetJobSelection(ZTObjArr &keys) const = 0;
    virtual void GetLogoVariants(ZTObjArr &keys) const = 0;

    // The one stored key when exactly one is current; otherwise an empty key.
    virtual void GetSingleProduct(proKeyObj &key) const = 0;
    virtual void GetSingleArticle(artKeyObj &key) const = 0;
    virtual void GetSingleSelectedArticle(artKeyObj &key) const = 0;
    virtual void GetSinglePrice(prsKeyObj &key) const = 0;
    virtual void GetSinglePickedArticle(artKeyObj &key) const = 0;
    virtual void GetSinglePickedPrice(prsKeyObj &key) const = 0;
    virtual void GetSingleLogoVariant(lvaKeyObj &key) const = 0;

    // Records: the caller's is assigned from the stored one.
    virtual void GetCompTemplateContext(CompTemplateContext &context) const = 0;
    virtual void GetElementLayoutContext(ElementLayoutContext &context) const = 0;
    virtual void GetInternetTextContext(InternetTextContext &context) const = 0;
    virtual void GetRasterPageContext(RasterPageContext &context) const = 0;
    virtual void GetLogoContext(LogoContext &context) const = 0;
    virtual void GetLanguage(LanguageContext &language) const = 0;
    virtual void GetLogoKey(lgoKeyObj &key) const = 0;
    virtual int32_t GetCurrentJob() const = 0;
    // The stored key itself, for reading.
    virtual const uicKeyObj &GetPaletteSet() const = 0;

    // Setters (messages in brackets).
    virtual void SetTemplateDocument(const vgbKeyObj &key) = 0;                            // 1009
    virtual void SetDocument(const dvfKeyObj &documentFile, const kavKeyObj &variant) = 0; // 1000, 1001
    virtual void SetProducts(const ZTObjArr &keys) = 0;                                    // 1025 and its cascade
    virtual void SetComponents(const ZTObjArr &keys, int32_t fromSelection) = 0;           // 1029, 1022
    virtual void SetArticles(const ZTObjArr &keys, int32_t force) = 0;                     // 1032 and its cascade
    virtual void SetSingleArticle(const artKeyObj &key, int32_t force) = 0;
    virtual void SetSelectedArticles(const ZTObjArr &keys) = 0;
    virtual void SetPrices(const ZTObjArr &keys, int32_t force) = 0; // 1040
    virtual void SetSinglePrice(const prsKeyObj &key, int32_t force) = 0;
    virtual void SetAttributes(const ZTObjArr &keys) = 0; // 1035
    virtual void SetSingleAttribute(const aflKeyObj &key) = 0;
    virtual void SetElementLayouts(const ZTObjArr &keys) = 0;                     // 1065
    virtual void SetPageLayouts(const ZTObjArr &keys) = 0;                        // 1068
    virtual void SetImages(const ZTObjArr &keys) = 0;                             // 1037
    virtual void SetCorrections(const ZTObjArr &keys, int32_t fromSelection) = 0; // 1063, 1023
    virtual void SetCompTemplates(const ZTObjArr &keys) = 0;                      // 1043
    virtual void SetCatchwords(const ZTObjArr &keys) = 0;                         // 1038
    virtual void SetOverlayLinks(const ZTObjArr &keys) = 0;                       // 1079
    virtual void SetDocumentPage(const dpgKeyObj &key) = 0;                       // 1072
    virtual void SetCatalogVariantType(const kvtKeyObj &key) = 0;                 // 1053
    virtual void SetCluster(const cltKeyObj &key) = 0;
    virtual void SetCatalogType(const ktyKeyObj &key) = 0;
    virtual void SetCompTemplateContext(const CompTemplateContext &context) = 0;   // 1047
    virtual void SetTableContext(const TableContext &context) = 0;                 // 1074
    virtual void SetElementLayoutContext(const ElementLayoutContext &context) = 0; // 1067
    virtual void SetInternetTextContext(const InternetTextContext &context) = 0;   // 1075
    // 1071: sent at once when sendNow is non-zero, else posted.
    virtual void SetRasterPageContext(const RasterPageContext &context, int32_t sendNow) = 0;
    virtual void SetLogoContext(const LogoContext &context) = 0;   // 1054
    virtual void SetLanguage(const LanguageContext &language) = 0; // 1109
    virtual void SetCurrentJob(int32_t job) = 0;
    virtual void SetJobSelection(const ZTObjArr &keys) = 0;
    virtual void SetSelectedPageItem(const IxUIDRef &item) = 0; // 1024
    // Loads and applies the palette set (1077 after a successful change); the key is stored
    // only once the set is in force.
    [[nodiscard]] virtual int32_t SetPaletteSet(const uicKeyObj &key, int32_t flag) = 0;
};
