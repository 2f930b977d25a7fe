#include "platform/hostsim/io/PageRenderer.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <Magick++.h>
#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/hostsim/io/CairoGraphicsPort.h"
#include "platform/hostsim/io/TextRunPainter.h"
#include "platform/hostsim/io/PsPostPass.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/model/graphics/RasterFiles.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/model/text/FontResolver.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/runtime/DrawEvents.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace hostsim {

namespace page_renderer {

struct Hooks {
    int32_t next = 1;
    std::map<int32_t, PageRenderer::DrawHook> hooks;
};

Hooks &TheHooks() {
    static Hooks hooks;
    return hooks;
}

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// The swatch's colour on screen; false for None (nothing to fill).
bool SwatchRgb(IDataBase *db, UID swatch, double tintPercent, Rgb &out) {
    IDataBase *document = db;
    if (swatch == kInvalidUID || swatch == Swatches::BuiltIn(document, u"None"))
        return false;
    InterfacePtr<ISwatchColorValues> color(
        static_cast<ISwatchColorValues *>(db->Instantiate(swatch, ISwatchColorValues::kDefaultIID)));
    if (!color)
        return false;
    const std::vector<double> c = color->GetComponents();
    auto at = [&c](size_t i) { return i < c.size() ? std::clamp(c[i], 0.0, 1.0) : 0.0; };
    switch (color->GetColorSpace()) {
    case 6: // cyan, magenta, yellow, black
        out = {(1 - at(0)) * (1 - at(3)), (1 - at(1)) * (1 - at(3)), (1 - at(2)) * (1 - at(3))};
        break;
    case 7: { // Lab: its lightness as grey
        const double l = c.empty() ? 0.0 : std::clamp(c[0] / 100.0, 0.0, 1.0);
        out = {l, l, l};
        break;
    }
    default:
        out = {at(0), at(1), at(2)};
        break;
    }
    double tint = tintPercent;
    if (tint < 0) {
        InterfacePtr<ISwatchTintValues> tinted(
            static_cast<ISwatchTintValues *>(db->Instantiate(swatch, ISwatchTintValues::kDefaultIID)));
        tint = tinted ? tinted->GetTintValue() : -1.0;
    }
    if (tint >= 0 && tint < 100) {
        const double t = tint / 100.0;
        out = {1 - t * (1 - out.r), 1 - t * (1 - out.g), 1 - t * (1 - out.b)};
    }
    return true;
}

void SetMatrix(cairo_t *cr, const PMMatrix &m) {
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, m.A(), m.B(), m.C(), m.D(), m.Tx(), m.Ty());
    cairo_transform(cr, &matrix);
}

// The frame's outline in its inner coordinates: its path (each segment a cubic through the
// anchors' direction points) when it has one that spans its bounds, else its bounds. A path left
// behind by a change of the bounds is not the frame's shape any more.
void AppendFramePath(cairo_t *cr, IDataBase *db, UID frame, const PMRect &bounds) {
    InterfacePtr<IItemPathPoints> path(
        static_cast<IItemPathPoints *>(db->Instantiate(frame, IItemPathPoints::kDefaultIID)));
    bool spans = false;
    if (path && path->GetPathCount() > 0) {
        double left = 0, top = 0, right = 0, bottom = 0;
        bool first = true;
        for (int32_t k = 0; k < path->GetPathCount(); ++k) {
            for (int32_t i = 0; i < path->GetPointCount(k); ++i) {
                const PMPoint a = path->GetPathPoint(k, i).GetAnchorPoint();
                left = first ? a.X() : std::min(left, a.X());
                right = first ? a.X() : std::max(right, a.X());
                top = first ? a.Y() : std::min(top, a.Y());
                bottom = first ? a.Y() : std::max(bottom, a.Y());
                first = false;
            }
        }
        auto near = [](double x, double y) { return std::abs(x - y) < 0.01; };
        spans = !first && near(left, bounds.Left()) && near(top, bounds.Top()) && near(right, bounds.Right()) &&
                near(bottom, bounds.Bottom());
    }
    if (!spans) {
        cairo_rectangle(cr, bounds.Left(), bounds.Top(), bounds.Width(), bounds.Height());
        return;
    }
    for (int32_t k = 0; k < path->GetPathCount(); ++k) {
        const int32_t n = path->GetPointCount(k);
        if (n < 2)
            continue;
        const PMPathPoint start = path->GetPathPoint(k, 0);
        cairo_move_to(cr, start.GetAnchorPoint().X(), start.GetAnchorPoint().Y());
        for (int32_t i = 1; i <= n; ++i) {
            const PMPathPoint from = path->GetPathPoint(k, i - 1), to = path->GetPathPoint(k, i % n);
            cairo_curve_to(cr, from.GetRightDirPoint().X(), from.GetRightDirPoint().Y(), to.GetLeftDirPoint().X(),
                           to.GetLeftDirPoint().Y(), to.GetAnchorPoint().X(), to.GetAnchorPoint().Y());
        }
        cairo_close_path(cr);
    }
}

