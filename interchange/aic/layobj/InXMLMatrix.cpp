#include "interchange/aic/layobj/InXMLMatrix.h"

#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLMatrix::Start(ZTXmlAttributes &attributes) {
    m_matrix->SetRotationAngle(InXMLReadReal(attributes, "rangle"));
    m_matrix->SetSkewAngle(InXMLReadReal(attributes, "sangle"));
    m_matrix->SetXScale(InXMLReadReal(attributes, "xscale"));
    m_matrix->SetYScale(InXMLReadReal(attributes, "yscale"));
    m_matrix->SetXTranslation(InXMLReadReal(attributes, "xtranslation"));
    m_matrix->SetYTranslation(InXMLReadReal(attributes, "ytranslation"));
    return 0;
}
