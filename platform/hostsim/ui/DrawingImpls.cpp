// The host's implementations behind drawing and events: the session's event-handler stack,
// offscreen, window viewport, interface colour and font services, the interface utilities, the
// viewport and offscreen objects, the scroll bar's counter and the small widget settings.
#include <algorithm>
#include <cmath>

#include "platform/hostsim/runtime/ClassTable.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CControlView.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/IGraphicsContext.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PlatformIconClass.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/WidgetTree.h"

namespace hostsim {

namespace {

// A new host object of the class, counted once for the caller; null when it cannot be made.
HostObject *MakeHostObject(ClassID cls) {
    // The reason for a failure stays in the local error text; callers learn only that there is no
    // object.
    HostRuntime &rt = HostRuntime::Get();
    std::string error;
    HostObject *object = HostObject::Make(cls, nullptr, kInvalidUID, rt.Classes(), rt.Implementations(), error);
    if (object)
        object->AddRef();
    return object;
}

// Handlers are kept as plain pointers without a reference, so a handler must be removed before it
// is destroyed. The last one pushed is the top; null is never stored.
class EventHandlerStack final : public CPMUnknown<IEventHandlerStack> {
public:
    using CPMUnknown<IEventHandlerStack>::CPMUnknown;
    void Push(IEventHandler *handler, int32_t) override {
        if (handler)
            fStack.push_back(handler);
    }
    // Takes out every entry of the handler, not just the topmost: after pushing A, B, A, one
    // Remove of A leaves B alone.
    void Remove(IEventHandler *handler) override { std::erase(fStack, handler); }
    IEventHandler *GetTop() const override { return fStack.empty() ? nullptr : fStack.back(); }

private:
    std::vector<IEventHandler *> fStack;
};

// The state of a viewport object: its window and the port it draws into.
class ViewPortImpl final : public CPMUnknown<IViewPort> {
public:
    using CPMUnknown<IViewPort>::CPMUnknown;
    // Subtracts the window's top left corner: with the window at (100, 50), the global point (130,
    // 70) becomes (30, 20).
    PMPoint GlobalToWindow(const PMPoint &global) const override {
        InterfacePtr<IControlView> view(window, IControlView::kDefaultIID);
        const PMRect f = view ? view->GetFrame() : PMRect();
        return PMPoint(global.X() - f.Left(), global.Y() - f.Top());
    }
    // The counter is shared by all viewports, so every AcquirePort needs its ReleasePort. A count
    // that does not return to its earlier value shows a port still held.
    void AcquirePort() override { ++ui::HostDrawing::Get().fAcquired; }
    void ReleasePort() override { --ui::HostDrawing::Get().fAcquired; }

