// The printer's real output: PDF files whose pages are read back (media box, content stream,
// font, text through the font's Unicode map), and PNG pages whose pixels are checked.
#include "base/geometry/bitmap/CairoDrawingSurface.h"
#include "base/geometry/bitmap/ZTPrintIfc.h"
#include "base/geometry/bitmap/ZTWinPrintDialog.h"
#include "base/geometry/bitmap/ZTWinPrinter.h"

#include "base/geometry/bitmap/ZTBitMap.h"
#include "platform/sys/PrintDialog.h"
#include "platform/sys/Settings.h"
#include "tests/base/geometry/bitmap/DeviceTestSupport.h"
#include "tests/support/TempFolder.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace cairo_drawing_surface_test {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error, so callers check that the
// result is not empty. Binary mode keeps compressed bytes and line ends as they are on disk.
std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Unpacks one complete zlib stream in steps of at most 16384 bytes. Bytes after the end of the
// zlib data, such as a line break before "endstream", are ignored because the loop stops at
// Z_STREAM_END. Damaged or cut-off data gives an empty string, never a partial result.
std::string Inflate(const std::string &data) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return {};
    std::string out;
    char buffer[16384];
    // zlib declares its input pointer without const by default, but inflate only reads through it.
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        // avail_out is the room left over in the buffer, so the difference is what this round
        // produced.
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::string();
}

// What a test needs of a PDF file: its text outside streams and its streams, inflated, by
// object number.
struct PdfFile {
    std::string raw;
    std::map<int, std::string> streams;

    // Finds each "N 0 obj <<" in the raw bytes and looks for a stream before that object's
    // "endobj". The cross-reference table is not used. The regex iterators point into raw, so raw
    // must not change while the loop runs.
    explicit PdfFile(const std::string &path) : raw(ReadFile(path)) {
        std::regex object(R"((\d+) 0 obj\s*<<)");
        for (auto it = std::sregex_iterator(raw.begin(), raw.end(), object); it != std::sregex_iterator(); ++it) {
            std::size_t dictStart = static_cast<std::size_t>(it->position(0));
            std::size_t objEnd = raw.find("endobj", dictStart);
            std::size_t pos = raw.find("stream", dictStart);
            // The next "stream" lies beyond this object's end, so it belongs to a later object and
            // this one is a plain dictionary.
            if (pos == std::string::npos || pos > objEnd)
                continue;
            std::string dict = raw.substr(dictStart, pos - dictStart);
            // 6 is the length of the word "stream". The line break after it is not part of the
            // data and must be skipped, or inflating would start on the wrong byte.
            std::size_t start = pos + 6;
            if (raw.compare(start, 2, "\r\n") == 0)
                start += 2;
            else if (raw[start] == '\n')
                ++start;
            std::size_t end = raw.find("endstream", start);
            // With no "endstream" from here on, no later object can have a complete stream either.
            if (end == std::string::npos)
                break;
            std::string body = raw.substr(start, end - start);
            // Only Flate data is unpacked; a stream without that filter is kept byte for byte. The
            // key is the object number, by which Contents looks streams up.
            streams[std::stoi((*it)[1])] = dict.find("/FlateDecode") != std::string::npos ? Inflate(body) : body;
        }
    }

    int CountPages() const {
        // The last class keeps "/Type /Pages", the node of the page tree, from being counted as a
        // page.
        std::regex page(R"(/Type\s*/Page[^s])");
        return static_cast<int>(
            std::distance(std::sregex_iterator(raw.begin(), raw.end(), page), std::sregex_iterator()));
    }

    // The content streams of the pages, in page order.
    std::string Contents() const {
        std::string all;
        // Follows a single reference such as "/Contents 4 0 R" to streams[4]. Streams are joined
        // in the order in which the references stand in the file, with nothing between them.
        std::regex contents(R"(/Contents\s+(\d+) 0 R)");
        for (auto it = std::sregex_iterator(raw.begin(), raw.end(), contents); it != std::sregex_iterator(); ++it) {
            auto found = streams.find(std::stoi((*it)[1]));
            if (found != streams.end())
                all += found->second;
        }
        return all;
    }

