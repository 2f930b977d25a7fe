#include "modules/browser/PalWebPreviewList.h"

#include "app/core/ModContextPtr.h"
#include "app/core/ModElementPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "app/ui/ListLayoutConfig.h"

namespace pal_web_preview_list {

// "Refresh template list", "Show Web preview" and their pictures.
constexpr int32_t kRefreshTip = (6 << 16) | 844, kPreviewTip = (6 << 16) | 845;
constexpr int32_t kRefreshView = 10051, kPreviewView = 10044;
constexpr int32_t kRefreshIcon = 23555, kPreviewIcon = 23560;
// "%d web template", "%d web templates"
constexpr int32_t kOneTemplate = (6 << 16) | 693, kTemplates = (6 << 16) | 694;

} // namespace pal_web_preview_list

namespace pwpl = pal_web_preview_list;

PalWebPreviewList::PalWebPreviewList(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleText, kConfigId), m_impl(app),
      m_listData(&app) {}

PalWebPreviewList::~PalWebPreviewList() {
    if (m_list)
        m_list->SetListData(nullptr);
}

void PalWebPreviewList::CreateControls() {
    m_list = new (std::nothrow) IxListBox(this, view_pal_web_preview_list::kPanel);
    m_refresh = m_list ? new (std::nothrow) IxImageButton(this, view_pal_web_preview_list::kImagebutton,
                                                          pwpl::kRefreshTip, pwpl::kRefreshView)
                       : nullptr;
    m_preview = m_refresh ? new (std::nothrow) IxImageButton(this, view_pal_web_preview_list::kPreview,
                                                             pwpl::kPreviewTip, pwpl::kPreviewView)
                          : nullptr;
    if (!m_preview) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    m_list->SetDisplayParams(pwpl::kOneTemplate, pwpl::kTemplates);
    for (IxControl *control : {static_cast<IxControl *>(m_list), static_cast<IxControl *>(m_refresh),
                               static_cast<IxControl *>(m_preview)})
        if (const int32_t rc = control->Attach()) {
            IxErrorAlert(rc);
            return;
        }
    m_controlsCreated = 1;
}

void PalWebPreviewList::InitControls() {
    if (!m_controlsCreated)
        return;
    m_list->SetListData(&m_listData);
    if (const int32_t rc = m_listData.BuildColumns())
        IxErrorAlert(rc);
    m_refresh->SetValue(pwpl::kRefreshIcon);
    m_preview->SetValue(pwpl::kPreviewIcon);
}

void PalWebPreviewList::OnControlEvent(int32_t widgetId, int32_t event) {
    if (const int32_t rc = RouteEvent(widgetId, event))
        IxErrorAlert(rc);
    UpdateControls();
}

int32_t PalWebPreviewList::RouteEvent(int32_t widgetId, int32_t event) {
    switch (widgetId) {
    case view_pal_web_preview_list::kPanel:
        return event == kDoubleClick ? ShowWebPreview() : 0;
    case view_pal_web_preview_list::kImagebutton:
        return RefreshTemplates();
    case view_pal_web_preview_list::kPreview:
        return ShowWebPreview();
    default:
        return 0;
    }
}

void PalWebPreviewList::GetSizeLimits() {
    m_minWidth = 207;
    m_minHeight = 112;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void PalWebPreviewList::UpdateControls() {
    if (!m_controlsCreated)
        return;
    const int32_t loggedIn = m_impl.GetDataModelFactory() ? 1 : 0;
    ZTObjArr current;
    if (ModContextPtr context; context)
        context->GetProducts(current);
    m_refresh->Enable(loggedIn);
    m_preview->Enable(loggedIn && m_listData.GetRowCount() > 0 && current.GetCount() > 0 ? 1 : 0);
}

void PalWebPreviewList::LoadSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData.LoadLayout(layout), "a missing layout keeps the defined column");
}

void PalWebPreviewList::SaveSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData.SaveLayout(layout), "a layout not saved is defined again next time");
}

void PalWebPreviewList::LayoutControls(int32_t width, int32_t height, IxPaletteConfig &config) {
    if (!m_controlsCreated)
        return;
    ZTKeyArr buttons;
    if (buttons.Add(view_pal_web_preview_list::kImagebutton) != 0 ||
        buttons.Add(view_pal_web_preview_list::kPreview) != 0)
        return;
    IxPalleteUtils::LayoutMenuAboveControl(this, buttons, config, width, height, *m_list);
}

int32_t PalWebPreviewList::RefreshTemplates() {
    return m_listData.Load();
}

int32_t PalWebPreviewList::ShowWebPreview() {
    ModContextPtr context;
    if (!context)
        return 0;
    ZTObjArr elements;
    context->GetProducts(elements);
    if (elements.GetCount() == 0)
        return 0;
    ZTKeyArr keys;
    ZTDiscard(m_listData.GetSelectedTemplateKeys(keys), "always 0");
    if (keys.GetCount() == 0)
        return 0;
    ZTWString name;
    const LBArray2 &templates = m_listData.GetTemplates();
    for (int32_t i = 0; i < templates.GetCount(); ++i)
        if (templates.GetKeyAt(i) == keys.GetAt(0)) {
            name = *templates.GetTextAt(i);
            break;
        }
    ModElementPtr module;
    return module ? module->RequestWebPreview(name, elements) : 0;
}

WebPreviewListView *MakeWebPreviewList(IModuleApp &app) {
    auto *palette = new (std::nothrow) PalWebPreviewList(app);
    // Without the host's panel the palette could show nothing; nobody would own it either.
    if (palette && !palette->GetImpl()) {
        delete palette;
        return nullptr;
    }
    return palette;
}
