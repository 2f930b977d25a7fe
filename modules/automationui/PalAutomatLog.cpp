/*
 * Builds a palette with a clear button, five check boxes and a one-column list, and appends
 * timestamped lines to that list. The masks level and output are the shared state: LoadState fills
 * them and sets the boxes, OnControlEvent rebuilds them from the boxes, and SaveState stores them.
 * CreateControls has to run before InitControls, which adds the column and binds the model to the
 * list box. AddLine tests output but not level, which is only handed out through its getter.
 */
#include "modules/automationui/PalAutomatLog.h"

#include "app/core/ModAutomatOldPtr.h"
#include "app/contracts/IModuleApp.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/IModAutomatOld.h"
#include "ix/window/IxPalleteUtils.h"

#include <new>

namespace pal_automat_log {

// Puts 231 in the upper 16 bits and the text's number in the lower ones: Report(2) is 15138816 + 2
// = 15138818. A number above 65535 would spill into the upper half.
constexpr int32_t Report(int32_t id) {
    return (231 << 16) | id;
}
constexpr int32_t kTextClear = (6 << 16) | 976;
// The palette-set item that shows the button.
constexpr int32_t kClearAction = 10115;
constexpr int32_t kReportColumnTitle = (6 << 16) | 633;
constexpr int32_t kClearIcon = 23065;
constexpr int16_t kLogColumnWidth = 500;
// Where the check boxes start when "Delete report" is shown.
constexpr int32_t kBoxesBesideClear = 28;
// Check box, its text and its bit: the first three make the level, the last two the output.
struct Switch {
    int32_t id;
    int32_t text;
    int32_t bit;
};
// The order counts: entries 0 to 2 feed level and 3 to 4 feed output, so both groups may use the
// bits 1 and 2. Standard, Extended and the file box checked give level 2 + 4 = 6 and output 2. The
// index is also the one in m_boxes.
constexpr Switch kSwitches[] = {
    {view_pal_automat_log::kStandard, Report(2), 2},    {view_pal_automat_log::kError, Report(3), 1},
    {view_pal_automat_log::kExtended, Report(4), 4},    {view_pal_automat_log::kIntoFile, Report(5), 2},
    {view_pal_automat_log::kIntoPalette, Report(6), 1},
};

} // namespace pal_automat_log

using namespace pal_automat_log;

PalAutomatLog::PalAutomatLog(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId) {}

PalAutomatLog::~PalAutomatLog() {
    // The list box must not reach the model after it.
    if (m_list)
        m_list->SetListData(nullptr);
    // The model belongs to this object, and deleting it is harmless when CreateControls never got
    // as far as making it.
    delete logList;
}

void PalAutomatLog::CreateControls() {
    m_clear = new (std::nothrow) IxImageButton(this, view_pal_automat_log::kClear, kTextClear, kClearAction);
    for (int32_t i = 0; i < 5; ++i)
        m_boxes[i] = new (std::nothrow) IxCheckBox(this, kSwitches[i].id, kSwitches[i].text);
    m_list = new (std::nothrow) IxListBox(this, view_pal_automat_log::kList);
    // All or nothing: a single missing control counts as an allocation error, and nothing is
    // attached then.
    int32_t rc = m_clear && m_boxes[0] && m_boxes[1] && m_boxes[2] && m_boxes[3] && m_boxes[4] && m_list
                     ? AttachControls({m_clear, m_boxes[0], m_boxes[1], m_boxes[2], m_boxes[3], m_boxes[4], m_list})
                     : ZTErr::ALLOCERR;
    if (rc == 0) {
        logList = new (std::nothrow) MCVarData2("LogList", -1, nullptr);
        if (!logList)
            rc = ZTErr::ALLOCERR;
    }
    // Clearing all the pointers together lets later methods test one of them, m_list or
    // m_boxes[0], and rely on the rest.
    if (rc != 0) {
        m_clear = nullptr;
        for (auto *&box : m_boxes)
            box = nullptr;
        m_list = nullptr;
        IxErrorAlert(rc);
    }
}

void PalAutomatLog::InitControls() {
    if (!m_list || !logList)
        return;
    m_clear->SetValue(kClearIcon);
    // The model is bound only once it has its column; if that fails, the list box stays without
    // data.
    if (const int32_t rc = logList->AddColumnWithTextId(kColumnId, 1, kReportColumnTitle, kLogColumnWidth, -1, -1); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    m_list->SetListData(logList);
    ShowSwitches();
}

// Sets the boxes from the masks, the reverse of OnControlEvent. With level 5 the Standard box (bit
// 2) is cleared, while Error (1) and Extended (4) are checked. The null test covers a call from
// LoadState when there are no controls.
void PalAutomatLog::ShowSwitches() {
    for (int32_t i = 0; i < 5; ++i)
        if (m_boxes[i])
            m_boxes[i]->SetChecked(((i < 3 ? level : output) & kSwitches[i].bit) ? 1 : 0);
}

void PalAutomatLog::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (widgetId == view_pal_automat_log::kClear) {
        ClearLog();
        return;
    }
    if (!m_boxes[0])
        return;
    // Both masks are built anew from all five boxes, whichever was pressed. Adding works like OR
    // here because no bit occurs twice within a group.
    int32_t newLevel = 0, newOutput = 0;
    for (int32_t i = 0; i < 5; ++i)
        if (m_boxes[i]->IsChecked())
            (i < 3 ? newLevel : newOutput) += kSwitches[i].bit;
    level = newLevel;
    output = newOutput;
}