    // The text shown in the content streams, decoded through the fonts' Unicode maps
    // (one-byte codes, as this printer writes them).
    std::string ShownText() const {
        // One map serves all fonts. If two fonts gave the same code different characters, the
        // stream with the higher object number would win, because streams is walked in ascending
        // order.
        std::map<int, int> unicode;
        // An entry such as "<01> <0048>" maps code 1 to 0x48, the letter H.
        std::regex entry(R"(<([0-9a-fA-F]{2})>\s*<([0-9a-fA-F]{4})>)");
        for (const auto &[number, s] : streams) {
            std::size_t b = s.find("beginbfchar"), e = s.find("endbfchar");
            if (b == std::string::npos || e == std::string::npos)
                continue;
            std::string block = s.substr(b, e - b);
            for (auto it = std::sregex_iterator(block.begin(), block.end(), entry); it != std::sregex_iterator(); ++it)
                unicode[std::stoi((*it)[1], nullptr, 16)] = std::stoi((*it)[2], nullptr, 16);
        }
        std::string text;
        std::string contents = Contents();
        // A code without an entry, or one that maps beyond ASCII, becomes '?', so a broken Unicode
        // map shows up as a text mismatch instead of an exception.
        auto put = [&](int code) {
            auto it = unicode.find(code);
            text += it != unicode.end() && it->second < 128 ? static_cast<char>(it->second) : '?';
        };
        for (std::size_t i = 0; i < contents.size(); ++i) {
            if (contents[i] == '(') {
                for (++i; i < contents.size() && contents[i] != ')'; ++i) {
                    // An escaped bracket must not end the string: the backslash is dropped and the
                    // byte after it is taken as the code.
                    if (contents[i] == '\\' && i + 1 < contents.size())
                        ++i;
                    put(static_cast<unsigned char>(contents[i]));
                }
            } else if (contents[i] == '<' && i + 1 < contents.size() && contents[i + 1] != '<') {
                // Hex strings hold two digits per code: <0102> gives the codes 1 and 2.
                std::size_t end = contents.find('>', i);
                for (std::size_t j = i + 1; j + 1 < end; j += 2)
                    put(std::stoi(contents.substr(j, 2), nullptr, 16));
                i = end;
            }
        }
        return text;
    }
};

// Takes back the setting overrides and the dialog hook when a test ends. This is done in a
// destructor because a failing ASSERT returns from the test at once and would skip any cleanup
// written at its end.
class SettingsGuard {
public:
    ~SettingsGuard() {
        // A setting that a new test overrides has to be added to this list, or its value stays in
        // force for the tests that run afterwards.
        for (const char *name : {"PRINT_DIALOG", "PRINT_OUTPUT", "PRINT_OUTPUT_DIR", "PRINT_RESOLUTION", "PRINT_PAPER",
                                 "PRINT_MARGIN", "PRINT_FONT_FILE", "PRINT_BOLD_FONT_FILE"})
            psys::ClearSettingOverride(name);
        // The hook set by PngPrinterTest captures the fixture's address, so it must not stay
        // installed once the fixture is gone.
        psys::SetPrintDialogHook(nullptr);
    }
};

