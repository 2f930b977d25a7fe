// Small PDF files for the merge tests: written by hand, read back with qpdf (an executable that
// includes this links tests_pdf).
#pragma once

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A PDF of empty pages, told apart by their widths.
inline void WritePdf(const std::string &path, const std::vector<int> &widths) {
    std::vector<std::string> objects;
    std::string kids;
    for (std::size_t i = 0; i < widths.size(); ++i)
        kids += std::to_string(3 + i) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(widths.size()) + " >>");
    for (int w : widths)
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(w) + " 200] >>");
    std::string out = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t off : offsets) {
        char line[24];
        std::snprintf(line, sizeof(line), "%010zu 00000 n \n", off);
        out += line;
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    std::ofstream(path, std::ios::binary) << out;
}

// The page widths of a PDF file, in page order (written as integers or reals).
std::vector<int> PageWidths(const std::string &path);

// The page sizes (media box width and height, rounded) of a PDF file, in page order.
std::vector<std::pair<int, int>> PageSizes(const std::string &path);
// The pixel sizes (/Width, /Height) of the image objects a page (0 the first) draws, by their
// resource names' order.
std::vector<std::pair<int, int>> PageImageSizes(const std::string &path, int page);
// The qpdf program on the file: whether "--check" passes, and the page count "--show-npages"
// prints (-1 when it fails).
bool QpdfCheck(const std::string &path);
int QpdfPageCount(const std::string &path);

// The page boxes and annotations of a PDF file and its form's fields, read back with libqpdf.
struct PdfBoxValues {
    std::vector<double> media, crop, bleed, trim; // as the page dictionary holds them (empty: none)
};
std::vector<PdfBoxValues> PageBoxes(const std::string &path);
struct PdfAnnotationValues {
    int page = -1;                 // 0 the first
    std::vector<double> rect;      // as the annotation holds it
    std::string subtype;           // "/Widget"
    std::string name;              // /T as UTF-8
    std::string value;             // /V as UTF-8
    std::vector<std::string> keys; // every key, sorted
    bool field = false;            // listed in the catalogue's /AcroForm /Fields
    bool pageLinked = false;       // /P is its page
    // The key's value in PDF syntax ("" without it).
    std::vector<std::pair<std::string, std::string>> values;
    std::string Value(const std::string &key) const {
        for (const auto &[k, v] : values)
            if (k == key)
                return v;
        return std::string();
    }
};
std::vector<PdfAnnotationValues> Annotations(const std::string &path);
// The number of entries of the catalogue's /AcroForm /Fields (-1 without a form), and its keys.
int FormFieldCount(const std::string &path);
std::vector<std::string> FormKeys(const std::string &path);

} // namespace testsupport
