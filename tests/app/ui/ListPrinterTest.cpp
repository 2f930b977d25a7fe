// A list printed through the print interface onto a recording surface that answers the print
// dialog: every row once per column page, the headers numbered on, a cut text ending in "...",
// and nothing printed when the dialog is cancelled.
#include "app/ui/MCData2Printer.h"
#include "base/core/list/MCData2.h"
#include "platform/sys/PrintDialog.h"
#include "platform/sys/RecordingDrawingSurface.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace list_printer_test {

using Kind = psys::RecordedCall::Kind;

// Rows 1 to n; column 1 names the row, columns 2 and 3 are long enough to need a column page of
// their own together, column 4 is hidden.
class Rows : public MCData2 {
public:
    explicit Rows(int32_t n) {
        EXPECT_EQ(AddColumnWithTitle(1, 0, ZTWString(u"Row"), 40, 0, 0), 0);
        EXPECT_EQ(AddColumnWithTitle(2, 0, ZTWString(u"Left"), 40, 0, 0), 0);
        EXPECT_EQ(AddColumnWithTitle(3, 0, ZTWString(u"Right"), 40, 0, 0), 0);
        EXPECT_EQ(AddColumnWithTitle(4, kColumnHidden, ZTWString(u"Secret"), 40, 0, 0), 0);
        // The keys equal the row numbers and no key is used twice, so the text "Row 7" stands for
        // one row. A failed add is reported by EXPECT_EQ, which can be used in a constructor
        // because it does not return.
        for (int32_t key = 1; key <= n; ++key)
            EXPECT_EQ(AddRow(key), 0);
    }
    // Column 1 gives a different text per row, so counting that text counts how often the row was
    // printed. Columns 2 and 3 give thirty L or thirty R in every row, so only their totals can be
    // checked. The hidden column has a text of its own that would show up if it were printed.
    ZTWString GetCellText(int32_t column, int32_t key) override {
        const std::string text = column == 1   ? "Row " + std::to_string(key)
                                 : column == 4 ? "never printed"
                                               : std::string(30, column == 2 ? 'L' : 'R');
        // Widening character by character is right only because these texts are plain ASCII.
        return ZTWString(std::u16string(text.begin(), text.end()).c_str());
    }
};

class ListPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Setup reaches this hook in place of a real dialog. Returning false is the Cancel answer
        // and leaves surface null, which the cancel test relies on.
        psys::SetPrintDialogHook([this](const psys::PrintDialogRequest &, psys::PrintDialogAnswer &answer) {
            if (!confirm)
                return false;
            // 60 pixels per character at 600 dpi: 7 points.
            metrics.charWidth = 60;
            // The metrics are handed over here, so the character width has to be set before this
            // line.
            auto made = std::make_unique<psys::RecordingDrawingSurface>(metrics);
            // The answer takes ownership and the fixture keeps only a plain pointer, so the tests
            // read the recording while their printer is still in scope.
            surface = made.get();
            answer.surface = std::move(made);
            return true;
        });
    }
    // The hook holds this fixture's address and must not stay installed after the fixture is gone.
    void TearDown() override { psys::SetPrintDialogHook(nullptr); }
    // The texts come out in the order they were drawn. The surface is dereferenced unchecked, so a
    // test first asserts that it is not null.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const psys::RecordedCall &call : surface->CallsOf(Kind::Text))
            out.push_back(call.text);
        return out;
    }

    bool confirm = true;
    psys::RecordingMetrics metrics;
    psys::RecordingDrawingSurface *surface = nullptr;
};

TEST_F(ListPrinterTest, EveryRowIsPrintedOncePerColumnPageUnderNumberedHeaders) {
    Rows model(300);
    MCData2Printer printer(model, ZTWString(u"Schedule"), ZTWString(u"Pears"));
    ASSERT_EQ(printer.Setup(0), 1);
    printer.Print();
    ASSERT_NE(surface, nullptr);
    const int32_t pages = static_cast<int32_t>(surface->CallsOf(Kind::StartPage).size());
    EXPECT_EQ(pages, printer.GetPrintedPages());
    // Two column pages print the same rows, so the total is twice the pages the rows need: if the
    // rows took 3 pages, 6 would be printed. At least 4 therefore means the rows themselves ran
    // over one page.
    EXPECT_EQ(pages % 2, 0) << "as many pages for the second column page as for the first";
    EXPECT_GE(pages, 4) << "300 rows take more than one page";
    EXPECT_EQ(surface->CallsOf(Kind::EndPage).size(), static_cast<size_t>(pages));
    EXPECT_EQ(surface->CallsOf(Kind::StartDocument).size(), 1u);

    // Looking up a text that was never drawn creates a zero entry, so the checks below can ask for
    // absent texts directly.
    std::map<std::string, int32_t> printed;
    int32_t headers = 0;
    std::vector<int32_t> numbers;
    for (const std::string &text : Texts()) {
        ++printed[text];
        const size_t at = text.rfind("  Page ");
        // The second test means "starts with the title", since rfind from position 0 can match
        // only there. "  Page " is 7 characters long, so at + 7 is the first digit, and stoi stops
        // at whatever follows the number.
        if (at != std::string::npos && text.rfind("Schedule  ", 0) == 0) {
            ++headers;
            numbers.push_back(std::stoi(text.substr(at + 7)));
        }
    }
    EXPECT_EQ(headers, pages);
    // The numbers stand in drawing order, so the count must run on from 1 across the second column
    // page and not start again there.
    for (int32_t i = 0; i < static_cast<int32_t>(numbers.size()); ++i)
        EXPECT_EQ(numbers[static_cast<size_t>(i)], i + 1);
    for (int32_t key = 1; key <= 300; ++key)
        EXPECT_EQ(printed["Row " + std::to_string(key)], 1) << key;
    // 300 rows with one L text and one R text each make 600.
    EXPECT_EQ(printed[std::string(30, 'L')] + printed[std::string(30, 'R')], 600)
        << "each long text once, on one of the column pages";
    EXPECT_EQ(printed["never printed"], 0);
    EXPECT_EQ(printed["Secret"], 0);
    EXPECT_EQ(printed["Pears"], pages);
}