    // Both pointers are borrowed. MakeWindowViewPort sets them for a window, OffscreenService for
    // an offscreen, whose port lies inside the same object.
    IPMUnknown *window = nullptr;
    IGraphicsPort *port = nullptr;
};

// The way from any face of a viewport object to its shared state; the other faces keep no copy of
// window or port. Null when the object has no IViewPort or another implementation of it.
ViewPortImpl *StateOf(const IPMUnknown *boss) {
    InterfacePtr<IViewPort> face(boss, IViewPort::kDefaultIID);
    // The boss holds the face; the pointer outlives this reference.
    return dynamic_cast<ViewPortImpl *>(face.get());
}

// Adds no behaviour; it lets an object answer a query for IOffscreenViewPort.
class OffscreenViewPortFace final : public CPMUnknown<IOffscreenViewPort> {
public:
    using CPMUnknown<IOffscreenViewPort>::CPMUnknown;
};

class ViewPortAttributes final : public CPMUnknown<IViewPortAttributes> {
public:
    using CPMUnknown<IViewPortAttributes>::CPMUnknown;
    void SetTransform(const PMMatrix &m) override {
        // The six numbers stand in the order a, b, c, d, tx, ty, which readers of the recording
        // depend on.
        Record({"transform", {m.A(), m.B(), m.C(), m.D(), m.Tx(), m.Ty()}});
    }
    void SetDrawFlag(int32_t flag) override { Record({"drawflag", {double(flag)}}); }

private:
    // Only a recording port takes these entries. With another kind of port, or none, the call has
    // no effect.
    void Record(ui::DrawOp op) const {
        ViewPortImpl *state = StateOf(GetBoss());
        if (auto *rec = dynamic_cast<ui::RecordingPort *>(state ? state->port : nullptr))
            rec->Add(std::move(op));
    }
};

// Every operation goes to the viewport's port.
class ViewPortGraphicsPort final : public CPMUnknown<IGraphicsPort> {
public:
    using CPMUnknown<IGraphicsPort>::CPMUnknown;
    // This and the operations below differ only in the call they pass to Do. Arguments are
    // captured by reference, which works because Do runs the function before it returns and does
    // not store it.
    void newpath() override {
        Do([](IGraphicsPort &p) { p.newpath(); });
    }
    void moveto(const double &x, const double &y) override {
        Do([&](IGraphicsPort &p) { p.moveto(x, y); });
    }
    void lineto(const double &x, const double &y) override {
        Do([&](IGraphicsPort &p) { p.lineto(x, y); });
    }
    void curveto(const double &x1, const double &y1, const double &x2, const double &y2, const double &x3,
                 const double &y3) override {
        Do([&](IGraphicsPort &p) { p.curveto(x1, y1, x2, y2, x3, y3); });
    }
    void closepath() override {
        Do([](IGraphicsPort &p) { p.closepath(); });
    }
    void gsave() override {
        Do([](IGraphicsPort &p) { p.gsave(); });
    }
    void grestore() override {
        Do([](IGraphicsPort &p) { p.grestore(); });
    }
    void setlinewidth(const double &w) override {
        Do([&](IGraphicsPort &p) { p.setlinewidth(w); });
    }
    void setdash(int32_t count, const float *lengths, float phase) override {
        Do([&](IGraphicsPort &p) { p.setdash(count, lengths, phase); });
    }
    void setrgbcolor(const double &r, const double &g, const double &b) override {
        Do([&](IGraphicsPort &p) { p.setrgbcolor(r, g, b); });
    }
    void setopacity(const double &o, bool16 knockout) override {
        Do([&](IGraphicsPort &p) { p.setopacity(o, knockout); });
    }
    void setoverprintmode(int32_t mode) override {
        Do([&](IGraphicsPort &p) { p.setoverprintmode(mode); });
    }
    void setoverprint(int32_t overprint) override {
        Do([&](IGraphicsPort &p) { p.setoverprint(overprint); });
    }
    void setcmykcolor(const double &c, const double &m, const double &y, const double &k) override {
        Do([&](IGraphicsPort &p) { p.setcmykcolor(c, m, y, k); });
    }
    void setlabcolor(const double &l, const double &a, const double &b) override {
        Do([&](IGraphicsPort &p) { p.setlabcolor(l, a, b); });
    }
    void fill() override {
        Do([](IGraphicsPort &p) { p.fill(); });
    }
    void stroke() override {
        Do([](IGraphicsPort &p) { p.stroke(); });
    }
    void drawimage(const AGMImageRecord *image, const PMMatrix &m, int32_t flags) override {
        Do([&](IGraphicsPort &p) { p.drawimage(image, m, flags); });
    }
    void show(const double &x, const double &y, int32_t count, const char16_t *text, int32_t a, int32_t b,
              int32_t c) override {
        Do([&](IGraphicsPort &p) { p.show(x, y, count, text, a, b, c); });
    }
    void selectfont(IPMFont *font, const double &size) override {
        Do([&](IGraphicsPort &p) { p.selectfont(font, size); });
    }
    void rectfill(const PMRect &r) override {
        Do([&](IGraphicsPort &p) { p.rectfill(r); });
    }
    void rectstroke(const PMRect &r) override {
        Do([&](IGraphicsPort &p) { p.rectstroke(r); });
    }

