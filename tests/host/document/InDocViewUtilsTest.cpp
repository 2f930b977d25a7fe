// The document and view utilities of the host: the front view's spread and page, showing a page,
// the active layer, the modified state, the spread count, closing and the document utility.
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "tests/support/HostDriver.h"

namespace in_doc_view_utils_test {

class InDocViewUtilsTest : public testing::Test {
protected:
    IxUIDRef Handle(IDataBase *db, UID uid) const { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    IxUIDRef Root(IDataBase *db) const { return Handle(db, db->GetRootUID()); }
    testsupport::HostDriver host;
    hostsim::HostDocuments &docs = hostsim::HostDocuments::Get();
};

TEST_F(InDocViewUtilsTest, WithoutDocumentsEverythingAnswersNothing) {
    IxUIDRef out(1, 1);
    EXPECT_EQ(InDocUtils::GetCurrentSpread(out), 0);
    EXPECT_TRUE(out.IsNull());
    out = IxUIDRef(1, 1);
    EXPECT_EQ(InDocUtils::GetCurrentPage(out), 0);
    EXPECT_TRUE(out.IsNull());
    EXPECT_EQ(InDocUtils::IsFrontDocDirty(IxUIDRef()), 0);
    EXPECT_EQ(InDocUtils::GetSpreadCount(IxUIDRef()), 0);
    EXPECT_EQ(InDocUtils::TestFrontItems(IxUIDRef()), 0);
    EXPECT_EQ(InDocUtils::CloseDocument(IxUIDRef()), 0);
    ZTWString name(u"x");
    InDocUtils::GetActiveLayerName(name, IxUIDRef());
    EXPECT_EQ(name.GetLength(), 0);
    InDocUtils::SetFrontDocDirty(IxUIDRef(), 1);
    InDocUtils::ApplyDocUtility(IxUIDRef());
    EXPECT_EQ(hostsim::HostViews::DocumentUtilityCalls(), 0);
}

TEST_F(InDocViewUtilsTest, TheFrontViewShowsItsSpreadAndPageAndShowPageMovesIt) {
    IDataBase *doc = docs.New("views");
    while (host.Spreads(doc).size() < 2)
        ASSERT_NE(host.AddSpread(doc, 2), kInvalidUID);
    // No layout window yet: no view.
    IxUIDRef out;
    EXPECT_EQ(InDocUtils::GetCurrentSpread(out), 0);
    ASSERT_NE(docs.AddWindow(doc), nullptr);
    const auto spreads = host.Spreads(doc);
    ASSERT_EQ(InDocUtils::GetCurrentSpread(out), 1);
    EXPECT_EQ(out, Handle(doc, spreads[0]));
    ASSERT_EQ(InDocUtils::GetCurrentPage(out), 1);
    EXPECT_EQ(out, Handle(doc, host.Pages(doc, spreads[0])[0]));

    const UID page = host.Pages(doc, spreads[1])[1];
    EXPECT_EQ(InDocUtils::ShowPage(Handle(doc, page)), 1);
    ASSERT_EQ(InDocUtils::GetCurrentSpread(out), 1);
    EXPECT_EQ(out, Handle(doc, spreads[1]));
    ASSERT_EQ(InDocUtils::GetCurrentPage(out), 1);
    EXPECT_EQ(out, Handle(doc, page));
    EXPECT_EQ(InDocUtils::GetSpreadCount(IxUIDRef()), 2);
    EXPECT_EQ(InDocUtils::GetSpreadCount(Root(doc)), 2);
    ASSERT_NE(host.AddSpread(doc, 1), kInvalidUID);
    EXPECT_EQ(InDocUtils::GetSpreadCount(Root(doc)), 3);

    // A page of a document behind the front one still runs the command with the front view.
    IDataBase *other = host.NewDocument("other");
    ASSERT_TRUE(docs.SetFront(doc));
    const UID otherPage = host.Pages(other, host.Spreads(other)[0])[0];
    EXPECT_EQ(InDocUtils::ShowPage(Handle(other, otherPage)), 1);
    EXPECT_EQ(hostsim::HostViews::ShownPages(), (std::vector<UID>{page, otherPage}));
    ASSERT_EQ(InDocUtils::GetCurrentPage(out), 1);
    EXPECT_EQ(out, Handle(doc, page));

    host.SetCommandClassResult(hostid::kClass_53A, kFailure);
    EXPECT_EQ(InDocUtils::ShowPage(Handle(doc, page)), 0);
    EXPECT_EQ(InDocUtils::ShowPage(IxUIDRef()), 0);
}

TEST_F(InDocViewUtilsTest, ModifiedStateActiveLayerAndTheDocumentUtility) {
    IDataBase *doc = host.NewDocument("state");
    EXPECT_EQ(InDocUtils::IsFrontDocDirty(IxUIDRef()), 0);
    InDocUtils::SetFrontDocDirty(IxUIDRef(), 1);
    EXPECT_EQ(InDocUtils::IsFrontDocDirty(Root(doc)), 1);
    InDocUtils::SetFrontDocDirty(Root(doc), 0);
    EXPECT_EQ(InDocUtils::IsFrontDocDirty(IxUIDRef()), 0);
    // Clearing a document that was not modified is no change either.
    InDocUtils::SetFrontDocDirty(Root(doc), 0);
    EXPECT_FALSE(host.IsModified(doc));

    ZTWString name;
    InDocUtils::GetActiveLayerName(name, IxUIDRef());
    EXPECT_EQ(name, ZTWString(u"Layer 1"));

    InDocUtils::ApplyDocUtility(Root(doc));
    EXPECT_EQ(hostsim::HostViews::DocumentUtilityCalls(), 1);
}

TEST_F(InDocViewUtilsTest, TheDocumentOfTheFirstItemGoesToTheDocumentUtility) {
    IDataBase *doc = host.NewDocument("items");
    const UID a = host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 10, 10));
    IxUIDRefList none;
    EXPECT_EQ(InDocUtils::ApplyDocUtilityToItems(none), 0);
    EXPECT_EQ(hostsim::HostViews::DocumentUtilityCalls(), 0);
    IxUIDRefList items(Handle(doc, a));
    EXPECT_EQ(InDocUtils::ApplyDocUtilityToItems(items), 0);
    EXPECT_EQ(hostsim::HostViews::DocumentUtilityCalls(), 1);
}

