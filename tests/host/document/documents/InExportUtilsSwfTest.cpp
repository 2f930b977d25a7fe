/*
 * Exports small documents to SWF through the framework call and checks the result on disk, in the
 * host's record of its runs and in the state left behind. A fixture connects the framework to the
 * host routines, builds a document of known spreads and pages and holds the settings that a test
 * changes before it exports. The first tests use the host's own SWF command; the last one puts a
 * command of its own in its place to control what is written and whether it fails. The host's run
 * record is shared between tests, so the fixture resets it before use.
 */
#include "host/document/documents/output/InExportUtils.h"

#include <filesystem>

#include "host/core/InErrors.h"
#include "host/document/documents/common/InDocData.h"
#include "ix/core/IxExportUtils.h"
#include "platform/hostsim/model/documents/HostOutput.h"
#include "platform/hostsim/sdk/Command.h"
#include "tests/host/OutputHost.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

namespace in_export_utils_swf_test {

using hostsim::HostOutput;

// A document of two spreads (2 and 1 pages) whose observer flag 0xAD02A is set as given.
struct Fixture {
    // The opened document brings no pages of its own, so the two added spreads give page indexes 0
    // to 2 and spread indexes 0 and 1. The reset comes first so that a test can count its runs
    // from zero.
    explicit Fixture(bool suppressed = false) {
        HostOutput::Reset();
        doc = host.OpenDocument(false);
        EXPECT_NE(host.driver.AddSpread(doc, 2), kInvalidUID);
        EXPECT_NE(host.driver.AddSpread(doc, 1), kInvalidUID);
        InterfacePtr<IDocPageRoster> pages(
            static_cast<IDocPageRoster *>(doc->Instantiate(doc->GetRootUID(), IDocPageRoster::kDefaultIID)));
        EXPECT_EQ(pages->GetPageCount(), 3);
        EXPECT_EQ(host.driver.Spreads(doc).size(), 2u);
        EXPECT_TRUE(InDocData::SetFlag(Root(), InDocData::kObserverSuppressed, suppressed));
        settings.path = testsupport::PathOf(Target());
    }
    UIDRef Root() const { return UIDRef(doc, doc->GetRootUID()); }
    std::string Target() const { return folder.Local("out.swf"); }
    int32_t Export() { return IxExportUtils::ExportSwf(hosttest::CommandHost::Handle(doc), settings); }
    std::vector<UID> Exported() const {
        std::vector<UID> out;
        // Looks at the latest run, so an export must have reached the host before this is called.
        const UIDList &items = HostOutput::SwfRuns().back().items;
        for (int32_t i = 0; i < items.Length(); ++i)
            out.push_back(items.At(i));
        return out;
    }
    // Reads the session's stored SWF preferences, not the run's record, so a test can tell that
    // the resolution arrived in both places.
    int32_t WorkspaceResolution() {
        InterfacePtr<ISwfOutputOptions> prefs(host.driver.Session(), ISwfOutputOptions::kDefaultIID);
        return prefs->GetResolution();
    }

