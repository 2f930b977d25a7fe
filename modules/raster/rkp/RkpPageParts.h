// What the element-layout editor's rule pages share: attaching their controls, loading a
// component's rules into their list, and the list's selection and buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

class IxControl;
class IxListBox;
class IxWindow;
class RuleListData;
class ZTObjArr;

namespace rkp_page {

// rc: the creation's result. The controls attached in order until one fails; a failure alerted.
// True when all are attached.
[[nodiscard]] bool AttachControls(std::span<IxControl *const> controls, int32_t rc);

// The catalogue type's rules (none without rules) offered to the list, which then shows the
// component's rows.
[[nodiscard]] int32_t LoadComponentRules(RuleListData &list, const std::function<int32_t(ZTObjArr &rules)> &rules,
                                         int32_t component);

void ShowControls(IxWindow &page, std::span<const int32_t> ids, bool show);
void ShowControls(IxWindow &page, std::initializer_list<int32_t> ids, bool show);

// -1 without list or selection.
[[nodiscard]] int32_t SelectedRow(const IxListBox *list);
// Nothing for a row the list does not have.
void SelectRow(IxListBox *list, RuleListData *rules, int32_t row);

// The row removed, then the row after it selected, or the one before when it was the last.
[[nodiscard]] int32_t RemoveRow(IxListBox *list, RuleListData &rules, int32_t row);
// The row moved by delta and selected at its new place.
[[nodiscard]] int32_t MoveRow(IxListBox *list, RuleListData &rules, int32_t row, int32_t delta);

// Remove with a selected row; up and down (0: none) where the selected row can move.
void EnableRowButtons(IxWindow &page, RuleListData *rules, int32_t row, int32_t remove, int32_t up = 0,
                      int32_t down = 0);

// The widths of the two panes beside a split bar on a page of the given width: the first keeps
// its share of the room (at least minFirst), the second takes the rest; a second pane narrower
// than minSecond gets minSecond and the first gives way, below its own minimum too.
struct PaneWidths {
    int32_t first = 0, second = 0;
};
PaneWidths SplitPanes(int32_t width, int32_t split, int32_t first, int32_t second, int32_t minFirst,
                      int32_t minSecond);

// The control keeps its size and goes to (left, top); nothing without it.
void MoveControl(IxWindow &page, int32_t id, int32_t left, int32_t top);
// The button row of a rule page from the left edge at the given top: "+" at left, "-" B + 10
// further, "^" at 3B + 30 and "v" at 4B + 40, B being the width of "+".
void PlaceRuleButtons(IxWindow &page, int32_t add, int32_t remove, int32_t up, int32_t down, int32_t left,
                      int32_t top);

// The split bar's frame: its left edge and width; false without the bar.
bool SplitBarPlace(IxWindow &page, int32_t split, int32_t &x, int32_t &width);
// A split bar moved to x: the left control ends at the bar, the right ones start after it.
void SplitAt(IxWindow &page, IxControl *leftControl, std::initializer_list<int32_t> right, int32_t x, int32_t width);

} // namespace rkp_page