void PalAutomatLog::GetSizeLimits() {
    m_minWidth = 200;
    m_minHeight = 100;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void PalAutomatLog::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    if (!m_list)
        return;
    ZTKeyArr clear, boxes;
    int32_t rc = clear.Add(view_pal_automat_log::kClear);
    for (int32_t i = 0; rc == 0 && i < 5; ++i)
        rc = boxes.Add(kSwitches[i].id);
    // "Delete report" from the top-left corner, the five boxes beside it or, without it, in its
    // place; the list below the lower of the two.
    int32_t left = 0, top = 0, right = 0, clearBottom = 0, boxesBottom = 0;
    if (rc == 0)
        rc =
            IxPalleteUtils::ApplyPaletteConfig(this, clear, config, 0, 0, width, height, left, top, right, clearBottom);
    // Only the bottoms of the two calls are kept apart, since left, top and right are overwritten
    // here. The button is laid out first, and its visibility then decides whether the boxes start
    // at 28 or 0.
    if (rc == 0)
        rc = IxPalleteUtils::ApplyPaletteConfig(this, boxes, config, m_clear->IsVisible() ? kBoxesBesideClear : 0, 0,
                                                width, height, left, top, right, boxesBottom);
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    // Only x is taken from the current frame. With bottoms of 24 and 40 the list starts at 40 and
    // reaches to the palette's right and lower edge.
    int32_t x = 0, y = 0, r = 0, b = 0;
    m_list->GetFrame(x, y, r, b);
    m_list->SetFrame(x, clearBottom > boxesBottom ? clearBottom : boxesBottom, width, height);
    // The maximum width of 2500 from GetSizeLimits fits the 16-bit column width. logList exists
    // whenever m_list does, as CreateControls keeps both or drops the list.
    logList->SetColumnWidth(kColumnId, static_cast<int16_t>(width));
    // The layout enables what it shows; who may use the controls is the login's business.
    UpdateControls();
}

// The fallbacks 7 and 3 switch on every box and equal the members' initial values. Section and key
// names must match those in SaveState.
void PalAutomatLog::LoadState(ZTWConfig &config) {
    config.SetSectionA("PalAutomatLog", 0);
    config.GetLong("Mode", level, 7);
    config.GetLong("Output", output, 3);
    ShowSwitches();
}

void PalAutomatLog::SaveState(ZTWConfig &config) {
    config.SetSectionA("PalAutomatLog", 0);
    config.SetLong(ZTWString(u"Mode"), level);
    config.SetLong(ZTWString(u"Output"), output);
}

void PalAutomatLog::AddLine(const ZTWString &text) {
    if (!logList || !(output & 1) || !IsShown())
        return;
    // The test comes before the append, so the list can reach 501 rows. The next line then removes
    // 50, leaving 451, and makes it 452.
    if (logList->GetRowCount() > kMaxRows) {
        // The keys are collected first and removed in one call, because removing row by row would
        // shift the indexes being read.
        ZTKeyArr oldest;
        for (int32_t i = 0; i < kDropRows; ++i)
            if (oldest.Add(logList->GetRowKey(i)) != 0)
                return;
        if (logList->RemoveRows(oldest) != 0)
            return;
    }
    ZTDatum now;
    // A failed query for the server's time drops the line, whereas without a factory the line is
    // still added.
    if (DataModelFactory *factory = GetApp().GetDataModelFactory())
        if (DataBaseMgr(factory).GetServerDateTime(now) != 0)
            return;
    ZTString stamp;
    now.Format(stamp, "%x %X");
    ZTWString line = ZTStringToWide(stamp, 0);
    line += u" ";
    line += text;
    LBArray2 cells;
    // lineCount rises with each row and ClearLog does not reset it, so a row key is not used
    // twice.
    if (cells.Add(line, kColumnId) != 0 || logList->AddRowWithCells(++lineCount, cells, 0) != 0)
        return;
    logList->RedrawView();
    if (m_list)
        m_list->SelectRow(logList->GetRowCount() - 1, 1);
}

void PalAutomatLog::ClearLog() {
    if (!logList)
        return;
    logList->ClearAllRows();
    logList->RedrawView();
}

// The clear button needs a login and no active cycle; a missing engine counts as no active cycle.
// The boxes are used untested because a non-null m_list implies them.
void PalAutomatLog::UpdateControls() {
    if (!m_list)
        return;
    const int32_t loggedIn = GetApp().IsLoggedIn() ? 1 : 0;
    ModAutomatOldPtr engine;
    const auto *automat = engine ? engine.Get() : nullptr;
    for (IxCheckBox *box : m_boxes)
        box->Enable(loggedIn);
    m_list->Enable(loggedIn);
    m_clear->Enable(loggedIn && !(automat && automat->IsCycleActive()) ? 1 : 0);
}

void PalAutomatLog::UpdateIfVisible() {
    if (IsShown())
        UpdateControls();
}

int32_t CreateAutomatLogPalette(IModuleApp &app) {
    // The window manager owns the palette from here on.
    return new (std::nothrow) PalAutomatLog(app) ? 0 : ZTErr::ALLOCERR;
}
