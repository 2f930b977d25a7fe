// The element "aic:path": reads the open flag into its path and appends a point per child.
#pragma once

#include <cstdint>

#include "host/values/graphics/InPath.h"
#include "interchange/aic/story/IXMLElement.h"

class InXMLPath : public IXMLElement {
public:
    InXMLPath(InXMLHandler *context, InPath *path) : IXMLElement(context), m_path(path) {}

    ZTString GetName() override { return ZTString("aic:path"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes) override;

private:
    InPath *m_path;
};
