// The target elements of a synchronisation by category, and whether components missing in them
// are made. The caller gives the candidate elements (name, element key) and reads the chosen keys
// and the "create missing" state after OK; Cancel leaves both empty.
#pragma once

#include "app/ui/SelectListBoxData.h"
#include "base/core/container/ZTKeyArr.h"
#include "data/views/SelectEleForCompSync.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxCheckBox;
class IxListBox;
class LBArray2;

class DlgSelectEleForCompSync : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSelectEleForCompSync;
    static constexpr int32_t kResourceId = view_select_ele_for_comp_sync::kView;
    static constexpr int32_t kTitleText = 0x1180001;
    static constexpr int32_t kColumnTitleText = 0x4000B;
    // "%lu element" and "%lu elements".
    static constexpr int32_t kElementText = 0x602A7;
    static constexpr int32_t kElementsText = 0x602A8;

    DlgSelectEleForCompSync();
    ~DlgSelectEleForCompSync() override;

    // 0 or the list's error.
    [[nodiscard]] int32_t SetElements(const LBArray2 &entries);
    // The chosen element keys into the caller's array and the "create missing" state.
    [[nodiscard]] int32_t GetResult(ZTKeyArr &keys, int32_t &createMissing) const;
    using IxDialog::GetResult;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;
    void UpdateControls() override;
    void OnActivate() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgSelectEleForCompSync"); }

private:
    SelectListBoxData m_model;
    ZTKeyArr m_chosenKeys;
    int32_t m_createMissing = 0;
    IxListBox *m_list = nullptr;
    IxCheckBox *m_create = nullptr;
};
