// What the automation adds to its output files, on a copy of the demo database: the merge of
// single PDFs through the merge component (a recording one here; the real one runs in
// java_tests), the transfer-server job of an exported file, the offline slug, and the e-proof's
// form fields over an element.
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/contracts/DocParam.h"
#include "app/core/Log.h"
#include "app/core/LogSelector.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "db/LongKeyObj.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/LogMgr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/geometry/bitmap/ZTPDFFormField.h"
#include "base/geometry/bitmap/ZTPDFFormFieldPtrArr.h"
#include "base/io/file/ZTWPathArr.h"
#include "datamodel/aquData.h"
#include "datamodel/kavData.h"
#include "host/values/records/OfflineSlug.h"
#include "modules/automation/ModAutomatDocEventReceiverOld.h"
#include "modules/automation/ModAutomatOld.h"
#include "platform/sys/Clock.h"
#include "services/java/IPDFCreator.h"
#include "tests/services/StandinServer.h"
#include "tests/services/TestCertificate.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include "tests/modules/automation/AutomatTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mod_automat_old_output_test {

namespace fs = std::filesystem;

// Answers the automation's questions about its surroundings from two plain pointers the fixture
// fills in. It owns neither, so factory and errors must be set before the automation runs and must
// outlive its last call.
class OutputApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    int32_t GetAutomationMode() override { return 1; }
    AppErrHand *GetErrorHandler() override { return errors; }
    DataModelFactory *factory = nullptr;
    AppErrHand *errors = nullptr;
};

// What the recording merge component was handed and what it answers.
struct MergeScript {
    // With false, MakePdfMerger returns null, which is how a test plays an installation without a
    // merge component.
    bool make = true;
    // The code and the error text are set independently, so a case can pair code 0 with a warning
    // text and see which of the two decides about success.
    int32_t code = 0;
    std::string error;
    std::vector<std::string> inputs;
    std::string output;
    int32_t calls = 0;
};

// Keeps no record itself: it writes through the reference into the script, so a test can read the
// call without knowing whether the merger object still exists. The script has to outlive the
// merger.
class RecordingMerger : public mgrHost::IPDFCreator {
public:
    explicit RecordingMerger(MergeScript &script) : m_script(script) {}
    int32_t executeMergePdfFiles(const std::vector<std::string> &inputFiles, const std::string &outputFile,
                                 std::string &errorText) override {
        ++m_script.calls;
        m_script.inputs = inputFiles;
        m_script.output = outputFile;
        errorText = m_script.error;
        return m_script.code;
    }

private:
    MergeScript &m_script;
};

class OutputAutomat : public ModAutomatOld {
public:
    // Makes a new heap object on each call and keeps no pointer to it, so releasing it is up to
    // the caller.
    mgrHost::IPDFCreator *MakePdfMerger() override { return script.make ? new RecordingMerger(script) : nullptr; }
    // Tests replace the contents by assignment, never the object, so a merger's reference to it
    // stays valid for as long as the automation lives.
    MergeScript script;
};

class ModAutomatOldOutputTest : public demosession::EditorSession {
protected:
    // The order matters: the base session comes first because the factory comes from it, then
    // texts before the error handler built on them, then the app's pointers before the automation
    // that asks for them, and the log file last, once the data folder and the name are in place.
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base leaves just the base's SetUp. Without this check the setup
        // would carry on without a working session.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Ok());
        ASSERT_EQ(texts.LoadTextResources(), 0);
        errors = std::make_unique<AppErrHand>(&texts);
        app.factory = factory;
        app.errors = errors.get();
        // Has to be in force before OpenLogFile, since Logged() looks for the log under this
        // folder. The optional lets the variable be set here, after the folder has been checked,
        // and not when the fixture is constructed.
        data.emplace("XDG_DATA_HOME", folder.Local("data"));
        // Holds the tick count at a fixed value while the test runs. The override does not belong
        // to the fixture object, so TearDown has to clear it or later tests would run with it too.
        psys::SetTickMillisecondsOverride(100000);
        automat = std::make_unique<OutputAutomat>();
        automat->SetApp(&app);
        automat->GetSettings().Name = u"Auto-1";
        ASSERT_EQ(automat->OpenLogFile(), 0);
    }
    // Takes things down against the order of SetUp: the automation goes first because it reaches
    // the error handler and the factory through app, and the base session goes last because the
    // factory comes from it.
    void TearDown() override {
        automat.reset();
        psys::ClearTickMillisecondsOverride();
        errors.reset();
        EditorSession::TearDown();
    }
    // Gives the whole log so far. A test that wants just the lines of one step keeps the text from
    // before it and cuts that length off the front afterwards, which relies on the log only
    // growing.
    std::string Logged() { return automattest::LoggedUnder(folder.Local("data")); }
    // Fetches the text the error handler holds for a code, which is how the tests see the detail a
    // failed step left behind.
    std::string Detail(int32_t code) {
        ZTString text;
        // 1 when there is a text.
        ZTDiscard(errors->GetErrorText(code, text), "an empty text is the answer then");
        return demosession::S(ZTStringToWide(text, 0));
    }
    static ZTWPath Path(const std::string &utf8) {
        // The "/" form of the path.
        return ZTWPath(ZTWStringFromUTF8(ZTString(utf8.c_str())), 4);
    }

    // Declared first and therefore destroyed last, after the members that use paths inside it.
    testsupport::TempFolder folder{"vesk-automat-output"};
    AppTxtHand texts;
    std::unique_ptr<AppErrHand> errors;
    std::optional<testsupport::ScopedEnv> data;
    OutputApp app;
    std::unique_ptr<OutputAutomat> automat;
};