TEST_F(InDocViewUtilsTest, TheFirstRefusingFrontItemAnswers) {
    IDataBase *doc = host.NewDocument("items");
    ASSERT_NE(docs.AddWindow(doc), nullptr);
    const UID a = host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 10, 10));
    const UID b = host.Frame(doc, host.LayerOf(doc), PMRect(20, 0, 30, 10));
    const UID c = host.Frame(doc, host.LayerOf(doc), PMRect(40, 0, 50, 10));
    hostsim::HostViews::SetFrontItems(testsupport::HostDriver::List(doc, {a, b, c}));
    EXPECT_EQ(InDocUtils::TestFrontItems(IxUIDRef()), 0);
    hostsim::HostViews::SetRefused(doc, c, 3);
    hostsim::HostViews::SetRefused(doc, b, 2);
    EXPECT_EQ(InDocUtils::TestFrontItems(IxUIDRef(5, 5)), 2);
}

TEST_F(InDocViewUtilsTest, ClosingRunsTheCloseCommandAndReturnsItsResult) {
    IDataBase *doc = host.NewDocument("close");
    // A document with a layout window closes through its window.
    host.SetCommandClassResult(hostid::kClass_16444, kFailure);
    EXPECT_EQ(InDocUtils::CloseDocument(Root(doc)), 0x90005);
    EXPECT_TRUE(host.IsOpen(doc));
    host.SetCommandClassResult(hostid::kClass_16444, kSuccess);
    EXPECT_EQ(InDocUtils::CloseDocument(IxUIDRef()), 0);
    EXPECT_FALSE(host.IsOpen(doc));
}

TEST_F(InDocViewUtilsTest, OnlyTheSessionsOwnDatabaseIsTheSessionDatabase) {
    IDataBase *doc = host.NewDocument("own");
    InterfacePtr<ISessionDatabaseSource> session(host.Session(), ISessionDatabaseSource::kDefaultIID);
    ASSERT_TRUE(session && session->GetDataBase());
    EXPECT_EQ(InDocUtils::IsSessionDatabase(session->GetDataBase()), 1);
    EXPECT_EQ(InDocUtils::IsSessionDatabase(doc), 0);
    EXPECT_EQ(InDocUtils::IsSessionDatabase(nullptr), 0);
}

} // namespace in_doc_view_utils_test
