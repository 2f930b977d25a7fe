// PDF export with named export styles: the style found plain or in brackets, the bleed extents with
// the printer-marks allowance, page and spread ranges, alerts kept quiet, and a failed export that
// leaves nothing that looks like its output.
#include <filesystem>
#include <gtest/gtest.h>

#include <sys/time.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "host/core/InLimitUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/documents/output/InExportUtils.h"
#include "ix/core/IxExportUtils.h"
#include "ix/core/IxTexts.h"
#include "platform/hostsim/io/PdfExport.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CAlert.h"
#include "platform/hostsim/sdk/CResponder.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/ImageFiles.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPdf.h"

namespace in_export_utils_test {

using hostsim::PdfExport;
using hostsim::PdfStyleValues;
using testsupport::HostDriver;

// Turns framework text into a std::string, so that expectations can be written as plain literals
// and printed on failure.
std::string Utf8(const ZTWString &text) {
    return std::string(ZTWStringToUTF8(text).GetText());
}

// A document of six pages (a spread of one, then spreads of two, two and one), with text and a
// filled frame on the first page, and the styles the tests ask for.
struct ExportFixture {
    ExportFixture() {
        doc = host.NewDocument("catalogue");
        host.AddSpread(doc, 2);
        host.AddSpread(doc, 2);
        host.AddSpread(doc, 1);
        const UID text = host.TextFrame(doc, host.LayerOf(doc), PMRect(40, 40, 200, 100));
        host.SetStoryText(doc, host.StoryOf(doc, text), u"Price list");
        host.Frame(doc, host.LayerOf(doc), PMRect(40, 120, 200, 200));
        // The first style exists just in brackets, so asking for it without them tests the bracket
        // lookup. Proof exists in both forms, with a top bleed of 1 plain and 9 in brackets, so
        // the measured bleed tells which one was used.
        PdfStyleValues quality;
        quality.name = u"[High Quality]";
        quality.bleedTop = 3;
        quality.bleedLeft = 5;
        quality.cropMarks = true;
        quality.markLength = 18;
        quality.markOffset = 6;
        EXPECT_TRUE(PdfExport::AddStyle(quality));
        PdfStyleValues proof;
        proof.name = u"Proof";
        proof.bleedTop = 1;
        proof.bleedLeft = 2;
        EXPECT_TRUE(PdfExport::AddStyle(proof));
        PdfStyleValues bracketedProof = proof;
        bracketedProof.name = u"[Proof]";
        bracketedProof.bleedTop = 9;
        EXPECT_TRUE(PdfExport::AddStyle(bracketedProof));
    }
    // Settings for a file in the test's folder, in the Windows form the framework keeps.
    IxPdfExportSettings Settings(const std::string &name, const char16_t *style = u"") {
        // Fields not set here keep their defaults. An empty style name is allowed and makes the
        // export use the host's [High Quality Print].
        IxPdfExportSettings settings;
        std::u16string text;
        EXPECT_TRUE(psys::MapToWindowsPath(folder.Local(name), text));
        EXPECT_EQ(settings.SetPath(ZTWString(text.c_str()), 3), 0);
        settings.SetStyleName(ZTWString(style));
        return settings;
    }
    IxUIDRef Document() const { return UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID())); }
    std::string LastText() {
        ZTWString text;
        InExportUtils::GetLastPdfExportText(text);
        return Utf8(text);
    }
    bool Exists(const std::string &name) { return std::ifstream(folder.Local(name)).good(); }

    // Declared before the host, so it is already recording when the host starts and is destroyed
    // after it.
    testsupport::HexErrorRecorder errors;
    HostDriver host;
    testsupport::TempFolder folder;
    IDataBase *doc = nullptr;
};

