// The pages and numbered sections of a document on host references: counting, finding and
// deleting pages, the first page number and the page number range, new pages and new sections.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/UIDRef.h"

class InPageRefUtils {
public:
    // The document's number of pages; 0 without the page list.
    static int32_t GetPageCount(const UIDRef &doc);
    // The page at the index, clamped into the pages; the empty reference without the page list.
    static UIDRef GetPageAt(const UIDRef &doc, int32_t index);
    // The page's index, -1 when it is no page of the document.
    static int32_t GetPageIndex(const UIDRef &doc, const UIDRef &page);
    // The spread that holds the page at the index; the empty reference beyond the last page.
    static UIDRef GetSpreadOfPage(const UIDRef &doc, int32_t index);
    // Deletes the page at the index with command 0x509: the command's code; an index outside the
    // pages deletes nothing and gives 0x90002.
    [[nodiscard]] static int32_t DeletePage(const UIDRef &doc, int32_t index);
    // The first page number of the first section; 0x90002 and 0 without a section.
    [[nodiscard]] static int32_t GetFirstPageNumber(const UIDRef &doc, int32_t &number);
    // Renumbers the first section from the number (above 0) with command 0x4C04; its code, 0x90002
    // for a number below 1 or a document without sections.
    [[nodiscard]] static int32_t SetFirstPageNumber(const UIDRef &doc, int32_t number);
    // The first and last page numbers; the code of GetFirstPageNumber.
    [[nodiscard]] static int32_t GetPageNumberRange(const UIDRef &doc, int32_t &first, int32_t &last);
    // One page at the position of the spread (command 0x508); 0 or 0x90002.
    [[nodiscard]] static int32_t InsertPage(const UIDRef &doc, const UIDRef &spread, int32_t position,
                                            const UIDRef &master);
    // A new spread after the last of last - first + 1 pages (command 0x505) that starts a section
    // numbered from first (command 0x4C02); 0 or 0x90002.
    [[nodiscard]] static int32_t AppendSection(const UIDRef &doc, int32_t first, int32_t last, const UIDRef &master);
    // Numbering from first and last - first + 1 pages (the setup command 0x512 when the count
    // changes); the codes of the reading, numbering and setup steps, 0 for an empty range.
    [[nodiscard]] static int32_t SetPageRange(const UIDRef &doc, int32_t first, int32_t last, const UIDRef &master);
    // The document setup's page size; 0.0 without it.
    static double GetPageWidth(const UIDRef &doc);
    static double GetPageHeight(const UIDRef &doc);

    // The page list's 16-bit value of the page at the index; 0xFFFF outside the pages or without
    // the page list.
    static uint16_t GetPageListFlag(const UIDRef &doc, int32_t index);
    // As AppendSection, but the new spread goes after the spread at the index (first for an
    // index below 0); 0 or 0x90002.
    [[nodiscard]] static int32_t InsertSection(const UIDRef &doc, int32_t spreadIndex, int32_t first, int32_t last,
                                               const UIDRef &master);
};
