/*
 * Reads PDF files back into plain numbers and strings that tests can compare. Each reader opens
 * the file anew through libqpdf and shares no state with the others, so the calls need no order; a
 * file that libqpdf cannot open or parse ends in its exception, not in an empty result. The last
 * two functions run the qpdf program in a shell instead and judge the file by its exit status and
 * output.
 */
#include "tests/support/TestPdf.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace testsupport {

// The page widths of a PDF file, in page order (written as integers or reals).
std::vector<int> PageWidths(const std::string &path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    std::vector<int> widths;
    // Entry 2 of the box is its right edge, which equals the width for boxes starting at 0, as
    // WritePdf writes them; PageSizes subtracts the left edge.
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
        // The differences are rounded, not the edges: [10 20 110.4 220] gives 100 and 200.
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
    // A page number out of range gives the same empty list as a page without images.
    if (page < 0 || static_cast<size_t>(page) >= pages.size())
        return sizes;
    // The images come in a map keyed by resource name, so the order is that of strings: "/Im10"
    // stands before "/Im2".
    for (auto &entry : pages[static_cast<size_t>(page)].getImages()) {
        QPDFObjectHandle dict = entry.second.getDict();
        sizes.emplace_back(static_cast<int>(dict.getKey("/Width").getIntValue()),
                           static_cast<int>(dict.getKey("/Height").getIntValue()));
    }
    return sizes;
}

namespace {

// Anything but an array, a missing key included, gives an empty vector. An entry that is no number
// becomes -1e9, which keeps the later entries at their positions: [0 null 5] gives 0, -1e9, 5.
std::vector<double> Numbers(QPDFObjectHandle array) {
    std::vector<double> out;
    if (array.isArray())
        for (int i = 0; i < array.getArrayNItems(); ++i)
            out.push_back(array.getArrayItem(i).isNumber() ? array.getArrayItem(i).getNumericValue() : -1e9);
    return out;
}

// A missing key reads as a null object and so gives "", the same as an empty string would.
std::string TextOf(QPDFObjectHandle h) {
    return h.isString() ? h.getUTF8Value() : std::string();
}

} // namespace

std::vector<PdfBoxValues> PageBoxes(const std::string &path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    std::vector<PdfBoxValues> out;
    for (auto &page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QPDFObjectHandle dict = page.getObjectHandle();
        // Each box is taken from the page's own dictionary, without falling back to another box: a
        // page with no /CropBox gives an empty crop.
        out.push_back({Numbers(dict.getKey("/MediaBox")), Numbers(dict.getKey("/CropBox")),
                       Numbers(dict.getKey("/BleedBox")), Numbers(dict.getKey("/TrimBox"))});
    }
    return out;
}

std::vector<PdfAnnotationValues> Annotations(const std::string &path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    // The form's fields are gathered first, by object number and generation, so that each
    // annotation can be looked up among them below.
    std::vector<QPDFObjGen> fields;
    QPDFObjectHandle form = pdf.getRoot().getKey("/AcroForm");
    QPDFObjectHandle list = form.isDictionary() ? form.getKey("/Fields") : QPDFObjectHandle::newNull();
    if (list.isArray())
        for (int i = 0; i < list.getArrayNItems(); ++i)
            fields.push_back(list.getArrayItem(i).getObjGen());
    std::vector<PdfAnnotationValues> out;
    int index = 0;
    for (auto &page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QPDFObjectHandle annots = page.getObjectHandle().getKey("/Annots");
        // A page without /Annots skips the loop but still counts in index, so later annotations
        // keep their right page number.
        for (int i = 0; annots.isArray() && i < annots.getArrayNItems(); ++i) {
            QPDFObjectHandle a = annots.getArrayItem(i);
            PdfAnnotationValues v;
            v.page = index;
            v.rect = Numbers(a.getKey("/Rect"));
            v.subtype = a.getKey("/Subtype").isName() ? a.getKey("/Subtype").getName() : std::string();
            v.name = TextOf(a.getKey("/T"));
            v.value = TextOf(a.getKey("/V"));
            for (const std::string &key : a.getKeys()) {
                v.keys.push_back(key);
                // The key /P stays listed with an empty value, since pageLinked tells what matters
                // about it. Any other value that is an indirect object appears as its reference,
                // such as "12 0 R", not as its content.
                v.values.emplace_back(key, key == "/P" ? std::string() : a.getKey(key).unparse());
            }
            // Compares identity, not content, and only with the entries directly in /Fields; the
            // children of a field are not followed.
            v.field = std::find(fields.begin(), fields.end(), a.getObjGen()) != fields.end();
            v.pageLinked = a.getKey("/P").getObjGen() == page.getObjectHandle().getObjGen();
            out.push_back(v);
        }
        ++index;
    }
    return out;
}

int FormFieldCount(const std::string &path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    QPDFObjectHandle form = pdf.getRoot().getKey("/AcroForm");
    // An empty /Fields array gives 0; -1 stands for no form as well as for a form whose /Fields is
    // no array.
    return form.isDictionary() && form.getKey("/Fields").isArray() ? form.getKey("/Fields").getArrayNItems() : -1;
}

std::vector<std::string> FormKeys(const std::string &path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    QPDFObjectHandle form = pdf.getRoot().getKey("/AcroForm");
    std::vector<std::string> keys;
    if (form.isDictionary())
        for (const std::string &key : form.getKeys())
            keys.push_back(key);
    return keys;
}

namespace {

// The quoted path for the shell (single quotes, an embedded one closed and escaped).
std::string Quoted(const std::string &path) {
    std::string out = "'";
    // Nothing is special to the shell within single quotes except the quote itself, so a'b becomes
    // 'a'\''b'.
    for (char c : path)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace

bool QpdfCheck(const std::string &path) {
    // Zero needs both the shell and qpdf to succeed. qpdf also exits with a non-zero status for
    // mere warnings, so a file it only warns about fails here too.
    return std::system(("qpdf --check " + Quoted(path) + " >/dev/null 2>&1").c_str()) == 0;
}

int QpdfPageCount(const std::string &path) {
    FILE *pipe = popen(("qpdf --show-npages " + Quoted(path) + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return -1;
    int count = -1;
    if (std::fscanf(pipe, "%d", &count) != 1)
        count = -1;
    // pclose waits for the program and gives its exit status; a number that was printed counts
    // only if that status is 0.
    return pclose(pipe) == 0 ? count : -1;
}

} // namespace testsupport
