/*
 * Turns the table reader's calls into the text parts of a template. Element calls write to one
 * shared XML output, and Take empties it into the part that m_state, m_row, m_column and m_cell
 * select, so these must be set before Take runs. BeginDocument comes first, since it resets that
 * state and creates the story writer. That one story writer serves all cells, writes to the same
 * output and is pointed at the current cell by BeginCell.
 */
#include "tables/tabtext/_TabObjDocDataWriterIn.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "tables/document/TabObjDocCell.h"
#include "tables/document/TabObjDocData.h"
#include "tables/tabtext/_TabObjStoryWriterIn.h"

#include <new>

_TabObjDocDataWriterIn::_TabObjDocDataWriterIn(ZTXMLWriter *writer, ZTXmlWStringOutput *output, TabObjDocData *templ,
                                               IVeskIxTabPlhHandler *handler)
    : InNoTabXMLTableWriteDriver(writer), m_template(templ), m_xml(writer), m_output(output), m_handler(handler) {}

_TabObjDocDataWriterIn::~_TabObjDocDataWriterIn() {
    // The story writer is the only object deleted here; the writer, output, template and handler
    // are borrowed.
    delete m_cellStory;
}

int32_t _TabObjDocDataWriterIn::Take() {
    ZTWString text;
    // The output is emptied even when the text finds no place below, so that a bad index or a
    // skipped cell cannot spill its text into the next part.
    _TabObjStoryWriterIn::Take(*m_xml, *m_output, text);
    switch (m_state) {
    case kTable:
        m_template->TableTag += text;
        break;
    case kRowAttr:
        if (m_row >= 0 && m_row < m_template->RowFormats.GetCount())
            m_template->RowFormats[m_row] += text;
        break;
    case kColumnAttr:
        if (m_column >= 0 && m_column < m_template->ColumnFormats.GetCount())
            m_template->ColumnFormats[m_column] += text;
        break;
    case kCell:
        // A skipped place has no cell of its own: what it wrote belongs to no cell.
        if (m_cell && !m_skipCell)
            m_cell->CellTag += text;
        break;
    // After the story, what closes the cell goes to its end tag.
    default:
        if (m_cell && !m_skipCell)
            m_cell->EndTag += text;
        break;
    }
    return 0;
}

int32_t _TabObjDocDataWriterIn::StartTokenElement(const char *element, const char *attribute, const char *token) {
    if (int32_t rc = m_xml->StartElement(ZTString(element)))
        return rc;
    return m_xml->WriteAttributeA(ZTString(attribute), ZTString(token), false, 0);
}

int32_t _TabObjDocDataWriterIn::BeginDocument(int32_t) {
    m_template->Clear();
    m_state = kTable;
    m_cell = nullptr;
    m_row = 0;
    m_column = 0;
    m_skipCell = 0;
    if (!m_cellStory)
        m_cellStory = new (std::nothrow) _TabObjStoryWriterIn(m_xml, m_output, m_handler);
    if (!m_cellStory)
        return ZTErr::ALLOCERR;
    // The writer is kept from one document to the next, so it must let go of the cell it last
    // wrote to.
    m_cellStory->SetCell(nullptr);
    return 0;
}

int32_t _TabObjDocDataWriterIn::EndDocument(int32_t) {
    return 0;
}

int32_t _TabObjDocDataWriterIn::BeginTable(int32_t columns, int32_t bodyRows, int32_t headerRows, int32_t footerRows) {
    m_state = kTable;
    m_template->HeadRowCount = headerRows;
    m_template->FootRowCount = footerRows;
    // Take appends only to entries that exist, so each row gets an empty one here: 3 body rows, 1
    // header row and 1 footer row make 5 entries, with indexes 0 to 4.
    for (int32_t i = 0; i < bodyRows + headerRows + footerRows; ++i)
        if (int32_t rc = m_template->RowFormats.Add(ZTWString()))
            return rc;
    for (int32_t i = 0; i < columns; ++i)
        if (int32_t rc = m_template->ColumnFormats.Add(ZTWString()))
            return rc;
    if (int32_t rc = m_xml->StartElement(ZTString("aic:table")))
        return rc;
    // Tokens replace the counts of the table being read. %C stands for the column count here, but
    // for a column's number in the column and cell elements.
    for (const auto &[name, token] : {std::pair{"cols", "%C"}, {"rows", "%B"}, {"heads", "%T"}, {"feet", "%F"}})
        if (int32_t rc = m_xml->WriteAttributeA(ZTString(name), ZTString(token), false, 0))
            return rc;
    return 0;
}

