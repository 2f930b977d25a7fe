#include "platform/hostsim/ui/HostDrawing.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>

#include "platform/hostsim/sdk/AGMGraphicsContextWith.h"
#include "platform/hostsim/sdk/CControlView.h"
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

std::string UTF8(const std::u16string &text) {
    return PMString(text, PMString::kNoTranslate).GetUTF8String();
}

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

std::unique_ptr<HostDrawing> &Instance() {
    static std::unique_ptr<HostDrawing> instance;
    return instance;
}

IPMUnknown *TopOf(const IPMUnknown *object) {
    auto *p = const_cast<IPMUnknown *>(object);
    while (IPMUnknown *parent = ParentOf(p))
        p = parent;
    return p;
}

bool Inside(const PMRect &r, double x, double y) {
    return x >= r.Left() && x < r.Right() && y >= r.Top() && y < r.Bottom();
}

SysRect Union(const SysRect &a, const SysRect &b) {
    if (a.right <= a.left || a.bottom <= a.top)
        return b;
    return SysRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                   std::max(a.bottom, b.bottom)};
}

} // namespace

std::string DrawOp::ToString() const {
    std::string s = name;
    for (double v : values)
        s += " " + Number(v);
    if (name == "show" || name == "selectfont")
        s += " \"" + UTF8(text) + "\"";
    if (name == "drawimage")
        s += " image " + std::to_string(width) + "x" + std::to_string(height) + " bpp " +
             std::to_string(bytesPerPixel) + " cs " + std::to_string(colorSpace);
    if (name == "blit") {
        s += " [";
        for (size_t i = 0; i < nested.size(); ++i)
            s += (i ? "; " : "") + nested[i].ToString();
        s += "]";
    }
    return s;
}

void RecordingPort::newpath() {
    Add({"newpath"});
}
void RecordingPort::moveto(const double &x, const double &y) {
    Add({"moveto", {x, y}});
}
void RecordingPort::lineto(const double &x, const double &y) {
    Add({"lineto", {x, y}});
}
void RecordingPort::curveto(const double &x1, const double &y1, const double &x2, const double &y2, const double &x3,
                            const double &y3) {
    Add({"curveto", {x1, y1, x2, y2, x3, y3}});
}
void RecordingPort::closepath() {
    Add({"closepath"});
}
void RecordingPort::gsave() {
    Add({"gsave"});
}
void RecordingPort::grestore() {
    Add({"grestore"});
}
void RecordingPort::setlinewidth(const double &width) {
    Add({"setlinewidth", {width}});
}
void RecordingPort::setdash(int32_t count, const float *lengths, float phase) {
    DrawOp op{"setdash", {double(count)}};
    for (int32_t i = 0; lengths && i < count; ++i)
        op.values.push_back(lengths[i]);
    op.values.push_back(phase);
    Add(std::move(op));
}
void RecordingPort::setrgbcolor(const double &r, const double &g, const double &b) {
    Add({"setrgbcolor", {r, g, b}});
}
void RecordingPort::fill() {
    Add({"fill"});
}
void RecordingPort::stroke() {
    Add({"stroke"});
}
void RecordingPort::drawimage(const AGMImageRecord *image, const PMMatrix &m, int32_t flags) {
    DrawOp op{"drawimage", {m.A(), m.B(), m.C(), m.D(), m.Tx(), m.Ty(), double(flags)}};
    if (image) {
        op.width = image->bounds[2] - image->bounds[0];
        op.height = image->bounds[3] - image->bounds[1];
        op.bytesPerPixel = op.width > 0 ? image->byteWidth / op.width : 0;
        op.colorSpace = image->colorSpace;
    }
    Add(std::move(op));
}
void RecordingPort::show(const double &x, const double &y, int32_t count, const char16_t *text, int32_t a, int32_t b,
                         int32_t c) {
    DrawOp op{"show", {x, y, double(count), double(a), double(b), double(c)}};
    if (text && count > 0)
        op.text.assign(text, text + count);
    Add(std::move(op));
}
void RecordingPort::selectfont(IPMFont *font, const double &size) {
    DrawOp op{"selectfont", {font ? double(font->GetStyle()) : -1.0, size}};
    if (font)
        op.text = font->GetFontName().GetUTF16();
    Add(std::move(op));
}
void RecordingPort::rectfill(const PMRect &r) {
    Add({"rectfill", {r.Left(), r.Top(), r.Right(), r.Bottom()}});
}
void RecordingPort::rectstroke(const PMRect &r) {
    Add({"rectstroke", {r.Left(), r.Top(), r.Right(), r.Bottom()}});
}

