// The slugs through which page items name database rows: a component, a template part, a logo, a
// raster assignment or element layout, an overlay. Items that were pasted somewhere new lose them,
// so that they no longer pass for the placed rows.
#pragma once

#include <cstdint>

class IxUIDRefList;
class ZTKeyArr;

// Removes those slugs from each item, except the storage types in keep (may be null); 0 or the
// first error.
[[nodiscard]] int32_t RemoveDatabaseSlugs(const IxUIDRefList &items, const ZTKeyArr *keep);
