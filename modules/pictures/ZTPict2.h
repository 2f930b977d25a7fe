// An image reference: one asset of the store, made by the connector's OpenPicture for one
// caller, who deletes it. Its Hash is the image key. It keeps the record behind it alive and
// must not outlive its connector. Kinds: 0 thumbnail, 1 preview, 2 high resolution, 3 FPO.
#pragma once

#include "base/core/object/ZTHashObj.h"

#include <cstdint>

class ZTBitMapRef;
class ZTWPath;
class ZTWStrArr;
class ZTWString;

class ZTPict2 : public ZTHashObj {
public:
    static constexpr int32_t kKindThumbnail = 0;
    static constexpr int32_t kKindPreview = 1;
    static constexpr int32_t kKindHighRes = 2;
    static constexpr int32_t kKindFpo = 3;
    // GetAssetType.
    static constexpr int32_t kAssetUnknown = 0;
    static constexpr int32_t kAssetImage = 1;
    static constexpr int32_t kAssetVideo = 2;
    static constexpr int32_t kAssetAudio = 3;
    // GetState without a state.
    static constexpr int32_t kNoState = static_cast<int32_t>(0x80000000u);

    ~ZTPict2() override = default;

    virtual ZTWString &GetName(ZTWString &out);
    virtual ZTWString &GetInfo(ZTWString &out);
    virtual ZTWString &GetDescription(ZTWString &out);
    // The high-resolution version, which is the asset's version.
    virtual int16_t GetVersion();
    virtual int16_t GetPreviewVersion();
    virtual int16_t GetFpoVersion();
    virtual int16_t GetPathFlag();
    // Bits per pixel.
    virtual int16_t GetColorDepth();
    virtual bool IsEps() = 0;
    [[nodiscard]] virtual int32_t GetSizeInPoints(double *width, double *height, int32_t defaultResolution);
    [[nodiscard]] virtual int32_t GetPixelSize(int32_t *width, int32_t *height);
    [[nodiscard]] virtual int32_t GetResolution(int32_t *x, int32_t *y);
    // The asset is placed in high resolution even where FPO files are placed otherwise.
    virtual bool IsHighResForLayout();
    // Plain lines: key, name, "Version: " n, info.
    [[nodiscard]] virtual int32_t GetInfoLines(int32_t, int32_t, ZTWStrArr &lines);
    virtual bool IsUsable();
    [[nodiscard]] virtual int32_t GetBitmap(int32_t kind, ZTBitMapRef &bitmap);
    virtual int32_t GetFileSize();
    // 0x80031 where the asset has no file name.
    [[nodiscard]] virtual int32_t GetFileName(ZTWString &out);
    // Labels and values of equal length for the information panels (English labels).
    [[nodiscard]] virtual int32_t GetInfoList(ZTWStrArr &labels, ZTWStrArr &values, int32_t mode);
    // The local path of the file of a kind, without fetching it; empty when it is not at hand.
    [[nodiscard]] virtual int32_t GetAccessPath(int32_t kind, ZTWPath &path);
    virtual int32_t GetState();
    // The asset row carries the deleted mark.
    virtual bool IsDeleted();
    virtual bool MatchesCriterion(const ZTWString &criterion, const ZTWString &value);
    // Copies the file of a kind to the target path (fetching it first where needed).
    [[nodiscard]] virtual int32_t Transfer(int32_t kind, const ZTWPath &target, int32_t flag);
    [[nodiscard]] virtual int32_t Reload();
    virtual bool IsBlackAndWhite();
    virtual int32_t GetAssetType();
};

// The key as users see it: the decimal key followed by its check digit.
ZTWString ImageKeyWithCheckDigit(int32_t key);
