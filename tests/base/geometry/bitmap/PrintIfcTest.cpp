// The printer, its dialog and the printing interface, with the dialog answered by a hook that
// hands out a recording surface.
#include "base/geometry/bitmap/ZTPrintIfc.h"
#include "base/geometry/bitmap/ZTWinPrintDialog.h"
#include "base/geometry/bitmap/ZTWinPrinter.h"

#include "platform/sys/Memory.h"
#include "platform/sys/PrintDialog.h"
#include "platform/sys/RecordingDrawingSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace print_ifc_test {

using Kind = psys::RecordedCall::Kind;

// Answers the print dialog and remembers what it was asked.
class DialogScript {
public:
    // The hook captures this and writes into the members, so the script must outlive each dialog
    // run and stay where it was built. A test sets the public fields first and runs the dialog
    // afterwards, because they are read at the moment the hook is called.
    DialogScript() {
        psys::SetPrintDialogHook([this](const psys::PrintDialogRequest &request, psys::PrintDialogAnswer &answer) {
            // Counted and stored before the confirm check, so a cancelled run also counts and its
            // request can be inspected.
            ++runs;
            lastRequest = request;
            if (!confirm)
                return false;
            answer.flags = answerFlags;
            answer.fromPage = fromPage;
            answer.toPage = toPage;
            answer.copies = copies;
            auto surface = std::make_unique<psys::RecordingDrawingSurface>(metrics);
            // Taken before ownership moves into the answer. The pointer does not own the surface,
            // so it may only be read while the printer that received the surface still holds it.
            lastSurface = surface.get();
            answer.surface = std::move(surface);
            return true;
        });
    }
    // Without this the hook would go on pointing at a destroyed script when a later test opens a
    // dialog.
    ~DialogScript() { psys::SetPrintDialogHook(nullptr); }

    bool confirm = true;
    uint32_t answerFlags = 0;
    uint16_t fromPage = 0, toPage = 0, copies = 1;
    psys::RecordingMetrics metrics;
    int runs = 0;
    psys::PrintDialogRequest lastRequest;
    psys::RecordingDrawingSurface *lastSurface = nullptr;
};

TEST(WinPrintDialogTest, RequestFlagsFollowThePrinter) {
    DialogScript script;
    // Cancelling is enough here, since the request is recorded before the answer is given.
    script.confirm = false;
    ZTWinPrintDialog dialog(nullptr);

    ZTWinPrinter plain;
    EXPECT_FALSE(dialog.Run(plain));
    // A printer with no page range and no selection sends 0x8 and 0x4. Once both are set, as
    // below, those two bits are gone and 0x2 and 0x1 take their place, while 0x100 stays in both
    // requests.
    EXPECT_EQ(script.lastRequest.flags, 0x100u | 0x8u | 0x4u);
    EXPECT_EQ(script.lastRequest.copies, 1);

    ZTWinPrinter paged;
    paged.SetPageRange(2, 5, 1, 9);
    paged.SetSelection(1);
    paged.SetCopies(3);
    EXPECT_FALSE(dialog.Run(paged));
    EXPECT_EQ(script.lastRequest.flags, 0x100u | 0x2u | 0x1u);
    EXPECT_EQ(script.lastRequest.fromPage, 2);
    EXPECT_EQ(script.lastRequest.toPage, 5);
    EXPECT_EQ(script.lastRequest.minPage, 1);
    EXPECT_EQ(script.lastRequest.maxPage, 9);
    EXPECT_EQ(script.lastRequest.copies, 3);

    // A cancelled dialog leaves the printer as it was.
    EXPECT_FALSE(paged.HasSurface());
    EXPECT_EQ(paged.GetFromPage(), 2);
    EXPECT_EQ(paged.GetSelection(), 1);
    EXPECT_EQ(paged.GetCopies(), 3);
}

