// The catalogue-type manager: brings a catalogue type with everything catalogues of that type
// share (clusters, variant, element, article and attribute types, grids, raster categories and
// sizes, the type's hierarchies) into the object stores when its first catalogue is loaded,
// counts the catalogues that use it and evicts it all when the last one lets go; and answers
// lookups and name lists over these types, from the stores or, where the owner is not held,
// from the tables.
#pragma once

#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class CatalogTypeMgrImpl : public MgrImplFactoryOnly<ICatalogTypeMgr, CatalogTypeMgrImpl> {
public:
    // context: the object-model factory (or the registry) the stores and managers are reached on.
    explicit CatalogTypeMgrImpl(ZTUnknown *context) : MgrImplFactoryOnly(context) {}
    ~CatalogTypeMgrImpl() override = default;

    CatalogType *FindCatalogType(const ktyKeyObj &key) override;
    Cluster *FindCluster(const cltKeyObj &key) override;
    CatalogVariantType *FindCatalogVariantType(const kvtKeyObj &key) override;
    ElementType *FindElementType(const etyKeyObj &key) override;
    ArticleType *FindArticleType(const atyKeyObj &key) override;
    AttributeType *FindAttributeType(const ftyKeyObj &key) override;
    Grid *FindGrid(const grdKeyObj &key) override;
    // A type already held counts one more use; otherwise the catalogue-type loader and creator
    // bring it in with one use. A load that leaves the type unheld is 0xE0049.
    [[nodiscard]] int32_t LoadCatalogType(const ktyKeyObj &key, int32_t unused) override;
    // One use less; at none the type and all it carries leave their stores (raster sizes stay).
    [[nodiscard]] int32_t ReleaseCatalogType(const ktyKeyObj &key) override;
    [[nodiscard]] int32_t GetCatalogTypeNames(const lanKeyObj &language, LBArray2 &names) override;
    [[nodiscard]] int32_t GetClusterKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetClusterNames(const ktyKeyObj &catalogType, LBArray2 &names) override;
    [[nodiscard]] int32_t GetVariantTypeKeysOfCluster(const cltKeyObj &cluster, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetVariantTypeKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetVariantTypeNamesOfCluster(const cltKeyObj &cluster, const lanKeyObj &language,
                                                       LBArray2 &names) override;
    [[nodiscard]] int32_t GetVariantTypeNames(const ktyKeyObj &catalogType, LBArray2 &names) override;
    // With rights, only the variant types of the user's clusters within the type, whether the
    // type is held or read from the table; a user without such clusters sees all of them.
    [[nodiscard]] int32_t GetVariantTypeNamesTranslated(const ktyKeyObj &catalogType, const lanKeyObj &language,
                                                        LBArray2 &names, int32_t rights) override;
    [[nodiscard]] int32_t GetElementTypeKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetElementTypeNames(const ktyKeyObj &catalogType, const lanKeyObj &language,
                                              LBArray2 &names) override;
    [[nodiscard]] int32_t GetElementPropertyNames(const ktyKeyObj &catalogType, const lanKeyObj &language,
                                                  LBArray2 &names) override;
    [[nodiscard]] int32_t GetArticleTypeKeysOfParent(const ktyKeyObj &catalogType, const atyKeyObj &parent,
                                                     ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetArticleTypeKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) override;
    // With codes, a coded type shows as "name (code)"; when every listed type has a code the
    // list is ordered by code: by number when all codes are digits, else by text without case.
    [[nodiscard]] int32_t GetArticleTypeNamesOfParent(const ktyKeyObj &catalogType, const atyKeyObj &parent,
                                                      const lanKeyObj &language, LBArray2 &names,
                                                      int32_t withCodes) override;
    [[nodiscard]] int32_t GetArticleTypeNames(const ktyKeyObj &catalogType, const lanKeyObj &language,
                                              LBArray2 &names) override;
    [[nodiscard]] int32_t GetAttributeTypeKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) override;
    // In the order of the stored names, whatever the translations.
    [[nodiscard]] int32_t GetAttributeTypeNames(const ktyKeyObj &catalogType, const lanKeyObj &language,
                                                LBArray2 &names) override;
    [[nodiscard]] int32_t GetRasterCategoryKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetRasterCategoryNames(const ktyKeyObj &catalogType, LBArray2 &names) override;
    RasterSize *FindRasterSize(const rszKeyObj &key) override;
    [[nodiscard]] int32_t GetRasterSizeNames(const ktyKeyObj &catalogType, LBArray2 &names) override;
    [[nodiscard]] int32_t GetGridKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetGridNames(const ktyKeyObj &catalogType, LBArray2 &names) override;
    // The held object's value, else the stored row's; a row that cannot be read leaves 0.
    void GetClusterVariantType(const cltKeyObj &cluster, kvtKeyObj &variantType) override;
    void GetDefaultVariantType(const ktyKeyObj &catalogType, kvtKeyObj &variantType) override;
    void GetGeneralTemplate(const ktyKeyObj &catalogType, vgbKeyObj &docTemplate) override;
    // Refused with 0xF003F when the type has a general template already.
    [[nodiscard]] int32_t SetGeneralTemplate(const ktyKeyObj &catalogType, const vgbKeyObj &docTemplate) override;
};
