// The story's colour attribute elements: the colour base over a story driver.
#pragma once

#include "interchange/aic/story/InXMLElementColor.h"
#include "interchange/drivers/IInStoryDriver.h"

class InXMLElementStoryColor : public InXMLElementColor {
public:
    InXMLElementStoryColor(InXMLHandler *context, IInStoryDriver *driver)
        : InXMLElementColor(context), m_driver(driver) {}

protected:
    bool HasTarget() const override { return m_driver != nullptr; }

    IInStoryDriver *m_driver;
};
