/*
 * Reads the whole PostScript file into memory, copies it line by line into a new text while
 * replacing or adding lines at certain structure comments, and then swaps the result in for the
 * file. Flags for the header, the document set-up and the current page's set-up decide which
 * changes may apply to a line. Nothing is written until the page count and the set-up section have
 * been checked, and the new text goes through a temporary file first.
 */
#include "platform/hostsim/io/PsPostPass.h"

#include "platform/hostsim/io/CompleteFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>

namespace hostsim {

namespace ps_post_pass {

// At most three decimals, in the classic locale because PostScript needs a point as its decimal
// sign. Trailing zeros go, then a bare point: 612.000 becomes 612, 595.276 stays, and -0.0001 goes
// from -0.000 to -0 to 0.
std::string Number(double value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed);
    out.precision(3);
    out << value;
    std::string text = out.str();
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string Box(const PdfBox &b) {
    return Number(b.left) + " " + Number(b.bottom) + " " + Number(b.right) + " " + Number(b.top);
}

// The whole points that hold the box.
std::string IntegerBox(const PdfBox &b) {
    // A sheet 595.276 wide gets a right edge of 596, so rounding never cuts into it.
    return Number(std::floor(b.left)) + " " + Number(std::floor(b.bottom)) + " " + Number(std::ceil(b.right)) + " " +
           Number(std::ceil(b.top));
}

bool StartsWith(const std::string &line, const char *prefix) {
    return line.rfind(prefix, 0) == 0;
}

} // namespace ps_post_pass

bool PsPostPass::Apply(const std::string &path, const std::vector<PdfPageBoxes> &pages, const std::string &pdfmarks,
                       std::string &error) {
    using namespace ps_post_pass;
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "the PostScript file cannot be read";
            return false;
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Right and top grow independently, so a wide page and a tall page together give a box larger
    // than either.
    PdfBox all;
    for (const PdfPageBoxes &p : pages) {
        all.right = std::max(all.right, p.media.right);
        all.top = std::max(all.top, p.media.top);
    }
    std::string out;
    out.reserve(text.size() + pdfmarks.size() + 256 * pages.size());
    bool inHeader = true, boundsWritten = false, setupDone = false, inPageSetup = false;
    size_t page = 0; // pages begun
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        // The line keeps its newline; a last line without one runs to the end of the text.
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(at, end - at);
        at = end;
        if (line.size() < 2 || line[0] != '%' || line[1] != '%') {
            // Only the page device size is code the pass changes, in a page's set-up.
            const size_t call = line.find(" cairo_set_page_size");
            // The index page - 1 is valid because inPageSetup is set only once a page has been
            // counted.
            if (inPageSetup && call != std::string::npos) {
                const PdfBox &media = pages[page - 1].media;
                out += Number(media.right - media.left) + " " + Number(media.top - media.bottom) +
                       " cairo_set_page_size\n";
                continue;
            }
            out += line;
            continue;
        }
        if (inHeader && StartsWith(line, "%%BoundingBox:")) {
            out += "%%BoundingBox: " + IntegerBox(all) + "\n%%HiResBoundingBox: " + Box(all) + "\n";
            boundsWritten = true;
            continue;
        }
        // The new high-resolution line is written together with %%BoundingBox, so the old one is
        // dropped.
        if (inHeader && StartsWith(line, "%%HiResBoundingBox:"))
            continue;
        if (inHeader && StartsWith(line, "%%EndComments")) {
            // Last chance inside the header: without a %%BoundingBox line so far, both boxes go in
            // here.
            if (!boundsWritten)
                out += "%%BoundingBox: " + IntegerBox(all) + "\n%%HiResBoundingBox: " + Box(all) + "\n";
            inHeader = false;
            out += line;
            continue;
        }
        if (!setupDone && StartsWith(line, "%%BeginSetup")) {
            setupDone = true;
            out += line;
            out += "/pdfmark where { pop } { userdict /pdfmark /cleartomark load put } ifelse\n";
            if (!pdfmarks.empty()) {
                out += pdfmarks;
                if (pdfmarks.back() != '\n')
                    out += '\n';
            }
            continue;
        }
        // Only the next expected number counts, and the space after it matters: at page 0,
        // "%%Page: 1 " matches but "%%Page: 10 " does not. Other page lines are copied without
        // being counted.
        if (StartsWith(line, "%%Page: ") && page < pages.size() &&
            StartsWith(line, ("%%Page: " + std::to_string(page + 1) + " ").c_str())) {
            ++page;
            out += line;
            continue;
        }
        if (page > 0 && StartsWith(line, "%%BeginPageSetup")) {
            inPageSetup = true;
            out += line;
            continue;
        }
        // One line is replaced by both boxes and the other dropped, so neither appears twice.
        if (inPageSetup && (StartsWith(line, "%%PageBoundingBox:") || StartsWith(line, "%%PageHiResBoundingBox:"))) {
            if (StartsWith(line, "%%PageBoundingBox:")) {
                const PdfBox &media = pages[page - 1].media;
                out += "%%PageBoundingBox: " + IntegerBox(media) + "\n%%PageHiResBoundingBox: " + Box(media) + "\n";
            }
            continue;
        }
        if (inPageSetup && StartsWith(line, "%%EndPageSetup")) {
            const PdfPageBoxes &p = pages[page - 1];
            out += "[ {ThisPage} << /TrimBox [" + Box(p.trim) + "] /BleedBox [" + Box(p.bleed) + "] /CropBox [" +
                   Box(p.crop) + "] >> /PUT pdfmark\n";
            inPageSetup = false;
            out += line;
            continue;
        }
        out += line;
    }
    // Checked before anything is written, so a mismatch leaves the file untouched.
    if (page != pages.size() || !setupDone) {
        error = "the PostScript file has " + std::to_string(page) + " pages, the boxes are for " +
                std::to_string(pages.size());
        return false;
    }
    // Beside the file under a name that fits wherever the file's own does.
    const std::string written = CompleteFile::TemporaryFor(path);
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        file << out;
        // A failed open or write leaves the stream in a failed state, so this one test covers them
        // as well as the flush.
        if (!file.flush()) {
            file.close();
            std::remove(written.c_str());
            error = "the PostScript file cannot be written";
            return false;
        }
    }
    // The rename comes after the stream above has closed, so the name never points to a
    // half-written file.
    if (std::rename(written.c_str(), path.c_str()) != 0) {
        std::remove(written.c_str());
        error = "the finished file could not take the place of cairo's";
        return false;
    }
    return true;
}

} // namespace hostsim
