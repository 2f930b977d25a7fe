// "Document check": the findings of the front document's checks (of every check of the session
// without one), filtered by category, checked again on demand and printed.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalLogList.h"
#include "host/values/InPlugInIds.h"
#include "modules/checklog/LogListData.h"

#include <cstdint>

class IxImageButton;
class IxListBox;
class IxPopup;
class IxStaticText;
class IModuleApp;
class ZTSelector2;

class PalLogList : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalLogList;
    static constexpr int32_t kResourceId = view_pal_log_list::kView;
    static constexpr int32_t kParentWindowId = 4001;
    static constexpr int32_t kTitleTextId = 0xDA0001;
    // The palette's entry in the palette set, by which the perspective shows or hides its buttons.
    static constexpr int32_t kConfigId = 13;
    static constexpr int32_t kListDoubleClick = 5;

    explicit PalLogList(IModuleApp &app);
    ~PalLogList() override;
    PalLogList(const PalLogList &) = delete;
    PalLogList &operator=(const PalLogList &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    // Without an entry in the palette set the buttons keep their places.
    void OnResize(int32_t width, int32_t height) override;
    // The buttons in rows by the palette's entry, the category row and the list below them.
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalLogList"); }

    // While shown and with the flag: Load.
    void Reload(int32_t flag);
    // The entries of the front database document, else of the front template document, else of
    // the whole session, with their categories; errors are shown.
    void Load(int32_t flag);
    void SetUserName(const ZTWString &name) { m_userName = name; }
    // Configure logged in, refresh with a front document too, print with rows.
    void UpdateControls() override;
    // The category chosen in the popup ("<all>" for every one) and the rows again.
    void SelectCategory(const ZTWString &category);
    // The on-demand check of the front document; 0 without one.
    [[nodiscard]] int32_t RunCheck();
    // The one selected entry's object brought to the user in the front document.
    [[nodiscard]] int32_t SelectEntry();
    // The configuration dialog on "Default"; OK stores the chosen configuration's checks.
    [[nodiscard]] int32_t Configure();
    // The list through the list printer, titled "Document check" and the status line.
    [[nodiscard]] int32_t Print();

    LogListData &GetListData() { return m_listData; }
    const LBArray2 &GetCategoryList() const { return m_categoryList; }
    const ZTWString &GetStatusText() const { return m_statusText; }
    const ZTWString &GetUserName() const { return m_userName; }
    int32_t CanRefresh() const { return m_canRefresh; }
    int32_t CanPrint() const { return m_canPrint; }
    int32_t CanConfigure() const { return m_canConfigure; }

private:
    // The categories of the selected entries, each with the index of its first entry; the list
    // is replaced only when every entry was read (0xE001E for a vanished one).
    [[nodiscard]] int32_t CollectCategories(const ZTSelector2 &selector);
    void FillCategoryPopup();
    ZTWString AllText() const;
    // The category row from y on, the list below it down to the status line.
    void LayoutBelowButtons(int32_t width, int32_t height, int32_t y);

    ZTWString m_userName;
    IxListBox *m_listBox = nullptr;
    LogListData m_listData;
    IxPopup *m_category = nullptr;
    IxStaticText *m_status = nullptr;
    IxStaticText *m_caption = nullptr;
    IxImageButton *m_configure = nullptr;
    IxImageButton *m_refresh = nullptr;
    IxImageButton *m_print = nullptr;
    LBArray2 m_categoryList;
    ZTWString m_statusText;
    int32_t m_canRefresh = 0;
    int32_t m_canPrint = 0;
    int32_t m_canConfigure = 0;
};
