// Picks one entry of a drop-down list of keyed texts.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "data/views/DlgSelectPopup.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxPopup;

class DlgSelectPopup : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSelectPopup;
    static constexpr int32_t kResourceId = view_dlg_select_popup::kView;
    static constexpr int32_t kTitleTextId = (137 << 16) | 1;
    // Options: the popup cannot be changed; OK stays off.
    static constexpr int32_t kOptionLocked = 1;
    static constexpr int32_t kOptionNoOk = 2;

    DlgSelectPopup();

    // 0 keeps the resource's title.
    int32_t titleTextId = 0;
    // In and out: the chosen entry's key. A key no entry has is shown as an empty first row and
    // stays until the user chooses an entry; OK waits for that choice.
    int32_t selectedKey = 0;
    // OK also when the selection is the one given.
    int32_t allowUnchanged = 0;
    LBArray2 entries;

    void SetOption(int32_t key, int32_t on);
    [[nodiscard]] int32_t HasOption(int32_t key) const { return m_options.Find(key) >= 0 ? 1 : 0; }

    void CreateControls() override;
    void InitControls() override;
    void UpdateControls() override;
    void OnOk() override;

private:
    // The entry chosen in the popup, -1 for none.
    int32_t ChosenEntry() const;

    ZTKeyArr m_options;
    IxPopup *m_popup = nullptr;
};
