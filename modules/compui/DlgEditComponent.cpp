#include "modules/compui/DlgEditComponent.h"

#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxWindowManager.h"
#include "base/core/misc/ZTTextHandler.h"
#include "managers/objects/Element.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "modules/compui/ModCompUI.h"
#include "modules/compui/PalEditCompArtAssign.h"
#include "modules/compui/PalEditCompGeneralProp.h"

#include <new>

namespace dlg_edit_component {

// A page the window manager lists on creation is the host's, which deletes it with the dialog's
// window; one it does not list stays ours.
template <class Page> bool Listed(const Page *page) {
    IxWindowManager *windows = IxWindowManager::Get();
    return windows && windows->FindWindow(Page::kWindowId) == page;
}

int32_t Add(ZTKeyArr &types, int32_t type) {
    return types.Find(type) >= 0 ? 0 : types.InsertAt(types.GetCount(), type);
}

} // namespace dlg_edit_component

using namespace dlg_edit_component;

DlgEditComponent::DlgEditComponent(ModCompUI &module, ZTConfig *ini)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_module(module), m_ini(ini) {}

DlgEditComponent::~DlgEditComponent() {
    if (m_ownPages) {
        delete m_general;
        delete m_articles;
    }
}

int32_t DlgEditComponent::ComputeAllowedTypes(int32_t mode, int32_t rowType, int32_t elementKindTwo,
                                              int32_t copytextBoxesAtEveryElement, ZTKeyArr &types) {
    types.FreeBlock();
    switch (mode) {
    case ModeCreate:
        if (rowType == 1 || rowType == 2 || rowType == 3 || rowType == 4 || rowType == 5 || rowType == 7)
            return Add(types, rowType);
        return 0;
    case ModeReadFromDocument: {
        int32_t rc = Add(types, rowType);
        if (rc == 0 && rowType != 2)
            rc = Add(types, 2);
        if (rc == 0 && (rowType == 1 || rowType == 4) && (elementKindTwo || copytextBoxesAtEveryElement))
            rc = Add(types, rowType == 1 ? 4 : 1);
        return rc;
    }
    case ModeNewFromTemplate: {
        int32_t rc = Add(types, 1);
        if (rc == 0)
            rc = Add(types, 2);
        if (rc == 0 && copytextBoxesAtEveryElement)
            rc = Add(types, 4);
        if (rc == 0)
            rc = Add(types, 3);
        if (rc == 0)
            rc = Add(types, 4);
        return rc;
    }
    case ModeCreateFromAsset:
        return rowType == 3 ? Add(types, 3) : 0;
    default:
        return Add(types, rowType);
    }
}

void DlgEditComponent::SetLockedField(int32_t field, int32_t on) {
    const int32_t index = m_locked.Find(field);
    if (on && index < 0)
        ZTDiscard(m_locked.InsertAt(m_locked.GetCount(), field), "out of memory the field stays free");
    else if (!on && index >= 0)
        ZTDiscard(m_locked.RemoveKey(field), "the field was there");
}

void DlgEditComponent::SetLocal(int32_t local) {
    m_local = local;
    m_row.komkavkeyi = local && m_element ? m_element->GetData().prokavkeyi : 0;
}

void DlgEditComponent::SetResultFlags(int32_t local, int32_t create, int32_t place, int32_t boxLocal, int32_t boxCreate,
                                      int32_t boxPlace) {
    m_local = local;
    m_createInAllVariants = create;
    m_placeInAllVariants = place;
    m_copyTextBoxLocal = boxLocal;
    m_copyTextBoxCreate = boxCreate;
    m_copyTextBoxPlace = boxPlace;
}

int32_t DlgEditComponent::SetSelectedComponents(const ZTObjArr &components) {
    m_selectedComponents.Reset(0);
    return m_selectedComponents.AddCopies(components);
}

int32_t DlgEditComponent::CreatePages() {
    m_general = new (std::nothrow) PalEditCompGeneralProp(*this);
    if (!m_general)
        return ZTErr::ALLOCERR;
    m_articles = new (std::nothrow) PalEditCompArtAssign(m_module, kWindowId, this);
    m_ownPages = !Listed(m_general) ? 1 : 0;
    if (!m_articles)
        return ZTErr::ALLOCERR;
    if (m_rider) {
        m_rider->AddTab(kGeneralTab);
        if (m_mode != ModeTypeChanged)
            m_rider->AddTab(kArticleTab);
    }
    return 0;
}

