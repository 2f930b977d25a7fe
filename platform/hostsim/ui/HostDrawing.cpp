/*
 * Keeps the simulated screen: the known windows in back-to-front order, a recording port and a
 * pending region for each, the fonts, the mouse position and a log of invalidations. An
 * invalidation is converted to window coordinates and added to its window's pending region; the
 * update pass then empties that region and draws the window through a viewport object over its
 * port. Events take the opposite path, from a global point down to the topmost widget with a
 * handler, unless the session's handler stack has a top entry. The free functions at the end give
 * widgets and sessions access to this one shared instance, along with plain widget drawing and
 * text measuring.
 */
#include "platform/hostsim/ui/HostDrawing.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/hostsim/sdk/AGMGraphicsContextWith.h"
#include "platform/hostsim/sdk/CControlView.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/StringUtils.h"
#include "platform/hostsim/sdk/ViewPortAccess.h"
#include "platform/hostsim/ui/WidgetTree.h"

namespace hostsim::ui {

// Light greys and blues of a plain interface: 9 the control border, 10 the status frame, 15 the
// background, 16 the selection, 12 and 17 the texts.
const InterfaceColor kInterfaceColors[kInterfaceColorCount] = {
    {0.75, 0.75, 0.75}, {0.50, 0.50, 0.50}, {0.25, 0.25, 0.25}, {0.90, 0.90, 0.90}, {1.00, 1.00, 1.00},
    {0.00, 0.00, 0.00}, {0.80, 0.80, 0.80}, {0.60, 0.60, 0.60}, {0.40, 0.40, 0.40}, {0.30, 0.30, 0.30},
    {0.55, 0.55, 0.55}, {0.20, 0.20, 0.60}, {0.00, 0.00, 0.00}, {0.70, 0.70, 0.70}, {0.85, 0.85, 0.85},
    {0.95, 0.95, 0.95}, {0.20, 0.40, 0.80}, {1.00, 1.00, 1.00}};

namespace {

// Get fills this slot and Reset empties it, so the next Get after a Reset starts with no windows,
// fonts or log. References and port pointers taken before a Reset are dead after it.
std::unique_ptr<HostDrawing> &Instance() {
    static std::unique_ptr<HostDrawing> instance;
    return instance;
}

// The right and bottom edges are outside: with a box from 10 to 20, x = 10 hits and x = 20 does
// not. Two widgets that share an edge therefore never both claim a point on it.
bool Inside(const PMRect &r, double x, double y) {
    return x >= r.Left() && x < r.Right() && y >= r.Top() && y < r.Bottom();
}

// The tree in drawing order: a widget, then its children and theirs, each later sibling after the
// earlier one's whole subtree (the last one is on top).
void InDrawingOrder(IControlView *view, std::vector<IControlView *> &out) {
    out.push_back(view);
    InterfacePtr<IPanelControlData> panel(view, IPanelControlData::kDefaultIID);
    for (int32_t i = 0; panel && i < panel->Length(); ++i) {
        if (IControlView *child = panel->GetWidget(i))
            InDrawingOrder(child, out);
    }
}

// An empty a gives b unchanged, so a running union can start from SysRect{} without being
// stretched to the origin. For example {10, 10, 20, 20} and {15, 5, 30, 12} give {10, 5, 30, 20}.
SysRect Union(const SysRect &a, const SysRect &b) {
    if (a.right <= a.left || a.bottom <= a.top)
        return b;
    return SysRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                   std::max(a.bottom, b.bottom)};
}

} // namespace

HostDrawing &HostDrawing::Get() {
    auto &instance = Instance();
    if (!instance)
        instance.reset(new HostDrawing());
    return *instance;
}

void HostDrawing::Reset() {
    Instance().reset();
}

HostDrawing::~HostDrawing() = default;

bool HostDrawing::HasFont(const std::u16string &name) const {
    return name == u"Tahoma" || std::find(fFonts.begin(), fFonts.end(), name) != fFonts.end();
}

int32_t HostDrawing::FontStatus(const std::u16string &name) const {
    // The last setting counts.
    for (auto it = fFontStatus.rbegin(); it != fFontStatus.rend(); ++it)
        if (it->first == name)
            return it->second;
    // An unknown name gets this answer too, so the status does not tell whether a font exists;
    // HasFont does.
    return 0x1;
}

