// The logo tree of the Dunka edition: logo folders and logos (symbols) from the edition's own
// tables, held in store 4695, and their logo variants (rows of lva or references to them) in
// store 4696. The edition's asset system is informed through its stored procedures.
#pragma once

#include "managers/impl/IDunkaLogoMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTBinary;
class ktyKeyObj;

class DunkaLogoMgrImpl : public MgrImplBase<IDunkaLogoMgr> {
public:
    // Logo ids pasted into statements go in blocks of this many.
    static constexpr int32_t kBlockSize = 200;

    explicit DunkaLogoMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~DunkaLogoMgrImpl() override;

    ZTObject *Clone() const override { return new DunkaLogoMgrImpl(Registry()); }

    DunkaLogo *FindLogo(const DunkaLogoKeyObj &key) override;
    DunkaLogoVariant *FindLogoVariant(const lvaKeyObj &key) override;
    [[nodiscard]] int32_t GetOrderUserId(int32_t &id) override;
    [[nodiscard]] int32_t GetSymbolRootKey(DunkaLogoKeyObj &key) override;
    [[nodiscard]] int32_t LoadVLFolders(const DunkaLogoKeyObj &parent) override;
    [[nodiscard]] int32_t LoadChildLogos(const DunkaLogoKeyObj &parent) override;
    [[nodiscard]] int32_t LoadLogoVariants(const DunkaLogoKeyObj &logo) override;
    [[nodiscard]] int32_t LoadLogos(const ZTObjArr &logos) override;
    [[nodiscard]] int32_t SearchLogos(const ktyKeyObj &catalogType, const TextCriterion &search,
                                      ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetChildLogoKeys(const DunkaLogoKeyObj &parent, ZTObjArr &keys) override;
    [[nodiscard]] int32_t FillChildLogoList(const DunkaLogoKeyObj &parent, LBObjArr &list) override;
    [[nodiscard]] int32_t GetLogoVariantKeys(const DunkaLogoKeyObj &logo, ZTObjArr &keys) override;
    [[nodiscard]] int32_t FillLogoVariantList(const DunkaLogoKeyObj &logo, LBArray2 &names) override;
    [[nodiscard]] int32_t FillLogoVariantObjList(const DunkaLogoKeyObj &logo, LBObjArr &list) override;
    [[nodiscard]] int32_t GetPathsToRoot(const ZTObjArr &logos, const DunkaLogoKeyObj &root, ZTPtrArr &paths) override;
    [[nodiscard]] int32_t GetPathToRoot(const DunkaLogoKeyObj &logo, const DunkaLogoKeyObj &root,
                                        ZTPtrArr &paths) override;
    [[nodiscard]] int32_t CreateLogoVariantFromBlob(const ktyKeyObj &catalogType, const DunkaLogoKeyObj &logo,
                                                    const lvaData &row, const bloKeyObj &blob, const ZTKeyArr &images,
                                                    const ZTBitMapRef &bitmap, lvaKeyObj &key) override;
    [[nodiscard]] int32_t UpdateLogoVariantFromBlob(const lvaKeyObj &key, const lvaData &row, const bloKeyObj &blob,
                                                    const ZTKeyArr &images, const ZTBitMapRef &bitmap) override;
    [[nodiscard]] int32_t GetMsfNames(int32_t object, ZTWString &names, LBArray2 *list) override;
    [[nodiscard]] int32_t SetReferenceType(const lvaKeyObj &key) override;
    [[nodiscard]] int32_t CreatePcsId(int32_t asset, int32_t orderUser, int32_t &pcsId) override;
    [[nodiscard]] int32_t RemovePcsId(int32_t pcsId, int32_t orderUser) override;
    [[nodiscard]] int32_t CreateLogoVariantFromContent(const ktyKeyObj &catalogType, const DunkaLogoKeyObj &logo,
                                                       const lvaData &row, ZTBlob &content, const ZTKeyArr &images,
                                                       const ZTBitMapRef &bitmap, lvaKeyObj &key) override;
    [[nodiscard]] int32_t UpdateLogoVariantFromContent(const lvaKeyObj &key, const lvaData &row, ZTBlob &content,
                                                       const ZTKeyArr &images, const ZTBitMapRef &bitmap) override;

    // Orders a new variant of the logo from the asset system and stores its rows, content,
    // thumbnail (when the reference holds a bitmap) and image usages in one transaction; the
    // variant is cached only after the commit. No catalogue type: 0xE0049.
    [[nodiscard]] int32_t CreateLogoVariant(const ktyKeyObj &catalogType, const DunkaLogoKeyObj &logo,
                                            const lvaData &row, const ZTBinary &blob, const ZTKeyArr &images,
                                            const ZTBitMapRef &bitmap, lvaKeyObj &key);
    // Stores a changed cached variant in one transaction; the cached object and its content
    // change only after the commit. A variant not cached (or key 0): 0xE004D.
    [[nodiscard]] int32_t UpdateLogoVariant(const lvaKeyObj &key, const lvaData &row, const ZTBinary &blob,
                                            const ZTKeyArr &images, const ZTBitMapRef &bitmap);

    // The name a variant is ordered under: at least 3 characters ("_" appended), at most 20,
    // blanks as "_".
    static ZTWString OrderName(const ZTWString &name);

    // Caches a logo once; a catalogue type of -1 is taken from the VL's mvl row.
    [[nodiscard]] int32_t AddLogoToCache(int32_t id, const ZTWString &name, const DunkaLogoKeyObj &parent,
                                         int32_t visibility, int32_t vl, int32_t catalogType);
    // The folder above a logo as the database holds it; a cleared key without one.
    [[nodiscard]] int32_t GetParentLogoKey(const DunkaLogoKeyObj &logo, DunkaLogoKeyObj &parent);
};
