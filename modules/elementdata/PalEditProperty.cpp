/*
 * Builds the tabbed editor dialog and the list pages it holds, and keeps OK enabled only while the
 * first page is complete. An event on a page drops its cached answer, works it out again and has
 * the dialog, found by id, refresh its controls, which reads the new answer. The frame makes its
 * pages before the tab control, adds them by window id and notes for each whether it must delete
 * it and whether its tab exists. A failure on the way shows an alert and ends the dialog.
 */
#include "modules/elementdata/PalEditProperty.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxWindowManager.h"
#include "base/core/list/MCDataBas2.h"
#include "app/ui/ListLayoutConfig.h"

#include <new>

namespace pal_edit_property {

constexpr int32_t kEmbeddedKind = 3;

} // namespace pal_edit_property

PalEditProperty::PalEditProperty(int32_t windowId, int32_t resourceId, int32_t dialogId, int32_t titleTextId)
    : IxPallete(windowId, resourceId, dialogId, pal_edit_property::kEmbeddedKind, titleTextId, -1),
      m_dialogId(dialogId) {}

PalEditProperty::~PalEditProperty() = default;

// After a failure m_list is null, which ShowList and OnResize test, so the page goes on without a
// list.
int32_t PalEditProperty::CreateList() {
    m_list = new (std::nothrow) IxListBox(this, kList);
    const int32_t rc = m_list ? m_list->Attach() : ZTErr::ALLOCERR;
    if (rc != 0) {
        m_list = nullptr;
        IxErrorAlert(rc);
    }
    return rc;
}

void PalEditProperty::ShowList(MCDataBas2 *data, int32_t rc) {
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    if (m_list)
        m_list->SetListData(data);
}

int32_t PalEditProperty::IsComplete() {
    if (!m_completenessKnown) {
        m_complete = IsEveryMandatoryFilled();
        m_completenessKnown = 1;
    }
    return m_complete;
}

void PalEditProperty::OnControlEvent(int32_t widgetId, int32_t event) {
    // Must come before UpdateControls below: the dialog asks IsComplete and would otherwise get
    // the answer from before the event.
    m_completenessKnown = 0;
    ZTDiscard(IsComplete(), "the dialog asks for it again");
    IxWindowManager *windows = IxWindowManager::Get();
    if (IxWindow *dialog = windows ? windows->FindWindow(m_dialogId) : nullptr)
        dialog->UpdateControls();
    IxPallete::OnControlEvent(widgetId, event);
}

void PalEditProperty::OnResize(int32_t width, int32_t height) {
    if (!m_list)
        return;
    int32_t x = 0, y = 0;
    m_list->GetPosition(x, y);
    // The list keeps its top edge and fills the rest: a page 400 high with the list at y 30 gives
    // it 370.
    m_list->SetSize(width, height - y);
}

void PalEditProperty::LoadSettings(ZTWConfig &config) {
    if (MCDataBas2 *data = ListData()) {
        ListLayoutConfig layout(config);
        ZTDiscard(data->LoadLayout(layout), "always 0");
    }
}

void PalEditProperty::SaveSettings(ZTWConfig &config) {
    if (MCDataBas2 *data = ListData()) {
        ListLayoutConfig layout(config);
        ZTDiscard(data->SaveLayout(layout), "always 0");
    }
}

DlgEditPropertyFrame::DlgEditPropertyFrame(int32_t windowId, int32_t resourceId, int32_t titleTextId)
    : IxDialog(windowId, resourceId, titleTextId, 1) {}

DlgEditPropertyFrame::~DlgEditPropertyFrame() {
    if (m_ownsPage)
        delete m_page;
    if (m_ownsSecond)
        delete m_second;
}

void DlgEditPropertyFrame::CreateControls() {
    // A page the window manager lists is the host's, deleted with the dialog's window.
    auto owned = [](PalEditProperty *page) {
        IxWindowManager *windows = IxWindowManager::Get();
        // 0 leaves the deletion to the host; a page not found under its own id, or no manager at
        // all, gives 1 and the destructor deletes it.
        return windows && windows->FindWindow(page->GetWindowId()) == page ? 0 : 1;
    };
    m_page = MakePage();
    int32_t rc = m_page ? 0 : ZTErr::ALLOCERR;
    if (m_page)
        m_ownsPage = owned(m_page);
    if (rc == 0) {
        m_second = MakeSecondPage();
        if (m_second)
            m_ownsSecond = owned(m_second);
        else if (NeedsSecondPage())
            rc = ZTErr::ALLOCERR;
    }
    // Each control is made only if the one before it was, so a failed allocation leaves the later
    // ones null.
    m_rider = rc == 0 ? new (std::nothrow) IxRider(this, kRider) : nullptr;
    auto *ok = m_rider ? new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK) : nullptr;
    auto *cancel = ok ? new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL) : nullptr;
    if (rc == 0 && m_rider && ok && cancel) {
        ok->SetTag(10);
        cancel->SetTag(10);
    }
    if (rc == 0)
        rc = m_rider && ok && cancel ? AttachControls({m_rider, ok, cancel}) : ZTErr::ALLOCERR;
    // A tab the host refuses (it holds no memory for it) is not counted.
    const auto addTab = [this](int32_t id) {
        const int32_t before = m_rider->GetTabCount();
        m_rider->AddTab(id);
        return m_rider->GetTabCount() == before + 1 ? 0 : ZTErr::ALLOCERR;
    };
    // The flags are set only after the tab exists, and a failed first tab keeps the second from
    // being tried.
    if (rc == 0 && (rc = addTab(m_page->GetWindowId())) == 0)
        m_pageInTab = 1;
    if (rc == 0 && m_second && (rc = addTab(m_second->GetWindowId())) == 0)
        m_secondInTab = 1;
    if (rc == 0) {
        m_rider->SelectTab(m_page->GetWindowId());
        return;
    }
    // OnResize returns early on a null tab control, so a resize while the dialog closes touches no
    // page.
    m_rider = nullptr;
    IxErrorAlert(rc);
    EndDialog();
}

void DlgEditPropertyFrame::InitControls() {
    // The constructor's parameter of the same name goes to the base class; this member stays 0,
    // and the title unchanged, unless the caller sets it.
    if (titleTextId != 0)
        SetTitle(GetTextById(titleTextId));
    UpdateControls();
}

void DlgEditPropertyFrame::GetSizeLimits() {
    m_minWidth = 650;
    m_minHeight = 450;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void DlgEditPropertyFrame::OnResize(int32_t width, int32_t height) {
    if (!m_rider)
        return;
    // A dialog area of 800 by 600 gives tabs of 770 by 540, and the current page 770 by 510 in the
    // default mode below.
    m_rider->SetSize(width - 30, height - 60);
    if (m_pagesTakeTabSize) {
        int32_t w = 0, h = 0;
        m_rider->GetSize(w, h);
        if (m_page && m_pageInTab)
            m_page->OnResize(w, h);
        if (m_second && m_secondInTab)
            m_second->OnResize(w, h);
        return;
    }
    if (m_page && m_page->IsShown() && m_rider->GetCurrentTab() == m_page->GetWindowId())
        m_page->OnResize(width - 30, height - 90);
    if (m_second && m_second->IsShown() && m_rider->GetCurrentTab() == m_second->GetWindowId())
        m_second->OnResize(width - 30, height - 90);
}

void DlgEditPropertyFrame::UpdateControls() {
    EnableControl(GetOkButtonId(), m_page && m_page->IsComplete() ? 1 : 0);
    // The second page's controls may follow what the first page changed.
    if (m_second)
        m_second->UpdateControls();
}