// "Tahoma" counts as present and is not added to fFonts again. Faces are not checked for
// duplicates: the same face added twice is listed twice.
void HostDrawing::AddFontFace(const std::u16string &family, const std::u16string &face, int32_t status) {
    if (!HasFont(family))
        fFonts.push_back(family);
    fFaces.push_back({family, face, status});
}

std::vector<std::u16string> HostDrawing::FontFamilies() const {
    std::vector<std::u16string> families{u"Tahoma"};
    // AddFont appends without looking, so repeated names, and an added "Tahoma", are dropped here.
    for (const std::u16string &name : fFonts)
        if (std::find(families.begin(), families.end(), name) == families.end())
            families.push_back(name);
    return families;
}

std::vector<std::pair<std::u16string, int32_t>> HostDrawing::FontFaces(const std::u16string &family) const {
    std::vector<std::pair<std::u16string, int32_t>> faces;
    for (const FontFaceEntry &e : fFaces)
        if (e.family == family)
            faces.emplace_back(e.face, e.status);
    if (faces.empty() && HasFont(family))
        faces.emplace_back(u"Regular", FontStatus(family));
    return faces;
}

void HostDrawing::AddWindow(IPMUnknown *window) {
    if (!window || Find(window))
        return;
    // A palette's panel is drawn in the palette window that holds it, and is known by both.
    IPMUnknown *asked = window;
    // Climbs to the outermost parent, which becomes the window; the object first passed in is
    // remembered as asked, so that Find accepts either.
    while (IPMUnknown *parent = ParentOf(window))
        window = parent;
    if (window != asked && Find(window))
        return;
    // A window at the screen's corner moves away from it, so that a missing conversion from global
    // to window coordinates shows.
    if (InterfacePtr<IControlView> view{window, IControlView::kDefaultIID}) {
        // Only a frame exactly at 0, 0 is moved, and its size is kept: 0, 0, 300, 200 becomes 120,
        // 80, 420, 280.
        const PMRect f = view->GetFrame();
        if (f.Left() == 0 && f.Top() == 0)
            view->SetFrame(PMRect(120, 80, 120 + f.Width(), 80 + f.Height()), 0);
    }
    InterfacePtr<IControlView> view(window, IControlView::kDefaultIID);
    fWindows.push_back(window);
    // The view's address is stored only to be compared in Find and Invalidate. No reference is
    // held on it or on the window, which is why the owner has to call RemoveWindow in time.
    fStates.push_back(WindowState{window, view.get(), std::make_unique<RecordingPort>()});
    if (window != asked)
        fStates.back().asked = asked;
}

void HostDrawing::AddWindowBehind(IPMUnknown *window) {
    if (!window || Find(window))
        return;
    AddWindow(window);
    // Moves the last element to index 0 and shifts the others up: A, B, W becomes W, A, B.
    // SendEvent searches from the back of the list, so index 0 is asked last.
    std::rotate(fWindows.begin(), fWindows.end() - 1, fWindows.end());
}

void HostDrawing::RemoveWindow(IPMUnknown *window) {
    // The caller may pass the control view or the panel that was added; both lists are keyed by
    // the window itself, so it is looked up before anything is erased. Erasing the state also
    // destroys the port that GetWindowPort handed out.
    if (const WindowState *s = Find(window))
        window = s->window;
    std::erase(fWindows, window);
    std::erase_if(fStates, [&](const WindowState &s) { return s.window == window; });
}

HostDrawing::WindowState *HostDrawing::Find(const IPMUnknown *window) {
    return const_cast<WindowState *>(std::as_const(*this).Find(window));
}

// Matches by address against the window, its control view or the panel it was added for; it does
// not climb to parents, which is what Known adds. The result points into fStates, so adding or
// removing a window can invalidate it.
const HostDrawing::WindowState *HostDrawing::Find(const IPMUnknown *window) const {
    if (!window)
        return nullptr;
    for (const WindowState &s : fStates) {
        if (s.window == window || s.view == window || (s.asked && s.asked == window))
            return &s;
    }
    return nullptr;
}

IPMUnknown *HostDrawing::WindowFor(const IPMUnknown *object) const {
    const WindowState *s = Known(object);
    return s ? s->window : nullptr;
}

// The nearest window above the object (itself included) the drawing knows: a palette's panel may
// be known as a window of its own inside the palette window that holds it.
const HostDrawing::WindowState *HostDrawing::Known(const IPMUnknown *object) const {
    for (auto *p = const_cast<IPMUnknown *>(object); p; p = ParentOf(p)) {
        if (const WindowState *s = Find(p))
            return s;
    }
    return nullptr;
}

