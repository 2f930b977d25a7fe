/*
 * Run calls Layout and then brings the links up to date, provided a document was made. Layout
 * computes the grid twice, since the margins are known only once the document exists, and then
 * fills one cell per key in list order. The first failure ends the filling and is what Run shows
 * and returns.
 */
#include "modules/picturesui/ContactSheet.h"

#include "base/core/misc/ZTDiscard.h"

namespace contact_sheet {
constexpr int32_t kHighResolution = 2;
constexpr int32_t kFpo = 3;
// What the image size answers when it cannot measure the file.
constexpr double kUnmeasured = 100.0;
} // namespace contact_sheet

using namespace contact_sheet;

int32_t ContactSheet::Layout(const ZTKeyArr &keys, const ContactSheetOptions &options, bool &documentMade) {
    const int32_t n = keys.GetCount();
    if (!pict_ui::MakeContactSheetGrid(options.rasterSize, options.pageSize, options.portrait != 0, n, 0, 0, m_grid))
        return 0;
    if (const int32_t rc = m_source.NewDocument(m_grid.pageWidth, m_grid.pageHeight, m_grid.pages))
        return rc;
    // Set before the next call that can fail, so Run updates the links even when reading the
    // margins fails.
    documentMade = true;
    double left = 0, top = 0;
    if (const int32_t rc = m_source.FirstPageMargins(left, top))
        return rc;
    ZTDiscard(pict_ui::MakeContactSheetGrid(options.rasterSize, options.pageSize, options.portrait != 0, n, left, top,
                                            m_grid),
              "the grid was valid above");
    m_source.BeginProgress();
    int32_t rc = 0;
    for (int32_t f = 0; rc == 0 && f < n; ++f) {
        const int32_t key = keys.GetAt(f);
        m_source.Progress(f + 1, n);
        ContactSheetPut put;
        rc = m_source.ImageFile(key, options.originals ? kHighResolution : kFpo, put.file);
        if (rc == 0)
            rc = m_source.ImageSize(key, put.imageWidthPt, put.imageHeightPt);
        // Leaves only the loop, so EndProgress below still runs after a failure.
        if (rc != 0)
            break;
        // The pixel size stands in only when both sides are exactly 100 and the bitmap gives two
        // positive sides; otherwise the first answer stays.
        double w = 0, h = 0;
        if (put.imageWidthPt == kUnmeasured && put.imageHeightPt == kUnmeasured &&
            m_source.BitmapSize(put.file, w, h) && w > 0 && h > 0) {
            put.imageWidthPt = w;
            put.imageHeightPt = h;
        }
        const ContactSheetCell cell = pict_ui::CellOf(m_grid, f);
        put.page = cell.page;
        put.x = cell.x;
        put.y = cell.y;
        put.width = m_grid.cellWidth;
        // Image and caption heights add up to the cell height.
        put.imageHeight = m_grid.cellHeight - pict_ui::kCaptionHeight;
        put.captionHeight = pict_ui::kCaptionHeight;
        put.caption = pict_ui::CaptionText(key, m_source.ImageName(key));
        rc = m_source.PutCell(put);
    }
    m_source.EndProgress();
    if (rc != 0)
        return rc;
    int32_t id = 0;
    rc = m_source.DocumentId(id);
    // A nonzero id counts as success whatever code came with it.
    return id != 0 ? 0 : rc;
}

int32_t ContactSheet::Run(const ZTKeyArr &keys, const ContactSheetOptions &options) {
    bool documentMade = false;
    const int32_t rc = Layout(keys, options, documentMade);
    if (rc != 0)
        m_source.ShowFailure(rc);
    // The new document's links are brought up to date, also for the pages a failure left; the
    // failure is what the caller learns, else the update's answer.
    if (!documentMade)
        return rc;
    const int32_t links = m_source.UpdateLinks();
    return rc != 0 ? rc : links;
}
