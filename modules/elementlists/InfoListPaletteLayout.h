#pragma once
// What the article, attribute, price and index palettes share: a button row over one list, the
// list's column layout kept in the palette's settings, and the edition that edits product data
// elsewhere.
#include <cstdint>
#include <functional>

class DataModelFactory;
class IxListBox;
class IxPaletteConfig;
class IxStorageWriter;
class IxWindow;
class MCData2;
class PlhMessage;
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

// The model's row of a list cell a placeholder may be dragged from: the list's current cell (its
// row is the model's, the header row left out), a column, and a database document in front; -1
// otherwise.
[[nodiscard]] int32_t PlaceholderDragRow(DataModelFactory *factory, int32_t row, int32_t column);

// The placeholder of the list's current cell, as fill describes it, written as drag data of the
// kind; 1 when written.
[[nodiscard]] int32_t WriteCurrentCellDrag(IxListBox *list, int32_t kind, IxStorageWriter &data,
                                           const std::function<bool(int32_t row, int32_t column, PlhMessage &message)> &fill);

} // namespace info_list_palette
