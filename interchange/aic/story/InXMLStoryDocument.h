// The root element "aic:document": it reads nothing itself and creates the story elements of its
// children for the story reader that parses it.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"

class InXMLStoryReadDriver;

class InXMLStoryDocument : public IXMLElement {
public:
    InXMLStoryDocument(InXMLHandler *context, InXMLStoryReadDriver *storyReader, int32_t documentFlag);

    ZTString GetName() override { return ZTString("aic:document"); }
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;

private:
    InXMLStoryReadDriver *m_storyReader;
    int32_t m_documentFlag;
};
