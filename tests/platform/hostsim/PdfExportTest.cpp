// The host's PDF export command and the session's export styles, read from the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/io/PdfExport.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/sdk/CResponder.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/Clock.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPdf.h"

namespace pdf_export_test {

using hostsim::PdfExport;
using testsupport::HostDriver;

// VESK_HOSTSIM_PROFILE names the folder for the test's life.
struct Profile {
    // Copies the value found before overwriting it, so the destructor can put it back. The tests
    // construct this guard ahead of their HostDriver: the session then starts with the folder
    // already named, and reverse destruction takes the host down before the variable changes
    // again.
    explicit Profile(const std::string &folder) {
        // The text is copied into a string because the pointer from getenv need not stay valid
        // once setenv changes the same variable.
        if (const char *old = std::getenv("VESK_HOSTSIM_PROFILE"))
            previous = old;
        setenv("VESK_HOSTSIM_PROFILE", folder.c_str(), 1);
    }
    ~Profile() {
        // A variable that was unset and one that was set to the empty string both leave this
        // empty, so both end up unset.
        if (previous.empty())
            unsetenv("VESK_HOSTSIM_PROFILE");
        else
            setenv("VESK_HOSTSIM_PROFILE", previous.c_str(), 1);
    }
    std::string previous;
};

// Queries the session on every call, so a test that resets the host has to call it again to reach
// the new session's roster.
InterfacePtr<IPdfStyleRoster> Styles(HostDriver &host) {
    return InterfacePtr<IPdfStyleRoster>(host.Session(), IPdfStyleRoster::kDefaultIID);
}

// Runs the export command on the document's spreads into the file.
ErrorCode Export(IDataBase *doc, const std::string &path, bool spreads = true) {
    // The command carries its arguments as interfaces on itself. Both are queried from it and
    // filled before ProcessCommand runs, since nothing else is handed over with the call.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_2505));
    InterfacePtr<ISysFileValue> file(cmd.get(), ISysFileValue::kDefaultIID);
    InterfacePtr<IExportOutputTargets> output(cmd.get(), IExportOutputTargets::kDefaultIID);
    file->SetSysFile(IDFile(path));
    UIDList items(doc);
    // Items follow the order of the spreads, and within a spread the order of its pages. For a
    // one-page spread followed by a two-page spread this gives two items with spreads set and
    // three without.
    for (UID s : hostsim::HostLayout::GetSpreads(doc)) {
        if (spreads)
            items.Append(s);
        else
            for (UID p : hostsim::HostLayout::GetPages(doc, s))
                items.Append(p);
    }
    output->SetOutputItems(items);
    // The flag has to agree with the kind of UIDs collected above: 1 goes with spread UIDs, 0 with
    // page UIDs.
    output->SetOutputSpreads(spreads ? 1 : 0);
    // The name is the same whatever the path is, so a run's fileName shows this value and not the
    // name of the file on disk.
    output->SetOutputFileName(PMString("book", PMString::kNoTranslate));
    return CmdUtils::ProcessCommand(cmd.get());
}

TEST(PdfExportTest, TheCommandWritesTheItemsWithTheCurrentSettings) {
    HostDriver host;
    testsupport::TempFolder folder;
    IDataBase *doc = host.NewDocument("book");
    // The new document already has a spread of one page; this adds a second spread with two pages.
    ASSERT_NE(host.AddSpread(doc, 2), kInvalidUID);
    const std::string path = folder.Local("book.pdf");
    ASSERT_EQ(Export(doc, path), kSuccess);
    EXPECT_TRUE(testsupport::QpdfCheck(path));
    // Each spread becomes one PDF page. The second is as wide as its two pages side by side, 2 x
    // 595 = 1190, at the same height.
    EXPECT_EQ(testsupport::PageSizes(path), (std::vector<std::pair<int, int>>{{595, 842}, {1190, 842}}));
    ASSERT_EQ(PdfExport::Runs().size(), 1u);
    // Export puts no style on the command, so the recorded name is that of the session's current
    // settings.
    EXPECT_EQ(PdfExport::Runs()[0].prefsName, u"[High Quality Print]");
    EXPECT_EQ(PdfExport::Runs()[0].fileName, u"book");
    EXPECT_EQ(PdfExport::Runs()[0].spreads, 1);
    EXPECT_TRUE(host.TakeAlerts().empty());

    // Pages: one PDF page each; a fault before writing leaves no file and fails.
    const std::string pages = folder.Local("pages.pdf");
    ASSERT_EQ(Export(doc, pages, false), kSuccess);
    // The spreads hold 1 + 2 pages, and each is an item of its own now.
    EXPECT_EQ(testsupport::QpdfPageCount(pages), 3);
    PdfExport::NextFault() = {0x1234, false};
    const std::string failed = folder.Local("failed.pdf");
    EXPECT_NE(Export(doc, failed), kSuccess);
    // The fault's number arrives as the global error code. The command's own result is only
    // checked for not being a success.
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 0x1234);
    EXPECT_FALSE(std::ifstream(failed).good());
    // A fault after writing leaves the file behind the failure.
    PdfExport::NextFault() = {0x1234, true};
    // The path is the one that was just found missing, so the file checked next can only come from
    // this run.
    EXPECT_NE(Export(doc, failed), kSuccess);
    EXPECT_TRUE(testsupport::QpdfCheck(failed));
    // A fault for two runs fails both and then lets the export write again.
    PdfExport::NextFault() = {0x1234, false, 2};
    const std::string again = folder.Local("again.pdf");
    EXPECT_NE(Export(doc, again, false), kSuccess);
    EXPECT_NE(Export(doc, again, false), kSuccess);
    EXPECT_FALSE(std::ifstream(again).good());
    // Nothing in the test clears the global error or the fault in between, so this success also
    // shows that two failed runs do not block a third.
    EXPECT_EQ(Export(doc, again, false), kSuccess);
    EXPECT_EQ(testsupport::QpdfPageCount(again), 3);
}

