// The element "aic:layobj": begins and ends the layout object on its driver and creates the
// page-item and story lists. Inside a story it obtains that driver from the story's driver.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInLayObjDriver.h"
#include "interchange/drivers/IInStoryDriver.h"

class InXMLLayObj : public IXMLElement {
public:
    InXMLLayObj(InXMLHandler *context, IInLayObjDriver *driver) : IXMLElement(context), m_driver(driver) {}
    InXMLLayObj(InXMLHandler *context, IInStoryDriver *story) : IXMLElement(context), m_story(story) {}
    // The maker of the anchored form (InXMLHandler::SetInlineLayObjMaker).
    static IXMLElement *MakeInline(InXMLHandler *context, IInStoryDriver *story);

    ZTString GetName() override { return ZTString("aic:layobj"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

private:
    IInLayObjDriver *m_driver = nullptr;
    IInStoryDriver *m_story = nullptr;
};