int32_t _TabObjDocDataWriterIn::EndTable() {
    // The table element stays open: the generator closes it after its own rows.
    return 0;
}

int32_t _TabObjDocDataWriterIn::BeginTableAttr() {
    m_state = kTable;
    return InNoTabXMLTableWriteDriver::BeginTableAttr();
}

int32_t _TabObjDocDataWriterIn::EndTableAttr() {
    // The base class goes first so that whatever it writes still lands in the table tag; the row,
    // column and cell ends keep the same order.
    if (int32_t rc = InNoTabXMLTableWriteDriver::EndTableAttr())
        return rc;
    return Take();
}

int32_t _TabObjDocDataWriterIn::BeginRowAttr() {
    // Only selects the target; the element itself is started by BeginRow, once for each row.
    m_state = kRowAttr;
    return 0;
}

int32_t _TabObjDocDataWriterIn::EndRowAttr() {
    return 0;
}

int32_t _TabObjDocDataWriterIn::BeginRow(int32_t index) {
    m_row = index;
    return StartTokenElement("aic:row", "num", "%R");
}

int32_t _TabObjDocDataWriterIn::EndRow() {
    if (int32_t rc = InNoTabXMLTableWriteDriver::EndRow())
        return rc;
    return Take();
}

int32_t _TabObjDocDataWriterIn::BeginColumnAttr() {
    m_state = kColumnAttr;
    return 0;
}

int32_t _TabObjDocDataWriterIn::EndColumnAttr() {
    return 0;
}

int32_t _TabObjDocDataWriterIn::BeginColumn(int32_t index) {
    m_column = index;
    return StartTokenElement("aic:col", "num", "%C");
}

int32_t _TabObjDocDataWriterIn::EndColumn() {
    if (int32_t rc = InNoTabXMLTableWriteDriver::EndColumn())
        return rc;
    return Take();
}

int32_t _TabObjDocDataWriterIn::BeginCellRow(int32_t) {
    m_state = kCell;
    return 0;
}

int32_t _TabObjDocDataWriterIn::EndCellRow() {
    return 0;
}

int32_t _TabObjDocDataWriterIn::BeginCell(int32_t left, int32_t top, int32_t width, int32_t height) {
    m_state = kCell;
    // A place the template already has a cell for is skipped. m_cell still points to the cell
    // before, which is why Take tests m_skipCell too.
    if (m_template->FindCell(top, left)) {
        m_skipCell = 1;
        return 0;
    }
    m_skipCell = 0;
    if (int32_t rc = m_xml->StartElement(ZTString("aic:td")))
        return rc;
    for (const auto &[name, token] : {std::pair{"l", "%C"}, {"t", "%R"}, {"w", "%H"}, {"h", "%V"}})
        if (int32_t rc = m_xml->WriteAttributeA(ZTString(name), ZTString(token), false, 0))
            return rc;
    auto *cell = new (std::nothrow) TabObjDocCell(top, left);
    // Cleared before the checks that can fail, so that no later text reaches the previous cell.
    m_cell = nullptr;
    if (m_cellStory)
        m_cellStory->SetCell(nullptr);
    if (!cell)
        return ZTErr::ALLOCERR;
    // The joins count the extra columns and rows: a width of 3 gives 2, a single cell 0.
    cell->HorJoin = width - 1;
    cell->VerJoin = height - 1;
    // Once added, the cell belongs to the template and is only referenced here; if adding fails,
    // it must be deleted here.
    if (int32_t rc = m_template->AddCell(cell)) {
        delete cell;
        return rc;
    }
    m_cell = cell;
    if (m_cellStory)
        m_cellStory->SetCell(cell);
    return 0;
}

int32_t _TabObjDocDataWriterIn::GetStoryDriver(IInStoryDriver *&driver) {
    driver = nullptr;
    // Moves the cell's start tag out of the shared output before the story writes to it; otherwise
    // the tag would end up in the first text piece. A skipped place gets a null driver and still
    // 0.
    if (int32_t rc = Take())
        return rc;
    if (!m_skipCell)
        driver = m_cellStory;
    return 0;
}

int32_t _TabObjDocDataWriterIn::ReleaseStoryDriver() {
    return 0;
}

int32_t _TabObjDocDataWriterIn::EndCell() {
    m_state = kAfterCell;
    // A skipped place started no element, so there is none to close.
    if (!m_skipCell)
        if (int32_t rc = InNoTabXMLTableWriteDriver::EndCell())
            return rc;
    return Take();
}