// The clipping path a placed image is clipped by (HostImages::GetClipPathRecords), appended over
// its bounds: knots of 26-byte Photoshop path records, the points big-endian 8.24 fractions (y,
// then x) of the image's size; false without one.
bool AppendImageClipPath(cairo_t *cr, IDataBase *db, UID content, const PMRect &bounds) {
    std::vector<uint8_t> records;
    if (!HostImages::GetClipPathRecords(db, content, records))
        return false;
    constexpr double kReference = 1 << 24;
    auto word = [&](size_t at, int bytes) {
        uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | records[at + static_cast<size_t>(i)];
        return v;
    };
    struct Knot {
        double inX, inY, x, y, outX, outY;
    };
    auto point = [&](size_t at, double &x, double &y) {
        y = bounds.Top() + static_cast<int32_t>(word(at, 4)) / kReference * bounds.Height();
        x = bounds.Left() + static_cast<int32_t>(word(at + 4, 4)) / kReference * bounds.Width();
    };
    std::vector<Knot> knots;
    bool closed = false, any = false;
    auto flush = [&]() {
        if (knots.size() >= 2) {
            cairo_move_to(cr, knots[0].x, knots[0].y);
            const size_t segments = closed ? knots.size() : knots.size() - 1;
            for (size_t i = 0; i < segments; ++i) {
                const Knot &from = knots[i], &to = knots[(i + 1) % knots.size()];
                cairo_curve_to(cr, from.outX, from.outY, to.inX, to.inY, to.x, to.y);
            }
            cairo_close_path(cr);
            any = true;
        }
        knots.clear();
    };
    for (size_t at = 0; at + 26 <= records.size(); at += 26) {
        const uint32_t selector = word(at, 2);
        if (selector == 0 || selector == 3) {
            flush();
            closed = selector == 0;
        } else if (selector == 1 || selector == 2 || selector == 4 || selector == 5) {
            Knot k{};
            point(at + 2, k.inX, k.inY);
            point(at + 10, k.x, k.y);
            point(at + 18, k.outX, k.outY);
            knots.push_back(k);
        }
    }
    flush();
    return any;
}

// While a file is written, the first placed image whose decoder reported its file damaged: the
// output then fails, as a real host's does, instead of showing what could be decoded.
std::string &DamagedImage() {
    static std::string first;
    return first;
}

// A placed raster image's pixels from its linked file, premultiplied as cairo keeps them; null
// when the file cannot be read (the caller owns the surface).
cairo_surface_t *ReadPixels(const std::string &path) {
    try {
        Magick::Image image;
        std::string why;
        if (const RasterFiles::Outcome read = RasterFiles::Read(path, image, why);
            read != RasterFiles::Outcome::kRead) {
            if (read == RasterFiles::Outcome::kDamaged && DamagedImage().empty())
                DamagedImage() = why;
            return nullptr;
        }
        image.colorSpace(Magick::sRGBColorspace);
        const int w = static_cast<int>(image.columns()), h = static_cast<int>(image.rows());
        std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> owned(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), &cairo_surface_destroy);
        cairo_surface_t *surface = owned.get();
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
            return nullptr;
        cairo_surface_flush(surface);
        unsigned char *data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        // An opaque image needs no multiplying: its pixels go straight into the surface's native
        // words, blue first in memory on a little-endian machine.
        if (!image.matte() && std::endian::native == std::endian::little) {
            if (stride == w * 4)
                image.write(0, 0, static_cast<size_t>(w), static_cast<size_t>(h), "BGRA", Magick::CharPixel, data);
            else
                for (int y = 0; y < h; ++y)
                    image.write(0, static_cast<ssize_t>(y), static_cast<size_t>(w), 1, "BGRA", Magick::CharPixel,
                                data + static_cast<ptrdiff_t>(y) * stride);
            cairo_surface_mark_dirty(surface);
            return owned.release();
        }
        std::vector<unsigned char> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        image.write(0, 0, static_cast<size_t>(w), static_cast<size_t>(h), "RGBA", Magick::CharPixel, rgba.data());
        // Every pixel of every drawn image: a pointer walk, no element calls in unoptimised builds.
        const unsigned char *p = rgba.data();
        for (int y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<uint32_t *>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < w; ++x, p += 4) {
                const uint32_t a = p[3];
                // One native word a pixel: alpha, then red, green and blue multiplied by it.
                row[x] = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
            }
        }
        cairo_surface_mark_dirty(surface);
        return owned.release();
    } catch (const std::exception &) {
        return nullptr;
    }
}

