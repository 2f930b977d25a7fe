// "Column configuration": the layout of one list of the palettes, a grid row per column of the
// target list: its order, visibility, alignment, colour and filter. Nothing reaches the target
// list before OK; OK writes every row back and gives the columns the grid's order.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCInplData2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/ColumnConfig.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>
#include <vector>

class IxCheckBox;
class IxImageButton;
class IxPrimitiveRect;
class IxPrimitiveRender;
class IxListBox;
class IxViewConfig;
class MCDataBas2;
class ZTKeyArr;

class ColumnConfigListData : public MCInplData2 {
public:
    // The grid's columns.
    enum : int32_t { kTitle = 0, kVisible, kAlignment, kColor, kColorName, kFilterMode, kFilter };
    // The target column's flags: bits 0-1 alignment (1 left, 2 right, 3 centred), 4 hidden.
    static constexpr int32_t kHidden = 4;

    struct Row {
        int32_t key = -1;
        ZTWString title;
        int32_t id = 0;
        int32_t flags = 0;
        uint16_t red = 255, green = 255, blue = 255;
        ZTWString filter;
        int32_t filterMode = 0;
    };

    ColumnConfigListData();
    ~ColumnConfigListData() override;

    // In palette-set mode the grid has the title and visibility columns only; set before SetColumns.
    void SetPaletteSetMode(int32_t mode) { m_paletteSetMode = mode; }
    int32_t GetPaletteSetMode() const { return m_paletteSetMode; }
    [[nodiscard]] int32_t SetColumns();
    // The rows become the grid's rows, with their cells' texts; Modified is left alone.
    [[nodiscard]] int32_t SetArrays(const std::vector<Row> &rows);
    const std::vector<Row> &GetArrays() const { return m_rows; }

    [[nodiscard]] int32_t SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) override;
    [[nodiscard]] int32_t SetCellText(int32_t columnId, int32_t rowKey, const ZTWString &text) override;
    // The colour name offers the row's own colour beside "<none>".
    [[nodiscard]] int32_t GetCellChoices(int32_t columnId, int32_t rowKey, LBArray2 &choices,
                                         int32_t &current) override;
    // The colour button: the system colour chooser on the row's colour.
    void OnCellButton(int32_t columnId, int32_t rowKey) override;
    // The colour cell's swatch; none for white.
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;
    // Rows dragged onto position `target`: the dragged rows, in their order, go before the
    // unselected row that was there.
    int32_t CanMoveRows() override { return m_rows.size() >= 2 ? 1 : 0; }
    [[nodiscard]] int32_t MoveRows(int32_t target, const ZTKeyArr &rows) override;

    // Selected grid rows, ascending.
    void GetSelectedRows(ZTKeyArr &rows) const;
    int32_t CanMoveUp() const;
    int32_t CanMoveDown() const;
    [[nodiscard]] int32_t MoveUp();
    [[nodiscard]] int32_t MoveDown();
    int32_t IsRowVisible(int32_t row) const;
    void SetRowVisible(int32_t row, int32_t visible);

    int32_t Modified = 0;

private:
    [[nodiscard]] int32_t Move(int32_t step);
    ZTWString Text(int32_t textId) const;

    [[nodiscard]] int32_t ShowRows(const std::vector<Row> &rows, const std::vector<int32_t> &selected);

    std::vector<Row> m_rows;
    int32_t m_paletteSetMode = 0;
    IxPrimitiveRect *m_swatch = nullptr;
    IxPrimitiveRender *m_swatchRender = nullptr;
    LBArray2 m_visibility, m_alignment, m_colorNames, m_filterModes;
};

class DlgColumnConfig : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgColumnConfig;
    static constexpr int32_t kResourceId = view_column_config::kView;
    static constexpr int32_t kTitleTextId = (189 << 16) | 1;
    static constexpr int32_t kPaletteSetTitleTextId = (262 << 16) | 155;

    DlgColumnConfig();
    ~DlgColumnConfig() override;

    // The list whose columns the dialog configures, the palette set's view of that list (or
    // null) and the palette-set mode, in which the grid decides which columns the set shows;
    // none is owned.
    void Setup(MCDataBas2 *target, IxViewConfig *view = nullptr, int32_t paletteSetMode = 0);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    void GetSizeLimits() override;
    // The grid takes the room; the controls below it follow the bottom edge, OK and Cancel the
    // bottom right corner.
    void OnResize(int32_t width, int32_t height) override;

    ColumnConfigListData *GetGridData() const { return m_data; }
    // Writes the rows into the target and, outside palette-set mode, gives its columns the rows'
    // order; in palette-set mode each keyed column's visibility goes into the view. 0 or the
    // first error.
    [[nodiscard]] static int32_t WriteBack(const std::vector<ColumnConfigListData::Row> &rows, MCDataBas2 &target,
                                           IxViewConfig *view = nullptr, int32_t paletteSetMode = 0);

private:
    MCDataBas2 *m_target = nullptr;
    IxViewConfig *m_view = nullptr;
    int32_t m_paletteSetMode = 0;
    ColumnConfigListData *m_data = nullptr;
    IxImageButton *m_up = nullptr;
    IxImageButton *m_down = nullptr;
    IxListBox *m_grid = nullptr;
    IxCheckBox *m_visible = nullptr;
};
