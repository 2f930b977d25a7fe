// The export run driven as the host would: idle calls and the documents' messages, with the run
// host of the tests. Real folders and files in a temporary folder: the target folders, the saved
// documents, the images and "logfile.txt".
#include "app/contracts/BatchProp.h"
#include "base/core/object/ZTErrors.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/export/ExportLogFile.h"
#include "modules/export/ModExport.h"
#include "tests/modules/export/ExportRunHostDouble.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace mod_export_run_test {

using exporttest::Contains;
using exporttest::RunHostDouble;
using exporttest::WinPath;
using testsupport::W;
namespace fs = std::filesystem;

// Reads in binary mode, so the byte order mark and the CR LF pairs arrive unchanged for LogLines.
// A file that cannot be opened gives an empty string, which then fails the comparison with the
// expected content.
std::string ReadAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The log's lines without mark and line ends.
std::vector<std::string> LogLines(const std::string &path) {
    std::string bytes = ReadAll(path);
    std::vector<std::string> lines;
    // Searching backwards from position 0 tests the start of the text alone. A log without the
    // UTF-8 mark gives no lines, so a test that expects a line fails on it.
    if (bytes.rfind("\xEF\xBB\xBF", 0) != 0)
        return lines;
    bytes.erase(0, 3);
    for (size_t at = 0; at < bytes.size();) {
        const size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            // A tail without a line end is kept but marked: "a\r\nb" gives "a" and "<no CR LF> b",
            // which no expected line matches. A closing CR LF adds no empty entry, because the
            // position then equals the size and the loop ends.
            lines.push_back("<no CR LF> " + bytes.substr(at));
            break;
        }
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// Gives each test a module with a recording host, print settings for a temporary folder and name
// data for the documents 11 and 12. A test changes settings or host first, then calls StartExport
// with a Queue, lets Drive make the idle calls and finally compares the files, the log and what
// the host recorded.
class ModExportRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        auto owned = std::make_unique<RunHostDouble>(module);
        // The plain pointer is taken before the module receives ownership. It stays usable for as
        // long as the module keeps this host.
        host = owned.get();
        module.SetRunHost(std::move(owned));
        settings.mode = ExportSettings::kModePrint;
        settings.folder = ZTWPath(W(WinPath(folder.Path())), ZTWPath::PLATFORM_PATH_TYPE);
        // The names are found by the document's dvf key. Key 11 has the same first and last page
        // and becomes "WP_3"; key 12 has the pages 4 and 5 and becomes "WP_4-5". With one
        // catalogue variant the folders lie under "Cat1/Complete".
        ExportNameData wp3;
        wp3.firstPage = wp3.lastPage = 3;
        wp3.catalogName = W("Cat1");
        wp3.catalogVariantCount = 1;
        host->names[11] = wp3;
        ExportNameData wp4 = wp3;
        wp4.firstPage = 4;
        wp4.lastPage = 5;
        host->names[12] = wp4;
    }

    // Sets just the action and the dvf key, which is enough here because the names come from the
    // host's table and not from database rows. The order of the keys is the order of the export.
    std::vector<DocParam> Queue(std::initializer_list<int32_t> dvfKeys) {
        std::vector<DocParam> queue;
        for (int32_t key : dvfKeys) {
            DocParam param;
            param._nAction = ModExport::kJobExport;
            param._nDvfKey = key;
            queue.push_back(param);
        }
        return queue;
    }

    // Idle calls until the run ends; false when it does not end.
    bool Drive() {
        // The limit of 100 idle calls turns a run that does not end into a failed assertion
        // instead of a test that hangs.
        for (int32_t tick = 0; tick < 100 && module.IsRunning(); ++tick)
            module.OnIdle();
        return !module.IsRunning();
    }

    std::string Local(const std::string &rel) const { return folder.Local(rel); }

    // Declared before the module and therefore destroyed after it, so the folder outlasts a run
    // that a failed test leaves unfinished.
    testsupport::TempFolder folder{"vesk-export"};
    ModExport module;
    RunHostDouble *host = nullptr;
    ExportSettings settings;
    BatchProp boxes;
};

