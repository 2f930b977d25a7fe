/*
 * Prints through the document utilities on a simulated host and checks the return codes, the files
 * written, the runs the host recorded and the state of the document afterwards. Each test builds
 * its own Fixture, which empties the recorded runs before it makes a document and links an image.
 * A test then registers the presets or the print service it needs, makes the call, and reads the
 * outcome from HostPrintCommands, the output file or the log. Where settings must survive a print,
 * a PrintSettings snapshot taken before the call is compared with one taken after it.
 */
#include "host/document/documents/common/InDocUtils.h"

#include <sys/time.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ix/core/IxExportUtils.h"
#include "ix/objects/IxPsExportSettings.h"
#include "platform/hostsim/io/HostPrintCommands.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/host/HostCommandFixture.h"
#include "tests/host/ImageFiles.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

namespace in_doc_utils_print_test {

using hostsim::HostImages;
using hostsim::HostPrintCommands;

// What a document's print settings hold, to compare before and after a run.
struct PrintSettings {
    std::string output;
    bool toFile = false;
    bool allPages = true;
    int32_t selection = 0;
    std::u16string range;
    // Equality covers all five fields, so two snapshots match only if nothing changed. Settings()
    // fills the struct by position, so a new field has to be added there in the same order.
    bool operator==(const PrintSettings &) const = default;
};

// Counts the page comments of a PostScript file. The colon is part of the search text, so a
// "%%Pages:" total does not match.
size_t CountPages(const std::string &ps) {
    size_t pages = 0;
    for (size_t at = ps.find("%%Page:"); at != std::string::npos; at = ps.find("%%Page:", at + 1))
        ++pages;
    return pages;
}

// A six-page document with one placed image, in a host whose session has two print presets.
struct Fixture {
    Fixture() {
        HostPrintCommands::Reset();
        doc = host.driver.NewDocument("print");
        // A new document has one page, and the spread of five brings it to six. The range tests
        // rely on the last zero-based index being 5.
        EXPECT_NE(host.driver.AddSpread(doc, 5), kInvalidUID);
        hosttest::WriteTiff(image, 8, 8, 72);
        const UID frame = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(20, 20, 120, 120));
        std::string why;
        content = HostImages::MakeContent(doc, image, frame, why);
        EXPECT_NE(content, kInvalidUID) << why;
    }
    IxUIDRef Handle() const { return hosttest::CommandHost::Handle(doc); }
    IPrintJobSettings *QueryPrintData() const {
        return static_cast<IPrintJobSettings *>(doc->Instantiate(doc->GetRootUID(), IPrintJobSettings::kDefaultIID));
    }
    // A missing interface is recorded as a failure and gives the default values. It takes an
    // EXPECT here because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns one.
    PrintSettings Settings() const {
        InterfacePtr<IPrintJobSettings> data(QueryPrintData());
        EXPECT_TRUE(data);
        if (!data)
            return {};
        return {data->GetOutputPath().GetUTF8String(), data->GetPrintToFile() != 0, data->GetAllPages() != 0,
                data->GetPageSelection(), data->GetPageRangeText().GetUTF16()};
    }
    // The document's own settings: a range of one page, no output file.
    void SetOwnSettings() {
        InterfacePtr<IPrintJobSettings> data(QueryPrintData());
        ASSERT_TRUE(data);
        // These values differ from what the runs ask for, so a run that left its own range behind
        // would show up in the comparison.
        data->SetAllPages(0);
        data->SetPageSelection(1);
        data->SetPageRangeText(PMString(u"6", PMString::kNoTranslate));
    }
    void AddPresets(std::initializer_list<std::u16string> names) {
        for (const std::u16string &name : names)
            EXPECT_TRUE(HostPrintCommands::AddPreset(name));
    }
    // The all argument goes into bySpreads, and a value of 1 makes the utility print the whole
    // document whatever the indexes say. With 0 the indexes count from zero and include both ends:
    // 1 and 3 give pages two, three and four.
    IxPsExportSettings PostScript(const std::string &file, const std::u16string &preset, int32_t all, int32_t first,
                                  int32_t last) const {
        IxPsExportSettings settings;
        settings.path = testsupport::PathOf(file);
        settings.presetName = ZTWString(preset.c_str());
        settings.bySpreads = all;
        settings.firstIndex = first;
        settings.lastIndex = last;
        return settings;
    }
    int32_t LinkStatus() const { return HostImages::GetLinkStatus(doc, content); }
    void TouchImage() const {
        // The entries are the access time and the modification time. The fixed stamp is far from
        // the time the image was written, so the link sees a changed file although its bytes are
        // the same.
        const struct timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
        ASSERT_EQ(utimes(image.c_str(), later), 0);
    }

