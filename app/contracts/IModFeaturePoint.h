// The contract of ModFeaturePoint: the frame test the placeholder palette enables its button by
// and the rebuilding of one frame or of every feature-point frame of a document.
#pragma once

#include <cstdint>

class IxUIDRef;

class IModFeaturePoint {
public:
    virtual ~IModFeaturePoint() = default;
    // Whether the frame shows the element's feature-point component in a database document whose
    // text the user may change.
    [[nodiscard]] virtual bool IsFeaturePointFrame(const IxUIDRef &document, const IxUIDRef &frame) = 0;
    // The frame's feature points rebuilt from the element's articles; the frame is untouched when
    // nothing changed or on an error, which is returned.
    [[nodiscard]] virtual int32_t UpdateFeaturePoints(const IxUIDRef &document, const IxUIDRef &frame) = 0;
    // Every feature-point frame of the document; the errors of single frames are logged.
    [[nodiscard]] virtual int32_t UpdateAllFeaturePoints(const IxUIDRef &document) = 0;
    // The module's document command over every feature-point frame (CmdUpdateFeaturePoints,
    // which asks the user's right on the document's text first), run nested; its result.
    [[nodiscard]] virtual int32_t RunUpdateFeaturePoints(const IxUIDRef &document) = 0;
};
