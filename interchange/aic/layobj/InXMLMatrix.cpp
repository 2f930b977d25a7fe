/*
 * Copies the six attributes that InXMLPageItemWriteDriver::WriteMatrixElement writes into a
 * borrowed matrix. The conversion result is returned after all the setters have run, so a refused
 * element may already have changed the matrix.
 */
#include "interchange/aic/layobj/InXMLMatrix.h"

#include "base/io/xml/ZTXmlLeadingNumbers.h"

int32_t InXMLMatrix::Start(ZTXmlAttributes &attributes) {
    ZTXmlLeadingNumbers numbers(attributes);
    m_matrix->SetRotationAngle(numbers.Double("rangle"));
    m_matrix->SetSkewAngle(numbers.Double("sangle"));
    m_matrix->SetXScale(numbers.Double("xscale"));
    m_matrix->SetYScale(numbers.Double("yscale"));
    m_matrix->SetXTranslation(numbers.Double("xtranslation"));
    m_matrix->SetYTranslation(numbers.Double("ytranslation"));
    return numbers.GetResult();
}