    testsupport::TempFolder folder{"docprint"};
    // Members are initialized in declaration order, so folder has to stay above image. Destruction
    // runs the other way and ends the host before the folder.
    std::string image = folder.Local("picture.tif");
    hosttest::CommandHost host;
    IDataBase *doc = nullptr;
    UID content = kInvalidUID;
};

TEST(InDocUtilsPrintTest, AnOutOfDateImageIsUpdatedAndPagesTwoToFourArePrintedThroughTheNamedPreset) {
    Fixture f;
    f.AddPresets({u"Proof", u"Press"});
    f.SetOwnSettings();
    const PrintSettings before = f.Settings();
    f.TouchImage();
    ASSERT_EQ(f.LinkStatus(), HostImages::kLinkOutOfDate);

    EXPECT_EQ(InDocUtils::UpdateAllImageLinks(UIDRef(f.doc, f.doc->GetRootUID())), 0);
    EXPECT_EQ(f.LinkStatus(), HostImages::kLinkCurrent);
    const std::string file = f.folder.Local("pages.ps");
    EXPECT_EQ(InDocUtils::WritePostScriptFile(f.Handle(), f.PostScript(file, u"Press", 0, 1, 3)), 0);

    const std::string ps = testsupport::FileBytes(file);
    // With position 0, rfind can match only at the very start, so this is a prefix test.
    EXPECT_EQ(ps.rfind("%!PS", 0), 0u);
    EXPECT_EQ(CountPages(ps), 3u);
    ASSERT_EQ(HostPrintCommands::Runs().size(), 1u);
    const HostPrintCommands::Run &run = HostPrintCommands::Runs().back();
    EXPECT_EQ(run.preset, u"Press");
    EXPECT_EQ(run.flags, 0xFF);
    EXPECT_TRUE(run.job.toFile);
    EXPECT_EQ(run.job.file, file);
    EXPECT_EQ(run.job.pages, 3u);
    // The run's file and range did not stay in the document.
    EXPECT_EQ(f.Settings(), before);
    EXPECT_EQ(InDocUtils::GetLastPrintPresetName(), ZTWString(u"Press"));
    // The export settings are remembered with the zero-based indexes as given, not as page
    // numbers.
    EXPECT_EQ(IxExportUtils::GetLastPsExportSettings().firstIndex, 1);
    EXPECT_EQ(IxExportUtils::GetLastPsExportSettings().lastIndex, 3);
    EXPECT_EQ(InDocUtils::IsPrinting(f.Handle()), 0);

    // All pages: the whole document.
    const std::string all = f.folder.Local("all.ps");
    // Read as a range, 0 to 0 would be one page; the six pages show that the indexes are not used.
    EXPECT_EQ(InDocUtils::WritePostScriptFile(f.Handle(), f.PostScript(all, u"Proof", 1, 0, 0)), 0);
    EXPECT_EQ(CountPages(testsupport::FileBytes(all)), 6u);
    EXPECT_EQ(f.Settings(), before);
}