std::string RecordingPort::ToText() const {
    std::string s;
    for (const DrawOp &op : fOps)
        s += op.ToString() + "\n";
    return s;
}

CairoPort::CairoPort(int32_t width, int32_t height)
    : fSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height))),
      fCairo(cairo_create(fSurface)) {
    cairo_set_source_rgb(fCairo, 1, 1, 1);
    cairo_paint(fCairo);
    cairo_set_source_rgb(fCairo, 0, 0, 0);
    cairo_set_line_width(fCairo, 1);
    cairo_select_font_face(fCairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(fCairo, 10);
}
CairoPort::~CairoPort() {
    cairo_destroy(fCairo);
    cairo_surface_destroy(fSurface);
}
void CairoPort::newpath() {
    cairo_new_path(fCairo);
}
void CairoPort::moveto(const double &x, const double &y) {
    cairo_move_to(fCairo, x, y);
}
void CairoPort::lineto(const double &x, const double &y) {
    cairo_line_to(fCairo, x, y);
}
void CairoPort::curveto(const double &x1, const double &y1, const double &x2, const double &y2, const double &x3,
                        const double &y3) {
    cairo_curve_to(fCairo, x1, y1, x2, y2, x3, y3);
}
void CairoPort::closepath() {
    cairo_close_path(fCairo);
}
void CairoPort::gsave() {
    cairo_save(fCairo);
}
void CairoPort::grestore() {
    cairo_restore(fCairo);
}
void CairoPort::setlinewidth(const double &width) {
    cairo_set_line_width(fCairo, width);
}
void CairoPort::setdash(int32_t count, const float *lengths, float phase) {
    std::vector<double> dashes;
    for (int32_t i = 0; lengths && i < count; ++i)
        dashes.push_back(lengths[i]);
    cairo_set_dash(fCairo, dashes.data(), static_cast<int>(dashes.size()), phase);
}
void CairoPort::setrgbcolor(const double &r, const double &g, const double &b) {
    cairo_set_source_rgb(fCairo, r, g, b);
}
void CairoPort::fill() {
    cairo_fill(fCairo);
}
void CairoPort::stroke() {
    cairo_stroke(fCairo);
}
void CairoPort::drawimage(const AGMImageRecord *image, const PMMatrix &m, int32_t) {
    if (!image)
        return;
    const int32_t w = image->bounds[2] - image->bounds[0], h = image->bounds[3] - image->bounds[1];
    if (w <= 0 || h <= 0)
        return;
    cairo_save(fCairo);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.A(), m.B(), m.C(), m.D(), m.Tx(), m.Ty());
    cairo_transform(fCairo, &cm);
    if (!image->baseAddr) {
        cairo_set_source_rgb(fCairo, 0.6, 0.6, 0.6);
        cairo_rectangle(fCairo, 0, 0, w, h);
        cairo_fill(fCairo);
    } else {
        cairo_surface_t *pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_surface_flush(pixels);
        unsigned char *data = cairo_image_surface_get_data(pixels);
        const int stride = cairo_image_surface_get_stride(pixels);
        const int bpp = image->colorSpace == 17 ? 4 : 3;
        const auto *src = static_cast<const unsigned char *>(image->baseAddr);
        for (int32_t y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<uint32_t *>(data + y * stride);
            for (int32_t x = 0; x < w; ++x) {
                const unsigned char *p = src + y * image->byteWidth + x * bpp;
                const uint32_t a = bpp == 4 ? p[3] : 255;
                // Premultiplied, as cairo keeps it.
                row[x] = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
            }
        }
        cairo_surface_mark_dirty(pixels);
        cairo_set_source_surface(fCairo, pixels, 0, 0);
        cairo_paint(fCairo);
        cairo_surface_destroy(pixels);
    }
    cairo_restore(fCairo);
}
void CairoPort::show(const double &x, const double &y, int32_t count, const char16_t *text, int32_t, int32_t, int32_t) {
    if (!text || count <= 0)
        return;
    const std::string utf8 = UTF8(std::u16string(text, text + count));
    cairo_move_to(fCairo, x, y);
    cairo_show_text(fCairo, utf8.c_str());
}
void CairoPort::selectfont(IPMFont *font, const double &size) {
    const bool bold = font && font->GetStyle() == 2;
    cairo_select_font_face(fCairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(fCairo, size);
}
void CairoPort::rectfill(const PMRect &r) {
    cairo_rectangle(fCairo, r.Left(), r.Top(), r.Width(), r.Height());
    cairo_fill(fCairo);
}
void CairoPort::rectstroke(const PMRect &r) {
    cairo_rectangle(fCairo, r.Left(), r.Top(), r.Width(), r.Height());
    cairo_stroke(fCairo);
}
void CairoPort::Dim(const PMRect &r, double amount) {
    cairo_save(fCairo);
    cairo_set_source_rgba(fCairo, 1, 1, 1, amount);
    cairo_rectangle(fCairo, r.Left(), r.Top(), r.Width(), r.Height());
    cairo_fill(fCairo);
    cairo_restore(fCairo);
}
uint32_t CairoPort::GetPixel(int32_t x, int32_t y) {
    cairo_surface_flush(fSurface);
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(fSurface) || y >= cairo_image_surface_get_height(fSurface))
        return 0;
    const unsigned char *data = cairo_image_surface_get_data(fSurface);
    return *reinterpret_cast<const uint32_t *>(data + y * cairo_image_surface_get_stride(fSurface) + x * 4);
}
bool CairoPort::WritePNG(const std::string &path) {
    cairo_surface_flush(fSurface);
    return cairo_surface_write_to_png(fSurface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Replay(const std::vector<DrawOp> &ops, IGraphicsPort &port) {
    for (const DrawOp &op : ops) {
        const std::vector<double> &v = op.values;
        auto at = [&](size_t i) { return i < v.size() ? v[i] : 0.0; };
        if (op.name == "newpath")
            port.newpath();
        else if (op.name == "moveto")
            port.moveto(at(0), at(1));
        else if (op.name == "lineto")
            port.lineto(at(0), at(1));
        else if (op.name == "curveto")
            port.curveto(at(0), at(1), at(2), at(3), at(4), at(5));
        else if (op.name == "closepath")
            port.closepath();
        else if (op.name == "gsave")
            port.gsave();
        else if (op.name == "grestore")
            port.grestore();
        else if (op.name == "setlinewidth")
            port.setlinewidth(at(0));
        else if (op.name == "setdash") {
            std::vector<float> lengths;
            const int32_t count = static_cast<int32_t>(at(0));
            for (int32_t i = 0; i < count; ++i)
                lengths.push_back(static_cast<float>(at(1 + i)));
            port.setdash(count, lengths.data(), static_cast<float>(at(1 + count)));
        } else if (op.name == "setrgbcolor")
            port.setrgbcolor(at(0), at(1), at(2));
        else if (op.name == "fill")
            port.fill();
        else if (op.name == "stroke")
            port.stroke();
        else if (op.name == "drawimage") {
            AGMImageRecord image;
            image.bounds[2] = static_cast<int16_t>(op.width);
            image.bounds[3] = static_cast<int16_t>(op.height);
            image.colorSpace = static_cast<int16_t>(op.colorSpace);
            port.drawimage(&image, PMMatrix(at(0), at(1), at(2), at(3), at(4), at(5)), 0);
        } else if (op.name == "show")
            port.show(at(0), at(1), static_cast<int32_t>(op.text.size()), op.text.c_str(), 1, 0, 0);
        else if (op.name == "rectfill" || op.name == "erase") {
            const size_t o = op.name == "erase" ? 1 : 0;
            if (o)
                port.gsave(),
                    port.setrgbcolor(kInterfaceColors[15].red, kInterfaceColors[15].green, kInterfaceColors[15].blue);
            port.rectfill(PMRect(at(o), at(o + 1), at(o + 2), at(o + 3)));
            if (o)
                port.grestore();
        } else if (op.name == "rectstroke")
            port.rectstroke(PMRect(at(0), at(1), at(2), at(3)));
        else if (op.name == "dim") {
            if (auto *cairo = dynamic_cast<CairoPort *>(&port))
                cairo->Dim(PMRect(at(0), at(1), at(2), at(3)), at(4));
        } else if (op.name == "blit")
            Replay(op.nested, port);
    }
}

bool WriteRecordingPNG(const std::vector<DrawOp> &ops, int32_t width, int32_t height, const std::string &path) {
    CairoPort port(width, height);
    Replay(ops, port);
    return port.WritePNG(path);
}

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

void HostDrawing::AddWindow(IPMUnknown *window) {
    if (!window || Find(window))
        return;
    // A window at the screen's corner moves away from it, so that a missing conversion from global
    // to window coordinates shows.
    if (InterfacePtr<IControlView> view{window, IControlView::kDefaultIID}) {
        const PMRect f = view->GetFrame();
        if (f.Left() == 0 && f.Top() == 0)
            view->SetFrame(PMRect(120, 80, 120 + f.Width(), 80 + f.Height()), 0);
    }
    fWindows.push_back(window);
    fStates.push_back(WindowState{window, std::make_unique<RecordingPort>()});
}

void HostDrawing::RemoveWindow(IPMUnknown *window) {
    std::erase(fWindows, window);
    std::erase_if(fStates, [&](const WindowState &s) { return s.window == window; });
}

HostDrawing::WindowState *HostDrawing::Find(const IPMUnknown *window) {
    for (WindowState &s : fStates) {
        if (s.window == window)
            return &s;
    }
    return nullptr;
}

RecordingPort *HostDrawing::GetWindowPort(const IPMUnknown *window) {
    WindowState *s = Find(window);
    return s ? s->port.get() : nullptr;
}

bool HostDrawing::IsDirty(const IPMUnknown *window) const {
    for (const WindowState &s : fStates) {
        if (s.window == window)
            return s.dirty;
    }
    return false;
}

void HostDrawing::Invalidate(const IControlView *view, const PMRect &rect) {
    fInvalidations.push_back({view->GetWidgetID(), rect});
    WindowState *s = Find(TopOf(view));
    if (!s)
        return;
    // The rectangle is in the parent's coordinates; the window's own in the screen's.
    double dx = 0, dy = 0;
    IPMUnknown *parent = ParentOf(view);
    if (!parent) {
        const PMRect f = view->GetFrame();
        dx = -f.Left();
        dy = -f.Top();
    } else if (ParentOf(parent)) {
        InterfacePtr<IControlView> parentView(parent, IControlView::kDefaultIID);
        if (parentView) {
            dx = parentView->GetBBox().Left();
            dy = parentView->GetBBox().Top();
        }
    }
    s->dirty = true;
    s->dirtyBox =
        Union(s->dirtyBox, ToSys(PMRect(rect.Left() + dx, rect.Top() + dy, rect.Right() + dx, rect.Bottom() + dy)));
}

void HostDrawing::DrawWidget(IControlView *view, const SysRect &regionBox) {
    IPMUnknown *window = TopOf(view);
    InterfacePtr<IPMUnknown> viewPort(MakeWindowViewPort(window, GetWindowPort(window)));
    InterfacePtr<IViewPort> face(viewPort.get(), IViewPort::kDefaultIID);
    if (!face)
        return;
    SysRegion region{regionBox};
    view->Draw(face.get(), &region);
}

int32_t HostDrawing::RunUpdatePass() {
    int32_t drawn = 0;
    for (IPMUnknown *window : std::vector<IPMUnknown *>(fWindows)) {
        WindowState *s = Find(window);
        if (!s || !s->dirty)
            continue;
        const SysRect box = s->dirtyBox;
        s->dirty = false;
        s->dirtyBox = SysRect{};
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
    fMouse = where;
    fLastTarget = 0;
    IEventHandler *handler = nullptr;
    InterfacePtr<IEventHandlerStack> stack(GetExecutionContextSession(), IEventHandlerStack::kDefaultIID);
    InterfacePtr<IEventHandler> hit;
    if (stack && stack->GetTop()) {
        handler = stack->GetTop();
    } else {
        for (auto w = fWindows.rbegin(); w != fWindows.rend() && !hit; ++w) {
            InterfacePtr<IControlView> windowView(*w, IControlView::kDefaultIID);
            if (!windowView || !windowView->IsVisible(0))
                continue;
            const PMRect f = windowView->GetFrame();
            if (!Inside(f, where.h, where.v))
                continue;
            const double x = where.h - f.Left(), y = where.v - f.Top();
            std::vector<IControlView *> tree = TreeOf(*w);
            for (auto v = tree.rbegin(); v != tree.rend(); ++v) {
                const bool isWindow = *v == windowView.get();
                if (!(*v)->IsVisible(1) || (!isWindow && !Inside((*v)->GetBBox(), x, y)))
                    continue;
                InterfacePtr<IEventHandler> h(*v, IEventHandler::kDefaultIID);
                if (h) {
                    hit = std::move(h);
                    break;
                }
            }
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
    return 0;
}

} // namespace hostsim::ui

using hostsim::ui::HostDrawing;

void HostDrawWidget(const IControlView *view, IViewPort *viewPort, SysRgn) {
    IGraphicsPort *port = hostsim::ui::PortBehind(viewPort);
    if (!port)
        return;
    const PMRect box = view->GetBBox();
    // What a plain widget draws is the host's: on a recording one record of its id and box.
    if (auto *rec = dynamic_cast<hostsim::ui::RecordingPort *>(port)) {
        rec->Add({"widget", {double(view->GetWidgetID()), box.Left(), box.Top(), box.Right(), box.Bottom()}});
        return;
    }
    port->gsave();
    port->setrgbcolor(0.5, 0.5, 0.5);
    port->rectstroke(box);
    port->grestore();
}

void HostInvalidate(const IControlView *view, const PMRect &rect) {
    if (view)
        HostDrawing::Get().Invalidate(view, rect);
}

SysWindow FindSysWindow(const IPMUnknown *widget, SysDC dc) {
    if (dc)
        return dc->window;
    if (!widget)
        return nullptr;
    auto *p = const_cast<IPMUnknown *>(widget);
    while (IPMUnknown *parent = hostsim::ui::ParentOf(p))
        p = parent;
    const auto &windows = HostDrawing::Get().GetWindows();
    return std::find(windows.begin(), windows.end(), p) != windows.end() ? p : nullptr;
}

SysDC GetDC(SysWindow window) {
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
    return text.CharCount() * (font.IsBold() ? StringUtils::kInterfaceBoldUnitWidth : StringUtils::kInterfaceUnitWidth);
}

} // namespace

PMPoint StringUtils::PMMeasureString(IGraphicsContext *, const PMString &text, const InterfaceFontInfo &font, int32_t) {
    return PMPoint(UnitsWidth(text, font), kInterfaceLineHeight);
}

PMString StringUtils::PMEllipsizeString(IGraphicsContext *, double width, const PMString &text,
                                        const InterfaceFontInfo &font, bool16 &shortened, int32_t) {
    shortened = 0;
    if (UnitsWidth(text, font) <= width + 1e-8)
        return text;
    shortened = 1;
    const std::u16string &all = text.GetUTF16();
    for (size_t keep = all.size(); keep-- > 0;) {
        PMString candidate(all.substr(0, keep) + u"...", PMString::kNoTranslate);
        if (keep > 0 && UnitsWidth(candidate, font) <= width + 1e-8)
            return candidate;
    }
    return PMString(u"...", PMString::kNoTranslate);
}
