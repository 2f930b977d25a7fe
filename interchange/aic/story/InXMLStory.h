// The element "aic:story": begins and ends the story on its driver, turns character data and
// "ACE" instructions into text, and creates the attribute and mark elements of its children.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"
#include "interchange/drivers/IInStoryDriver.h"

class InXMLStory : public IXMLElement {
public:
    InXMLStory(InXMLHandler *context, IInStoryDriver *driver, int32_t documentFlag);
    // For the elements that read like a story and set the driver themselves.
    explicit InXMLStory(InXMLHandler *context);

    ZTString GetName() override { return ZTString("aic:story"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;
    // A failure of the driver's AddText stops the parse, so that no text goes missing unnoticed.
    [[nodiscard]] int32_t ProcessingInstruction(const ZTString &target, const ZTString &data) override;
    [[nodiscard]] int32_t Characters(const ZTWString &text) override;

protected:
    IInStoryDriver *m_driver = nullptr;
    int32_t m_documentFlag = 0;
};
