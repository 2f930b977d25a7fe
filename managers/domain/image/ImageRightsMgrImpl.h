// What the login user may do with images: the global permission bits combined with the state of
// the image that the caller read (protected type, locked, own), and which images the user's
// groups may see or edit.
#pragma once

#include "managers/impl/IImageRightsMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/sql/VeskNGErrors.h"

#include <cstdint>

class ZTWString;

class ImageRightsMgrImpl : public MgrImplBase<IImageRightsMgr> {
public:
    // Refusal reasons.
    static constexpr int32_t kNoPermission = VESKNGERR_NO_PERMISSION;
    static constexpr int32_t kProtectedType = VESKNGERR_PROTECTED_ASSET_TYPE;
    static constexpr int32_t kLocked = VESKNGERR_ASSET_LOCKED;
    // obztyps of the group assignments that decide visibility and editing.
    static constexpr int16_t kSeeGroupKind = 4;
    static constexpr int16_t kEditGroupKind = 5;

    explicit ImageRightsMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~ImageRightsMgrImpl() override = default;

    ZTObject *Clone() const override { return new ImageRightsMgrImpl(Registry()); }

    [[nodiscard]] int32_t MayAddImageVariant(int32_t isProtected, int32_t *reason) override;
    [[nodiscard]] int32_t MayCheckinImage(int32_t isProtected, int32_t locked, int32_t own, int32_t overExisting,
                                          int32_t firstCheck, int32_t secondCheck, int32_t *reason) override;
    [[nodiscard]] int32_t MayCheckoutImage(int32_t isProtected, int32_t locked, int32_t own, int32_t firstCheck,
                                           int32_t secondCheck, int32_t *reason) override;
    [[nodiscard]] int32_t MayCopyImage(int32_t own, int32_t *reason) override;
    [[nodiscard]] int32_t MayDeleteImage(int32_t isProtected, int32_t locked, int32_t own, int32_t *reason) override;
    [[nodiscard]] int32_t MayEditImage(int32_t isProtected, int32_t locked, int32_t own) override;
    [[nodiscard]] int32_t MayEditImagePriv() override;
    [[nodiscard]] int32_t MayUseProtectedImageType() override;
    [[nodiscard]] int32_t MayExportImage(int32_t isProtected, int32_t own, int32_t *reason) override;
    [[nodiscard]] int32_t MayImportImage(int32_t *reason) override;
    [[nodiscard]] int32_t MayUpdateImage(int32_t isProtected, int32_t locked, int32_t own, int32_t *reason) override;
    [[nodiscard]] int32_t MaySeeAllImages() override;
    [[nodiscard]] int32_t MayAdminImages() override;
    [[nodiscard]] int32_t MayEditImageTree() override;
    [[nodiscard]] int32_t MaySeeImage(int32_t image, const ZTObjArr &types) override;
    [[nodiscard]] int32_t GetVisibleImages(const ZTKeyArr &images, const ZTObjArr &types, ZTObjArr &visible) override;
    [[nodiscard]] int32_t MayEditImageInCluster(int32_t image, const ZTObjArr &types) override;

    // The condition of one image query after "WHERE": the image keys (one "= k" or an IN list),
    // the image types, the hidden test (0 none, 1 strict, 2 also empty passes) and the group
    // assignment of the kind, whose member name is bound as :1.
    static ZTWString VisibilityCondition(const ZTWString &keys, const ZTObjArr &types, int32_t hidden,
                                         int16_t groupKind);

private:
    // Runs the one-row query of MaySeeImage and MayEditImageInCluster; 1 when it gives 1.
    [[nodiscard]] int32_t QueryImageFlag(int32_t image, const ZTObjArr &types, int32_t hidden, int16_t groupKind);
};
