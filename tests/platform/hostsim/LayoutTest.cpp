/*
 * Drives the simulated host's layout commands and checks what they leave behind: pasteboard
 * bounds, the order of spreads, pages and children, validity of UIDs, change notices and the undo
 * history. Each test starts with its own HostDriver and new document, so nothing in a document
 * carries over between tests. Inside a test the steps build on one another, and an Undo takes back
 * the latest step, so adding or moving a command changes what later Undo and Redo calls reach.
 * State is read back through interfaces instantiated on a UID or through HostLayout rather than
 * from the return value of the command alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostTransforms.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/TransformUtils.h"
#include "tests/platform/hostsim/HostDocsSupport.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace LayoutTest {

using hostdocstest::Notice;
using hostdocstest::RecordingObserver;
using testsupport::HostDriver;

// Pasteboard coordinates are shared by the whole document, not counted per page or spread, so the
// Top of a page also tells how far down its spread lies.
PMRect Bounds(IDataBase *db, UID uid) {
    return hostsim::HostLayout::GetPasteboardBounds(db, uid);
}

// The page is an index within the spread, counted from 0. The spread must be a UID that carries
// ISpreadPageRoster, as the pointer is used at once. The two flags let in items that lie partly
// off the page and guides.
UIDList ItemsOnPage(IDataBase *db, UID spread, int32_t page, bool16 overlapping, bool16 guides) {
    UIDList items(db);
    InterfacePtr<ISpreadPageRoster> s(
        static_cast<ISpreadPageRoster *>(db->Instantiate(spread, ISpreadPageRoster::kDefaultIID)));
    s->GetItemsOnPage(page, &items, 0, overlapping, guides);
    return items;
}

TEST(HostLayout, ANewDocumentHasOneLayerAndASpreadOfOnePageAndPagesAddAndUndoAsOneStep) {
    HostDriver host;
    IDataBase *doc = host.NewDocument("Flyer");
    ASSERT_NE(doc, nullptr);
    auto spreads = host.Spreads(doc);
    ASSERT_EQ(spreads.size(), 1u);
    ASSERT_EQ(host.Pages(doc, spreads[0]).size(), 1u);
    EXPECT_NE(host.LayerOf(doc), kInvalidUID);
    // The baseline for the undo checks below: making the document counts neither as a modification
    // nor as an undo step, so the first Undo can only reach the added page.
    EXPECT_FALSE(host.IsModified(doc));
    EXPECT_FALSE(host.CanUndo(doc));

    // The arguments after the spread are a place and a count: one page goes in at index 1, behind
    // the existing page. A negative count removes pages from that place on.
    ASSERT_TRUE(host.AddPages(doc, spreads[0], 1, 1));
    auto pages = host.Pages(doc, spreads[0]);
    ASSERT_EQ(pages.size(), 2u);
    // Pages lie side by side; the page list on the root lists them in spread order.
    EXPECT_EQ(Bounds(doc, pages[1]), PMRect(hostsim::kPageWidth, 0, 2 * hostsim::kPageWidth, hostsim::kPageHeight));
    // The spread's bounds enclose its pages, so a second page doubles the width and leaves the
    // height alone.
    EXPECT_EQ(Bounds(doc, spreads[0]), PMRect(0, 0, 2 * hostsim::kPageWidth, hostsim::kPageHeight));
    InterfacePtr<IDocPageRoster> list(
        static_cast<IDocPageRoster *>(doc->Instantiate(doc->GetRootUID(), IDocPageRoster::kDefaultIID)));
    ASSERT_EQ(list->GetPageCount(), 2);
    UID second = kInvalidUID;
    list->GetPageUID(second, 1);
    EXPECT_EQ(second, pages[1]);
    EXPECT_TRUE(host.IsModified(doc));

    ASSERT_TRUE(host.Undo(doc));
    EXPECT_EQ(host.Pages(doc, spreads[0]).size(), 1u);
    // The vector was taken before the undo, so it still holds the UID of the page that is gone.
    EXPECT_FALSE(doc->IsValidUID(pages[1]));
    ASSERT_TRUE(host.Redo(doc));
    // Comparing the whole vector demands the same UIDs after the redo, not just the same number of
    // pages.
    EXPECT_EQ(host.Pages(doc, spreads[0]), pages);
    EXPECT_EQ(Bounds(doc, pages[1]).Left(), hostsim::kPageWidth);

    // A second spread lies below the first; undo takes it away as a whole.
    const UID spread2 = host.AddSpread(doc, 3);
    ASSERT_NE(spread2, kInvalidUID);
    EXPECT_EQ(host.Pages(doc, spread2).size(), 3u);
    // Strictly greater, because a gap lies between spreads; the next page starts below the bottom
    // edge of the first one, not on it.
    EXPECT_GT(Bounds(doc, host.Pages(doc, spread2)[0]).Top(), hostsim::kPageHeight);
    ASSERT_TRUE(host.Undo(doc));
    EXPECT_EQ(host.Spreads(doc).size(), 1u);
    EXPECT_FALSE(doc->IsValidUID(spread2));
    // Removing pages that are not there fails and changes nothing.
    EXPECT_FALSE(host.AddPages(doc, spreads[0], 1, -5));
    EXPECT_EQ(host.GlobalError(), kFailure);
    // Only one page stands at index 1 or later, so a request for five is refused as a whole rather
    // than cut down to what is there.
    EXPECT_EQ(host.Pages(doc, spreads[0]).size(), 2u);
}

// Facing pages: a spread's only page is a right page; in a spread of several the first is the
// left one and the others are right pages. The value follows a page that moves.
TEST(HostLayout, ThePageListGivesEachPageItsSideInItsSpread) {
    HostDriver host;
    IDataBase *doc = host.NewDocument("sides");
    const UID pair = host.AddSpread(doc, 2);
    const UID three = host.AddSpread(doc, 3);
    InterfacePtr<IDocPageRoster> list(
        static_cast<IDocPageRoster *>(doc->Instantiate(doc->GetRootUID(), IDocPageRoster::kDefaultIID)));
    ASSERT_TRUE(list);
    std::vector<int16_t> sides;
    for (int32_t i = 0; i < list->GetPageCount(); ++i) {
        UID page = kInvalidUID;
        list->GetPageUID(page, i);
        sides.push_back(list->GetPageValue(page));
    }
    // The spreads hold 1, 2 and 3 pages, and 0 is a left page, 1 a right one: the lone page gives
    // 1, the pair 0 1, the three 0 1 1.
    EXPECT_EQ(sides, (std::vector<int16_t>{1, 0, 1, 0, 1, 1}));
    EXPECT_EQ(list->GetPageValue(pair), -1) << "a spread is no page";
    // The pair loses its right page: what is left is a spread's only page, a right one.
    const UID left = host.Pages(doc, pair)[0];
    ASSERT_TRUE(host.AddPages(doc, pair, 1, -1));
    // The interface pointer was fetched before the page was removed, so this also shows that a
    // list already held gives the new side and not the one it reported above.
    EXPECT_EQ(list->GetPageValue(left), 1);
    EXPECT_EQ(list->GetPageValue(host.Pages(doc, three)[0]), 0);
}

// The page list on the root answers from a roster it keeps until the document changes: after
// every change of pages and spreads (a command, its undo and redo, a revert), it lists what the
// spreads hold, each page with its side.
TEST(HostLayout, ThePageListKeepsInStepWithEveryChangeOfPagesAndSpreads) {
    HostDriver host;
    IDataBase *doc = host.NewDocument("roster");
    const testsupport::TempFolder folder("vesk-roster");
    using Roster = std::vector<std::pair<UID, int16_t>>;
    // The expected roster, worked out from the spreads without asking the root's list: the first
    // page of several gets side 0, any other page 1.
    const auto held = [&] {
        Roster out;
        for (UID spread : host.Spreads(doc)) {
            const std::vector<UID> pages = host.Pages(doc, spread);
            for (size_t i = 0; i < pages.size(); ++i)
                out.emplace_back(pages[i], int16_t(pages.size() > 1 && i == 0 ? 0 : 1));
        }
        return out;
    };
    // The root's list as a caller asks for it each time (a revert replaces the root object); the
    // database keeps the object, and with it what the list took, between the calls.
    const auto listed = [&] {
        Roster out;
        InterfacePtr<IDocPageRoster> list(
            static_cast<IDocPageRoster *>(doc->Instantiate(doc->GetRootUID(), IDocPageRoster::kDefaultIID)));
        // An empty roster can't equal what the spreads hold, so a missing list shows up as a
        // failed comparison in the caller.
        if (!list)
            return out;
        // Goes from index to page and back to index. If the two disagree, the side becomes -9, a
        // value held() never produces, so the comparison fails instead of hiding the mismatch.
        for (int32_t i = 0; i < list->GetPageCount(); ++i) {
            UID page = kInvalidUID;
            list->GetPageUID(page, i);
            // Found by key, each page is at the place the list gives it.
            out.emplace_back(page, list->GetPageIndex(page) == i ? list->GetPageValue(page) : int16_t{-9});
        }
        return out;
    };
    // Moves a page to a place of a spread with the move-pages command, as a user does.
    const auto move = [&](UID page, UID spread, int32_t position) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_50A));
        InterfacePtr<IMovePagesCmdData> data(cmd.get(), IMovePagesCmdData::kDefaultIID);
        // A false result ends the test at the ASSERT_TRUE in the loop below, under the name of the
        // step.
        if (!cmd || !data)
            return false;
        // The command takes its input in two parts: the item list says which page moves, the data
        // says to which spread and place.
        cmd->SetItemList(UIDList(UIDRef(doc, page)));
        data->Set(spread, position, 0, 0, 0, 0);
        return CmdUtils::ProcessCommand(cmd.get()) == kSuccess;
    };
    // This first reading also makes the list take its roster before anything changes. Without it,
    // a roster that is not renewed after the first step could go unnoticed.
    ASSERT_EQ(listed(), held());
    // The steps run in order on one document. Counted in pages per spread they give 3, then 3 2, 1
    // 3 2, 1 2 2, undone to 1 3 2 and 3 2, redone to 1 3 2, then 3 2, 3 2 1, reverted to 3 2, and
    // 2 3 once a page moves over. Each lambda looks up its spreads when it runs, because their
    // order differs from step to step.
    const std::vector<std::pair<const char *, std::function<bool()>>> changes = {
        {"pages added", [&] { return host.AddPages(doc, host.Spreads(doc)[0], 1, 2); }},
        {"a spread added", [&] { return host.AddSpread(doc, 2) != kInvalidUID; }},
        {"a spread put in first", [&] { return hostsim::HostLayout::InsertSpread(doc, 0, 1) != kInvalidUID; }},
        {"a page taken out", [&] { return host.AddPages(doc, host.Spreads(doc)[1], 0, -1); }},
        {"undone", [&] { return host.Undo(doc); }},
        {"undone again", [&] { return host.Undo(doc); }},
        {"redone", [&] { return host.Redo(doc); }},
        {"a spread deleted", [&] { return hostsim::HostLayout::DeleteSpread(doc, host.Spreads(doc)[0]); }},
        {"saved, then a spread added",
         [&] { return host.SaveAs(doc, folder.Local("roster.doc")) && host.AddSpread(doc, 1) != kInvalidUID; }},
        {"reverted", [&] { return host.Revert(doc); }},
        {"a page moved to the front of the next spread",
         [&] { return move(host.Pages(doc, host.Spreads(doc)[0]).back(), host.Spreads(doc)[1], 0); }},
        {"a page moved to the end of its own spread",
         [&] { return move(host.Pages(doc, host.Spreads(doc)[1]).front(), host.Spreads(doc)[1], 9); }},
        {"the move undone", [&] { return host.Undo(doc); }},
        {"a frame made, then a page added",
         [&] {
             // Making a frame changes the document but no page. Reading the list between the frame
             // and the new page checks that case too, and leaves the list with a roster taken just
             // before the pages change.
             const UID spread = host.Spreads(doc)[0];
             return host.Frame(doc, host.LayerOf(doc), Bounds(doc, host.Pages(doc, spread)[0])) != kInvalidUID &&
                    listed() == held() && host.AddPages(doc, spread, 0, 1);
         }},
    };
    for (const auto &[name, change] : changes) {
        // Kept to prove that the step had a visible effect: if the pages stayed the same, a list
        // that never renews itself would pass the comparison with held().
        const Roster before = listed();
        ASSERT_TRUE(change()) << name;
        EXPECT_EQ(listed(), held()) << name;
        EXPECT_NE(listed(), before) << name << " changed nothing the test could see";
    }
    InterfacePtr<IDocPageRoster> list(
        static_cast<IDocPageRoster *>(doc->Instantiate(doc->GetRootUID(), IDocPageRoster::kDefaultIID)));
    ASSERT_TRUE(list);
    // Lookup by key answers -1 for a UID that is not in the list, whether it names another kind of
    // object or nothing.
    EXPECT_EQ(list->GetPageIndex(host.Spreads(doc)[0]), -1) << "a spread is no page";
    EXPECT_EQ(list->GetPageIndex(kInvalidUID), -1);
}

// A spread put in before others moves them down; deleting the only page of a spread takes the
// spread with it and moves the ones after it up; one undo brings it back with its frame.
TEST(HostLayout, ASpreadGoesInAtItsPlaceAndTheOnlyPageOfASpreadGoesWithItsSpread) {
    HostDriver host;
    IDataBase *doc = host.NewDocument("spreads");
    const UID last = host.AddSpread(doc, 1);
    const UID first = host.Spreads(doc).front();
    // Index 1 is the place of the spread made first, so that one has to move down to index 2.
    const UID middle = hostsim::HostLayout::InsertSpread(doc, 1, 2);
    ASSERT_NE(middle, kInvalidUID);
    EXPECT_EQ(host.Spreads(doc), (std::vector<UID>{first, middle, last}));
    // The distance from the top of one spread to the top of the next. The spread at index n
    // therefore starts at n times this value.
    const double below = hostsim::kPageHeight + hostsim::kSpreadGap;
    EXPECT_DOUBLE_EQ(Bounds(doc, host.Pages(doc, middle)[0]).Top(), below);
    EXPECT_DOUBLE_EQ(Bounds(doc, host.Pages(doc, last)[0]).Top(), 2 * below);
    // Three spreads stand here, so a new one at the end would take index 3, and 4 would leave a
    // hole.
    EXPECT_EQ(hostsim::HostLayout::InsertSpread(doc, 4, 1), kInvalidUID) << "past the last spread";

    const UID page = host.Pages(doc, last)[0];
    // The frame covers the page of the last spread. It is used below to see that items travel with
    // their spread when a spread above goes away or comes back.
    const UID frame = host.Frame(doc, host.LayerOf(doc, 2), Bounds(doc, page));
    InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(hostid::kClass_509));
    ASSERT_TRUE(remove);
    // The middle spread has two pages, so this first removal leaves the spread standing with one
    // page.
    remove->SetItemList(UIDList(UIDRef(doc, host.Pages(doc, middle)[0])));
    ASSERT_EQ(CmdUtils::ProcessCommand(remove.get()), kSuccess) << "a page of two";
    InterfacePtr<ICommand> again(CmdUtils::CreateCommand(hostid::kClass_509));
    // The pages are read again because the former first page is gone; index 0 now names the one
    // that was second.
    again->SetItemList(UIDList(UIDRef(doc, host.Pages(doc, middle)[0])));
    ASSERT_EQ(CmdUtils::ProcessCommand(again.get()), kSuccess) << "the spread's only page";
    EXPECT_EQ(host.Spreads(doc), (std::vector<UID>{first, last}));
    EXPECT_DOUBLE_EQ(Bounds(doc, page).Top(), below) << "the last spread moved up";
    EXPECT_DOUBLE_EQ(Bounds(doc, frame).Top(), below) << "with its frame";
    // Takes back only the second removal, so the middle spread returns with a single page, which
    // is enough to push the last spread down to its former place.
    ASSERT_TRUE(host.Undo(doc));
    EXPECT_EQ(host.Spreads(doc), (std::vector<UID>{first, middle, last}));
    EXPECT_DOUBLE_EQ(Bounds(doc, frame).Top(), 2 * below);
}

TEST(HostLayout, FramesGroupsAndGuidesKeepTheirPlaceOnThePasteboard) {
    HostDriver host;
    IDataBase *doc = host.NewDocument();
    const UID layer = host.LayerOf(doc);
    const UID a = host.Frame(doc, layer, PMRect(10, 20, 110, 220));
    const UID b = host.TextFrame(doc, layer, PMRect(200, 20, 300, 120));
    ASSERT_NE(a, kInvalidUID);
    ASSERT_NE(b, kInvalidUID);
    EXPECT_EQ(doc->GetClass(a), hostsim::kFrameClass);
    EXPECT_EQ(Bounds(doc, a), PMRect(10, 20, 110, 220));
    // A text frame is a frame holding the text content.
    auto children = hostsim::HostLayout::GetChildren(doc, b);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(doc->GetClass(children[0]), hostsim::kTextContentClass);
    InterfacePtr<IFrameContentKind> kind(
        static_cast<IFrameContentKind *>(doc->Instantiate(a, IFrameContentKind::kDefaultIID)));
    EXPECT_EQ(kind->GetContentKind(), hostsim::kGraphicContent);

    const UID group = host.Group(doc, {a, b});
    ASSERT_NE(group, kInvalidUID);
    EXPECT_EQ(hostsim::HostLayout::GetChildren(doc, group), (std::vector<UID>{a, b}));
    // The union of both members: left 10 and bottom 220 come from the first, right 300 from the
    // second, and top 20 from both.
    EXPECT_EQ(Bounds(doc, group), PMRect(10, 20, 300, 220));
    // The frame now hangs under the group, yet its place on the pasteboard must not shift.
    EXPECT_EQ(Bounds(doc, a), PMRect(10, 20, 110, 220));
    InterfacePtr<IPageItemTree> h(static_cast<IPageItemTree *>(doc->Instantiate(a, IPageItemTree::kDefaultIID)));
    EXPECT_EQ(h->GetParentUID(), group);
    // The parent is the group, but spread and root are still found from a nested item.
    EXPECT_EQ(h->GetSpreadUID(), host.Spreads(doc)[0]);
    EXPECT_EQ(h->GetRootUID(), doc->GetRootUID());

    // Items on the page: the top-level ones; one lying partly off the page only when overlapping counts.
    const UID off = host.Frame(doc, layer, PMRect(500, 10, 700, 60));
    hostsim::GuideValues values;
    // A guide needs an owner, here the page; its position is then measured on that page.
    values.owner = host.Pages(doc, host.Spreads(doc)[0])[0];
    values.position = 72;
    const UID guide = host.Guide(doc, values);
    ASSERT_NE(guide, kInvalidUID);
    const UID spread = host.Spreads(doc)[0];
    // The two frames are missing because they now sit inside the group, the third frame because
    // overlapping items are left out, and the guide because guides are not asked for.
    EXPECT_EQ(ItemsOnPage(doc, spread, 0, 0, 0), HostDriver::List(doc, {group}));
    EXPECT_EQ(ItemsOnPage(doc, spread, 0, 1, 1), HostDriver::List(doc, {group, off, guide}));
    InterfacePtr<IGuideCmdValues> guideData(
        static_cast<IGuideCmdValues *>(doc->Instantiate(guide, IGuideCmdValues::kDefaultIID)));
    EXPECT_EQ(guideData->GetPosition(), 72);
    EXPECT_EQ(guideData->GetOwner(), values.owner);
    // The guide is a line, so its rectangle has no height: top and bottom are both 72, and it
    // spans the width of its owner page.
    EXPECT_EQ(Bounds(doc, guide), PMRect(0, 72, hostsim::kPageWidth, 72));

    const UIDList members = host.Ungroup(doc, group);
    EXPECT_EQ(members, HostDriver::List(doc, {a, b}));
    EXPECT_FALSE(doc->IsValidUID(group));
    EXPECT_EQ(Bounds(doc, b), PMRect(200, 20, 300, 120));
    // Ungrouping is one undo step, and the group must return under its old UID with its members in
    // their old order.
    ASSERT_TRUE(host.Undo(doc)); // the ungroup
    EXPECT_TRUE(doc->IsValidUID(group));
    EXPECT_EQ(hostsim::HostLayout::GetChildren(doc, group), (std::vector<UID>{a, b}));
}

// The enclosing rectangle on the pasteboard of the item's path anchors; an empty one without a
// closed path.
PMRect PathOnPasteboard(IDataBase *db, UID item) {
    InterfacePtr<IItemPathPoints> path(
        static_cast<IItemPathPoints *>(db->Instantiate(item, IItemPathPoints::kDefaultIID)));
    InterfacePtr<IItemBoundsSpace> geometry(
        static_cast<IItemBoundsSpace *>(db->Instantiate(item, IItemBoundsSpace::kDefaultIID)));
    // Exactly one closed path is accepted. An item with several paths or an open one gives the
    // same empty rectangle as an item with no path, so a comparison with real bounds fails.
    if (!path || !geometry || path->GetPathCount() != 1 || path->IsPathOpen(0))
        return PMRect();
    // Path points are kept in the item's own inner coordinates, so each has to pass through this
    // matrix before it can be compared with pasteboard bounds.
    const PMMatrix toPasteboard = InnerToPasteboardMatrix(geometry.get());
    double left = 0, top = 0, right = 0, bottom = 0;
    for (int32_t i = 0; i < path->GetPointCount(0); ++i) {
        double x = path->GetPathPoint(0, i).GetAnchorPoint().X(), y = path->GetPathPoint(0, i).GetAnchorPoint().Y();
        // Transform writes the result back into x and y.
        toPasteboard.Transform(x, y);
        // The first point sets all four edges. Starting from the zeros would go wrong for a frame
        // that does not touch the origin: with x from 10 to 110, left would stay at 0. Only
        // anchors count, which is enough for straight-sided outlines.
        left = i == 0 ? x : std::min(left, x);
        top = i == 0 ? y : std::min(top, y);
        right = i == 0 ? x : std::max(right, x);
        bottom = i == 0 ? y : std::max(bottom, y);
    }
    return PMRect(left, top, right, bottom);
}

// A frame's outline is its path, which the readers of its geometry take: a new frame of either
// kind has the closed rectangle of its bounds, and the path follows the frame when it is moved
// and resized.
TEST(HostLayout, ANewFrameHasTheClosedRectangleOfItsBoundsAsItsPath) {
    HostDriver host;
    IDataBase *doc = host.NewDocument();
    const UID layer = host.LayerOf(doc);
    const UID graphic = host.Frame(doc, layer, PMRect(10, 20, 110, 220));
    const UID text = host.TextFrame(doc, layer, PMRect(200, 20, 300, 120));
    ASSERT_NE(graphic, kInvalidUID);
    ASSERT_NE(text, kInvalidUID);
    EXPECT_EQ(PathOnPasteboard(doc, graphic), PMRect(10, 20, 110, 220));
    EXPECT_EQ(PathOnPasteboard(doc, text), PMRect(200, 20, 300, 120));
    UIDList items(doc);
    items.Append(text);
    // Width goes from 100 to 540 and height from 100 to 164, with a new top left corner, so a move
    // and an unequal scaling are tested in one call.
    ASSERT_EQ(hostsim::ResizeItemsToBounds(items, PMRect(36, 60, 576, 224), PMMatrix()), kSuccess);
    EXPECT_EQ(Bounds(doc, text), PMRect(36, 60, 576, 224));
    EXPECT_EQ(PathOnPasteboard(doc, text), PMRect(36, 60, 576, 224));
}

TEST(HostLayout, AGuideWithoutOwnerFailsAndMakesNothing) {
    HostDriver host;
    IDataBase *doc = host.NewDocument();
    // The count of UIDs reveals an object that a failed command made and left behind, even if it
    // hangs under no parent.
    const int32_t before = doc->CountUIDs();
    EXPECT_EQ(host.Guide(doc, hostsim::GuideValues{}), kInvalidUID);
    EXPECT_EQ(host.GlobalError(), kFailure);
    EXPECT_EQ(doc->CountUIDs(), before);
    // The failed command must not leave an undo step either, or the user's next undo would appear
    // to do nothing.
    EXPECT_FALSE(host.CanUndo(doc));
}

// Each editing command notifies on both protocols, in state 0 before and 2 after it ran.
TEST(HostLayout, EveryEditingCommandNotifiesBeforeAndAfterWithItsChangeClassAndData) {
    HostDriver host;
    IDataBase *doc = host.NewDocument();
    const UID layer = host.LayerOf(doc);
    // Attached after the document was made, so the notices start with the first editing command
    // below.
    RecordingObserver observer(doc);
    // Hands over the recorded notices and empties the recorder, so each check sees only what was
    // sent since the last take().
    auto take = [&] { return std::exchange(observer.notices, {}); };
    // One command gives four notices: indexes 0 and 1 are sent before it runs, 2 and 3 after, and
    // in each half the protocol 2C2A comes ahead of 2C04.
    auto expectPair = [&](const std::vector<Notice> &got, ClassID change, ClassID command, const UIDList &before,
                          const UIDList &after, const UIDList &targetList) {
        // A failed ASSERT leaves only this lambda, which keeps the loop from reading past a short
        // list, and the test itself goes on.
        ASSERT_EQ(got.size(), 4u);
        const PMIID protocols[] = {hostid::kProtocol_2C2A, hostid::kProtocol_2C04};
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].change, change);
            EXPECT_EQ(got[i].command, command);
            EXPECT_EQ(got[i].protocol, protocols[i % 2]);
            EXPECT_EQ(got[i].state, i < 2 ? 0 : 2);
            EXPECT_EQ(got[i].targetClass, kInvalidClass);
            EXPECT_EQ(got[i].items, i < 2 ? before : after);
            EXPECT_EQ(got[i].itemData, got[i].items);
            EXPECT_EQ(got[i].targetList, targetList);
        }
    };

    const UID a = host.Frame(doc, layer, PMRect(10, 10, 50, 50));
    // Before a creation there is no item to name, so the first list is empty. The target is the
    // layer that receives the frame.
    expectPair(take(), hostid::kChangeClass_2C19, hostid::kClass_2C19, UIDList(doc), HostDriver::List(doc, {a}),
               HostDriver::List(doc, {layer}));
    const UID b = host.Frame(doc, layer, PMRect(60, 10, 90, 50));
    // Drops the notices for the second frame, so that the next check sees only those of the
    // duplicate.
    take();
    const UIDList copies = host.Duplicate(doc, {a}, 5, 5);
    ASSERT_EQ(copies.Length(), 1);
    // A duplicate reports the same change class as a new frame and is told apart by its command
    // class; its target is the original.
    expectPair(take(), hostid::kChangeClass_2C19, hostid::kClass_F06, UIDList(doc), copies, HostDriver::List(doc, {a}));
    EXPECT_EQ(Bounds(doc, copies.At(0)), PMRect(15, 15, 55, 55));
    const UID group = host.Group(doc, {a, b});
    // Grouping names the members before and the new group after, while the target stays the
    // members throughout.
    expectPair(take(), hostid::kChangeClass_405, hostid::kClass_405, HostDriver::List(doc, {a, b}),
               HostDriver::List(doc, {group}), HostDriver::List(doc, {a, b}));
    ASSERT_TRUE(hostsim::HostLayout::Restructure(doc, group, HostDriver::List(doc, {copies.At(0)})));
    // The group is the item both before and after; the frame that moves into it appears only as
    // the target.
    expectPair(take(), hostid::kChangeClass_2C02, hostid::kClass_2C02, HostDriver::List(doc, {group}),
               HostDriver::List(doc, {group}), copies);
    EXPECT_EQ(Bounds(doc, copies.At(0)), PMRect(15, 15, 55, 55));
    host.Ungroup(doc, group);
    // The copy comes last because it joined the group after the two original members.
    expectPair(take(), hostid::kChangeClass_404, hostid::kClass_404, HostDriver::List(doc, {group}),
               HostDriver::List(doc, {a, b, copies.At(0)}), HostDriver::List(doc, {group}));
    ASSERT_TRUE(host.Delete(doc, {b}));
    // The notices sent after a delete still name the item, although its UID no longer resolves, so
    // an observer can use it only as a key.
    expectPair(take(), hostid::kChangeClass_F03, hostid::kClass_F03, HostDriver::List(doc, {b}),
               HostDriver::List(doc, {b}), HostDriver::List(doc, {b}));
    const UID spread = host.Spreads(doc)[0];
    ASSERT_TRUE(host.AddPages(doc, spread, 1, 2));
    auto pages = take();
    // Adding pages is reported as a change of the spread; the new pages themselves are not listed.
    expectPair(pages, hostid::kChangeClass_508, hostid::kClass_508, HostDriver::List(doc, {spread}),
               HostDriver::List(doc, {spread}), HostDriver::List(doc, {spread}));
    // Undo and redo send no command notifications.
    ASSERT_TRUE(host.Undo(doc));
    // The recorder was emptied just before the undo, so anything found here would come from the
    // undo.
    EXPECT_TRUE(take().empty());
}

TEST(HostLayout, UndoOfADeleteBringsBackTheItemItsChildrenAndDependentsUnderTheirUIDs) {
    HostDriver host;
    hostdocstest::AddTestStorageClass();
    IDataBase *doc = host.NewDocument();
    const UID layer = host.LayerOf(doc);
    const UID text = host.TextFrame(doc, layer, PMRect(10, 10, 200, 100));
    const UID content = hostsim::HostLayout::GetChildren(doc, text)[0];
    // The storage is no child of the frame but depends on it as its owner, so a delete that only
    // walked the children would leave it behind.
    const UID storage = hostdocstest::AddStorage(doc, text, 41);
    // A snapshot of the document as text. Equality after an undo covers more than the single
    // checks do.
    const std::string before = host.Dump(doc);

    ASSERT_TRUE(host.Delete(doc, {text}));
    EXPECT_FALSE(doc->IsValidUID(text));
    EXPECT_FALSE(doc->IsValidUID(content));
    EXPECT_FALSE(doc->IsValidUID(storage));
    EXPECT_EQ(hostdocstest::gDeleteCommandsAsked, 1);
    EXPECT_TRUE(hostsim::HostLayout::GetChildren(doc, layer).empty());

    ASSERT_TRUE(host.Undo(doc));
    EXPECT_EQ(host.Dump(doc), before);
    EXPECT_EQ(hostdocstest::ValueOf(doc, storage), 41);
    EXPECT_EQ(hostdocstest::OwnerOf(doc, storage), text);
    ASSERT_TRUE(host.Redo(doc));
    EXPECT_FALSE(doc->IsValidUID(storage));
    // The second round shows that a redo leaves the step fit to be undone again.
    ASSERT_TRUE(host.Undo(doc));
    EXPECT_EQ(host.Dump(doc), before);

    // Undo of a creation deletes the frame; redo makes it again under the same UID and place.
    const UID made = host.Frame(doc, layer, PMRect(1, 2, 3, 4));
    ASSERT_TRUE(host.Undo(doc));
    EXPECT_FALSE(doc->IsValidUID(made));
    ASSERT_TRUE(host.Redo(doc));
    EXPECT_EQ(Bounds(doc, made), PMRect(1, 2, 3, 4));
    // Order counts: the frame made again goes behind the text frame, where it stood before the
    // undo.
    EXPECT_EQ(hostsim::HostLayout::GetChildren(doc, layer), (std::vector<UID>{text, made}));
}

TEST(HostLayout, AGroupWhoseLastMembersAreDeletedGoesWithThemAndUndoBringsItBack) {
    HostDriver host;
    IDataBase *doc = host.NewDocument();
    const UID layer = host.LayerOf(doc);
    const UID a = host.Frame(doc, layer, PMRect(10, 10, 50, 50));
    const UID b = host.TextFrame(doc, layer, PMRect(60, 10, 90, 50));
    const UID c = host.Frame(doc, layer, PMRect(100, 10, 140, 50));
    const UID inner = host.Group(doc, {a, b});
    // The nesting is outer holding inner and c, with a and b in inner. Deleting the frames one by
    // one empties inner first and outer last.
    const UID outer = host.Group(doc, {inner, c});
    ASSERT_NE(outer, kInvalidUID);
    const std::string grouped = host.Dump(doc);

    // One member gone: the group keeps the other.
    ASSERT_TRUE(host.Delete(doc, {a}));
    EXPECT_EQ(hostsim::HostLayout::GetChildren(doc, inner), (std::vector<UID>{b}));
    // The last member gone: its group goes, and the outer group keeps its other member.
    RecordingObserver observer(doc);
    ASSERT_TRUE(host.Delete(doc, {b}));
    EXPECT_FALSE(doc->IsValidUID(inner));
    EXPECT_EQ(hostsim::HostLayout::GetChildren(doc, outer), (std::vector<UID>{c}));
    ASSERT_EQ(observer.notices.size(), 4u);
    // The command adds the emptied group to its own items, and it is already listed in the notice
    // sent before anything is deleted.
    EXPECT_EQ(observer.notices[0].items, HostDriver::List(doc, {b, inner}));
    EXPECT_EQ(observer.notices[3].items, HostDriver::List(doc, {b, inner}));
    // The last item of nested groups takes both; one undo brings the groups back with it.
    ASSERT_TRUE(host.Delete(doc, {c}));
    // By now inner is gone and c was the last member of outer, so outer has to go with it.
    EXPECT_FALSE(doc->IsValidUID(outer));
    EXPECT_TRUE(hostsim::HostLayout::GetChildren(doc, layer).empty());
    ASSERT_TRUE(host.Undo(doc));
    EXPECT_EQ(hostsim::HostLayout::GetChildren(doc, layer), (std::vector<UID>{outer}));
    EXPECT_EQ(hostsim::HostLayout::GetChildren(doc, outer), (std::vector<UID>{c}));
    // Three deletes need three undos. The one above brought back c with outer; these bring back b
    // with inner, and then a.
    ASSERT_TRUE(host.Undo(doc));
    ASSERT_TRUE(host.Undo(doc));
    EXPECT_EQ(host.Dump(doc), grouped);

    // All members at once, in any order, and a group with a member left out stays.
    ASSERT_TRUE(host.Delete(doc, {c, b, a}));
    EXPECT_FALSE(doc->IsValidUID(inner));
    EXPECT_FALSE(doc->IsValidUID(outer));
    EXPECT_TRUE(hostsim::HostLayout::GetChildren(doc, layer).empty());
    ASSERT_TRUE(host.Undo(doc));
    EXPECT_EQ(host.Dump(doc), grouped);
    ASSERT_TRUE(host.Delete(doc, {a, b}));
    EXPECT_FALSE(doc->IsValidUID(inner));
    EXPECT_EQ(hostsim::HostLayout::GetChildren(doc, outer), (std::vector<UID>{c}));
    EXPECT_EQ(hostsim::HostLayout::GetChildren(doc, layer), (std::vector<UID>{outer}));
}

// New pages named by their bounds: bounds that give the pages' size must have the document's one
// page size (595 by 842 here); bounds of another size kind leave the pages the document's size.
TEST(HostLayout, NewPagesAndSpreadsTakeTheirSizeFromBoundsThatDefineIt) {
    HostDriver host;
    IDataBase *doc = host.NewDocument();
    const UID spread = host.Spreads(doc)[0];
    const PMRect page(0, 0, 595, 842), other(0, 0, 600, 800);
    // One case is run through both commands, new pages and new spread, and both must agree on
    // whether it is made.
    struct Case {
        std::vector<PMRect> bounds;
        int32_t kind;
        bool made;
    };
    // Two matching bounds pass; a single wrong size refuses both pages; defining the size without
    // giving bounds is refused; and with kind 0 the odd 600 by 800 is accepted but has no effect
    // on the size.
    const Case cases[] = {
        {{page, page}, kPMPageSizeDefine, true},
        {{page, other}, kPMPageSizeDefine, false},
        {{}, kPMPageSizeDefine, false},
        {{other}, 0, true},
    };
    for (const Case &c : cases) {
        // Counted anew for each case, because the cases that succeed leave their pages and spreads
        // in the document.
        const size_t pagesBefore = host.Pages(doc, spread).size(), spreadsBefore = host.Spreads(doc).size();
        InterfacePtr<ICommand> pages(CmdUtils::CreateCommand(hostid::kClass_508));
        InterfacePtr<IPageCmdData> pageData(pages.get(), IPageCmdData::kDefaultIID);
        ASSERT_TRUE(pageData);
        pageData->Set(UIDRef(doc, spread), 1, -1, c.bounds, 0, c.kind);
        EXPECT_EQ(CmdUtils::ProcessCommand(pages.get()) == kSuccess, c.made) << c.bounds.size() << " " << c.kind;
        // The number of new pages follows the number of bounds, so the first case adds two and the
        // last one adds one. A refused case adds none.
        EXPECT_EQ(host.Pages(doc, spread).size(), pagesBefore + (c.made ? c.bounds.size() : 0));
        InterfacePtr<ICommand> newSpread(CmdUtils::CreateCommand(hostid::kClass_505));
        InterfacePtr<INewSpreadCmdData> spreadData(newSpread.get(), INewSpreadCmdData::kDefaultIID);
        ASSERT_TRUE(spreadData);
        // At least one page is asked for, so the case without bounds is refused for its missing
        // bounds and not for a page count of zero.
        const int32_t count = std::max<int32_t>(1, static_cast<int32_t>(c.bounds.size()));
        spreadData->Set(doc, 1, -1, 0, count, c.bounds, 0, 0, c.kind);
        EXPECT_EQ(CmdUtils::ProcessCommand(newSpread.get()) == kSuccess, c.made) << c.bounds.size() << " " << c.kind;
        EXPECT_EQ(host.Spreads(doc).size(), spreadsBefore + (c.made ? 1 : 0));
    }
    EXPECT_EQ(hostsim::HostLayout::GetPageSize(doc), PMPoint(595, 842));
    // Walks the pages of all the cases that succeeded; a page made 600 wide by the last case would
    // show here.
    for (const UID s : host.Spreads(doc))
        for (const UID p : host.Pages(doc, s))
            EXPECT_EQ(Bounds(doc, p).Width(), 595);
}

} // namespace LayoutTest