    // Connects the framework's export call to the host routines for the fixture's lifetime; with
    // an empty slot ExportSwf fails with 0xA002E.
    testsupport::ScopedSlot<IxSwfExportHost> slot{IxSwfExportHostSlot, InExportUtilsSwfRoutines};
    testsupport::TempFolder folder{"swf"};
    hosttest::OutputHost host{{}};
    IDataBase *doc = nullptr;
    IxSwfExportSettings settings;
};

TEST(InExportUtilsSwfTest, TheSettingsStartAtEverySpreadAndCopyWhole) {
    IxSwfExportSettings a;
    EXPECT_EQ(a.bySpreads, 1);
    EXPECT_EQ(a.firstIndex, 0);
    // The default end lies far beyond the last spread of these documents; a range is cut to what
    // exists, so 0 to 9999 means the whole document.
    EXPECT_EQ(a.lastIndex, 9999);
    EXPECT_EQ(a.resolution, 0);
    EXPECT_EQ(a.tolerateErrors, 0);
    EXPECT_EQ(a.path.GetPathType(), 3);
    a.presetName = ZTWString(u"Web");
    a.bySpreads = 0;
    a.firstIndex = 2;
    a.lastIndex = 3;
    a.resolution = 96;
    a.tolerateErrors = 1;
    a.path = testsupport::PathOf("/tmp/x.swf");
    // One copy is constructed and the other assigned, since a field could be forgotten in either.
    // Each field was first given a value other than its default, so a forgotten one shows.
    const IxSwfExportSettings b(a);
    IxSwfExportSettings c;
    c = b;
    // Without the host's side nothing is exported, and that is an error.
    testsupport::ScopedSlot<IxSwfExportHost> none(IxSwfExportHostSlot);
    EXPECT_EQ(IxExportUtils::ExportSwf(IxUIDRef(), b), 0xA002E);
    // The settings are remembered even though the export failed for want of a host.
    EXPECT_EQ(IxExportUtils::GetLastSwfExportSettings().lastIndex, 3);
    for (const IxSwfExportSettings *s : {&b, static_cast<const IxSwfExportSettings *>(&c)}) {
        EXPECT_EQ(s->presetName, ZTWString(u"Web"));
        EXPECT_EQ(s->bySpreads, 0);
        EXPECT_EQ(s->firstIndex, 2);
        EXPECT_EQ(s->lastIndex, 3);
        EXPECT_EQ(s->resolution, 96);
        EXPECT_EQ(s->tolerateErrors, 1);
        EXPECT_TRUE(s->path.IsEqual(a.path));
    }
}

TEST(InExportUtilsSwfTest, TheHostsMovieReplacesTheTargetAndARangeWithoutSpreadsLeavesItAlone) {
    // Both passes expect the same results: tolerating errors changes nothing for a clean export,
    // and it does not turn an empty range into a success.
    for (int32_t tolerate : {0, 1}) {
        SCOPED_TRACE(tolerate);
        Fixture f;
        f.settings.tolerateErrors = tolerate;
        f.folder.Write("out.swf", "earlier export");
        EXPECT_EQ(f.Export(), 0);
        EXPECT_EQ(f.folder.Read("out.swf").substr(0, 3), "FWS");
        // No temporary file may stay beside the target, neither after a success nor after the
        // failure below.
        EXPECT_FALSE(std::filesystem::exists(f.Target() + ".tmp"));
        EXPECT_EQ(f.host.driver.GlobalError(), kSuccess);
        ASSERT_EQ(HostOutput::SwfRuns().size(), 1u);
        EXPECT_TRUE(HostOutput::SwfRuns()[0].stream);
        EXPECT_TRUE(HostOutput::SwfRuns()[0].written);
        // Every spread of the default range, the observer quiet again as it was, alerts back on.
        EXPECT_EQ(f.Exported(), f.host.driver.Spreads(f.doc));
        EXPECT_FALSE(InDocData::IsFlagSet(f.Root(), InDocData::kObserverSuppressed));
        EXPECT_TRUE(CAlert::GetShowAlerts());
        EXPECT_EQ(IxExportUtils::GetLastSwfExportSettings().tolerateErrors, tolerate);
        EXPECT_EQ(IxExportUtils::GetExportBleedLeft(), 0.0);
        EXPECT_EQ(IxExportUtils::GetExportBleedTop(), 0.0);

        // Nothing in the range: the host writes nothing and fails, tolerated or not, and the
        // earlier file stays.
        f.folder.Write("out.swf", "earlier export");
        // The document has just spreads 0 and 1, so a range from 5 to 9999 selects nothing.
        f.settings.firstIndex = 5;
        EXPECT_EQ(f.Export(), InErr::COMMAND_FAILED);
        EXPECT_NE(f.host.log.All().find("nothing to export"), std::string::npos) << f.host.log.All();
        EXPECT_EQ(f.folder.Read("out.swf"), "earlier export");
        EXPECT_FALSE(std::filesystem::exists(f.Target() + ".tmp"));
        EXPECT_EQ(f.host.driver.GlobalError(), kSuccess);
        // The failed export still counts as a run of the host, but one with nothing written.
        ASSERT_EQ(HostOutput::SwfRuns().size(), 2u);
        EXPECT_FALSE(HostOutput::SwfRuns()[1].written);
    }
}

TEST(InExportUtilsSwfTest, RangesCountSpreadsOrPagesAndTheResolutionIsTakenOnlyInItsRange) {
    // The last two fields are expectations: how many items the host is given, and the resolution
    // it ends up with.
    struct Case {
        int32_t bySpreads, first, last, resolution;
        size_t items;
        // A resolution outside the accepted range leaves 72 in place. The cases give 50 and 301,
        // which are refused, and 300, which is still taken.
        int32_t shown;
    };
    // Two spreads of three pages.
    const Case cases[] = {{1, 1, 9999, 50, 1, 72},
                          {0, 1, 2, 150, 2, 150},
                          {0, 0, 9999, 300, 3, 300},
                          {1, 5, 9, 301, 0, 72},
                          {0, 2, 2, 72, 1, 72}};
    // Indexes start at 0 and both ends count. From spread 1 on there is one spread left, pages 1
    // to 2 are two items, and page 2 to 2 is one. Spreads 5 to 9 do not exist, so that case fails;
    // the export's result is therefore ignored here and the recorded run is checked instead.
    for (const Case &c : cases) {
        Fixture f;
        f.settings.bySpreads = c.bySpreads;
        f.settings.firstIndex = c.first;
        f.settings.lastIndex = c.last;
        f.settings.resolution = c.resolution;
        (void)f.Export();
        ASSERT_EQ(HostOutput::SwfRuns().size(), 1u);
        EXPECT_EQ(f.Exported().size(), c.items);
        EXPECT_EQ(HostOutput::SwfRuns()[0].resolution, c.shown);
        EXPECT_EQ(f.WorkspaceResolution(), c.shown);
    }
}

// A host whose SWF command writes its bytes (and then fails when asked to).
IPMStream *g_stream = nullptr;
bool g_fail = false;

// Takes the place of the host's stream interface and passes the stream on to WritingExport through
// g_stream, as the two are separate implementations on one class.
class KeptStream final : public CPMUnknown<ISwfOutputStream> {
public:
    using CPMUnknown::CPMUnknown;
    void SetStream(IPMStream *stream) override { g_stream = stream; }
    void SetSecondSetting(int32_t) override {}
};

class WritingExport final : public Command {
public:
    explicit WritingExport(IPMUnknown *boss) : Command(boss) {}
    // The bytes are written and flushed before the error is raised, so a failing run leaves a
    // complete file behind and the tolerance setting alone decides whether it is used.
    void Do() override {
        for (uint8_t byte : {'F', 'W', 'S'})
            g_stream->XferByte(byte);
        g_stream->Flush();
        if (g_fail)
            ErrorUtils::PMSetGlobalErrorCode(kFailure, nullptr);
    }
};

TEST(InExportUtilsSwfTest, AWrittenExportReplacesTheTargetAndAFailedOneOnlyWhenTolerated) {
    struct Case {
        bool fail;
        int32_t tolerate;
        bool replaced;
    };
    for (const Case c : {Case{false, 0, true}, Case{true, 0, false}, Case{true, 1, true}}) {
        // The flag starts set here, unlike in the earlier tests, so the export must put back the
        // value it found and not simply clear it.
        Fixture f(true);
        auto &rt = f.host.driver.Host();
        rt.Implementations().Add(MakeFactoryRecord<WritingExport, ICommand>(0x7F11DD, "WritingExport"), 0);
        rt.Implementations().Add(MakeFactoryRecord<KeptStream, ISwfOutputStream>(0x7F11DC, "KeptStream"), 0);
        // The host's own command and stream are taken off the class first, so that the two
        // implementations applied below are the ones it answers with.
        for (PMIID iid : {PMIID(ICommand::kDefaultIID), PMIID(ISwfOutputStream::kDefaultIID)})
            EXPECT_TRUE(rt.Classes().DropInterface(hostid::kClass_20504, iid));
        rt.Classes().Apply({true,
                            hostid::kClass_20504,
                            "WritingExport",
                            {{ICommand::kDefaultIID, 0x7F11DD}, {ISwfOutputStream::kDefaultIID, 0x7F11DC}}},
                           0);
        g_fail = c.fail;
        f.settings.tolerateErrors = c.tolerate;
        f.folder.Write("out.swf", "earlier export");
        // With a failing command the call reports success just when errors are tolerated, and the
        // target changes in the same cases.
        EXPECT_EQ(f.Export() == 0, c.replaced);
        EXPECT_EQ(f.folder.Read("out.swf"), c.replaced ? "FWS" : "earlier export");
        EXPECT_FALSE(std::filesystem::exists(f.Target() + ".tmp"));
        EXPECT_TRUE(InDocData::IsFlagSet(f.Root(), InDocData::kObserverSuppressed));
    }
}

} // namespace in_export_utils_swf_test