    // The port behind (a recording or cairo), null without one.
    IGraphicsPort *Target() const {
        // Public because UIUtils must reach the port behind this face. The state is read anew on
        // each call, so a port set after the object was made is used at once.
        ViewPortImpl *state = StateOf(GetBoss());
        return state ? state->port : nullptr;
    }

private:
    // Without a port the operation is dropped silently.
    template <class F> void Do(F f) const {
        if (IGraphicsPort *port = Target())
            f(*port);
    }
};

class WindowPort final : public CPMUnknown<IWindowPort> {
public:
    using CPMUnknown<IWindowPort>::CPMUnknown;
    // The window's own recording comes first, and the viewport's port is used only when the window
    // has none. Null when the object has no viewport state.
    SysDevice GetDevice() const override {
        ViewPortImpl *state = StateOf(GetBoss());
        if (!state)
            return nullptr;
        if (ui::RecordingPort *port = ui::HostDrawing::Get().GetWindowPort(state->window))
            return port;
        return state->port;
    }
};

// Holds the data of one offscreen: its bounds, its number and the recording that drawing goes
// into. The viewport state of the same object points at nested, so that pointer lasts as long as
// the object does.
class OffscreenPort final : public CPMUnknown<IOffscreenPort> {
public:
    using CPMUnknown<IOffscreenPort>::CPMUnknown;
    PMRect GetBounds() const override { return bounds; }
    IOffscreenBitmap *GetBitmap() const override {
        InterfacePtr<IOffscreenBitmap> bitmap(GetBoss(), IOffscreenBitmap::kDefaultIID);
        return bitmap.get(); // held by the object
    }
    // The number MakeOffscreen gave this offscreen, which tells one from another.
    int32_t GetValue() const override { return value; }

