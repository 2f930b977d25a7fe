// The parsing context of the table reader: its root is "aic:document", whose tables drive the
// reader.
#pragma once

#include <cstdint>

#include "interchange/aic/story/InXMLHandler.h"

class InXMLTableReadDriver;

// Keeps the reader and the two converters as plain pointers and owns none of them.
// InXMLTableReadDriver::Read builds one on the stack for a single parse, so the reader outlives
// it.
class InXMLTableHandler : public InXMLHandler {
public:
    InXMLTableHandler(InXMLTableReadDriver *reader, IxStorageXMLAttrReader *slugConverter,
                      IxStorageXMLAttrReader *markConverter, int32_t documentFlag);

    // Null when the reader was constructed without converters, because those arguments default to
    // null.
    IxStorageXMLAttrReader *GetSlugConverter() override { return m_slugConverter; }
    IxStorageXMLAttrReader *GetMarkConverter() override { return m_markConverter; }
    [[nodiscard]] int32_t StartTable(IInTableDriver *driver, ZTXmlAttributes &attributes) override;

protected:
    int32_t StartRoot(const ZTString &name, ZTXmlAttributes &attributes) override;

private:
    InXMLTableReadDriver *m_reader;
    IxStorageXMLAttrReader *m_slugConverter;
    IxStorageXMLAttrReader *m_markConverter;
};