// What a responder to the export signals heard: the signal, the format, the exported object's class
// and whether the file was there yet.
struct Heard {
    // Filled once per signal by ExportResponder. The defaulted comparison goes through all four
    // fields, which lets a test compare the whole sequence with one expectation.
    uint32_t signal;
    std::string format;
    ClassID objectClass;
    bool fileThere;
    bool operator==(const Heard &) const = default;
};
// Global because the host creates the responder through its factory record and the test holds no
// pointer to it. Entries pile up until a test clears them.
std::vector<Heard> gHeard;
// The path the responder probes on each signal. It has to be set before the export starts, or
// fileThere describes another file.
std::string gWatched;

// Names the signals that the responder on the same class wants to hear. One provider covers both
// the signal before the writing and the one after it, so it reports multiple IDs and lists them.
class ExportProvider final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;
    bool16 HasMultipleIDs() const override { return 1; }
    // Appends to the caller's list and leaves alone what is already in it.
    void GetServiceIDs(ServiceIDList &ids) override {
        ids.push_back(hostid::kSignal_16305);
        ids.push_back(hostid::kSignal_16306);
    }
};

class ExportResponder final : public CResponder {
public:
    using CResponder::CResponder;
    // Records what can be seen at the moment of the signal. If the manager offers no export data,
    // the format stays empty and the class is kInvalidClass, so the test fails on a comparison
    // instead of a null pointer.
    void Respond(ISignalMgr *manager) override {
        InterfacePtr<IExportSignalData> data(manager, IExportSignalData::kDefaultIID);
        gHeard.push_back({manager->GetServiceID(), data ? data->GetFormatName().GetUTF8String() : std::string(),
                          data && data->GetExportedObject() ? ::GetClass(data->GetExportedObject()) : kInvalidClass,
                          std::ifstream(gWatched).good()});
    }
};