    PMRect bounds;
    int32_t value = 0;
    ui::RecordingPort nested;
};

// Copies an offscreen's drawing to a device. There are no pixels: the content is the list of
// operations in the OffscreenPort of the same object. The order of calls is Start, draw, CopyTo,
// End.
class OffscreenBitmap final : public CPMUnknown<IOffscreenBitmap> {
public:
    using CPMUnknown<IOffscreenBitmap>::CPMUnknown;
    void Start() override {
        // Emptied at each start, so drawing from an earlier round is not copied again.
        if (OffscreenPort *o = Offscreen())
            o->nested.Clear();
        fStarted = true;
    }
    void CopyTo(SysDevice device, const SysRect &src, const SysRect &dst, int32_t mode) override {
        OffscreenPort *o = Offscreen();
        // Nothing is copied before Start or after End.
        if (!fStarted || !o || !device)
            return;
        // A recording gets one "blit" entry with the offscreen's operations nested in it, so a
        // test can tell buffered drawing from direct drawing. Another device has the operations
        // played into it one by one.
        if (auto *rec = dynamic_cast<ui::RecordingPort *>(device)) {
            // Nine numbers: places 0 to 3 are the source as left, top, right, bottom, 4 to 7 the
            // destination in the same order, and 8 is the mode.
            ui::DrawOp op{"blit",
                          {double(src.left), double(src.top), double(src.right), double(src.bottom), double(dst.left),
                           double(dst.top), double(dst.right), double(dst.bottom), double(mode)}};
            op.nested = o->nested.GetOps();
            rec->Add(std::move(op));
        } else {
            ui::Replay(o->nested.GetOps(), *device);
        }
    }
    void End() override { fStarted = false; }

private:
    OffscreenPort *Offscreen() const {
        InterfacePtr<IOffscreenPort> face(GetBoss(), IOffscreenPort::kDefaultIID);
        return dynamic_cast<OffscreenPort *>(face.get());
    }
    bool fStarted = false;
};

class OffscreenService final : public CPMUnknown<IOffscreenService> {
public:
    using CPMUnknown<IOffscreenService>::CPMUnknown;
    // Makes the offscreen object and ties its faces together. The caller receives one reference;
    // null means the object could not be made or lacks one of the two implementations needed.
    IOffscreenPort *MakeOffscreen(IGraphicsContext *context) override {
        HostObject *object = MakeHostObject(hostid::kClass_7F0032);
        if (!object)
            return nullptr;
        InterfacePtr<IOffscreenPort> face(object, IOffscreenPort::kDefaultIID);
        // The face now holds the object, so the reference from MakeHostObject can go. On the early
        // return below, the face's own release then ends the object.
        object->Release();
        auto *o = dynamic_cast<OffscreenPort *>(face.get());
        ViewPortImpl *state = StateOf(object);
        if (!o || !state)
            return nullptr;
        // Taken after the checks, so a failed attempt uses up no number. With the counter at 7
        // this offscreen gets 7 and the next one 8.
        o->value = ui::HostDrawing::Get().fNextOffscreen++;
        // Bounds and window come from the context being buffered. Without a context the bounds
        // keep their default and the window stays null.
        if (context) {
            if (IControlView *view = context->GetView())
                o->bounds = view->GetBBox();
            if (ViewPortImpl *from = StateOf(context->GetViewPort()))
                state->window = from->window;
        }
        // From here on, drawing through this object's graphics port lands in the nested recording
        // and not in the window.
        state->port = &o->nested;
        return face.forget();
    }
};

class WindowViewPortService final : public CPMUnknown<IWindowViewPortService> {
public:
    using CPMUnknown<IWindowViewPortService>::CPMUnknown;
    IPMUnknown *MakeViewPort(SysWindow window, SysDC dc, int32_t) override {
        // A device context is enough to name the window; an explicit window takes precedence over
        // it.
        if (!window && dc)
            window = dc->window;
        if (!window)
            return nullptr;
        // When the window has no recording port the viewport is still made, and its drawing
        // operations are dropped by Do.
        return ui::MakeWindowViewPort(window, ui::HostDrawing::Get().GetWindowPort(window));
    }
};

class InterfaceColors final : public CPMUnknown<IInterfaceColors> {
public:
    using CPMUnknown<IInterfaceColors>::CPMUnknown;
    void GetRGBColor(int32_t colour, double &red, double &green, double &blue) const override {
        // An index outside 0 to kInterfaceColorCount - 1 leaves the three outputs untouched, so
        // callers should give them values beforehand.
        if (colour < 0 || colour >= ui::kInterfaceColorCount)
            return;
        red = ui::kInterfaceColors[colour].red;
        green = ui::kInterfaceColors[colour].green;
        blue = ui::kInterfaceColors[colour].blue;
    }
};

// A font as FontMgr describes it; the members are public so that FontMgr can fill them in after
// making the object.
class HostFont final : public CPMUnknown<IPMFont> {
public:
    using CPMUnknown<IPMFont>::CPMUnknown;
    PMString GetFontName() const override { return name; }
    int32_t GetStyle() const override { return style; }
    int32_t GetFontStatus() const override {
        // An empty faceName marks a font asked for by name alone, whose status is looked up at
        // each call. A font from QueryFace answers with the status of its face.
        return faceName.IsEmpty() ? ui::HostDrawing::Get().FontStatus(name.GetUTF16()) : faceStatus;
    }
    PMString GetFaceName() const override { return faceName; }
    PMString name;
    int32_t style = 0;
    PMString faceName;
    int32_t faceStatus = 0;
};

class FontMgr final : public CPMUnknown<IFontMgr> {
public:
    using CPMUnknown<IFontMgr>::CPMUnknown;
    // Size and the other unnamed arguments do not affect the result. Null means that HostDrawing
    // does not have the font or that the object could not be made; otherwise the caller owns one
    // reference.
    IPMFont *QueryFont(const PMString &name, int32_t style, int32_t, double, int32_t) const override {
        if (!ui::HostDrawing::Get().HasFont(name.GetUTF16()))
            return nullptr;
        HostObject *object = MakeHostObject(hostid::kClass_7F0031);
        if (!object)
            return nullptr;
        InterfacePtr<IPMFont> face(object, IPMFont::kDefaultIID);
        object->Release();
        if (auto *f = dynamic_cast<HostFont *>(face.get())) {
            // Marked as not translatable, so a font name is not looked up in the host's texts.
            f->name = PMString(name.GetUTF16(), PMString::kNoTranslate);
            f->style = style;
        }
        return face.forget();
    }
    // No style is passed on here, so the font gets style 0; QueryFontStyled is the variant that
    // carries one.
    IPMFont *QueryFontScaled(const PMString &name, double, double, int32_t) const override {
        return QueryFont(name, 0, 0, 0.0, 0);
    }
    IPMFont *QueryFontStyled(const PMString &name, double, int32_t style, int32_t) const override {
        return QueryFont(name, style, 0, 0.0, 0);
    }
    int32_t GetNumFontFamilies() const override {
        return static_cast<int32_t>(ui::HostDrawing::Get().FontFamilies().size());
    }
    // The index is a position in the current list of families, which is fetched again on each
    // call. It holds only while the set of fonts stays the same; an index out of range gives an
    // empty name.
    PMString GetFontFamilyName(int32_t family) const override {
        const auto families = ui::HostDrawing::Get().FontFamilies();
        return family >= 0 && static_cast<size_t>(family) < families.size()
                   ? PMString(families[static_cast<size_t>(family)], PMString::kNoTranslate)
                   : PMString();
    }
    int32_t GetNumFaces(int32_t family) const override { return static_cast<int32_t>(FacesOf(family).size()); }
    IPMFont *QueryFace(int32_t family, int32_t face, int32_t style, double, int32_t) const override {
        const auto faces = FacesOf(family);
        // Also catches a bad family, because FacesOf then returns an empty list. A family with 4
        // faces accepts 0 to 3.
        if (face < 0 || static_cast<size_t>(face) >= faces.size())
            return nullptr;
        IPMFont *font = QueryFont(GetFontFamilyName(family), style, 0, 0.0, 0);
        // If QueryFont returned null the cast gives null too, and null is returned. Setting
        // faceName is what makes GetFontStatus use faceStatus.
        if (auto *f = dynamic_cast<HostFont *>(font)) {
            f->faceName = PMString(faces[static_cast<size_t>(face)].first, PMString::kNoTranslate);
            f->faceStatus = faces[static_cast<size_t>(face)].second;
        }
        return font;
    }

private:
    // Pairs of face name and status, in the order that the face index of QueryFace counts.
    std::vector<std::pair<std::u16string, int32_t>> FacesOf(int32_t family) const {
        const auto families = ui::HostDrawing::Get().FontFamilies();
        if (family < 0 || static_cast<size_t>(family) >= families.size())
            return {};
        return ui::HostDrawing::Get().FontFaces(families[static_cast<size_t>(family)]);
    }
};

class UIUtils final : public CPMUnknown<IUIUtils> {
public:
    using CPMUnknown<IUIUtils>::CPMUnknown;
    // A recording gets a single "erase" entry with the widget's id, so tests see the intent and
    // not the paint operations. Other ports are really painted.
    void EraseBackground(IPMUnknown *view, IGraphicsPort *port, const PMRect &r) override {
        IGraphicsPort *target = Behind(port);
        if (auto *rec = dynamic_cast<ui::RecordingPort *>(target)) {
            rec->Add({"erase", {double(ui::WidgetIdOf(view)), r.Left(), r.Top(), r.Right(), r.Bottom()}});
        } else if (target) {
            const ui::InterfaceColor &c = ui::kInterfaceColors[15];
            // Saved and restored around the fill, so the caller's colour is unchanged afterwards.
            target->gsave();
            target->setrgbcolor(c.red, c.green, c.blue);
            target->rectfill(r);
            target->grestore();
        }
    }
    // Recording and cairo ports each have their own way to dim; with another port nothing happens.
    void DimRect(IGraphicsPort *port, const PMRect &r, double amount) override {
        IGraphicsPort *target = Behind(port);
        if (auto *rec = dynamic_cast<ui::RecordingPort *>(target))
            rec->Add({"dim", {r.Left(), r.Top(), r.Right(), r.Bottom(), amount}});
        else if (auto *cairo = dynamic_cast<ui::CairoPort *>(target))
            cairo->Dim(r, amount);
    }

private:
    // The recording or cairo port behind a viewport's port.
    static IGraphicsPort *Behind(IGraphicsPort *port) {
        // Callers usually hold the viewport's forwarding face, which is neither a recording nor a
        // cairo port itself, so the casts above would fail without this step. A port that is not
        // such a face is returned as it is.
        if (auto *face = dynamic_cast<ViewPortGraphicsPort *>(port))
            return face->Target();
        return port;
    }
};

class CounterData final : public CPMUnknown<ICounterControlData> {
public:
    using CPMUnknown<ICounterControlData>::CPMUnknown;
    int32_t GetValue() const override { return fValue; }
    // Clamps first and compares afterwards: with limits 0 to 10 and the value at 10, setting 15
    // changes nothing and sends nothing. Limits start at 0 and 0, so set them before the value or
    // it is clamped to 0.
    void SetValue(int32_t value, bool16 invalidate, bool16 notify) override {
        // std::clamp needs a lower limit no greater than the upper one. While limits are set one
        // at a time they may cross, and the minimum then wins: minimum 5 with maximum 0 gives 5.
        value = std::clamp(value, fMinimum, std::max(fMinimum, fMaximum));
        if (value == fValue)
            return;
        fValue = value;
        if (invalidate) {
            if (InterfacePtr<IControlView> view{GetBoss(), IControlView::kDefaultIID})
                view->Invalidate();
        }
        // Sent after the value is stored, so an observer that reads the counter sees the new one.
        if (notify)
            ui::SendChange(GetBoss(), hostid::kProtocol_76A, hostid::kProtocol_60E);
    }
    int32_t GetMinimum() const override { return fMinimum; }
    // Pulls the value into the new range without a redraw or a change message, unlike SetValue.
    // From the initial state, a minimum of 5 makes the value 5 at once.
    void SetMinimum(int32_t value) override {
        fMinimum = value;
        fValue = std::clamp(fValue, fMinimum, std::max(fMinimum, fMaximum));
    }
    int32_t GetMaximum() const override { return fMaximum; }
    void SetMaximum(int32_t value) override {
        fMaximum = value;
        fValue = std::clamp(fValue, fMinimum, std::max(fMinimum, fMaximum));
    }

private:
    int32_t fValue = 0, fMinimum = 0, fMaximum = 0;
};

class StaticTextStyle final : public CPMUnknown<IStaticTextStyle> {
public:
    using CPMUnknown<IStaticTextStyle>::CPMUnknown;
    void SetStyle(int32_t style) override { fStyle = style; }
    int32_t GetStyle() const override { return fStyle; }

private:
    int32_t fStyle = 0;
};

// Counts notifications and does nothing else; CountDragEnds reads the count.
class SplitterNotify final : public CPMUnknown<ISplitterNotify> {
public:
    using CPMUnknown<ISplitterNotify>::CPMUnknown;
    void Notify() override { ++count; }
    int32_t count = 0;
};

} // namespace

namespace ui {

// Returns the viewport with one reference for the caller. Window and port are only borrowed, so
// both must outlive it.
IPMUnknown *MakeWindowViewPort(IPMUnknown *window, IGraphicsPort *port) {
    HostObject *object = MakeHostObject(hostid::kClass_7F0033);
    if (!object)
        return nullptr;
    if (ViewPortImpl *state = StateOf(object)) {
        state->window = window;
        state->port = port;
    }
    return object;
}

// Null can mean either that the object is no viewport or that it has no port.
IGraphicsPort *PortBehind(const IPMUnknown *viewPort) {
    ViewPortImpl *state = StateOf(viewPort);
    return state ? state->port : nullptr;
}

int32_t CountDragEnds(const IPMUnknown *bar) {
    InterfacePtr<ISplitterNotify> face(bar, ISplitterNotify::kDefaultIID);
    auto *n = dynamic_cast<SplitterNotify *>(face.get());
    // -1 says that the bar has no such counter, while 0 says that it has one and was not notified
    // yet.
    return n ? n->count : -1;
}

} // namespace ui

} // namespace hostsim

