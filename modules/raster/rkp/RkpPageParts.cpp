/*
 * Supports pages that pair a rule list with buttons and a split bar. Results travel as int32_t
 * with 0 for success, and the first failure skips the loading or attaching steps after it. Where a
 * helper looks up a control by id and gets null, it leaves that control alone. Nothing is
 * remembered between calls: the selection lives in the list control and the rows in RuleListData,
 * so a row index holds only until the rows next change.
 */
#include "modules/raster/rkp/RkpPageParts.h"

#include "base/core/container/ZTObjArr.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxWindow.h"
#include "modules/raster/rkp/RuleListData.h"

namespace rkp_page {

// A non-zero rc passed in attaches nothing but is still alerted here, so one call covers both
// creation and attaching. Controls attached before a failure stay attached.
bool AttachControls(std::span<IxControl *const> controls, int32_t rc) {
    for (IxControl *control : controls)
        if (rc == 0)
            rc = control->Attach();
    if (rc != 0)
        IxErrorAlert(rc);
    return rc == 0;
}

int32_t LoadComponentRules(RuleListData &list, const std::function<int32_t(ZTObjArr &rules)> &rules,
                           int32_t component) {
    ZTObjArr offered;
    // An empty function leaves the offer empty, which still replaces the previous offer. SetRules
    // must come first because SetComponent rebuilds the rows by matching them against it.
    int32_t rc = rules ? rules(offered) : 0;
    if (rc == 0)
        rc = list.SetRules(offered);
    if (rc == 0)
        rc = list.SetComponent(component);
    return rc;
}

void ShowControls(IxWindow &page, std::span<const int32_t> ids, bool show) {
    for (int32_t id : ids)
        if (IxControl *control = page.GetControlManager().FindControl(id))
            control->Show(show ? 1 : 0);
}

void ShowControls(IxWindow &page, std::initializer_list<int32_t> ids, bool show) {
    ShowControls(page, std::span<const int32_t>(ids.begin(), ids.size()), show);
}

int32_t SelectedRow(const IxListBox *list) {
    return list ? list->GetSelectedRow() : -1;
}

void SelectRow(IxListBox *list, RuleListData *rules, int32_t row) {
    if (list && rules && row >= 0 && row < rules->GetRowCount())
        list->SelectRow(row, 1);
}

int32_t RemoveRow(IxListBox *list, RuleListData &rules, int32_t row) {
    const int32_t rc = rules.RemoveRule(row);
    // Of three rows, removing row 2 leaves two and selects row 1; removing the only row gives -1,
    // which SelectRow ignores.
    SelectRow(list, &rules, row < rules.GetRowCount() ? row : row - 1);
    return rc;
}

int32_t MoveRow(IxListBox *list, RuleListData &rules, int32_t row, int32_t delta) {
    const int32_t rc = rules.MoveRule(row, delta);
    // At either end MoveRule changes nothing and row + delta is out of range, so the selection
    // stays put.
    SelectRow(list, &rules, row + delta);
    return rc;
}

void EnableRowButtons(IxWindow &page, RuleListData *rules, int32_t row, int32_t remove, int32_t up,
                      int32_t down) {
    const int32_t rows = rules ? rules->GetRowCount() : 0;
    page.EnableControl(remove, rows > 0 && row >= 0 ? 1 : 0);
    if (up)
        page.EnableControl(up, rows >= 2 && row > 0 ? 1 : 0);
    if (down)
        page.EnableControl(down, rows >= 2 && row >= 0 && row < rows - 1 ? 1 : 0);
}

PaneWidths SplitPanes(int32_t width, int32_t split, int32_t first, int32_t second, int32_t minFirst,
                      int32_t minSecond) {
    const int32_t room = width - split - 30;
    PaneWidths out;
    // The product is widened to 64 bits so that it cannot overflow. Width 560, split 6 and panes
    // 255 and 269 give room 524 and the same panes back.
    out.first = first + second > 0 ? static_cast<int32_t>(static_cast<int64_t>(room) * first / (first + second)) : 0;
    if (out.first < minFirst)
        out.first = minFirst;
    out.second = room - out.first;
    if (out.second < minSecond) {
        // Width 300 with both minimums 200 leaves room 264: first rises to 200, second would be
        // 64, so second becomes 200 and first 64.
        out.second = minSecond;
        out.first = room - minSecond;
    }
    return out;
}

void MoveControl(IxWindow &page, int32_t id, int32_t left, int32_t top) {
    if (IxControl *control = page.GetControlManager().FindControl(id))
        control->MoveTo(left, top);
}

void PlaceRuleButtons(IxWindow &page, int32_t add, int32_t remove, int32_t up, int32_t down, int32_t left,
                      int32_t top) {
    IxControl *plus = page.GetControlManager().FindControl(add);
    if (!plus)
        return;
    int32_t b = 0, height = 0;
    plus->GetSize(b, height);
    // With "+" 30 wide and left 15, the buttons land at 15, 55, 135 and 175.
    MoveControl(page, add, left, top);
    MoveControl(page, remove, left + b + 10, top);
    MoveControl(page, up, left + 3 * b + 30, top);
    MoveControl(page, down, left + 4 * b + 40, top);
}

bool SplitBarPlace(IxWindow &page, int32_t split, int32_t &x, int32_t &width) {
    IxControl *bar = page.GetControlManager().FindControl(split);
    if (!bar)
        return false;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bar->GetFrame(left, top, right, bottom);
    x = left;
    width = right - left;
    return true;
}

void SplitAt(IxWindow &page, IxControl *leftControl, std::initializer_list<int32_t> right, int32_t x, int32_t width) {
    int32_t l = 0, t = 0, r = 0, b = 0;
    if (leftControl) {
        leftControl->GetFrame(l, t, r, b);
        // Only the edges facing the bar move; the bar itself is not touched here.
        leftControl->SetFrame(l, t, x, b);
    }
    for (const int32_t id : right)
        if (IxControl *control = page.GetControlManager().FindControl(id)) {
            control->GetFrame(l, t, r, b);
            control->SetFrame(x + width, t, r, b);
        }
}

} // namespace rkp_page
