// The user's named crop formats, each a fixed size in pixels or an aspect ratio: new ones with a
// proposed name, renamed and changed ones, deleted ones. Entry 0 ("<none>") can be neither changed
// nor deleted. The caller hands copies in and, after OK, takes the edited list back.
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/EditCropRect.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "modules/components/CropRectData.h"

#include <cstdint>

class IxEdit;
class IxPopup;
class IxRadioGroup;

class DlgEditCropRect : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditCropRect;
    static constexpr int32_t kResourceId = view_edit_crop_rect::kView;
    static constexpr int32_t kTitleText = 0x9A0001;
    static constexpr int32_t kTextNew = 0x9A0004;
    static constexpr int32_t kTextChange = 0x9A0005;
    static constexpr int32_t kTextDelete = 0x9A0006;
    static constexpr int32_t kTextFixedSize = 0x9A0007;
    static constexpr int32_t kTextAspectRatio = 0x9A0008;
    static constexpr int32_t kTextSeparator = 0x9A0003;

    DlgEditCropRect();
    ~DlgEditCropRect() override = default;

    // Copies of the formats; the first failing copy is returned.
    [[nodiscard]] int32_t SetFormats(const CropRectDataArr &formats, int32_t selected);
    [[nodiscard]] int32_t GetFormats(CropRectDataArr &target, int32_t &selected) const;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(); }

private:
    void ReadInputs(int32_t &width, int32_t &height, int32_t &mode) const;
    void ShowFormat(int32_t index);
    void RefillPopup();
    bool IsChangeable() const { return m_selected != 0 && m_selected != -1; }
    // The names of every format but the one at skip (-1: none skipped).
    [[nodiscard]] int32_t NamesBut(int32_t skip, LBArray2 &names) const;
    [[nodiscard]] int32_t AddFormat();
    [[nodiscard]] int32_t ChangeFormat();
    void DeleteFormat();

    CropRectDataArr m_formats;
    LBArray2 m_entries;
    int32_t m_selected = -1;
    IxPopup *m_popup = nullptr;
    IxEdit *m_width = nullptr;
    IxEdit *m_height = nullptr;
    IxRadioGroup *m_modes = nullptr;
};