void DlgEditComponent::CreateControls() {
    if (m_mode == ModeCreate || m_mode == ModeNewFromTemplate)
        m_createInAllVariants = 1;
    // The caller's names come first; the edited component's own name is looked for only after them.
    const int32_t callerNames = m_names.GetCount();
    if (m_element) {
        LBArray2 own;
        if (const int32_t rc = m_element->ListComponentNames(own); rc != 0)
            IxErrorAlert(rc);
        for (int32_t i = 0; i < own.GetCount(); ++i)
            ZTDiscard(m_names.Add(*own.GetTextAt(i), own.GetKeyAt(i)), "out of memory a name may repeat");
    }
    // The edited component's own name is no clash.
    for (int32_t i = callerNames; m_row.komkeyi != 0 && i < m_names.GetCount(); ++i)
        if (m_names.GetKeyAt(i) == m_row.komkeyi) {
            ZTDiscard(LBArrayRemoveAt(m_names, i), "the entry is there");
            break;
        }
    m_savedRow = m_row;
    m_rider = new (std::nothrow) IxRider(this, view_edit_component::kRiderId);
    auto *ok = m_rider ? new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK) : nullptr;
    auto *cancel = ok ? new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL) : nullptr;
    int32_t rc = m_rider && ok && cancel ? AttachControls({m_rider, ok, cancel}) : ZTErr::ALLOCERR;
    if (rc != 0)
        m_rider = nullptr;
    if (rc == 0)
        rc = CreatePages();
    if (rc == 0) {
        DataModelFactory *factory = m_module.Factory();
        m_copytextBoxesAtEveryElement = factory && CentralConfig(factory).GetCopytextBoxesAtEveryElement() ? 1 : 0;
        rc = ComputeAllowedTypes(m_mode, m_row.komtyps, m_element && m_element->IsKindTwo(),
                                 m_copytextBoxesAtEveryElement, m_allowedTypes);
    }
    if (rc == 0 && m_rider) {
        m_rider->SetFocus();
        return;
    }
    IxErrorAlert(rc);
    EndDialog();
}

void DlgEditComponent::InitControls() {
    if (m_mode != 0)
        SetTitle(GetTextById(m_mode));
    if (m_rider)
        m_rider->SelectTab(kGeneralTab);
    // The pages have their controls by now; the remembered kind settings go in once.
    if (m_general)
        m_general->LoadKindSettings(m_ini);
    UpdateControls();
}

int32_t DlgEditComponent::LoadArticlePage() {
    if (!m_articles || m_articlePageLoaded)
        return 0;
    const proKeyObj element =
        m_element ? proKeyObj(m_element->GetData().prokeyi, m_element->GetData().prokavkeyi) : proKeyObj(0, 0);
    const int32_t rc = m_articles->Load(komKeyObj(m_row.komkeyi, m_row.komkavkeyi), element);
    m_articlePageLoaded = 1;
    return rc;
}

void DlgEditComponent::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (widgetId == view_edit_component::kRiderId && m_rider && m_rider->GetCurrentTab() == kArticleTab)
        if (const int32_t rc = LoadArticlePage(); rc != 0)
            IxErrorAlert(rc);
}

int32_t DlgEditComponent::IsOkEnabled() const {
    return m_general && m_general->IsControlEnabled(GetOkButtonId()) ? 1 : 0;
}

void DlgEditComponent::UpdateControls() {
    EnableControl(GetOkButtonId(), IsOkEnabled());
}

void DlgEditComponent::OnOk() {
    if (m_general)
        m_general->OnOk();
    int32_t rc = 0;
    if (m_articlePageLoaded && m_articles) {
        rc = m_articles->GetSelectedKeys(m_articleKeys);
    } else if (DataModelFactory *factory = m_module.Factory(); factory && m_row.komkeyi != 0) {
        // Never shown: the assignments stay as stored.
        rc = ClientComponentMgr(factory).GetComponentArticleKeys(komKeyObj(m_row.komkeyi, m_row.komkavkeyi),
                                                                 m_articleKeys);
    } else {
        m_articleKeys.FreeBlock();
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    m_confirmed = 1;
    IxDialog::OnOk();
}
