// The media conversion jobs (mjb rows) that the server's media process carries out: one per
// scaled image, found again for the same image version and instructions, where a scaling may
// differ by one pixel in width, height or both.
#pragma once

#include "managers/impl/IMediaJobMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class MediaJobMgrImpl : public MgrImplBase<IMediaJobMgr> {
public:
    explicit MediaJobMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~MediaJobMgrImpl() override = default;

    ZTObject *Clone() const override { return new MediaJobMgrImpl(Registry()); }

    // The key stays 0 when no job matches (result 0) and after any failure.
    [[nodiscard]] int32_t FindMediaJob(int32_t asset, const ZTWString &instructions, mjbKeyObj &key) override;
    // Status 1, version -1, created at the database server's time.
    [[nodiscard]] int32_t CreateMediaJob(int32_t asset, const ZTWString &instructions, mjbKeyObj &key) override;
    [[nodiscard]] int32_t LoadMediaJob(const mjbKeyObj &key, mjbData &row) override;
    // A copy of the row goes in under a new key.
    [[nodiscard]] int32_t InsertMediaJob(const mjbData &row, mjbKeyObj &key) override;
    [[nodiscard]] int32_t UpdateMediaJob(const mjbData &row) override;
};
