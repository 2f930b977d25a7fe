// The ruler guides of spreads and pages: counted, read, made and deleted through the guide layers
// of the spread; guides the system made carry a tag greater than 0. Orientation 0 is a vertical
// guide (an x position), 1 a horizontal one (a y position); positions are in spread coordinates.
#pragma once

#include <cstdint>

#include "ix/objects/IxGuideInfo.h"
#include "platform/hostsim/sdk/UIDRef.h"

class InGuideUtils {
public:
    // The spread's own guides (not its pages') of the orientation; tagged only: tag above 0.
    static int32_t CountSpreadGuides(const UIDRef &spread, int16_t orientation, int32_t taggedOnly);
    // 0; the record gets the n-th such guide (position rounded to single precision), or 0.0 and 0.
    static int32_t GetSpreadGuide(const UIDRef &spread, int16_t orientation, int32_t n, IxGuideInfo &info);
    static int32_t CountPageGuides(const UIDRef &page, int16_t orientation, int32_t taggedOnly);
    static int32_t GetPageGuide(const UIDRef &page, int16_t orientation, int32_t n, IxGuideInfo &info);
    // A guide of the spread on the guide layer of the second document layer, at the record's
    // position; 0x90002 when the document has fewer than two layers, else the command's code.
    [[nodiscard]] static int32_t CreateSpreadGuide(const UIDRef &spread, int16_t orientation, const IxGuideInfo &info);
    // A guide of the page on the active layer's guide layer, the position taken from the page's
    // top left corner; codes as CreateSpreadGuide.
    [[nodiscard]] static int32_t CreatePageGuide(const UIDRef &page, int16_t orientation, const IxGuideInfo &info);
    // Deletes the n-th match (command 0xF02); 0 when there is none.
    [[nodiscard]] static int32_t DeleteSpreadGuide(const UIDRef &spread, int16_t orientation, int32_t taggedOnly,
                                                   int32_t n);
    [[nodiscard]] static int32_t DeletePageGuide(const UIDRef &page, int16_t orientation, int32_t taggedOnly,
                                                 int32_t n);
    // Command 0x2C21 with the state on every tagged guide of the spread's guide layers.
    [[nodiscard]] static int32_t SetTaggedSpreadGuidesState(const UIDRef &spread, int32_t state);
    // Command 0x2C21 with the state on every tagged guide of the document, spread by spread.
    [[nodiscard]] static int32_t SetTaggedGuidesState(const UIDRef &doc, int32_t state);
    // Guides the record's position outside the spread's pages: top and bottom always, left and
    // right on a one-page spread, else the left (flag set) or the right one; codes as above.
    [[nodiscard]] static int32_t CreateBleedingEdgeGuides(const UIDRef &spread, int32_t leftSide,
                                                          const IxGuideInfo &info);
    // Deletes every tagged guide of the page, last first.
    [[nodiscard]] static int32_t DeleteTaggedPageGuides(const UIDRef &page);
};