TEST(InDocUtilsPrintTest, APresetIsFoundByItsWholeNameOrNothingIsWritten) {
    struct Case {
        std::u16string wanted;
        int32_t code;
    };
    // "Ω" has no 8-bit form: a lossy comparison would take "? Proof" for it.
    const Case cases[] = {{u"Press", 0},        {u"\u03A9 Proof", 0},       {u"press", 0xA0020},
                          {u"Press ", 0xA0020}, {u"\u0416 Proof", 0xA0020}, {u"", 0xA0020}};
    Fixture f;
    // "? Proof" comes before the Omega name, so a search that narrowed both names would stop at
    // the wrong preset.
    f.AddPresets({u"? Proof", u"\u03A9 Proof", u"Press"});
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.wanted.begin(), c.wanted.end()));
        const std::string file = f.folder.Local("preset.ps");
        // The cases share one file name, so a file left by the case before would pass for this
        // one's output.
        std::remove(file.c_str());
        HostPrintCommands::Reset();
        EXPECT_EQ(InDocUtils::WritePostScriptFile(f.Handle(), f.PostScript(file, c.wanted, 1, 0, 9999)), c.code);
        EXPECT_EQ(std::filesystem::exists(file), c.code == 0);
        if (c.code == 0) {
            ASSERT_EQ(HostPrintCommands::Runs().size(), 1u);
            EXPECT_EQ(HostPrintCommands::Runs().back().preset, c.wanted);
            EXPECT_EQ(InDocUtils::GetLastPrintPresetName(), ZTWString(c.wanted.c_str()));
        } else {
            EXPECT_TRUE(HostPrintCommands::Runs().empty());
            EXPECT_TRUE(InDocUtils::GetLastPrintPresetName().IsEmpty());
        }
    }
    // Earlier cases failed with the same code; clearing the log leaves "Galley" as the only detail
    // to find.
    f.host.log.lines.clear();
    EXPECT_EQ(InDocUtils::WritePostScriptFile(f.Handle(), f.PostScript(f.folder.Local("x.ps"), u"Galley", 1, 0, 9999)),
              0xA0020);
    EXPECT_EQ(f.host.log.Detail(0xA0020), "Galley");
}

TEST(InDocUtilsPrintTest, WithoutAPresetOrWithAFailingPrintNothingIsWrittenAndTheSettingsStay) {
    Fixture f;
    f.SetOwnSettings();
    const PrintSettings before = f.Settings();
    const std::string file = f.folder.Local("none.ps");
    // No preset is registered yet, so the name lookup fails with 0xA0020. A preset that is found
    // but whose print fails gives 0xA0021.
    EXPECT_EQ(InDocUtils::WritePostScriptFile(f.Handle(), f.PostScript(file, u"Press", 1, 0, 9999)), 0xA0020);
    EXPECT_FALSE(std::filesystem::exists(file));

    f.AddPresets({u"Press"});
    // A folder that is not there: the print command fails.
    const std::string lost = f.folder.Local("missing/out.ps");
    EXPECT_EQ(InDocUtils::WritePostScriptFile(f.Handle(), f.PostScript(lost, u"Press", 0, 0, 1)), 0xA0021);
    EXPECT_FALSE(std::filesystem::exists(lost));
    EXPECT_EQ(f.Settings(), before);
    // A range beyond the document's pages prints nothing.
    EXPECT_EQ(InDocUtils::WritePostScriptFile(f.Handle(), f.PostScript(file, u"Press", 0, 6, 9)), 0xA0021);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(f.Settings(), before);
}

TEST(InDocUtilsPrintTest, AMissingLinkedFileStopsTheUpdateWithItsPath) {
    Fixture f;
    const std::string second = f.folder.Local("second.tif");
    hosttest::WriteTiff(second, 8, 8, 72);
    const UID frame = f.host.driver.Frame(f.doc, f.host.driver.LayerOf(f.doc), PMRect(200, 20, 300, 120));
    std::string why;
    const UID later = HostImages::MakeContent(f.doc, second, frame, why);
    ASSERT_NE(later, kInvalidUID) << why;
    const UIDRef document(f.doc, f.doc->GetRootUID());

    // Nothing out of date: nothing to do.
    EXPECT_EQ(InDocUtils::UpdateAllImageLinks(document), 0);
    const int updates = HostImages::LinkUpdates();
    f.TouchImage();
    const struct timeval stamp[2] = {{2000000000, 0}, {2000000000, 0}};
    ASSERT_EQ(utimes(second.c_str(), stamp), 0);
    // The file is removed only now because utimes needs it to exist. Both links are stale by then,
    // and the first one, whose file is gone, has to stop the update.
    ASSERT_EQ(std::remove(f.image.c_str()), 0);

    EXPECT_EQ(InDocUtils::UpdateAllImageLinks(document), 0x9000E);
    EXPECT_EQ(f.host.log.Detail(0x9000E), f.image);
    // The later resource was not looked at.
    EXPECT_EQ(HostImages::GetLinkStatus(f.doc, later), HostImages::kLinkOutOfDate);
    EXPECT_EQ(HostImages::LinkUpdates(), updates);
}

