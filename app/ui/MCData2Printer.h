// Prints the rows of a list model on the printer chosen in the print dialog: a header line on
// every page, the column titles, then the rows that fit; the columns that do not fit across a
// page follow on further column pages, each with all rows again.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"

#include <cstdint>
#include <memory>

class MCData2;
class ZTPrintIfc;
class ZTString;

class MCData2Printer {
public:
    MCData2Printer(MCData2 &model, const ZTWString &headerPrefix, const ZTWString &title);
    ~MCData2Printer();
    MCData2Printer(const MCData2Printer &) = delete;
    MCData2Printer &operator=(const MCData2Printer &) = delete;

    // The print dialog; non-zero when a printer was chosen (the mode is not used).
    [[nodiscard]] int32_t Setup(int32_t mode);
    // The whole list; nothing without a printer or when no document can be started.
    void Print();
    // Pages printed by the last run.
    int32_t GetPrintedPages() const { return m_pageNumber - 1; }

private:
    [[nodiscard]] int32_t TextWidth(const ZTWString &text, bool bold);
    void PrintHeader(int32_t left, int32_t right, int32_t &y);
    // A colour code of 0 or more is the text colour, set after the text is measured: measuring
    // selects the font again, which sets the text black.
    void PrintCell(const ZTWString &text, int32_t x, int32_t width, int32_t y, int32_t flags, int32_t colour = -1);

    std::unique_ptr<ZTPrintIfc> m_print;
    bool m_chosen = false;
    MCData2 &m_model;
    uint16_t m_pageNumber = 1;
    int16_t m_lineHeight = 15;
    ZTDatum m_date;
    ZTWString m_headerPrefix;
    ZTWString m_title;
};