// Runs a two-page job through the print interface and reads the file back. StartDoc opens the
// first page itself, so only the second page needs a StartPage call. Coordinates are in points
// here, while the surface works in pixels of 1/600 inch.
TEST(CairoPrinterTest, PrintedPdfHoldsPageSizeLineAndText) {
    SettingsGuard guard;
    testsupport::TempFolder folder("vesk-print");
    ASSERT_FALSE(folder.Path().empty());
    std::string file = folder.Path() + "/job.pdf";
    psys::SetSettingOverride("PRINT_DIALOG", "ok");
    psys::SetSettingOverride("PRINT_OUTPUT", file);
    // The defaults, whatever the machine's environment says.
    psys::SetSettingOverride("PRINT_RESOLUTION", "600");
    psys::SetSettingOverride("PRINT_PAPER", "");
    psys::SetSettingOverride("PRINT_MARGIN", "");
    psys::SetSettingOverride("PRINT_FONT_FILE", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

    ZTPrintIfc print;
    ASSERT_TRUE(print.SelectPrinter());
    ASSERT_TRUE(print.StartDoc());
    print.DrawLine(ZTPair(72, 100), ZTPair(144, 100));
    print.DrawText(ZTPair(72, 72), "Hello World");
    print.EndPage();
    ASSERT_TRUE(print.StartPage());
    print.DrawText(ZTPair(72, 72), "Page (2)");
    print.EndPage();
    print.Finish();
    print.EndDoc();

    PdfFile pdf(file);
    ASSERT_FALSE(pdf.raw.empty());
    EXPECT_EQ(pdf.raw.compare(0, 5, "%PDF-"), 0);
    // A4 at 600 pixels per inch: 4961 x 7016 pixels.
    std::smatch box;
    ASSERT_TRUE(std::regex_search(pdf.raw, box, std::regex(R"(/MediaBox\s*\[\s*0 0 ([0-9.]+) ([0-9.]+)\s*\])")));
    // 4961 x 72 / 600 = 595.32 points, and 7016 x 72 / 600 = 841.92.
    EXPECT_NEAR(std::stod(box[1]), 595.3, 0.1);
    EXPECT_NEAR(std::stod(box[2]), 841.9, 0.1);
    EXPECT_EQ(pdf.CountPages(), 2);

    // The line from 72 to 144 points, one pixel (0.12 points) wide, 100 points down.
    std::string contents = pdf.Contents();
    std::smatch line;
    // In PDF operators: move to (x1, y1), line to (x2, y2), stroke.
    ASSERT_TRUE(std::regex_search(contents, line, std::regex(R"(([0-9.]+) ([0-9.]+) m ([0-9.]+) ([0-9.]+) l S)")))
        << contents;
    EXPECT_NEAR(std::stod(line[1]), 72.0, 0.1);
    // 144 points are pixel 1200. The line also covers its end pixel, so it runs to 1201, which is
    // 144.12 points.
    EXPECT_NEAR(std::stod(line[3]), 144.1, 0.1);
    EXPECT_NEAR(std::stod(line[2]), 100.0, 0.1);
    // The two heights are compared as text, so the line must be exactly level.
    EXPECT_EQ(line[2], line[4]);
    EXPECT_NE(contents.find("0.12 w"), std::string::npos);

    // The texts of the two pages meet without a separator because Contents simply joins the
    // streams.
    EXPECT_EQ(pdf.ShownText(), "Hello WorldPage (2)");
    // The face comes from the configured file, not from the machine's font choice.
    EXPECT_TRUE(std::regex_search(pdf.raw, std::regex(R"(/BaseFont\s*/[A-Z]{6}\+DejaVuSans\b)")));
}

// With only an output folder set, each job picks its own file name. Two jobs run on the same
// printer, and both files must be there afterwards, so the second cannot have replaced the first.
// The copy count of 2 is reported by the printer but adds no files.
TEST(CairoPrinterTest, DefaultOutputIsANewFileForEveryJob) {
    SettingsGuard guard;
    testsupport::TempFolder folder("vesk-print");
    psys::SetSettingOverride("PRINT_DIALOG", "ok;copies=2");
    psys::SetSettingOverride("PRINT_OUTPUT_DIR", folder.Path());
    psys::SetSettingOverride("PRINT_RESOLUTION", "300");
    // 2550 x 3300 pixels at 300 per inch are 8.5 x 11 inches, which is 612 x 792 points.
    psys::SetSettingOverride("PRINT_PAPER", "2550x3300");
    psys::SetSettingOverride("PRINT_MARGIN", "");
    psys::SetSettingOverride("PRINT_FONT_FILE", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

    ZTPrintIfc print;
    ASSERT_TRUE(print.SelectPrinter());
    ZTWinPrinter *printer = print.GetImpl()->GetPrinter();
    EXPECT_EQ(printer->GetCopies(), 2);
    EXPECT_EQ(printer->GetPaperSize(), ZTPair(2550, 3300));
    for (int job = 0; job < 2; ++job) {
        ASSERT_TRUE(print.StartDoc());
        print.DrawText(ZTPair(10, 10), "job");
        // There is no EndPage call before this: ending the document also finishes the open page,
        // whose text is found in the file below.
        print.EndDoc();
    }
    std::vector<std::string> files;
    for (const auto &entry : fs::directory_iterator(folder.Path()))
        files.push_back(entry.path().filename().string());
    ASSERT_EQ(files.size(), 2u);
    for (const std::string &name : files) {
        // rfind with start 0 can only match at the beginning, so this is a prefix test.
        EXPECT_EQ(name.rfind("Print Job-", 0), 0u) << name;
        PdfFile pdf(folder.Path() + "/" + name);
        std::smatch box;
        ASSERT_TRUE(std::regex_search(pdf.raw, box, std::regex(R"(/MediaBox\s*\[\s*0 0 ([0-9.]+) ([0-9.]+)\s*\])")));
        EXPECT_NEAR(std::stod(box[1]), 612, 0.01); // US letter
        EXPECT_NEAR(std::stod(box[2]), 792, 0.01);
        EXPECT_EQ(pdf.ShownText(), "job");
    }
}

TEST(CairoPrinterTest, EndDocumentReportsWhetherTheFileWasWritten) {
    testsupport::TempFolder folder("vesk-print");
    ASSERT_FALSE(folder.Path().empty());
    // /dev/full takes the file open but fails every write: a full disk.
    const std::pair<std::string, bool> cases[] = {{folder.Path() + "/ok.pdf", true}, {"/dev/full", false}};
    for (const auto &[path, written] : cases) {
        // Skips the failing case on systems without /dev/full. The successful case must not be
        // skipped, as its file does not exist yet.
        if (!fs::exists(path) && !written)
            continue;
        psys::CairoSurfaceSettings s;
        s.path = path;
        psys::CairoDrawingSurface surface(s);
        ASSERT_TRUE(surface.StartDocument("job")) << path;
        ASSERT_TRUE(surface.StartPage());
        surface.MoveTo(0, 0);
        surface.LineTo(600, 600);
        surface.DrawText(10, 10, "text", 4);
        // The page ends successfully even on the full device; the write failure is reported by
        // EndDocument alone, so callers have to check that result.
        EXPECT_TRUE(surface.EndPage());
        EXPECT_EQ(surface.EndDocument(), written) << path;
        // The document is closed either way.
        EXPECT_FALSE(surface.EndDocument());
    }
    EXPECT_EQ(PdfFile(folder.Path() + "/ok.pdf").CountPages(), 1);
}

// A printer that writes PNG pages of 200 x 100 pixels at 72 pixels per inch.
class PngPrinterTest : public ::testing::Test {
protected:
    // Installs a hook that answers the print dialog with a PNG surface, then runs the dialog so
    // that the printer gets this surface. The tests can then draw without selecting a printer
    // themselves.
    void SetUp() override {
        ASSERT_FALSE(folder.Path().empty());
        file = folder.Path() + "/page.png";
        psys::SetPrintDialogHook([this](const psys::PrintDialogRequest &, psys::PrintDialogAnswer &answer) {
            psys::CairoSurfaceSettings s;
            s.output = psys::CairoSurfaceSettings::Output::Png;
            s.path = file;
            s.paperWidth = 200;
            s.paperHeight = 100;
            // At 72 pixels per inch one point is one pixel, so drawing coordinates can be compared
            // directly with positions in the image.
            s.pixelsPerInchX = s.pixelsPerInchY = 72;
            s.fontFile = fontFile;
            answer.surface = std::make_unique<psys::CairoDrawingSurface>(s);
            return true;
        });
        ASSERT_TRUE(ZTWinPrintDialog(nullptr).Run(printer));
    }

    // (red, green, blue) of a pixel of a written page.
    struct Pixel {
        int r, g, b;
    };
    // Returns the pixels row by row, so (x, y) is at y * width + x. If the file cannot be read,
    // the result is empty and both sizes are 0; tests therefore assert a size before they index
    // into it.
    static std::vector<Pixel> ReadPng(const std::string &path, int &width, int &height) {
        cairo_surface_t *image = cairo_image_surface_create_from_png(path.c_str());
        std::vector<Pixel> pixels;
        width = height = 0;
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
            width = cairo_image_surface_get_width(image);
            height = cairo_image_surface_get_height(image);
            const unsigned char *data = cairo_image_surface_get_data(image);
            int stride = cairo_image_surface_get_stride(image);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    // cairo stores a pixel as a 32-bit word in the machine's byte order, with red
                    // in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. Rows are stride bytes
                    // apart, which may be more than width * 4.
                    uint32_t v = *reinterpret_cast<const uint32_t *>(data + y * stride + x * 4);
                    pixels.push_back(Pixel{static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                                           static_cast<int>(v & 0xFF)});
                }
        }
        // cairo returns a surface object even on failure, so it is destroyed in both cases.
        cairo_surface_destroy(image);
        return pixels;
    }

    // Declared first and therefore destroyed last: the printer and the folder go while the
    // overrides and the hook are still in place.
    SettingsGuard guard;
    testsupport::TempFolder folder{"vesk-print"};
    std::string file;
    std::string fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ZTWinPrinter printer;
};