TEST_F(ModAutomatOldOutputTest, TheMergeHandsTheFilesInTheirOrderAsUtf8AndLogsItsSteps) {
    // A project named with a letter outside ASCII: its names reach the merge whole.
    const std::string dir = folder.Local("Frühjahr");
    // The names are chosen so that the order given, Süd before Nord, differs from the alphabetical
    // one. A merge that sorted its input would fail the comparison below.
    const std::string second = dir + "/Süd.pdf", first = dir + "/Nord.pdf", target = dir + "/Frühjahr_all.pdf";
    ZTWPathArr files;
    ASSERT_EQ(files.Add(Path(second)), 0);
    ASSERT_EQ(files.Add(Path(first)), 0);
    ZTKeyArr pages;
    ASSERT_EQ(automat->MergePdfFiles(files, pages, Path(target), 1), 0);
    EXPECT_EQ(automat->script.calls, 1);
    EXPECT_EQ(automat->script.inputs, (std::vector<std::string>{second, first}));
    EXPECT_EQ(automat->script.output, target);
    const std::string log = Logged();
    // The three lines are searched as one block, so nothing may be logged between them. The empty
    // error text leaves the blank after "error message:" at the end of its line.
    const std::string expected = "    Merging PDFs into single PDF file " + target +
                                 "\r\n    Merging PDFs returned error code 0, error message: \r\n"
                                 "    Merging successful\r\n";
    EXPECT_NE(log.find(expected), std::string::npos) << log;
}

TEST_F(ModAutomatOldOutputTest, AFailedMergeGivesItsCodeWithTheTextAsDetailAndChecksTheFilesAgain) {
    fs::create_directories(folder.Local("in"));
    std::ofstream(folder.Local("in/there.pdf")) << "%PDF-1.4";
    const std::string there = folder.Local("in/there.pdf"), gone = folder.Local("in/gone.pdf");
    // Each case sets what the component answers and what MergePdfFiles must return. A nonzero code
    // is passed on unchanged, code 0 with a text becomes 0x100008, and a missing component gives
    // 0x70019. The log column says whether lines are wanted.
    struct Case {
        const char *name;
        bool make;
        int32_t code;
        const char *error;
        int32_t log;
        int32_t expected;
    } cases[] = {
        {"the merge's code", true, 0x7000D, "input file not found: gone.pdf", 1, 0x7000D},
        {"a warning with code 0 is a failure", true, 0, "Warnung: Schrift ersetzt", 1, 0x100008},
        {"without log lines the detail is still kept", true, 0x80001, "broken xref", 0, 0x80001},
        {"no merge component", false, 0, "", 1, 0x70019},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the calls and inputs recorded by the previous case; otherwise the check for 0
        // calls in the last case would count the earlier ones.
        automat->script = MergeScript();
        automat->script.make = c.make;
        automat->script.code = c.code;
        automat->script.error = c.error;
        // Empties the detail kept for the expected code, so that the text Detail() finds
        // afterwards can only come from this merge.
        errors->SetErrorText("", c.expected);
        ZTWPathArr files;
        // One file that exists and one that does not, so the second look at the files has to write
        // both kinds of line, in the order of the list.
        ASSERT_EQ(files.Add(Path(there)), 0);
        ASSERT_EQ(files.Add(Path(gone)), 0);
        const std::string before = Logged();
        EXPECT_EQ(automat->MergePdfFiles(files, ZTKeyArr(), Path(folder.Local("out.pdf")), c.log), c.expected);
        const std::string added = Logged().substr(before.size());
        if (!c.make) {
            EXPECT_EQ(automat->script.calls, 0);
            EXPECT_EQ(added, "") << "nothing happens without the component";
            continue;
        }
        // Checked before the branch on the log flag because the detail must be kept even when no
        // lines are written.
        EXPECT_EQ(Detail(c.expected), c.error);
        if (c.log == 0) {
            EXPECT_EQ(added, "");
            continue;
        }
        const std::string lines = std::string("    Merging failed. Error: ") + c.error +
                                  "\r\n    Checking single PDF files again:\r\n    PDF file " + there +
                                  " exists.\r\n    PDF file " + gone + " does not exist.\r\n";
        EXPECT_NE(added.find(lines), std::string::npos) << added;
        EXPECT_EQ(added.find("Merging successful"), std::string::npos);
    }
}