// A start that is refused for these reasons returns 0, just as a successful one does. The caller
// learns from IsRunning whether a run began.
TEST_F(ModExportRunTest, NothingStartsWithoutDocumentsOrInTranslationMode) {
    EXPECT_EQ(module.StartExport({}, settings, boxes), 0);
    EXPECT_FALSE(module.IsRunning());
    settings.mode = ExportSettings::kModeTranslation;
    EXPECT_EQ(module.StartExport(Queue({11}), settings, boxes), 0);
    EXPECT_FALSE(module.IsRunning());
    EXPECT_FALSE(fs::exists(Local("logfile.txt")));
    EXPECT_TRUE(host->calls.empty());
}

// The log is made in the chosen folder before the run begins, so a missing folder shows up as
// StartExport's own result. The folder is not created on the way, and no document is touched.
TEST_F(ModExportRunTest, AFolderThatTakesNoLogStartsNothing) {
    settings.folder = ZTWPath(W(WinPath(Local("missing"))), ZTWPath::PLATFORM_PATH_TYPE);
    EXPECT_EQ(module.StartExport(Queue({11}), settings, boxes), ZTErr::FILE_DIRNOTF);
    EXPECT_FALSE(module.IsRunning());
    EXPECT_EQ(module.GetStep(), ModExport::kStepNone);
    EXPECT_FALSE(fs::exists(Local("missing")));
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(ModExportRunTest, WithAnErrorTextTheLogTellsAndNoAlertShows) {
    // Gives the error codes a text of the form "message" and the code in hexadecimal. A code with
    // a text goes into the log and not to the host as an error; HowARunEnds has the same failed
    // open without these texts and finds the code in the host's errors.
    testsupport::ErrorRecorder errors(testsupport::ErrorRecorder::Catalogue::HexMessages);
    // The log that cannot be made leaves its explanation with the code.
    ExportSettings missing;
    // A copy takes the bad folder, so the fixture's settings still name the good one for the
    // second start below.
    missing.Assign(settings);
    missing.folder = ZTWPath(W(WinPath(Local("missing"))), ZTWPath::PLATFORM_PATH_TYPE);
    ASSERT_EQ(module.StartExport(Queue({11}), missing, boxes), ZTErr::FILE_DIRNOTF);
    EXPECT_EQ(errors.Context(ZTErr::FILE_DIRNOTF),
              "Copy for print: the logfile could not be created in the selected directory.");

    // The failed open of the first document does not end the run: document 12 is still saved, and
    // the closing alert sends the user to the log.
    host->openFailures[11] = ZTErr::FILE_NOTFOUND;
    ASSERT_EQ(module.StartExport(Queue({11, 12}), settings, boxes), 0);
    ASSERT_TRUE(Drive());
    EXPECT_TRUE(host->errors.empty());
    const std::vector<std::string> lines = LogLines(Local("logfile.txt"));
    EXPECT_TRUE(Contains(lines, "Error: message 7000D"));
    EXPECT_TRUE(fs::exists(Local("Cat1/Complete/WP_4-5/WP_4-5.indd")));
    EXPECT_EQ(host->alerts,
              std::vector<std::string>{"Please read the (error) messages in " + WinPath(Local("logfile.txt")) + "."});
}

TEST_F(ModExportRunTest, TwoDocumentsAreSavedIntoTheirFoldersWithALog) {
    ASSERT_EQ(module.StartExport(Queue({11, 12}), settings, boxes), 0);
    EXPECT_TRUE(module.IsRunning());
    // The export properties exist while the run is going; after its end the same call gives null.
    EXPECT_NE(module.GetExportProperties(), nullptr);
    ASSERT_TRUE(Drive());
    EXPECT_EQ(ReadAll(Local("Cat1/Complete/WP_3/WP_3.indd")), "document 11");
    EXPECT_EQ(ReadAll(Local("Cat1/Complete/WP_4-5/WP_4-5.indd")), "document 12");
    // The full list is compared, so an extra call or another order fails. Each document is closed
    // before the next one is opened, and its images are collected into its folder before it is
    // saved.
    const std::vector<std::string> expectedCalls = {
        "open 11", "prepare", "images " + WinPath(Local("Cat1/Complete/WP_3")),   "save WP 3",   "close 11",
        "open 12", "prepare", "images " + WinPath(Local("Cat1/Complete/WP_4-5")), "save WP 4-5", "close 12"};
    EXPECT_EQ(host->calls, expectedCalls);
    EXPECT_EQ(host->alerts, std::vector<std::string>{"The function was executed successfully."});
    EXPECT_TRUE(host->errors.empty());
    EXPECT_EQ(module.GetExportProperties(), nullptr);

    const std::vector<std::string> lines = LogLines(Local("logfile.txt"));
    // The checks below read up to index 19, so a shorter log has to stop the test here.
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines[0], "");
    // What follows the prefix is left out of the comparison, here and for the closing line with
    // the same prefix.
    EXPECT_EQ(lines[1].rfind("Export: ", 0), 0u);
    // The block covers the indexes 2 to 15, fourteen lines from the empty one to the rule of 60
    // dashes; the first document's lines follow at 16.
    const std::vector<std::string> settingsBlock(lines.begin() + 2, lines.begin() + 16);
    const std::vector<std::string> expectedSettings = {"",
                                                       "Export settings",
                                                       "Mode: Collect for print",
                                                       "Visible: Complete document",
                                                       "Path: " + WinPath(folder.Path()),
                                                       "Current document: No",
                                                       "Use folio: No",
                                                       "Assigned assets: No",
                                                       "Correct file extension: No",
                                                       "Asset info: No",
                                                       "Adjust asset size: No",
                                                       "Remove strikes: No",
                                                       "",
                                                       std::string(60, '-')};
    EXPECT_EQ(settingsBlock, expectedSettings);
    EXPECT_EQ(lines[16], "Open document: dvfkeyi=11");
    EXPECT_EQ(lines[17], "Export document: ");
    EXPECT_EQ(lines[18], WinPath(Local("Cat1/Complete/WP_3/WP_3.indd")));
    EXPECT_EQ(lines[19], std::string(60, '-'));
    // A finished log closes with the rule, an empty line and the "Export: " line. The tests on
    // cancelled runs count back from this same ending.
    EXPECT_EQ(lines[lines.size() - 3], std::string(60, '-'));
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back().rfind("Export: ", 0), 0u);
}

