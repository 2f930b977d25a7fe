// An overlay link (table lov): a named rectangle on a page that belongs to an element, perhaps
// to one catalogue variant and a component, and points to a linked object. The multimedia-link
// manager creates, changes and marks them in the overlay-link store (4702); mobile publishing
// reads their positions and sizes.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTUnknown.h"
#include "datamodel/lovData.h"
#include "managers/objects/LinkObject.h"

#include <cstdint>

class OverlayLink : public LinkObject<OverlayLink, lovData, 4581> {
public:
    // From a row: unchanged, with a kept state of 1.
    OverlayLink(ZTUnknown *context, const lovData &row) : LinkObject(context, row) {}
    OverlayLink(const OverlayLink &other) : LinkObject(other) {}
    OverlayLink &operator=(const OverlayLink &) = delete;

    // Points from the 16.16 columns; the page number widened with its sign.
    void GetPosition(double &x, double &y, int32_t &page) const;
    void GetSize(double &width, double &height) const;
};
