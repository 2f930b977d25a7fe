// The image browser's window settings in its INI section: the view, the usage and metadata
// lists with their heights, and the tree's split bar. Read when the host attaches the panel,
// written when it detaches it.
#pragma once

#include <cstdint>

class ZTWConfig;

namespace vesk::modPict {

struct ImageBrowserSettings {
    int32_t thumbnailView = 1;
    int32_t showUsage = 0;
    int32_t usageListHeight = 100;
    int32_t showMetaData = 0;
    int32_t metaDataListHeight = 100;
    // 0: no stored position.
    int32_t treeSplitterX = 0;

    // The section is the caller's (the window's class name); missing keys keep the defaults.
    void Load(ZTWConfig &settings);
    [[nodiscard]] int32_t Save(ZTWConfig &settings) const;
};

} // namespace vesk::modPict
