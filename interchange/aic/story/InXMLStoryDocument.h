// The root element "aic:document": it reads nothing itself and creates the story elements of its
// children for the story reader that parses it.
#pragma once

#include <cstdint>

#include "interchange/aic/story/IXMLElement.h"

class IInLayObjDriver;
class IInTableDriver;
class InXMLStoryReadDriver;

class InXMLStoryDocument : public IXMLElement {
public:
    InXMLStoryDocument(InXMLHandler *context, InXMLStoryReadDriver *storyReader, int32_t documentFlag);
    // A table document: its "aic:table" children drive the table reader.
    InXMLStoryDocument(InXMLHandler *context, IInTableDriver *tableReader);
    // A layout-object document: its "aic:layobj" child drives the layout-object reader.
    InXMLStoryDocument(InXMLHandler *context, IInLayObjDriver *layObjReader);

    ZTString GetName() override { return ZTString("aic:document"); }
    // A table or layout-object document brackets its content with BeginDocument (1) and
    // EndDocument (1) on its reader, so that a target that starts afresh there (or writes the
    // envelope) sees them.
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t End() override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;

private:
    InXMLStoryReadDriver *m_storyReader;
    int32_t m_documentFlag;
    IInTableDriver *m_tableReader = nullptr;
    IInLayObjDriver *m_layObjReader = nullptr;
};
