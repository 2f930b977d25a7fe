// "Configure perspective": one palette set's name and which palettes and palette buttons it
// shows. The palettes are listed by their menu group (groups in the menu's order, then palettes
// of no group); only configurable entries are listed. The dialog fills the row; the caller stores
// it. Confirming the set in force puts it in force at once.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCData2.h"
#include "datamodel/uicData.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxDialog.h"

#include <cstdint>
#include <vector>

class IxCheckBox;
class IxEdit;
class IxListBox;
class IxPaletteConfig;
class VeskLayoutAppImpl;

// The palettes of the working set, a row each (key: index into the shown palettes).
class EditPaletteSetPaletteListData : public MCData2 {
public:
    enum : int32_t { kName = 1, kVisible = 2 };

    [[nodiscard]] int32_t SetColumns();
    // The configurable palettes of the set, grouped; with onlyVisible, hidden ones are left out.
    [[nodiscard]] int32_t Fill(IxPaletteSetConfig &set, int32_t paletteId, int32_t onlyVisible);
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The selected palettes, in row order.
    std::vector<IxPaletteConfig *> GetSelectedPalettes() const;
    [[nodiscard]] int32_t SelectPalette(int32_t paletteId);
    const std::vector<IxPaletteConfig *> &GetPalettes() const { return m_palettes; }

private:
    std::vector<IxPaletteConfig *> m_palettes;
};

// The buttons of one palette (key: index into its control list; configurable ones only).
class EditPaletteSetListBoxData : public MCData2 {
public:
    enum : int32_t { kName = 2, kVisible = 3 };

    [[nodiscard]] int32_t SetColumns();
    [[nodiscard]] int32_t SetPalette(IxPaletteConfig *palette);
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The control ids of the selected rows.
    std::vector<int32_t> GetSelectedControls() const;
    // The palette's answer; 1 for an id it does not list, 0 with no palette shown.
    int32_t IsControlVisible(int32_t controlId) const;
    void SetControlVisible(int32_t controlId, int32_t visible);

private:
    IxPaletteConfig *m_palette = nullptr;
};

class DlgEditPaletteSet : public IxDialog {
public:
    static constexpr int32_t kWindowId = 0xAD3A3;
    static constexpr int32_t kResourceId = 20195;
    static constexpr int32_t kTitleTextId = (261 << 16) | 1;
    static constexpr int32_t kName = 0xAD5C9;
    static constexpr int32_t kOnlyVisible = 0xAD5CA;
    static constexpr int32_t kPalettes = 0xAD5CB;
    static constexpr int32_t kPaletteVisible = 0xAD5CC;
    static constexpr int32_t kControls = 0xAD5CD;
    static constexpr int32_t kControlVisible = 0xAD5CE;
    static constexpr int32_t kNameLimit = 80;

    explicit DlgEditPaletteSet(VeskLayoutAppImpl *app);
    ~DlgEditPaletteSet() override;

    // The set in force, a copy of the row (an empty one for a new set), the names the set may not
    // take and the one palette to edit (-1 for the whole set).
    [[nodiscard]] int32_t Setup(const uicKeyObj &current, const uicData &row, const LBArray2 &otherNames,
                                int32_t paletteId);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;

    const uicData &GetRow() const { return m_row; }
    IxPaletteSetConfig &GetConfiguration() { return m_config; }
    EditPaletteSetPaletteListData *GetPaletteData() const { return m_paletteData; }
    EditPaletteSetListBoxData *GetControlData() const { return m_controlData; }

private:
    [[nodiscard]] int32_t LoadConfiguration();
    [[nodiscard]] int32_t StoreRow(const ZTWString &name);
    void ShowSelectedPalette();
    ZTWString NameText() const;

    VeskLayoutAppImpl *m_app;
    uicKeyObj m_current;
    uicData m_row;
    LBArray2 m_otherNames;
    int32_t m_paletteId = -1;
    IxPaletteSetConfig m_config;
    int32_t m_modified = 0;
    IxEdit *m_name = nullptr;
    IxCheckBox *m_onlyVisible = nullptr, *m_paletteVisible = nullptr, *m_controlVisible = nullptr;
    IxListBox *m_palettes = nullptr, *m_controls = nullptr;
    EditPaletteSetPaletteListData *m_paletteData = nullptr;
    EditPaletteSetListBoxData *m_controlData = nullptr;
};