RecordingPort *HostDrawing::GetWindowPort(const IPMUnknown *window) {
    WindowState *s = Find(window);
    return s ? s->port.get() : nullptr;
}

bool HostDrawing::IsDirty(const IPMUnknown *window) const {
    const WindowState *s = Find(window);
    return s && s->dirty;
}

SysRect HostDrawing::GetDirtyBox(const IPMUnknown *window) const {
    const WindowState *s = Find(window);
    return s && s->dirty ? s->dirtyBox : SysRect{};
}

void HostDrawing::Invalidate(const IControlView *view, const PMRect &rect) {
    // Logged before the window is looked up, so an invalidation in a tree without a known window
    // still shows in the log, though nothing becomes dirty.
    fInvalidations.push_back({view->GetWidgetID(), rect});
    auto *s = const_cast<WindowState *>(Known(view));
    if (!s)
        return;
    // The rectangle is in the parent's coordinates; the window's own in the screen's.
    double dx = 0, dy = 0;
    IPMUnknown *parent = ParentOf(view);
    const auto isWindow = [s](const IPMUnknown *o) { return o == s->window || o == s->view; };
    // There are three cases. A window's own rectangle is in screen coordinates, so its origin is
    // subtracted: left 130 in a frame at 120 becomes 10. A direct child of the window needs no
    // shift. Deeper down, the parent's box origin is added: 5, 5 in a parent at 40, 20 becomes 45,
    // 25.
    if (!parent || isWindow(view)) {
        const PMRect f = view->GetFrame();
        dx = -f.Left();
        dy = -f.Top();
    } else if (!isWindow(parent)) {
        InterfacePtr<IControlView> parentView(parent, IControlView::kDefaultIID);
        if (parentView) {
            dx = parentView->GetBBox().Left();
            dy = parentView->GetBBox().Top();
        }
    }
    s->dirty = true;
    const SysRect box = ToSys(PMRect(rect.Left() + dx, rect.Top() + dy, rect.Right() + dx, rect.Bottom() + dy));
    s->dirtyBox = Union(s->dirtyBox, box);
    // Each part is kept beside the union because a union cannot be undone; Validate needs the
    // parts to work out what remains.
    s->pending.emplace_back(view, box);
}

void HostDrawing::Validate(const IControlView *view) {
    auto *s = view ? const_cast<WindowState *>(Known(view)) : nullptr;
    if (!s)
        return;
    // The view and every widget below it.
    std::vector<const IControlView *> tree{view};
    // The vector grows while it is walked, so the loop uses an index; an iterator would be
    // invalidated by push_back. This collects the whole subtree level by level.
    for (size_t i = 0; i < tree.size(); ++i) {
        InterfacePtr<IPanelControlData> panel(const_cast<IControlView *>(tree[i]), IPanelControlData::kDefaultIID);
        for (int32_t c = 0; panel && c < panel->Length(); ++c)
            if (const IControlView *child = panel->GetWidget(c))
                tree.push_back(child);
    }
    std::erase_if(s->pending,
                  [&](const auto &entry) { return std::find(tree.begin(), tree.end(), entry.first) != tree.end(); });
    // The box is rebuilt from the entries that are left. With {0, 0, 10, 10} from this view and
    // {50, 50, 60, 60} from another, only the second remains and the window stays dirty. The
    // invalidation log is not touched.
    s->dirtyBox = SysRect{};
    for (const auto &entry : s->pending)
        s->dirtyBox = Union(s->dirtyBox, entry.second);
    s->dirty = !s->pending.empty();
}

void HostDrawing::DrawWidget(IControlView *view, const SysRect &regionBox) {
    IPMUnknown *window = WindowFor(view);
    // The viewport object comes counted for the caller, and the InterfacePtr gives that count back
    // on return. The region below is a local too, so neither outlives the Draw call.
    InterfacePtr<IPMUnknown> viewPort(MakeWindowViewPort(window, GetWindowPort(window)));
    InterfacePtr<IViewPort> face(viewPort.get(), IViewPort::kDefaultIID);
    if (!face)
        return;
    SysRegion region{regionBox};
    view->Draw(face.get(), &region);
}