// The receiver of ordinary documents asks for its save step while a run is going, after every
// kind of step the run has pending: the run goes on to its end, and outside a run the step is
// taken as asked.
TEST_F(ModExportRunTest, TheSaveStepOfOrdinaryDocumentsDoesNotStopARun) {
    ASSERT_EQ(module.StartExport(Queue({11, 12}), settings, boxes), 0);
    IModExport &contract = module;
    std::vector<int32_t> pending;
    // Drive is not used because the pending step has to be noted and the foreign step requested
    // between the idle calls.
    for (int32_t tick = 0; tick < 100 && module.IsRunning(); ++tick) {
        pending.push_back(module.GetStep());
        contract.SetStep(ModExport::kStepForeignDocuments);
        EXPECT_EQ(module.GetStep(), pending.back()) << "the run's step stays";
        module.OnIdle();
    }
    EXPECT_FALSE(module.IsRunning());
    // Shows that the request really met each of these three steps; without this check a run that
    // skipped one would pass unnoticed.
    for (const int32_t step : {ModExport::kStepNextDocument, ModExport::kStepPrepare, ModExport::kStepFinish})
        EXPECT_NE(std::find(pending.begin(), pending.end(), step), pending.end()) << step;
    EXPECT_EQ(ReadAll(Local("Cat1/Complete/WP_3/WP_3.indd")), "document 11");
    EXPECT_EQ(ReadAll(Local("Cat1/Complete/WP_4-5/WP_4-5.indd")), "document 12");
    contract.SetStep(ModExport::kStepForeignDocuments);
    EXPECT_EQ(module.GetStep(), ModExport::kStepForeignDocuments);
    // With no run going, a single idle call deals with the step and sets it back to none.
    module.OnIdle();
    EXPECT_EQ(module.GetStep(), ModExport::kStepNone);
}

