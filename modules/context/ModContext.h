// The current-context module: what is current for the user (front document file and catalogue
// variant, the selected elements, articles, prices and the other keys, the palettes' context
// records, the language, the palette set). It never decides what is current: the application's
// interface module and the palettes set it, and every change is posted as a module message for
// the next idle. The context survives logout and login; nothing clears it but a setter.
#pragma once

#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/ElementLayoutContext.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/InternetTextContext.h"
#include "ix/objects/IxUIDRef.h"
#include "app/contracts/LanguageContext.h"
#include "app/contracts/LogoContext.h"
#include "app/contracts/RasterPageContext.h"
#include "app/contracts/TableContext.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/cltData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/uicData.h"
#include "datamodel/vgbData.h"

#include <cstdint>

class DataModelFactory;
class IxStorageData;

class ModContext : public ModVeskLayoutBase, public IModContext {
public:
    static constexpr int32_t kModuleId = 1015;

    ModContext() : ModVeskLayoutBase(kModuleId) {}
    ~ModContext() override = default;

    // The module's start: its message receiver, then the configured language.
    [[nodiscard]] int32_t Init() override { return CreateListedReceivers(); }
    [[nodiscard]] int32_t CreatePalettes() override { return InitLanguage(); }
    // The receiver of message 1109, as the module.list rows say (generated from them); 0x70019
    // when it cannot be made.
    [[nodiscard]] int32_t CreateListedReceivers();
    // The settings' field language and language code into the language; always 0.
    [[nodiscard]] int32_t InitLanguage();

    void GetDocumentFile(dvfKeyObj &key) const override;
    void GetCatalogVariant(kavKeyObj &key) const override;
    void GetCluster(cltKeyObj &key) const override;
    void GetCatalogType(ktyKeyObj &key) const override;
    void GetCatalogVariantType(kvtKeyObj &key) const override;
    void GetDocumentPage(dpgKeyObj &key) const override;

    void GetProducts(ZTObjArr &keys) const override { Copy(m_products, keys); }
    void GetComponents(ZTObjArr &keys) const override { Copy(m_components, keys); }
    void GetArticles(ZTObjArr &keys) const override { Copy(m_articles, keys); }
    void GetSelectedArticles(ZTObjArr &keys) const override { Copy(m_selectedArticles, keys); }
    void GetElementLayouts(ZTObjArr &keys) const override { Copy(m_elementLayouts, keys); }
    void GetPageLayouts(ZTObjArr &keys) const override { Copy(m_pageLayouts, keys); }
    void GetImages(ZTObjArr &keys) const override { Copy(m_images, keys); }
    void GetPickedArticles(ZTObjArr &keys) const override { Copy(m_pickedArticles, keys); }
    void GetPickedPrices(ZTObjArr &keys) const override { Copy(m_pickedPrices, keys); }
    void GetPrices(ZTObjArr &keys) const override { Copy(m_prices, keys); }
    void GetCorrections(ZTObjArr &keys) const override { Copy(m_corrections, keys); }
    void GetCompTemplates(ZTObjArr &keys) const override { Copy(m_compTemplates, keys); }
    void GetAttributes(ZTObjArr &keys) const override { Copy(m_attributes, keys); }
    void GetCatchwords(ZTObjArr &keys) const override { Copy(m_catchwords, keys); }
    void GetOverlayLinks(ZTObjArr &keys) const override { Copy(m_overlayLinks, keys); }
    void GetJobSelection(ZTObjArr &keys) const override { Copy(m_jobSelection, keys); }
    void GetLogoVariants(ZTObjArr &keys) const override { Copy(m_logoContext.m_variantKeys, keys); }

    void GetSingleProduct(proKeyObj &key) const override;
    void GetSingleArticle(artKeyObj &key) const override;
    void GetSingleSelectedArticle(artKeyObj &key) const override;
    void GetSinglePrice(prsKeyObj &key) const override;
    void GetSinglePickedArticle(artKeyObj &key) const override;
    void GetSinglePickedPrice(prsKeyObj &key) const override;
    void GetSingleLogoVariant(lvaKeyObj &key) const override;

    void GetCompTemplateContext(CompTemplateContext &context) const override { context.Assign(m_compTemplateContext); }
    void GetElementLayoutContext(ElementLayoutContext &context) const override {
        context.Assign(m_elementLayoutContext);
    }
    void GetInternetTextContext(InternetTextContext &context) const override { context = m_internetTextContext; }
    void GetRasterPageContext(RasterPageContext &context) const override { context.Assign(m_rasterPageContext); }
    void GetLogoContext(LogoContext &context) const override { context.Assign(m_logoContext); }
    void GetLanguage(LanguageContext &language) const override { language.Assign(m_language); }
    void GetLogoKey(lgoKeyObj &key) const override;
    int32_t GetCurrentJob() const override { return m_currentJob; }
    const uicKeyObj &GetPaletteSet() const override { return m_paletteSet; }