// The database plays no part here; the object is made from class and interface alone.
IPMUnknown *CreateObject(IDataBase *, ClassID cls, PMIID iid) {
    return CreateObject(cls, iid);
}

namespace hostsim {

void RegisterDrawingImplementations(ImplementationTable &table) {
    // The ids must agree with those in AddDrawingClasses, which ties the services among them to
    // the session and utility classes.
    table.Add(MakeFactoryRecord<EventHandlerStack, IEventHandlerStack>(hostid::kImpl_7F0170, "EventHandlerStack"), 0);
    table.Add(MakeFactoryRecord<OffscreenService, IOffscreenService>(hostid::kImpl_7F0171, "OffscreenService"), 0);
    table.Add(
        MakeFactoryRecord<WindowViewPortService, IWindowViewPortService>(hostid::kImpl_7F0172, "WindowViewPortService"),
        0);
    table.Add(MakeFactoryRecord<InterfaceColors, IInterfaceColors>(hostid::kImpl_7F0173, "InterfaceColors"), 0);
    table.Add(MakeFactoryRecord<FontMgr, IFontMgr>(hostid::kImpl_7F0174, "FontMgr"), 0);
    table.Add(MakeFactoryRecord<UIUtils, IUIUtils>(hostid::kImpl_7F0175, "UIUtils"), 0);
    table.Add(MakeFactoryRecord<CounterData, ICounterControlData>(hostid::kImpl_7F0176, "CounterData"), 0);
    table.Add(MakeFactoryRecord<StaticTextStyle, IStaticTextStyle>(hostid::kImpl_7F0177, "StaticTextStyle"), 0);
    table.Add(MakeFactoryRecord<SplitterNotify, ISplitterNotify>(hostid::kImpl_7F0178, "SplitterNotify"), 0);
    table.Add(MakeFactoryRecord<HostFont, IPMFont>(hostid::kImpl_7F0179, "HostFont"), 0);
    table.Add(MakeFactoryRecord<OffscreenPort, IOffscreenPort>(hostid::kImpl_7F017A, "OffscreenPort"), 0);
    table.Add(MakeFactoryRecord<OffscreenBitmap, IOffscreenBitmap>(hostid::kImpl_7F017B, "OffscreenBitmap"), 0);
    table.Add(MakeFactoryRecord<ViewPortImpl, IViewPort>(hostid::kImpl_7F017C, "ViewPort"), 0);
    table.Add(MakeFactoryRecord<ViewPortAttributes, IViewPortAttributes>(hostid::kImpl_7F017D, "ViewPortAttributes"),
              0);
    table.Add(MakeFactoryRecord<ViewPortGraphicsPort, IGraphicsPort>(hostid::kImpl_7F017E, "ViewPortGraphicsPort"), 0);
    table.Add(MakeFactoryRecord<WindowPort, IWindowPort>(hostid::kImpl_7F017F, "WindowPort"), 0);
    table.Add(
        MakeFactoryRecord<OffscreenViewPortFace, IOffscreenViewPort>(hostid::kImpl_7F0180, "OffscreenViewPortFace"), 0);
}

// The session is also the application: it carries the event-handler stack and the drawing services.
void AddDrawingClasses(ClassTable &classes) {
    // A new start: no window, log or font of the session before stays.
    HostRuntime::ResetAtEveryStart(&ui::HostDrawing::Reset);
    // Adds the five services to the session's class, so they are found by querying the session.
    // Each pair is the interface id asked for and the implementation id registered for it above.
    ClassEdit session;
    session.addIn = true;
    session.cls = kSessionClass;
    session.interfaces = {{hostid::kInterface_10A, hostid::kImpl_7F0170},
                          {hostid::kInterface_1627, hostid::kImpl_7F0171},
                          {hostid::kInterface_16D1, hostid::kImpl_7F0172},
                          {hostid::kInterface_2203, hostid::kImpl_7F0173},
                          {hostid::kInterface_3E01, hostid::kImpl_7F0174}};
    classes.Apply(session, 0);
    // UIUtils goes to a class of its own and not to the session.
    ClassEdit utils;
    utils.addIn = true;
    utils.cls = hostid::kClass_7F0004;
    utils.interfaces = {{hostid::kUtility_680, hostid::kImpl_7F0175}};
    classes.Apply(utils, 0);
}

} // namespace hostsim

// Every icon resource exists on the headless host.
bool16 PlatformIconClass::LoadIconW(int32_t pluginId, int32_t resourceId) {
    // Only the two ids are remembered; Draw writes them into the recording in place of a picture.
    fPlugin = pluginId;
    fResource = resourceId;
    fLoaded = 1;
    return 1;
}

void PlatformIconClass::Draw(IPMUnknown *viewPort, const SysRect &rect) const {
    // Nothing is drawn before LoadIconW or without a viewport; the null state then falls through
    // the cast below.
    hostsim::ViewPortImpl *state = fLoaded && viewPort ? hostsim::StateOf(viewPort) : nullptr;
    // Only a recording port shows icons. The entry holds plug-in and resource id, followed by
    // left, top, right and bottom.
    if (auto *rec = dynamic_cast<hostsim::ui::RecordingPort *>(state ? state->port : nullptr))
        rec->Add({"icon",
                  {double(fPlugin), double(fResource), double(rect.left), double(rect.top), double(rect.right),
                   double(rect.bottom)}});
}
