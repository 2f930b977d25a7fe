// The schedule overview on the demo database: the colour code of a status cell, the order of the
// documents, the rows the dialog builds from the workflow dates, and both prints (the table of
// several documents, the one-page form of one) onto the recording print device.
#include "modules/docpalette/dialogs/DlgDocSchedule.h"

#include "app/contracts/DocParam.h"
#include "ix/window/IxListBox.h"
#include "datamodel/wfsData.h"
#include "modules/docpalette/ScheduleData.h"
#include "modules/docpalette/dialogs/DocDialogViews.h"
#include "platform/sys/DrawingSurface.h"
#include "platform/sys/PrintDialog.h"
#include "platform/sys/RecordingDrawingSurface.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace dlg_doc_schedule_test {

using Kind = psys::RecordedCall::Kind;

// SetFromTm takes tm-style values, years since 1900 and months from 0, so Day(2027, 1, 15) passes
// 127, 0 and 15, at midnight. The check is an EXPECT because an ASSERT cannot stand in a function
// that returns a value.
ZTDatum Day(int32_t year, int32_t month, int32_t day) {
    ZTDatum date;
    EXPECT_EQ(date.SetFromTm(year - 1900, month - 1, day, 0, 0, 0), 0);
    return date;
}

// The print's surface goes with the print: its calls are kept for the test when it does.
class KeptSurface : public psys::RecordingDrawingSurface {
public:
    // The surface keeps only a reference to the list, so the list has to outlive it; the fixture's
    // prints member does.
    KeptSurface(const psys::RecordingMetrics &metrics, std::vector<std::vector<psys::RecordedCall>> &kept)
        : RecordingDrawingSurface(metrics), m_kept(kept) {}
    // The base is still whole while this destructor body runs, so Calls() can still be read. Each
    // destroyed surface adds one entry, which makes the size of the list the number of prints.
    ~KeptSurface() override { m_kept.push_back(Calls()); }

private:
    std::vector<std::vector<psys::RecordedCall>> &m_kept;
};

using Calls = std::vector<psys::RecordedCall>;

// The calls keep the order in which they were drawn; the form test relies on it when it reads
// texts by index.
Calls Of(const Calls &calls, Kind kind) {
    Calls out;
    for (const psys::RecordedCall &call : calls)
        if (call.kind == kind)
            out.push_back(call);
    return out;
}

// Each character is cut to one byte, so this fits only the plain ASCII texts compared here. A null
// text gives an empty string.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (const char16_t *c = text.GetText(); c && *c; ++c)
        out.push_back(static_cast<char>(*c));
    return out;
}

TEST(ScheduleCellTest, TheColourSaysLateCurrentOrFinishedFromTheDatesAndTheCurrentStatus) {
    using S = ScheduleData;
    // The reference time is midnight of the 15th, so an open step planned for that very day is
    // already late, while one planned for the 16th is not.
    const ZTDatum now = Day(2027, 1, 15);
    struct Case {
        // False hands StatusCell a null entry, as for a document that has no record of the status;
        // the dates of the case are then not used.
        bool entry;
        ZTDatum planned, actual;
        bool current;
        const char *text;
        // The order of precedence shows in the pairs: done on the planned day is finished even
        // when current, done one day after is late even when current, and the current colour
        // appears only where neither applies.
        int32_t colour;
    } cases[] = {
        {false, {}, {}, false, "- / -", S::kNoColour},
        {false, {}, {}, true, "- / -", S::kCurrent},
        {true, {}, {}, false, "- / -", S::kNoColour},
        {true, {}, Day(2027, 1, 3), false, "- / 03.01.2027", S::kFinished},
        {true, Day(2027, 1, 10), Day(2027, 1, 10), true, "10.01.2027 / 10.01.2027", S::kFinished},
        {true, Day(2027, 1, 10), Day(2027, 1, 11), true, "10.01.2027 / 11.01.2027", S::kLate},
        {true, Day(2027, 1, 15), {}, false, "15.01.2027 / -", S::kLate},
        {true, Day(2027, 1, 16), {}, false, "16.01.2027 / -", S::kNoColour},
        {true, Day(2027, 1, 16), {}, true, "16.01.2027 / -", S::kCurrent},
    };
    for (const Case &c : cases) {
        wfsData entry;
        entry.Clear();
        entry.wfsetsd = c.planned;
        entry.wfsetid = c.actual;
        ZTWString text;
        // StatusCell returns the colour and fills the text in the same call, so this line has to
        // come before the check of the text.
        EXPECT_EQ(S::StatusCell(c.entry ? &entry : nullptr, c.current, now, text), c.colour) << c.text;
        EXPECT_EQ(Narrow(text), c.text);
    }
    EXPECT_EQ(Narrow(S::PagesText(4, 4)), "4");
    EXPECT_EQ(Narrow(S::PagesText(1, 2)), "1 - 2");
}

