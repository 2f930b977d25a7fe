/*
 * Prints a list model in one run: Print measures the visible columns, lets ListPrintLayout split
 * them into column pages, and goes through all rows for each of those. Every page starts with
 * PrintHeader and the titles, and PrintCell draws titles and cells alike. The helpers share the
 * font and colour selected in m_print, so whoever changes one puts it back. Setup has to choose a
 * printer first, or Print returns at once.
 */
#include "app/ui/MCData2Printer.h"

#include "app/ui/ListPrintLayout.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/geometry/ZTPair.h"
#include "base/geometry/ZTRectangle.h"
#include "base/geometry/bitmap/PrintFont.h"
#include "base/geometry/bitmap/ZTPrintIfc.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mcdata2_printer {

// The column flags' alignment: 1 left, 2 right, 3 centre.
constexpr int32_t kAlignRight = 2, kAlignCentre = 3;

ZTString Narrow(const ZTWString &text) {
    return ZTWideToString(text, 0);
}

std::u16string Wide(const ZTWString &text) {
    // Building a std::u16string from a null pointer is undefined, so a null text becomes an empty
    // string.
    const char16_t *units = text.GetText();
    return units ? std::u16string(units) : std::u16string();
}

} // namespace mcdata2_printer

MCData2Printer::MCData2Printer(MCData2 &model, const ZTWString &headerPrefix, const ZTWString &title)
    : m_print(std::make_unique<ZTPrintIfc>()), m_model(model), m_headerPrefix(headerPrefix), m_title(title) {
    PrintFont font;
    m_print->GetFont(font);
    // A line is one and a half times the font size in whole numbers: size 9 gives 13. Print works
    // it out again once the document is open.
    m_lineHeight = static_cast<int16_t>(font.size * 3 / 2);
}

MCData2Printer::~MCData2Printer() = default;

int32_t MCData2Printer::Setup(int32_t mode) {
    m_chosen = m_print->SelectPrinter(mode);
    return m_chosen ? 1 : 0;
}

int32_t MCData2Printer::TextWidth(const ZTWString &text, bool bold) {
    PrintFont previous, font;
    m_print->GetFont(font);
    // SetFont hands the font it replaces back through its first argument; the restoring call uses
    // font merely to take that unwanted value. Titles are measured bold because they are printed
    // bold.
    if (bold) {
        font.style = 1;
        m_print->SetFont(previous, font);
    }
    const int32_t width = m_print->GetTextWidth(mcdata2_printer::Narrow(text));
    if (bold)
        m_print->SetFont(font, previous);
    return width;
}

// y comes back moved to the title area: with a line height of 15 and y at 15, the rule is drawn at
// 37 and y ends at 52.
void MCData2Printer::PrintHeader(int32_t left, int32_t right, int32_t &y) {
    PrintFont previous, bold;
    m_print->GetFont(bold);
    bold.style = 1;
    m_print->SetFont(previous, bold);
    m_print->DrawText(ZTPair(left, y), mcdata2_printer::Narrow(m_title));
    std::string line;
    if (!m_headerPrefix.IsEmpty())
        line = std::string(mcdata2_printer::Narrow(m_headerPrefix).GetText()) + "  ";
    line += std::string(m_date.FormatDate().GetText()) + "  " + m_date.FormatTime().GetText() + "  Page " +
            std::to_string(m_pageNumber);
    // Measured with four more digits than are drawn, so the text ends that much before the right
    // edge.
    const int32_t width = m_print->GetTextWidth(ZTString((line + "0000").c_str()));
    m_print->DrawText(ZTPair(right - width, y), ZTString(line.c_str()));
    y += m_lineHeight * 3 / 2;
    PrintFont ignored;
    m_print->SetFont(ignored, previous);
    m_print->DrawLine(ZTPair(left, y), ZTPair(right, y));
    y += m_lineHeight;
    ++m_pageNumber;
}

void MCData2Printer::PrintCell(const ZTWString &text, int32_t x, int32_t width, int32_t y, int32_t flags,
                               int32_t colour) {
    // Two points stay free on either side. With x 5, width 60 and a text 36 wide, 56 is available:
    // left starts at 7, centre at 17 and right at 27, ending at 63.
    const int32_t available = width - 4;
    const std::u16string shown =
        ListPrintLayout::FitText(mcdata2_printer::Wide(text), available, [this](const std::u16string &t) {
            // The narrowed text is measured because that is the form drawn below.
            return static_cast<int32_t>(m_print->GetTextWidth(mcdata2_printer::Narrow(ZTWString(t.c_str()))));
        });
    const ZTString narrow = mcdata2_printer::Narrow(ZTWString(shown.c_str()));
    const int32_t textWidth = m_print->GetTextWidth(narrow);
    int32_t at = x + 2;
    const int32_t alignment = flags & MCDataBas2::kColumnAlignMask;
    if (alignment == mcdata2_printer::kAlignCentre)
        at += (available - textWidth) / 2;
    else if (alignment == mcdata2_printer::kAlignRight)
        at += available - textWidth;
    if (colour >= 0)
        m_print->SetTextColorType(colour);
    m_print->DrawText(ZTPair(at, y), narrow);
}

