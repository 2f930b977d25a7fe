// The clipping-path settings of an image, as the host's clipping interface reports them.
// Type 0 is no clipping; type -1 says that no settings were given, so that the importer
// chooses the clipping itself; only then do the other members mean anything.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InClipSettings : public ZTStruct {
public:
    InClipSettings();
    InClipSettings(const InClipSettings &other);
    ~InClipSettings() override;
    InClipSettings &operator=(const InClipSettings &other);

    int32_t Clear() override;
    // No clipping, whatever the other members hold.
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InClipSettings &other) const;
    bool operator!=(const InClipSettings &other) const { return !(*this == other); }

    // The type, 0 when unset.
    int16_t GetClipType() const { return clipType == -1 ? 0 : clipType; }
    bool IsUnset() const { return clipType == -1; }
    // Cleared, with the type -1.
    void SetUnset();

    int16_t clipType = 0;
    double tolerance = 0.0;
    double inset = 0.0;
    // 0 to 255.
    int32_t threshold = 0;
    int32_t invert = 0;
    int32_t highResolution = 0;
    int32_t allowHoles = 0;
    int32_t restrictToFrame = 0;
    // -1 for none.
    int16_t alphaIndex = -1;
    // Type 3 clips by this path of the image; -1 is the image's own clipping path.
    int16_t embeddedPathIndex = -1;

private:
    // Member ids in the stream.
    enum : uint16_t {
        kClipType = 1201,
        kTolerance = 1202,
        kInset = 1203,
        kThreshold = 1204,
        kInvert = 1205,
        kHighResolution = 1206,
        kAllowHoles = 1207,
        kRestrictToFrame = 1208,
        kAlphaIndex = 1209,
        kEmbeddedPathIndex = 1210
    };
};
