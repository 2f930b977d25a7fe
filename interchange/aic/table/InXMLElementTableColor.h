// The colour attribute elements of tables, rows, columns and cells: the colour base over a table
// driver.
#pragma once

#include "interchange/aic/story/InXMLElementColor.h"
#include "interchange/drivers/IInTableDriver.h"

class InXMLElementTableColor : public InXMLElementColor {
public:
    InXMLElementTableColor(InXMLHandler *context, IInTableDriver *driver)
        : InXMLElementColor(context), m_driver(driver) {}

protected:
    bool HasTarget() const override { return m_driver != nullptr; }

    IInTableDriver *m_driver;
};
