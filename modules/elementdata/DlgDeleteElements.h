// Asked before the element list deletes its selected elements: in all their variants, and
// permanently instead of only marking them deleted. The caller says beforehand which of the two
// may be chosen; a switch that may not is unchecked and disabled, and its saved choice is kept.
#pragma once

#include "data/views/DeleteElements.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxButton;
class IxCheckBox;

class DlgDeleteElements : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgDeleteElements;
    static constexpr int32_t kResourceId = view_delete_elements::kView;
    // "Delete elements" (block 190, text 1).
    static constexpr int32_t kTitleTextId = (190 << 16) | 1;

    DlgDeleteElements(int32_t allVariantsAllowed, int32_t permanentAllowed);
    ~DlgDeleteElements() override;

    int32_t IsAllVariantsChecked() const;
    int32_t IsPermanentChecked() const;

    void CreateControls() override;
    void InitControls() override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override;

private:
    IxCheckBox *m_allVariants = nullptr;
    IxCheckBox *m_permanently = nullptr;
    IxButton *m_ok = nullptr;
    IxButton *m_cancel = nullptr;
    int32_t m_allVariantsAllowed;
    int32_t m_permanentAllowed;
};
