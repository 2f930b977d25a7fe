// The table writer that reads a document table into a table template: the aic texts of the
// table element with its attributes, of each row's and column's attribute element and of each
// cell, with the numbers that depend on the generated table's size and place as tokens.
#pragma once

#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "tables/tabtext/InNoTabXMLTableWriteDriver.h"

#include <cstdint>

class IVeskIxTabPlhHandler;
class TabObjDocCell;
class TabObjDocData;
class _TabObjStoryWriterIn;

class _TabObjDocDataWriterIn : public InNoTabXMLTableWriteDriver {
public:
    _TabObjDocDataWriterIn(ZTXMLWriter *writer, ZTXmlWStringOutput *output, TabObjDocData *templ,
                           IVeskIxTabPlhHandler *handler);
    ~_TabObjDocDataWriterIn() override;

    [[nodiscard]] int32_t BeginDocument(int32_t flag) override;
    [[nodiscard]] int32_t EndDocument(int32_t flag) override;
    [[nodiscard]] int32_t BeginTable(int32_t columns, int32_t bodyRows, int32_t headerRows,
                                     int32_t footerRows) override;
    [[nodiscard]] int32_t EndTable() override;
    [[nodiscard]] int32_t BeginTableAttr() override;
    [[nodiscard]] int32_t EndTableAttr() override;
    [[nodiscard]] int32_t BeginRowAttr() override;
    [[nodiscard]] int32_t EndRowAttr() override;
    [[nodiscard]] int32_t BeginRow(int32_t index) override;
    [[nodiscard]] int32_t EndRow() override;
    [[nodiscard]] int32_t BeginColumnAttr() override;
    [[nodiscard]] int32_t EndColumnAttr() override;
    [[nodiscard]] int32_t BeginColumn(int32_t index) override;
    [[nodiscard]] int32_t EndColumn() override;
    [[nodiscard]] int32_t BeginCellRow(int32_t index) override;
    [[nodiscard]] int32_t EndCellRow() override;
    [[nodiscard]] int32_t BeginCell(int32_t left, int32_t top, int32_t width, int32_t height) override;
    [[nodiscard]] int32_t EndCell() override;
    [[nodiscard]] int32_t GetStoryDriver(IInStoryDriver *&driver) override;
    [[nodiscard]] int32_t ReleaseStoryDriver() override;

private:
    enum : int16_t { kTable = 0, kRowAttr = 1, kColumnAttr = 2, kCell = 3, kAfterCell = 4 };

    // The output so far into the template part of the current state.
    int32_t Take();
    int32_t StartTokenElement(const char *element, const char *attribute, const char *token);

    TabObjDocData *m_template;
    ZTXMLWriter *m_xml;
    ZTXmlWStringOutput *m_output;
    _TabObjStoryWriterIn *m_cellStory = nullptr;
    TabObjDocCell *m_cell = nullptr;
    IVeskIxTabPlhHandler *m_handler;
    int16_t m_state = kTable;
    int32_t m_row = 0;
    int32_t m_column = 0;
    int32_t m_skipCell = 0;
};
