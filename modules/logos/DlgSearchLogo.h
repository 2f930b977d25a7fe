// "Search logos": how a name is matched, the text, case, whether variant names count, whether the
// tree shows every path to a found logo or only the shortest, and how results are highlighted.
// It searches nothing itself; the caller fills the fields, runs it and searches with what it
// returns. The highlighting is kept in the dialog's settings.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/SearchLogo.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxCheckBox;
class IxEdit;
class IxPopup;
class IxRadioGroup;

class DlgSearchLogo : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSearchLogo;
    static constexpr int32_t kResourceId = view_search_logo::kView;
    static constexpr int32_t kTitleText = 0x7E0001;
    enum : int32_t { kNoSearch = 0, kContains = 1, kBeginsWith = 2, kEndsWith = 3, kIsExactly = 4 };

    DlgSearchLogo();

    int32_t searchMode = kContains;
    ZTWString searchText;
    int32_t ignoreCase = 1;
    int32_t considerVariants = 0;
    int32_t showAllPaths = 1;
    // 0 none, 1 only one, 2 all.
    int32_t highlightType = 0;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgSearchLogo"); }

private:
    [[nodiscard]] int32_t FillSearchModes();
    [[nodiscard]] int32_t FillHighlightTypes();
    int32_t SelectedKey(const IxPopup *popup, const LBArray2 &list) const;

    IxPopup *m_mode = nullptr;
    IxEdit *m_text = nullptr;
    IxCheckBox *m_ignoreCase = nullptr;
    IxCheckBox *m_variants = nullptr;
    IxRadioGroup *m_paths = nullptr;
    IxPopup *m_highlight = nullptr;
    LBArray2 m_modes;
    LBArray2 m_highlights;
};
