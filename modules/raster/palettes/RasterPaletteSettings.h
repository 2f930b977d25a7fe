// What the element-layouts and page-layouts palettes keep in their INI sections between runs
// (the section, named after the palette's class, is chosen by the palette framework).
#pragma once

#include <cstdint>

class ZTWConfig;

struct ElementLayoutsSettings {
    bool showPreview = true;
    bool showCategoryList = true;

    // "ShowPreview" and "ShowCategoryList", shown when missing.
    void Load(ZTWConfig &config);
    [[nodiscard]] int32_t Save(ZTWConfig &config) const;
};

struct PageLayoutsSettings {
    int32_t treeHeight = 100;
    int32_t fieldListHeight = 100;
    bool showFieldList = true;

    // "TreeHeight" and "FieldListHight" (100 when missing) and "ShowFieldList" (shown).
    void Load(ZTWConfig &config);
    [[nodiscard]] int32_t Save(ZTWConfig &config) const;
};
