// "aic:td": one cell. It begins the cell, reads the cell's attribute elements, and reads the
// rest like a story into the story driver the table driver hands out for the cell.
#pragma once

#include <cstdint>

#include "interchange/aic/story/InXMLStory.h"
#include "interchange/drivers/IInTableDriver.h"

class InXMLTD : public InXMLStory {
public:
    InXMLTD(InXMLHandler *context, IInTableDriver *table) : InXMLStory(context), m_table(table) {}

    ZTString GetName() override { return ZTString("aic:td"); }
    // The cell story's BeginDocument and EndDocument results are passed on: a failing cell stops
    // the parse.
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

private:
    IInTableDriver *m_table;
};