TEST(ScheduleCellTest, DocumentsAreOrderedByProjectNameThenFirstPageThenVariantName) {
    LBArray2 catalogs, variants;
    ASSERT_EQ(catalogs.Add(ZTWString(u"Autumn"), 1), 0);
    ASSERT_EQ(catalogs.Add(ZTWString(u"Spring"), 2), 0);
    // North has the smaller key and is added first, so only a comparison by name puts Base ahead
    // of it; sorting by key or by position would fail the check below.
    ASSERT_EQ(variants.Add(ZTWString(u"North"), 10), 0);
    ASSERT_EQ(variants.Add(ZTWString(u"Base"), 11), 0);
    const DocScheduleSorter sorter(catalogs, variants);
    const auto doc = [](int32_t kat, int32_t kav, int32_t first) {
        DocParam p;
        p._nKatKey = kat;
        p._nKavKey = kav;
        p._nFirstPage = first;
        return p;
    };
    // Page 9 of Autumn still comes before page 1 of Spring: the page decides only between
    // documents of the same project.
    EXPECT_LT(sorter.CompareDocuments(doc(1, 10, 9), doc(2, 10, 1)), 0) << "the project name goes first";
    EXPECT_LT(sorter.CompareDocuments(doc(2, 10, 1), doc(2, 10, 3)), 0);
    EXPECT_GT(sorter.CompareDocuments(doc(2, 10, 1), doc(2, 11, 1)), 0) << "Base before North";
    EXPECT_EQ(sorter.CompareDocuments(doc(2, 10, 1), doc(2, 10, 1)), 0);
    // A project missing from the names sorts as an empty name, before any named one.
    EXPECT_LT(sorter.CompareDocuments(doc(7, 10, 5), doc(1, 10, 1)), 0);
}