TEST(PdfExportTest, TheExportSignalsGoOutAroundTheWritingWithTheExportData) {
    HostDriver host;
    testsupport::TempFolder folder;
    auto &rt = host.Host();
    // The two implementations are added before the class, whose interface list refers to them by
    // id. The number 0xAD03D serves twice, as the provider's implementation id and as the class
    // id, which go into separate tables.
    rt.Implementations().Add(MakeFactoryRecord<ExportProvider, IK2ServiceProvider>(0xAD03D, "ExportProvider"), 0xAD200);
    rt.Implementations().Add(MakeFactoryRecord<ExportResponder, IResponder>(0xAD03C, "ExportResponder"), 0xAD200);
    rt.Classes().Apply({false,
                        0xAD03D,
                        "ExportResponders",
                        {{IK2ServiceProvider::kDefaultIID, 0xAD03D}, {IResponder::kDefaultIID, 0xAD03C}}},
                       0xAD200);
    IDataBase *doc = host.NewDocument("signals");
    // Cleared after the document is made, so that only signals from the export are counted.
    gHeard.clear();
    gWatched = folder.Local("signals.pdf");
    ASSERT_EQ(Export(doc, gWatched), kSuccess);
    // The last field brackets the writing: the first signal finds no file yet, the second finds it
    // complete enough to open. The exported object is the document itself, although the items
    // passed were spreads.
    EXPECT_EQ(gHeard, (std::vector<Heard>{{hostid::kSignal_16305, "PDF", hostsim::kDocumentClass, false},
                                          {hostid::kSignal_16306, "PDF", hostsim::kDocumentClass, true}}));
    // A failed export is announced all the same.
    gHeard.clear();
    PdfExport::NextFault() = {0x1234, false};
    gWatched = folder.Local("failed.pdf");
    EXPECT_NE(Export(doc, gWatched), kSuccess);
    // Only the number is compared: both signals still come when the fault strikes before the
    // writing.
    EXPECT_EQ(gHeard.size(), 2u);
}

TEST(PdfExportTest, OversetTextWarnsDuringTheExport) {
    HostDriver host;
    testsupport::TempFolder folder;
    IDataBase *doc = host.NewDocument("overset");
    // The frame is 60 wide and 12 high. The ten digits fit into it, while the nineteen characters
    // set later do not.
    const UID frame = host.TextFrame(doc, host.LayerOf(doc), PMRect(0, 0, 60, 12));
    ASSERT_TRUE(host.SetStoryText(doc, host.StoryOf(doc, frame), u"0123456789"));
    ASSERT_EQ(Export(doc, folder.Local("fits.pdf")), kSuccess);
    // TakeAlerts empties the list as it returns it, so the alerts read after the second export
    // belong to that export alone.
    EXPECT_TRUE(host.TakeAlerts().empty());
    ASSERT_TRUE(host.SetStoryText(doc, host.StoryOf(doc, frame), u"0123456789 and more"));
    // Overset text is a warning only: the export still succeeds.
    ASSERT_EQ(Export(doc, folder.Local("overset.pdf")), kSuccess);
    const auto alerts = host.TakeAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].kind, "warning");
    EXPECT_EQ(alerts[0].text, "The document contains overset text.");
}