TEST_F(ModAutomatOldOutputTest, ATransferJobNamesEveryDocumentVariantsContentOrLayoutVariant) {
    const ZTWPath file = Path(folder.Local("Frühjahr/Flyer.pdf"));
    // No document, or no variants: nothing is written.
    automat->_nDocCount = 3;
    // The count alone is not enough: with 3 variants but no document key set the call is refused.
    // Further down the keys are set and the count is 0, which gives the same code.
    EXPECT_EQ(automat->CreateTransferJob(file), 0x100033);
    automat->_aCurrDocParam._nDokKey = 1100;
    automat->_aCurrDocParam._nDvaKey = 63;
    automat->_nDocCount = 0;
    EXPECT_EQ(automat->CreateTransferJob(file), 0x100033);
    // Both refusals must come before the insert, so the table still has no row of type 18.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM tsj WHERE tsjtyps = 18"), "0");

    // The two lists run in parallel. A content key of 0 means the variant has none of its own and
    // its layout key is used, so 11, 12, 13 with 0, 20, 0 gives 11, 20, 13.
    const int32_t layout[] = {11, 12, 13}, content[] = {0, 20, 0};
    // One document variant without a list: the document's own project variant.
    automat->_aCurrDocParam._nKavKey = 110;
    automat->_nDocCount = 1;
    EXPECT_EQ(automat->TransferMembers(), "110,0");
    // A content variant that is set takes precedence over the layout variant: 120 replaces the 110
    // of the step before.
    automat->_aCurrDocParam._nContentKavKey = 120;
    EXPECT_EQ(automat->TransferMembers(), "120,0");
    // Every document variant of one project variant: each entry names it.
    automat->_nDocCount = 2;
    // The key lists are still empty here, so the document's own key is repeated for the count of
    // 2.
    EXPECT_EQ(automat->TransferMembers(), "120,0,120,0");
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_EQ(automat->_aKavKeys.Add(kavKeyObj(layout[i])), 0);
        ASSERT_EQ(automat->_aContentKavKeys.Add(kavKeyObj(content[i])), 0);
    }
    automat->_nDocCount = 3;
    // Now the lists supply the keys, one per variant, each followed by 0. The document's own 110
    // and 120 no longer appear.
    EXPECT_EQ(automat->TransferMembers(), "11,0,20,0,13,0");
    ASSERT_EQ(automat->CreateTransferJob(file), 0);
    // Joins the columns into one text so that a single comparison covers the row. The last part is
    // 1 only when the two date columns are equal and filled; two nulls would not pass.
    const std::string row = Text("SELECT tsjkeyi || '|' || tsjtyps || '|' || tsjstas || '|' || tsjlf1i || '|' || "
                                 "tsjtf1c || '|' || CAST(tsjmemb AS TEXT) || '|' || tsjnlbc || '|' || "
                                 "(tsjcred = tsjstpd AND tsjcred IS NOT NULL) FROM tsj WHERE tsjtyps = 18");
    // The key is given out by the insert and cannot be known beforehand. It is cut off the front
    // before the comparison and then used to find the matching log line.
    const std::string key = row.substr(0, row.find('|'));
    EXPECT_EQ(row.substr(key.size()), "|18|2|63|" + folder.Local("Frühjahr/Flyer.pdf") + "|11,0,20,0,13,0|EDITOR|1");
    EXPECT_NE(Logged().find("TSJ job created for '" + folder.Local("Frühjahr/Flyer.pdf") + "' (ID=" + key + ")\r\n"),
              std::string::npos)
        << Logged();
}

