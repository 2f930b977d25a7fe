// Which component types are taken over from the database, and how, when a layout variant becomes
// the current variant. The answer is a block of nine values that the document settings and the
// save carry unchanged to the component save.
#pragma once

#include "data/views/TransferComponents.h"
#include "ix/window/IxDialog.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class IxCheckBox;
class IxRadioGroup;

class DlgComponentMerge : public IxDialog {
public:
    static constexpr int32_t kBlockSize = 9;
    static constexpr int32_t kWindowId = inid::kWindowDlgComponentMerge, kResourceId = view_transfer_components::kView;
    static constexpr int32_t kTitleText = 0x770001;
    // The block's last value: what of the chosen types is transferred.
    enum : int32_t { kModeNone = 0, kModeContent = 2, kModeGeometry = 3, kModeBoth = 4 };

    // The starting block (nine values or null for zeros); the controls do not show it.
    explicit DlgComponentMerge(const int32_t *start = nullptr);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    ZTWString GetClassName() override;

    void GetTransferBlock(int32_t *destination) const;

private:
    IxCheckBox *m_boxes[5] = {};
    IxRadioGroup *m_mode = nullptr;
    int32_t m_block[kBlockSize] = {};
};
