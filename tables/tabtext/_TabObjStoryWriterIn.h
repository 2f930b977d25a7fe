// The story writer of a table template's cells: the cell's story text cut at its placeholder
// fields into text pieces, the fields' marks kept beside them and their own texts left out.
#pragma once

#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "tables/tabtext/InNoTabXMLStoryWriteDriver.h"

#include <cstdint>

class IVeskIxTabPlhHandler;
class TabObjDocCell;
class ZTWString;

class _TabObjStoryWriterIn : public InNoTabXMLStoryWriteDriver {
public:
    _TabObjStoryWriterIn(ZTXMLWriter *writer, ZTXmlWStringOutput *output, IVeskIxTabPlhHandler *handler);
    ~_TabObjStoryWriterIn() override;

    void SetCell(TabObjDocCell *cell) { m_cell = cell; }

    [[nodiscard]] int32_t BeginDocument(int32_t flag) override;
    [[nodiscard]] int32_t EndDocument(int32_t flag) override;
    [[nodiscard]] int32_t AddText(const ZTWString &text) override;
    [[nodiscard]] int32_t BeginMark(const IxStorageData &mark) override;
    [[nodiscard]] int32_t EndMark(const IxStorageData &mark) override;
    [[nodiscard]] int32_t EndMark(int32_t type) override;

    // The XML writer's pending start tag closed, then the output's text moved into text.
    static void Take(ZTXMLWriter &writer, ZTXmlWStringOutput &output, ZTWString &text);

private:
    int32_t AddPiece();
    int32_t EndPlaceholder(bool &handled);

    ZTXMLWriter *m_xml;
    ZTXmlWStringOutput *m_output;
    TabObjDocCell *m_cell = nullptr;
    IVeskIxTabPlhHandler *m_handler;
    int32_t m_placeholderTaken = 0;
    int32_t m_placeholderOpen = 0;
};
