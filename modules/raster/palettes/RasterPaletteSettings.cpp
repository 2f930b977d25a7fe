/*
 * Moves the display options of two palettes between their structs and a ZTWConfig. Load takes no
 * notice of a read error, so each field ends up with some value, while Save returns the first
 * non-zero code and skips the keys after it; the keys before it have then already been set.
 */
#include "modules/raster/palettes/RasterPaletteSettings.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"

#include <cstdint>

namespace raster_palette_settings {

bool Flag(ZTWConfig &config, const char *key, bool fallback) {
    // GetBool works on an int32_t, so the default goes in as 1 or 0 and a non-zero result counts
    // as true.
    int32_t value = fallback ? 1 : 0;
    ZTDiscard(config.GetBool(key, value, value), "a setting that cannot be read keeps its default");
    return value != 0;
}

int32_t Number(ZTWConfig &config, const char *key, int32_t fallback) {
    int32_t value = fallback;
    ZTDiscard(config.GetLong(key, value, fallback), "a setting that cannot be read keeps its default");
    return value;
}

} // namespace raster_palette_settings

using namespace raster_palette_settings;

void ElementLayoutsSettings::Load(ZTWConfig &config) {
    showPreview = Flag(config, "ShowPreview", true);
    showCategoryList = Flag(config, "ShowCategoryList", true);
}

int32_t ElementLayoutsSettings::Save(ZTWConfig &config) const {
    if (const int32_t rc = config.SetBool(ZTWString(u"ShowPreview"), showPreview ? 1 : 0))
        return rc;
    return config.SetBool(ZTWString(u"ShowCategoryList"), showCategoryList ? 1 : 0);
}

void PageLayoutsSettings::Load(ZTWConfig &config) {
    treeHeight = Number(config, "TreeHeight", 100);
    // The key has the same spelling in Save; changing it in one place alone would make Load miss
    // the saved height and use 100.
    fieldListHeight = Number(config, "FieldListHight", 100);
    showFieldList = Flag(config, "ShowFieldList", true);
}

int32_t PageLayoutsSettings::Save(ZTWConfig &config) const {
    if (const int32_t rc = config.SetLong(ZTWString(u"TreeHeight"), treeHeight))
        return rc;
    if (const int32_t rc = config.SetLong(ZTWString(u"FieldListHight"), fieldListHeight))
        return rc;
    return config.SetBool(ZTWString(u"ShowFieldList"), showFieldList ? 1 : 0);
}