TEST(WinPrintDialogTest, ConfirmedDialogSetsPagesCopiesAndMeasures) {
    struct Case {
        uint32_t flags;
        int32_t from, to, selection;
    };
    // The answer offers pages 3 to 4 in each case, the printer starts at 2 to 5 and its limits are
    // 1 to 9. The three ranges differ, so the resulting pages show which source was used.
    const Case cases[] = {
        {0x1, 2, 5, 1},       // selection: pages untouched
        {0x2, 3, 4, 0},       // the dialog's pages
        {0x0, 1, 9, 0},       // all pages: min and max
        {0x1 | 0x2, 2, 5, 1}, // selection wins
    };
    for (const Case &c : cases) {
        DialogScript script;
        script.answerFlags = c.flags;
        script.fromPage = 3;
        script.toPage = 4;
        script.copies = 2;
        script.metrics.paperWidth = 5100;
        script.metrics.paperHeight = 6600;
        script.metrics.offsetX = 50;
        script.metrics.offsetY = 60;
        script.metrics.printableWidth = 5000;
        script.metrics.printableHeight = 6480;

        ZTWinPrinter printer;
        printer.SetPageRange(2, 5, 1, 9);
        ZTWinPrintDialog dialog(nullptr);
        ASSERT_TRUE(dialog.Run(printer));
        EXPECT_EQ(printer.GetFromPage(), c.from) << c.flags;
        EXPECT_EQ(printer.GetToPage(), c.to) << c.flags;
        EXPECT_EQ(printer.GetSelection(), c.selection) << c.flags;
        EXPECT_EQ(printer.GetCopies(), 2);
        EXPECT_EQ(printer.GetSurface(), script.lastSurface);
        EXPECT_EQ(printer.GetPaperSize(), ZTPair(5100, 6600));
        // Left and top are the offsets, right and bottom the printable size less one: 5000 - 1 =
        // 4999 and 6480 - 1 = 6479.
        EXPECT_TRUE(printer.GetPrintableRect().IsEqual(ZTRectangle(50, 60, 4999, 6479)));
    }
}

TEST(WinPrinterTest, DocumentAndPagesBracketBeginAndEnd) {
    DialogScript script;
    ZTWinPrinter printer;
    // The dialog is a temporary and is gone after this statement, while the printer keeps the
    // surface it was given.
    ASSERT_TRUE(ZTWinPrintDialog(nullptr).Run(printer));
    psys::RecordingDrawingSurface &surface = *script.lastSurface;

    // StartDoc also opens the first page: the recording shows StartPage before the line although
    // the test has not asked for one. EndDoc closes the page still open in the same way, which
    // gives the second EndPage.
    printer.StartDoc();
    EXPECT_EQ(printer.GetBeginCount(), 1);
    printer.DrawLine(ZTPair(0, 0), ZTPair(3, 0));
    printer.EndPage();
    printer.StartPage();
    printer.DrawText("x", ZTPair(1, 2));
    printer.EndDoc();
    EXPECT_EQ(printer.GetBeginCount(), 0);

    std::vector<Kind> jobCalls;
    // Other recorded kinds, such as MoveTo, are dropped, so the expected list holds only the job's
    // brackets, the two drawings and the final SetObjects that follows EndDocument.
    for (const auto &c : surface.Calls())
        if (c.kind == Kind::StartDocument || c.kind == Kind::StartPage || c.kind == Kind::EndPage ||
            c.kind == Kind::EndDocument || c.kind == Kind::LineTo || c.kind == Kind::Text || c.kind == Kind::SetObjects)
            jobCalls.push_back(c.kind);
    std::vector<Kind> expected = {Kind::StartDocument, Kind::StartPage,   Kind::LineTo,
                                  Kind::EndPage,       Kind::StartPage,   Kind::Text,
                                  Kind::EndPage,       Kind::EndDocument, Kind::SetObjects};
    EXPECT_EQ(jobCalls, expected);
    // No name was passed to StartDoc, so this is the default one.
    EXPECT_EQ(surface.CallsOf(Kind::StartDocument)[0].text, "Print Job");
}

TEST(PrintIfcTest, WithoutPrinterEverythingGivesDefaults) {
    ZTPrintIfc print;
    EXPECT_FALSE(print.HasPrinter());
    EXPECT_FALSE(print.StartDoc());
    EXPECT_FALSE(print.StartPage());
    EXPECT_EQ(print.GetTextWidth("hello"), 0);
    // Rectangle and type start with values other than the defaults, so a getter that left its
    // output untouched would fail the test.
    ZTRectangle rect(1, 2, 3, 4);
    print.GetPrintableRect(rect);
    EXPECT_TRUE(rect.IsEqual(ZTRectangle()));
    int32_t type = 5;
    print.GetTextColorType(type);
    EXPECT_EQ(type, 0);
    // These calls return nothing to compare; the test is that they can be made with no printer
    // selected.
    print.DrawText(ZTPair(0, 0), "x");
    print.DrawLine(ZTPair(0, 0), ZTPair(1, 1));
    print.EndPage();
    print.Finish();
    print.EndDoc();
}

