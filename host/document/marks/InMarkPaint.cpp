/*
 * Draws a text mark over the lines its characters occupy. PaintMarkText walks the composed lines
 * from the one holding the start and picks a painter for each: PaintLine draws one box per line,
 * PaintGlyphs one box per glyph where the host places glyphs singly. Both take the height from
 * MarkHeight and end in PaintRect, which sets the colour and strokes the chosen shape.
 */
#include "host/document/marks/InMarkPaint.h"

#include "host/core/InTextUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/storage/IxMarkDrawData.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMMatrix.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_mark_paint {

constexpr double kEpsilon = 1e-8;

double MarkHeight(double pointSize, double lineHeight, const IxMarkDrawData &data) {
    const double d = pointSize - pointSize / 3.2;
    if (lineHeight < d || IxSettings().markHeightLegacy != 0 || data.GetFixedRatioHeight())
        return d;
    return lineHeight;
}

// Compared without case, in English, German and French; a black under another name does not
// overprint.
bool IsBlack(const ZTWString &name) {
    return name.CompareNoCase(u"Black") == 0 || name.CompareNoCase(u"Schwarz") == 0 || name.CompareNoCase(u"Noir") == 0;
}

// A width or opacity of about zero counts as not set and becomes 1, as does an opacity above 1; a
// mark can therefore not be hidden through its opacity.
void SetColor(IDataBase *db, IGraphicsPort *port, const IxMarkDrawData &data) {
    const double width = data.GetLineWidth() <= kEpsilon ? 1.0 : data.GetLineWidth();
    const double opacity = data.GetOpacity() <= kEpsilon || data.GetOpacity() > 1 + kEpsilon ? 1.0 : data.GetOpacity();
    port->setlinewidth(width);
    port->setopacity(opacity, 0);
    const IxRgbColor rgb = data.GetColor();
    const ZTWString &name = data.GetColorName();
    if (name.GetLength() > 0) {
        // Decided by the name alone, so it holds even when no such swatch is found. Without a name
        // the port's overprint state stays untouched.
        const int32_t overprint = IsBlack(name) ? 1 : 0;
        port->setoverprintmode(overprint);
        port->setoverprint(overprint);
        InterfacePtr<ISwatchRoutines> swatches(
            static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
        const UID swatch = swatches ? swatches->GetSwatchByName(db, InTextUtils::ToPMString(name)) : kInvalidUID;
        InterfacePtr<ISwatchColorValues> color(
            swatch != kInvalidUID && db
                ? static_cast<ISwatchColorValues *>(db->Instantiate(swatch, ISwatchColorValues::kDefaultIID))
                : nullptr);
        if (color) {
            const std::vector<double> c = color->GetComponents();
            // Components the swatch does not have count as 0, so a short list is never read past
            // its end.
            auto at = [&](size_t i) { return i < c.size() ? c[i] : 0.0; };
            switch (color->GetColorSpace()) {
            case 5:
                port->setrgbcolor(at(0), at(1), at(2));
                return;
            case 6:
                port->setcmykcolor(at(0), at(1), at(2), at(3));
                return;
            case 7:
                port->setlabcolor(at(0), at(1), at(2));
                return;
            default:
                break;
            }
        }
    }
    // Reached without a name, a swatch or its colour values, and for a colour space not handled
    // above: the mark's own RGB value is used.
    port->setrgbcolor(rgb.GetRed(), rgb.GetGreen(), rgb.GetBlue());
}

void PaintRect(IDataBase *db, IGraphicsPort *port, PMRect r, const IxMarkDrawData &data) {
    double l = 0, t = 0, rt = 0, b = 0;
    data.GetOutsets(l, t, rt, b);
    // Outsets widen the box, with y growing downward: left 10, top 20, right 50, bottom 30 with
    // outsets 1, 2, 3, 4 becomes 9, 18, 53, 34.
    r = PMRect(r.Left() - l, r.Top() - t, r.Right() + rt, r.Bottom() + b);
    // Keeps line width, opacity, overprint and colour from reaching what is drawn next. Each path
    // through the switch must arrive at the grestore.
    port->gsave();
    port->newpath();
    SetColor(db, port, data);
    port->newpath();
    const double midY = (r.Top() + r.Bottom()) / 2;
    bool stroke = true;
    switch (data.GetStyle()) {
    case 1:
        port->moveto(r.Left(), r.Bottom());
        port->lineto(r.Right(), r.Bottom());
        break;
    case 2:
        port->moveto(r.Left(), r.Bottom());
        port->lineto(r.Right(), r.Top());
        break;
    case 3:
        port->moveto(r.Left(), r.Top());
        port->lineto(r.Right(), r.Bottom());
        break;
    case 4:
        port->moveto(r.Left(), r.Top());
        port->lineto(r.Right(), r.Bottom());
        port->moveto(r.Left(), r.Bottom());
        port->lineto(r.Right(), r.Top());
        break;
    case 5:
        port->moveto(r.Left(), r.Top());
        port->lineto(r.Right(), r.Top());
        port->lineto(r.Right(), r.Bottom());
        port->lineto(r.Left(), r.Bottom());
        port->closepath();
        break;
    case 7:
        port->moveto(r.Left(), midY);
        port->lineto(r.Right(), midY);
        break;
    // Any style without a case, 6 among them, draws nothing.
    default:
        stroke = false;
        break;
    }
    if (stroke)
        port->stroke();
    port->grestore();
    port->newpath();
}

// A run whose glyphs the host places one by one.
bool NeedsGlyphPlacement(IWaxRun *run) {
    InterfacePtr<IGlyphPlacementInfo> placement(run, IGlyphPlacementInfo::kDefaultIID);
    return placement && placement->IsGlyphPlacement() && placement->CountPlacedGlyphs() != 0 &&
           placement->GetPlacementKind() != 0;
}

void PaintGlyphs(IDataBase *db, IWaxLine *line, int32_t start, int32_t length, IGraphicsPort *port,
                 const PMMatrix &matrix, const IxMarkDrawData &data) {
    // Here the position comes from the matrices, from glyph to run to line to the caller's;
    // PaintLine adds up offsets instead.
    PMMatrix lineMatrix;
    line->GetLineMatrix(lineMatrix);
    const double lineHeight = line->GetHeight();
    for (int32_t i = 0; i < line->CountRuns(); ++i) {
        InterfacePtr<IWaxRun> run(line->QueryRun(i));
        InterfacePtr<IGlyphRunMetrics> glyphs(run.get(), IGlyphRunMetrics::kDefaultIID);
        if (!glyphs)
            continue;
        const int32_t runStart = run->GetTextStart();
        // Both ranges exclude their end: a run of 5 characters from 10 does not meet a mark
        // starting at 15.
        if (!(start < runStart + run->CountChars() && runStart < start + length))
            continue;
        const double h = MarkHeight(run->GetPointSize(), lineHeight, data);
        PMMatrix runMatrix;
        run->GetRunMatrix(runMatrix);
        for (int32_t j = 0; j < glyphs->GetGlyphCount(); ++j) {
            // Glyph j stands for character runStart + j.
            if (runStart + j < start || runStart + j >= start + length)
                continue;
            PMMatrix glyphMatrix;
            glyphs->GetGlyphMatrix(j, glyphMatrix);
            const PMMatrix m = glyphMatrix.Then(runMatrix).Then(lineMatrix).Then(matrix);
            PaintRect(db, port, m.Transform(PMRect(0, -h, glyphs->GetGlyphWidth(j), 0)), data);
        }
    }
}

// Finds the box from the first to the last marked glyph by adding up glyph widths.
void PaintLine(IDataBase *db, IWaxLine *line, int32_t start, int32_t length, IGraphicsPort *port,
               const PMMatrix &matrix, const IxMarkDrawData &data) {
    const double lineX = line->GetXOrigin();
    const double baseline = line->GetYPosition();
    const double lineHeight = line->GetHeight();
    const int32_t runs = line->CountRuns();
    double left = 0, top = 0, right = 0, bottom = 0;
    bool finished = false;
    for (int32_t i = 0; i < runs && !finished; ++i) {
        InterfacePtr<IWaxRun> run(line->QueryRun(i));
        InterfacePtr<IGlyphRunMetrics> glyphs(run.get(), IGlyphRunMetrics::kDefaultIID);
        if (!glyphs)
            continue;
        const double runX = run->GetXPosition();
        const double runY = run->GetYPosition();
        const int32_t runStart = run->GetTextStart();
        const double h = MarkHeight(run->GetPointSize(), lineHeight, data);
        const int32_t count = glyphs->GetGlyphCount();
        double advance = 0;
        for (int32_t j = 0; j < count && !finished; ++j) {
            const double w = glyphs->GetGlyphWidth(j);
            // The line's first glyph opens a box in advance, for a mark that began on an earlier
            // line. If the mark starts later, the box is opened again there: on a line from 100
            // with a mark from 103, the glyph at 103 replaces the values of 100.
            if ((i == 0 && j == 0) || runStart + j == start) {
                left = lineX + runX + advance;
                top = baseline + runY - h;
                right = left + w;
                bottom = baseline + runY;
            }
            // A run with a lower baseline pulls the bottom down, while the top stays with the
            // glyph that opened the box.
            if (baseline + runY - kEpsilon > bottom)
                bottom = baseline + runY;
            // The box closes at the mark's last character, 106 for start 103 and length 4, or at
            // the line's last glyph when the mark goes on.
            if ((i == runs - 1 && j == count - 1) || runStart + j == start + length - 1) {
                right = lineX + runX + advance + w;
                if (baseline + runY - kEpsilon > bottom)
                    bottom = baseline + runY;
                // The mark's last glyph ends a run: it reaches the next run.
                if (j == count - 1 && i < runs - 1) {
                    InterfacePtr<IWaxRun> next(line->QueryRun(i + 1));
                    if (next)
                        right = lineX + next->GetXPosition();
                }
                finished = true;
            }
            advance += w;
        }
    }
    // If no closing glyph was met, right is not final and nothing is drawn.
    if (finished)
        PaintRect(db, port, matrix.Transform(PMRect(left, top, right, bottom)), data);
}

} // namespace in_mark_paint

