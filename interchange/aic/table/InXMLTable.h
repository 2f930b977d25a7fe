// "aic:table": begins and ends the table on its driver and creates its slug, attribute-group
// and row elements.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInStoryDriver.h"
#include "interchange/drivers/IInTableDriver.h"

class InXMLTable : public IXMLElement {
public:
    InXMLTable(InXMLHandler *context, IInTableDriver *driver) : IXMLElement(context), m_driver(driver) {}
    // Inline in a story: the table driver comes from the story's GetTableDriver at the start tag.
    InXMLTable(InXMLHandler *context, IInStoryDriver *story) : IXMLElement(context), m_story(story) {}
    // The maker of the inline form (InXMLHandler::SetInlineTableMaker).
    static IXMLElement *MakeInline(InXMLHandler *context, IInStoryDriver *story);

    ZTString GetName() override { return ZTString("aic:table"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;

private:
    IInTableDriver *m_driver = nullptr;
    IInStoryDriver *m_story = nullptr;
};