TEST(PrintIfcTest, PrintableRectIsInPixelsBeforeTheDocumentAndInPointsAfter) {
    DialogScript script;
    script.metrics.offsetX = 100;
    script.metrics.offsetY = 200;
    ZTPrintIfc print;
    ASSERT_TRUE(print.SelectPrinter());
    ZTRectangle rect;
    print.GetPrintableRect(rect);
    // Still in pixels, with right and bottom one less than the 4960 x 7016 of the default metrics.
    EXPECT_TRUE(rect.IsEqual(ZTRectangle(100, 200, 4959, 7015)));

    ASSERT_TRUE(print.StartDoc());
    EXPECT_TRUE(print.HasPrinter());
    // The same rectangle is now scaled to points and rounded to the nearest. 297 mm are 841.9
    // points, so a point is 8.33 pixels; 100 pixels become 12, 200 become 24, and 7015 give 841.8,
    // which becomes 842.
    print.GetPrintableRect(rect);
    // 210 x 297 mm on 4960 x 7016 pixels.
    EXPECT_TRUE(rect.IsEqual(ZTRectangle(12, 24, 595, 842)))
        << rect.GetLeft() << " " << rect.GetTop() << " " << rect.GetRight() << " " << rect.GetBottom();
    print.EndDoc();
}

