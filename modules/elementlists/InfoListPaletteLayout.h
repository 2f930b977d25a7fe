#pragma once
// What the article, attribute, price and index palettes share: a button row over one list, the
// list's column layout kept in the palette's settings, and the edition that edits product data
// elsewhere.
#include <cstdint>

class DataModelFactory;
class IxListBox;
class IxPaletteConfig;
class IxWindow;
class MCData2;
class ZTKeyArr;
class ZTWConfig;

namespace info_list_palette {

// The edition whose users edit articles, attributes and prices outside the layout client.
bool OutsideEditing(DataModelFactory *factory);

// The button row laid out from the palette's entry within the width, the list filling the rest
// below it; a row that cannot be laid out is shown and moves nothing.
void LayOutButtonsAndList(IxWindow *palette, const ZTKeyArr &buttons, const IxPaletteConfig &config, int32_t width,
                          int32_t height, IxListBox *list);

// The list's column layout read from or kept in the palette's settings; nothing without a model.
void LoadListLayout(MCData2 *model, ZTWConfig &config);
void SaveListLayout(MCData2 *model, ZTWConfig &config);

} // namespace info_list_palette
