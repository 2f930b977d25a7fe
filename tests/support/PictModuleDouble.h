// The pictures module's contract with every operation answering as a module that knows no image:
// nothing to open, load or update, no connector. A test double derives from it and overrides
// what its test looks at.
#pragma once

#include "app/contracts/IModPict.h"
#include "tests/support/PictUIModuleDouble.h"

#include <cstdint>

namespace testsupport {

class PictModuleDouble : public IModPict {
public:
    int32_t GetAssetKeysShown() const override { return 0; }
    void SetAssetKeysShown(int32_t) override {}
    int32_t GetScaleUsingVFS() const override { return 0; }
    bool GetClipPreview() const override { return false; }
    int32_t IsDunkaConnector() const override { return 0; }
    int32_t OpenImage(int32_t, ZTPict2 *&image) override {
        image = nullptr;
        return 0;
    }
    int32_t GetPreviewBitmap(int32_t, ZTBitMapRef &) override { return 0; }
    int32_t NotifyImageRemoved(const IxUIDRef &, int32_t) override { return 0; }
    ZTPictCon2 *GetPictCon() const override { return nullptr; }
    bool UseFpoFile(ZTPict2 *) const override { return true; }
    int32_t GetImageFile(int32_t, int32_t, ZTWPath &) override { return 0; }
    int32_t GetImageSize(int32_t, double &width, double &height) override {
        width = height = 100;
        return 0;
    }
    int32_t GetPixelSizeAndResolution(int32_t, int32_t &width, int32_t &height, int32_t &xResolution,
                                      int32_t &yResolution) override {
        width = height = xResolution = yResolution = 0;
        return 0;
    }
    int32_t GetPdfCrop() const override { return 0; }
    int32_t GetPdfTransparency() const override { return 0; }
    int32_t GetImageDetailCount() const override { return 0; }
    ZTWStrArr &GetImageDetails(ZTWStrArr &values, const ZTObject &, const ZTObjArr *) override { return values; }
    int32_t LoadImages(const IxUIDRef &, LBArray2 &, int32_t, int32_t, int32_t, int32_t) override { return 0; }
    int32_t LoadImage(const IxUIDRef &, int32_t, int32_t, int32_t) override { return 0; }
    int32_t UpdateImage(const IxUIDRef &, int32_t, int32_t, const int32_t *, int32_t, int32_t, int32_t *) override {
        return 0;
    }
    int32_t PreloadImages(const IxUIDRef &, int32_t) override { return 0; }
    int32_t RunUpdateAllImages(const IxUIDRef &, const int32_t *, int32_t, int32_t, int32_t) override { return 0; }
};

// The pictures module as a caller meets it when the asked image has no file here: opening and
// finding the file fail, and sizes, resolutions and the preview file stay empty. Doubles for the
// placing and creating roads derive from it and answer only what their test looks at.
class MissingImagePictDouble : public PictModuleDouble {
public:
    int32_t OpenImage(int32_t, ZTPict2 *&image) override {
        image = nullptr;
        return 0x80004;
    }
    bool UseFpoFile(ZTPict2 *) const override { return false; }
    int32_t GetImageFile(int32_t, int32_t, ZTWPath &) override { return 0x80004; }
    int32_t GetImageSize(int32_t, double &width, double &height) override {
        width = height = 0;
        return 0;
    }
};

} // namespace testsupport