// The picture connector works in its export mode while each document is prepared, and the
// application's own mode comes back after every step.
TEST_F(ModExportRunTest, EachPrepareStepRunsInThePictureConnectorsExportMode) {
    VeskLayoutAppImpl app;
    // The value 7 differs from the 1 recorded during the prepare steps, so a mode that was not put
    // back would be noticed.
    ASSERT_EQ(app.SetPictureConnectorMode(7), 0);
    module.SetApp(&app);
    ASSERT_EQ(module.StartExport(Queue({11, 12}), settings, boxes), 0);
    ASSERT_TRUE(Drive());
    // One entry for each document, recorded by the host while it prepares it.
    EXPECT_EQ(host->connectorModes, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(app.GetPictureConnectorMode(), 7);
    // The module belongs to the fixture and outlives this local application, so it must let go of
    // the pointer before the test returns.
    module.SetApp(nullptr);
}

TEST_F(ModExportRunTest, ExistingFoldersAndSameNamesLoseNothing) {
    // Data that was there before the run, under the first document's folder name.
    fs::create_directories(Local("Cat1/Complete/WP_3"));
    std::ofstream(Local("Cat1/Complete/WP_3/keep.txt")) << "earlier";
    // Two documents that map to one name.
    host->names[12] = host->names[11];
    host->names[13] = host->names[11];
    // The folder WP_3 is taken already, so the three documents move on to WP_3_2, WP_3_3 and
    // WP_3_4. Just the folder gets the number; the file in it is still called WP_3.indd.
    ASSERT_EQ(module.StartExport(Queue({11, 12, 13}), settings, boxes), 0);
    ASSERT_TRUE(Drive());
    EXPECT_EQ(ReadAll(Local("Cat1/Complete/WP_3/keep.txt")), "earlier");
    EXPECT_FALSE(fs::exists(Local("Cat1/Complete/WP_3/WP_3.indd")));
    EXPECT_EQ(ReadAll(Local("Cat1/Complete/WP_3_2/WP_3.indd")), "document 11");
    EXPECT_EQ(ReadAll(Local("Cat1/Complete/WP_3_3/WP_3.indd")), "document 12");
    EXPECT_EQ(ReadAll(Local("Cat1/Complete/WP_3_4/WP_3.indd")), "document 13");
    const std::vector<std::string> lines = LogLines(Local("logfile.txt"));
    // The line names the folder that was wanted and the one used instead, here for the second
    // document.
    EXPECT_TRUE(Contains(lines, "The folder " + WinPath(Local("Cat1/Complete/WP_3")) +
                                    " exists already; the document goes to " + WinPath(Local("Cat1/Complete/WP_3_3"))));
    // Giving way to another folder does not count as an error, so the run still ends with the
    // success alert.
    EXPECT_EQ(host->alerts, std::vector<std::string>{"The function was executed successfully."});
}

TEST_F(ModExportRunTest, AnAssetListGoesIntoTheCatalogueFolderWhichStays) {
    // In this mode the documents go straight into the folder of the catalogue variant: no
    // "Complete", no folder for each document and no file extension. An existing folder is used as
    // it is, where a print run would move to a numbered one.
    settings.mode = ExportSettings::kModeAssetList;
    host->names[11].catalogVariantName = W("North");
    // With more than one variant in the catalogue the variant's name becomes part of the path,
    // here "Cat1/North".
    host->names[11].catalogVariantCount = 2;
    host->names[12].catalogVariantName = W("North");
    host->names[12].catalogVariantCount = 2;
    fs::create_directories(Local("Cat1/North"));
    std::ofstream(Local("Cat1/North/keep.txt")) << "earlier";
    ASSERT_EQ(module.StartExport(Queue({11, 12}), settings, boxes), 0);
    ASSERT_TRUE(Drive());
    EXPECT_EQ(ReadAll(Local("Cat1/North/keep.txt")), "earlier");
    EXPECT_EQ(ReadAll(Local("Cat1/North/WP_3")), "document 11");
    EXPECT_EQ(ReadAll(Local("Cat1/North/WP_4-5")), "document 12");
    EXPECT_TRUE(Contains(LogLines(Local("logfile.txt")), "Mode: List of asset components"));
    EXPECT_EQ(host->alerts, std::vector<std::string>{"The function was executed successfully."});
}

// Each row runs the documents 11 and 12 with its own module, host and folder, so nothing carries
// over from one ending to the next.
TEST_F(ModExportRunTest, HowARunEnds) {
    struct Case {
        const char *what;
        int32_t failure;  // the open's code of the first document
        bool currentGone; // a current-document run whose document was closed
        bool automation;
        std::vector<std::string> alerts;
        // The codes the host was given to show. In these rows a code that ends the run is listed
        // twice, and one after which the run goes on is listed once. A collect job shows none and
        // hands its code to runEnds instead.
        std::vector<int32_t> errors;
        std::vector<int32_t> runEnds;
        // Tells whether the run went on after the first document: a file that was not found is
        // passed over, while a full disk or a cancel stops the run.
        bool secondExported;
    } cases[] = {
        {"cancel", ZTErr::CMDCANC, false, false, {"You have cancelled the export."}, {}, {}, false},
        {"one failed document", ZTErr::FILE_NOTFOUND, false, false, {"bad"}, {ZTErr::FILE_NOTFOUND}, {}, true},
        {"disk full", ZTErr::FILE_DISKFULL, false, false, {}, {ZTErr::FILE_DISKFULL, ZTErr::FILE_DISKFULL}, {}, false},
        {"collect job stops at any error", ZTErr::FILE_NOTFOUND, false, true, {}, {}, {ZTErr::FILE_NOTFOUND}, false},
        {"current document gone", 0, true, false, {}, {VESKNGERR_DOK_NOTFOUND, VESKNGERR_DOK_NOTFOUND}, {}, false},
        {"current document gone, collect job", 0, true, true, {}, {}, {VESKNGERR_DOK_NOTFOUND}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder out("vesk-export-end");
        ASSERT_TRUE(out.Ok());
        ModExport run;
        auto owned = std::make_unique<RunHostDouble>(run);
        RunHostDouble &runHost = *owned;
        run.SetRunHost(std::move(owned));
        runHost.names = host->names;
        if (c.failure)
            runHost.openFailures[11] = c.failure;
        runHost.currentOpen = !c.currentGone;
        // Both switches are set together, as a collect job of the automation needs the two of them
        // here.
        runHost.automation = runHost.collectJob = c.automation;
        ExportSettings one;
        one.Assign(settings);
        one.folder = ZTWPath(W(WinPath(out.Path())), ZTWPath::PLATFORM_PATH_TYPE);
        // Makes it a run on the current document, which the host then reports as not open. The
        // queue still holds document 12, so its missing file proves that the run stopped.
        if (c.currentGone)
            one.currentDocument = 11;
        ASSERT_EQ(run.StartExport(Queue({11, 12}), one, boxes), 0);
        for (int32_t tick = 0; tick < 100 && run.IsRunning(); ++tick)
            run.OnIdle();
        EXPECT_FALSE(run.IsRunning());
        EXPECT_EQ(run.GetStep(), ModExport::kStepNone);
        std::vector<std::string> alerts = c.alerts;
        // The alert contains the path of the log, which is not known until the folder of this case
        // exists; "bad" holds its place in the table.
        if (!alerts.empty() && alerts[0] == "bad")
            alerts[0] = "Please read the (error) messages in " + WinPath(out.Local("logfile.txt")) + ".";
        EXPECT_EQ(runHost.alerts, alerts);
        EXPECT_EQ(runHost.errors, c.errors);
        EXPECT_EQ(runHost.runEnds, c.runEnds);
        EXPECT_EQ(fs::exists(out.Local("Cat1/Complete/WP_4-5/WP_4-5.indd")), c.secondExported);
        const std::vector<std::string> lines = LogLines(out.Local("logfile.txt"));
        ASSERT_FALSE(lines.empty());
        // The closing line is written for every ending in the table, including the cancelled and
        // the failed ones.
        EXPECT_EQ(lines.back().rfind("Export: ", 0), 0u);
        // Comparing the two truth values checks both directions: the text is in the log after a
        // cancel and is absent after the other endings.
        EXPECT_EQ(Contains(lines, "You have cancelled the export."), c.failure == ZTErr::CMDCANC);
    }
}

TEST_F(ModExportRunTest, TheProgressCountsTheDocumentsAndItsCancelEndsTheRun) {
    exporttest::ProgressDouble progress;
    // The title, then the first document; the second document's line is the user's cancel.
    progress.cancelAt = 3;
    // The host gets the address of a local object, so the run has to be over before the test
    // returns.
    host->progress = &progress;
    ASSERT_EQ(module.StartExport(Queue({11, 12, 11}), settings, boxes), 0);
    // The run opens one level of the progress at its start and closes it at its end, also when it
    // is cancelled; the level is back at 0 below.
    EXPECT_EQ(progress.GetLevel(), 1);
    ASSERT_TRUE(Drive());
    // The number at the end is the percentage in whole numbers: 1 of 3 gives 33 and 2 of 3 gives
    // 66. The third line is the one that cancels, so the third document is not announced.
    EXPECT_EQ(progress.shown,
              (std::vector<std::string>{"Export 0", "Export document 1 of 3 33", "Export document 2 of 3 66"}));
    EXPECT_EQ(progress.GetLevel(), 0);
    // What was saved before the cancel stays. The second document was cancelled before its folder
    // was made.
    EXPECT_TRUE(fs::exists(Local("Cat1/Complete/WP_3/WP_3.indd")));
    EXPECT_FALSE(fs::exists(Local("Cat1/Complete/WP_4-5")));
    EXPECT_EQ(host->alerts, std::vector<std::string>{"You have cancelled the export."});
    EXPECT_TRUE(host->errors.empty());
    const std::vector<std::string> lines = LogLines(Local("logfile.txt"));
    ASSERT_GE(lines.size(), 5u);
    // Counted from the end: an empty line, the cancel text, the rule, an empty line and the
    // closing "Export: " line.
    EXPECT_EQ(lines[lines.size() - 5], "");
    EXPECT_EQ(lines[lines.size() - 4], "You have cancelled the export.");
    EXPECT_EQ(lines[lines.size() - 3], std::string(60, '-'));
}

// A cancel's code is logged like any error when it has a text; the run still ends as a cancel,
// without error alert. An interrupted database operation ends the same way.
TEST_F(ModExportRunTest, ACancelsTextGoesIntoTheLogBeforeTheCancelledEnd) {
    testsupport::ErrorRecorder errors(testsupport::ErrorRecorder::Catalogue::HexMessages);
    for (const int32_t code : {ZTErr::CMDCANC, ZTErr::SQL_USRCANCEL}) {
        SCOPED_TRACE(code);
        testsupport::TempFolder out("vesk-export-cancel");
        ASSERT_TRUE(out.Ok());
        ModExport run;
        auto owned = std::make_unique<RunHostDouble>(run);
        RunHostDouble &runHost = *owned;
        run.SetRunHost(std::move(owned));
        runHost.names = host->names;
        runHost.openFailures[11] = code;
        ExportSettings one;
        one.Assign(settings);
        one.folder = ZTWPath(W(WinPath(out.Path())), ZTWPath::PLATFORM_PATH_TYPE);
        ASSERT_EQ(run.StartExport(Queue({11, 12}), one, boxes), 0);
        for (int32_t tick = 0; tick < 100 && run.IsRunning(); ++tick)
            run.OnIdle();
        ASSERT_FALSE(run.IsRunning());
        EXPECT_EQ(runHost.alerts, std::vector<std::string>{"You have cancelled the export."});
        EXPECT_TRUE(runHost.errors.empty());
        // A document whose open failed is not closed, and the second one is not opened.
        EXPECT_EQ(runHost.calls, std::vector<std::string>{"open 11"});
        char hex[32];
        // Builds the line the recorder's text leads to, in capital hexadecimal digits without
        // leading zeros; 0x7000D would give "Error: message 7000D".
        std::snprintf(hex, sizeof hex, "Error: message %X", static_cast<unsigned>(code));
        const std::vector<std::string> lines = LogLines(out.Local("logfile.txt"));
        ASSERT_GE(lines.size(), 6u);
        // The error's line stands directly before the empty line that introduces the cancel text,
        // so it is the sixth from the end.
        EXPECT_EQ(lines[lines.size() - 6], hex);
        EXPECT_EQ(lines[lines.size() - 5], "");
        EXPECT_EQ(lines[lines.size() - 4], "You have cancelled the export.");
    }
}

TEST_F(ModExportRunTest, ACurrentDocumentGetsTheBoxCommandsItsClassesNeed) {
    settings.currentDocument = 11;
    // 49 is 32 + 16 + 1. The run adds the bit 4, so 53 is what is stored and what the box command
    // receives.
    boxes._nVisibleBoxes = 49;
    host->whiteMessages = {"Box 7 stays coloured"};
    ASSERT_EQ(module.StartExport(Queue({11}), settings, boxes), 0);
    ASSERT_TRUE(Drive());
    ASSERT_GE(host->calls.size(), 4u);
    // The current document is looked up among the open ones and not opened by the run.
    EXPECT_EQ(host->calls[0], "find 11");
    // The document keeps the adjusted classes before the commands run on it.
    EXPECT_EQ(host->calls[1], "store 11 53");
    EXPECT_EQ(host->calls[2], "boxes 53 hide");
    EXPECT_EQ(host->calls[3], "prepare");
    EXPECT_TRUE(fs::exists(Local("Cat1/Complete/WP_3/WP_3.indd")));
    const std::vector<std::string> lines = LogLines(Local("logfile.txt"));
    EXPECT_TRUE(Contains(lines, "Box 7 stays coloured"));
    EXPECT_TRUE(Contains(lines, "Current document: Yes"));
    EXPECT_TRUE(Contains(lines, "Visible: Only local components"));
    // A message of the white command makes the run unclean.
    ASSERT_EQ(host->alerts.size(), 1u);
    EXPECT_EQ(host->alerts[0].rfind("Please read the (error) messages in ", 0), 0u);
}

// The current document is open but its Document is not loaded: the run ends with "Document
// could not be found." before any box command, and nothing is saved.
TEST_F(ModExportRunTest, ACurrentDocumentWithoutItsDocumentEndsTheRunBeforeTheBoxCommands) {
    testsupport::ErrorRecorder errors(testsupport::ErrorRecorder::Catalogue::HexMessages);
    settings.currentDocument = 11;
    // 23 is 16 + 4 + 2 + 1. It already contains the bit 4 that 49 lacks in the test above, so it
    // is stored unchanged.
    boxes._nVisibleBoxes = 23;
    host->documentLoaded = false;
    ASSERT_EQ(module.StartExport(Queue({11}), settings, boxes), 0);
    ASSERT_TRUE(Drive());
    // The list ends after the store: no box command, prepare or save follows.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"find 11", "store 11 23"}));
    // The code's text goes to the log; the end shows the code.
    EXPECT_EQ(host->errors, std::vector<int32_t>{VESKNGERR_DOK_NOTFOUND});
    EXPECT_TRUE(host->alerts.empty());
    EXPECT_TRUE(Contains(LogLines(Local("logfile.txt")), "Error: message E003D"));
    // The run ends before any target folder is made, so not even the catalogue's folder exists.
    EXPECT_FALSE(fs::exists(Local("Cat1")));
}

TEST_F(ModExportRunTest, ImagesGoToTheFileServerAndAFailedOneStaysLocal) {
    module.SetConfiguration(ZTWString(), W("/vfs/export/"), 1);
    host->pictureLogging = true;
    host->images = {{"a.tif", 501}, {"b.eps", 502}};
    // Fails the second image after the first has been sent, so that one run shows both outcomes.
    host->sendFailures[502] = ZTErr::FILE_NOTFOUND;
    ASSERT_EQ(module.StartExport(Queue({11}), settings, boxes), 0);
    ASSERT_TRUE(Drive());
    // The path on the server is the configured folder followed by the same relative path the image
    // has below the local target folder.
    EXPECT_EQ(host->sent, std::vector<std::string>{"/vfs/export/Cat1/Complete/WP_3/a.tif"});
    EXPECT_TRUE(Contains(host->calls, "send 501 4 /vfs/export/Cat1/Complete/WP_3/a.tif"));
    // The local copy is removed once the image has been sent. The image whose transfer failed
    // keeps its file and content, and the log names it.
    EXPECT_FALSE(fs::exists(Local("Cat1/Complete/WP_3/a.tif")));
    EXPECT_EQ(ReadAll(Local("Cat1/Complete/WP_3/b.eps")), "image 502");
    const std::vector<std::string> lines = LogLines(Local("logfile.txt"));
    EXPECT_TRUE(Contains(lines, " => VFS export"));
    EXPECT_TRUE(Contains(lines, "VFS export of image: /vfs/export/Cat1/Complete/WP_3/a.tif (501)"));
    EXPECT_TRUE(Contains(lines, "The local copy of the image stays: " + WinPath(Local("Cat1/Complete/WP_3/b.eps"))));
    EXPECT_FALSE(Contains(lines, "VFS export of image: /vfs/export/Cat1/Complete/WP_3/b.eps"));
    EXPECT_TRUE(Contains(lines, " <= VFS export"));
    EXPECT_TRUE(Contains(lines, "Image types / export modes"));
    EXPECT_EQ(host->errors, std::vector<int32_t>{ZTErr::FILE_NOTFOUND});
}

TEST_F(ModExportRunTest, WithoutFileServerFolderImagesStayAndNoTransferIsLogged) {
    host->images = {{"a.tif", 501}};
    // The switch is on as in the test above, so the absence of transfer lines is due to the
    // missing server folder and not to the logging.
    host->pictureLogging = true;
    ASSERT_EQ(module.StartExport(Queue({11}), settings, boxes), 0);
    ASSERT_TRUE(Drive());
    EXPECT_TRUE(host->sent.empty());
    EXPECT_EQ(ReadAll(Local("Cat1/Complete/WP_3/a.tif")), "image 501");
    EXPECT_FALSE(Contains(LogLines(Local("logfile.txt")), "VFS export"));
}

// The automation's collect job through the module's contract: a list or mode the run does not take
// starts nothing (the automation then ends the job itself), the settings reach the run as given, a
// run in hand is never cut off, and the run's end goes back to the automation.
TEST_F(ModExportRunTest, TheAutomationsCollectStartsOnlyAPrintRunAndGetsItsEnd) {
    IModExport &contract = module;
    ExportSettings collect;
    collect.Reset();
    collect.folder = ZTWPath(W(WinPath(folder.Path())), ZTWPath::PLATFORM_PATH_TYPE);
    collect.useFolio = 1;
    collect.exportAssignedAssets = 1;
    collect.removeStrikes = 1;
    collect.imageTypeModes = {{W("<none>"), 4}};
    struct Case {
        const char *what;
        std::vector<DocParam> documents;
        int32_t mode;
        std::string folder;
        // The first two refusals return 0 as well, so the result alone does not tell the
        // automation that nothing started; IsRunning does.
        int32_t result;
    };
    const Case refused[] = {
        {"no document", {}, 0, "", 0},
        {"translation mode", Queue({11}), ExportSettings::kModeTranslation, "", 0},
        {"folder that takes no log", Queue({11}), 0, "missing", ZTErr::FILE_DIRNOTF},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.what);
        // Each case changes its own copy, so the real start below still has the good folder and
        // mode.
        ExportSettings tried = collect;
        tried.mode = c.mode;
        if (!c.folder.empty())
            tried.folder = ZTWPath(W(WinPath(Local(c.folder))), ZTWPath::PLATFORM_PATH_TYPE);
        EXPECT_EQ(contract.StartExport(c.documents, tried, boxes), c.result);
        EXPECT_FALSE(contract.IsRunning());
    }
    // None of the refused starts reached the host, not even to open a document.
    EXPECT_TRUE(host->calls.empty());

    // In automation mode the pictures' lines are logged.
    host->automation = host->collectJob = host->pictureLogging = true;
    ASSERT_EQ(contract.StartExport(Queue({11, 12}), collect, boxes), 0);
    ASSERT_TRUE(module.IsRunning());
    EXPECT_EQ(module.GetSettings().useFolio, 1);
    EXPECT_EQ(module.GetSettings().exportAssignedAssets, 1);
    EXPECT_EQ(module.GetSettings().removeStrikes, 1);
    EXPECT_EQ(module.GetSettings().imageTypeModes, collect.imageTypeModes);
    // A second job's start while the first runs leaves the first one's queue alone.
    EXPECT_EQ(contract.StartExport(Queue({13}), collect, boxes), IModExport::kErrNotStarted);
    // The refused start carried document 13. A count of 2 shows that it neither replaced nor
    // extended the queue in hand.
    EXPECT_EQ(module.GetQueuedCount(), 2);
    ASSERT_TRUE(Drive());
    // The end is reported once, with 0 for a run without errors.
    EXPECT_EQ(host->runEnds, std::vector<int32_t>{0});
    EXPECT_EQ(ReadAll(Local("Cat1/Complete/WP_3/WP_3.indd")), "document 11");
    EXPECT_EQ(ReadAll(Local("Cat1/Complete/WP_4-5/WP_4-5.indd")), "document 12");
    EXPECT_TRUE(Contains(LogLines(Local("logfile.txt")), "<none> / With FPO assets"));
}

} // namespace mod_export_run_test
