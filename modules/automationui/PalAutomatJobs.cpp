/*
 * Shows a running automation as two lists, waiting and finished jobs, plus three value texts, and
 * records presses of Cancel. CreateControls makes the controls and the two list models, and
 * InitControls then adds the columns and joins models to boxes. FillWaitList stores rows under
 * their job key, and MoveToReady uses that key to carry a row's text across. SetInWork and
 * SetLastError read the job's name from the waiting list, so they must run before the job is moved
 * out of it. Cancel stops nothing here: it leaves a flag that TakeCancelRequest hands over.
 */
#include "modules/automationui/PalAutomatJobs.h"

#include "app/core/ModAutomatOldPtr.h"
#include "app/contracts/IModuleApp.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/LBArray2.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxStaticText.h"
#include "app/contracts/IModAutomatOld.h"

#include <new>

namespace pal_automat_jobs {

// Text ids pack two numbers: the upper 16 bits and the lower 16. (230 << 16) | 2 gives 15073282.
constexpr int32_t kTextRestart = (230 << 16) | 2;
constexpr int32_t kTextInWork = (230 << 16) | 4;
constexpr int32_t kTextLastError = (230 << 16) | 5;
constexpr int32_t kTextOneJob = (6 << 16) | 534;
constexpr int32_t kTextJobs = (6 << 16) | 535;
constexpr int32_t kTextWaitTitle = (6 << 16) | 631;
constexpr int32_t kTextReadyTitle = (6 << 16) | 632;
constexpr int32_t kTextQueueEmpty = (6 << 16) | 1489;
constexpr int16_t kColumnWidth = 500;

} // namespace pal_automat_jobs

using namespace pal_automat_jobs;

PalAutomatJobs::PalAutomatJobs(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId) {}

PalAutomatJobs::~PalAutomatJobs() {
    // The list boxes must not reach the models after them.
    if (m_waitBox)
        m_waitBox->SetListData(nullptr);
    if (m_readyBox)
        m_readyBox->SetListData(nullptr);
    // Either model may still be null here, when CreateControls did not run or failed; deleting
    // null does nothing.
    delete waitList;
    delete readyList;
}

void PalAutomatJobs::CreateControls() {
    auto *restart = new (std::nothrow) IxStaticText(this, view_pal_automat_jobs::kRestartLabel, kTextRestart);
    m_restartText = new (std::nothrow) IxStaticText(this, view_pal_automat_jobs::kRestartText, -1);
    auto *inWork = new (std::nothrow) IxStaticText(this, view_pal_automat_jobs::kInWorkLabel, kTextInWork);
    m_inWorkText = new (std::nothrow) IxStaticText(this, view_pal_automat_jobs::kInWorkText, -1);
    auto *error = new (std::nothrow) IxStaticText(this, view_pal_automat_jobs::kErrorLabel, kTextLastError);
    m_errorText = new (std::nothrow) IxStaticText(this, view_pal_automat_jobs::kErrorText, -1);
    m_waitBox = new (std::nothrow) IxListBox(this, view_pal_automat_jobs::kWaitList);
    m_readyBox = new (std::nothrow) IxListBox(this, view_pal_automat_jobs::kReadyList);
    m_cancel = new (std::nothrow) IxButton(this, view_pal_automat_jobs::kCancel, IxMsg::CANCEL);
    // AttachControls gets the controls only when all nine allocations worked, so it never sees a
    // null pointer.
    int32_t rc = restart && m_restartText && inWork && m_inWorkText && error && m_errorText && m_waitBox &&
                         m_readyBox && m_cancel
                     ? AttachControls({restart, m_restartText, inWork, m_inWorkText, error, m_errorText, m_waitBox,
                                       m_readyBox, m_cancel})
                     : ZTErr::ALLOCERR;
    if (rc == 0) {
        waitList = new (std::nothrow) MCVarData2("WaitList", -1, nullptr);
        readyList = new (std::nothrow) MCVarData2("ReadyList", -1, nullptr);
        if (!waitList || !readyList)
            rc = ZTErr::ALLOCERR;
    }
    if (rc != 0) {
        // After a failure the control pointers are all null, so a test of one box tells the other
        // methods whether the controls are usable. InitControls then returns early and no box is
        // ever given a model.
        m_waitBox = m_readyBox = nullptr;
        m_restartText = m_inWorkText = m_errorText = nullptr;
        m_cancel = nullptr;
        IxErrorAlert(rc);
    }
}