int32_t HostDrawing::RunUpdatePass() {
    int32_t drawn = 0;
    // Walks a copy, since drawing calls widget code that may add or remove windows. Find is asked
    // afresh for each one, so a window removed meanwhile is skipped.
    for (IPMUnknown *window : std::vector<IPMUnknown *>(fWindows)) {
        WindowState *s = Find(window);
        if (!s || !s->dirty)
            continue;
        const SysRect box = s->dirtyBox;
        // The pending state is cleared before drawing, so that what a widget invalidates while it
        // draws stays pending for the next pass instead of being wiped. A hidden window has its
        // state cleared as well but is neither drawn nor counted.
        s->dirty = false;
        s->dirtyBox = SysRect{};
        s->pending.clear();
        InterfacePtr<IControlView> view(window, IControlView::kDefaultIID);
        if (!view || !view->IsVisible(0))
            continue;
        DrawWidget(view.get(), box);
        ++drawn;
    }
    return drawn;
}

bool16 HostDrawing::SendEvent(IEvent &event) {
    const SysPoint where = event.GlobalWhere();
    // The position is stored whether or not anybody takes the event, so GetGlobalMousePosition
    // answers with it even from inside the handler.
    fMouse = where;
    fLastTarget = 0;
    IEventHandler *handler = nullptr;
    InterfacePtr<IEventHandlerStack> stack(GetExecutionContextSession(), IEventHandlerStack::kDefaultIID);
    InterfacePtr<IEventHandler> hit;
    // A handler on top of the stack gets the event wherever the point lies; no window or box is
    // tested for it.
    if (stack && stack->GetTop()) {
        handler = stack->GetTop();
    } else {
        // The frontmost window under the point takes it, whether or not a widget of it handles it.
        for (auto w = fWindows.rbegin(); w != fWindows.rend(); ++w) {
            InterfacePtr<IControlView> windowView(*w, IControlView::kDefaultIID);
            if (!windowView || !windowView->IsVisible(0))
                continue;
            const PMRect f = windowView->GetFrame();
            if (!Inside(f, where.h, where.v))
                continue;
            // Widget boxes are in window coordinates: the global point 150, 100 over a frame at
            // 120, 80 is tested as 30, 20.
            const double x = where.h - f.Left(), y = where.v - f.Top();
            std::vector<IControlView *> tree;
            InDrawingOrder(windowView.get(), tree);
            // Walking the drawing order backwards meets the topmost widget first and children
            // before their parent. The window itself comes last, and skips the box test because
            // its frame has already been tested in global coordinates.
            for (auto v = tree.rbegin(); v != tree.rend(); ++v) {
                const bool isWindow = *v == windowView.get();
                if (!(*v)->IsVisible(1) || (!isWindow && !Inside((*v)->GetBBox(), x, y)))
                    continue;
                InterfacePtr<IEventHandler> h(*v, IEventHandler::kDefaultIID);
                if (h) {
                    // Moved out of the loop so that the reference is held until the handler has
                    // been called.
                    hit = std::move(h);
                    break;
                }
            }
            break;
        }
        handler = hit.get();
    }
    if (!handler)
        return 0;
    fLastTarget = WidgetIdOf(handler);
    switch (event.GetType()) {
    case IEvent::kLButtonDn:
        return handler->LButtonDn(&event);
    case IEvent::kLButtonUp:
        return handler->LButtonUp(&event);
    case IEvent::kRButtonDn:
        return handler->RButtonDn(&event);
    case IEvent::kRButtonUp:
        return handler->RButtonUp(&event);
    case IEvent::kDoubleClick:
        return handler->ButtonDblClk(&event);
    case IEvent::kMouseDrag:
        return handler->MouseDrag(&event);
    case IEvent::kMouseWheel:
        return handler->MouseWheel(&event);
    case IEvent::kKeyDown:
        return handler->KeyDown(&event);
    case IEvent::kKeyUp:
        return handler->KeyUp(&event);
    }
    // An event type without a case ends here with 0, although GetLastTarget already names the
    // widget that was found.
    return 0;
}

} // namespace hostsim::ui

using hostsim::ui::HostDrawing;