// The frame's placed graphics, clipped to the frame (the cairo_t is in the frame's inner
// coordinates): a raster image with its pixels over its bounds; one whose file cannot be read, and
// a placed PDF or EPS file (whose pages the host does not rasterise), as a light grey box.
void DrawPlacedGraphics(cairo_t *cr, IDataBase *db, UID frame, const PMRect &frameBounds,
                        const PMMatrix &frameToPasteboard) {
    for (UID content : HostLayout::GetChildren(db, frame)) {
        const ClassID cls = db->GetClass(content);
        const bool raster = cls == hostid::kClass_1702;
        if (!raster && cls != hostid::kClass_2501 && cls != hostid::kClass_660F)
            continue;
        auto *geometry = ImplAt<Geometry>(db, content, IItemBoundsSpace::kDefaultIID);
        if (!geometry)
            continue;
        const PMRect b = geometry->GetInnerBounds();
        if (b.IsEmpty())
            continue;
        cairo_save(cr);
        AppendFramePath(cr, db, frame, frameBounds);
        cairo_clip(cr);
        // From the frame's inner coordinates to the content's.
        SetMatrix(cr, frameToPasteboard.Inverse());
        SetMatrix(cr, geometry->GetInnerToPasteboardMatrix());
        // Within the frame, only what the image's clipping path keeps shows.
        if (raster && AppendImageClipPath(cr, db, content, b))
            cairo_clip(cr);
        cairo_surface_t *pixels = raster ? ReadPixels(HostImages::GetLinkPath(db, content)) : nullptr;
        if (pixels) {
            cairo_translate(cr, b.Left(), b.Top());
            cairo_scale(cr, b.Width() / cairo_image_surface_get_width(pixels),
                        b.Height() / cairo_image_surface_get_height(pixels));
            cairo_set_source_surface(cr, pixels, 0, 0);
            cairo_paint(cr);
            cairo_surface_destroy(pixels);
        } else {
            cairo_rectangle(cr, b.Left(), b.Top(), b.Width(), b.Height());
            cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

// Cairo and fontconfig keep the fonts they resolved until the process ends; handing them back at
// exit (cairo's first) keeps the leak checker's report to our own allocations.
void ReleaseFontsAtExit() {
    FontResolver::ReleaseFontsAtExit(&cairo_debug_reset_static_data);
}

// The composed lines of the frame's story that lie in this frame, each character as the story
// sets it at the composer's position (frame inner coordinates, already set on the cairo_t).
void DrawText(cairo_t *cr, IDataBase *db, UID frame) {
    const UID story = HostText::StoryOfFrame(db, frame);
    if (story == kInvalidUID)
        return;
    ReleaseFontsAtExit();
    TextRunPainter painter(cr, db, story, [db](UID swatch, double tint, double rgb[3]) {
        Rgb color;
        if (!SwatchRgb(db, swatch, tint, color))
            return false;
        rgb[0] = color.r;
        rgb[1] = color.g;
        rgb[2] = color.b;
        return true;
    });
    for (const ComposedLineData &line : HostText::GetLines(db, story)) {
        if (line.frame != frame)
            continue;
        // A table cell's line lies in its parcel.
        cairo_save(cr);
        SetMatrix(cr, line.toFrame);
        painter.PaintLine(line);
        cairo_restore(cr);
    }
}

// A cell edge's stroke weight: the cell's own (0xB645 left, 0xB646 right, 0xB647 top, 0xB648
// bottom: the weights its inner size leaves out), else the 1 point black rule of a new table.
double CellEdgeWeight(ITableAttributeAccess *attributes, const GridAddress &cell, ClassID cls) {
    InterfacePtr<IAttrTableRealValue> weight(attributes
                                                 ? static_cast<IAttrTableRealValue *>(attributes->QueryCellAttribute(
                                                       cell, cls, IAttrTableRealValue::kDefaultIID, 0))
                                                 : nullptr);
    return weight ? weight->GetRealValue() : 1.0;
}

// A cell's fill: its swatch (0xB63D) at its tint (0xB63E, percent); false without one or for None.
bool CellFill(IDataBase *db, ITableAttributeAccess *attributes, const GridAddress &cell, Rgb &out) {
    if (!attributes)
        return false;
    InterfacePtr<IAttrTableResourceValue> swatch(static_cast<IAttrTableResourceValue *>(
        attributes->QueryCellAttribute(cell, 0xB63D, IAttrTableResourceValue::kDefaultIID, 0)));
    InterfacePtr<IAttrTableRealValue> tint(static_cast<IAttrTableRealValue *>(
        attributes->QueryCellAttribute(cell, 0xB63E, IAttrTableRealValue::kDefaultIID, 0)));
    return swatch && SwatchRgb(db, swatch->GetUIDValue(), tint ? tint->GetRealValue() : -1.0, out);
}

// The table's cells in the table frame's coordinates (a merged cell once): with rules unset
// their fills (drawn below the cells' text), with it set the rules around them, centred on the
// grid lines.
void DrawTableCells(cairo_t *cr, IDataBase *db, UID table, bool rules) {
    InterfacePtr<ITableGridModel> model(
        static_cast<ITableGridModel *>(db->Instantiate(table, ITableGridModel::kDefaultIID)));
    InterfacePtr<ITableGridSizes> sizes(
        static_cast<ITableGridSizes *>(db->Instantiate(table, ITableGridSizes::kDefaultIID)));
    InterfacePtr<ITableAttributeAccess> attributes(
        static_cast<ITableAttributeAccess *>(db->Instantiate(table, ITableAttributeAccess::kDefaultIID)));
    if (!model || !sizes)
        return;
    const int32_t rows = model->GetTotalRows().count, cols = model->GetTotalCols().count;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t col = 0; col < cols; ++col) {
            const GridAddress at(row, col);
            const GridArea area = model->GetCellArea(at);
            if (area.topRow != row || area.leftCol != col)
                continue; // a merged cell comes with its first address
            const double left = sizes->GetColWidths(ColRange(0, col));
            const double right = left + sizes->GetColWidths(ColRange(col, area.rightCol - area.leftCol));
            const double top = sizes->GetRowHeights(RowRange(0, row));
            const double bottom = top + sizes->GetRowHeights(RowRange(row, area.bottomRow - area.topRow));
            if (!rules) {
                if (Rgb fill; CellFill(db, attributes.get(), at, fill)) {
                    cairo_rectangle(cr, left, top, right - left, bottom - top);
                    cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
                    cairo_fill(cr);
                }
                continue;
            }
            const struct {
                ClassID cls;
                double x0, y0, x1, y1;
            } edges[] = {{0xB645, left, top, left, bottom},
                         {0xB646, right, top, right, bottom},
                         {0xB647, left, top, right, top},
                         {0xB648, left, bottom, right, bottom}};
            cairo_set_source_rgb(cr, 0, 0, 0);
            for (const auto &edge : edges) {
                const double weight = CellEdgeWeight(attributes.get(), at, edge.cls);
                if (weight <= 0)
                    continue;
                cairo_set_line_width(cr, weight);
                cairo_move_to(cr, edge.x0, edge.y0);
                cairo_line_to(cr, edge.x1, edge.y1);
                cairo_stroke(cr);
            }
        }
    }
    cairo_restore(cr);
}

// The tables this frame shows, each in its table frame's coordinates.
void ForTablesShownIn(cairo_t *cr, IDataBase *db, UID frame, const std::function<void(UID)> &draw) {
    for (UID table : HostTables::GetTables(db, HostText::StoryOfFrame(db, frame))) {
        UID shownIn = kInvalidUID;
        PMMatrix toFrame;
        if (!HostTables::GetTableFramePlace(db, table, shownIn, toFrame) || shownIn != frame)
            continue;
        cairo_save(cr);
        SetMatrix(cr, toFrame);
        draw(table);
        cairo_restore(cr);
    }
}

void RenderItem(cairo_t *cr, IDataBase *db, UID item, bool print) {
    // A handler that claims the item keeps it (and its hooks) from being drawn.
    if (DrawEvents::ClaimItemDraw(db, item))
        return;
    const ClassID cls = db->GetClass(item);
    if (cls == kGroupClass) {
        for (UID member : HostLayout::GetChildren(db, item))
            RenderItem(cr, db, member, print);
    } else if (cls == kFrameClass) {
        auto *geometry = ImplAt<Geometry>(db, item, IItemBoundsSpace::kDefaultIID);
        if (geometry) {
            cairo_save(cr);
            SetMatrix(cr, geometry->GetInnerToPasteboardMatrix());
            const PMRect b = geometry->GetInnerBounds();
            GraphicStateValues state;
            InterfacePtr<IGraphicStyleState> face(
                static_cast<IGraphicStyleState *>(db->Instantiate(item, IGraphicStyleState::kDefaultIID)));
            const bool hasState = ReadGraphicState(face.get(), state);
            Rgb fill;
            if (hasState && SwatchRgb(db, state.fill, state.fillTint, fill)) {
                AppendFramePath(cr, db, item, b);
                cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
                cairo_fill(cr);
            }
            DrawPlacedGraphics(cr, db, item, b, geometry->GetInnerToPasteboardMatrix());
            ForTablesShownIn(cr, db, item, [&](UID table) { DrawTableCells(cr, db, table, false); });
            DrawText(cr, db, item);
            // A stroke only where its colour is set: a frame's weight alone (1 when unset) draws nothing.
            const double weight = hasState ? state.strokeWeight : 0.0;
            GraphicValue strokeColour, strokeTint;
            Rgb stroke;
            if (weight > 0 && ReadGraphicValue(db, item, hostid::kClass_6E64, strokeColour) &&
                ReadGraphicValue(db, item, hostid::kClass_6E66, strokeTint) &&
                SwatchRgb(db, strokeColour.uid, strokeTint.real, stroke)) {
                AppendFramePath(cr, db, item, b);
                cairo_set_source_rgb(cr, stroke.r, stroke.g, stroke.b);
                cairo_set_line_width(cr, weight);
                cairo_stroke(cr);
            }
            // The plug-ins' draw handlers paint in the item's inner coordinates.
            CairoGraphicsPort port(cr);
            cairo_save(cr);
            (void)DrawEvents::DrawItem(db, item, &port);
            cairo_restore(cr);
            // The tables' rules, then the draw handlers of their table frames.
            ForTablesShownIn(cr, db, item, [&](UID table) {
                DrawTableCells(cr, db, table, true);
                (void)DrawEvents::DrawItem(db, HostTables::GetTableFrame(db, table), &port);
            });
            cairo_restore(cr);
        }
    }
    // Copies: a hook may remove itself while it runs.
    const std::map<int32_t, PageRenderer::DrawHook> hooks = TheHooks().hooks;
    for (const auto &[id, hook] : hooks) {
        cairo_save(cr);
        hook(ItemDrawContext{cr, db, item, print});
        cairo_restore(cr);
    }
}

bool IsSpreadOrPage(IDataBase *db, UID uid) {
    if (!db || !db->IsValidUID(uid))
        return false;
    const ClassID cls = db->GetClass(uid);
    return cls == kSpreadClass || cls == kPageClass;
}

// The sheet of an output page: the page with its bleed and marks around it, in page coordinates.
PMRect Sheet(const PMRect &area, const OutputMargins &m) {
    return PMRect(area.Left() - m.bleedLeft - m.marks, area.Top() - m.bleedTop - m.marks,
                  area.Right() + m.bleedRight + m.marks, area.Bottom() + m.bleedBottom + m.marks);
}

// One output page with the cairo_t's origin at the page's top-left corner: white over the bleed,
// the items clipped to it, then the crop marks outside the bleed.
void DrawOnSheet(cairo_t *cr, IDataBase *db, UID uid, const PMRect &area, const OutputMargins &m) {
    cairo_save(cr);
    cairo_rectangle(cr, -m.bleedLeft, -m.bleedTop, area.Width() + m.bleedLeft + m.bleedRight,
                    area.Height() + m.bleedTop + m.bleedBottom);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_translate(cr, -area.Left(), -area.Top());
    PageRenderer::RenderItems(cr, db, PageRenderer::ItemsOf(db, uid), true);
    cairo_restore(cr);
    if (!m.cropMarks || m.markLength <= 0)
        return;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.25);
    const double w = area.Width(), h = area.Height();
    for (const double x : {0.0, w}) {
        for (const double y : {0.0, h}) {
            const double sx = x == 0 ? -1 : 1, sy = y == 0 ? -1 : 1;
            const double outX = (x == 0 ? m.bleedLeft : m.bleedRight) + m.markOffset;
            const double outY = (y == 0 ? m.bleedTop : m.bleedBottom) + m.markOffset;
            // Across from the corner, in line with each edge.
            cairo_move_to(cr, x + sx * outX, y);
            cairo_line_to(cr, x + sx * (outX + m.markLength), y);
            cairo_move_to(cr, x, y + sy * outY);
            cairo_line_to(cr, x, y + sy * (outY + m.markLength));
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace page_renderer

PMRect PageRenderer::OutputBounds(IDataBase *db, UID spreadOrPage) {
    using namespace page_renderer;
    if (!IsSpreadOrPage(db, spreadOrPage))
        return PMRect();
    if (db->GetClass(spreadOrPage) == kPageClass)
        return HostLayout::GetPasteboardBounds(db, spreadOrPage);
    // A spread is as large as its pages side by side.
    PMRect bounds;
    bool first = true;
    for (UID page : HostLayout::GetPages(db, spreadOrPage)) {
        const PMRect p = HostLayout::GetPasteboardBounds(db, page);
        bounds = first ? p
                       : PMRect(std::min(bounds.Left(), p.Left()), std::min(bounds.Top(), p.Top()),
                                std::max(bounds.Right(), p.Right()), std::max(bounds.Bottom(), p.Bottom()));
        first = false;
    }
    return bounds;
}

std::vector<UID> PageRenderer::ItemsOf(IDataBase *db, UID spreadOrPage) {
    using namespace page_renderer;
    std::vector<UID> items;
    if (!IsSpreadOrPage(db, spreadOrPage))
        return items;
    const bool page = db->GetClass(spreadOrPage) == kPageClass;
    const UID spread = page ? HostLayout::GetParent(db, spreadOrPage) : spreadOrPage;
    const PMRect area = OutputBounds(db, spreadOrPage);
    for (UID layer : HostLayout::GetSpreadLayers(db, spread)) {
        for (UID item : HostLayout::GetChildren(db, layer)) {
            const ClassID cls = db->GetClass(item);
            if (cls != kFrameClass && cls != kGroupClass)
                continue; // guides and the like do not print
            if (!page || HostLayout::GetPasteboardBounds(db, item).Intersects(area))
                items.push_back(item);
        }
    }
    return items;
}

void PageRenderer::RenderItems(cairo_t *cr, IDataBase *db, const std::vector<UID> &items, bool print) {
    if (!cr || !db)
        return;
    for (UID item : items)
        if (db->IsValidUID(item))
            page_renderer::RenderItem(cr, db, item, print);
}

bool PageRenderer::RenderSpreadOrPage(cairo_t *cr, IDataBase *db, UID spreadOrPage, bool print) {
    if (!cr || !page_renderer::IsSpreadOrPage(db, spreadOrPage))
        return false;
    const PMRect area = OutputBounds(db, spreadOrPage);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, area.Width(), area.Height());
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_translate(cr, -area.Left(), -area.Top());
    RenderItems(cr, db, ItemsOf(db, spreadOrPage), print);
    cairo_restore(cr);
    return true;
}

PdfPageBoxes PageRenderer::BoxesOf(const PMRect &area, const OutputMargins &m) {
    const PMRect sheet = page_renderer::Sheet(area, m);
    const double w = sheet.Width(), h = sheet.Height();
    PdfPageBoxes boxes;
    boxes.media = {0, 0, w, h};
    boxes.crop = boxes.media;
    boxes.bleed = {m.marks, m.marks, w - m.marks, h - m.marks};
    // PDF's y grows upwards: the page's bottom bleed lies below it.
    boxes.trim = {m.marks + m.bleedLeft, m.marks + m.bleedBottom, w - m.marks - m.bleedRight, h - m.marks - m.bleedTop};
    return boxes;
}

bool PageRenderer::WriteFile(OutputKind kind, IDataBase *db, const std::vector<UID> &spreadsOrPages,
                             const std::string &path, std::string &error, const OutputMargins &margins,
                             const std::string &pdfmarks) {
    using namespace page_renderer;
    if (spreadsOrPages.empty()) {
        error = "nothing to write";
        return false;
    }
    for (UID uid : spreadsOrPages) {
        if (!IsSpreadOrPage(db, uid) || OutputBounds(db, uid).IsEmpty()) {
            error = "not a spread or page with a size";
            return false;
        }
    }
    const PMRect first = OutputBounds(db, spreadsOrPages.front());
    cairo_surface_t *surface = kind == OutputKind::kPdf
                                   ? cairo_pdf_surface_create(path.c_str(), first.Width(), first.Height())
                                   : cairo_ps_surface_create(path.c_str(), first.Width(), first.Height());
    bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    DamagedImage().clear();
    if (ok) {
        cairo_t *cr = cairo_create(surface);
        for (UID uid : spreadsOrPages) {
            const PMRect area = OutputBounds(db, uid);
            const PMRect sheet = Sheet(area, margins);
            if (kind == OutputKind::kPdf)
                cairo_pdf_surface_set_size(surface, sheet.Width(), sheet.Height());
            else
                cairo_ps_surface_set_size(surface, sheet.Width(), sheet.Height());
            RenderSheet(cr, db, uid, margins);
            cairo_show_page(cr);
        }
        ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
        cairo_destroy(cr);
        cairo_surface_finish(surface);
        ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    }
    if (!ok)
        error = cairo_status_to_string(cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    if (ok && !DamagedImage().empty()) {
        ok = false;
        error = DamagedImage();
    }
    DamagedImage().clear();
    if (ok) {
        // The boxes and pdfmarks cairo cannot write, in one pass over the finished file.
        std::vector<PdfPageBoxes> boxes;
        for (UID uid : spreadsOrPages)
            boxes.push_back(BoxesOf(OutputBounds(db, uid), margins));
        ok = kind == OutputKind::kPdf ? PdfPostPass::Apply(path, boxes, pdfmarks, error)
                                      : PsPostPass::Apply(path, boxes, pdfmarks, error);
    }
    if (!ok)
        std::remove(path.c_str()); // a half-written file must not pass for output
    return ok;
}

PMRect PageRenderer::SheetBounds(IDataBase *db, UID spreadOrPage, const OutputMargins &margins) {
    return page_renderer::Sheet(OutputBounds(db, spreadOrPage), margins);
}

bool PageRenderer::RenderSheet(cairo_t *cr, IDataBase *db, UID spreadOrPage, const OutputMargins &margins) {
    if (!cr || !page_renderer::IsSpreadOrPage(db, spreadOrPage))
        return false;
    const PMRect area = OutputBounds(db, spreadOrPage);
    const PMRect sheet = page_renderer::Sheet(area, margins);
    cairo_save(cr);
    cairo_translate(cr, area.Left() - sheet.Left(), area.Top() - sheet.Top());
    page_renderer::DrawOnSheet(cr, db, spreadOrPage, area, margins);
    cairo_restore(cr);
    return true;
}

int32_t PageRenderer::AddDrawHook(DrawHook hook) {
    page_renderer::Hooks &hooks = page_renderer::TheHooks();
    const int32_t id = hooks.next++;
    hooks.hooks[id] = std::move(hook);
    return id;
}

void PageRenderer::RemoveDrawHook(int32_t id) {
    page_renderer::TheHooks().hooks.erase(id);
}

} // namespace hostsim
