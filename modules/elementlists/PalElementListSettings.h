// What the element list palette keeps in its INI section "PalElementListNew": the splitter
// positions and the two show flags, and the tree's node columns, which follow the layouts of the
// palette's list models.
#pragma once

#include "modules/elementlists/ElementTreeCtrlLoader.h"

#include <cstdint>

class MCDataBas2;
class ZTConfig;

struct PalElementListLayout {
    static constexpr const char *kSection = "PalElementListNew";

    // 0: the built-in position stays.
    int32_t vertSplitterX = 0;
    int32_t showCompList = 1;
    int32_t showCompThumbs = 1;
    int32_t horSplitter1Y = 0;
    int32_t horSplitter2Y = 0;

    // From the section the configuration stands at; missing keys give the defaults.
    void Read(ZTConfig &section);
    // The splitter positions only for the splitters the palette has.
    void Write(ZTConfig &section, bool vertical, bool horizontal1, bool horizontal2) const;
};

// The tree's node columns per level: sort column, first and second name column, descending.
struct ElementTreeNodeColumns {
    ElementTreeCtrlLoader::LevelColumns levels[ElementTreeCtrlLoader::kLevels];

    // For a level whose list model is absent.
    static ElementTreeNodeColumns Defaults();
};

// The node columns of the models' present layouts: per level the column at the sort position (the
// first for none or one beyond its columns), the first two columns as the names, the direction.
ElementTreeNodeColumns NodeColumnsOf(MCDataBas2 *elements, MCDataBas2 *articles, MCDataBas2 *prices,
                                     MCDataBas2 *attributes);

// Each present model reads its layout from the section; one whose layout the section holds gives
// its level the column at its sort position (the first for none or one beyond its columns), its
// first two columns as the names and its direction, the others keep the defaults. 0 or the first
// model's error.
[[nodiscard]] int32_t ReadNodeColumns(ZTConfig &section, MCDataBas2 *elements, MCDataBas2 *articles, MCDataBas2 *prices,
                                      MCDataBas2 *attributes, ElementTreeNodeColumns &out);

// The stored x of the vertical splitter kept 103 from either side of the palette.
[[nodiscard]] int32_t ClampVerticalSplitter(int32_t x, int32_t paletteWidth, int32_t splitterWidth);