void HostDrawWidget(const IControlView *view, IViewPort *viewPort, SysRgn region) {
    // A widget with children (a dialog's window) draws them, as a panel does.
    if (InterfacePtr<IPanelControlData> panel{view, IPanelControlData::kDefaultIID}) {
        // Children are drawn through their own Draw, so a child's own drawing code is used. A
        // hidden child is skipped with everything below it, and the panel itself adds no record.
        for (int32_t i = 0; i < panel->Length(); ++i) {
            IControlView *child = panel->GetWidget(i);
            if (child && child->IsVisible(0))
                child->Draw(viewPort, region);
        }
        return;
    }
    IGraphicsPort *port = hostsim::ui::PortBehind(viewPort);
    if (!port)
        return;
    const PMRect box = view->GetBBox();
    // What a plain widget draws is the host's: on a recording one record of its id and box.
    if (auto *rec = dynamic_cast<hostsim::ui::RecordingPort *>(port)) {
        hostsim::ui::DrawOp op{"widget",
                               {double(view->GetWidgetID()), box.Left(), box.Top(), box.Right(), box.Bottom()}};
        // Labels only: what an edit holds (a password, say) stays out of the picture.
        const ClassID cls = ::GetClass(view);
        // A class that is not listed here is recorded without text, so a new kind of label has to
        // be added for its text to appear in recordings.
        const bool labelled = cls == hostid::kClass_7F0023 || cls == hostid::kClass_7F0024 ||
                              cls == hostid::kClass_7F0025 || cls == hostid::kClass_7F0028;
        if (InterfacePtr<ITextControlData> data{view, ITextControlData::kDefaultIID}; data && labelled) {
            PMString text = data->GetString();
            // Translates the local copy, so the recording holds the translated text while the
            // widget's string stays as it was.
            text.Translate();
            op.text = text.GetUTF16();
        }
        rec->Add(std::move(op));
        return;
    }
    // The save and restore keep the grey from leaking into whatever is drawn next on the same
    // port.
    port->gsave();
    port->setrgbcolor(0.5, 0.5, 0.5);
    port->rectstroke(box);
    port->grestore();
}

void HostInvalidate(const IControlView *view, const PMRect &rect) {
    if (view)
        HostDrawing::Get().Invalidate(view, rect);
}

void HostValidate(const IControlView *view) {
    if (view)
        HostDrawing::Get().Validate(view);
}

SysWindow FindSysWindow(const IPMUnknown *widget, SysDC dc) {
    // The device context decides when there is one, even if a widget is given too.
    if (dc)
        return dc->window;
    if (!widget)
        return nullptr;
    return HostDrawing::Get().WindowFor(widget);
}

SysDC GetDC(SysWindow window) {
    // Each record is allocated here and freed by ReleaseDC, so every GetDC needs exactly one
    // ReleaseDC.
    return new SysDCRecord{window};
}

void ReleaseDC(SysWindow, SysDC dc) {
    delete dc;
}

SysPoint GetGlobalMousePosition() {
    return HostDrawing::Get().GetMousePosition();
}

namespace {

double UnitsWidth(const PMString &text, const InterfaceFontInfo &font) {
    // Width is the character count times a fixed unit, one for bold and one for the rest; the
    // font's other properties and the graphics context play no part, which makes layouts
    // repeatable.
    return text.CharCount() * (font.IsBold() ? StringUtils::kInterfaceBoldUnitWidth : StringUtils::kInterfaceUnitWidth);
}

} // namespace

PMPoint StringUtils::PMMeasureString(IGraphicsContext *, const PMString &text, const InterfaceFontInfo &font, int32_t) {
    return PMPoint(UnitsWidth(text, font), kInterfaceLineHeight);
}

PMString StringUtils::PMEllipsizeString(IGraphicsContext *, double width, const PMString &text,
                                        const InterfaceFontInfo &font, bool16 &shortened, int32_t) {
    shortened = 0;
    // The small tolerance keeps a text that fits exactly from being shortened by floating-point
    // rounding.
    if (UnitsWidth(text, font) <= width + 1e-8)
        return text;
    shortened = 1;
    const std::u16string &all = text.GetUTF16();
    // Starts with one character dropped and drops one more each round. With room for 5 units,
    // "abcdef" is tried as "abcde..." (8), "abcd..." (7) and "abc..." (6) before "ab..." (5) fits.
    // When not even one character fits, the bare dots are returned, even if they are wider than
    // the room.
    for (size_t keep = all.size(); keep-- > 0;) {
        PMString candidate(all.substr(0, keep) + u"...", PMString::kNoTranslate);
        if (keep > 0 && UnitsWidth(candidate, font) <= width + 1e-8)
            return candidate;
    }
    return PMString(u"...", PMString::kNoTranslate);
}
