// The element "aic:matrix": reads its six values into the matrix of its parent element.
#pragma once

#include <cstdint>

#include "host/values/scheme/InMatrix.h"
#include "interchange/aic/story/IXMLElement.h"

class InXMLMatrix : public IXMLElement {
public:
    InXMLMatrix(InXMLHandler *context, InMatrix *matrix) : IXMLElement(context), m_matrix(matrix) {}

    ZTString GetName() override { return ZTString("aic:matrix"); }
    // A missing value reads as 0, a missing scale too.
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    InMatrix *m_matrix;
};
