// The logo manager: the logo folders of a catalogue type (lgo) arranged by their links (llz) into
// a tree in which a folder may hang below several parents, and the variants of each folder
// (lva), one row per variant type under one variant key, each with its stored description
// (blob type 3), its thumbnail (type 0) and its image usages (type 2). Folders and variants live
// in the logo stores (4651, 4652) once read; every database change an operation makes is
// mirrored into the stored objects by the same operation.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "managers/impl/ILogoMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>
#include <vector>

class ZTBinary;
class lgoData;

class LogoMgrImpl : public MgrImplBase<ILogoMgr> {
public:
    static constexpr int16_t kLogoUsage = 2;
    // The kind of a component that places a logo; its second link field holds the folder key.
    static constexpr int16_t kLogoComponent = 5;

    // context: the object-model factory (or the registry) the stores and managers are reached on.
    explicit LogoMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~LogoMgrImpl() override = default;

    // A clone starts with nothing loaded.
    ZTObject *Clone() const override { return new LogoMgrImpl(Registry()); }

    // --- lookups and lists of the stores
    LLogo *GetLogo(const lgoKeyObj &key) override;
    LLogoVariant *GetLogoVariant(const lvaKeyObj &key) override;
    int32_t GetLogoVariantLock(const lvaKeyObj &key) override;
    [[nodiscard]] int32_t FillSubLogoObjList(const lgoKeyObj &parent, LBObjArr &list) override;
    [[nodiscard]] int32_t FillClusterTopLogoObjList(const ktyKeyObj &catalogType, const cltKeyObj &cluster,
                                                    LBObjArr &list) override;
    [[nodiscard]] int32_t FillTopLogoObjList(const ktyKeyObj &catalogType, LBObjArr &list) override;
    [[nodiscard]] int32_t FillSubLogoNames(const lgoKeyObj &parent, LBArray2 &names) override;
    [[nodiscard]] int32_t FillClusterTopLogoNames(const ktyKeyObj &catalogType, const cltKeyObj &cluster,
                                                  LBArray2 &names) override;
    [[nodiscard]] int32_t FillTopLogoNames(const ktyKeyObj &catalogType, LBArray2 &names) override;
    // Answers from the table when the folder's variants are not read yet, without reading them.
    int32_t HasVariants(const lgoKeyObj &logo) override;
    [[nodiscard]] int32_t FillLogoVariantObjListOfType(const lgoKeyObj &logo, const kvtKeyObj &variantType,
                                                       LBObjArr &list) override;
    [[nodiscard]] int32_t FillLogoVariantObjList(const lgoKeyObj &logo, LBObjArr &list) override;
    [[nodiscard]] int32_t FillLogoVariantNamesOfType(const lgoKeyObj &logo, const kvtKeyObj &variantType,
                                                     LBArray2 &names) override;
    // One entry per variant key, however many variant types it serves.
    [[nodiscard]] int32_t FillLogoVariantNames(const lgoKeyObj &logo, LBArray2 &names) override;
    [[nodiscard]] int32_t GetLogosOfElement(const proKeyObj &element, ZTObjArr &keys) override;
    [[nodiscard]] int32_t SearchLogos(const ktyKeyObj &catalogType, const ZTObjArr &clusters,
                                      const TextCriterion &criterion, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetSubLogos(const lgoKeyObj &parent, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetClustersTopLogos(const ktyKeyObj &catalogType, const ZTObjArr &clusters,
                                              ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetClusterTopLogos(const ktyKeyObj &catalogType, const cltKeyObj &cluster,
                                             ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetTopLogos(const ktyKeyObj &catalogType, ZTObjArr &keys) override;
    int32_t IsCatalogTypeLoaded(const ktyKeyObj &catalogType) override;
    int32_t GetLoadedCatalogTypeCount() override;
    ktyKeyObj *GetLoadedCatalogTypeAt(int32_t index) override;
    [[nodiscard]] int32_t GetLogoPathsOfLogos(const ZTObjArr &logos, int32_t shortest, ZTObjArrPtrArr &paths) override;
    [[nodiscard]] int32_t GetLogoPaths(const lgoKeyObj &logo, int32_t shortest, ZTObjArrPtrArr &paths) override;
    [[nodiscard]] int32_t GetLogoVariantsOfType(const lgoKeyObj &logo, const kvtKeyObj &variantType,
                                                ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetLogoVariants(const lgoKeyObj &logo, ZTObjArr &keys) override;

    // --- the logo tree
    [[nodiscard]] int32_t LoadLogos(const ktyKeyObj &catalogType) override;
    [[nodiscard]] int32_t UnloadLogos(const ktyKeyObj &catalogType) override;
    [[nodiscard]] int32_t CreateSubLogo(const lgoKeyObj &parent, const ZTWString &name, lgoKeyObj &key) override;
    // For a catalogue type that is not loaded nothing is written and the key stays 0.
    [[nodiscard]] int32_t CreateLogo(const ktyKeyObj &catalogType, const cltKeyObj &cluster, const ZTWString &name,
                                     lgoKeyObj &key) override;
    [[nodiscard]] int32_t RenameLogo(const lgoKeyObj &logo, const ZTWString &name) override;
    [[nodiscard]] int32_t RemoveLogoFromParent(const lgoKeyObj &parent, const lgoKeyObj &logo) override;
    [[nodiscard]] int32_t DeleteLogo(const lgoKeyObj &logo) override;
    [[nodiscard]] int32_t AddLogoLink(const llzData &link) override;
    [[nodiscard]] int32_t RemoveLogoLink(const llzData &link) override;

    // --- logo variants
    [[nodiscard]] int32_t CreateLogoVariantFromContent(const lgoKeyObj &logo, const lvaData &row, ZTBlob &content,
                                                       ZTObjArr &keys, const ZTKeyArr &images,
                                                       const ZTBitMapRef *thumbnail) override;
    [[nodiscard]] int32_t CreateLogoVariantForTypesFromContent(const lgoKeyObj &logo, const ZTObjArr &variantTypes,
                                                               const lvaData &row, ZTBlob &content, ZTObjArr &keys,
                                                               const ZTKeyArr &images,
                                                               const ZTBitMapRef *thumbnail) override;
    [[nodiscard]] int32_t UpdateLogoVariantFromContent(const lvaKeyObj &variant, const lvaData &row, ZTBlob &content,
                                                       const ZTKeyArr &images, const ZTBitMapRef *thumbnail) override;
    [[nodiscard]] int32_t UpdateLogoVariant(const lvaKeyObj &variant, const lvaData &row) override;
    [[nodiscard]] int32_t DeleteLogoVariant(const lvaKeyObj &variant) override;
    [[nodiscard]] int32_t DeleteLogoVariants(const ZTObjArr &variants) override;
    [[nodiscard]] int32_t MoveLogoVariant(const lvaKeyObj &variant, const lgoKeyObj &logo) override;
    [[nodiscard]] int32_t CompleteVariantTypes(const lvaKeyObj &variant, const ZTObjArr &variantTypes,
                                               const kvtKeyObj &preferred) override;

    // Reads the folder's variants into the store (those stored already stay as they are), then
    // repairs them.
    [[nodiscard]] int32_t LoadLogoVariants(const lgoKeyObj &logo);
    // Brings the variant rows of the folders in line with the variant types that exist now.
    [[nodiscard]] int32_t SyncVariantsWithVariantTypes(const ZTKeyArr &logos);

    // The statements of the variant rows, compiled for lva rows (%T), sent as they stand apart
    // from their marks. Every variant type of the clusters of the variant's (:1) rows:
    static constexpr char kSqlClusterVariantTypesOfLogoVariant[] =
        "SELECT K1.kvtkeyi FROM kvt K1 WHERE K1.kvtcltkeyi IN ( SELECT DISTINCT K2.kvtcltkeyi FROM "
        "kvt K2, %T  WHERE lvakvtkeyi = K2.kvtkeyi AND lvakeyi = :1 )";
    // The rows of the listed folders whose variant type is gone; type 0 stays.
    static constexpr char kSqlDeleteOrphanLogoVariants[] =
        "DELETE FROM %T WHERE lvalgokeyi IN <LVALGOKEYI_CLAUSE> AND lvakvtkeyi != 0 AND NOT EXISTS "
        "(SELECT 1 FROM kvt WHERE kvtkeyi = lvakvtkeyi )";
    // The variant rows for which a variant type of the folder's catalogue type, in the row's
    // cluster or in none, has no row of the same variant.
    static constexpr char kSqlIncompleteLogoVariants[] =
        "SELECT L1.lvakeyi, L1.lvakvtkeyi, lgoktykeyi FROM %T L1, lgo, kvt K1 WHERE L1.lvalgokeyi "
        "= lgokeyi AND lgokeyi IN <LGOKEYI_CLAUSE> AND  L1.lvakvtkeyi = K1.kvtkeyi AND EXISTS (SELECT "
        "K2.kvtkeyi FROM kvt K2 WHERE K2.kvtktykeyi = lgoktykeyi AND ( K2.kvtcltkeyi = 0 OR K2.kvtcltkeyi "
        "= K1.kvtcltkeyi )AND NOT EXISTS (SELECT 1 FROM %T L2 WHERE L2.lvakeyi = L1.lvakeyi AND L2.lvakvtkeyi "
        "= K2.kvtkeyi))";
    // The variant rows of the folder :1.
    static constexpr char kSqlCountLogoVariants[] = "SELECT COUNT(*) FROM %T WHERE lvalgokeyi = :1";

private:
    using Path = std::vector<int32_t>;

    LLogo *FindLogo(int32_t key);
    LLogoVariant *FindVariant(const lvaKeyObj &key);
    // The cached folders below the parent; below 0, the top-level folders of the catalogue type.
    [[nodiscard]] int32_t SelectChildren(int32_t parent, int32_t catalogType, ZTObjArr &keys);
    [[nodiscard]] int32_t SelectTop(const ktyKeyObj &catalogType, const cltKeyObj *cluster, ZTObjArr &keys);
    [[nodiscard]] int32_t FillObjList(const ZTObjArr &keys, LBObjArr &list);
    [[nodiscard]] int32_t FillNames(const ZTObjArr &keys, LBArray2 &names);
    // 1 when a folder of the list has exactly the name.
    bool NameTaken(const ZTObjArr &keys, const ZTWString &name);
    // Removes the catalogue type's folders and their variants from the stores.
    [[nodiscard]] int32_t Evict(const ktyKeyObj &catalogType);
    [[nodiscard]] int32_t EnsureVariants(int32_t logo);
    [[nodiscard]] int32_t SelectVariants(const lgoKeyObj &logo, const kvtKeyObj &variantType, ZTObjArr &keys);
    // Every variant-type row of the variant that the store holds (deleted ones left out).
    [[nodiscard]] int32_t SelectVariantRows(int32_t variantKey, ZTObjArr &keys);
    // The folder's row and its link below the parent (0: the top level), and its object in the
    // store with that parent.
    [[nodiscard]] int32_t InsertLogo(lgoData &row, int32_t parent);
    // The link row; a top-level one whichever way its parent 0 is stored.
    [[nodiscard]] int32_t DeleteLinkRow(const llzData &link);
    bool IsAncestorOrSelf(int32_t ancestor, int32_t logo, std::vector<int32_t> &visiting);
    [[nodiscard]] int32_t PathsToParents(int32_t logo, std::vector<Path> &paths, std::vector<int32_t> &visiting);
    // The new rows of one variant with their blob, thumbnail (bytes already serialised, may be
    // null) and image usages, and their objects in the store.
    [[nodiscard]] int32_t CreateLogoVariantRows(const lgoKeyObj &logo, const ZTObjArr *variantTypes, const lvaData &row,
                                                const ZTBinary &content, ZTObjArr &keys, const ZTKeyArr &images,
                                                const ZTBinary *thumbnail);
    // The content (and thumbnail) serialised, then the rows of one new variant.
    [[nodiscard]] int32_t CreateFromContent(const lgoKeyObj &logo, const ZTObjArr *variantTypes, const lvaData &row,
                                            ZTBlob &content, ZTObjArr &keys, const ZTKeyArr &images,
                                            const ZTBitMapRef *thumbnail);
    [[nodiscard]] int32_t UpdateLogoVariantWithContent(const lvaKeyObj &variant, const lvaData &row,
                                                       const ZTBinary &content, const ZTKeyArr &images,
                                                       const ZTBitMapRef *thumbnail);
    // Name, raster category and lock of every variant-type row of the variant, in the table.
    [[nodiscard]] int32_t UpdateSharedColumns(const lvaData &row);
    // The same three columns in the other stored rows of the variant.
    void MirrorSharedColumns(const lvaKeyObj &variant, const lvaData &row);

    ZTObjArr m_loadedTypes;    // ktyKeyObj
    ZTKeyArr m_variantsLoaded; // lgokeyi of the folders whose variants are read
};
