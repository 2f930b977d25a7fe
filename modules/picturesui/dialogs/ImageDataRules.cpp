#include "modules/picturesui/dialogs/ImageDataRules.h"

#include "base/core/string/ZTUtf8.h"
#include "datamodel/bldData.h"

#include <cstdio>

namespace vesk::modPict {

namespace image_data_rules {

ZTWString Widen(const char *text) {
    return ZTWStringFromUTF8(ZTString(text));
}

template <class... Args> ZTWString Printed(const char *format, Args... args) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return Widen(buffer);
}

// Tenths of a millimetre of a pixel count at a resolution, rounded.
long Tenths(int32_t pixels, int32_t dpi) {
    return long(double(pixels) * 254.0 / dpi + 0.5);
}

} // namespace image_data_rules

ImageInfoLines MakeImageInfoLines(const bldData *row) {
    using namespace image_data_rules;
    ImageInfoLines info;
    if (!row)
        return info;
    info.lines[0] = Printed("%ld x %ld pixels", long(row->bldbrei), long(row->bldhoei));
    if (row->bldaufi <= 0) {
        info.lines[1] = Printed("%.1f x %.1f mm", row->bldphwf, row->bldphhf);
    } else {
        const long width = Tenths(row->bldbrei, row->bldaufi), height = Tenths(row->bldhoei, row->bldaufi);
        info.lines[1] = Printed("%ld.%ld x %ld.%ld mm", width / 10, width % 10, height / 10, height % 10);
    }
    info.lines[2] = Printed("%ld dpi, %ld bits", long(row->bldaufi), long(row->blddeps));
    info.lines[3] = Printed("%.1f KB", double(row->bldfszi) / 1024.0);
    info.lines[4] = ZTWString(u"Format: ");
    info.lines[4] += row->bldftyc;
    return info;
}

int32_t NameCharactersAllowed(const ZTWString &name, int32_t mode, int32_t namesForOpi) {
    if (name.GetLength() == 0 || mode < kModeImport || mode > kModeArchiveCopy)
        return 1;
    if (namesForOpi != 1 && namesForOpi != 4)
        return 1;
    for (const char16_t *c = kOpiForbiddenCharacters; *c; ++c)
        if (name.FindChar(*c) >= 0)
            return 0;
    return 1;
}

int32_t NameLengthValid(const ZTWString &name, int32_t mode, int32_t mayEditType) {
    if (mode != kModeEdit)
        return 1;
    return name.GetLength() >= 1 && name.GetLength() <= 250 && mayEditType ? 1 : 0;
}

int32_t VisibleForAllEntry(int16_t hidden) {
    return hidden == 1 ? 0 : hidden == 0 ? 1 : 2;
}

int16_t StoredHiddenFlag(int16_t rowValue, int32_t popupShown, int32_t entry) {
    if (!popupShown)
        return rowValue;
    return entry == 1 ? 0 : entry == 0 ? 1 : 2;
}

} // namespace vesk::modPict