// Exports the same document under four style names into one file, so from the second case on the
// export also replaces an earlier output.
TEST(InExportUtilsTest, ANamedStyleIsFoundPlainOrInBracketsAndRecorded) {
    ExportFixture t;
    struct Case {
        const char16_t *given;
        const char *used;
        double left, top;
        std::pair<int, int> firstSheet; // the first spread's page with its bleed and marks
    };
    // In the first case the allowance is 6 + 20 = 26, so left is 5 + 26 = 31 and top 3 + 26 = 29.
    // The opposite sides have no bleed and get 26 alone, which makes the sheet 595 + 31 + 26 = 652
    // wide and 842 + 29 + 26 = 897 high. Proof has no marks: 595 + 2 by 842 + 1.
    const std::vector<Case> cases = {
        // Crop marks: offset + 20 on every side beyond the bleed (left 5, top 3).
        {u"High Quality", "[High Quality]", 5 + 26, 3 + 26, {595 + 31 + 26, 842 + 29 + 26}},
        {u"[High Quality]", "[High Quality]", 31, 29, {652, 897}},
        {u"Proof", "Proof", 2, 1, {597, 843}}, // the plain name comes first
        {u"", "[High Quality Print]", 0, 0, {595, 842}},
    };
    for (const Case &c : cases) {
        const IxPdfExportSettings settings = t.Settings("styled.pdf", c.given);
        ASSERT_EQ(InExportUtils::ExportPdf(t.Document(), settings), 0) << t.errors.All();
        EXPECT_EQ(t.LastText(), c.used);
        EXPECT_DOUBLE_EQ(InExportUtils::GetLastPdfBleedLeft(), c.left) << c.used;
        EXPECT_DOUBLE_EQ(InExportUtils::GetLastPdfBleedTop(), c.top) << c.used;
        const std::string file = t.folder.Local("styled.pdf");
        EXPECT_TRUE(testsupport::QpdfCheck(file));
        EXPECT_EQ(testsupport::QpdfPageCount(file), 4); // four spreads
        EXPECT_EQ(testsupport::PageSizes(file).front(), c.firstSheet) << c.used;
        // The expected name is widened character by character, which is correct because the names
        // are plain ASCII.
        EXPECT_EQ(PdfExport::Runs().back().prefsName, std::u16string(c.used, c.used + std::strlen(c.used)));
    }
    // The command got its file name without extension and the spreads flag.
    EXPECT_EQ(PdfExport::Runs().back().fileName, u"styled");
    EXPECT_EQ(PdfExport::Runs().back().spreads, 1);
    // The earlier output is moved aside under this name during an export; after a success it must
    // be gone.
    EXPECT_FALSE(t.Exists("styled.pdf.previous"));
}

// Crop marks and the other printer's marks each call for their own allowance, and the larger is
// added to the bleed. Color bars stand for the other marks here.
TEST(InExportUtilsTest, ThePrinterMarksAllowanceTakesTheLargerOfTheTwoRules) {
    ExportFixture t;
    struct Case {
        const char16_t *name;
        bool crop, other;
        double length, offset;
        double allowance;
    };
    // The crop rule gives offset + 20 = 26 whatever the mark length. The other rule gives 39 at
    // length 18 and wins; at length 2 it falls below 26, so the crop rule shows through. Without
    // marks the length and offset add nothing.
    const std::vector<Case> cases = {
        {u"none", false, false, 18, 6, 0},
        {u"crop", true, false, 18, 6, 26},
        {u"bars", false, true, 18, 6, 39},
        {u"both, long marks", true, true, 18, 6, 39},
        {u"both, short marks", true, true, 2, 6, 26},
    };
    for (const Case &c : cases) {
        PdfStyleValues v;
        // The table's names carry no brackets and are unique, so each case finds exactly the style
        // added for it.
        v.name = c.name;
        v.bleedLeft = 4;
        v.bleedTop = 7;
        v.cropMarks = c.crop;
        v.colorBars = c.other;
        v.markLength = c.length;
        v.markOffset = c.offset;
        ASSERT_TRUE(PdfExport::AddStyle(v));
        ASSERT_EQ(InExportUtils::ExportPdf(t.Document(), t.Settings("marks.pdf", c.name)), 0);
        // Left and top bleeds differ so that mixing them up would show: with bars alone the
        // results are 4 + 39 = 43 and 7 + 39 = 46.
        EXPECT_DOUBLE_EQ(InExportUtils::GetLastPdfBleedLeft(), 4 + c.allowance) << Utf8(ZTWString(c.name));
        EXPECT_DOUBLE_EQ(InExportUtils::GetLastPdfBleedTop(), 7 + c.allowance) << Utf8(ZTWString(c.name));
    }
}