void PaintMarkText(IDataBase *db, ILineIteratorSource *wax, int32_t start, int32_t length, IGraphicsPort *port,
                   const PMMatrix &matrix, const IxMarkDrawData &data) {
    using namespace in_mark_paint;
    if (!wax || !port || length <= 0)
        return;
    InterfacePtr<IComposedLineWalker> lines(wax->QueryLineIterator(0));
    if (!lines)
        return;
    // The walk runs until no line follows; lines outside the mark are passed over by the range
    // test.
    for (InterfacePtr<IWaxLine> line(lines->QueryLineContaining(start, 0)); line;
         line = InterfacePtr<IWaxLine>(lines->QueryNextLine())) {
        if (line->IsSkipped())
            continue;
        const int32_t lineStart = line->GetTextStart(0);
        if (start >= lineStart + line->GetCharCount() || lineStart >= start + length)
            continue;
        // One such run is enough to paint the whole line glyph by glyph.
        bool perGlyph = false;
        for (int32_t i = 0; i < line->CountRuns() && !perGlyph; ++i) {
            InterfacePtr<IWaxRun> run(line->QueryRun(i));
            perGlyph = run && NeedsGlyphPlacement(run.get());
        }
        if (perGlyph)
            PaintGlyphs(db, line.get(), start, length, port, matrix, data);
        else
            PaintLine(db, line.get(), start, length, port, matrix, data);
    }
}