TEST(PdfExportTest, ADeletedTextFrameTakesItsStoryAlongUnlessAnotherFrameShowsIt) {
    HostDriver host;
    testsupport::TempFolder folder;
    IDataBase *doc = host.NewDocument("orphans");
    // The three frames lie apart at heights 0, 100 and 200. This one gets a story too long for it,
    // and the other two will share a story.
    const UID overset = host.TextFrame(doc, host.LayerOf(doc), PMRect(0, 0, 60, 12));
    const UID story = host.StoryOf(doc, overset);
    ASSERT_TRUE(host.SetStoryText(doc, story, u"0123456789 and more"));
    const UID first = host.TextFrame(doc, host.LayerOf(doc), PMRect(0, 100, 60, 112));
    const UID second = host.TextFrame(doc, host.LayerOf(doc), PMRect(0, 200, 60, 212));
    ASSERT_TRUE(hostsim::HostText::ThreadFrames(doc, first, second));
    // Asked for after the threading, so that it is the story both frames show from then on.
    const UID threaded = host.StoryOf(doc, first);
    // These 21 characters are too many for one frame of this size but fit the two threaded ones,
    // so the overset frame is the only source of a warning.
    ASSERT_TRUE(host.SetStoryText(doc, threaded, u"0123456789 0123456789"));
    ASSERT_EQ(Export(doc, folder.Local("before.pdf")), kSuccess);
    ASSERT_EQ(host.TakeAlerts().size(), 1u);

    // The overset frame goes, and its story with it in the same step: no warning for text that
    // nothing shows.
    ASSERT_TRUE(host.Delete(doc, {overset}));
    EXPECT_FALSE(doc->IsValidUID(story));
    // The whole list is compared, which shows that the deletion took one story and left the
    // threaded one in place.
    EXPECT_EQ(hostsim::HostText::GetStories(doc), std::vector<UID>{threaded});
    ASSERT_EQ(Export(doc, folder.Local("after.pdf")), kSuccess);
    EXPECT_TRUE(host.TakeAlerts().empty());
    // One undo brings both back.
    ASSERT_TRUE(host.Undo(doc));
    EXPECT_TRUE(doc->IsValidUID(overset));
    ASSERT_TRUE(doc->IsValidUID(story));
    // The objects return under their old UIDs and the frame still points to the same story, so the
    // constants taken before the deletion can be used again.
    EXPECT_EQ(host.StoryOf(doc, overset), story);
    // The prefix length is that of the text set above, 10 + 1 + 3 + 1 + 4 = 19; whatever the story
    // holds behind it is not compared.
    EXPECT_EQ(hostsim::HostText::GetText(doc, story).substr(0, 19), u"0123456789 and more");
    ASSERT_EQ(Export(doc, folder.Local("undone.pdf")), kSuccess);
    EXPECT_EQ(host.TakeAlerts().size(), 1u);

    // A story another frame still shows stays, whole.
    ASSERT_TRUE(host.Delete(doc, {second}));
    EXPECT_TRUE(doc->IsValidUID(threaded));
    EXPECT_EQ(hostsim::HostText::GetText(doc, threaded).substr(0, 21), u"0123456789 0123456789");
    // The thread shrinks to the first frame, while the text keeps its 21 characters even though
    // one frame cannot show them all.
    EXPECT_EQ(hostsim::HostText::GetStoryFrames(doc, threaded).size(), 1u);
}

