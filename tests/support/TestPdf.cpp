#include "tests/support/TestPdf.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <cmath>
#include <cstdio>
#include <cstdlib>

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

std::vector<std::pair<int, int>> PageSizes(const std::string &path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    std::vector<std::pair<int, int>> sizes;
    for (auto &page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QPDFObjectHandle box = page.getObjectHandle().getKey("/MediaBox");
        sizes.emplace_back(static_cast<int>(std::lround(box.getArrayItem(2).getNumericValue() -
                                                        box.getArrayItem(0).getNumericValue())),
                           static_cast<int>(std::lround(box.getArrayItem(3).getNumericValue() -
                                                        box.getArrayItem(1).getNumericValue())));
    }
    return sizes;
}

std::vector<std::pair<int, int>> PageImageSizes(const std::string &path, int page) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    std::vector<std::pair<int, int>> sizes;
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (page < 0 || static_cast<size_t>(page) >= pages.size())
        return sizes;
    for (auto &entry : pages[static_cast<size_t>(page)].getImages()) {
        QPDFObjectHandle dict = entry.second.getDict();
        sizes.emplace_back(static_cast<int>(dict.getKey("/Width").getIntValue()),
                           static_cast<int>(dict.getKey("/Height").getIntValue()));
    }
    return sizes;
}

namespace {

// The quoted path for the shell (single quotes, an embedded one closed and escaped).
std::string Quoted(const std::string &path) {
    std::string out = "'";
    for (char c : path)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace

bool QpdfCheck(const std::string &path) {
    return std::system(("qpdf --check " + Quoted(path) + " >/dev/null 2>&1").c_str()) == 0;
}

int QpdfPageCount(const std::string &path) {
    FILE *pipe = popen(("qpdf --show-npages " + Quoted(path) + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return -1;
    int count = -1;
    if (std::fscanf(pipe, "%d", &count) != 1)
        count = -1;
    return pclose(pipe) == 0 ? count : -1;
}

} // namespace testsupport