// The same two indexes count pages or spreads depending on the spreads flag; they start at 0 and
// include both ends.
TEST(InExportUtilsTest, PagesOrSpreadsInTheRangeAreExported) {
    ExportFixture t;
    struct Case {
        int32_t spreads, first, last;
        std::vector<std::pair<int, int>> sizes;
    };
    // Pages 2 to 3 give two single sheets. Spreads 1 to 2 are the two-page ones, each a sheet of 2
    // * 595 = 1190. From spread 3 on just the last spread is left, with one page. An end of 9999
    // is cut to what exists.
    const std::vector<Case> cases = {
        {0, 2, 3, {{595, 842}, {595, 842}}},
        {0, 0, 9999, std::vector<std::pair<int, int>>(6, {595, 842})},
        {1, 1, 2, {{1190, 842}, {1190, 842}}},
        {1, 3, 9999, {{595, 842}}},
    };
    for (const Case &c : cases) {
        // No style is named, and the default one has neither bleed nor marks, so the sheets have
        // the bare page or spread size.
        IxPdfExportSettings settings = t.Settings("range.pdf");
        settings.SetSpreads(c.spreads);
        settings.SetFirst(c.first);
        settings.SetLast(c.last);
        ASSERT_EQ(InExportUtils::ExportPdf(t.Document(), settings), 0);
        EXPECT_EQ(testsupport::PageSizes(t.folder.Local("range.pdf")), c.sizes);
        EXPECT_EQ(PdfExport::Runs().back().spreads, c.spreads ? 1 : 0);
    }
}

TEST(InExportUtilsTest, AMissingStyleNamesItselfAndWritesNothing) {
    ExportFixture t;
    EXPECT_EQ(InExportUtils::ExportPdf(t.Document(), t.Settings("none.pdf", u"Certified")),
              IxErr::PDF_SETTING_NOTEXIST);
    // The error carries the name that was asked for, so a message can tell the user which style is
    // missing.
    EXPECT_EQ(t.errors.Detail(IxErr::PDF_SETTING_NOTEXIST), "Certified");
    EXPECT_FALSE(t.Exists("none.pdf"));
    // The style is looked up before the host's command, so a missing one leaves no run behind and,
    // below, no text for a last export.
    EXPECT_TRUE(PdfExport::Runs().empty());
    EXPECT_EQ(t.LastText(), "");
}

TEST(InExportUtilsTest, AlertsStayQuietDuringTheExportAndTheSettingComesBack) {
    ExportFixture t;
    // Overset text makes the host warn while it exports.
    const UID small = t.host.TextFrame(t.doc, t.host.LayerOf(t.doc), PMRect(300, 40, 330, 52));
    ASSERT_TRUE(t.host.SetStoryText(t.doc, t.host.StoryOf(t.doc, small), u"far too long for the frame"));
    // Both starting values matter: an export that simply turned alerts on again at its end would
    // pass with true and fail with false.
    for (bool before : {true, false}) {
        CAlert::SetShowAlerts(before);
        ASSERT_EQ(InExportUtils::ExportPdf(t.Document(), t.Settings("quiet.pdf")), 0);
        EXPECT_EQ(CAlert::GetShowAlerts(), before);
        const auto alerts = t.host.TakeAlerts();
        // The warning must have been raised, or the test would prove nothing; it is recorded once
        // and marked as not shown.
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_FALSE(alerts[0].shown);
    }
    // The setting is global to the process and the last pass left it off, so it is turned on again
    // for the tests that follow.
    CAlert::SetShowAlerts(true);
}

