// The document state value, the framework's document facades on the host, and handles that keep
// their spare word through the document utilities.
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace in_doc_utils_state_test {

// gtest builds this anew for each test, so documents do not carry over. docs refers to the host's
// document model, which Get() hands out, and is declared after host so that the driver is set up
// first.
class InDocUtilsStateTest : public testing::Test {
protected:
    IxUIDRef Root(IDataBase *db) const { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    testsupport::HostDriver host;
    hostsim::HostDocuments &docs = hostsim::HostDocuments::Get();
};

TEST_F(InDocUtilsStateTest, TheStateIsTheGivenOrTheFrontDocumentsAndZeroWithoutOne) {
    EXPECT_EQ(InDocUtils::GetFrontDocState(IxUIDRef()), 0);
    IDataBase *back = host.NewDocument("back");
    // The document made last is the front one, so a null handle answers for it: 2 here, and 4 once
    // SetFront has brought the other forward.
    IDataBase *front = host.NewDocument("front");
    ASSERT_TRUE(docs.SetDocState(back, 4));
    ASSERT_TRUE(docs.SetDocState(front, 2));
    EXPECT_EQ(InDocUtils::GetFrontDocState(IxUIDRef()), 2);
    EXPECT_EQ(InDocUtils::GetFrontDocState(Root(back)), 4);
    ASSERT_TRUE(docs.SetFront(back));
    EXPECT_EQ(InDocUtils::GetFrontDocState(IxUIDRef()), 4);
    // The modified state is another operation of the same interface.
    EXPECT_EQ(InDocUtils::IsFrontDocDirty(Root(front)), 0);
}

TEST_F(InDocUtilsStateTest, TheFacadesPassTheHostsResultsOn) {
    IDataBase *doc = host.NewDocument("facade");
    ASSERT_TRUE(docs.SetDocState(doc, 7));
    {
        testsupport::ScopedSlot<IxDocumentsFacadeHost> empty(IxDocumentsFacadeSlot);
        // With an empty slot the facade has no routines to call and gives 0. For CloseDocument
        // that is also the value for success, so only IsOpen shows that nothing was closed.
        EXPECT_EQ(IxDocUtils::GetFrontDocState(IxUIDRef()), 0);
        EXPECT_EQ(IxDocUtils::CloseDocument(Root(doc)), 0);
        EXPECT_TRUE(host.IsOpen(doc));
    }
    testsupport::ScopedSlot<IxDocumentsFacadeHost> slot(IxDocumentsFacadeSlot, InDocumentsFacadeRoutines);
    EXPECT_EQ(IxDocUtils::GetFrontDocState(IxUIDRef()), 7);
    EXPECT_EQ(IxDocUtils::GetFrontDocState(Root(doc)), 7);
    // A failing close gives its code and leaves the document open.
    host.SetCommandClassResult(hostid::kClass_16444, kFailure);
    EXPECT_EQ(IxDocUtils::CloseDocument(Root(doc)), 0x90005);
    EXPECT_TRUE(host.IsOpen(doc));
    host.SetCommandClassResult(hostid::kClass_16444, kSuccess);
    EXPECT_EQ(IxDocUtils::CloseDocument(Root(doc)), 0);
    EXPECT_FALSE(host.IsOpen(doc));
    EXPECT_EQ(IxDocUtils::GetFrontDocState(IxUIDRef()), 0);
}

// The view facades reach the front layout view of the host.
TEST_F(InDocUtilsStateTest, TheViewFacadesAnswerForTheFrontLayoutView) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> slot(IxDocumentsFacadeSlot, InDocumentsFacadeRoutines);
    // The handle starts non-null so that the null result shows that the call cleared it.
    IxUIDRef out(1, 1);
    EXPECT_EQ(IxDocUtils::GetCurrentSpread(out), 0);
    EXPECT_TRUE(out.IsNull());
    IDataBase *doc = host.NewDocument("views");
    while (host.Spreads(doc).size() < 2)
        ASSERT_NE(host.AddSpread(doc, 2), kInvalidUID);
    ASSERT_NE(docs.AddWindow(doc), nullptr);
    const auto spreads = host.Spreads(doc);
    ASSERT_EQ(IxDocUtils::GetCurrentSpread(out), 1);
    EXPECT_EQ(out, UIDRefToIxUIDRef(UIDRef(doc, spreads[0])));
    // This page is on the second spread while the first is current, so ShowPage has to move the
    // view for the next check to hold.
    const UID page = host.Pages(doc, spreads[1])[1];
    EXPECT_EQ(IxDocUtils::ShowPage(UIDRefToIxUIDRef(UIDRef(doc, page))), 1);
    ASSERT_EQ(IxDocUtils::GetCurrentPage(out), 1);
    EXPECT_EQ(out, UIDRefToIxUIDRef(UIDRef(doc, page)));
    ZTWString name;
    IxDocUtils::GetActiveLayerName(name, IxUIDRef());
    EXPECT_EQ(name, ZTWString(u"Layer 1"));

    const UID frame = host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 10, 10));
    hostsim::HostViews::SetFrontItems(testsupport::HostDriver::List(doc, {frame}));
    EXPECT_EQ(IxDocUtils::TestFrontItems(IxUIDRef()), 0);
    // The host's answer for a refused item, 4, comes through the facade unchanged.
    hostsim::HostViews::SetRefused(doc, frame, 4);
    EXPECT_EQ(IxDocUtils::TestFrontItems(IxUIDRef()), 4);

    // Without the host's routines nothing is shown or found.
    slot.Clear();
    out = IxUIDRef(1, 1);
    EXPECT_EQ(IxDocUtils::GetCurrentPage(out), 0);
    EXPECT_TRUE(out.IsNull());
    EXPECT_EQ(IxDocUtils::ShowPage(UIDRefToIxUIDRef(UIDRef(doc, page))), 0);
    // name still holds "Layer 1" here, so the empty result shows that the call cleared it and did
    // not leave it alone.
    IxDocUtils::GetActiveLayerName(name, IxUIDRef());
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_EQ(IxDocUtils::TestFrontItems(IxUIDRef()), 0);
}

// The utilities write into the caller's handle, whose spare word stays, found or not.
TEST_F(InDocUtilsStateTest, OutHandlesKeepTheCallersSpareWord) {
    IxUIDRef out(0x10, 0x77, 5, 3);
    EXPECT_EQ(InDocUtils::GetFrontDocument(out), 0);
    EXPECT_TRUE(out.IsNull());
    EXPECT_EQ(out.GetSpare(), 0x77u);

    IDataBase *doc = host.NewDocument("spare");
    // The last argument, 9, is the extra word: a found document replaces it with 0, while the
    // spare word 0x78 stays.
    out = IxUIDRef(0, 0x78, 0, 9);
    EXPECT_EQ(InDocUtils::GetFrontDocument(out), 1);
    EXPECT_EQ(out, Root(doc));
    EXPECT_EQ(out.GetSpare(), 0x78u);
    EXPECT_EQ(out.GetExtra(), 0u);
}

} // namespace in_doc_utils_state_test
