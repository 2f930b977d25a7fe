// The outline of one page item as a polygon: its closed frame paths flattened and moved by the
// given transformations, cut down to its image's clipping path where that applies.
#pragma once

#include <cstdint>

class InMatrixArr;
class InPageItem;
class IxUIDRef;
class ZTRealPolygon;
class ZTWriter;

// The output is emptied first and again on failure. A tolerance below 1 counts as 1; the logger
// (may be null) receives a trace of the clipping polygons.
[[nodiscard]] int32_t PageItemToPolygon(const IxUIDRef &document, const InPageItem &item, ZTRealPolygon &polygon,
                                        const InMatrixArr &transforms, double tolerance, int32_t useClipping,
                                        ZTWriter *logger);