// What the document flag and the text-limit state were while the host wrote the file.
struct During {
    // The defaults are the opposite of what the test expects during an export, so a responder that
    // never ran cannot pass for one that saw the right state.
    bool flag = false;
    int32_t ignore = 0;
    bool heard = false;
};
// The host creates the responder from its class record, so the test and the responder can exchange
// data just through these globals.
During gDuring;
UIDRef gDocument;

class DuringProvider final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;
    // Names the signal the class below answers to; the host sends it while an export is running.
    uint32_t GetServiceID() override { return hostid::kSignal_16305; }
};

class DuringResponder final : public CResponder {
public:
    using CResponder::CResponder;
    void Respond(ISignalMgr *) override {
        // GetFlag returns whether the flag could be read and puts its value into the last
        // argument, so heard also covers a failed read.
        gDuring.heard = InDocData::GetFlag(gDocument, InDocData::kObserverSuppressed, gDuring.flag);
        gDuring.ignore = InLimitUtils::IgnoreTextLimit::GetIgnore();
    }
};

TEST(InExportUtilsFlagsTest, TheDocumentFlagAndTheTextLimitAreSetForTheExportAndPutBack) {
    // The plug-in's classes before the session exists: it carries the text-limit state.
    testsupport::HexErrorRecorder errors;
    // ExportFixture is not used here because its constructor already makes a document, which would
    // be too early for the class installation below.
    HostDriver host;
    std::string error;
    ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
    auto &rt = hostsim::HostRuntime::Get();
    ASSERT_TRUE(rt.Implementations().Add(
        MakeFactoryRecord<DuringProvider, IK2ServiceProvider>(0xAD0E0, "DuringProvider"), IxPlugin::PluginId));
    ASSERT_TRUE(rt.Implementations().Add(MakeFactoryRecord<DuringResponder, IResponder>(0xAD0E1, "DuringResponder"),
                                         IxPlugin::PluginId));
    // Provider and responder are joined in one class: the host finds it by the provider's service
    // id and then calls its responder.
    rt.Classes().Apply(
        {false, 0xAD0E0, "During", {{IK2ServiceProvider::kDefaultIID, 0xAD0E0}, {IResponder::kDefaultIID, 0xAD0E1}}},
        IxPlugin::PluginId);
    testsupport::TempFolder folder;
    IxPdfExportSettings settings;
    std::u16string text;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("flags.pdf"), text));
    ASSERT_EQ(settings.SetPath(ZTWString(text.c_str()), 3), 0);
    IDataBase *doc = host.NewDocument("flags");
    // Set before the first export, since the responder reads the flag of this document.
    gDocument = UIDRef(doc, doc->GetRootUID());
    struct Case {
        bool flagBefore;
        int32_t ignoreBefore;
    };
    // Each state starts once as already set, so the export has to restore what it found; always
    // clearing at the end would fail the second or the third case.
    for (const Case &c : {Case{false, 0}, Case{true, 0}, Case{false, 1}}) {
        ASSERT_TRUE(InDocData::SetFlag(gDocument, InDocData::kObserverSuppressed, c.flagBefore));
        InLimitUtils::IgnoreTextLimit::SetIgnore(c.ignoreBefore);
        // Cleared for each case, otherwise the values heard in the case before could satisfy the
        // checks.
        gDuring = During();
        ASSERT_EQ(InExportUtils::ExportPdf(UIDRefToIxUIDRef(gDocument), settings), 0) << errors.All();
        ASSERT_TRUE(gDuring.heard);
        EXPECT_TRUE(gDuring.flag);
        EXPECT_EQ(gDuring.ignore, 1);
        // Starts as the opposite of the expected value, so a GetFlag that left it untouched would
        // be noticed.
        bool after = !c.flagBefore;
        ASSERT_TRUE(InDocData::GetFlag(gDocument, InDocData::kObserverSuppressed, after));
        EXPECT_EQ(after, c.flagBefore);
        EXPECT_EQ(InLimitUtils::IgnoreTextLimit::GetIgnore(), c.ignoreBefore);
    }
}