// Documents 1000 ("Cover", pages 1-2) in the variants Base and North, 1001 ("Inside", pages 3-6),
// all of "Spring flyer" with work plan 5: "In proof" (51), "Approved" (52).
class DlgDocScheduleTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so the failure has to be
        // asked for here before going on with a half-built session.
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, DocDialogViewResources());
        // Seen from 15.01.2027, the three first steps cover three outcomes: 70 is done a day
        // before its plan (finished), 71 two days after it (late), and 72 was planned for December
        // and is still open (late). The second step of 71 lies in February and so is not late.
        Sql("UPDATE wfs SET wfsetsd = '2027-01-10 00:00:00', wfsetid = '2027-01-09 00:00:00' "
            "WHERE wfswobkeyi = 70 AND wfsstakeys = 51");
        Sql("UPDATE wfs SET wfsetsd = '2027-01-10 00:00:00', wfsetid = '2027-01-12 00:00:00' "
            "WHERE wfswobkeyi = 71 AND wfsstakeys = 51");
        Sql("UPDATE wfs SET wfsetsd = '2027-02-01 00:00:00' WHERE wfswobkeyi = 71 AND wfsstakeys = 52");
        Sql("UPDATE wfs SET wfsetsd = '2026-12-20 00:00:00' WHERE wfswobkeyi = 72 AND wfsstakeys = 51");
        // The records stand in the reverse of the expected order, so the rows come out right only
        // if the dialog sorts them. The first one, document 1001 with pages 3 to 6, is also the
        // one the form test prints.
        for (auto [dok, kav, dvf, first, last, state] :
             {std::array<int32_t, 6>{1001, 100, 603, 3, 6, 52}, {1000, 101, 602, 1, 2, 51}, {1000, 100, 601, 1, 2, 51}}) {
            auto p = std::make_unique<DocParam>();
            p->_nKatKey = 10;
            p->_nDokKey = dok;
            p->_nKavKey = kav;
            p->_nDvfKey = dvf;
            p->_nFirstPage = first;
            p->_nLastPage = last;
            p->_nWorkflowState = state;
            // The dialog receives plain pointers to these records. Holding them by unique_ptr
            // keeps the addresses fixed when the vector grows, and ownership stays with the
            // fixture.
            records.push_back(std::move(p));
        }
        // 60 pixels per character at 600 dpi: 7 points.
        metrics.charWidth = 60;
        psys::SetPrintDialogHook([this](const psys::PrintDialogRequest &, psys::PrintDialogAnswer &answer) {
            // Returning false plays the user who cancels the print dialog; no surface is made, so
            // nothing is added to prints.
            if (!confirm)
                return false;
            answer.surface = std::make_unique<KeptSurface>(metrics, prints);
            return true;
        });
    }
    void TearDown() override {
        // The hook captures the fixture, so it has to be gone before the fixture is destroyed.
        psys::SetPrintDialogHook(nullptr);
        EditorSession::TearDown();
    }
    // The first count records are used. An ASSERT that fails in here ends only this helper, not
    // the test that called it.
    void Prepare(DlgDocSchedule &dialog, size_t count) {
        dialog.app = &ui.app;
        dialog.headerText = ZTWString(u"demo");
        for (size_t i = 0; i < count; ++i)
            ASSERT_EQ(dialog.documents.Add(records[i].get()), 0);
        ASSERT_EQ(dialog.statuses.Add(ZTWString(u"In proof"), 51), 0);
        ASSERT_EQ(dialog.statuses.Add(ZTWString(u"Approved"), 52), 0);
        // A fixed time keeps the late and current colours independent of the day on which the test
        // runs.
        dialog.SetNow(Day(2027, 1, 15));
    }
    static std::vector<std::string> Texts(const Calls &calls) {
        std::vector<std::string> out;
        for (const psys::RecordedCall &call : Of(calls, Kind::Text))
            out.push_back(call.text);
        return out;
    }

    uidialoghost::AppDialogHost ui;
    std::vector<std::unique_ptr<DocParam>> records;
    bool confirm = true;
    psys::RecordingMetrics metrics;
    std::vector<Calls> prints;
};

