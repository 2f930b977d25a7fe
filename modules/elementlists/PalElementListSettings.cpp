#include "modules/elementlists/PalElementListSettings.h"

#include "base/core/list/MCDataBas2.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTString.h"

#include <algorithm>
#include <string>

namespace pal_element_list_settings {

// The least width either side of the vertical splitter keeps.
constexpr int32_t kSideMinimum = 103;

} // namespace pal_element_list_settings

void PalElementListLayout::Read(ZTConfig &section) {
    ZTDiscard(section.GetLong("VertSplitterX", vertSplitterX, 0), "a missing key keeps the built-in layout");
    ZTDiscard(section.GetBool("ShowCompList", showCompList, 1), "a missing key shows the list");
    ZTDiscard(section.GetBool("ShowCompThumbs", showCompThumbs, 1), "a missing key shows the thumbnails");
    ZTDiscard(section.GetLong("HorSplitter1Y", horSplitter1Y, 0), "a missing key keeps the built-in layout");
    ZTDiscard(section.GetLong("HorSplitter2Y", horSplitter2Y, 0), "a missing key keeps the built-in layout");
}

void PalElementListLayout::Write(ZTConfig &section, bool vertical, bool horizontal1, bool horizontal2) const {
    ZTDiscard(section.SetBool("ShowCompList", showCompList), "an unwritable file keeps the old layout");
    ZTDiscard(section.SetBool("ShowCompThumbs", showCompThumbs), "an unwritable file keeps the old layout");
    if (vertical)
        ZTDiscard(section.SetLong("VertSplitterX", vertSplitterX), "an unwritable file keeps the old layout");
    if (horizontal1)
        ZTDiscard(section.SetLong("HorSplitter1Y", horSplitter1Y), "an unwritable file keeps the old layout");
    if (horizontal2)
        ZTDiscard(section.SetLong("HorSplitter2Y", horSplitter2Y), "an unwritable file keeps the old layout");
}

ElementTreeNodeColumns ElementTreeNodeColumns::Defaults() {
    ElementTreeNodeColumns columns;
    columns.levels[ElementTreeCtrlLoader::kElementLevel] = {4, 1, 4, 0};
    columns.levels[ElementTreeCtrlLoader::kArticleLevel] = {2, 3, 2, 0};
    columns.levels[ElementTreeCtrlLoader::kPriceLevel] = {1, 1, 2, 0};
    columns.levels[ElementTreeCtrlLoader::kAttributeLevel] = {1, 1, 2, 0};
    return columns;
}

ElementTreeNodeColumns NodeColumnsOf(MCDataBas2 *elements, MCDataBas2 *articles, MCDataBas2 *prices,
                                     MCDataBas2 *attributes) {
    ElementTreeNodeColumns out = ElementTreeNodeColumns::Defaults();
    MCDataBas2 *models[ElementTreeCtrlLoader::kLevels] = {elements, articles, prices, attributes};
    for (int32_t level = 0; level < ElementTreeCtrlLoader::kLevels; ++level) {
        MCDataBas2 *model = models[level];
        if (!model)
            continue;
        int32_t position = model->GetSortColumn();
        if (position < 0 || position >= model->GetColumnCount())
            position = 0;
        out.levels[level] = {model->GetColumnIdAt(position), model->GetColumnIdAt(0), model->GetColumnIdAt(1),
                             model->m_sortDescending ? 1 : 0};
    }
    return out;
}

int32_t ReadNodeColumns(ZTConfig &section, MCDataBas2 *elements, MCDataBas2 *articles, MCDataBas2 *prices,
                        MCDataBas2 *attributes, ElementTreeNodeColumns &out) {
    out = ElementTreeNodeColumns::Defaults();
    MCDataBas2 *models[ElementTreeCtrlLoader::kLevels] = {elements, articles, prices, attributes};
    MCDataBas2 *stored[ElementTreeCtrlLoader::kLevels] = {};
    for (int32_t level = 0; level < ElementTreeCtrlLoader::kLevels; ++level) {
        MCDataBas2 *model = models[level];
        if (!model)
            continue;
        if (const int32_t rc = model->LoadLayout(section))
            return rc;
        // A list whose layout was never written keeps its level's default names: its built-in
        // first columns are not the names the tree shows by default.
        ZTString sort;
        const std::string key = std::string(model->GetName().GetText()) + "SortColIndex";
        if (section.GetString(key.c_str(), sort, "") > 0)
            stored[level] = model;
    }
    out = NodeColumnsOf(stored[0], stored[1], stored[2], stored[3]);
    return 0;
}

int32_t ClampVerticalSplitter(int32_t x, int32_t paletteWidth, int32_t splitterWidth) {
    using pal_element_list_settings::kSideMinimum;
    return std::min(std::max(x, kSideMinimum), paletteWidth - splitterWidth - kSideMinimum);
}
