// What a database document's open, save and close ask of the host, through the facades: a save to a
// path that the receivers take as a plain save, a close that waits for the idle pump, the converted
// mark, the page number range, items on master spreads, the change notice and the held modifier
// keys; the preparation and the hyphenation switch leave the document as it is; the release that
// saved one of the host's own files, as its format.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/io/file/ZTWPath.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/documents/pages/InPageRefUtils.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "ix/core/IxCmdSeqUtils.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocHostRoutines.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/sys/FileSystem.h"
#include "tests/host/OutputHost.h"
#include "tests/host/document/DocEventSession.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

namespace in_doc_utils_document_life_test {

class InDocUtilsDocumentLifeTest : public testing::Test {
protected:
    static IxUIDRef Root(IDataBase *db) { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    static IxUIDRef Item(IDataBase *db, UID uid) { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    ZTWPath PathOf(const std::string &name) {
        std::u16string text;
        EXPECT_TRUE(psys::MapToWindowsPath(folder.Local(name), text));
        return ZTWPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
    }
    // A new document whose saves go through the plug-in's file handler.
    IxUIDRef HandledDocument() {
        IxUIDRef doc;
        EXPECT_EQ(IxDocUtils::NewDocument(612, 792, 2, doc), 0);
        EXPECT_TRUE(InDocData::SetClassData(IxUIDRefToUIDRef(doc), IClassIdValue::kDefaultIID, hostid::kClass_AD034));
        return doc;
    }

    // The plug-in's implementations, with its file handler's class.
    hosttest::OutputHost outputs{hostid::kClass_AD034};
    testsupport::HostDriver &host = outputs.driver;
    testsupport::TempFolder folder{"life"};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> layObj{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
};

TEST_F(InDocUtilsDocumentLifeTest, ASaveToAPathReachesTheReceiversAsASaveAndTheUsersSaveAsAsASaveAs) {
    struct Case {
        const char *name;
        bool plugIn;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"plain.vdoc", true, {"r.OnBeforeSaveDoc"}},
        {"user.vdoc", false, {"r.ConfirmSaveDocAs", "r.OnBeforeSaveDocAs"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        doctest_support::DocEventSession session;
        // The manager owns its receivers.
        ASSERT_EQ(session.docEvents.Register(new doctest_support::DocReceiver(session.journal, "r")), 0);
        const IxUIDRef doc = HandledDocument();
        if (c.plugIn)
            EXPECT_EQ(IxDocUtils::SaveDocumentToPath(doc, PathOf(c.name)), 0);
        else
            EXPECT_TRUE(host.SaveAs(IxUIDRefToUIDRef(doc).GetDataBase(), folder.Local(c.name)));
        EXPECT_EQ(session.journal, c.expected);
        EXPECT_TRUE(std::ifstream(folder.Local(c.name)).good());
        // The flag holds for the one save only.
        EXPECT_FALSE(InDocData::IsFlagSet(IxUIDRefToUIDRef(doc), hostid::kInterface_AD028));
        ASSERT_EQ(IxDocUtils::CloseDocument(doc), 0);
    }
}

TEST_F(InDocUtilsDocumentLifeTest, ASaveOrScheduledCloseOfNoOpenDocumentIsAnErrorAndWritesNothing) {
    IDataBase *closed = host.NewDocument("closed");
    const IxUIDRef gone = Root(closed);
    host.CloseDocument(closed);
    for (const IxUIDRef &doc : {IxUIDRef(), gone}) {
        EXPECT_EQ(IxDocUtils::SaveDocumentToPath(doc, PathOf("none.vdoc")), 0x90005);
        EXPECT_EQ(IxDocUtils::ScheduleCommand(doc), 0x90005);
        EXPECT_EQ(IxDocUtils::IsConverted(doc), 0);
    }
    EXPECT_FALSE(std::ifstream(folder.Local("none.vdoc")).good());
}

TEST_F(InDocUtilsDocumentLifeTest, TheScheduledCloseWaitsForTheIdlePump) {
    IDataBase *db = host.NewDocument("scheduled");
    ASSERT_EQ(IxDocUtils::ScheduleCommand(Root(db)), 0);
    // The message that asked for the close is still running: the document is there.
    EXPECT_TRUE(host.IsOpen(db));
    EXPECT_EQ(IxDocUtils::IsDocOpen(Root(db)), 1);
    host.RunIdle();
    EXPECT_FALSE(host.IsOpen(db));
}

TEST_F(InDocUtilsDocumentLifeTest, AScheduledCloseOfADocumentClosedMeanwhileDoesNothing) {
    IDataBase *db = host.NewDocument("closed first");
    ASSERT_EQ(IxDocUtils::ScheduleCommand(Root(db)), 0);
    host.CloseDocument(db);
    // The next document may get the closed one's address; the old close must not reach it.
    IDataBase *next = host.NewDocument("opened after");
    host.RunIdle();
    EXPECT_TRUE(host.IsOpen(next));
    EXPECT_EQ(IxDocUtils::IsDocOpen(Root(next)), 1);
}

TEST_F(InDocUtilsDocumentLifeTest, TheConvertedMarkIsOffUnlessTheDriverSetsIt) {
    IDataBase *db = host.NewDocument("converted");
    EXPECT_EQ(IxDocUtils::IsConverted(Root(db)), 0);
    host.MarkConverted(db);
    EXPECT_EQ(IxDocUtils::IsConverted(Root(db)), 1);
    host.MarkConverted(db, false);
    EXPECT_EQ(IxDocUtils::IsConverted(Root(db)), 0);
}

TEST_F(InDocUtilsDocumentLifeTest, ThePageNumbersFollowTheFirstSectionAndThePageCount) {
    struct Case {
        int32_t pages, first, expectedLast;
    };
    for (const Case c : {Case{1, 1, 1}, Case{4, 1, 4}, Case{4, 2, 5}, Case{3, 17, 19}}) {
        SCOPED_TRACE(std::to_string(c.pages) + " from " + std::to_string(c.first));
        IxUIDRef doc;
        ASSERT_EQ(IxDocUtils::NewDocument(612, 792, c.pages, doc), 0);
        ASSERT_EQ(InPageRefUtils::SetFirstPageNumber(IxUIDRefToUIDRef(doc), c.first), 0);
        int32_t first = -1, last = -1;
        ASSERT_EQ(IxPageUtils::GetPageNumbers(doc, first, last), 0);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.expectedLast);
        ASSERT_EQ(IxDocUtils::CloseDocument(doc), 0);
    }
    int32_t first = -1, last = -1;
    EXPECT_EQ(IxPageUtils::GetPageNumbers(IxUIDRef(), first, last), 0x90002);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
}

TEST_F(InDocUtilsDocumentLifeTest, AnItemLiesOnAMasterSpreadOnlyWhenItsSpreadIsOneOfTheMasters) {
    IDataBase *db = host.NewDocument("masters");
    const UID master = hostsim::HostViews::AddMasterSpread(db, u"A-Master", 2);
    ASSERT_NE(master, kInvalidUID);
    const std::vector<UID> masterLayers = hostsim::HostLayout::GetSpreadLayers(db, master);
    ASSERT_FALSE(masterLayers.empty());
    const UID onMaster = host.Frame(db, masterLayers[0], PMRect(10, 10, 60, 60));
    const UID onPage = host.Frame(db, host.LayerOf(db), PMRect(10, 10, 60, 60));
    ASSERT_NE(onMaster, kInvalidUID);
    ASSERT_NE(onPage, kInvalidUID);
    struct Case {
        const char *what;
        IxUIDRef item;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"frame on the master", Item(db, onMaster), 1},
        {"frame on a page", Item(db, onPage), 0},
        {"the master itself", Item(db, master), 1},
        {"a page of the document", Item(db, host.Pages(db, host.Spreads(db)[0])[0]), 0},
        {"no item", IxUIDRef(), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IxLayObjUtils::IsOnMasterSpread(c.item), c.expected) << c.what;
}

TEST_F(InDocUtilsDocumentLifeTest, TheChangeNoticeMarksTheDocumentModifiedAndRefreshesAfterTheOpenSequence) {
    IDataBase *db = host.NewDocument("notice");
    static_cast<hostsim::HostDataBase *>(db)->SetModified(false);
    ASSERT_FALSE(host.IsModified(db));
    const int32_t before = host.CountRefreshes(db);
    IxCmdUtils::NotifyDocumentChanged(Root(db));
    EXPECT_TRUE(host.IsModified(db));
    EXPECT_EQ(host.CountRefreshes(db), before + 1);

    // Inside a sequence the refresh waits for its end.
    static_cast<hostsim::HostDataBase *>(db)->SetModified(false);
    ASSERT_EQ(IxCmdSeqUtils::BeginSequence(ZTWString(u"Update")), 0);
    IxCmdUtils::NotifyDocumentChanged(Root(db));
    EXPECT_TRUE(host.IsModified(db));
    EXPECT_EQ(host.CountRefreshes(db), before + 1);
    (void)IxCmdSeqUtils::FinishSequence(1);
    EXPECT_EQ(host.CountRefreshes(db), before + 2);

    // No document: nothing to mark, nothing refreshed.
    IxCmdUtils::NotifyDocumentChanged(IxUIDRef());
    EXPECT_EQ(host.CountRefreshes(db), before + 2);
}

TEST_F(InDocUtilsDocumentLifeTest, TheDriverHoldsShiftAndAltForTheTest) {
    struct Case {
        bool shift, alt;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.shift) + std::to_string(c.alt));
        host.HoldModifierKeys(c.shift, c.alt);
        EXPECT_EQ(IxUtils::IsShiftKeyPressed() != 0, c.shift);
        EXPECT_EQ(IxUtils::IsOptionKeyPressed() != 0, c.alt);
        EXPECT_EQ(IxUtils::IsControlKeyPressed(), 0);
    }
}

TEST_F(InDocUtilsDocumentLifeTest, ThePreparationAndTheHyphenationSwitchLeaveTheDocumentAsItWas) {
    IDataBase *db = host.NewDocument("prepared");
    const UID frame = host.TextFrame(db, host.LayerOf(db), PMRect(10, 10, 200, 100));
    ASSERT_TRUE(host.SetStoryText(db, host.StoryOf(db, frame), u"Autumn offers"));
    static_cast<hostsim::HostDataBase *>(db)->SetModified(false);
    const std::string layout = host.Dump(db);
    const std::u16string story = host.StoryText(db, host.StoryOf(db, frame));
    EXPECT_EQ(IxDocUtils::PrepareDocument(Root(db)), 0);
    for (int32_t on : {0, 1})
        EXPECT_EQ(IxTextUtils::SetAutoHyphenation(Root(db), on), 0);
    EXPECT_EQ(host.Dump(db), layout);
    EXPECT_EQ(host.StoryText(db, host.StoryOf(db, frame)), story);
    EXPECT_EQ(story.substr(0, 13), u"Autumn offers");
    EXPECT_FALSE(host.IsModified(db));
}

// The host's own saved files carry the release that wrote them: one of the running release is of
// format 0 (no conversion question), one of another release is that release's format; a file
// without the entry (saved before it was kept) counts as the running release's.
TEST_F(InDocUtilsDocumentLifeTest, ASavedFileOfAnotherReleaseAsksTheConversionQuestion) {
    testsupport::ScopedSlot<IxDocHostRoutines> routines{IxDocHostRoutinesSlot, InDocHostRoutines()};
    IDataBase *db = host.NewDocument("released");
    const ZTWPath path = PathOf("released.vdoc");
    ASSERT_EQ(IxDocUtils::SaveDocumentToPath(Root(db), path), 0);
    auto setRelease = [&](const char *sql) {
        sqlite3 *file = nullptr;
        ASSERT_EQ(sqlite3_open(folder.Local("released.vdoc").c_str(), &file), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(file, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(file);
    };
    struct Case {
        const char *what;
        const char *sql;
        int32_t format;
    } cases[] = {
        {"as the running host saved it", nullptr, 0},
        {"an earlier release", "UPDATE meta SET value = '5' WHERE key = 'release'", 5},
        {"a later release", "UPDATE meta SET value = '10' WHERE key = 'release'", 10},
        {"the running release", "UPDATE meta SET value = '7' WHERE key = 'release'", 0},
        {"no release kept", "DELETE FROM meta WHERE key = 'release'", 0},
        {"no document of this host", "UPDATE meta SET value = 'other' WHERE key = 'format'", 0},
    };
    for (const Case &c : cases) {
        if (c.sql)
            setRelease(c.sql);
        EXPECT_EQ(IxDocUtils::GetFileFormatVersion(path), c.format) << c.what;
    }
    // Without the host's routine a saved file is of no known kind.
    setRelease("UPDATE meta SET value = 'vesk-hostsim-document' WHERE key = 'format'");
    setRelease("INSERT INTO meta (key, value) VALUES ('release', '5')");
    ASSERT_EQ(IxDocUtils::GetFileFormatVersion(path), 5);
    testsupport::ScopedSlot<IxDocHostRoutines> none{IxDocHostRoutinesSlot, IxDocHostRoutines{}};
    EXPECT_EQ(IxDocUtils::GetFileFormatVersion(path), 0);
}

} // namespace in_doc_utils_document_life_test