TEST_F(ModAutomatOldOutputTest, TheOfflineSlugTakesOnlyValidColoursOfTheSwitchedOnHighlights) {
    AutoSettings &s = automat->GetSettings();
    s.MayEditText = 1;
    s.MayLayoutComp = 0;
    s.MayDeleteComp = 1;
    s.MayGlobalComp = 0;
    s.OfflinePassword = u"geheim";
    automat->_aCurrJob.aqujobs = 24;
    // A colour counts only as exactly three parts made of digits, each from 0 to 255. A sign, a
    // blank, an empty part or a fourth part rejects the whole text. Leading zeros are allowed, so
    // "0255,007,0" is 255, 7, 0, while 99999999999, too large for 32 bits, must be rejected and
    // not wrapped round.
    struct Case {
        const char16_t *rgb;
        bool used;
        uint16_t r, g, b;
    } cases[] = {
        {u"255,0,0", true, 255, 0, 0},
        {u"0,128,255", true, 0, 128, 255},
        {u"256,0,0", false, 0, 0, 0},
        {u"1,2", false, 0, 0, 0},
        {u"1,2,3,4", false, 0, 0, 0},
        {u"-1,0,0", false, 0, 0, 0},
        {u" 1,2,3", false, 0, 0, 0},
        {u"", false, 0, 0, 0},
        {u"1,,3", false, 0, 0, 0},
        {u"0255,007,0", true, 255, 7, 0},
        {u"1,99999999999,3", false, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(demosession::S(ZTWString(c.rgb)));
        s.HighlightPlaceholder = 1;
        s.HighlightPlaceholderRGB = c.rgb;
        // Switched off: never used, however valid.
        s.HighlightTable = 0;
        s.HighlightTableRGB = u"10,20,30";
        // Stays on with a valid colour in every case, to show that a rejected placeholder colour
        // does not take the other highlights with it.
        s.HighlightCoretext = 1;
        s.HighlightCoretextRGB = u"1,2,3";
        // A new slug for each case, so a colour from the case before cannot pass for this one's
        // result.
        OfflineSlug slug;
        automat->FillOfflineSlug(slug);
        EXPECT_EQ(slug.placeholderHighlight.on, c.used ? 1 : 0);
        EXPECT_EQ(slug.placeholderHighlight.red, c.r);
        EXPECT_EQ(slug.placeholderHighlight.green, c.g);
        EXPECT_EQ(slug.placeholderHighlight.blue, c.b);
        // The switched-off highlight must equal a default one: its valid 10, 20, 30 may not show
        // up even with the switch at 0.
        EXPECT_EQ(slug.tableHighlight, OfflineSlug::Highlight());
        EXPECT_EQ(slug.coretextHighlight, (OfflineSlug::Highlight{1, 1, 2, 3}));
        EXPECT_EQ((std::vector<int>{slug.mayEditText, slug.mayLayoutComp, slug.mayDeleteComp, slug.mayGlobalComp}),
                  (std::vector<int>{1, 0, 1, 0}));
        EXPECT_EQ(demosession::S(slug.offpassword), "geheim");
        EXPECT_EQ(slug.jobType, 24);
    }
}

// The fields of the e-proof, owned by the test.
struct Fields {
    // The array holds plain pointers to heap objects and the test has to free them. Doing so in a
    // destructor also covers an ASSERT that leaves the test early.
    ~Fields() {
        for (int32_t i = 0; i < list.GetCount(); ++i)
            delete list.GetField(i);
    }
    ZTPDFFormFieldPtrArr list;
};

// A field flattened to plain values, so that whole lists can be compared with ==. PDF coordinates
// grow upwards, so y1, the top edge, is larger than y2.
struct FieldRow {
    std::string name, value;
    int32_t page, x1, y1, x2, y2;
    bool operator==(const FieldRow &) const = default;
};

std::vector<FieldRow> Rows(const ZTPDFFormFieldPtrArr &fields) {
    std::vector<FieldRow> rows;
    for (int32_t i = 0; i < fields.GetCount(); ++i) {
        const ZTPDFFormField *f = fields.GetField(i);
        const ZTPDFRect &r = f->GetRect();
        rows.push_back(
            {demosession::S(f->GetName()), demosession::S(f->GetValue()), f->GetPage(), r.x1, r.y1, r.x2, r.y2});
    }
    return rows;
}

TEST(AutomatPdfMarkFieldsTest, TheFieldsFillABlockCentredOnTheElementRowByRowFromItsTop) {
    AutoSettings settings;
    settings.PDFMarkTexts = u"T1,T2,T3,T4,T5";
    settings.PDFMarkHeight = 18;
    settings.PDFMarkLabelWidth = 60;
    settings.PDFMarkTextWidth = 90;
    // 100 pt from the left, 200 from the top, 300 x 150 on an 842 pt page: the 150 x 90 block
    // starts at x = 100 + (300 - 150) / 2 = 175 and y = 842 - 200 - (150 - 90) / 2 = 612.
    Fields fields;
    int32_t textFields = 0;
    ASSERT_EQ(ModAutomatDocEventReceiverOld::AddElementFields(settings, {100, 200, 300, 150}, 842, 3, textFields,
                                                              fields.list),
              0);
    std::vector<FieldRow> expected;
    // Each text takes one row of 18 pt, the label from 175 to 235 and the text field from 235 to
    // 325. The last row, k = 4, runs from 540 to 522, which is 612 less the block's 90.
    for (int32_t k = 0; k < 5; ++k) {
        const int32_t top = 612 - 18 * k;
        expected.push_back({"L" + std::to_string(k + 1), "T" + std::to_string(k + 1), 3, 175, top, 235, top - 18});
        expected.push_back({"T" + std::to_string(k + 1), "", 3, 235, top, 325, top - 18});
    }
    EXPECT_EQ(Rows(fields.list), expected);
    // Counts the text fields alone, 5 of the 10 fields added. The caller passes the same counter
    // on to the next element, which keeps the field names unique across elements.
    EXPECT_EQ(textFields, 5);
    // Labels are read-only, both kinds multi-line on a white ground.
    EXPECT_EQ(fields.list.GetField(0)->GetFlags(), PDFFIELD_MULTILINE | PDFFIELD_READONLY);
    EXPECT_EQ(fields.list.GetField(1)->GetFlags(), PDFFIELD_MULTILINE);
    EXPECT_EQ(fields.list.GetField(1)->GetBackground(), 15);

    // The next element's text fields number on.
    ASSERT_EQ(
        ModAutomatDocEventReceiverOld::AddElementFields(settings, {0, 0, 150, 90}, 842, 4, textFields, fields.list), 0);
    // The second call appends to the same list, so its ten fields take the indexes 10 to 19 with
    // labels and text fields alternating. Index 11 is its first text field and index 19 its last.
    EXPECT_EQ(demosession::S(fields.list.GetField(11)->GetName()), "T6");
    EXPECT_EQ(demosession::S(fields.list.GetField(19)->GetName()), "T10");
    EXPECT_EQ(fields.list.GetField(19)->GetPage(), 4);
}

TEST(AutomatPdfMarkFieldsTest, TheVariantAnnotationComesOnlyWithTheProjectVariantsInOneFile) {
    DocParam param;
    param._nDvaKey = 63;
    param._nKavKey = 110;
    // The mark needs both the variants in one file and job type 11 or 15; types 12 and 16 stay
    // without it even so. A content variant that is set replaces the project variant, giving 120
    // in place of 110.
    struct Case {
        int16_t type;
        int32_t inOneFile, contentKav;
        bool marked;
        const char *keys;
    } cases[] = {
        {11, 1, 0, true, "/dvakeyi 63/kavkeyi 110"},
        {15, 1, 0, true, "/dvakeyi 63/kavkeyi 110"},
        {11, 1, 120, true, "/dvakeyi 63/kavkeyi 120"},
        {11, 0, 0, false, ""},
        {12, 1, 0, false, ""},
        {16, 1, 120, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.inOneFile) + "/" + std::to_string(c.contentKav));
        aquData entry;
        entry.Clear();
        entry.aqujobs = c.type;
        // The e-proof flag does not matter once the variants go into one file.
        entry.aquflgi = 0x10;
        param._nContentKavKey = c.contentKav;
        // Filled beforehand to show that a call answering false leaves the caller's text
        // untouched.
        ZTWString text(u"left over");
        EXPECT_EQ(ModAutomatDocEventReceiverOld::BuildVariantMark(entry, param, c.inOneFile, text), c.marked);
        const std::string mark = demosession::S(text);
        if (!c.marked) {
            EXPECT_EQ(mark, "left over");
            continue;
        }
        EXPECT_NE(mark.find(c.keys), std::string::npos) << mark;
        EXPECT_NE(mark.find("/Subtype /ZENT_CorrDocID"), std::string::npos) << mark;
        EXPECT_NE(mark.find("/ANN pdfmark"), std::string::npos) << mark;
    }
}