    void SetTemplateDocument(const vgbKeyObj &key) override;
    void SetDocument(const dvfKeyObj &documentFile, const kavKeyObj &variant) override;
    void SetProducts(const ZTObjArr &keys) override;
    void SetComponents(const ZTObjArr &keys, int32_t fromSelection) override;
    void SetArticles(const ZTObjArr &keys, int32_t force) override;
    void SetSingleArticle(const artKeyObj &key, int32_t force) override;
    void SetSelectedArticles(const ZTObjArr &keys) override;
    void SetPrices(const ZTObjArr &keys, int32_t force) override;
    void SetSinglePrice(const prsKeyObj &key, int32_t force) override;
    void SetAttributes(const ZTObjArr &keys) override;
    void SetSingleAttribute(const aflKeyObj &key) override;
    void SetElementLayouts(const ZTObjArr &keys) override;
    void SetPageLayouts(const ZTObjArr &keys) override;
    void SetImages(const ZTObjArr &keys) override;
    void SetCorrections(const ZTObjArr &keys, int32_t fromSelection) override;
    void SetCompTemplates(const ZTObjArr &keys) override;
    void SetCatchwords(const ZTObjArr &keys) override;
    void SetOverlayLinks(const ZTObjArr &keys) override;
    void SetDocumentPage(const dpgKeyObj &key) override;
    void SetCatalogVariantType(const kvtKeyObj &key) override;
    void SetCluster(const cltKeyObj &key) override;
    void SetCatalogType(const ktyKeyObj &key) override;
    void SetCompTemplateContext(const CompTemplateContext &context) override;
    void SetTableContext(const TableContext &context) override;
    void SetElementLayoutContext(const ElementLayoutContext &context) override;
    void SetInternetTextContext(const InternetTextContext &context) override;
    void SetRasterPageContext(const RasterPageContext &context, int32_t sendNow) override;
    void SetLogoContext(const LogoContext &context) override;
    void SetLanguage(const LanguageContext &language) override;
    void SetCurrentJob(int32_t job) override { m_currentJob = job; }
    void SetJobSelection(const ZTObjArr &keys) override { Copy(keys, m_jobSelection); }
    void SetSelectedPageItem(const IxUIDRef &item) override;
    const IxUIDRef &GetSelectedPageItem() const { return m_selectedPageItem; }
    [[nodiscard]] int32_t SetPaletteSet(const uicKeyObj &key, int32_t flag) override;

    // Articles and prices set with the force flag since the last change of elements; kept
    // without a message.
    void SetPickedArticles(const ZTObjArr &keys);
    void SetPickedPrices(const ZTObjArr &keys);

private:
    // The caller's array replaced by clones of the keys.
    static void Copy(const ZTObjArr &from, ZTObjArr &to);
    // When the keys differ from the stored ones (as multisets): stores clones, true.
    static bool Replace(ZTObjArr &stored, const ZTObjArr &keys);
    // Posts with an empty text; a failed post changes nothing the context holds.
    static void Post(int32_t id, IxStorageData &payload);
    static void PostKeys(int32_t id, const ZTObjArr &keys);
    DataModelFactory *Factory() const;

    vgbKeyObj m_templateDocument;
    dvfKeyObj m_documentFile;
    kavKeyObj m_catalogVariant;
    ZTObjArr m_products;
    ZTObjArr m_components;
    ZTObjArr m_articles;
    ZTObjArr m_selectedArticles;
    ZTObjArr m_prices;
    ZTObjArr m_elementLayouts;
    ZTObjArr m_pageLayouts;
    dpgKeyObj m_documentPage;
    ZTObjArr m_images;
    ZTObjArr m_pickedArticles;
    ZTObjArr m_pickedPrices;
    cltKeyObj m_cluster;
    ktyKeyObj m_catalogType;
    kvtKeyObj m_catalogVariantType;
    ZTObjArr m_corrections;
    ZTObjArr m_compTemplates;
    ZTObjArr m_attributes;
    ZTObjArr m_catchwords;
    ZTObjArr m_overlayLinks;
    CompTemplateContext m_compTemplateContext;
    TableContext m_tableContext;
    ElementLayoutContext m_elementLayoutContext;
    InternetTextContext m_internetTextContext;
    RasterPageContext m_rasterPageContext;
    LogoContext m_logoContext;
    int32_t m_currentJob = -1;
    ZTObjArr m_jobSelection;
    LanguageContext m_language;
    uicKeyObj m_paletteSet;
    int32_t m_paletteSetFlag = 0;
    IxUIDRef m_selectedPageItem;
};

// The module factory table's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModContext();