TEST_F(DlgDocScheduleTest, TheRowsFollowTheSortedDocumentsWithTheirDatesAndColoursAndTheTablePrints) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::vector<int32_t>> colours;
    int32_t selectedAfterClick = -1;
    bool clicked = false;
    DlgDocSchedule dialog;
    // The step is set up first and runs while DoModal has the dialog open. It only collects into
    // the locals above, which are checked after the dialog has closed.
    ui.Step([&](IWindow *window) {
        ScheduleData *data = dialog.GetListData();
        ASSERT_NE(data, nullptr);
        for (int32_t r = 0; r < data->GetRowCount(); ++r) {
            // Rows are walked by position but cells are asked for by key, so the collected rows
            // have the order of the display.
            const int32_t key = data->GetRowKey(r);
            std::vector<std::string> cells;
            std::vector<int32_t> codes;
            for (int32_t column = 0; column < 5; ++column) {
                cells.push_back(Narrow(data->GetCellText(column, key)));
                if (column >= ScheduleData::kFirstStatus)
                    codes.push_back(data->GetCellColor(column, key));
            }
            rows.push_back(cells);
            colours.push_back(codes);
        }
        clicked = hostsim::user::ClickDrawnText(window, view_doc_schedule::kPanel, u"North");
        // A missing list gives -1, which cannot be mistaken for the expected 0 selected rows.
        selectedAfterClick = dialog.GetList() ? dialog.GetList()->GetSelectedCount() : -1;
        uidialoghost::Click(window, view_doc_schedule::kPrint);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    Prepare(dialog, 3);
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(selectedAfterClick, 0) << "the table cannot be selected";
    const std::vector<std::vector<std::string>> expected{
        {"Spring flyer", "1 - 2", "Base", "10.01.2027 / 09.01.2027", "- / -"},
        {"Spring flyer", "1 - 2", "North", "20.12.2026 / -", "- / -"},
        {"Spring flyer", "3 - 6", "Base", "10.01.2027 / 12.01.2027", "01.02.2027 / -"},
    };
    EXPECT_EQ(rows, expected);
    using S = ScheduleData;
    // Both documents in state 51 show that finished and late win over current. For the last one
    // the state is 52, so its late first step keeps its colour and the open second one gets the
    // current colour.
    EXPECT_EQ(colours, (std::vector<std::vector<int32_t>>{
                           {S::kFinished, S::kNoColour}, {S::kLate, S::kNoColour}, {S::kLate, S::kCurrent}}));
    // The caller's records are left to the caller.
    EXPECT_EQ(dialog.documents.GetCount(), 3);
    ASSERT_EQ(prints.size(), 1u);
    const std::vector<std::string> texts = Texts(prints[0]);
    for (const char *text : {"Spring flyer", "North", "20.12.2026 / -", "01.02.2027 / -", "In proof", "Approved"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    // Three documents still make a single print job.
    EXPECT_EQ(Of(prints[0], Kind::StartDocument).size(), 1u);
}

// One document prints the form: the header, the three lines of the document, then per status its
// name cut to the column and the dates in the colour of their code.
TEST_F(DlgDocScheduleTest, OneDocumentPrintsTheFormWithEachDateInItsColourAndACancelPrintsNothing) {
    // The title is stored with its dots, as for a menu entry, but the form is expected to print it
    // as plain "Schedule".
    ui.app.texts[0x1060024] = u"Schedule...";
    ui.app.texts[0x6003F] = u"Project";
    ui.app.texts[0x6003B] = u"Working page from ";
    ui.app.texts[0x60041] = u"Project variant";
    ui.app.texts[0x60025] = u"Status";
    ui.app.texts[0x60012] = u"Date";
    DlgDocSchedule dialog;
    ui.Step([&](IWindow *window) {
        // The first click on print is refused and the second accepted, so exactly one print may
        // remain at the end.
        confirm = false;
        uidialoghost::Click(window, view_doc_schedule::kPrint);
        confirm = true;
        uidialoghost::Click(window, view_doc_schedule::kPrint);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    Prepare(dialog, 1);
    // A status name far wider than its column.
    ASSERT_EQ(dialog.statuses.Add(ZTWString(u"Approved by the regional marketing department"), 53), 0);
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    ASSERT_EQ(prints.size(), 1u) << "the cancelled print made no document";
    const Calls &page = prints[0];
    EXPECT_EQ(Of(page, Kind::StartPage).size(), 1u);
    const std::vector<std::string> texts = Texts(page);
    // The form has seven texts before the statuses, then a name and a date for each, so the names
    // stand at 7, 9 and 11. Twelve texts are needed before index 11 may be read.
    ASSERT_GE(texts.size(), 12u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0], "Schedule");
    // Only the start is compared; what follows the header text is left open.
    EXPECT_EQ(texts[1].rfind("demo ", 0), 0u) << texts[1];
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 2, texts.begin() + 7),
              (std::vector<std::string>{"Project: Spring flyer", "Working page from : 3 - 6", "Project variant: Base",
                                        "Status", "Date"}));
    EXPECT_EQ(texts[7], "In proof");
    EXPECT_EQ(texts[9], "Approved");
    const std::string cut = texts[11];
    // With fewer than three characters the subtraction below would wrap around, so the length is
    // asserted first.
    ASSERT_GE(cut.size(), 4u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...") << cut;
    // Searching backwards from position 0 can match only at the start, so this checks that the cut
    // text is a true prefix of the full name.
    EXPECT_EQ(std::string("Approved by the regional marketing department").rfind(cut.substr(0, cut.size() - 3), 0), 0u);
    std::vector<psys::SurfaceColour> dateColours;
    for (const psys::RecordedCall &call : Of(page, Kind::Text))
        if (call.text.find(" / ") != std::string::npos)
            dateColours.push_back(call.colour);
    // In proof late (planned the 10th, done the 12th), Approved current, the third without anything.
    EXPECT_EQ(dateColours, (std::vector<psys::SurfaceColour>{psys::MakeSurfaceColour(133, 0, 0),
                                                             psys::MakeSurfaceColour(198, 130, 20),
                                                             psys::MakeSurfaceColour(0, 0, 0)}));
}

} // namespace dlg_doc_schedule_test
