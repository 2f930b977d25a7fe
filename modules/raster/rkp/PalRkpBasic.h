// The element-layout editor's "Basic" tab: whether new components are created for the selected
// raster component's category, how matching components are arranged (the eight alignment
// buttons, several lines, offsets, stacking), copy-text handling, adaptability and unplaced
// components. The page edits the component's row in place; the options' rules are
// RkpBasicOptions'.
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/PalRkpBasic.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"
#include "modules/raster/editing/RkpBasicOptions.h"

#include <cstdint>
#include <functional>

class IxCheckBox;
class IxEdit;
class IxImageButton;
class IxPopup;
class rkpData;

class PalRkpBasic : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalRkpBasic;
    static constexpr int32_t kResourceId = view_pal_rkp_basic::kView;
    static constexpr int32_t kEditorWindowId = inid::kWindowDlgEditRasterElement;
    static constexpr int32_t kTitleTextId = 0x820029;

    // What the page asks of the editor: the selected component's category type (1 text ... 5
    // logo, 0 unknown), the copy-text setting ("CopytextBoxesAtEveryElement") and the OK check.
    struct Editor {
        std::function<int32_t()> categoryType;
        std::function<bool()> copyTextSetting;
        std::function<void()> revalidate;
    };

    explicit PalRkpBasic(Editor editor);
    ~PalRkpBasic() override = default;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalRkpBasic"); }

    // The row (not owned) becomes the current component and is shown.
    void SetComponent(rkpData *row);
    void Resize(int32_t width, int32_t height);
    bool AreRelationsAllowed() const;
    bool IsArrangeMatchingChecked() const;
    // 0 after CreateControls, else the reason the controls are missing.
    int32_t GetCreateResult() const { return m_createResult; }
    int32_t GetAlignment() const { return m_state.alignment; }

private:
    void ShowComponent();
    void ShowOffsets();
    void UpdateAlignmentIcons();
    void ApplyArrangement();
    // The offset edit's text into its column; the unit popup's change rewrites the text first.
    void TakeOffset(bool horizontal, bool unitChanged);
    IxCheckBox *Box(int32_t id) const;
    void Check(int32_t id, bool on);
    bool Checked(int32_t id) const;

    Editor m_editor;
    rkpData *m_row = nullptr;
    RkpBasicOptions::BasicState m_state;
    LBArray2 m_units;
    int32_t m_horizontalUnit = 0, m_verticalUnit = 0;
    int32_t m_createResult = 0;
    bool m_controls = false;
    // Set while the page writes into its own controls.
    bool m_showing = false;
};
