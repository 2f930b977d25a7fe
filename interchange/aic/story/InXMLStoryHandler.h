// The parsing context of the story reader: its root is "aic:document".
#pragma once

#include <cstdint>

#include "interchange/aic/story/InXMLHandler.h"

class InXMLStoryReadDriver;

// Carries what the elements need during one parse: they fetch the converters through the getters,
// and StartRoot passes on the reader and the flag. The pointers are not deleted here, so what they
// point to must outlive the parse.
class InXMLStoryHandler : public InXMLHandler {
public:
    InXMLStoryHandler(InXMLStoryReadDriver *reader, IxStorageXMLAttrReader *slugConverter,
                      IxStorageXMLAttrReader *markConverter, int32_t documentFlag);

    IxStorageXMLAttrReader *GetSlugConverter() override { return m_slugConverter; }
    IxStorageXMLAttrReader *GetMarkConverter() override { return m_markConverter; }

protected:
    int32_t StartRoot(const ZTString &name, ZTXmlAttributes &attributes) override;

private:
    InXMLStoryReadDriver *m_reader;
    IxStorageXMLAttrReader *m_slugConverter;
    IxStorageXMLAttrReader *m_markConverter;
    int32_t m_documentFlag;
};
