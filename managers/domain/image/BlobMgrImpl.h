// The blob manager: the stored binary contents of objects (table blo) in two object caches, one
// read-only (4654) and one for editing (4655). Contents are handed out as bytes or read into an
// object; new contents go into the editing cache only, marked new or modified for the object
// saver, which writes the rows later. Objects are serialised plain or as one zlib stream as the
// central configuration asks ("VESK | Admin | BlobCompression").
#pragma once

#include "base/core/object/ZTSelector2.h"
#include "managers/impl/IBlobMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class BlobMgrImpl : public MgrImplBase<IBlobMgr> {
public:
    static constexpr int32_t kReadCache = 4654;
    static constexpr int32_t kEditCache = 4655;

    // context: the object-model factory (or the registry) the caches and table managers are
    // reached on.
    explicit BlobMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~BlobMgrImpl() override = default;

    // A clone reads the compression setting again.
    ZTObject *Clone() const override { return new BlobMgrImpl(Registry()); }

    [[nodiscard]] int32_t SelectBlobs(const ZTSelector2 &selector, int32_t edit, ZTObjArr &keys, int32_t sort) override;
    [[nodiscard]] int32_t ReadBlobObject(const bloKeyObj &key, int32_t edit, ZTBlob &target) override;
    [[nodiscard]] int32_t ReadBlobBytes(const bloKeyObj &key, int32_t edit, ZTBinary &target) override;
    LBlob *GetBlobObject(const bloKeyObj &key, int32_t edit) override;
    [[nodiscard]] int32_t WriteBlob(const bloKeyObj &key, const ZTBinary &bytes, int32_t modified) override;
    [[nodiscard]] int32_t GetBlob(const bloKeyObj &key, int32_t edit, LBlob **out) override;
    [[nodiscard]] int32_t LoadBlobs(const ZTObjArr &keys, int32_t edit) override;
    [[nodiscard]] int32_t WriteObject(ZTBlob &object, ZTBinary &target) override;

    // The compression setting, read from the central configuration until a "VESK" section was
    // there to read it from; non-zero compresses.
    int32_t GetCompression();

private:
    [[nodiscard]] static int32_t CacheOf(int32_t edit) { return edit ? kEditCache : kReadCache; }

    int32_t m_compression = 0;
    int32_t m_settingUnread = 1;
};
