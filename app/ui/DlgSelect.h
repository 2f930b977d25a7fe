// Lets the user pick keyed entries from one list: single or several, or only look at them.
// The caller's key array holds the preselection on the way in and the choice after OK.
#pragma once

#include "app/ui/SelectListBoxData.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/DlgSelect.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxControl;
class IxListBox;
class IxStaticText;
class LBArray2;

class DlgSelect : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSelect;
    static constexpr int32_t kResourceId = view_dlg_select::kView;
    // "%lu item" and "%lu items".
    static constexpr int32_t kItemTextId = (6 << 16) | 1843;
    static constexpr int32_t kItemsTextId = (6 << 16) | 1844;
    // Flags: 0 shows the entries only (the list disabled, OK always on); any other value asks
    // for a choice, which must not be empty unless kAllowEmpty is set.
    static constexpr int32_t kViewOnly = 0;
    static constexpr int32_t kAllowEmpty = 0x10;
    static constexpr int32_t kHideCancel = 0x20;

    explicit DlgSelect(int32_t titleTextId);
    ~DlgSelect() override;

    // 0 or the list's error.
    [[nodiscard]] int32_t Init(const LBArray2 &entries, ZTKeyArr *resultKeys, int32_t columnTitleTextId, int32_t flags,
                               const ZTWString &infoText);
    // Both ids, or 0 for the defaults.
    void SetItemCountTexts(int32_t singularTextId, int32_t pluralTextId);
    [[nodiscard]] int32_t GetSelectedKeys(ZTKeyArr &keys) const { return keys.CopyFrom(m_selectedKeys); }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;
    void OnActivate() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgSelect"); }

    // The list below the optional info line fills the window but for the margins and the
    // buttons; the image selection lays its list out the same way.
    static void ResizeList(IxControl *list, int32_t width, int32_t height, int32_t withInfo);

private:
    ZTWString m_infoText;
    ZTKeyArr *m_resultKeys = nullptr;
    ZTKeyArr m_selectedKeys;
    int32_t m_flags = 1;
    int32_t m_singularTextId = 0;
    int32_t m_pluralTextId = 0;
    SelectListBoxData m_model;
    IxStaticText *m_info = nullptr;
    IxListBox *m_list = nullptr;
};