TEST(PrintIfcTest, PositionsAndWidthsAreInPointsInsideTheDocument) {
    DialogScript script;
    ZTPrintIfc print;
    ASSERT_TRUE(print.SelectPrinter());
    ASSERT_TRUE(print.StartDoc());
    ASSERT_TRUE(print.StartPage());
    print.DrawLine(ZTPair(72, 72), ZTPair(144, 72));
    print.DrawText(ZTPair(36, 72), "ABCD");
    // 4 characters of 9 pixels: 36 pixels are 4.3 points.
    EXPECT_EQ(print.GetTextWidth("ABCD"), 4);
    print.EndPage();
    print.Finish();
    print.EndDoc();

    psys::RecordingDrawingSurface &surface = *script.lastSurface;
    auto moves = surface.CallsOf(Kind::MoveTo);
    auto lines = surface.CallsOf(Kind::LineTo);
    ASSERT_EQ(moves.size(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    // At about 8.33 pixels to the point, 72 points land on pixel 600, and the text's 36 points on
    // pixel 300.
    EXPECT_EQ(ZTPair(moves[0].x, moves[0].y), ZTPair(600, 600));
    EXPECT_EQ(ZTPair(lines[0].x, lines[0].y), ZTPair(1201, 600));
    auto texts = surface.CallsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(ZTPair(texts[0].x, texts[0].y), ZTPair(300, 600));
    // The default font at 10 points is 83 pixels high on this printer.
    EXPECT_FALSE(texts[0].font.stockGui);
    EXPECT_EQ(texts[0].font.cellHeight, 83);
}

TEST(PrintIfcTest, SetFontReturnsThePreviousFontForRestoring) {
    DialogScript script;
    ZTPrintIfc print;
    ASSERT_TRUE(print.SelectPrinter());
    ASSERT_TRUE(print.StartDoc());
    psys::RecordingDrawingSurface &surface = *script.lastSurface;

    PrintFont heading;
    heading.size = 14;
    heading.style = 1;
    heading.name = "Helvetica";
    PrintFont previous;
    // The first argument is an output that receives the font being replaced. Nothing was set
    // before, so it must equal a default PrintFont.
    print.SetFont(previous, heading);
    EXPECT_FALSE(previous.IsDifferent(PrintFont()));
    PrintFont current;
    print.GetFont(current);
    EXPECT_FALSE(current.IsDifferent(heading));
    EXPECT_EQ(surface.GetObjects().font.face, "Helvetica");
    // Style 1 reaches the surface as weight 700; restoring the default font below brings back 400.
    EXPECT_EQ(surface.GetObjects().font.weight, 700);

    PrintFont back;
    print.SetFont(back, previous);
    EXPECT_FALSE(back.IsDifferent(heading));
    EXPECT_EQ(surface.GetObjects().font.face, "Arial");
    EXPECT_EQ(surface.GetObjects().font.weight, 400);
    print.EndDoc();
}

TEST(PrintIfcTest, FontSetBeforeTheDocumentIsRememberedButNotUsed) {
    DialogScript script;
    ZTPrintIfc print;
    ASSERT_TRUE(print.SelectPrinter());
    PrintFont big;
    big.size = 20;
    PrintFont previous;
    // With a printer but no document, the font is only stored: GetFont returns it, yet the first
    // text is still drawn at 10 points.
    print.SetFont(previous, big);
    PrintFont current;
    print.GetFont(current);
    EXPECT_EQ(current.size, 20);

    ASSERT_TRUE(print.StartDoc());
    print.DrawText(ZTPair(0, 0), "a");
    // The same font is set a second time, and now it must reach the surface. A shortcut in SetFont
    // that skipped a font equal to the remembered one would leave the second text at 10 points.
    print.SetFont(previous, big);
    print.DrawText(ZTPair(0, 0), "b");
    print.EndDoc();
    auto texts = script.lastSurface->CallsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    // 10 points on this printer, then 20 points.
    EXPECT_EQ(texts[0].font.cellHeight, 83);
    // 20 points times 8.33 pixels are 166.6, rounded to 167.
    EXPECT_EQ(texts[1].font.cellHeight, 167);
}

TEST(PrintIfcTest, SelectPrinterReplacesThePrinterAndKeepsItAfterCancel) {
    DialogScript script;
    ZTPrintIfc print;
    ASSERT_TRUE(print.SelectPrinter());
    ZTWinPrinter *first = print.GetImpl()->GetPrinter();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->HasSurface());

    script.confirm = false;
    EXPECT_FALSE(print.SelectPrinter());
    EXPECT_EQ(script.runs, 2);
    EXPECT_TRUE(print.HasPrinter());
    // The cancelled run leaves a printer, but not the surface the first run brought. HasPrinter
    // alone therefore doesn't tell whether output goes anywhere.
    EXPECT_FALSE(print.GetImpl()->GetPrinter()->HasSurface());
    // A printer without surface starts its document but draws nowhere.
    EXPECT_TRUE(print.StartDoc());
    print.DrawText(ZTPair(0, 0), "x");
    EXPECT_EQ(print.GetTextWidth("x"), 0);
    print.EndDoc();
}

TEST(PrintIfcTest, TextColourTypesPassThrough) {
    DialogScript script;
    ZTPrintIfc print;
    ASSERT_TRUE(print.SelectPrinter());
    // No document has been started, so the colour type is kept from the moment a printer is
    // selected.
    print.SetTextColorType(2);
    int32_t type = 0;
    print.GetTextColorType(type);
    EXPECT_EQ(type, 2);
}

TEST(PrintIfcTest, ExhaustedMemory) {
    {
        // The interface is built while allocation fails, so it has no implementation object and
        // each call below has to cope with that. SetFont still fills its output: the 99 is
        // replaced by the default size 10.
        psys::ScopedAllocFailure fail(0);
        ZTPrintIfc print;
        EXPECT_EQ(print.GetImpl(), nullptr);
        EXPECT_FALSE(print.SelectPrinter());
        EXPECT_FALSE(print.StartDoc());
        PrintFont previous;
        previous.size = 99;
        print.SetFont(previous, PrintFont());
        EXPECT_EQ(previous.size, 10);
    }
    DialogScript script;
    ZTPrintIfc print;
    {
        // Here the interface was built before memory ran out, so it is SelectPrinter itself that
        // fails. It gives up before opening the dialog, which is why runs stays 0.
        psys::ScopedAllocFailure fail(0);
        EXPECT_FALSE(print.SelectPrinter());
    }
    EXPECT_FALSE(print.HasPrinter());
    EXPECT_EQ(script.runs, 0);
}

} // namespace print_ifc_test
