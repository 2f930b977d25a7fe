/*
 * Holds the parts of the InfoListPalette template that do not depend on its type parameters:
 * placing the list, storing its columns and dragging a cell. A drag starts in
 * WriteCurrentCellDrag, which asks the control for its cell and calls the palette's fill function;
 * that one checks the cell through PlaceholderDragRow before the model describes it.
 */
#include "modules/elementlists/InfoListPaletteLayout.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/PlhMessage.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/registry/DataModelFactory.h"
#include "app/ui/ListLayoutConfig.h"

namespace info_list_palette {

namespace {
constexpr int16_t kOutsideEditingEdition = 4;
} // namespace

bool OutsideEditing(DataModelFactory *factory) {
    return factory && CentralConfig(factory).IsCustomer(kOutsideEditingEdition) != 0;
}

void LayOutButtonsAndList(IxWindow *palette, const ZTKeyArr &buttons, const IxPaletteConfig &config, int32_t width,
                          int32_t height, IxListBox *list) {
    int32_t barBottom = 0;
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(palette, buttons, config, width, barBottom)) {
        IxErrorAlert(rc);
        return;
    }
    if (!list)
        return;
    int32_t x = 0, y = 0;
    list->GetPosition(x, y);
    if (y != barBottom)
        list->MoveTo(x, barBottom);
    // The list keeps its left edge and takes what remains: at x 4 with barBottom 30, a palette of
    // 300 by 200 gives a list of 296 by 170.
    list->SetSize(width - x, height - barBottom);
}

void LoadListLayout(MCData2 *model, ZTWConfig &config) {
    if (!model)
        return;
    ListLayoutConfig section(config);
    ZTDiscard(model->LoadLayout(section), "a missing layout keeps the defined columns");
}

void SaveListLayout(MCData2 *model, ZTWConfig &config) {
    if (!model)
        return;
    ListLayoutConfig section(config);
    ZTDiscard(model->SaveLayout(section), "a layout not kept is defined anew");
}

int32_t PlaceholderDragRow(DataModelFactory *factory, int32_t row, int32_t column) {
    if (!factory || row < 0 || column < 0 || !GetFrontDocDbContext(factory))
        return -1;
    return row;
}

int32_t WriteCurrentCellDrag(IxListBox *list, int32_t kind, IxStorageWriter &data,
                             const std::function<bool(int32_t row, int32_t column, PlhMessage &message)> &fill) {
    if (!list)
        return 0;
    // Without a current cell the -1 values go on to fill, where PlaceholderDragRow turns them
    // down.
    int32_t row = -1, column = -1;
    // No cell leaves both at -1.
    ZTDiscard(list->GetCurrentCell(row, column), "the cell is told by its row and column");
    PlhMessage message(kind);
    if (!fill(row, column, message))
        return 0;
    // Turns the writer's 0 for success into 1. A failed write returns 0, the same as having
    // nothing to drag.
    return data.Write(message) == 0 ? 1 : 0;
}

} // namespace info_list_palette
