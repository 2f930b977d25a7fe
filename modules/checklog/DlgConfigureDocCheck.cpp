#include "modules/checklog/DlgConfigureDocCheck.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/DocumentCheckConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/ui/ListLayoutConfig.h"

#include <new>

namespace dlg_configure_doc_check {

constexpr int32_t kConfigurationCaption = 0xAE0002;
constexpr int32_t kDefaultConfigurationName = (5 << 16) | 286;
constexpr int32_t kOneCheckCount = (6 << 16) | 1863, kChecksCount = (6 << 16) | 1864;

int32_t IndexOf(const LBArray2 &names, const ZTWString &name) {
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (names.GetTextAt(i)->Compare(name) == 0)
            return i;
    return -1;
}

} // namespace dlg_configure_doc_check

using namespace dlg_configure_doc_check;

DlgConfigureDocCheck::DlgConfigureDocCheck() : IxDialog(kWindowId, kResourceId, kTitleTextId, 0) {}

DlgConfigureDocCheck::~DlgConfigureDocCheck() {
    if (m_grid)
        m_grid->SetListData(nullptr);
}

int32_t DlgConfigureDocCheck::Init(IModuleApp *owner, const ZTWString &configurationName) {
    m_owner = owner;
    m_configurationName = configurationName;
    m_names.Clear();
    m_allEntries.Reset(0);
    m_selectedEntries.Reset(0);
    DataModelFactory *factory = owner ? owner->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    DocumentCheckConfigMgr checks(factory);
    checks.GetConfigurationList(m_names);
    ZTObjArr all;
    checks.GetAllEntries(all);
    return m_allEntries.AddCopies(all);
}

void DlgConfigureDocCheck::CreateControls() {
    auto *caption = new (std::nothrow) IxStaticText(this, view_configure_doc_check::kCaptionId, kConfigurationCaption);
    m_popup = new (std::nothrow) IxPopup(this, view_configure_doc_check::kConfigurationId);
    m_grid = new (std::nothrow) IxListBox(this, view_configure_doc_check::kGridId);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    int32_t rc = caption && m_popup && m_grid && ok && cancel ? 0 : ZTErr::ALLOCERR;
    for (IxControl *control :
         {static_cast<IxControl *>(caption), static_cast<IxControl *>(m_popup), static_cast<IxControl *>(m_grid),
          static_cast<IxControl *>(ok), static_cast<IxControl *>(cancel)})
        if (rc == 0)
            rc = control->Attach();
    if (rc != 0) {
        m_popup = nullptr;
        m_grid = nullptr;
        IxErrorAlert(rc);
        return;
    }
    m_grid->SetDisplayParams(kOneCheckCount, kChecksCount);
}

void DlgConfigureDocCheck::InitControls() {
    m_data.reset(new (std::nothrow) DocCheckData);
    int32_t rc = m_data ? m_data->Setup(m_allEntries) : ZTErr::ALLOCERR;
    if (rc == 0 && m_grid)
        m_grid->SetListData(m_data.get());
    // The name asked for, else "Default", else the first configuration.
    int32_t selected = IndexOf(m_names, m_configurationName);
    if (selected < 0)
        selected = IndexOf(m_names, GetTextById(kDefaultConfigurationName));
    if (selected < 0 && m_names.GetCount() > 0)
        selected = 0;
    if (m_popup)
        m_popup->SetItems(m_names, selected);
    if (selected >= 0)
        m_configurationName = *m_names.GetTextAt(selected);
    if (rc == 0)
        rc = Refresh();
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

int32_t DlgConfigureDocCheck::SelectConfiguration(const ZTWString &name) {
    m_configurationName = name;
    return Refresh();
}

int32_t DlgConfigureDocCheck::Refresh() {
    DataModelFactory *factory = m_owner ? m_owner->GetDataModelFactory() : nullptr;
    if (!m_data || !factory)
        return 0;
    ZTObjArr entries;
    DocumentCheckConfigMgr(factory).GetConfigurationEntries(m_configurationName, entries);
    return m_data->Fill(entries);
}

void DlgConfigureDocCheck::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (widgetId != view_configure_doc_check::kConfigurationId || !m_popup)
        return;
    const int32_t index = m_popup->GetSelectedIndex();
    if (index < 0 || index >= m_names.GetCount())
        return;
    if (const int32_t rc = SelectConfiguration(*m_names.GetTextAt(index)))
        IxErrorAlert(rc);
}

int32_t DlgConfigureDocCheck::TakeChoice() {
    if (m_popup) {
        const int32_t index = m_popup->GetSelectedIndex();
        if (index >= 0 && index < m_names.GetCount())
            m_configurationName = *m_names.GetTextAt(index);
    }
    m_selectedEntries.Reset(0);
    return m_data ? m_data->GetSelectedEntries(m_selectedEntries) : 0;
}

void DlgConfigureDocCheck::OnOk() {
    if (const int32_t rc = TakeChoice())
        IxErrorAlert(rc);
    IxDialog::OnOk();
}

void DlgConfigureDocCheck::UpdateControls() {
    if (m_popup)
        m_popup->Enable(IsConfigurationEnabled());
}

void DlgConfigureDocCheck::LoadSettings(ZTWConfig &config) {
    if (!m_data)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_data->LoadLayout(layout), "a missing layout keeps the defined columns");
}

void DlgConfigureDocCheck::SaveSettings(ZTWConfig &config) {
    if (!m_data)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_data->SaveLayout(layout), "a layout not saved is defined again next time");
}
