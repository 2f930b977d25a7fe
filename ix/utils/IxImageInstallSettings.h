// How an image placed into a frame treats what the frame showed before, how it is clipped and how
// PDF and Illustrator files are placed. The caller builds one for each placement.
#pragma once

#include <cstdint>

class IxImageInstallSettings {
public:
    // keepPrevious non-zero: the new image takes over the previous one's PDF options and clipping.
    // clippingBehaviour, when the previous image had no clip settings: 0 clip when the new image
    // reports a path, 1 always, else never.
    IxImageInstallSettings(int32_t keepPrevious, int32_t clippingBehaviour)
        : m_keepPrevious(keepPrevious), m_clippingBehaviour(clippingBehaviour) {}
    virtual ~IxImageInstallSettings() = default;
    IxImageInstallSettings(const IxImageInstallSettings &) = default;
    IxImageInstallSettings &operator=(const IxImageInstallSettings &) = default;

    // The crop code handed to the host's PDF place preferences when nothing is kept.
    void SetPdfCrop(int32_t code) { m_pdfCrop = code; }
    // Any non-zero value is a transparent background.
    void SetPdfTransparent(int32_t flag) { m_pdfTransparent = flag; }

    int32_t GetKeepPrevious() const { return m_keepPrevious; }
    int32_t GetClippingBehaviour() const { return m_clippingBehaviour; }
    int32_t GetPdfCrop() const { return m_pdfCrop; }
    int32_t GetPdfTransparent() const { return m_pdfTransparent; }

private:
    int32_t m_keepPrevious;
    int32_t m_clippingBehaviour;
    int32_t m_pdfCrop = 0;
    int32_t m_pdfTransparent = 1;
};