void PalAutomatJobs::InitControls() {
    if (!waitList || !readyList || !m_waitBox)
        return;
    // The column id must match the one FillWaitList and MoveToReady give their cells.
    int32_t rc = waitList->AddColumnWithTextId(kColumnId, 0, kTextWaitTitle, kColumnWidth, -1, -1);
    if (rc == 0)
        rc = readyList->AddColumnWithTextId(kColumnId, 0, kTextReadyTitle, kColumnWidth, -1, -1);
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    m_waitBox->SetDisplayParams(kTextOneJob, kTextJobs);
    m_readyBox->SetDisplayParams(kTextOneJob, kTextJobs);
    m_waitBox->SetListData(waitList);
    m_readyBox->SetListData(readyList);
}

void PalAutomatJobs::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    // The event kind is not looked at. The flag is set to 1, not counted, so several presses
    // before the next TakeCancelRequest make one request.
    if (widgetId == view_pal_automat_jobs::kCancel)
        cancelRequested = 1;
}

void PalAutomatJobs::GetSizeLimits() {
    m_minWidth = 200;
    m_minHeight = 100;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

// Splits the width between the lists, keeps Cancel at the right and stretches the value texts.
// With width 601, half is 300, so the finished list spans 300 to 600 and the odd pixel stays free.
void PalAutomatJobs::OnResize(int32_t width, int32_t height) {
    if (!m_waitBox || !m_readyBox || !m_cancel)
        return;
    int32_t x = 0, y = 0, right = 0, bottom = 0;
    m_waitBox->GetFrame(x, y, right, bottom);
    const int32_t half = width / 2;
    m_waitBox->SetFrame(x, y, x + half, height);
    m_readyBox->SetFrame(half, y, half + half, height);
    // The models need no test of their own: CreateControls leaves the boxes set only when both
    // models exist.
    waitList->SetColumnWidth(kColumnId, static_cast<int16_t>(half));
    readyList->SetColumnWidth(kColumnId, static_cast<int16_t>(half));
    int32_t cl = 0, ct = 0, cr = 0, cb = 0;
    m_cancel->GetFrame(cl, ct, cr, cb);
    const int32_t buttonWidth = cr - cl;
    // The button's top offset also serves as its right margin. With width 600, a button 80 wide
    // and top 5, it spans 515 to 595.
    const int32_t buttonLeft = width - buttonWidth - ct;
    m_cancel->SetFrame(buttonLeft, ct, buttonLeft + buttonWidth, cb);
    int32_t tl = 0, tt = 0, tr = 0, tb = 0;
    m_restartText->GetFrame(tl, tt, tr, tb);
    // Two button widths are kept free to the right of the texts. With width 600, button 80 and
    // left edge 100, each text is 340 wide.
    const int32_t textWidth = width - 2 * buttonWidth - tl;
    for (IxStaticText *text : {m_restartText, m_inWorkText, m_errorText}) {
        int32_t l = 0, t = 0, r = 0, b = 0;
        text->GetFrame(l, t, r, b);
        text->SetFrame(l, t, l + textWidth, b);
    }
}

void PalAutomatJobs::UpdateControls() {
    if (!m_waitBox)
        return;
    const int32_t loggedIn = GetApp().IsLoggedIn() ? 1 : 0;
    ModAutomatOldPtr engine;
    const auto *automat = engine ? engine.Get() : nullptr;
    m_waitBox->Enable(loggedIn);
    m_readyBox->Enable(loggedIn);
    // The conditional covers the whole && chain, so a missing engine gives 0 before IsCycleActive
    // is reached.
    m_cancel->Enable(loggedIn && automat && automat->IsCycleActive() ? 1 : 0);
}

void PalAutomatJobs::UpdateIfVisible() {
    if (IsShown())
        UpdateControls();
}

// Skips the control when the text is unchanged. The remembered text is updated even without a
// control, so the getters still answer.
void PalAutomatJobs::Show(IxStaticText *control, ZTWString &shown, const ZTWString &text) {
    if (shown == text)
        return;
    shown = text;
    if (control)
        control->SetText(text);
}

void PalAutomatJobs::SetRestartText(const ZTWString &text) {
    Show(m_restartText, m_restart, text);
}

ZTWString PalAutomatJobs::WaitingText(int32_t jobKey) const {
    LBArray2 cells;
    // The row index is tested first, so an unknown key ends in an empty text without the cells
    // being read.
    if (!waitList || waitList->GetRowIndex(jobKey) < 0 || waitList->GetRowCells(jobKey, cells) != 0 ||
        cells.GetCount() != 1)
        return ZTWString();
    return *cells.GetTextAt(0);
}

// Key 0 or an empty waiting list shows the queue-empty text; an unknown key while other jobs wait
// shows an empty text.
void PalAutomatJobs::SetInWork(int32_t jobKey) {
    ZTWString text;
    if (jobKey != 0 && waitList && waitList->GetRowCount() > 0)
        text = WaitingText(jobKey);
    else
        text = GetTextById(kTextQueueEmpty);
    Show(m_inWorkText, m_inWork, text);
}

void PalAutomatJobs::SetLastError(int32_t jobKey, const ZTWString &errorText) {
    ZTWString text;
    // Only a job still waiting gets its name in front, as in "Job A: message"; otherwise the error
    // text stands alone.
    if (jobKey != 0 && waitList && waitList->GetRowIndex(jobKey) >= 0) {
        text = WaitingText(jobKey);
        text += u": ";
    }
    text += errorText;
    m_lastError = text;
    if (m_errorText)
        m_errorText->SetText(text);
}

// Appends to the rows already there. The first row that fails ends the loop with its code, and the
// rows added before it stay.
int32_t PalAutomatJobs::FillWaitList(const LBArray2 &jobs) {
    if (!waitList)
        return 0;
    for (int32_t i = 0; i < jobs.GetCount(); ++i) {
        LBArray2 cells;
        if (const int32_t rc = cells.Add(*jobs.GetTextAt(i), kColumnId); rc != 0)
            return rc;
        if (const int32_t rc = waitList->AddRowWithCells(jobs.GetKeyAt(i), cells, 0); rc != 0)
            return rc;
    }
    waitList->RedrawView();
    return 0;
}

int32_t PalAutomatJobs::MoveToReady(int32_t jobKey, int32_t dropOnly) {
    if (!waitList || !readyList)
        return 0;
    // The text is copied before RemoveRow, as it can't be looked up afterwards. An empty text,
    // which a missing row also gives, counts as nothing to do and returns 0.
    const ZTWString text = WaitingText(jobKey);
    if (text.GetLength() == 0)
        return 0;
    if (const int32_t rc = waitList->RemoveRow(jobKey); rc != 0)
        return rc;
    waitList->RedrawView();
    // With dropOnly the job leaves the waiting list without appearing among the finished ones.
    if (dropOnly)
        return 0;
    LBArray2 cells;
    if (const int32_t rc = cells.Add(text, kColumnId); rc != 0)
        return rc;
    if (const int32_t rc = readyList->AddRowWithCells(jobKey, cells, 0); rc != 0)
        return rc;
    readyList->RedrawView();
    return 0;
}

void PalAutomatJobs::Reset() {
    Show(m_restartText, m_restart, ZTWString());
    Show(m_inWorkText, m_inWork, ZTWString());
    m_lastError = ZTWString();
    if (m_errorText)
        m_errorText->SetText(m_lastError);
    ClearLists();
}

void PalAutomatJobs::ClearLists() {
    for (MCVarData2 *list : {waitList, readyList})
        if (list) {
            list->ClearAllRows();
            list->RedrawView();
        }
}

// Reading clears the flag, so a request is reported to one caller only.
int32_t PalAutomatJobs::TakeCancelRequest() {
    const int32_t request = cancelRequested;
    cancelRequested = 0;
    return request;
}

int32_t CreateAutomatJobsPalette(IModuleApp &app) {
    // The window manager owns the palette from here on.
    return new (std::nothrow) PalAutomatJobs(app) ? 0 : ZTErr::ALLOCERR;
}
