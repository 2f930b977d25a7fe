/*
 * Reduces an asset name to one path component in three ordered passes: characters are filtered,
 * ".." is removed, then the ends are trimmed.
 */
#include "modules/pictures/AssetFileName.h"

#include <string>

namespace asset_file_name {

bool IsTrimmed(char16_t unit) {
    return unit == u' ' || unit == u'.' || unit == u'\t';
}

} // namespace asset_file_name

bool AssetFileName::ToLocalName(const ZTWString &assetName, ZTWString &localName) {
    localName.Empty();
    std::u16string name;
    for (int32_t i = 0; i < assetName.GetLength(); ++i) {
        const char16_t unit = assetName.GetAt(i);
        // Separators go before the ".." search because dropping one can join dots: ".:." becomes
        // ".." here.
        if (unit == u'/' || unit == u'\\' || unit == u':')
            continue;
        name += unit < 0x20 || unit == 0x7F ? u'_' : unit;
    }
    // ".." is dropped wherever it stands, also where dropping one made another.
    for (size_t at = name.find(u".."); at != std::u16string::npos; at = name.find(u".."))
        name.erase(at, 2);
    size_t first = 0, last = name.size();
    while (first < last && asset_file_name::IsTrimmed(name[first]))
        ++first;
    while (last > first && asset_file_name::IsTrimmed(name[last - 1]))
        --last;
    // "..." ends up here: one dot survives the erasing and is trimmed, so the caller gets false
    // and an empty localName.
    if (first == last)
        return false;
    name = name.substr(first, last - first);
    localName = ZTWString(name.c_str(), static_cast<int32_t>(name.size()));
    return true;
}
