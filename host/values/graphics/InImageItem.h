// Everything kept of an image frame's content: the file, the image's transformation and
// bounds, clipping, contour wrap, fitting, graphic layers, PDF place preferences, the image's
// graphic and transparency attributes and the name of its object style.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/graphics/InGraphicLayerInfo.h"
#include "host/values/graphics/InPathGeometry.h"
#include "host/values/graphics/InXPGraphicAttribute.h"
#include "host/values/scheme/InClipSettings.h"
#include "host/values/scheme/InFrameFittingOptions.h"
#include "host/values/scheme/InMatrix.h"
#include "host/values/scheme/InPDFPlacePrefs.h"
#include "host/values/scheme/InStandOffContourWrapSettings.h"

#include <cstdint>

class IxLayObjErrHandler;
class IxUIDRef;
class ZTTagReader;
class ZTTagWriter;

class InImageItem : public ZTStruct {
public:
    // The content-copy bit that copies an image item.
    static constexpr int32_t kCopyImageContent = 0x2;
    // The version the program starts with, and the highest there is.
    static constexpr int16_t kCurrentVersion = 2;

    // The session's version new image items take. A value below 0 or above the current
    // version counts as the current version.
    static int16_t GetDefaultVersion();
    static void SetDefaultVersion(int32_t version);

    InImageItem();
    InImageItem(const InImageItem &other);
    ~InImageItem() override;
    InImageItem &operator=(const InImageItem &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InImageItem &other) const;
    bool operator!=(const InImageItem &other) const { return !(*this == other); }

    // Copies everything when the flags hold kCopyImageContent, else nothing.
    void CopyValues(const InImageItem &source, int32_t flags);

    const ZTString &GetFilePath() const { return m_filePath; }
    void SetFilePath(const ZTString &path) { m_filePath = path; }
    InMatrix &GetImageMatrix() { return m_imageMatrix; }
    const InMatrix &GetImageMatrix() const { return m_imageMatrix; }
    void SetImageMatrix(const InMatrix &matrix) { m_imageMatrix = matrix; }
    const ZTRealRect &GetBounds() const { return m_bounds; }
    void SetBounds(const ZTRealRect &bounds) { m_bounds = bounds; }
    InClipSettings &GetClipSettings() { return m_clipSettings; }
    const InClipSettings &GetClipSettings() const { return m_clipSettings; }
    InPathGeometry &GetClipPath() { return m_clipPath; }
    const InPathGeometry &GetClipPath() const { return m_clipPath; }
    InStandOffContourWrapSettings &GetContourWrap() { return m_contourWrap; }
    const InStandOffContourWrapSettings &GetContourWrap() const { return m_contourWrap; }
    InFrameFittingOptions &GetFitting() { return m_fitting; }
    const InFrameFittingOptions &GetFitting() const { return m_fitting; }
    InGraphicLayerInfo &GetGraphicLayers() { return m_graphicLayers; }
    const InGraphicLayerInfo &GetGraphicLayers() const { return m_graphicLayers; }
    InPDFPlacePrefs &GetPDFPlacePrefs() { return m_pdfPlacePrefs; }
    const InPDFPlacePrefs &GetPDFPlacePrefs() const { return m_pdfPlacePrefs; }
    InGraphicAttribute &GetGraphicAttributes() { return m_graphicAttributes; }
    const InGraphicAttribute &GetGraphicAttributes() const { return m_graphicAttributes; }
    InXPGraphicAttribute &GetTransparencyAttributes() { return m_transparencyAttributes; }
    const InXPGraphicAttribute &GetTransparencyAttributes() const { return m_transparencyAttributes; }
    // Set when the image matrix's translation counts from the frame's top-left corner.
    bool IsBoundsRelative() const { return m_boundsRelative != 0; }
    void SetBoundsRelative(bool relative) { m_boundsRelative = relative ? 1 : 0; }
    int16_t GetVersion() const { return m_version; }
    void SetVersion(int16_t version) { m_version = version; }
    // Escaped as object style names are; this value only carries it.
    const ZTWString &GetObjectStyleName() const { return m_objectStyleName; }
    void SetObjectStyleName(const ZTWString &name) { m_objectStyleName = name; }

private:
    // Member ids in the stream.
    enum : int16_t {
        kFilePath = 1,
        kImageMatrix = 2,
        kBoundsLeft = 3,
        kBoundsTop = 4,
        kBoundsRight = 5,
        kBoundsBottom = 6,
        kClipSettings = 7,
        kClipPath = 8,
        kContourWrap = 9,
        kFitting = 10,
        kGraphicLayers = 11,
        kPDFPlacePrefs = 12,
        kGraphicAttributes = 13,
        kBoundsRelative = 14,
        kVersion = 15,
        kTransparencyAttributes = 16,
        kObjectStyleName = 17,
    };

    ZTString m_filePath;
    InMatrix m_imageMatrix;
    ZTRealRect m_bounds;
    InClipSettings m_clipSettings;
    InPathGeometry m_clipPath;
    InStandOffContourWrapSettings m_contourWrap;
    InFrameFittingOptions m_fitting;
    InGraphicLayerInfo m_graphicLayers;
    InPDFPlacePrefs m_pdfPlacePrefs;
    InGraphicAttribute m_graphicAttributes;
    int16_t m_boundsRelative = 0;
    int16_t m_version;
    InXPGraphicAttribute m_transparencyAttributes;
    ZTWString m_objectStyleName;
};