// Both end pixels belong to the line: x from 10 to 50 is 41 pixels. The second line is drawn
// upwards, so the end point is also checked in the negative direction. The white neighbours show
// that the line is one pixel wide and does not blur into the next row or column.
TEST_F(PngPrinterTest, LinesPaintFromStartToEndPointInclusive) {
    printer.StartDoc();
    uint16_t red[3] = {255, 0, 0};
    printer.SetPen(red, DRAWDEVICE_PEN_SOLID, 1);
    printer.DrawLine(ZTPair(10, 20), ZTPair(50, 20));
    printer.DrawLine(ZTPair(80, 60), ZTPair(80, 30));
    printer.EndDoc();

    int w = 0, h = 0;
    std::vector<Pixel> px = ReadPng(file, w, h);
    ASSERT_EQ(w, 200);
    ASSERT_EQ(h, 100);
    auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y * w + x)]; };
    auto isRed = [&](int x, int y) { return at(x, y).r > 200 && at(x, y).g < 60 && at(x, y).b < 60; };
    auto isWhite = [&](int x, int y) { return at(x, y).r > 240 && at(x, y).g > 240 && at(x, y).b > 240; };
    for (int x = 10; x <= 50; ++x)
        EXPECT_TRUE(isRed(x, 20)) << x;
    EXPECT_TRUE(isWhite(9, 20));
    EXPECT_TRUE(isWhite(51, 20));
    EXPECT_TRUE(isWhite(30, 19));
    EXPECT_TRUE(isWhite(30, 21));
    for (int y = 30; y <= 60; ++y)
        EXPECT_TRUE(isRed(80, y)) << y;
    EXPECT_TRUE(isWhite(80, 29));
    EXPECT_TRUE(isWhite(80, 61));
}