// A stale file from an earlier run at the target must not make a failed export look good.
TEST(InExportUtilsTest, AFailedExportLeavesNoFileThatLooksLikeItsOutput) {
    ExportFixture t;
    struct Case {
        const char *what;
        // An error code and whether the host fails after writing its file; a code of 0 means no
        // failure.
        PdfExport::Fault fault;
        int32_t tolerate;
        int32_t result;
        bool written;
    };
    // Tolerance helps just when there is a file to keep: a failure before writing stays PDF_CREATE
    // even if tolerated, while a failure after writing becomes 0 and the file stays. Untolerated,
    // the written file is removed again.
    const std::vector<Case> cases = {
        {"fails before writing", {0x1234, false}, 0, IxErr::PDF_CREATE, false},
        {"fails before writing, tolerated", {0x1234, false}, 1, IxErr::PDF_CREATE, false},
        {"fails after writing", {0x1234, true}, 0, IxErr::PDF_CREATE, false},
        {"fails after writing, tolerated", {0x1234, true}, 1, 0, true},
        {"succeeds", {0, false}, 0, 0, true},
    };
    for (const Case &c : cases) {
        {
            // The inner block closes the stream, so the stale file is completely on disk before
            // the export starts. It is written again for each case because a failed one moves it
            // away.
            std::ofstream stale(t.folder.Local("out.pdf"));
            stale << "stale output of an earlier run";
        }
        IxPdfExportSettings settings = t.Settings("out.pdf", u"Proof");
        settings.SetTolerateErrors(c.tolerate);
        PdfExport::NextFault() = c.fault;
        EXPECT_EQ(InExportUtils::ExportPdf(t.Document(), settings), c.result) << c.what;
        const std::string file = t.folder.Local("out.pdf");
        // After a failure the target name must be empty: neither the stale file nor a partly good
        // new one may be taken for the output.
        EXPECT_EQ(t.Exists("out.pdf"), c.written) << c.what;
        if (c.written) {
            EXPECT_TRUE(testsupport::QpdfCheck(file)) << c.what;
        }
        // The stale file is kept aside only while nothing replaced it for good.
        EXPECT_EQ(t.Exists("out.pdf.previous"), c.result != 0) << c.what;
        // A tolerated failure is still reported, as a message number after the style name; a
        // failure that was not tolerated adds nothing to the text. The cases share one folder, so
        // the file set aside by the third case must also be gone after the fourth one succeeds.
        if (c.tolerate && c.result == 0 && c.fault.code)
            EXPECT_EQ(t.LastText(), "Proof / message A001E") << c.what;
        else
            EXPECT_EQ(t.LastText(), "Proof") << c.what;
    }
}

