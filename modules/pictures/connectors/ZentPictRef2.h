// The standard connector's image reference: what OpenPicture hands out. Every operation is
// carried out by the image record behind it, which the reference counts while it lives.
#pragma once

#include "modules/pictures/ZTPict2.h"

#include <cstddef>
#include <cstdint>

class ZentPict2;

class ZentPictRef2 : public ZTPict2 {
public:
    // Counts a reference on the record (null allowed).
    explicit ZentPictRef2(ZentPict2 *record);
    // Releases it; the record's last reference drops the record from the connector.
    ~ZentPictRef2() override;
    ZentPictRef2(const ZentPictRef2 &) = delete;
    ZentPictRef2 &operator=(const ZentPictRef2 &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t Hash() const override;
    ZTWString &GetName(ZTWString &out) override;
    ZTWString &GetInfo(ZTWString &out) override;
    ZTWString &GetDescription(ZTWString &out) override;
    int16_t GetVersion() override;
    int16_t GetPreviewVersion() override;
    int16_t GetFpoVersion() override;
    int16_t GetPathFlag() override;
    int16_t GetColorDepth() override;
    bool IsEps() override;
    [[nodiscard]] int32_t GetSizeInPoints(double *width, double *height, int32_t defaultResolution) override;
    [[nodiscard]] int32_t GetPixelSize(int32_t *width, int32_t *height) override;
    [[nodiscard]] int32_t GetResolution(int32_t *x, int32_t *y) override;
    bool IsHighResForLayout() override;
    [[nodiscard]] int32_t GetBitmap(int32_t kind, ZTBitMapRef &bitmap) override;
    int32_t GetFileSize() override;
    [[nodiscard]] int32_t GetFileName(ZTWString &out) override;
    [[nodiscard]] int32_t GetAccessPath(int32_t kind, ZTWPath &path) override;
    bool IsDeleted() override;
    bool MatchesCriterion(const ZTWString &criterion, const ZTWString &value) override;
    [[nodiscard]] int32_t Transfer(int32_t kind, const ZTWPath &target, int32_t flag) override;
    [[nodiscard]] int32_t Reload() override;
    bool IsBlackAndWhite() override;
    int32_t GetAssetType() override;
    [[nodiscard]] int32_t GetInfoLines(int32_t keywordLanguage, int32_t labelLanguage, ZTWStrArr &lines) override;
    [[nodiscard]] int32_t GetInfoList(ZTWStrArr &labels, ZTWStrArr &values, int32_t language) override;

    ZentPict2 *GetRecord() const { return m_record; }

private:
    ZentPict2 *m_record; // counted, not owned
};