TEST(PdfExportTest, StylesComeFromTheProfileAndNewOnesAreStoredThere) {
    testsupport::TempFolder folder;
    Profile profile(folder.Local(""));
    {
        // The file is written before the HostDriver exists, because the session takes its styles
        // from it. The block closes the stream, so the lines are on disk by then.
        std::ofstream out(PdfExport::ProfileFile());
        // Fields are separated by tabs: the kind, the name, four bleed values, a row of mark
        // switches, then mark length and mark offset. The second line lacks the values and is
        // dropped without ending the reading, so two styles remain.
        out << "style\t[Proof]\t1\t2\t3\t4\t10010\t12\t5\n"
               "style\tbroken line\n"
               "style\tCertified\t0\t0\t0\t0\t00000\t18\t6\n"
               "current\tCertified\n";
    }
    HostDriver host;
    {
        // The block releases every interface taken from this session before the host is reset
        // further down.
        InterfacePtr<IPdfStyleRoster> styles = Styles(host);
        ASSERT_TRUE(styles);
        ASSERT_EQ(styles->GetNumStyles(), 2);
        EXPECT_EQ(styles->GetNthStyleName(0).GetUTF16(), u"[Proof]");
        EXPECT_EQ(styles->GetStyleIndexByName(PMString("Certified")), 1);
        // Names are compared with their brackets, so "Proof" does not find "[Proof]"; -1 means
        // there is no such style.
        EXPECT_EQ(styles->GetStyleIndexByName(PMString("Proof")), -1);
        InterfacePtr<ICurrentPdfSettings> current(host.Session(), ICurrentPdfSettings::kDefaultIID);
        // The "current" line decides, not the order: Certified is the second style.
        EXPECT_EQ(current->GetPrefsName().GetUTF16(), u"Certified");

        const UIDRef proof = styles->GetNthStyleRef(0);
        // The cast and the interface id have to name the same interface, because Instantiate hands
        // back a pointer that carries no type of its own.
        InterfacePtr<IPdfStyleSettings> prefs(static_cast<IPdfStyleSettings *>(
            proof.GetDataBase()->Instantiate(proof.GetUID(), IPdfStyleSettings::kDefaultIID)));
        ASSERT_TRUE(prefs);
        // Different numbers in the four bleed fields make a mix-up visible: the top is the first
        // of them, 1, and the left is the third, 3.
        EXPECT_EQ(prefs->GetBleedTop(), 1);
        EXPECT_EQ(prefs->GetBleedLeft(), 3);
        EXPECT_TRUE(prefs->GetCropMarks());
        EXPECT_FALSE(prefs->GetBleedMarks());
        EXPECT_TRUE(prefs->GetColorBars());
        EXPECT_EQ(prefs->GetMarkLength(), 12);
        EXPECT_EQ(prefs->GetMarkOffset(), 5);

        // A new style takes the current settings' values; stored, the profile holds it.
        EXPECT_NE(styles->CreateStyle(PMString("Certified")), 0);
        // A name that would break the profile's lines is refused.
        EXPECT_NE(styles->CreateStyle(PMString("two\nlines")), 0);
        // A tab ends a field, so such a name would push every value behind it one place along when
        // the line is read again.
        EXPECT_NE(styles->CreateStyle(PMString("tab\tbed")), 0);
        ASSERT_EQ(styles->CreateStyle(PMString("Element")), 0);
        const int32_t element = styles->GetStyleIndexByName(PMString("Element"));
        // CreateStyle returns 0 on success and puts the new style last, here behind indexes 0 and
        // 1.
        ASSERT_EQ(element, 2);
        EXPECT_EQ(styles->GetStyleState(element, 0), 1);
        // State 1 tells whether the profile holds the style. It is 0 for a style just created, 1
        // for one read from the file, and turns to 1 with StoreStyle.
        EXPECT_EQ(styles->GetStyleState(element, 1), 0);
        EXPECT_EQ(styles->GetStyleState(0, 1), 1);
        styles->StoreStyle(element);
        EXPECT_EQ(styles->GetStyleState(element, 1), 1);
    }

    // The next session reads it back.
    host.Host().Reset();
    InterfacePtr<IPdfStyleRoster> again = Styles(host);
    // The two valid styles and the stored one; the broken line still counts for nothing, and the
    // order is unchanged.
    EXPECT_EQ(again->GetNumStyles(), 3);
    EXPECT_EQ(again->GetStyleIndexByName(PMString("Element")), 2);
}

TEST(PdfExportTest, WithoutAProfileTheBuiltInStylesAreThere) {
    // This sets the variable to an empty string instead of removing it, and the host treats that
    // as having no profile.
    Profile profile("");
    HostDriver host;
    InterfacePtr<IPdfStyleRoster> styles = Styles(host);
    ASSERT_EQ(styles->GetNumStyles(), 3);
    EXPECT_EQ(styles->GetStyleIndexByName(PMString("[Press Quality]")), 1);
    InterfacePtr<ICurrentPdfSettings> current(host.Session(), ICurrentPdfSettings::kDefaultIID);
    EXPECT_EQ(current->GetPrefsName().GetUTF16(), u"[High Quality Print]");
    // Nothing to store into.
    ASSERT_EQ(styles->CreateStyle(PMString("Element")), 0);
    // Index 3 is the new style, behind the three built-in ones. The call changes nothing, as the
    // state read next shows.
    styles->StoreStyle(3);
    EXPECT_EQ(styles->GetStyleState(3, 1), 0);
}

