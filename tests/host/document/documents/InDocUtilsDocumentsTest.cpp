// Whole documents through the document utilities: new documents and their page settings, the open
// documents by index, and a document saved under a name, renamed, closed and opened again. Saves
// that the host refuses, or that find no file handler, report an error.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/io/file/ZTWPath.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/CSFileUtils.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/documents/common/InDocUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/io/DocumentCommands.h"
#include "platform/hostsim/model/documents/FrameValues.h"
#include "host/document/documents/pages/InGuideUtils.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/model/documents/OpenBracket.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IdleTask.h"
#include "platform/sys/FileSystem.h"
#include "tests/host/document/documents/GuideCommandHost.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace in_doc_utils_documents_test {

class InDocUtilsDocumentsTest : public testing::Test {
protected:
    static IxUIDRef Root(IDataBase *db) { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    static IDataBase *Db(const IxUIDRef &doc) { return IxUIDRefToUIDRef(doc).GetDataBase(); }
    int32_t PageCount(IDataBase *db) {
        int32_t pages = 0;
        for (UID spread : host.Spreads(db))
            pages += static_cast<int32_t>(host.Pages(db, spread).size());
        return pages;
    }
    ZTWPath PathOf(const std::string &name) {
        std::u16string text;
        EXPECT_TRUE(psys::MapToWindowsPath(folder.Local(name), text));
        return ZTWPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
    }
    static std::u16string Text(const ZTWPath &path) {
        const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
        return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
    }
    static std::u16string Name(const IxUIDRef &doc) {
        ZTWString name;
        EXPECT_EQ(InDocUtils::GetDocName(doc, name), 0);
        return std::u16string(name.GetText(), static_cast<size_t>(name.GetLength()));
    }

    testsupport::HostDriver host;
    testsupport::TempFolder folder{"docs"};
};

TEST_F(InDocUtilsDocumentsTest, ANewDocumentTakesThePageSizeMarginsWideFlagAndPageCount) {
    struct Case {
        double width, height;
        int32_t pages;
        bool wide;
    };
    // A square page counts as wide.
    for (const Case c : {Case{612, 792, 1, false}, Case{792, 612, 3, true}, Case{612, 612, 2, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        IxUIDRef doc(1, 1);
        EXPECT_EQ(InDocUtils::NewDocument(c.width, c.height, c.pages, doc), 0);
        ASSERT_FALSE(doc.IsNull());
        ASSERT_TRUE(host.IsOpen(Db(doc)));
        EXPECT_EQ(PageCount(Db(doc)), c.pages);
        const hostsim::NewDocumentSettings &given = hostsim::DocumentCommands::GetLastNewDocument();
        EXPECT_EQ(given.first, 0);
        EXPECT_EQ(given.width, c.width);
        EXPECT_EQ(given.height, c.height);
        EXPECT_EQ(given.wide, c.wide);
        EXPECT_EQ(given.margins[0], c.width / 20);
        EXPECT_EQ(given.margins[1], c.height / 20);
        EXPECT_EQ(given.margins[2], c.width / 20);
        EXPECT_EQ(given.margins[3], c.height / 20);
        EXPECT_EQ(given.last, 2);
    }
    IxUIDRef letter;
    EXPECT_EQ(InDocUtils::NewLetterDocument(letter), 0);
    ASSERT_FALSE(letter.IsNull());
    EXPECT_EQ(hostsim::DocumentCommands::GetLastNewDocument().margins[1], 39.6);
    // A document the host refuses to make leaves the handle null; the result stays 0.
    IxUIDRef none(1, 1);
    EXPECT_EQ(InDocUtils::NewDocument(612, 792, 0, none), 0);
    EXPECT_TRUE(none.IsNull());
}

TEST_F(InDocUtilsDocumentsTest, TheOpenDocumentsAreFoundByIndexAndDatabase) {
    IDataBase *first = host.NewDocument("first");
    IDataBase *second = host.NewDocument("second");
    EXPECT_EQ(InDocUtils::GetDocCount(), 2);
    IxUIDRef doc(1, 1);
    for (int32_t index : {-1, 2}) {
        EXPECT_EQ(InDocUtils::GetDocument(index, doc), 0) << index;
        EXPECT_TRUE(doc.IsNull()) << index;
    }
    ASSERT_EQ(InDocUtils::GetDocument(1, doc), 1);
    EXPECT_EQ(doc, Root(second));
    IxUIDRefList list;
    ASSERT_EQ(list.Add(IxUIDRef(9, 9)), 0);
    ASSERT_EQ(InDocUtils::GetDocList(list), 0);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(*list.GetAt(0), Root(first));
    EXPECT_EQ(*list.GetAt(1), Root(second));

    // Any object of a document leads to it.
    const UID spread = host.Spreads(first)[0];
    const IxUIDRef page = UIDRefToIxUIDRef(UIDRef(first, host.Pages(first, spread)[0]));
    IxUIDRef root;
    EXPECT_EQ(InDocUtils::GetRootDocument(page, root), 1);
    EXPECT_EQ(root, Root(first));
    EXPECT_EQ(InDocUtils::IsDocOpen(page), 1);
    host.CloseDocument(second);
    EXPECT_EQ(InDocUtils::GetDocCount(), 1);
    EXPECT_EQ(InDocUtils::GetRootDocument(IxUIDRef(), root), 0);
    EXPECT_TRUE(root.IsNull());
}

TEST_F(InDocUtilsDocumentsTest, ADocumentSavedRenamedClosedAndOpenedAgainKeepsItsPagesAndFile) {
    IxUIDRef doc;
    ASSERT_EQ(InDocUtils::NewDocument(612, 792, 3, doc), 0);
    ASSERT_FALSE(doc.IsNull());
    ZTWPath path;
    EXPECT_EQ(InDocUtils::GetDocFilePath(doc, path), 0);
    EXPECT_TRUE(Text(path).empty());
    // Without a file the host's save fails, and the caller hears of it.
    EXPECT_EQ(InDocUtils::CanSaveDocument(doc), 1);
    EXPECT_EQ(InDocUtils::SaveDocument(doc), 0x90005);

    const ZTWPath target = PathOf("catalogue.indd");
    ASSERT_EQ(InDocUtils::SaveDocumentAs(doc, target), 0);
    EXPECT_TRUE(std::ifstream(folder.Local("catalogue.indd")).good());
    ASSERT_EQ(InDocUtils::GetDocFilePath(doc, path), 0);
    EXPECT_EQ(Text(path), Text(target));
    EXPECT_EQ(InDocUtils::IsDocDirty(doc), 0);
    EXPECT_FALSE(InDocData::IsFlagSet(IxUIDRefToUIDRef(doc), hostid::kInterface_AD028));

    struct Rename {
        const char16_t *name, *suffix, *expected;
    };
    // A name beyond Latin-1, as the main variant's mark, comes back as it was given.
    for (const Rename r : {Rename{u"Catalogue", u"", u"Catalogue"}, Rename{u"Catalogue", u"2", u"Catalogue_2"},
                           Rename{u"Kr\u00E4uter S_12", u"\u2022", u"Kr\u00E4uter S_12_\u2022"}}) {
        EXPECT_EQ(InDocUtils::SetDocName(doc, ZTWString(r.name), ZTWString(r.suffix)), 0);
        EXPECT_EQ(Name(doc), std::u16string(r.expected));
    }
    EXPECT_EQ(InDocUtils::SetDocName(IxUIDRef(), ZTWString(u"x"), ZTWString()), 0x90005);

    // Saving to its own path saves in place; the file stays where it was.
    ASSERT_EQ(InDocUtils::SaveDocumentAs(doc, target), 0);
    ASSERT_EQ(InDocUtils::SaveDocument(doc), 0);

    IDataBase *closed = Db(doc);
    ASSERT_EQ(InDocUtils::CloseDocument(doc), 0);
    EXPECT_FALSE(host.IsOpen(closed));
    EXPECT_EQ(InDocUtils::IsDocOpen(doc), 0);

    IxUIDRef opened;
    hostsim::DocumentCommands::SetSwitches(true, false);
    hostsim::OpenBracket::Reset();
    ASSERT_EQ(InDocUtils::OpenDocument(target, opened, 1), 0);
    // The open ran inside the application's begin and end.
    EXPECT_EQ(hostsim::OpenBracket::CountBegins(), 1);
    EXPECT_EQ(hostsim::OpenBracket::CountOpensInside(), 1);
    EXPECT_EQ(hostsim::OpenBracket::Depth(), 0);
    // The application's switches are off while the document opens, and as they were afterwards.
    bool first = true, second = true;
    ASSERT_TRUE(hostsim::DocumentCommands::GetSwitchesAtLastOpen(first, second));
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    hostsim::DocumentCommands::GetSwitches(first, second);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    hostsim::DocumentCommands::SetSwitches(true, true);
    ASSERT_FALSE(opened.IsNull());
    EXPECT_EQ(PageCount(Db(opened)), 3);
    ASSERT_EQ(InDocUtils::GetDocFilePath(opened, path), 0);
    EXPECT_EQ(Text(path), Text(target));
    // A file open already, or one that is not there, opens nothing.
    IxUIDRef again(1, 1);
    EXPECT_EQ(InDocUtils::OpenDocument(target, again, 1), 0x90005);
    EXPECT_TRUE(again.IsNull());
    EXPECT_EQ(InDocUtils::OpenDocument(PathOf("missing.indd"), again, 0), 0x90005);
    EXPECT_TRUE(again.IsNull());
    // A failed open ends its bracket too.
    EXPECT_EQ(hostsim::OpenBracket::CountBegins(), 3);
    EXPECT_EQ(hostsim::OpenBracket::Depth(), 0);
    EXPECT_EQ(InDocUtils::FileExists(IDFile(folder.Local("catalogue.indd"))), 1);
    EXPECT_EQ(InDocUtils::FileExists(IDFile(folder.Local("missing.indd"))), 0);
}

TEST_F(InDocUtilsDocumentsTest, ASaveWithoutFileHandlerOrThatTheHostRefusesIsAnError) {
    IxUIDRef doc;
    ASSERT_EQ(InDocUtils::NewLetterDocument(doc), 0);
    ASSERT_FALSE(doc.IsNull());
    const UIDRef ref = IxUIDRefToUIDRef(doc);
    // A handler class that makes no handler, and a document that names none at all.
    for (ClassID cls : {hostid::kClass_7F1B00, kInvalidClass}) {
        ASSERT_TRUE(InDocData::SetClassData(ref, IClassIdValue::kDefaultIID, cls));
        EXPECT_EQ(InDocUtils::CanSaveDocument(doc), 0);
        EXPECT_EQ(InDocUtils::SaveDocumentAs(doc, PathOf("nohandler.indd")), 0x90005);
        EXPECT_EQ(InDocUtils::SaveDocument(doc), 0x90005);
        EXPECT_FALSE(std::ifstream(folder.Local("nohandler.indd")).good());
    }
    ASSERT_TRUE(InDocData::SetClassData(ref, IClassIdValue::kDefaultIID, hostid::kClass_E19));
    // A folder that is not there: the host cannot write, and says so.
    EXPECT_EQ(InDocUtils::SaveDocumentAs(doc, PathOf("no-such-folder/doc.indd")), 0x90005);
    EXPECT_EQ(InDocUtils::SaveDocumentAs(doc, PathOf("doc.indd")), 0);
    EXPECT_FALSE(InDocData::IsFlagSet(ref, hostid::kInterface_AD028));
}

// The host is busy exactly while its pump tells its tasks so; other application flags do not count.
TEST_F(InDocUtilsDocumentsTest, TheHostIsBusyWhileThePumpsBusyFlagIsSet) {
    hostsim::IdlePump &pump = hostsim::IdlePump::Get();
    const uint32_t kept = pump.GetApplicationFlags();
    const struct {
        uint32_t flags;
        int32_t busy;
    } cases[] = {{0, 0}, {kAppFlagBusy, 1}, {kAppFlagBusy | 0x1, 1}, {0x1, 0}};
    for (const auto &c : cases) {
        pump.SetApplicationFlags(c.flags);
        EXPECT_EQ(InDocUtils::IsHostBusy(), c.busy) << c.flags;
    }
    pump.SetApplicationFlags(kept);
}

} // namespace in_doc_utils_documents_test

namespace in_doc_utils_documents_test {

TEST_F(InDocUtilsDocumentsTest, ALayoutWindowOpensOnAnOpenDocumentOnlyAndBringsItToTheFront) {
    IDataBase *db = host.NewDocument("windows");
    IDataBase *other = host.NewDocument("other");
    ASSERT_EQ(hostsim::HostDocuments::Get().GetFront(), other);
    const int32_t before = hostsim::HostDocuments::Get().CountWindows(db);
    EXPECT_EQ(InDocUtils::ActivateLayout(Root(db)), 0);
    EXPECT_EQ(hostsim::HostDocuments::Get().CountWindows(db), before + 1);
    EXPECT_EQ(hostsim::HostDocuments::Get().GetFront(), db);
    host.CloseDocument(other);
    EXPECT_EQ(InDocUtils::ActivateLayout(IxUIDRef()), 0xA0003);
    host.CloseDocument(db);
    EXPECT_EQ(InDocUtils::ActivateLayout(IxUIDRef(0x40, 1)), 0xA0003);
}

TEST_F(InDocUtilsDocumentsTest, AFileKeepsItsPathTextAndTheFileItNames) {
    CSFileUtils file;
    PMString path;
    file.GetPath(path);
    EXPECT_TRUE(path.GetUTF16().empty());
    EXPECT_EQ(file.IsChosen(), 0);
    file.SetPath(PMString("C:\\jobs\\page.indd", PMString::kNoTranslate));
    file.GetPath(path);
    EXPECT_EQ(path.GetUTF8String(), "/jobs/page.indd");
    file.SetFile(IDFile("/tmp/other.indd"));
    file.GetPath(path);
    EXPECT_EQ(path.GetUTF8String(), "/tmp/other.indd");
    file.SetChosen(5);
    EXPECT_EQ(file.IsChosen(), 1);
}

TEST_F(InDocUtilsDocumentsTest, ClearingTheModifiedStateFirstResetsTheTaggedGuides) {
    guidecommandhost::RegisterGuideCommands(host.Host());
    IDataBase *db = host.NewDocument("dirty");
    ASSERT_NE(hostsim::HostLayers::AddLayer(db, u"Grid"), kInvalidUID);
    const UIDRef spread(db, host.Spreads(db)[0]);
    ASSERT_EQ(InGuideUtils::CreateSpreadGuide(spread, 0, IxGuideInfo(10, 4)), 0);
    ASSERT_EQ(InGuideUtils::CreateSpreadGuide(spread, 1, IxGuideInfo(20, 0)), 0);
    InDocUtils::SetDocDirty(Root(db), 1);
    EXPECT_EQ(InDocUtils::IsDocDirty(Root(db)), 1);
    hostsim::HostViews::ValueRuns().clear();
    InDocUtils::SetDocDirty(Root(db), 0);
    EXPECT_EQ(InDocUtils::IsDocDirty(Root(db)), 0);
    // Only the tagged guide got the state, and it was 0.
    ASSERT_EQ(hostsim::HostViews::ValueRuns().size(), 1u);
    EXPECT_EQ(hostsim::HostViews::ValueRuns()[0].value, 0);
    InDocUtils::SetDocDirty(IxUIDRef(), 1);
}

} // namespace in_doc_utils_documents_test

namespace in_doc_utils_documents_test {

TEST_F(InDocUtilsDocumentsTest, ClosingGoesWindowByWindowOrLeavesTheCloseToTheIdlePump) {
    hostsim::HostDocuments &documents = hostsim::HostDocuments::Get();
    IDataBase *doc = host.NewDocument("three windows");
    ASSERT_NE(documents.AddWindow(doc), nullptr);
    ASSERT_NE(documents.AddWindow(doc), nullptr);
    ASSERT_EQ(documents.CountWindows(doc), 3);
    // A refused window close is the result and ends the walk: no window has gone.
    host.SetCommandClassResult(hostid::kClass_16444, kFailure);
    EXPECT_EQ(InDocUtils::CloseDocument(Root(doc)), 0x90005);
    EXPECT_EQ(documents.CountWindows(doc), 3);
    EXPECT_TRUE(host.IsOpen(doc));
    host.SetCommandClassResult(hostid::kClass_16444, kSuccess);
    EXPECT_EQ(InDocUtils::CloseDocument(Root(doc)), 0);
    EXPECT_FALSE(host.IsOpen(doc));
    EXPECT_EQ(host.GlobalError(), kSuccess);

    // Without a window the close waits for idle time; one the host refuses then leaves it open.
    IDataBase *bare = documents.New("no window");
    ASSERT_EQ(documents.CountWindows(bare), 0);
    host.SetCommandClassResult(hostid::kClass_E0A, kFailure);
    EXPECT_EQ(InDocUtils::CloseDocument(Root(bare)), 0);
    EXPECT_TRUE(host.IsOpen(bare));
    host.RunIdle();
    EXPECT_TRUE(host.IsOpen(bare));
    host.SetCommandClassResult(hostid::kClass_E0A, kSuccess);
    EXPECT_EQ(InDocUtils::CloseDocument(Root(bare)), 0);
    EXPECT_TRUE(host.IsOpen(bare));
    host.RunIdle();
    EXPECT_FALSE(host.IsOpen(bare));
}

} // namespace in_doc_utils_documents_test

namespace in_doc_utils_documents_test {

TEST_F(InDocUtilsDocumentsTest, OnlyADocumentGoesToTheDocumentUtility) {
    int32_t &calls = hostsim::HostViews::DocumentUtilityCalls();
    calls = 0;
    IDataBase *db = host.NewDocument("utility");
    // A null handle is no document here, though a front document is open.
    InDocUtils::ApplyDocUtilityB(IxUIDRef());
    EXPECT_EQ(calls, 0);
    const UID frame = host.Frame(db, host.LayerOf(db), PMRect(0, 0, 10, 10));
    InDocUtils::ApplyDocUtilityB(UIDRefToIxUIDRef(UIDRef(db, frame)));
    EXPECT_EQ(calls, 1) << "an item stands for the document of its database";
    InDocUtils::ApplyDocUtilityB(Root(db));
    EXPECT_EQ(calls, 2);
}

} // namespace in_doc_utils_documents_test

namespace in_doc_utils_documents_test {

TEST_F(InDocUtilsDocumentsTest, TheSaveAsFlagIsTheDocumentsOwnAndApartFromRecovery) {
    hostsim::HostDocuments &documents = hostsim::HostDocuments::Get();
    IDataBase *a = host.NewDocument("a");
    IDataBase *b = host.NewDocument("b");
    EXPECT_EQ(InDocUtils::NeedsSaveAs(Root(a)), 0);
    ASSERT_TRUE(documents.SetSaveAsNeeded(a, true));
    ASSERT_TRUE(documents.SetRecovered(b, true));
    EXPECT_EQ(InDocUtils::NeedsSaveAs(Root(a)), 1);
    EXPECT_EQ(InDocUtils::IsDocRecovered(Root(a)), 0);
    EXPECT_EQ(InDocUtils::NeedsSaveAs(Root(b)), 0);
    EXPECT_EQ(InDocUtils::IsDocRecovered(Root(b)), 1);
    // The flag sits beside the modified state, which keeps working.
    InDocUtils::SetDocDirty(Root(a), 1);
    EXPECT_EQ(InDocUtils::IsDocDirty(Root(a)), 1);
    EXPECT_EQ(InDocUtils::NeedsSaveAs(Root(a)), 1);
    EXPECT_EQ(InDocUtils::NeedsSaveAs(IxUIDRef()), 0);
}

} // namespace in_doc_utils_documents_test

namespace in_doc_utils_documents_test {

TEST_F(InDocUtilsDocumentsTest, TheFrameValuesAreReadFromTheWorkspaceAndComeBackFromTheFile) {
    IxUIDRef doc;
    ASSERT_EQ(InDocUtils::NewLetterDocument(doc), 0);
    int32_t integer = -7;
    double real = -7;
    ASSERT_EQ(InDocUtils::GetDocSettingInt(doc, integer), 0);
    ASSERT_EQ(InDocUtils::GetDocSettingReal(doc, real), 0);
    EXPECT_EQ(integer, 1);
    EXPECT_EQ(real, 0.0);
    ASSERT_TRUE(hostsim::FrameValues::Set(Db(doc), 3, 12.5, 1));
    const ZTWPath path = PathOf("frames.doc");
    ASSERT_EQ(InDocUtils::SaveDocumentAs(doc, path), 0);
    ASSERT_EQ(InDocUtils::CloseDocument(doc), 0);
    IxUIDRef opened;
    ASSERT_EQ(InDocUtils::OpenDocument(path, opened, 1), 0);
    ASSERT_EQ(InDocUtils::GetDocSettingInt(opened, integer), 0);
    ASSERT_EQ(InDocUtils::GetDocSettingReal(opened, real), 0);
    EXPECT_EQ(integer, 3);
    EXPECT_EQ(real, 12.5);
    // Without a document the values stay as they were.
    integer = -7;
    real = -7;
    EXPECT_EQ(InDocUtils::GetDocSettingInt(IxUIDRef(), integer), 0);
    EXPECT_EQ(InDocUtils::GetDocSettingReal(IxUIDRef(), real), 0);
    EXPECT_EQ(integer, -7);
    EXPECT_EQ(real, -7.0);
}

} // namespace in_doc_utils_documents_test