TEST_F(PngPrinterTest, TextIsSetInItsColourInsideItsMeasuredBox) {
    printer.StartDoc();
    PrintFont font;
    font.size = 30;
    printer.SetFont(font);
    // The colour is set after the font, and measuring comes after drawing: the drawing device
    // tests show that selecting a font turns the text black, and that MeasureText selects the font
    // again.
    printer.SetTextColorType(3);
    printer.DrawText("Hello", ZTPair(20, 40));
    ZTPair size = printer.MeasureText("Hello");
    printer.EndDoc();
    EXPECT_EQ(size.y, 30);
    EXPECT_GT(size.x, 50);
    EXPECT_LT(size.x, 100);

    int w = 0, h = 0;
    std::vector<Pixel> px = ReadPng(file, w, h);
    ASSERT_EQ(w, 200);
    int inked = 0, outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Pixel &p = px[static_cast<std::size_t>(y * w + x)];
            if (p.r > 240 && p.g > 240 && p.b > 240)
                continue;
            // The box is half open: with x = 20 and a width of size.x, the last column inside is
            // 20 + size.x - 1. Any pixel that is not white counts here, including faint edges. A
            // half-covered edge pixel is about (128, 194, 128), so it is not counted as ink below
            // but would still count as outside.
            bool inBox = x >= 20 && x < 20 + size.x && y >= 40 && y < 40 + size.y;
            if (!inBox)
                ++outside;
            // Green text (0, 133, 0), anti-aliased against white.
            if (p.g < 150) {
                ++inked;
                EXPECT_LT(p.r, 60);
                EXPECT_LT(p.b, 60);
            }
        }
    EXPECT_GT(inked, 50);
    EXPECT_EQ(outside, 0);
}