// The plug-in's print service as a test class: its flag (0x1003), the same for every object the
// service hands out, and its own print data.
int16_t serviceFlag = 0;

class ServiceFlag final : public CPMUnknown<IBooleanValue> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(bool16 value) override { serviceFlag = value; }
    bool16 Get() const override { return serviceFlag; }
};

// Sets the flag, registers the implementation that reads it, and then the class that refers to
// that implementation. It can be called midway, which lets one test see the host both without the
// service and with it.
void AddPrintService(hosttest::CommandHost &host, int16_t flag) {
    constexpr ImplementationID kServiceFlag = 0x7F20F0;
    serviceFlag = flag;
    host.driver.Host().Implementations().Add(MakeFactoryRecord<ServiceFlag, IBooleanValue>(kServiceFlag, "ServiceFlag"),
                                             0xAD200);
    hostsim::ClassEdit service;
    service.cls = 0xAD03E;
    service.name = "TestPrintService";
    service.interfaces = {{hostid::kInterface_A01, hostid::kImpl_7F2004},
                          {hostid::kInterface_1003, kServiceFlag},
                          {hostid::kInterface_A15, hostid::kImpl_7F11CE}};
    host.driver.Host().Classes().Apply(service, 0xAD200);
}

TEST(InDocUtilsPrintTest, PrintingSetsTheOutValueOnlyWhenThePrintRanAndPutsTheSettingsBack) {
    Fixture f;
    f.SetOwnSettings();
    const PrintSettings before = f.Settings();
    // Without the plug-in's print service nothing prints and nothing claims it did.
    int16_t out = 7;
    EXPECT_EQ(InDocUtils::PrintWithDocumentSettings(f.Handle(), &out), 0x90002);
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(HostPrintCommands::Runs().empty());

    AddPrintService(f.host, 1);
    EXPECT_EQ(InDocUtils::PrintWithDocumentSettings(f.Handle(), &out), 0);
    EXPECT_EQ(out, 1);
    ASSERT_EQ(HostPrintCommands::Runs().size(), 1u);
    EXPECT_EQ(HostPrintCommands::Runs()[0].flags, 0xF2);
    EXPECT_FALSE(HostPrintCommands::Runs()[0].job.toFile);
    EXPECT_EQ(HostPrintCommands::Runs()[0].job.pages, 6u); // the print is of all pages
    EXPECT_EQ(f.Settings(), before);

    EXPECT_EQ(InDocUtils::PrintWithServiceSettings(f.Handle()), 0);
    ASSERT_EQ(HostPrintCommands::Runs().size(), 2u);
    EXPECT_EQ(HostPrintCommands::Runs()[1].flags, 0xFE);
    EXPECT_EQ(f.Settings(), before);

    // A print command that fails: the out value stays 0 and the document's settings come back.
    {
        InterfacePtr<IPrintJobSettings> data(f.QueryPrintData());
        ASSERT_TRUE(data);
        data->SetOutputPath(PMString(u"/nonexistent-folder/x.ps", PMString::kNoTranslate));
    }
    // A new snapshot is needed because the output path has just been changed; the earlier one
    // would differ for that reason alone.
    const PrintSettings failing = f.Settings();
    out = 7;
    EXPECT_EQ(InDocUtils::PrintWithDocumentSettings(f.Handle(), &out), 0x90002);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(f.Settings(), failing);
    EXPECT_EQ(InDocUtils::IsPrinting(f.Handle()), 0);
}

} // namespace in_doc_utils_print_test
