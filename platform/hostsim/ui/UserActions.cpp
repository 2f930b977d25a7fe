/*
 * Plays a user's actions on dialogs and palettes for tests. Reach finds the widget and reports a
 * fault when a user could not get at it; the action then either works through the widget's own
 * interfaces and change messages, or goes by what is drawn. For the second way WithDrawnTexts
 * draws the widget into its window's RecordingPort, collects the texts with their positions and
 * runs a step that can send mouse events there through HostDrawing. A true result says that the
 * action was carried out, not how the dialog answered it.
 */
#include "platform/hostsim/ui/UserActions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/sdk/StringUtils.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/HostUI.h"
#include "platform/hostsim/ui/WidgetTree.h"

namespace hostsim::user {

namespace {

// The widget the user can reach below the root, else a fault naming why.
IControlView *ReachIn(IControlView *root, const char *closed, WidgetID widget, const char *what) {
    IControlView *view = root ? ui::FindInTree(root, widget) : nullptr;
    // An empty why means the widget can be reached. The checks run from the outside in, so the
    // fault names the first obstacle: no root, no such widget, hidden, then disabled. what is both
    // the verb of the message and a switch: the exact words "look at" let a disabled widget pass.
    std::string why;
    if (!root)
        why = closed;
    else if (!view)
        why = "the dialog has no such widget";
    else if (!view->IsVisible(1))
        why = "the widget is hidden";
    // A disabled control still shows its texts (a list one may only read).
    else if (!view->IsEnabled() && std::string(what) != "look at")
        why = "the widget is disabled";
    if (why.empty())
        return view;
    ReportFault(std::string("the test cannot ") + what + " widget " + ui::HexId(static_cast<uint32_t>(widget)) + ": " +
                why);
    return nullptr;
}

// A null window, a closed one and one without a panel all give a null root and so the same fault,
// "no dialog is open".
IControlView *Reach(IWindow *window, WidgetID widget, const char *what) {
    return ReachIn(window && window->IsOpen() ? window->GetDialogPanel() : nullptr, "no dialog is open", widget, what);
}
// A palette is asked only for visibility; a null panel and a hidden one give the same fault.
IControlView *Reach(IControlView *panel, WidgetID widget, const char *what) {
    return ReachIn(panel && panel->IsVisible(1) ? panel : nullptr, "the palette is not shown", widget, what);
}

bool ClickView(IControlView *view, WidgetID widget);
bool ChooseView(IControlView *view, WidgetID widget, int32_t index);

} // namespace

// Unlike Reach this neither checks that the window is open or the widget visible nor reports a
// fault; a missing widget is just null.
IControlView *Find(IWindow *window, WidgetID widget) {
    return window ? ui::FindInTree(window->GetDialogPanel(), widget) : nullptr;
}

bool Click(IWindow *window, WidgetID widget) {
    return ClickView(Reach(window, widget, "click"), widget);
}
bool Click(IControlView *panel, WidgetID widget) {
    return ClickView(Reach(panel, widget, "click"), widget);
}

namespace {
bool ClickView(IControlView *view, WidgetID widget) {
    // Reach has already reported why the view is null, so no second fault is raised.
    if (!view)
        return false;
    const std::string kind = ui::KindOf(view);
    // A checkbox or radio button without this interface falls through to the fault at the end.
    InterfacePtr<ITriStateControlData> state(view, ITriStateControlData::kDefaultIID);
    if (kind == "button") {
        ui::SendChange(view, 0x768, 0x602);
    } else if (kind == "checkbox" && state) {
        // A selected box goes to 0, any other to 2; a click never sets the value between.
        state->SetState(state->IsSelected() ? 0 : 2, 1, 1);
    } else if (kind == "radiobutton" && state) {
        // A click only ever selects a radio button; clicking a selected one does not clear it.
        state->Select(1, 1);
    } else if (kind == "imagebutton") {
        ui::SendChange(view, 0x768, 0x62B);
    } else {
        ReportFault("the test cannot click widget " + ui::HexId(static_cast<uint32_t>(widget)) + " of kind \"" + kind +
                    "\"");
        return false;
    }
    return true;
}
} // namespace

// The window is asked for its default button under 0x602, the same value a button click sends, and
// the press then goes through Click with all its checks. A null window returns false without a
// fault.
bool PressDefault(IWindow *window) {
    return window && Click(window, window->GetDefaultButton(0x602));
}

namespace {
bool TypeView(IControlView *view, WidgetID widget, const std::u16string &text);
} // namespace

bool Type(IWindow *window, WidgetID widget, const std::u16string &text) {
    return TypeView(Reach(window, widget, "type into"), widget, text);
}
bool Type(IControlView *panel, WidgetID widget, const std::u16string &text) {
    return TypeView(Reach(panel, widget, "type into"), widget, text);
}

namespace {
// Replaces the whole text instead of inserting at a cursor. Both the text data and the edit
// attributes are needed, so a widget with text but no edit attributes is refused just like a
// read-only one, each with its own reason in the fault.
bool TypeView(IControlView *view, WidgetID widget, const std::u16string &text) {
    if (!view)
        return false;
    InterfacePtr<ITextControlData> data(view, ITextControlData::kDefaultIID);
    InterfacePtr<IEditAttributes> edit(view, IEditAttributes::kDefaultIID);
    if (!data || !edit || edit->GetReadOnly()) {
        ReportFault("the test cannot type into widget " + ui::HexId(static_cast<uint32_t>(widget)) +
                    (edit && edit->GetReadOnly() ? ": it is read-only" : ": it is no edit"));
        return false;
    }
    // What the user types is never a key to translate.
    data->SetString(PMString(text, PMString::kNoTranslate), 1, 1, 1);
    ui::SendChange(view, 0x78B, 0x603);
    return true;
}
} // namespace

bool Choose(IWindow *window, WidgetID widget, int32_t index) {
    return ChooseView(Reach(window, widget, "choose in"), widget, index);
}
bool Choose(IControlView *panel, WidgetID widget, int32_t index) {
    return ChooseView(Reach(panel, widget, "choose in"), widget, index);
}

namespace {
// index counts from 0: a list of three entries takes 0 to 2, and any other index is a fault.
bool ChooseView(IControlView *view, WidgetID widget, int32_t index) {
    InterfacePtr<IListSelection> selection(view, IListSelection::kDefaultIID);
    InterfacePtr<IStringListControlData> list(view, IStringListControlData::kDefaultIID);
    if (!view)
        return false;
    if (!selection || !list || index < 0 || index >= list->Length()) {
        ReportFault("the test cannot choose entry " + std::to_string(index) + " of widget " +
                    ui::HexId(static_cast<uint32_t>(widget)));
        return false;
    }
    selection->Select(index, 1, 1);
    return true;
}
} // namespace

bool SelectTab(IWindow *window, WidgetID widget, int32_t index) {
    IControlView *view = Reach(window, widget, "click a tab of");
    InterfacePtr<ITabSelection> tabs(view, ITabSelection::kDefaultIID);
    if (!view)
        return false;
    if (!tabs || index < 0 || index >= tabs->CountTabs()) {
        ReportFault("the test cannot click tab " + std::to_string(index) + " of widget " +
                    ui::HexId(static_cast<uint32_t>(widget)));
        return false;
    }
    // A click on the current tab changes nothing but says so.
    if (tabs->GetSelectedIndex() == index)
        ui::SendChange(view, 0x76C, 0x630);
    else
        tabs->Select(index, 1, 1);
    return true;
}

// Sends only the change message; the bar itself stays where it is. The palette overload below also
// moves it.
bool MoveSplitBar(IWindow *window, WidgetID widget) {
    IControlView *view = Reach(window, widget, "drag");
    if (!view)
        return false;
    if (ui::KindOf(view) != "splitbar") {
        ReportFault("the test cannot drag widget " + ui::HexId(static_cast<uint32_t>(widget)) + ": it is no split bar");
        return false;
    }
    ui::SendChange(view, 0x76A, 0x60E);
    return true;
}

bool MoveSplitBar(IControlView *panel, WidgetID widget, double left, double top) {
    IControlView *view = Reach(panel, widget, "drag");
    if (!view)
        return false;
    if (ui::KindOf(view) != "splitbar") {
        ReportFault("the test cannot drag widget " + ui::HexId(static_cast<uint32_t>(widget)) + ": it is no split bar");
        return false;
    }
    // The bar moves before the message goes out, so a handler finds it at its new place.
    view->MoveTo(PMPoint(left, top), 1);
    ui::SendChange(view, 0x76A, 0x60E);
    return true;
}

bool Resize(IWindow *window, double width, double height) {
    IControlView *panel = window && window->IsOpen() ? window->GetDialogPanel() : nullptr;
    if (!panel) {
        ReportFault("the test cannot resize a dialog that is not open");
        return false;
    }
    // The panel may correct the wanted size, so a test cannot count on getting exactly width by
    // height.
    const PMPoint size = panel->ConstrainDimensions(PMPoint(width, height));
    if (InterfacePtr<IControlView> view{window, IControlView::kDefaultIID})
        view->Resize(size, 1);
    panel->Resize(size, 1);
    ui::SendChange(window, 0x11B, 0x112);
    return true;
}

bool PressCloseBox(IWindow *window) {
    if (!window || !window->IsOpen()) {
        ReportFault("the test cannot click the close box of a dialog that is not open");
        return false;
    }
    // Only the message is sent. Whether the dialog closes is up to its handler, so true does not
    // mean closed.
    ui::SendChange(window, 0x119, 0x112);
    return true;
}

// Reads the control's own string, not the drawing, and does not check that the window is open or
// the widget visible. A missing widget and an empty text both give an empty string.
std::u16string ShownText(IWindow *window, WidgetID widget) {
    return ShownText(Find(window, widget));
}
std::u16string ShownText(IControlView *panel, WidgetID widget) {
    return ShownText(panel ? ui::FindInTree(panel, widget) : nullptr);
}
std::u16string ShownText(IControlView *view) {
    InterfacePtr<ITextControlData> data(view, ITextControlData::kDefaultIID);
    if (!data)
        return {};
    // Translation runs on a copy, so the control keeps its original string.
    PMString text = data->GetString();
    text.Translate();
    return text.GetUTF16();
}

namespace {

// Where a shown text starts, in window coordinates, and the bottom of the widget it shows in (a
// line may reach below it, where the user does not see it).
struct DrawnText {
    std::u16string text;
    double x, y;
    // Holds the largest double until WithDrawnTexts looks up the widget, so that by itself it cuts
    // nothing off.
    double visibleBottom;
};
// Texts come out in drawing order. Nested recordings are searched as well, and their positions are
// taken as they stand, with no offset added.
void CollectTexts(const std::vector<ui::DrawOp> &ops, std::vector<DrawnText> &out) {
    for (const ui::DrawOp &op : ops) {
        if (op.name == "show" && op.values.size() >= 2)
            out.push_back({op.text, op.values[0], op.values[1], std::numeric_limits<double>::max()});
        CollectTexts(op.nested, out);
    }
}

// The innermost shown widget below the view whose box (in its window) holds the point.
IControlView *InnermostAt(IControlView *view, double x, double y) {
    InterfacePtr<IPanelControlData> panel(view, IPanelControlData::kDefaultIID);
    // Goes from the last child to the first, so of two overlapping children the later one wins.
    // Without a panel the loop does not run and the view itself is the answer.
    for (int32_t i = panel ? panel->Length() - 1 : -1; i >= 0; --i) {
        IControlView *child = panel->GetWidget(i);
        if (!child || !child->IsVisible(1))
            continue;
        const PMRect box = child->GetBBox();
        // Left and top edges belong to the box, right and bottom do not, so a point on a shared
        // border lies in just one of two neighbours. The same x and y go down unchanged, since the
        // boxes are in window coordinates at each level.
        if (x >= box.Left() && x < box.Right() && y >= box.Top() && y < box.Bottom())
            return InnermostAt(child, x, y);
    }
    return view;
}

// The bottom of the innermost shown widget below the view whose box (in its window) holds the point.
double BottomOfWidgetAt(IControlView *view, double x, double y) {
    return InnermostAt(view, x, y)->GetBBox().Bottom();
}

// Where a platform icon was drawn, in window coordinates.
struct DrawnIcon {
    double left, top, right, bottom;
};
void CollectIcons(const std::vector<ui::DrawOp> &ops, std::vector<DrawnIcon> &out) {
    for (const ui::DrawOp &op : ops) {
        // plug-in, resource, left, top, right, bottom
        if (op.name == "icon" && op.values.size() >= 6)
            out.push_back({op.values[2], op.values[3], op.values[4], op.values[5]});
        CollectIcons(op.nested, out);
    }
}

// Whether a box meets the line a text is shown on: from a line's height above its baseline down
// to the baseline.
bool LineMeets(const DrawnText &t, const DrawnIcon &box) {
    constexpr double kLineHeight = 10;
    // For a baseline at 50 the line spans 40 to 50: a box from 30 to 42 meets it, one from 20 to
    // 40 does not, because touching the edge is not enough.
    return box.top < t.y && box.bottom > t.y - kLineHeight;
}

// Draws the reachable control into its window's recording and hands the texts it showed, with
// the window's screen origin, to the step; the window is known to the drawing and the events
// while the step runs, and the recording holds afterwards what it held before.
// Where a rectangle was stroked (a drop mark, a focus frame), in window coordinates.
void CollectStrokes(const std::vector<ui::DrawOp> &ops, std::vector<DrawnIcon> &out) {
    for (const ui::DrawOp &op : ops) {
        if (op.name == "rectstroke" && op.values.size() >= 4)
            out.push_back({op.values[0], op.values[1], op.values[2], op.values[3]});
        CollectStrokes(op.nested, out);
    }
}

// Where a rectangle was filled in the interface's highlight colour (a selected row), in window
// coordinates; the colour is the last one set before the fill, nested recordings included.
void CollectHighlights(const std::vector<ui::DrawOp> &ops, std::vector<double> &colour, std::vector<DrawnIcon> &out) {
    // colour is empty until the first setrgbcolor, so a fill before that is never taken for a
    // highlight. The components are compared within 1e-6 so that tiny rounding differences do not
    // matter.
    const ui::InterfaceColor &highlight = ui::kInterfaceColors[16];
    for (const ui::DrawOp &op : ops) {
        if (op.name == "setrgbcolor" && op.values.size() >= 3)
            colour = {op.values[0], op.values[1], op.values[2]};
        else if (op.name == "rectfill" && op.values.size() >= 4 && colour.size() == 3 &&
                 std::fabs(colour[0] - highlight.red) < 1e-6 && std::fabs(colour[1] - highlight.green) < 1e-6 &&
                 std::fabs(colour[2] - highlight.blue) < 1e-6)
            out.push_back({op.values[0], op.values[1], op.values[2], op.values[3]});
        // The nested call shares colour, so a colour set inside stays in force for the records
        // after it.
        CollectHighlights(op.nested, colour, out);
    }
}

// Returns what the step returns, or false when the view is null or its window has no view. The
// optional vectors are filled before the step runs, so a step may capture them by reference and
// read them. stillOpen is asked only after the step, and only when the window was added here.
bool WithDrawnTexts(IControlView *view, const std::function<bool()> &stillOpen,
                    const std::function<bool(const std::vector<DrawnText> &, const PMPoint &)> &step,
                    std::vector<DrawnIcon> *icons = nullptr, std::vector<DrawnIcon> *strokes = nullptr,
                    std::vector<DrawnIcon> *highlights = nullptr) {
    if (!view)
        return false;
    // The window object is the top of the widget's tree, as the drawing knows windows: a
    // palette's panel lives in the host's palette window, a panel outside any window is drawn as
    // a window of its own.
    IPMUnknown *top = view;
    while (IPMUnknown *parent = ui::ParentOf(top))
        top = parent;
    InterfacePtr<IControlView> windowView(top, IControlView::kDefaultIID);
    if (!windowView) {
        ReportFault("the test cannot look at a dialog without a window view");
        return false;
    }
    ui::HostDrawing &drawing = ui::HostDrawing::Get();
    // A window already known to the drawing must still be known afterwards, so only one added here
    // is removed at the end.
    const bool known = drawing.GetWindowPort(top) != nullptr;
    // Taken before AddWindow so that the old position can be restored.
    const PMRect frame = windowView->GetFrame();
    if (!known)
        drawing.AddWindow(top);
    ui::RecordingPort *port = drawing.GetWindowPort(top);
    // Earlier records are moved out first; otherwise texts from previous draws would be found at
    // places that may no longer hold.
    std::vector<ui::DrawOp> before = port ? port->TakeOps() : std::vector<ui::DrawOp>{};
    drawing.DrawWidget(view, SysRect{});
    std::vector<DrawnText> texts;
    if (port)
        CollectTexts(port->GetOps(), texts);
    // The probe lies just inside the top left of the text's line, not on the baseline, because the
    // baseline of a cut-off row is outside its widget. If the line height were 12, a text at 10,
    // 40 would be probed at 12, 29.
    for (DrawnText &t : texts)
        t.visibleBottom = BottomOfWidgetAt(windowView.get(), t.x + 2, t.y - StringUtils::kInterfaceLineHeight + 1);
    if (port && icons)
        CollectIcons(port->GetOps(), *icons);
    if (port && strokes)
        CollectStrokes(port->GetOps(), *strokes);
    if (port && highlights) {
        std::vector<double> colour;
        CollectHighlights(port->GetOps(), colour, *highlights);
    }
    // Read again rather than reusing frame, since the window may have moved when it was added, and
    // the events need its current place.
    const PMRect at = windowView->GetFrame();
    const bool done = step(texts, PMPoint(at.Left(), at.Top()));
    // Drops whatever this draw and the step recorded and puts the earlier records back in order.
    if (port) {
        port->Clear();
        for (ui::DrawOp &op : before)
            port->Add(std::move(op));
    }
    if (!known) {
        drawing.RemoveWindow(top);
        // Known only for the click: the dialog stays where it was.
        if (stillOpen())
            windowView->SetFrame(frame, 0);
    }
    return done;
}

// Inside the text's line box: a little right of its start, a little above its baseline; for a
// line that reaches below its widget, halfway up the part the user sees.
SysPoint TextPoint(const DrawnText &t, const PMPoint &origin) {
    // A text at 10, 40 in a window at 100, 200 is normally clicked at 112, 237. If its widget
    // ended at 35 and the line height were 12, 37 would be below the visible part, so y becomes
    // (40 - 12 + 35) / 2 = 31.5 and the screen point 112, 231, the fraction being cut off.
    double y = t.y - 3;
    if (y >= t.visibleBottom - 1)
        y = (t.y - StringUtils::kInterfaceLineHeight + t.visibleBottom) / 2;
    return SysPoint{int32_t(origin.X() + t.x + 2), int32_t(origin.Y() + y)};
}

// The press and release (twice for a double click) where the control shows the text.
bool ClickTextIn(const std::vector<DrawnText> &texts, const PMPoint &origin, WidgetID widget,
                 const std::u16string &text, int clicks, int32_t modifiers = 0, int32_t distance = 0) {
    // The first exact match in drawing order is used; a later duplicate cannot be reached this
    // way.
    for (const DrawnText &t : texts) {
        if (t.text != text)
            continue;
        SysPoint at = TextPoint(t, origin);
        at.h += distance;
        for (int i = 0; i < clicks; ++i) {
            // Two clicks send down, up, double click, up: the second press is the double click
            // event itself.
            IEvent down(i == 0 ? IEvent::kLButtonDn : IEvent::kDoubleClick, at, modifiers);
            ui::HostDrawing::Get().SendEvent(down);
            IEvent up(IEvent::kLButtonUp, at, modifiers);
            ui::HostDrawing::Get().SendEvent(up);
        }
        return true;
    }
    std::string shown;
    for (const DrawnText &t : texts)
        shown += (shown.empty() ? "" : " | ") + PMString(t.text).GetUTF8String();
    ReportFault("the test cannot click \"" + PMString(text).GetUTF8String() + "\" in widget " +
                ui::HexId(static_cast<uint32_t>(widget)) + ": it shows " + (shown.empty() ? "no text" : shown));
    return false;
}

// The step only copies, so no event is sent. An unreachable widget gives an empty list, with the
// fault from Reach.
std::vector<std::u16string> TextsOf(IControlView *view, const std::function<bool()> &stillOpen) {
    std::vector<std::u16string> out;
    WithDrawnTexts(view, stillOpen, [&out](const std::vector<DrawnText> &texts, const PMPoint &) {
        for (const DrawnText &t : texts)
            out.push_back(t.text);
        return true;
    });
    return out;
}

} // namespace

// window may be null here: Reach then returns null and WithDrawnTexts leaves before the lambda
// could use it.
std::vector<std::u16string> DrawnTexts(IWindow *window, WidgetID widget) {
    return TextsOf(Reach(window, widget, "look at"), [window] { return window->IsOpen(); });
}

bool ClickDrawnText(IWindow *window, WidgetID widget, const std::u16string &text) {
    return WithDrawnTexts(Reach(window, widget, "click into"), [window] { return window->IsOpen(); },
                          [&](const std::vector<DrawnText> &texts, const PMPoint &origin) {
                              return ClickTextIn(texts, origin, widget, text, 1);
                          });
}

// distance counts from the usual click point near the text's start, not from its end: start 10 in
// a window at 100 with distance 30 clicks at 142.
bool ClickRightOfDrawnText(IWindow *window, WidgetID widget, const std::u16string &text, int32_t distance) {
    return WithDrawnTexts(Reach(window, widget, "click into"), [window] { return window->IsOpen(); },
                          [&](const std::vector<DrawnText> &texts, const PMPoint &origin) {
                              return ClickTextIn(texts, origin, widget, text, 1, 0, distance);
                          });
}

namespace {
bool ClickIconBeforeTextIn(IControlView *view, const std::function<bool()> &stillOpen, WidgetID widget,
                           const std::u16string &text) {
    std::vector<DrawnIcon> icons;
    return WithDrawnTexts(
        view, stillOpen,
        [&](const std::vector<DrawnText> &texts, const PMPoint &origin) {
            for (const DrawnText &t : texts) {
                if (t.text != text)
                    continue;
                // The nearest icon left of the text on the text's row: its box meets the text's
                // line. The line of a row cut off at the control's bottom lies below the icon of
                // the row above, so that icon is not taken.
                const DrawnIcon *nearest = nullptr;
                // Of icons ending at 20 and 36 before a text at 40 the second is taken; one ending
                // at 41 is no candidate.
                for (const DrawnIcon &icon : icons)
                    if (LineMeets(t, icon) && icon.right <= t.x && (!nearest || icon.right > nearest->right))
                        nearest = &icon;
                // Leaves the search at the first matching text; a later one with the same words is
                // not tried.
                if (!nearest)
                    break;
                // Clicks the middle of the icon: from 10, 40 to 26, 56 in a window at 100, 200
                // that is 118, 248.
                const SysPoint at{int32_t(origin.X() + (nearest->left + nearest->right) / 2),
                                  int32_t(origin.Y() + (nearest->top + nearest->bottom) / 2)};
                IEvent down(IEvent::kLButtonDn, at, 0);
                ui::HostDrawing::Get().SendEvent(down);
                IEvent up(IEvent::kLButtonUp, at, 0);
                ui::HostDrawing::Get().SendEvent(up);
                return true;
            }
            ReportFault("the test cannot click an icon before \"" + PMString(text).GetUTF8String() + "\" in widget " +
                        ui::HexId(static_cast<uint32_t>(widget)) +
                        ": the text is not shown or no icon is drawn before it on its row");
            return false;
        },
        &icons);
}
} // namespace

bool ClickIconBeforeText(IWindow *window, WidgetID widget, const std::u16string &text) {
    return ClickIconBeforeTextIn(
        Reach(window, widget, "click into"), [window] { return window->IsOpen(); }, widget, text);
}

// A bare panel is not asked whether it is open, so the callback says true and the frame is put
// back whenever the window was added.
bool ClickIconBeforeText(IControlView *panel, WidgetID widget, const std::u16string &text) {
    return ClickIconBeforeTextIn(
        Reach(panel, widget, "click into"), [] { return true; }, widget, text);
}

namespace {
bool WheelOverText(const std::vector<DrawnText> &texts, const PMPoint &origin, WidgetID widget,
                   const std::u16string &text, int32_t notches) {
    for (const DrawnText &t : texts)
        if (t.text == text) {
            IEvent wheel(IEvent::kMouseWheel, TextPoint(t, origin), 0);
            wheel.SetWheel(notches, false);
            ui::HostDrawing::Get().SendEvent(wheel);
            return true;
        }
    ReportFault("the test cannot turn the wheel over \"" + PMString(text).GetUTF8String() + "\" in widget " +
                ui::HexId(static_cast<uint32_t>(widget)) + ": it is not shown");
    return false;
}
} // namespace

bool TurnWheel(IWindow *window, WidgetID widget, const std::u16string &text, int32_t notches) {
    return WithDrawnTexts(Reach(window, widget, "turn the wheel over"), [window] { return window->IsOpen(); },
                          [&](const std::vector<DrawnText> &texts, const PMPoint &origin) {
                              return WheelOverText(texts, origin, widget, text, notches);
                          });
}

bool TurnWheel(IControlView *panel, WidgetID widget, const std::u16string &text, int32_t notches) {
    return WithDrawnTexts(Reach(panel, widget, "turn the wheel over"), [] { return true; },
                          [&](const std::vector<DrawnText> &texts, const PMPoint &origin) {
                              return WheelOverText(texts, origin, widget, text, notches);
                          });
}

std::vector<std::u16string> DrawnTexts(IControlView *panel, WidgetID widget) {
    return TextsOf(Reach(panel, widget, "look at"), [] { return true; });
}

double DrawnTextLeft(IControlView *panel, WidgetID widget, const std::u16string &text) {
    // NaN stands for a text not shown or a widget not reached. It compares unequal even to itself,
    // so a caller has to test it with std::isnan.
    double left = std::numeric_limits<double>::quiet_NaN();
    WithDrawnTexts(Reach(panel, widget, "look at"), [] { return true; },
                   [&](const std::vector<DrawnText> &texts, const PMPoint &) {
                       for (const DrawnText &t : texts)
                           if (t.text == text) {
                               left = t.x;
                               break;
                           }
                       return true;
                   });
    return left;
}

std::vector<std::u16string> FramedTexts(IControlView *panel, WidgetID widget) {
    std::vector<std::u16string> out;
    std::vector<DrawnIcon> strokes;
    WithDrawnTexts(
        Reach(panel, widget, "look at"), [] { return true; },
        [&](const std::vector<DrawnText> &texts, const PMPoint &) {
            // Only the start of the text is tested, not its width. With a baseline at 50 the
            // height tested is 47, so a frame from 30 to 48 counts. The break lists a text once
            // even if several frames hold it.
            for (const DrawnText &t : texts)
                for (const DrawnIcon &r : strokes)
                    // The text's line box, a little above its baseline, inside the frame.
                    if (t.x >= r.left && t.x <= r.right && t.y - 3 >= r.top && t.y - 3 <= r.bottom) {
                        out.push_back(t.text);
                        break;
                    }
            return true;
        },
        nullptr, &strokes);
    return out;
}

std::vector<std::u16string> HighlightedTexts(IControlView *panel, WidgetID widget) {
    std::vector<std::u16string> out;
    std::vector<DrawnIcon> fills;
    WithDrawnTexts(
        Reach(panel, widget, "look at"), [] { return true; },
        [&](const std::vector<DrawnText> &texts, const PMPoint &) {
            // Overlap with the line is enough here: for a baseline at 50, a fill cut off to 36 to
            // 45 still counts, though it ends above the baseline.
            for (const DrawnText &t : texts)
                // A row cut off at the control's bottom keeps only the top of its fill, above
                // the text's baseline.
                for (const DrawnIcon &r : fills)
                    if (t.x >= r.left && t.x <= r.right && LineMeets(t, r)) {
                        out.push_back(t.text);
                        break;
                    }
            return true;
        },
        nullptr, nullptr, &fills);
    return out;
}

bool ClickDrawnText(IControlView *panel, WidgetID widget, const std::u16string &text, int clicks,
                    int32_t modifiers) {
    return WithDrawnTexts(Reach(panel, widget, "click into"), [] { return true; },
                          [&](const std::vector<DrawnText> &texts, const PMPoint &origin) {
                              return ClickTextIn(texts, origin, widget, text, clicks, modifiers);
                          });
}

namespace {
// The header row is the top one, whatever order the rows were drawn in, left to right.
std::vector<DrawnText> HeaderRow(const std::vector<DrawnText> &texts) {
    // The smallest baseline marks the header. Baselines 12, 12.4 and 30 give the first two, as
    // less than one unit of difference counts as the same row. No texts give an empty row.
    double top = texts.empty() ? 0 : texts.front().y;
    for (const DrawnText &t : texts)
        top = std::min(top, t.y);
    std::vector<DrawnText> header;
    for (const DrawnText &t : texts)
        if (t.y < top + 1)
            header.push_back(t);
    std::stable_sort(header.begin(), header.end(), [](const DrawnText &a, const DrawnText &b) { return a.x < b.x; });
    return header;
}
} // namespace

// column counts the header texts shown, from 0 at the left, not the columns of the data: a column
// without a drawn title shifts those after it.
bool ClickHeaderCell(IControlView *panel, WidgetID widget, int32_t column) {
    return WithDrawnTexts(Reach(panel, widget, "click into"), [] { return true; },
                          [&](const std::vector<DrawnText> &texts, const PMPoint &origin) {
                              const std::vector<DrawnText> header = HeaderRow(texts);
                              if (column < 0 || column >= static_cast<int32_t>(header.size())) {
                                  ReportFault("the test cannot click header cell " + std::to_string(column) +
                                              " in widget " + ui::HexId(static_cast<uint32_t>(widget)) + ": it shows " +
                                              std::to_string(header.size()) + " header texts");
                                  return false;
                              }
                              const SysPoint at = TextPoint(header[static_cast<size_t>(column)], origin);
                              IEvent down(IEvent::kLButtonDn, at, 0);
                              ui::HostDrawing::Get().SendEvent(down);
                              IEvent up(IEvent::kLButtonUp, at, 0);
                              ui::HostDrawing::Get().SendEvent(up);
                              return true;
                          });
}

bool DragHeaderBorder(IControlView *panel, WidgetID widget, int32_t column, int32_t dx) {
    return WithDrawnTexts(Reach(panel, widget, "drag a column border of"), [] { return true; },
                          [&](const std::vector<DrawnText> &texts, const PMPoint &origin) {
                              const std::vector<DrawnText> header = HeaderRow(texts);
                              // The border is found from the title to its right, so the last
                              // column has none that can be dragged: with three titles only 0 and
                              // 1 work.
                              if (column < 0 || column + 1 >= static_cast<int32_t>(header.size())) {
                                  ReportFault("the test cannot drag the border right of column " +
                                              std::to_string(column) + " in widget " +
                                              ui::HexId(static_cast<uint32_t>(widget)) + ": it shows " +
                                              std::to_string(header.size()) + " header texts");
                                  return false;
                              }
                              // A cut-short title starts at its cell's left edge plus the cell's inset.
                              constexpr double kCellInset = 2;
                              const DrawnText &next = header[static_cast<size_t>(column) + 1];
                              // A next title at 82 in a window at 100 puts the press at 180, the
                              // left edge of its cell.
                              const SysPoint at{int32_t(origin.X() + next.x - kCellInset), int32_t(origin.Y() + next.y - 3)};
                              IEvent down(IEvent::kLButtonDn, at, 0);
                              ui::HostDrawing::Get().SendEvent(down);
                              // The drag has no move events between; the release alone carries the
                              // distance, and a negative dx goes left.
                              IEvent up(IEvent::kLButtonUp, SysPoint{at.h + dx, at.v}, 0);
                              ui::HostDrawing::Get().SendEvent(up);
                              return true;
                          });
}

bool RightClickDrawnText(IControlView *panel, WidgetID widget, const std::u16string &text) {
    return WithDrawnTexts(Reach(panel, widget, "right-click into"), [] { return true; },
                          [&](const std::vector<DrawnText> &texts, const PMPoint &origin) {
                              for (const DrawnText &t : texts)
                                  if (t.text == text) {
                                      const SysPoint at = TextPoint(t, origin);
                                      IEvent down(IEvent::kRButtonDn, at, 0);
                                      ui::HostDrawing::Get().SendEvent(down);
                                      IEvent up(IEvent::kRButtonUp, at, 0);
                                      ui::HostDrawing::Get().SendEvent(up);
                                      return true;
                                  }
                              ReportFault("the test cannot right-click \"" + PMString(text).GetUTF8String() +
                                          "\" in widget " + ui::HexId(static_cast<uint32_t>(widget)));
                              return false;
                          });
}

// at is a screen point, set only on success. A text that is not shown gives false without a fault,
// so the caller has to report it.
bool DrawnTextPoint(IControlView *panel, WidgetID widget, const std::u16string &text, SysPoint &at) {
    return WithDrawnTexts(Reach(panel, widget, "look at"), [] { return true; },
                          [&](const std::vector<DrawnText> &texts, const PMPoint &origin) {
                              for (const DrawnText &t : texts)
                                  if (t.text == text) {
                                      at = TextPoint(t, origin);
                                      return true;
                                  }
                              return false;
                          });
}

ui::DragOutcome DragDrawnText(IWindow *window, WidgetID from, const std::u16string &text, WidgetID onto,
                              const std::u16string &target) {
    ui::DragOutcome outcome;
    IControlView *panel = window && window->IsOpen() ? window->GetDialogPanel() : nullptr;
    IControlView *source = Reach(window, from, "drag from");
    SysPoint start{}, end{};
    // Either way Reach has already reported the fault, and the untouched outcome is returned.
    if (!panel || !source)
        return outcome;
    // Both texts are looked up through the whole panel, so the source and the target may be
    // different widgets of the dialog. Each lookup draws and restores the recording for itself,
    // before the window is added for the drag.
    if (!DrawnTextPoint(panel, from, text, start) || !DrawnTextPoint(panel, onto, target, end)) {
        ReportFault("the test cannot drag from \"" + PMString(text).GetUTF8String() + "\" onto \"" +
                    PMString(target).GetUTF8String() + "\": a text is not shown");
        return outcome;
    }
    // A modal dialog is no window the drawing keeps: it joins the windows for the drag's length.
    IPMUnknown *top = panel;
    while (IPMUnknown *parent = ui::ParentOf(top))
        top = parent;
    InterfacePtr<IControlView> windowView(top, IControlView::kDefaultIID);
    if (!windowView) {
        ReportFault("the test cannot drag in a dialog without a window view");
        return outcome;
    }
    ui::HostDrawing &drawing = ui::HostDrawing::Get();
    const bool known = drawing.GetWindowPort(top) != nullptr;
    if (!known)
        drawing.AddWindow(top);
    // Read after AddWindow, so it matches the position the window has as the drag begins.
    const PMRect frame = windowView->GetFrame();
    ui::DragPlan plan;
    // start is a screen point, and taking off the frame's corner gives window coordinates: 180
    // with the frame's left at 100 becomes 80. The drag source is the innermost widget there,
    // which may be a child of the widget named by from.
    plan.source = InnermostAt(source, start.h - frame.Left(), start.v - frame.Top());
    plan.from = start;
    plan.moves = {end};
    outcome = ui::RunDrag(plan);
    if (!known)
        drawing.RemoveWindow(top);
    return outcome;
}

} // namespace hostsim::user
