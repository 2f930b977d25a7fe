// "Web Preview": the web templates the preview service offers, reloaded on request, and the
// preview of the context's current elements under the chosen template.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalWebPreviewList.h"
#include "host/values/InPlugInIds.h"
#include "modules/browser/ElementBrowserViews.h"
#include "modules/browser/WebPreviewListBoxData.h"

#include <cstdint>

class IxImageButton;
class IxListBox;
class IxPaletteConfig;
class IModuleApp;

class PalWebPreviewList : public PalBasePalette, public WebPreviewListView {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalWebPreviewList;
    static constexpr int32_t kResourceId = view_pal_web_preview_list::kView;
    static constexpr int32_t kParentWindowId = 4001;
    static constexpr int32_t kTitleText = 0xFA0001;
    static constexpr int32_t kConfigId = 70;
    // The list's double click.
    static constexpr int32_t kDoubleClick = 5;

    explicit PalWebPreviewList(IModuleApp &app);
    ~PalWebPreviewList() override;
    PalWebPreviewList(const PalWebPreviewList &) = delete;
    PalWebPreviewList &operator=(const PalWebPreviewList &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalWebPreviewList"); }
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override {
        LayoutControls(width, height, config);
    }
    // The buttons by the palette entry from the top left corner, the list below them.
    void LayoutControls(int32_t width, int32_t height, IxPaletteConfig &config);

    // The module's view: the window manager makes the palette.
    [[nodiscard]] int32_t Create() override { return 0; }
    void ShowPanel() override { PalBasePalette::ShowPanel(); }
    void HidePanel() override { PalBasePalette::HidePanel(); }

    [[nodiscard]] int32_t RefreshTemplates();
    // The first selected template's preview of the context's current elements; nothing without
    // the context module, a current element or a selected template.
    [[nodiscard]] int32_t ShowWebPreview();

    WebPreviewListBoxData &GetListData() { return m_listData; }
    int32_t AreControlsCreated() const { return m_controlsCreated; }

private:
    [[nodiscard]] int32_t RouteEvent(int32_t widgetId, int32_t event);

    IModuleApp &m_impl;
    IxListBox *m_list = nullptr;
    WebPreviewListBoxData m_listData;
    IxImageButton *m_refresh = nullptr;
    IxImageButton *m_preview = nullptr;
    int32_t m_controlsCreated = 0;
};

// The module's maker of the palette (the window manager owns it once made).
WebPreviewListView *MakeWebPreviewList(IModuleApp &app);