// A folder where the file is to go is no earlier output: the export fails and leaves the folder
// and what it holds where they are (never moved aside as ".previous", never replaced by a file);
// so does a folder at the aside name, and the stale file stays. Settings whose path could not be
// formed export nothing.
TEST(InExportUtilsTest, AFolderAtTheTargetIsNeitherMovedNorReplaced) {
    ExportFixture t;
    namespace fs = std::filesystem;
    // The folder has the very name the export is asked to write to, and it holds a file, so moving
    // or replacing it would lose something the checks below look for.
    fs::create_directories(t.folder.Local("Winter flyer"));
    std::ofstream(t.folder.Local("Winter flyer/earlier.pdf")) << "%PDF earlier";
    EXPECT_EQ(InExportUtils::ExportPdf(t.Document(), t.Settings("Winter flyer", u"Proof")), IxErr::PDF_CREATE);
    EXPECT_TRUE(fs::is_directory(t.folder.Local("Winter flyer")));
    EXPECT_TRUE(t.Exists("Winter flyer/earlier.pdf"));
    EXPECT_FALSE(fs::exists(t.folder.Local("Winter flyer.previous")));

    std::ofstream(t.folder.Local("out.pdf")) << "stale output of an earlier run";
    // The aside name is taken by a folder that is not empty, so the stale file cannot be moved
    // there. The export has to give up before it touches out.pdf.
    fs::create_directories(t.folder.Local("out.pdf.previous/inside"));
    EXPECT_EQ(InExportUtils::ExportPdf(t.Document(), t.Settings("out.pdf", u"Proof")), IxErr::PDF_CREATE);
    EXPECT_TRUE(fs::is_directory(t.folder.Local("out.pdf.previous/inside")));
    std::ifstream stale(t.folder.Local("out.pdf"));
    // The empty braces stand for the end-of-stream iterator, so this compares the whole content of
    // the file.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stale), {}), "stale output of an earlier run");

    // Starts from settings with a usable path on purpose. After the refused SetPath the export
    // must return the same error and must not fall back to x.pdf.
    IxPdfExportSettings refused = t.Settings("x.pdf", u"Proof");
    std::u16string text;
    ASSERT_TRUE(psys::MapToWindowsPath(t.folder.Local(std::string(300, 'n') + ".pdf"), text));
    // The file name has 300 letters plus the extension, which is too long to be accepted.
    EXPECT_EQ(refused.SetPath(ZTWString(text.c_str()), 3), ZTErr::FILE_INVALID);
    EXPECT_EQ(InExportUtils::ExportPdf(t.Document(), refused), ZTErr::FILE_INVALID);
    // The iterator does not go into subfolders, so it counts Winter flyer, out.pdf and
    // out.pdf.previous; an x.pdf would make it 4.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.folder.Path()), fs::directory_iterator()), 3)
        << "the two files and the folder of before, nothing new";
}

TEST(InExportUtilsTest, PlacedGraphicsWhoseFilesChangedAreUpdatedBeforeTheExport) {
    ExportFixture t;
    const std::string changed = t.folder.Local("changed.tif"), gone = t.folder.Local("gone.tif");
    // Both files must exist while they are placed, since the links record them as they are now;
    // one is then made newer and the other removed.
    hosttest::WriteTiff(changed, 8, 8, 72);
    hosttest::WriteTiff(gone, 8, 8, 72);
    std::string why;
    const UID a = hostsim::HostImages::MakeContent(
        t.doc, changed, t.host.Frame(t.doc, t.host.LayerOf(t.doc), PMRect(0, 0, 50, 50)), why);
    const UID b = hostsim::HostImages::MakeContent(
        t.doc, gone, t.host.Frame(t.doc, t.host.LayerOf(t.doc), PMRect(0, 60, 50, 110)), why);
    ASSERT_NE(a, kInvalidUID) << why;
    ASSERT_NE(b, kInvalidUID) << why;
    // Access and modification time, far enough ahead to differ from the time recorded when the
    // file was placed. Setting it explicitly avoids waiting for the clock to move on.
    const struct timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
    ASSERT_EQ(utimes(changed.c_str(), later), 0);
    // Removed after placing, so its link is missing and not merely out of date.
    ASSERT_EQ(std::remove(gone.c_str()), 0);
    ASSERT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, a), hostsim::HostImages::kLinkOutOfDate);
    // The changed file's link comes first and is updated; the missing file cancels the export.
    EXPECT_EQ(InExportUtils::ExportPdf(t.Document(), t.Settings("linked.pdf")), 0x9000E);
    // The update made before the cancellation is kept: the first link stays current although no
    // file was exported.
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, a), hostsim::HostImages::kLinkCurrent);
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, b), hostsim::HostImages::kLinkMissing);
    EXPECT_FALSE(std::filesystem::exists(t.folder.Local("linked.pdf")));
    // With the file back the export runs.
    hosttest::WriteTiff(gone, 8, 8, 72);
    // The restored file gets the later time as well, so its link is out of date and the export has
    // to update it, not just find it again.
    ASSERT_EQ(utimes(gone.c_str(), later), 0);
    ASSERT_EQ(InExportUtils::ExportPdf(t.Document(), t.Settings("linked.pdf")), 0);
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, b), hostsim::HostImages::kLinkCurrent);
    EXPECT_TRUE(testsupport::QpdfCheck(t.folder.Local("linked.pdf")));
}