TEST_F(PngPrinterTest, FontFilesDecideTheFace) {
    printer.Begin();
    PrintFont font;
    font.size = 40;
    printer.SetFont(font);
    // Proportional: "M" is wider than "i".
    EXPECT_GT(printer.MeasureText("MMMM").x, printer.MeasureText("iiii").x + 20);
    printer.End();

    // A monospaced face from a setting: every character as wide as the others.
    psys::SetSettingOverride("PRINT_FONT_FILE", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    // The override has to be set before DefaultPrinterSettings is called, because the surface
    // takes its font file from the settings it is built with.
    psys::CairoDrawingSurface mono(psys::DefaultPrinterSettings());
    mono.SelectFont(psys::SurfaceFont{false, 40, 400, "Arial"});
    // "Arial" was asked for, yet wide and narrow letters measure the same, so the file decides the
    // face and not the name.
    EXPECT_EQ(mono.MeasureText("MMMM", 4).width, mono.MeasureText("iiii", 4).width);
    EXPECT_EQ(mono.MeasureText("MMMM", 4).height, 40);

    // A missing font file: nothing is set and nothing breaks.
    psys::SetSettingOverride("PRINT_FONT_FILE", folder.Path() + "/missing.ttf");
    psys::SetSettingOverride("PRINT_BOLD_FONT_FILE", folder.Path() + "/missing-bold.ttf");
    psys::CairoDrawingSurface none(psys::DefaultPrinterSettings());
    // Weight 700 asks for bold. Both the regular and the bold file are missing, so neither can
    // supply a face, and the text measures 0 wide.
    none.SelectFont(psys::SurfaceFont{false, 40, 700, "Arial"});
    EXPECT_EQ(none.MeasureText("MMMM", 4).width, 0);
}

TEST_F(PngPrinterTest, BitmapsArePaintedScaledIntoTheirRectangle) {
    std::vector<uint8_t> png = devtest::SolidPng(4, 2, 0, 0, 1);
    ZTBitMapRef ref;
    ref.Attach(new ZTBitMap);
    ASSERT_EQ(BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &ref), 0);
    printer.StartDoc();
    // Grown by two fifths: (14, 14) to (56, 42).
    printer.DrawBitmap(ref, ZTRectangle(10, 10, 40, 30));
    printer.EndDoc();
    ref.Release();
    ref.Detach();

    int w = 0, h = 0;
    std::vector<Pixel> px = ReadPng(file, w, h);
    ASSERT_EQ(w, 200);
    auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y * w + x)]; };
    // Points just inside the corners and one in the middle. They keep a pixel or more away from
    // the edges, where scaling may blend colours.
    for (auto [x, y] : {std::pair{15, 15}, {54, 15}, {15, 40}, {54, 40}, {35, 28}}) {
        EXPECT_LT(at(x, y).r, 20) << x << "," << y;
        EXPECT_GT(at(x, y).b, 235) << x << "," << y;
    }
    // Two pixels outside the painted area on each side. The points at 12 lie inside the rectangle
    // that was passed in, which shows that the origin is scaled too and not only the size.
    for (auto [x, y] : {std::pair{12, 28}, {58, 28}, {35, 12}, {35, 44}})
        EXPECT_GT(at(x, y).r, 235) << x << "," << y;
}

// The first page keeps the given name and the second gets "-2" before the extension. Each page has
// a line along a different edge, so a page that carried over the other's drawing would be noticed.
TEST_F(PngPrinterTest, PagesAreWrittenAsNumberedFiles) {
    printer.StartDoc();
    printer.DrawLine(ZTPair(0, 0), ZTPair(199, 0));
    printer.EndPage();
    printer.StartPage();
    printer.DrawLine(ZTPair(0, 99), ZTPair(199, 99));
    printer.EndDoc();
    int w = 0, h = 0;
    std::vector<Pixel> first = ReadPng(file, w, h);
    ASSERT_EQ(h, 100);
    std::vector<Pixel> second = ReadPng(folder.Path() + "/page-2.png", w, h);
    ASSERT_EQ(h, 100);
    // Each page starts white.
    EXPECT_LT(first[0].r, 50);
    // Index 99 * 200 is the first pixel of the bottom row.
    EXPECT_GT(first[99 * 200].r, 240);
    EXPECT_GT(second[0].r, 240);
    EXPECT_LT(second[99 * 200].r, 50);
}

} // namespace cairo_drawing_surface_test
