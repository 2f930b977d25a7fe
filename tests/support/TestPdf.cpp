#include "tests/support/TestPdf.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <cmath>

namespace testsupport {

// The page widths of a PDF file, in page order (written as integers or reals).
std::vector<int> PageWidths(const std::string &path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    std::vector<int> widths;
    for (auto &page : QPDFPageDocumentHelper(pdf).getAllPages())
        widths.push_back(static_cast<int>(
            std::lround(page.getObjectHandle().getKey("/MediaBox").getArrayItem(2).getNumericValue())));
    return widths;
}

} // namespace testsupport