// A document of four pages: the handle of the page at an index (clamped into them) and back.
IxPagesFacadeHost FourPages() {
    IxPagesFacadeHost host;
    // Page handles are the ids 100 to 103. An index outside 0 to 3 is drawn to the nearest end, so
    // -2 gives 100 and 8 gives 103, and the function below turns the id back into the index.
    host.IxUIDRefUtils_GetRelatedOne = [](IxUIDRef &page, const IxUIDRef &, int32_t index) -> IxUIDRef & {
        page = IxUIDRef(7, 100 + std::clamp(index, 0, 3));
        return page;
    };
    host.IxPageUtils_GetPageIndex = [](const IxUIDRef &page, const IxUIDRef &) {
        return static_cast<int32_t>(page.GetId() - 100);
    };
    return host;
}

TEST(AutomatPdfMarkFieldsTest, AnElementsFieldsGoOnTheDocumentsPageOfItsPageNumber) {
    testsupport::ScopedSlot<IxPagesFacadeHost> pages(IxPagesFacadeSlot, FourPages);
    const IxUIDRef doc(7, 1);
    // The page's distance from the first page number is its index, and the result counts from 1.
    // First 5 and page 7 give index 2, hence page 3; first 5 and page 3 give -2, clamped to 0,
    // hence page 1; first 1 and page 9 give 8, clamped to 3, hence page 4.
    struct Case {
        int32_t first, page, expected;
    } cases[] = {{5, 7, 3}, {5, 5, 1}, {5, 3, 1}, {1, 4, 4}, {1, 9, 4}};
    for (const Case &c : cases)
        EXPECT_EQ(ModAutomatDocEventReceiverOld::FieldPage(doc, c.page, c.first), c.expected)
            << c.first << " " << c.page;
}

