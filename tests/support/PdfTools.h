// A PDF file as the print shop's tools read it: pdfinfo's boxes, pdffonts' faces, pdftotext's
// words with their boxes, pdftoppm's rendering of the first page.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// What a program prints on its standard output.
inline std::string CommandOutput(const std::string &command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return out;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        out.append(buffer.data(), n);
    return out;
}

// What `pdfinfo -box` says of the first page: each box's four numbers by name ("MediaBox"...).
inline std::map<std::string, std::vector<double>> PdfinfoBoxes(const std::string &path) {
    std::map<std::string, std::vector<double>> boxes;
    std::istringstream lines(CommandOutput("pdfinfo -box '" + path + "' 2>/dev/null"));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string name;
        in >> name;
        if (name.size() < 5 || name.compare(name.size() - 4, 4, "Box:") != 0)
            continue;
        std::vector<double> values(4);
        if (in >> values[0] >> values[1] >> values[2] >> values[3])
            boxes[name.substr(0, name.size() - 1)] = values;
    }
    return boxes;
}

// One line of `pdffonts`: the face's name (with a subset's prefix) and whether it is embedded
// and a subset.
struct PdfFontLine {
    std::string name, line;
    bool embedded = false, subset = false;
};
inline std::vector<PdfFontLine> PdfFonts(const std::string &path) {
    std::vector<PdfFontLine> fonts;
    std::istringstream lines(CommandOutput("pdffonts '" + path + "' 2>/dev/null"));
    std::string line;
    // Below the two heading lines: the name, type, encoding, then emb, sub, uni.
    for (int n = 0; std::getline(lines, line); ++n) {
        if (n < 2 || line.empty())
            continue;
        std::istringstream fields(line);
        std::string type, encoding, emb, sub;
        PdfFontLine font;
        fields >> font.name >> type >> encoding >> emb >> sub;
        font.line = line;
        font.embedded = emb == "yes";
        font.subset = sub == "yes";
        fonts.push_back(font);
    }
    return fonts;
}

// A word of `pdftotext -bbox`: its text and box in points from the page's top-left corner.
struct PdfWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
// With a page number, that page's words only.
inline std::vector<PdfWord> PdfWords(const std::string &pdf, int page = 0) {
    std::vector<PdfWord> words;
    const std::string pages =
        page > 0 ? "-f " + std::to_string(page) + " -l " + std::to_string(page) + " " : std::string();
    const std::string html = CommandOutput("pdftotext -bbox " + pages + "'" + pdf + "' - 2>/dev/null");
    for (size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
        PdfWord w;
        if (std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">", &w.xMin,
                        &w.yMin, &w.xMax, &w.yMax) != 4)
            continue;
        const size_t open = html.find('>', at) + 1;
        w.text = html.substr(open, html.find("</word>", open) - open);
        words.push_back(w);
    }
    return words;
}

// The first page of a PDF as pdftoppm renders it at one pixel a point, grey.
struct RenderedPage {
    explicit RenderedPage(const std::string &pdf) {
        const std::string prefix = pdf + "-page";
        if (std::system(("pdftoppm -r 72 -gray -singlefile '" + pdf + "' '" + prefix + "'").c_str()) != 0)
            return;
        std::ifstream in(prefix + ".pgm", std::ios::binary);
        std::string magic;
        int max = 0;
        in >> magic >> width >> height >> max;
        in.get();
        pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        in.read(reinterpret_cast<char *>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
        if (magic != "P5" || !in)
            pixels.clear();
    }
    // The darkest pixel of the rectangle (255: paper).
    int Darkest(int left, int top, int right, int bottom) const {
        int darkest = 255;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                darkest = std::min<int>(
                    darkest, pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]);
        return darkest;
    }
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
};

// A page of a PDF rendered in colour without smoothing, so that a glyph's pixels have exactly the
// colour it was drawn in; `scale` pixels a point.
struct ColouredPage {
    ColouredPage(const std::string &pdf, int page, int scale) : scale(scale) {
        const std::string n = std::to_string(page);
        const std::string prefix = pdf + "-colour-" + n;
        if (std::system(("pdftoppm -aa no -aaVector no -r " + std::to_string(72 * scale) + " -f " + n + " -l " + n +
                         " -singlefile '" + pdf + "' '" + prefix + "'")
                            .c_str()) != 0)
            return;
        std::ifstream in(prefix + ".ppm", std::ios::binary);
        std::string magic;
        int max = 0;
        in >> magic >> width >> height >> max;
        in.get();
        pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
        in.read(reinterpret_cast<char *>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
        if (magic != "P6" || !in)
            pixels.clear();
    }
    // The colours (0xRRGGBB) of the pixels inside a word's box that are not paper.
    std::vector<uint32_t> InkOf(const PdfWord &word) const {
        std::vector<uint32_t> inks;
        if (pixels.empty())
            return inks;
        const int left = std::max(0, static_cast<int>(word.xMin * scale)),
                  right = std::min(width, static_cast<int>(word.xMax * scale) + 1),
                  top = std::max(0, static_cast<int>(word.yMin * scale)),
                  bottom = std::min(height, static_cast<int>(word.yMax * scale) + 1);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const uint32_t ink = At(x, y);
                if (ink != 0xFFFFFF && std::find(inks.begin(), inks.end(), ink) == inks.end())
                    inks.push_back(ink);
            }
        return inks;
    }
    // The longest run of pixels of one row in that colour, in points.
    // Walks the bytes themselves: a page at three pixels a point holds millions of them.
    double LongestRun(uint32_t colour) const {
        if (pixels.empty() || colour > 0xFFFFFF)
            return 0;
        const unsigned char r = static_cast<unsigned char>(colour >> 16), g = static_cast<unsigned char>(colour >> 8),
                            b = static_cast<unsigned char>(colour);
        int longest = 0;
        const unsigned char *p = pixels.data();
        for (int y = 0; y < height; ++y) {
            int run = 0;
            for (int x = 0; x < width; ++x, p += 3) {
                if (p[0] == r && p[1] == g && p[2] == b) {
                    if (++run > longest)
                        longest = run;
                } else {
                    run = 0;
                }
            }
        }
        return static_cast<double>(longest) / scale;
    }
    uint32_t At(int x, int y) const {
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return (uint32_t{pixels[at]} << 16) | (uint32_t{pixels[at + 1]} << 8) | pixels[at + 2];
    }
    int scale = 1, width = 0, height = 0;
    std::vector<unsigned char> pixels;
};

} // namespace testsupport