TEST(InExportUtilsTest, EnsuringAStyleCreatesItOnce) {
    ExportFixture t;
    // The answer is 1 or 0. The fixture has no style of this name, so the first call below has to
    // create it.
    EXPECT_EQ(InExportUtils::HasPdfStyle(ZTWString(u"Element")), 0);
    EXPECT_EQ(InExportUtils::HasPdfStyle(ZTWString(u"Proof")), 1);
    EXPECT_EQ(InExportUtils::EnsurePdfStyle(ZTWString(u"Element")), 0);
    EXPECT_EQ(InExportUtils::HasPdfStyle(ZTWString(u"Element")), 1);
    // The second call succeeds as well but adds nothing, which the count of 7 confirms; a
    // duplicate would make it 8.
    EXPECT_EQ(InExportUtils::EnsurePdfStyle(ZTWString(u"Element")), 0);
    InterfacePtr<IPdfStyleRoster> list(t.host.Session(), IPdfStyleRoster::kDefaultIID);
    EXPECT_EQ(list->GetNumStyles(), 7); // three built in, three of the fixture, the new one
    // An empty name cannot be made.
    EXPECT_EQ(InExportUtils::EnsurePdfStyle(ZTWString(u"")), IxErr::PDF_CREATE_STYLE);
    // The new style exports like any other.
    EXPECT_EQ(InExportUtils::ExportPdf(t.Document(), t.Settings("element.pdf", u"Element")), 0);
    EXPECT_EQ(t.LastText(), "Element");
}

// Goes through the framework's calls instead of the host functions, first with an empty slot and
// then with the host routines in it.
TEST(InExportUtilsTest, TheFrameworkKeepsTheLastSettingsAndForwardsToTheHost) {
    ExportFixture t;
    IxPdfExportSettings settings = t.Settings("framework.pdf", u"Proof");
    // Pages instead of spreads, and with the last index at 1 the range is pages 0 and 1, hence the
    // two pages counted below.
    settings.SetSpreads(0);
    settings.SetLast(1);
    {
        testsupport::ScopedSlot slot(IxExportHostSlot);
        // Without the host's export nothing is written, and that is no success.
        EXPECT_EQ(IxExportUtils::ExportPdf(t.Document(), settings), IxErr::PDF_CREATE);
        // The style does exist in the host, but without the routines the framework cannot ask and
        // answers no.
        EXPECT_EQ(IxExportUtils::HasPdfStyle(ZTWString(u"Proof")), 0);
    }
    testsupport::ScopedSlot slot(IxExportHostSlot, InExportUtilsRoutines);
    ASSERT_EQ(IxExportUtils::ExportPdf(t.Document(), settings), 0);
    EXPECT_EQ(testsupport::QpdfPageCount(t.folder.Local("framework.pdf")), 2);
    const IxPdfExportSettings last = IxExportUtils::GetLastPdfExportSettings();
    // The whole settings are compared first; the single fields after it show that the values
    // changed above, not defaults, were kept.
    EXPECT_TRUE(last.IsEqual(settings));
    EXPECT_EQ(last.GetSpreads(), 0);
    EXPECT_EQ(last.GetLast(), 1);
    EXPECT_EQ(Utf8(last.GetStyleName()), "Proof");
    ZTWString text;
    IxExportUtils::GetLastPdfExportText(text);
    EXPECT_EQ(Utf8(text), "Proof");
    // Proof has no printer's marks, so the framework passes on its plain bleeds of 2 and 1 without
    // an allowance.
    EXPECT_DOUBLE_EQ(IxExportUtils::GetLastPdfBleedLeft(), 2);
    EXPECT_DOUBLE_EQ(IxExportUtils::GetLastPdfBleedTop(), 1);
    EXPECT_EQ(IxExportUtils::HasPdfStyle(ZTWString(u"[High Quality]")), 1);
}

} // namespace in_export_utils_test
