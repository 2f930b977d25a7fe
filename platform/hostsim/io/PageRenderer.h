// The host's one renderer: spreads, pages and page items drawn on cairo. PDF export, PostScript
// printing and snapshots all draw through it, so that every output shows the same thing.
//
// Coordinates: the renderer draws in pasteboard points through the cairo_t's current matrix; the
// page and spread operations set that matrix so that the output's top-left corner is the spread's
// or page's top-left corner. Frames draw their fill (the swatch's colour, tinted), their placed
// graphics (a raster image's pixels from its linked file over the image's bounds, clipped to the
// frame; one whose file cannot be read, and a placed PDF or EPS, which the host does not
// rasterise, as a light grey box), for text frames the composed lines of their story (each
// character as the story sets it, at the composer's position: TextRunPainter), and their stroke where its colour is
// set (the stroke swatch, tinted, at the graphic state's weight); then the draw handlers of the draw-event service
// paint in the frame's coordinates.
// Groups draw their members. After each item the registered draw hooks run, in registration
// order, with the cairo_t in pasteboard points.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/hostsim/io/PdfPostPass.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/PMRect.h"

typedef struct _cairo cairo_t;

namespace hostsim {

// Output kinds of a file written by the renderer.
enum class OutputKind : int32_t { kPdf = 0, kPostScript = 1 };

// What a draw hook is told: the cairo_t (pasteboard points, state saved around the call), the
// item, and whether the drawing is for print (PDF, PostScript) or for the screen (snapshots).
struct ItemDrawContext {
    cairo_t *cairo = nullptr;
    IDataBase *db = nullptr;
    UID item = kInvalidUID;
    bool print = false;
};

// Room around each output page, in points: the bleed (where items still show) and, outside it, the
// printer marks' allowance; crop marks are drawn at the page's corners, offset from the page and of
// the length given. All zero: the page alone.
struct OutputMargins {
    double bleedLeft = 0, bleedTop = 0, bleedRight = 0, bleedBottom = 0;
    double marks = 0; // the allowance on every side beyond the bleed
    bool cropMarks = false;
    double markOffset = 0, markLength = 0;
};

class PageRenderer {
public:
    using DrawHook = std::function<void(const ItemDrawContext &)>;

    // The pasteboard bounds of a spread or a page (empty for anything else).
    static PMRect OutputBounds(IDataBase *db, UID spreadOrPage);
    // Draws the spread or page with its items, clipped to its bounds, white below; the bounds'
    // top-left corner comes at the cairo_t's current origin. False for a UID that is neither.
    static bool RenderSpreadOrPage(cairo_t *cr, IDataBase *db, UID spreadOrPage, bool print);
    // The sheet of the spread or page with the margins: its size, and its drawing (white over the
    // bleed, the items clipped to it, the crop marks) with the sheet's top-left corner at the
    // cairo_t's current origin.
    static PMRect SheetBounds(IDataBase *db, UID spreadOrPage, const OutputMargins &margins);
    static bool RenderSheet(cairo_t *cr, IDataBase *db, UID spreadOrPage, const OutputMargins &margins);
    // Draws the items (each with its descendants) in list order, in pasteboard points.
    static void RenderItems(cairo_t *cr, IDataBase *db, const std::vector<UID> &items, bool print);
    // The page items of a spread or page in stacking order (layer by layer, backmost first); a page
    // takes the items of its spread whose bounds meet the page.
    static std::vector<UID> ItemsOf(IDataBase *db, UID spreadOrPage);

    // Writes one output page per spread or page, in order, to the file, each with the margins
    // around it; false with the reason when an entry is neither or cairo could not write the file
    // (a partial file is then removed). Each page's boxes go into the file (PDF: media box the
    // sheet, bleed box the page and its bleed, trim box the page, crop box the sheet; PostScript:
    // the sheet as bounding box and page device size, the other boxes as pdfmarks), and so does
    // the pdfmark text: applied as PDF objects (PdfPostPass), in PostScript as it is. Text the
    // post-pass cannot apply fails the writing, and so does a placed image whose decoder reports
    // its file damaged (the reason names the file).
    static bool WriteFile(OutputKind kind, IDataBase *db, const std::vector<UID> &spreadsOrPages,
                          const std::string &path, std::string &error, const OutputMargins &margins = {},
                          const std::string &pdfmarks = {});
    // The boxes of an output page of the size with the margins around it, as WriteFile writes them.
    static PdfPageBoxes BoxesOf(const PMRect &area, const OutputMargins &margins);

    // Hooks that draw after each item (the plug-ins' draw handlers); the answer removes the hook.
    static int32_t AddDrawHook(DrawHook hook);
    static void RemoveDrawHook(int32_t id);
};

} // namespace hostsim
