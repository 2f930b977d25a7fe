// The body of the value elements that read one number from "val": an empty element whose only,
// required attribute holds the value; the parent takes the value after OnStart.
#pragma once

#include "base/io/xml/IZTXmlElement.h"
#include "base/io/xml/ZTXmlAttrDesc.h"
#include "base/io/xml/ZTXmlAttributes.h"

#include <cstdint>

template <class T, int32_t (*Read)(ZTXmlAttributes &, int32_t, T &)> class _XpXMLValueAttr : public IZTXmlElement {
public:
    _XpXMLValueAttr(const ZTWString &name, ZTXmlEleParserHandler *handler) : IZTXmlElement(name, handler, 0) {}

    const ZTXmlAttrDesc *GetAttrTable() override {
        static const ZTXmlAttrDesc table[] = {{nullptr, "val", 1, -1}, {nullptr, nullptr, 0, 0}};
        return table;
    }
    // The attribute check leaves "val" as the one attribute; a value that is not of the kind is
    // 0x700B7 and leaves the value at its default.
    int32_t OnStart(ZTXmlAttributes &attributes) override {
        m_value = T();
        if (int32_t rc = IZTXmlElement::OnStart(attributes))
            return rc;
        T value = T();
        if (int32_t rc = Read(attributes, 0, value))
            return rc;
        m_value = value;
        return 0;
    }

    T GetValue() const { return m_value; }

private:
    T m_value = T();
};
