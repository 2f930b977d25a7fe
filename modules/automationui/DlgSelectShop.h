// "Select shops": a project type, optionally one project, the shops that belong there and a job
// setting of the shop export; after OK one export job per chosen shop is queued.
#pragma once

#include "app/ui/SelectListBoxData.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/SelectShop.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>
#include <vector>

class IxListBox;
class IxPopup;
class IModuleApp;

// One offered shop.
struct ShopEntry {
    int32_t shop = 0;
    int32_t shopVariant = 0;
    int32_t variantType = 0;
    int32_t project = 0;
    ZTWString name;
    ZTWString variantTypeText;
};

class DlgSelectShop : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSelectShop;
    static constexpr int32_t kResourceId = view_select_shop::kView;
    static constexpr int32_t kTitleTextId = (273 << 16) | 1;
    static constexpr int16_t kShopExportType = 31;

    explicit DlgSelectShop(IModuleApp *app);
    ~DlgSelectShop() override;

    // The button that closed the dialog, as for every window.
    using IxDialog::GetResult;
    // After OK: the chosen shops (shoKeyObj) in list order and the job setting.
    [[nodiscard]] int32_t GetResult(ZTObjArr &shops, int32_t &jobSetting) const;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void UpdateControls() override;
    void GetSizeLimits() override;
    // The popups and the shop list follow the width, the list also the height; the settings row
    // stays at the bottom.
    void OnResize(int32_t width, int32_t height) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgSelectShop"); }

    [[nodiscard]] int32_t LoadData();
    [[nodiscard]] int32_t SelectProjectType(int32_t key);
    [[nodiscard]] int32_t FillShopList(int32_t project);

    const std::vector<ShopEntry> &GetEntries() const { return entries; }
    const LBArray2 &GetProjectTypes() const { return projectTypes; }
    const LBArray2 &GetProjects() const { return projects; }
    const LBArray2 &GetShopRows() const { return m_rows; }

private:
    IModuleApp *m_app;
    IxPopup *m_typePopup = nullptr;
    IxPopup *m_projectPopup = nullptr;
    IxListBox *m_list = nullptr;
    IxPopup *m_settingPopup = nullptr;
    int32_t projectType = -1;
    LBArray2 projectTypes;
    LBArray2 projects;
    LBArray2 jobSettings;
    ZTObjArr shops;
    std::vector<ShopEntry> entries;
    ShopListBoxData m_model;
    LBArray2 m_rows;
    ZTObjArr chosenShops;
    int32_t jobSetting = 0;
};
