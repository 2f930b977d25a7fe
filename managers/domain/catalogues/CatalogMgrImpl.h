// The catalogue manager: the catalogues (kat) and catalogue variants (kav) in memory. A catalogue
// enters the stores 4634 and 4635 with its variants and paginations on its first load, counts
// its users, and leaves with its variants when the last one releases it; its catalogue type is
// held once for as long as it stays. Name lists, variant lookups and scopes are answered from
// the stores, some from the database while the catalogue is not loaded.
#pragma once

#include "managers/impl/ICatalogMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class CatalogMgrImpl : public MgrImplFactoryOnly<ICatalogMgr, CatalogMgrImpl> {
public:
    // context: the object-model factory; not owned.
    explicit CatalogMgrImpl(ZTUnknown *context) : MgrImplFactoryOnly(context) {}
    ~CatalogMgrImpl() override = default;

    Catalog *FindCatalog(const katKeyObj &key) override;
    CatalogVariant *FindCatalogVariant(const kavKeyObj &key) override;
    // A load that leaves no catalogue in the store fails with 0xE0045, and every failure gives
    // back the catalogue type it took; loaded is set on success only.
    [[nodiscard]] int32_t LoadCatalog(const katKeyObj &key, Catalog **loaded) override;
    [[nodiscard]] int32_t ReleaseCatalog(const katKeyObj &key) override;
    [[nodiscard]] int32_t GetCatalogKeysOfType(const ktyKeyObj &catalogType, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetCatalogNamesOfType(const ktyKeyObj &catalogType, LBArray2 &names) override;
    [[nodiscard]] int32_t GetCatalogVariantKeys(const katKeyObj &key, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetCatalogVariantNames(const katKeyObj &key, LBArray2 &names) override;
    [[nodiscard]] int32_t GetCatalogVariantNamesTranslated(const katKeyObj &key, const lanKeyObj &language,
                                                           LBArray2 &names) override;
    [[nodiscard]] int32_t FindCatalogVariantOfType(const katKeyObj &key, const kvtKeyObj &variantType,
                                                   kavKeyObj &variant) override;
    [[nodiscard]] int32_t GetPaginationKeys(const katKeyObj &key, ZTKeyArr &keys) override;
    [[nodiscard]] int32_t GetPaginationNames(const katKeyObj &key, LBArray2 &names) override;
    [[nodiscard]] int32_t GetVariantKeysInScope(const kavKeyObj &variant, const ZTKeyArr &scopes,
                                                ZTKeyArr &keys) override;
    [[nodiscard]] int32_t GetCatalogTemplateKey(const katKeyObj &key, vgbKeyObj &docTemplate) override;

private:
    // (name, kavkeyi) of the held variants of a loaded catalogue, the name translated when a
    // language is given; sorted without regard to case.
    [[nodiscard]] int32_t ListVariantNames(const katKeyObj &key, const lanKeyObj *language, LBArray2 &names);
};