void MCData2Printer::Print() {
    // Reset before the checks, so that GetPrintedPages answers 0 after a run that prints nothing.
    m_pageNumber = 1;
    // A cancelled dialog still leaves a printer object, without a surface to print on.
    if (!m_chosen || !m_print->HasPrinter() || m_model.GetRowCount() == 0 || !m_print->StartDoc())
        return;
    // Positions are in points inside the document; the font's size too only from now on.
    PrintFont current;
    m_print->GetFont(current);
    // Without a usable size the line height from the constructor stays.
    if (current.size > 0)
        m_lineHeight = static_cast<int16_t>(current.size * 3 / 2);
    m_date.SetNow();
    ZTRectangle page;
    m_print->GetPrintableRect(page);
    const int32_t left = 5, top = m_lineHeight, right = page.bottomRight.x - 5, bottom = page.bottomRight.y;

    // The visible columns in display order with their print widths.
    std::vector<int32_t> ids, widths;
    const int32_t rowCount = m_model.GetRowCount();
    for (int32_t position = 0; position < m_model.GetColumnCount(); ++position) {
        const int32_t id = m_model.GetColumnIdAt(position);
        if (!m_model.IsColumnVisible(id))
            continue;
        // Every cell of a visible column is measured, so this step costs columns times rows
        // measurements before anything is drawn.
        int32_t widest = TextWidth(m_model.GetColumnTitle(id), true);
        for (int32_t r = 0; r < rowCount; ++r)
            widest = std::max(widest, TextWidth(m_model.GetCellText(id, m_model.GetRowKey(r)), false));
        ids.push_back(id);
        // A column wider than the page is cut to it, its texts shortened, rather than printed
        // past the page's edge.
        widths.push_back(std::min(ListPrintLayout::ColumnWidth(widest), right - left));
    }

    // Declared outside the column page loop, because only the very first page of the document is
    // already open.
    bool first = true;
    for (const ListPrintColumns &columns : ListPrintLayout::ColumnPages(widths, left, right)) {
        // r is advanced only by the row loop below; RowsOnPage gives at least 1 while rows are
        // left, which keeps this loop moving.
        for (int32_t r = 0; r < rowCount;) {
            // The printing layer opens the first page with the document and closes the last
            // one with it.
            if (!first) {
                m_print->EndPage();
                if (!m_print->StartPage())
                    break;
            }
            first = false;
            int32_t y = top;
            PrintHeader(left, right, y);
            PrintFont previous, bold;
            m_print->GetFont(bold);
            bold.style = 1;
            m_print->SetFont(previous, bold);
            for (size_t c = 0; c < columns.columns.size(); ++c) {
                const size_t index = static_cast<size_t>(columns.columns[c]);
                PrintCell(m_model.GetColumnTitle(ids[index]), columns.lefts[c], widths[index], y + m_lineHeight / 2,
                          m_model.GetColumnFlags(ids[index]));
            }
            PrintFont ignored;
            m_print->SetFont(ignored, previous);
            // Titles are drawn half a line below y and the body starts two lines below it: with a
            // line height of 15 and y at 52, that is 59 and 82.
            y += 2 * m_lineHeight;
            const int32_t rows = ListPrintLayout::RowsOnPage(y, bottom, m_lineHeight, rowCount - r);
            for (int32_t n = 0; n < rows; ++n, ++r, y += m_lineHeight) {
                const int32_t key = m_model.GetRowKey(r);
                for (size_t c = 0; c < columns.columns.size(); ++c) {
                    const size_t index = static_cast<size_t>(columns.columns[c]);
                    int32_t colour = -1;
                    m_print->GetTextColorType(colour);
                    // Every code the model has not set (-1 too) prints black.
                    const int32_t cell = m_model.GetCellColor(ids[index], key);
                    PrintCell(m_model.GetCellText(ids[index], key), columns.lefts[c], widths[index], y,
                              m_model.GetColumnFlags(ids[index]), cell < 0 ? 0 : cell);
                    // Put back after each cell, so one cell's colour does not carry over to the
                    // next.
                    m_print->SetTextColorType(colour);
                }
            }
        }
    }
    m_print->EndDoc();
}