TEST(AutomatPdfMarkFieldsTest, OnlyAnElementInARasterFieldWithASizeAndNotKeptFromTheProofGetsFields) {
    // An element gets fields when it has a raster field, a width and a height, and flag 0x4 is not
    // set. Flag 0x1 in the first case shows that not just any flag keeps it out.
    struct Case {
        const char *name;
        int16_t field;
        int32_t flags, width, height;
        bool fields;
    } cases[] = {
        {"placed", 3, 0x1, 65536 * 100, 65536 * 50, true},
        {"no raster field", 0, 0, 65536 * 100, 65536 * 50, false},
        {"kept from the proof", 3, 0x4, 65536 * 100, 65536 * 50, false},
        {"no width", 3, 0, 0, 65536 * 50, false},
        {"no height", 3, 0, 65536 * 100, 0, false},
    };
    for (const Case &c : cases) {
        proData element;
        element.Clear();
        element.prorfns = c.field;
        element.proflgi = c.flags;
        element.prowidi = c.width;
        element.proheii = c.height;
        EXPECT_EQ(ModAutomatDocEventReceiverOld::GetsFields(element), c.fields) << c.name;
    }
}

TEST(AutomatPdfMarkFieldsTest, CoordinatesAreCutTowardsZeroAndTheLabelsLoseTheirBlanks) {
    AutoSettings settings;
    // The blanks around the comma-separated texts must go, so the label values become "A" and "B".
    settings.PDFMarkTexts = u" A , B ";
    settings.PDFMarkHeight = 12;
    settings.PDFMarkLabelWidth = 40;
    settings.PDFMarkTextWidth = 60;
    // Each edge is calculated with its fraction and cut by itself, not derived from an edge
    // already cut. In the second case the label runs from -24.5 to -24.5 + 40 = 15.5, which become
    // -24 and 15; adding 40 to the cut -24 would give 16.
    struct Case {
        const char *name;
        ModAutomatDocEventReceiverOld::ElementBox box;
        std::vector<FieldRow> rows;
    } cases[] = {
        // x = 10.6 + 0.5 / 2 = 10.85; y = 792 - 20.3 - (50.25 - 24) / 2 = 758.575.
        {"fractions",
         {10.6, 20.3, 100.5, 50.25},
         {{"L1", "A", 1, 10, 758, 50, 746},
          {"T1", "", 1, 50, 758, 110, 746},
          {"L2", "B", 1, 10, 746, 50, 734},
          {"T2", "", 1, 50, 746, 110, 734}}},
        // Narrower than the block: x = 0.5 + (50 - 100) / 2 = -24.5 becomes -24.
        {"left of the page",
         {0.5, 0, 50, 24},
         {{"L1", "A", 1, -24, 792, 15, 780},
          {"T1", "", 1, 15, 792, 75, 780},
          {"L2", "B", 1, -24, 780, 15, 768},
          {"T2", "", 1, 15, 780, 75, 768}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fields fields;
        int32_t textFields = 0;
        ASSERT_EQ(ModAutomatDocEventReceiverOld::AddElementFields(settings, c.box, 792, 1, textFields, fields.list), 0);
        EXPECT_EQ(Rows(fields.list), c.rows);
    }
}

// A check rule of the test's own: one finding on the document file for each rule it is given,
// made as the modules' rules make theirs.
class CheckRuleModule : public ModVeskLayoutBase {
public:
    explicit CheckRuleModule(DataModelFactory *factory) : ModVeskLayoutBase(1999), m_factory(factory) {}
    // Writes one log entry per rule and returns the entries' keys in results. The rule ids
    // themselves are not read, just their number, and the messages count from 1. The first error
    // ends the loop and is returned; findings made before it stay in the log.
    int32_t CheckDocument(const IxUIDRef &, ZTObjArr &ruleIds, ZTObjArr &results) override {
        for (int32_t i = 0; i < ruleIds.GetCount(); ++i) {
            auto *entry = new Log(m_factory, dvfKeyObj(610), vgbKeyObj(0));
            entry->kind = LogKindElement;
            entry->category = ZTWString(u"Asset order");
            entry->objectText = ZTWString(u"Cover image");
            entry->message.Format(u"Rule %ld: the image is missing.", static_cast<long>(i + 1));
            LongKeyObj key;
            // Ownership of the entry passes to the log with a successful add. Only after a failed
            // one does it still belong here and have to be deleted.
            if (const int32_t rc = LogMgr(m_factory).AddLogEntry(entry, key)) {
                delete entry;
                return rc;
            }
            if (const int32_t rc = results.Add(key))
                return rc;
        }
        return 0;
    }

private:
    DataModelFactory *m_factory;
};

// The slot takes a function without arguments, so the managers a test creates can reach
// CheckSession only through globals.
inline IxModuleManager *g_checkModules = nullptr;
inline IxMsgEventManager *g_checkMessages = nullptr;

IxSessionData CheckSession() {
    IxSessionData data;
    // Reads the global when called, not when the session data is built, so it follows whatever the
    // test has set at that moment.
    data.moduleManager = [] { return g_checkModules; };
    data.msgEventManager = [] { return g_checkMessages; };
    return data;
}

IxDocumentsFacadeHost OpenCheckedDocument() {
    IxDocumentsFacadeHost host;
    // Reports a single open document, and the command below is accepted with 0 without anything
    // being carried out.
    host.IxDocUtils_GetDocCount = [] { return 1; };
    host.IxDocUtils_ScheduleCommand = [](const IxUIDRef &) { return 0; };
    return host;
}

int32_t EntriesOfFile(DataModelFactory *factory, int32_t file) {
    ZTObjArr keys;
    // An EXPECT and not an ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(LogMgr(factory).SelectLogEntries(LogSelector(dvfKeyObj(file), ZTWString()), keys), 0);
    return keys.GetCount();
}

// A job whose setting carries check rules ends with the check's code when the rules find
// something: each finding with the file's project variant and working pages, logged, mailed to
// the sink and then removed from the check log.
TEST_F(ModAutomatOldOutputTest, AJobsCheckRulesThatFindSomethingEndItWithTheFindingsMailed) {
    testsupport::TempFolder mail{"vesk-automat-check-mail"};
    ASSERT_TRUE(mail.Ok());
    fs::create_directories(mail.Local("mail"));
    fs::create_directories(mail.Local("store"));
    servicestest::StandinServer server;
    ASSERT_TRUE(server.Start(
        mail.Path(),
        {"--store", mail.Local("store"), "--smtp-dir", mail.Local("mail"), "--smtp-port-file", mail.Local("smtp.port")},
        {{"VESK_CIPHER_KEY", servicestest::kTestKey}}));
    std::string port;
    // The server writes the port it listens on into this file, so it can be read only after Start.
    // A missing or empty file makes the read fail, and the test stops here.
    ASSERT_TRUE(static_cast<bool>(std::ifstream(mail.Local("smtp.port")) >> port));
    // These settings are not tied to the session and are cleared by hand at the end. They lead the
    // mail to the local server and make its certificate acceptable.
    psys::SetSettingOverride("SMTP_PORT", port);
    psys::SetSettingOverride("TLS_CA_FILE", mail.Local("cert.pem"));
    AutoSettings &s = automat->GetSettings();
    s.SmtpHost = "127.0.0.1";
    s.SmtpLogin = "automat";
    s.SmtpPasswd = "Mail-Pass1";
    s.MailFrom = "Automat <automat@example.org>";
    s.MailURL = "ops@example.org";

    auto modules = std::make_unique<IxModuleManager>();
    auto messages = std::make_unique<IxMsgEventManager>();
    // Both globals must be set before the session slot hands them out and before the rule module
    // is created, since that module goes to the module manager found there.
    g_checkModules = modules.get();
    g_checkMessages = messages.get();
    {
        testsupport::ScopedSlot<IxSessionData> session(IxSessionDataSlot, CheckSession);
        testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, OpenCheckedDocument);
        new CheckRuleModule(factory); // the module manager owns it
        // Leaves the job inserted next as the only one in the queue.
        Sql("DELETE FROM aqu");
        Sql("INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aqulf1i, aqulf2i, "
            "aqutf1c, aquflgi, aqupris, aquwtci) VALUES (9701, 15300201, 11, 'Auto-1', 3, '2020-01-01 08:00:00', 0, "
            "1100, 110, 'EDITOR', 0, 0, 0)");
        // The current job repeats the values of the inserted row. The key 9701 ties them together:
        // the error text of the run is looked for in that row.
        automat->_aCurrJob.Clear();
        automat->_aCurrJob.aqukeyi = 9701;
        automat->_aCurrJob.aqujsekeyi = 15300201;
        automat->_aCurrJob.aqujobs = 11;
        automat->_aCurrJob.aqutrys = 3;
        automat->_aCurrJob.aquwrkc = u"Auto-1";
        automat->_aCurrJob.aqutf1c = u"EDITOR";
        automat->_aCurrDocParam._nDvfKey = 610;
        automat->_aCurrDoc = IxUIDRef(7, 1);
        ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
        AutomatJobSetting *setting = AutomatMgr(factory).GetJobSetting(jseKeyObj(15300201));
        ASSERT_NE(setting, nullptr);

        // Without rules nothing is checked.
        setting->GetAttachedObjects().Reset(0);
        EXPECT_EQ(automat->CheckJobDocument(automat->_aCurrDoc), 0);
        EXPECT_EQ(EntriesOfFile(factory, 610), 0);

        // An earlier finding of another file stays.
        ASSERT_EQ(LogMgr(factory).AddLogEntryNoKey(new Log(factory, dvfKeyObj(611), vgbKeyObj(0))), 0);
        // Two rules, so the module makes two findings, which must arrive together in the log and
        // in the mail.
        ASSERT_EQ(setting->GetAttachedObjects().Add(jseKeyObj(1)), 0);
        ASSERT_EQ(setting->GetAttachedObjects().Add(jseKeyObj(2)), 0);
        // The findings as the rule made them: the file's project variant and working pages.
        ZTObjArr keys, rules;
        ASSERT_EQ(rules.Add(jseKeyObj(1)), 0);
        ASSERT_EQ(CheckRuleModule(factory).CheckDocument(automat->_aCurrDoc, rules, keys), 0);
        // The entry belongs to the log manager, so it is read here and not deleted. Its values
        // must be checked before the entries of file 610 are removed below.
        const auto *made = dynamic_cast<const Log *>(LogMgr(factory).FindLogEntry(*keys.GetAt(0)));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(demosession::S(made->GetVariantName()), "Autumn base");
        EXPECT_EQ(demosession::S(made->GetWorkingPages()), "1 - 4");
        // A document of one page gives that page alone.
        const Log onePage(factory, dvfKeyObj(10801210), vgbKeyObj(0));
        EXPECT_EQ(demosession::S(onePage.GetWorkingPages()), "1");
        EXPECT_EQ(demosession::S(onePage.GetVariantName()), "Nord");
        // Removes the finding made by the direct call above, so that the job starts with an empty
        // check log for its file and reports just what its own run finds.
        ASSERT_EQ(LogMgr(factory).RemoveLogEntries(LogSelector(dvfKeyObj(610), ZTWString())), 0);

        const std::string before = Logged();
        automat->ExecuteJob();
        const std::string added = Logged().substr(before.size());
        EXPECT_EQ(automat->_nJobResult, 0xF0051);
        // Each finding is written as object text, comma and message, and the findings are joined
        // by a line break in the order of the rules.
        EXPECT_NE(
            added.find("Cover image, Rule 1: the image is missing.\r\nCover image, Rule 2: the image is missing."),
            std::string::npos)
            << added;
        EXPECT_NE(added.find(" Error: Document check failed."), std::string::npos) << added;
        EXPECT_EQ(Text("SELECT aquerrc FROM aqu WHERE aqukeyi = 9701"), "Document check failed.");
        EXPECT_EQ(EntriesOfFile(factory, 610), 0);
        EXPECT_EQ(EntriesOfFile(factory, 611), 1);
        // The setting is one of those the manager has loaded, not the test's own, so the rules
        // added to it are taken out again.
        setting->GetAttachedObjects().Reset(0);
    }
    // By now the slots have gone out of scope. The globals are cleared before the managers are
    // destroyed, so they never point to a dead object.
    g_checkModules = nullptr;
    g_checkMessages = nullptr;
    modules.reset();
    messages.reset();
    psys::ClearSettingOverride("SMTP_PORT");
    psys::ClearSettingOverride("TLS_CA_FILE");

    std::vector<fs::path> mails;
    for (const auto &entry : fs::directory_iterator(mail.Local("mail")))
        mails.push_back(entry.path());
    // Exactly one mail for the job, although there are two findings.
    ASSERT_EQ(mails.size(), 1u) << Logged();
    // Binary mode keeps the line ends of the mail as they were stored.
    std::ifstream in(mails[0], std::ios::binary);
    const std::string message(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(message.find("Subject: Document check failed. Auto-1 ("), std::string::npos) << message;
    EXPECT_NE(message.find(", EDITOR, "), std::string::npos) << message;
    EXPECT_NE(message.find("Cover image, Rule 2: the image is missing."), std::string::npos) << message;
}

} // namespace mod_automat_old_output_test
