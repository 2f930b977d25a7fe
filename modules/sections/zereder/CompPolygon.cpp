#include "modules/sections/zereder/CompPolygon.h"

CompPolygon::CompPolygon(const ZTRealPolygon &polygon, int32_t komkey, int32_t prokey, int32_t kavkey, int32_t page)
    : ZTRealPolygon(polygon), komkeyi(komkey), prokeyi(prokey), kavkeyi(kavkey), nFirstPage(page), nLastPage(page) {}

CompPolygon::~CompPolygon() = default;
