// What the user does to an open dialog, as a test's script asks: each action goes through the
// widget's interfaces and subject as a real click or keystroke would, so that the change reaches the
// notification log and the observers at once. An action on a widget the user could not reach
// (missing, hidden, disabled, read-only, of another kind) is a fault of the test and does nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/HostDragDrop.h"

namespace hostsim::user {

// Buttons send 0x768 (protocol 0x602); check boxes toggle, radio buttons select and picture buttons
// send 0x768 (protocol 0x62B).
bool Click(IWindow *window, WidgetID widget);
// The window's default button (the standard OK button 0x602 while none was set).
bool PressDefault(IWindow *window);
// Replaces an edit's text as typed: 0x774 (protocol 0x603), then 0x78B when the typing ends.
bool Type(IWindow *window, WidgetID widget, const std::u16string &text);
// Chooses a pop-up entry: 0x775 (protocol 0x637).
bool Choose(IWindow *window, WidgetID widget, int32_t index);
// Clicks a tab: 0x76B (protocol 0x630), then 0x785 (protocol 0x604); on the current tab only 0x76C
// (protocol 0x630).
bool SelectTab(IWindow *window, WidgetID widget, int32_t index);
// Drags a split bar: 0x76A (protocol 0x60E).
bool MoveSplitBar(IWindow *window, WidgetID widget);
// Drags the window's size: the panel constrains it, the window and the panel resize, then 0x11B
// (protocol 0x112) on the window.
bool Resize(IWindow *window, double width, double height);
// Clicks the window's close box: 0x119 (protocol 0x112) on the window.
bool PressCloseBox(IWindow *window);

// What the user sees of a widget's text: a translatable text as its translation.
std::u16string ShownText(IWindow *window, WidgetID widget);
// The same of a palette's widget, and of a widget itself (empty for null).
std::u16string ShownText(IControlView *panel, WidgetID widget);
std::u16string ShownText(IControlView *view);
// The widget in the window (not counted), null when none.
IControlView *Find(IWindow *window, WidgetID widget);

// What a control shows as text (a tree's node labels, a list's cells), in drawing order: the
// control is drawn into its window's recording, which keeps what it held before.
std::vector<std::u16string> DrawnTexts(IWindow *window, WidgetID widget);
// The user clicks where the control shows the text, as one clicks a tree's node or a list's row
// one sees: the mouse is pressed and released there through the host's event driver. A text the
// control does not show is a fault of the test and clicks nothing.
bool ClickDrawnText(IWindow *window, WidgetID widget, const std::u16string &text);
// The user clicks the distance (in points) right of where the control shows the text, as one
// clicks a list's cell beside a row's label when the cell shows nothing. A text the control does
// not show is a fault of the test and clicks nothing.
bool ClickRightOfDrawnText(IWindow *window, WidgetID widget, const std::u16string &text, int32_t distance);
// The user clicks the platform icon the control draws nearest before the text on the text's row,
// as one clicks a tree node's expander. No such icon is a fault of the test and clicks nothing.
bool ClickIconBeforeText(IWindow *window, WidgetID widget, const std::u16string &text);
// The user turns the mouse wheel by notches (positive away from the user) over the control, where
// it shows the text, through the host's event driver.
bool TurnWheel(IWindow *window, WidgetID widget, const std::u16string &text, int32_t notches);
// The same over a palette's panel.
bool TurnWheel(IControlView *panel, WidgetID widget, const std::u16string &text, int32_t notches);

// The same clicks and choices in a shown palette's panel.
bool Click(IControlView *panel, WidgetID widget);
bool Choose(IControlView *panel, WidgetID widget, int32_t index);
bool Type(IControlView *panel, WidgetID widget, const std::u16string &text);
// A palette's split bar dragged to the point of the panel (its size kept), then 0x76A.
bool MoveSplitBar(IControlView *panel, WidgetID widget, double left, double top);
// What a control of the shown palette draws, and a click (clicks 2: a double click, which opens a
// tree's node) where it shows the text; modifiers as the event's (IEvent::kControl adds a list's
// row to its selection).
std::vector<std::u16string> DrawnTexts(IControlView *panel, WidgetID widget);
bool ClickDrawnText(IControlView *panel, WidgetID widget, const std::u16string &text, int clicks = 1,
                    int32_t modifiers = 0);
// The click on the expander before the text, as ClickIconBeforeText in a window.
bool ClickIconBeforeText(IControlView *panel, WidgetID widget, const std::u16string &text);
// A click on the header cell of a list's column, counted from 0 among the header texts the list
// draws on its top row from left to right, as one clicks a header whose title is cut short to the
// same text as its neighbour's. No such cell is a fault of the test and clicks nothing.
bool ClickHeaderCell(IControlView *panel, WidgetID widget, int32_t column);
// A drag of the border right of a list's column (counted as ClickHeaderCell counts) by dx, as one
// widens or narrows the column; the border lies where the next header's cell begins, so the last
// column has none to drag. No such border is a fault of the test and drags nothing.
bool DragHeaderBorder(IControlView *panel, WidgetID widget, int32_t column, int32_t dx);
// The right button pressed and released where the control shows the text (a list's context menu).
bool RightClickDrawnText(IControlView *panel, WidgetID widget, const std::u16string &text);
// The global point a click on the shown text goes to (where a drag of its row starts).
bool DrawnTextPoint(IControlView *panel, WidgetID widget, const std::u16string &text, SysPoint &at);
// A drag inside an open modal dialog, from where one control shows a text onto where another (or
// the same) shows one, dropped there. The drag starts on the innermost shown widget under the
// first text (a tree's drawing area); the dialog's window takes drags while it runs.
ui::DragOutcome DragDrawnText(IWindow *window, WidgetID from, const std::u16string &text, WidgetID onto,
                              const std::u16string &target);
// The texts the control draws inside a rectangle it strokes (a drop mark over a row), in order.
std::vector<std::u16string> FramedTexts(IControlView *panel, WidgetID widget);
// Where the palette's control starts drawing the text (its first place, in window coordinates),
// as its alignment puts it; NaN when the control does not show it.
double DrawnTextLeft(IControlView *panel, WidgetID widget, const std::u16string &text);
// The texts the control draws on a fill of the interface's highlight colour (a tree's or list's
// selected rows), in order.
std::vector<std::u16string> HighlightedTexts(IControlView *panel, WidgetID widget);

} // namespace hostsim::user