// The names in the folder, sorted.
std::vector<std::string> Names(const std::string &folder) {
    // The order in which directory_iterator visits entries is unspecified, so the names are sorted
    // before a test compares them with a fixed list. Folders below this one are not searched.
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// In the background mode the command answers before its file is there: the drawn pages take the
// file's name once the host's clock reaches the delay, by an idle pass or by a sleep of the
// platform layer; with "never" no file comes and nothing is left in the folder. A session that
// ends first takes its unfinished files along.
TEST(PdfExportTest, InTheBackgroundTheFileTakesItsNameLaterOnTheHostsClockOrNever) {
    testsupport::TempFolder folder;
    // Declared outside the host's block because the callback captures it by reference and the list
    // is read after the host has gone.
    std::vector<std::string> written;
    {
        HostDriver host;
        IDataBase *doc = host.NewDocument("book");
        ASSERT_NE(host.AddSpread(doc, 2), kInvalidUID);
        // Gives idle work that is already due its turn before the background export is timed.
        host.RunIdle();
        PdfExport::OnWritten() = [&written](const std::string &path) { written.push_back(path); };
        // The fields are the switch, the delay in milliseconds and the "never" flag.
        PdfExport::BackgroundMode() = {true, 3000, false};
        const std::string later = folder.Local("later.pdf");
        ASSERT_EQ(Export(doc, later), kSuccess);
        EXPECT_FALSE(std::filesystem::exists(later));
        // The run is recorded when the command answers, and the same record changes to written
        // once the file gets its name.
        ASSERT_EQ(PdfExport::Runs().size(), 1u);
        EXPECT_TRUE(PdfExport::Runs()[0].background);
        EXPECT_FALSE(PdfExport::Runs()[0].written);
        // The clock stands 1000 ms short of the delay after this. The sleep below adds the rest,
        // 2000 + 1000 = 3000, so reaching the delay exactly is enough.
        host.RunIdle(2000);
        EXPECT_FALSE(std::filesystem::exists(later));
        EXPECT_TRUE(written.empty());
        psys::SleepMilliseconds(1000);
        EXPECT_TRUE(testsupport::QpdfCheck(later)) << "the sleep that reaches the time finds the file";
        EXPECT_EQ(testsupport::QpdfPageCount(later), 2);
        EXPECT_TRUE(PdfExport::Runs()[0].written);
        EXPECT_EQ(written, std::vector<std::string>{later});

        // The flag outweighs the delay: with 0 ms the file would be due at once, yet ten minutes
        // of idle time bring none.
        PdfExport::BackgroundMode() = {true, 0, true};
        const std::string never = folder.Local("never.pdf");
        ASSERT_EQ(Export(doc, never), kSuccess);
        host.RunIdle(600000);
        EXPECT_FALSE(std::filesystem::exists(never));
        EXPECT_FALSE(PdfExport::Runs()[1].written);
        // The exact list also rules out a leftover under some temporary name.
        EXPECT_EQ(Names(folder.Local("")), std::vector<std::string>{"later.pdf"});

        // Switched off, the file is there when the command answers.
        PdfExport::BackgroundMode() = {};
        const std::string now = folder.Local("now.pdf");
        ASSERT_EQ(Export(doc, now), kSuccess);
        EXPECT_TRUE(testsupport::QpdfCheck(now));
        EXPECT_FALSE(PdfExport::Runs()[2].background);

        // No idle pass or sleep follows, so this export is still waiting when the block destroys
        // the host.
        PdfExport::BackgroundMode() = {true, 60000, false};
        ASSERT_EQ(Export(doc, folder.Local("unfinished.pdf")), kSuccess);
        // Only the waiting export counts as background work; the one set to "never" is not among
        // it.
        EXPECT_EQ(hostsim::IdlePump::Get().CountBackgroundWork(), 1u);
    }
    EXPECT_EQ(Names(folder.Local("")), (std::vector<std::string>{"later.pdf", "now.pdf"}));
    // The callback heard of later.pdf and now.pdf, so it also reports files written without the
    // background mode, but not the two that never got their names.
    EXPECT_EQ(written.size(), 2u);
}

} // namespace pdf_export_test
