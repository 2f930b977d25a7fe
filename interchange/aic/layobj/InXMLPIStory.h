// The element "aic:story" inside a layout object's story list: the story's driver comes from the
// layout-object driver, between BeginStory and EndStory.
#pragma once

#include <cstdint>

#include "interchange/aic/story/InXMLStory.h"
#include "interchange/drivers/IInLayObjDriver.h"

class InXMLPIStory : public InXMLStory {
public:
    InXMLPIStory(InXMLHandler *context, IInLayObjDriver *layObj) : InXMLStory(context), m_layObj(layObj) {}

    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

private:
    IInLayObjDriver *m_layObj;
    bool m_begun = false;
};