TEST_F(ListPrinterTest, ACancelledDialogPrintsNothingAndANarrowColumnCutsItsText) {
    {
        confirm = false;
        Rows model(3);
        MCData2Printer printer(model, ZTWString(), ZTWString(u"Pears"));
        EXPECT_EQ(printer.Setup(0), 0);
        // Printing after a refused Setup has to do nothing: no surface was made and the page count
        // stays 0.
        printer.Print();
        EXPECT_EQ(surface, nullptr);
        EXPECT_EQ(printer.GetPrintedPages(), 0);
    }
    confirm = true;
    // One wide column of 120 characters cannot fit: it is cut to what its column page holds.
    class Wide : public Rows {
    public:
        // One row is enough, as the width and not the number of rows is what matters here. At 60
        // pixels per character, 120 characters need 7200 pixels, which is 12 inches at 600 dpi.
        Wide() : Rows(1) {}
        ZTWString GetCellText(int32_t column, int32_t key) override {
            return column == 2 ? ZTWString(std::u16string(120, u'W').c_str()) : Rows::GetCellText(column, key);
        }
    } model;
    MCData2Printer printer(model, ZTWString(), ZTWString(u"Pears"));
    ASSERT_EQ(printer.Setup(0), 1);
    printer.Print();
    ASSERT_NE(surface, nullptr);
    bool cut = false;
    // The size test comes first because size() - 3 is unsigned and would wrap for a shorter text.
    // The leading W keeps out other texts that end in dots.
    for (const std::string &text : Texts())
        if (text.size() > 3 && text.compare(text.size() - 3, 3, "...") == 0 && text[0] == 'W') {
            cut = true;
            // The length less the three dots is what was kept: a text of 83 characters keeps 80 of
            // 120, so 40 went, a multiple of 4.
            EXPECT_EQ((120 - (text.size() - 3)) % 4, 0u) << "cut four characters at a time: " << text;
        }
    EXPECT_TRUE(cut);
    EXPECT_GE(printer.GetPrintedPages(), 2) << "the wide column on a column page of its own";
}

// Each cell in its colour code's colour, whatever the measuring of its text for the cut did to the
// font; a cell without a code and the titles stay black.
TEST_F(ListPrinterTest, EveryCellIsPrintedInItsOwnColour) {
    Rows model(4);
    const struct {
        int32_t key, code;
        psys::SurfaceColour colour;
    } cells[] = {{1, 1, psys::MakeSurfaceColour(133, 0, 0)},
                 {2, 2, psys::MakeSurfaceColour(198, 130, 20)},
                 {3, 3, psys::MakeSurfaceColour(0, 133, 0)},
                 {4, -1, psys::MakeSurfaceColour(0, 0, 0)}};
    for (const auto &cell : cells)
        ASSERT_EQ(model.SetCellColor(cell.code, 1, cell.key), 0);
    MCData2Printer printer(model, ZTWString(), ZTWString(u"Pears"));
    ASSERT_EQ(printer.Setup(0), 1);
    printer.Print();
    ASSERT_NE(surface, nullptr);
    // The colours are collected per text, so comparing the whole vector also checks how often the
    // text was drawn.
    std::map<std::string, std::vector<psys::SurfaceColour>> colours;
    for (const psys::RecordedCall &call : surface->CallsOf(Kind::Text))
        colours[call.text].push_back(call.colour);
    for (const auto &cell : cells)
        EXPECT_EQ(colours["Row " + std::to_string(cell.key)], std::vector<psys::SurfaceColour>{cell.colour})
            << cell.key;
    EXPECT_EQ(colours["Row"], std::vector<psys::SurfaceColour>{psys::MakeSurfaceColour(0, 0, 0)});
    // Column 2 carries no code, so the four rows give four black entries, even though column 1 of
    // three of them is coloured.
    EXPECT_EQ(colours[std::string(30, 'L')],
              std::vector<psys::SurfaceColour>(4, psys::MakeSurfaceColour(0, 0, 0)));
}

} // namespace list_printer_test
