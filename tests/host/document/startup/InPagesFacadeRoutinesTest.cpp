// The page-item relation, spread and page facades on the headless host: each call through the
// facade gives what its host routine gives on the same document, a handle that names nothing gets
// the routines' own answers, and without the host the facades give their no-host answers.
#include "host/document/startup/InPagesFacadeRoutines.h"

#include <functional>
#include <string>
#include <vector>

#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InPageUtils.h"
#include "host/document/documents/common/InPageDocUtils.h"
#include "host/core/InSpreadUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "tests/host/document/startup/FacadeCases.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace in_pages_facade_routines_test {

using namespace facadecases;

// Builds one small document per test and runs the facade calls on it in two ways. The first test
// lists pairs of closures, one through the facade and one through the host routine, and compares
// their printed answers. The next tests pin some answers to fixed values and then delete, insert,
// move and add pages and spreads. GoogleTest makes a new fixture object for each test, so these
// edits do not reach another test. The last test stands apart from the fixture: it leaves the slot
// empty and checks the answers given then.
class InPagesFacadeRoutinesTest : public testing::Test {
protected:
    // Two spreads: one page with two frames and a group of two more, then three pages; the first
    // page with margins of 36 and a master spread applied.
    void SetUp() override {
        db = host.NewDocument("pages");
        // Pages count from 0 across the document: the first spread's page is 0 and this spread's
        // three are 1, 2 and 3, so `lastPage` has document index 3 but index 2 in its spread.
        // Tests below rely on both numbers.
        second = host.AddSpread(db, 3);
        ASSERT_NE(second, kInvalidUID);
        first = host.Spreads(db)[0];
        layer = host.LayerOf(db);
        // Creation order matters. `a` and then `b` go on the same layer, and a later test expects
        // `b` at index 1.
        a = host.Frame(db, layer, PMRect(10, 10, 110, 60));
        b = host.Frame(db, layer, PMRect(120, 10, 220, 60));
        const UID c = host.Frame(db, layer, PMRect(10, 100, 60, 150));
        member = host.Frame(db, layer, PMRect(70, 100, 120, 150));
        // `member` comes second in the group so that its index there is 1. With `c` and `member`
        // swapped the expected index would be 0.
        group = host.Group(db, {c, member});
        // This frame goes on the layer of spread 1, which is why looking up its spread gives index
        // 1 while its parent is still a layer.
        onSecond = host.Frame(db, host.LayerOf(db, 1), PMRect(20, 20, 80, 80));
        page = host.Pages(db, first)[0];
        lastPage = host.Pages(db, second)[2];
        {
            // The braces end the pointer's life before the master spread is added, so no interface
            // on the page is held through the later changes.
            InterfacePtr<IPageMarginValues> margins(
                static_cast<IPageMarginValues *>(db->Instantiate(page, IPageMarginValues::kDefaultIID)));
            ASSERT_TRUE(margins);
            margins->SetMargins(PMRect(36, 36, 36, 36));
        }
        // A fatal assertion here leaves SetUp early, and GoogleTest then skips the test body, so
        // no test runs on a half-built document.
        master = hostsim::HostViews::AddMasterSpread(db, u"A-Master", 1);
        ASSERT_NE(master, kInvalidUID);
        ASSERT_TRUE(hostsim::HostViews::SetPageMaster(db, page, master));
    }
    // Gives the facade-side reference for a UID of this test's document. Expected values go
    // through it too, so both sides of a comparison have the same type.
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    IxUIDRef Doc() const { return H(db->GetRootUID()); }

    testsupport::HostDriver host;
    // Declared after `host`, so it is destroyed first and the routines leave the slot while the
    // host is still there. Swapping the two members would turn that order round.
    testsupport::ScopedSlot<IxPagesFacadeHost> slot{IxPagesFacadeSlot, InPagesFacadeRoutines};
    IDataBase *db = nullptr;
    UID first = kInvalidUID, second = kInvalidUID, layer = kInvalidUID, a = kInvalidUID, b = kInvalidUID;
    UID member = kInvalidUID, group = kInvalidUID, onSecond = kInvalidUID, page = kInvalidUID;
    UID lastPage = kInvalidUID, master = kInvalidUID;
};

TEST_F(InPagesFacadeRoutinesTest, FacadesGiveWhatTheirRoutinesGive) {
    const IxUIDRef none;
    // The closures run only in the loop at the end of the test. They capture by value because
    // `item`, `spread`, `index` and `flag` are gone by then, and a reference to them would dangle.
    std::vector<Case> cases;
    // Different kinds of object go through the same calls: frames on a layer, a grouped frame, a
    // group, a page, a layer and a null reference. Many of the calls suit only some of these, so
    // refusals are compared as well as answers.
    for (const IxUIDRef item : {H(a), H(b), H(member), H(group), H(page), H(layer), none}) {
        cases.push_back({"GetItemIndex", [=] { return Text(IxUIDRefUtils::GetItemIndex(item)); },
                         [=] { return Text(InLayObjUtils::GetItemIndex(item)); }});
        cases.push_back({"GetSpreadIndex", [=] { return Text(IxUIDRefUtils::GetSpreadIndex(item)); },
                         [=] { return Text(InSpreadUtils::GetSpreadIndexOfItem(item)); }});
        cases.push_back({"GetParent",
                         [=] {
                             // The facade side starts from a non-null reference and the routine
                             // side from a null one. Where the routine leaves its output null, the
                             // two texts match only if the facade clears the old 7, 7.
                             IxUIDRef out(7, 7);
                             return Join(IxUIDRefUtils::GetParent(out, item), out);
                         },
                         [=] {
                             IxUIDRef out;
                             return Join(InLayObjUtils::GetParentItem(out, item), out);
                         }});
        cases.push_back({"GetItemRelation", [=] { return Text(IxUIDRefUtils::GetItemRelation(item)); },
                         [=] { return Text(InSpreadUtils::GetPageIndexInSpread(item)); }});
        cases.push_back({"GetIndexInSpreadList", [=] { return Text(IxUIDRefUtils::GetIndexInSpreadList(item)); },
                         [=] { return Text(InLayObjUtils::GetIndexInSpreadList(item)); }});
        cases.push_back({"GetSpreadOf",
                         [=] {
                             IxUIDRef out;
                             return Join(IxUIDRefUtils::GetSpreadOf(out, item), out);
                         },
                         [=] {
                             IxUIDRef out;
                             InSpreadUtils::GetSpreadOfItem(out, item);
                             // The routine's answer is its output alone, while the facade also
                             // returns a reference. Joining `out` with itself therefore demands
                             // that the facade's return value and its output name the same spread.
                             return Join(out, out);
                         }});
        cases.push_back(OutCase(
            "GetBounds", ZTRealRect(1, 2, 3, 4), [=](ZTRealRect &r) { return IxUIDRefUtils::GetBounds(item, r); },
            [=](ZTRealRect &r) { return InLayoutUtils::GetItemBounds(item, r); }));
        cases.push_back(OutCase(
            "GetLiveArea", ZTRealRect(1, 2, 3, 4), [=](ZTRealRect &r) { return IxUIDRefUtils::GetLiveArea(item, r); },
            [=](ZTRealRect &r) { return InPageDocUtils::GetPageLiveArea(item, r); }));
        cases.push_back({"GetSpreadOfPage",
                         [=] {
                             IxUIDRef out;
                             // The code is stored before `Join` is called, so `out` is surely read
                             // after the call has filled it. C++ does not fix the order in which
                             // arguments are evaluated.
                             const int32_t rc = IxPageUtils::GetSpreadOfPage(out, item);
                             return Join(rc, out);
                         },
                         [=] {
                             IxUIDRef out;
                             InSpreadUtils::GetSpreadOfItem(out, item);
                             // The expected code is derived from the output, not taken from the
                             // routine: 0x90002 when no spread was found, otherwise 0. For the
                             // null item `out` stays null, so the facade must answer 0x90002.
                             return Join(out.IsNull() ? 0x90002 : 0, out);
                         }});
        for (const int32_t flag : {0, 1}) {
            // The last argument is the opposite of `flag`, so the pairs tried are 0 with 1 and 1
            // with 0. A facade that swapped the two could give a different result here, which
            // equal values would never show.
            cases.push_back(OutCase(
                "GetItemPageInfo", IxLayObjInfo(),
                [=](IxLayObjInfo &info) { return IxPageUtils::GetItemPageInfo(item, flag, info, 1 - flag); },
                [=](IxLayObjInfo &info) { return InPageUtils::GetItemPageInfo(item, flag, info, 1 - flag); }));
            cases.push_back({"GetFirstPageNumber", [=] { return Text(IxPageUtils::GetFirstPageNumber(item, flag)); },
                             [=] { return Text(InPageUtils::GetFirstPageNumber(item, flag)); }});
        }
        // The argument order differs: the facade takes the page first and the scope second, the
        // routine the scope first. The scope is the first spread, so `this` is captured to reach
        // `first` and `H`.
        cases.push_back({"GetPageIndex", [=, this] { return Text(IxPageUtils::GetPageIndex(item, H(first))); },
                         [=, this] { return Text(InPageDocUtils::GetPageIndex(H(first), item)); }});
        cases.push_back(OutCase(
            "GetPageMargins", ZTRealRect(1, 2, 3, 4),
            [=](ZTRealRect &r) { return IxPageUtils::GetPageMargins(item, r); },
            [=](ZTRealRect &r) { return InPageDocUtils::GetPageMargins(item, r); }));
        cases.push_back({"GetPageMaster",
                         [=] {
                             IxUIDRef out(7, 7);
                             return Join(IxUIDRefUtils::GetPageMaster(out, item), out);
                         },
                         [=] {
                             IxUIDRef out;
                             InPageUtils::GetMasterOfPage(out, item);
                             return Join(out, out);
                         }});
    }
    // Two spreads, the whole document and a null reference serve as the scope. Several calls
    // accept a spread or a document, and their answers differ: the page count is 3 for the second
    // spread and 4 for the document.
    for (const IxUIDRef spread : {H(first), H(second), Doc(), none}) {
        // Index 0 exists in both spreads, 1 in the second spread but not in the first, and 5 is
        // past the end even of the document's four pages.
        for (const int32_t index : {0, 1, 5}) {
            cases.push_back({"GetGeometryChild",
                             [=] {
                                 IxUIDRef out(7, 7);
                                 return Join(IxUIDRefUtils::GetGeometryChild(out, spread, index), out);
                             },
                             [=] {
                                 IxUIDRef out;
                                 InSpreadUtils::GetSpreadPage(out, spread, index);
                                 return Join(out, out);
                             }});
            cases.push_back({"GetRelatedOne",
                             [=] {
                                 IxUIDRef out(7, 7);
                                 return Join(IxUIDRefUtils::GetRelatedOne(out, spread, index), out);
                             },
                             [=] {
                                 IxUIDRef out;
                                 InPageDocUtils::GetPage(out, spread, index);
                                 return Join(out, out);
                             }});
        }
        cases.push_back({"GetSpreads",
                         [=, this] {
                             // The list starts with a frame in it on the facade side and empty on
                             // the routine side. They print alike only if the facade empties the
                             // list before filling it, and does so on failure too.
                             IxUIDRefList out(H(a));
                             const int32_t rc = IxUIDRefUtils::GetSpreads(spread, out);
                             return Join(rc, out);
                         },
                         [=] {
                             IxUIDRefList out;
                             const int32_t rc = InSpreadUtils::GetSpreadList(spread, out);
                             return Join(rc, out);
                         }});
        cases.push_back({"GetMasterSpreads",
                         [=] {
                             IxUIDRefList out;
                             const int32_t rc = IxUIDRefUtils::GetMasterSpreads(spread, out);
                             return Join(rc, out);
                         },
                         [=] {
                             IxUIDRefList out;
                             const int32_t rc = InSpreadUtils::GetMasterSpreads(spread, out);
                             return Join(rc, out);
                         }});
        for (const int32_t index : {0, 2, 5}) {
            cases.push_back(OutCase(
                "GetGeometryChildOf", IxUIDRef(7, 7),
                [=](IxUIDRef &out) { return IxUIDRefUtils::GetGeometryChildOf(spread, index, out); },
                [=](IxUIDRef &out) { return InLayObjUtils::GetGeometryChildOf(spread, index, out); }));
            cases.push_back({"GetPageCountAndMaster",
                             [=] {
                                 // `count` works both ways: the page index goes in and the number
                                 // of pages comes out. For the second spread, 2 goes in and 3
                                 // comes back. The local `master` is a plain number and hides the
                                 // fixture's member of that name.
                                 int32_t count = index, master = 9;
                                 const int32_t rc = IxPageUtils::GetPageCountAndMaster(spread, count, master);
                                 return Join(rc, count, master);
                             },
                             [=] {
                                 int32_t count = index, master = 9;
                                 const int32_t rc = InPageDocUtils::GetPageCountAndMaster(spread, count, master);
                                 return Join(rc, count, master);
                             }});
        }
        cases.push_back({"GetGeometryValue", [=] { return Text(IxUIDRefUtils::GetGeometryValue(spread)); },
                         [=] { return Text(InSpreadUtils::GetSpreadPageCount(spread)); }});
        cases.push_back({"GetPageCount", [=] { return Text(IxPageUtils::GetPageCount(spread)); },
                         [=] { return Text(InPageDocUtils::GetPageCount(spread)); }});
        // Height and width share one case, with the height first on both sides, so a facade that
        // mixed up the two would fail on a page that is not square.
        cases.push_back(
            {"GetPageSize", [=] { return Join(IxPageUtils::GetPageHeight(spread), IxPageUtils::GetPageWidth(spread)); },
             [=] { return Join(InPageDocUtils::GetPageHeight(spread), InPageDocUtils::GetPageWidth(spread)); }});
        cases.push_back({"GetFirstPageMargins",
                         [=] {
                             ZTRealRect r(1, 2, 3, 4);
                             const int32_t rc = IxPageUtils::GetFirstPageMargins(spread, r);
                             return Join(rc, r);
                         },
                         [=] {
                             // A spread's own first page, else the document's.
                             IxUIDRef first;
                             InSpreadUtils::GetSpreadPage(first, spread, 0);
                             // The document itself takes the second lookup, and its page 0 is the
                             // page with margins of 36. With a null reference `first` stays null,
                             // and the comparison is then about what the margin routine answers
                             // for a null page.
                             if (first.IsNull())
                                 InPageDocUtils::GetPage(first, spread, 0);
                             // Both sides start from the same non-zero rectangle. If one side
                             // clears it on failure and the other leaves it alone, the texts
                             // differ.
                             ZTRealRect r(1, 2, 3, 4);
                             const int32_t rc = InPageDocUtils::GetPageMargins(first, r);
                             return Join(rc, r);
                         }});
    }
    for (const IxUIDRef object : {H(master), H(first), none}) {
        cases.push_back({"GetObjectName",
                         [=] {
                             // The old text must be gone after the call: the routine side starts
                             // from an empty name, so a leftover "stale" on a refused object shows
                             // up as a mismatch.
                             ZTWString name(u"stale");
                             const int32_t rc = IxUIDRefUtils::GetObjectName(object, name);
                             return Join(rc, name);
                         },
                         [=] {
                             ZTWString name;
                             const int32_t rc = InSpreadUtils::GetMasterName(object, name);
                             return Join(rc, name);
                         }});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The two closures are arguments of one call, so either may run first. The cases in this
        // table must therefore not change the document. EXPECT lets the loop go on after a
        // mismatch, and the trace names the case.
        EXPECT_EQ(c.facade(), c.routine());
    }
}

TEST_F(InPagesFacadeRoutinesTest, TheRoutinesAnswerForTheDocument) {
    // What the table above compares rests on real answers: a few of them, as the document has them.
    EXPECT_EQ(IxUIDRefUtils::GetItemIndex(H(b)), 1);
    // The index counts within the direct parent: `member` is second in its group, whatever place
    // the group has on the layer.
    EXPECT_EQ(IxUIDRefUtils::GetItemIndex(H(member)), 1);
    EXPECT_EQ(IxUIDRefUtils::GetItemIndex(IxUIDRef()), -1);
    IxUIDRef parent;
    EXPECT_EQ(IxUIDRefUtils::GetParent(parent, H(member)), H(group));
    EXPECT_EQ(IxUIDRefUtils::GetParent(parent, H(page)), H(first));
    // This looks up the page's parent in the list of spreads, so the 1 is the place of the second
    // spread and not a page index. The call takes one step up only, which is why a frame on a
    // layer gets -1.
    EXPECT_EQ(IxUIDRefUtils::GetIndexInSpreadList(H(lastPage)), 1);
    EXPECT_EQ(IxUIDRefUtils::GetIndexInSpreadList(H(a)), -1); // its parent is a layer
    // Unlike the lookup above, this one climbs from the frame past its layer to the spread, and so
    // answers for items at any depth shown here.
    EXPECT_EQ(IxUIDRefUtils::GetSpreadIndex(H(onSecond)), 1);
    EXPECT_EQ(IxUIDRefUtils::GetItemRelation(H(lastPage)), 2);
    EXPECT_EQ(IxUIDRefUtils::GetGeometryValue(H(second)), 3);
    IxUIDRefList spreads;
    ASSERT_EQ(IxUIDRefUtils::GetSpreads(Doc(), spreads), 0);
    // The master spread made in SetUp is not in this list; with it the count would be 3.
    ASSERT_EQ(spreads.GetCount(), 2);
    EXPECT_EQ(*spreads.GetAt(1), H(second));
    IxUIDRef m;
    EXPECT_EQ(IxUIDRefUtils::GetPageMaster(m, H(page)), H(master));
    // One page and three pages make 4; the master spread adds nothing to the count.
    EXPECT_EQ(IxPageUtils::GetPageCount(Doc()), 4);
    // With the document as scope the index runs across spreads: one page before the second spread
    // plus place 2 in it gives 3.
    EXPECT_EQ(IxPageUtils::GetPageIndex(H(lastPage), Doc()), 3);
    // The margins as the page keeps them, of the page and as the document's first page.
    for (const IxUIDRef object : {H(page), Doc(), H(first)}) {
        ZTRealRect margins;
        // A page is asked for its own margins, while the document and the spread are asked for
        // those of their first page. All three lead to the same page, so one expected rectangle
        // serves them.
        const int32_t rc = object == H(page) ? IxPageUtils::GetPageMargins(object, margins)
                                             : IxPageUtils::GetFirstPageMargins(object, margins);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(margins, ZTRealRect(36, 36, 36, 36)) << Text(object);
    }
    IxUIDRef spread;
    EXPECT_EQ(IxPageUtils::GetSpreadOfPage(spread, IxUIDRef()), 0x90002);
    EXPECT_TRUE(spread.IsNull());
    // The document goes to the host's document utility once.
    const int32_t calls = hostsim::HostViews::DocumentUtilityCalls();
    // The counter is read before and after and only the difference is checked, so calls made
    // earlier do not disturb the result.
    EXPECT_EQ(IxUIDRefUtils::ProcessDocItems(Doc()), 0);
    EXPECT_EQ(hostsim::HostViews::DocumentUtilityCalls(), calls + 1);
}

TEST_F(InPagesFacadeRoutinesTest, DeletingAPageRangeGoesFromTheBackAndAnEmptyRangeDoesNothing) {
    // A first index above the last is an empty range: it counts as success, code 0, and all four
    // pages stay.
    EXPECT_EQ(IxPageUtils::DeletePageRange(Doc(), 2, 1), 0);
    EXPECT_EQ(IxPageUtils::GetPageCount(Doc()), 4);
    // Both ends are zero-based and included, so pages 1 and 2 go. Deleting from the front would
    // take page 1, shift the others down, and then take the former page 3 at index 2. The check on
    // `lastPage` below would catch that.
    ASSERT_EQ(IxPageUtils::DeletePageRange(Doc(), 1, 2), 0);
    EXPECT_EQ(IxPageUtils::GetPageCount(Doc()), 2);
    IxUIDRef left;
    EXPECT_EQ(IxUIDRefUtils::GetRelatedOne(left, Doc(), 0), H(page));
    EXPECT_EQ(IxUIDRefUtils::GetRelatedOne(left, Doc(), 1), H(lastPage));
}

TEST_F(InPagesFacadeRoutinesTest, PagesAddedMovedAndGivenAMasterThroughTheFacades) {
    // The item lookups the comparison table rests on.
    EXPECT_EQ(IxPageUtils::GetFirstPageNumber(H(b), 0), 1);
    IxLayObjInfo info;
    // The item is a frame inside a group, so the lookup has to find its page through the group.
    ASSERT_EQ(IxPageUtils::GetItemPageInfo(H(member), 1, info, 1), 0);
    EXPECT_EQ(info.GetPage(), H(page));
    EXPECT_EQ(info.GetPageNum(), 1);

    // One page into the second spread at its position 1: four pages there now.
    ASSERT_EQ(IxPageUtils::InsertPages(Doc(), H(second), 1, IxUIDRef()), 0);
    EXPECT_EQ(IxUIDRefUtils::GetGeometryValue(H(second)), 4);
    // With no spread given, the expected answer is not spelled out: the facade just has to return
    // the routine's code.
    EXPECT_EQ(IxPageUtils::InsertPages(Doc(), IxUIDRef(), 0, IxUIDRef()),
              InPageDocUtils::InsertPages(Doc(), IxUIDRef(), 0, IxUIDRef()));

    // The last page moved to the front of the second spread.
    IxLayObjInfo target;
    // The target names the spread and the index inside it. Index 0 puts the page in front of those
    // already there, and the check below reads that place back with `GetItemRelation`.
    target.SetSpread(H(second));
    target.SetPageIndex(0);
    target.SetPagePos(1);
    ASSERT_EQ(IxPageUtils::MovePage(H(lastPage), target), 0);
    EXPECT_EQ(IxUIDRefUtils::GetItemRelation(H(lastPage)), 0);
    EXPECT_EQ(IxPageUtils::MovePage(IxUIDRef(), target), InPageDocUtils::MovePage(IxUIDRef(), target));

    // The master on every page of the document.
    ASSERT_EQ(IxPageUtils::ApplyMaster(Doc(), H(master)), 0);
    // SetUp gave the master to the first page alone, so the pages of the second spread show that
    // the call reached the whole document. The inner lookup turns each document index into a page,
    // whose master is then read.
    for (int32_t index = 0; index < IxPageUtils::GetPageCount(Doc()); ++index) {
        IxUIDRef at, applied;
        EXPECT_EQ(IxUIDRefUtils::GetPageMaster(applied, IxUIDRefUtils::GetRelatedOne(at, Doc(), index)), H(master))
            << index;
    }
}

TEST_F(InPagesFacadeRoutinesTest, ASpreadsPagesNameTheirSpreadAndMaster) {
    // The page of the index names its spread; the first page has the master (the document's only
    // one, place 0), the second spread's pages none.
    IxUIDRef out;
    // Index 2 is the last of three pages. The output is the spread that holds the page, not the
    // page itself.
    EXPECT_EQ(IxUIDRefUtils::GetGeometryChildOf(H(second), 2, out), 0);
    EXPECT_EQ(out, H(second));
    // Index 3 is one past the end. `out` still holds the spread from the call before, so the null
    // check proves that a refusal clears it.
    EXPECT_EQ(IxUIDRefUtils::GetGeometryChildOf(H(second), 3, out), 0x90002);
    EXPECT_TRUE(out.IsNull());
    EXPECT_EQ(IxUIDRefUtils::GetGeometryChildOf(H(a), 0, out), 0x90002);
    // A bad index is refused, yet the page count still comes back: index 3 on the second spread
    // gives 0x90002 with count 3. The master is -1 both for a page without one and for a refused
    // index, so only the code tells these apart.
    const struct {
        UID spread;
        int32_t index, rc, count, master;
    } cases[] = {{first, 0, 0, 1, 0}, {second, 1, 0, 3, -1}, {second, 3, 0x90002, 3, -1}, {first, -1, 0x90002, 1, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        // `count` carries the index in. `masterAt` starts at 9, which no row expects, so an output
        // left unwritten fails the check.
        int32_t count = c.index, masterAt = 9;
        EXPECT_EQ(IxPageUtils::GetPageCountAndMaster(H(c.spread), count, masterAt), c.rc);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(masterAt, c.master);
    }
}

TEST_F(InPagesFacadeRoutinesTest, PagesAreAddedAndRemovedAtATargetPageByThePageCommand) {
    // Two pages before the second spread's middle one (the master goes with the command); then three removed from
    // the front; a page of another spread and a removal past the end change nothing.
    const UID middle = host.Pages(db, second)[1];
    // A positive count adds pages in front of the target: two new ones before the middle page turn
    // three pages into five and move that page from index 1 to 3.
    ASSERT_EQ(IxPageUtils::MovePages(H(second), H(middle), 2, H(master)), 0);
    ASSERT_EQ(host.Pages(db, second).size(), 5u);
    EXPECT_EQ(host.Pages(db, second)[3], middle);
    const UID front = host.Pages(db, second)[0];
    // A negative count removes pages, starting with the target itself: the front page and the two
    // added ones go, which leaves the middle page first of two.
    ASSERT_EQ(IxPageUtils::MovePages(H(second), H(front), -3, IxUIDRef()), 0);
    ASSERT_EQ(host.Pages(db, second).size(), 2u);
    EXPECT_EQ(host.Pages(db, second)[0], middle);
    // A null target page is accepted when adding. Just the new count of 3 is checked, not where
    // the page lands.
    ASSERT_EQ(IxPageUtils::MovePages(H(second), IxUIDRef(), 1, IxUIDRef()), 0);
    EXPECT_EQ(host.Pages(db, second).size(), 3u);
    EXPECT_EQ(IxPageUtils::MovePages(H(second), H(page), 1, IxUIDRef()), 0x90002);
    // Only a non-zero code is required here, not a particular one. The count below covers this
    // call and the one before it: neither may change the spread.
    EXPECT_NE(IxPageUtils::MovePages(H(second), H(middle), -3, IxUIDRef()), 0);
    EXPECT_EQ(host.Pages(db, second).size(), 3u);
    EXPECT_EQ(IxPageUtils::MovePages(IxUIDRef(), IxUIDRef(), 1, IxUIDRef()),
              InPageDocUtils::MovePages(IxUIDRef(), IxUIDRef(), 1, IxUIDRef()));
}

TEST_F(InPagesFacadeRoutinesTest, SpreadsOfASectionAreAddedAsTheRoutinesAddThem) {
    // Three pages numbered from 5 at the end; this host adds spreads at the end only, and refuses
    // one after the first spread and an empty range as the routines do.
    ASSERT_EQ(IxPageUtils::CreateSpreadPages(Doc(), 5, 7, IxUIDRef()), 0);
    IxUIDRefList spreads;
    ASSERT_EQ(IxUIDRefUtils::GetSpreads(Doc(), spreads), 0);
    ASSERT_EQ(spreads.GetCount(), 3);
    EXPECT_EQ(IxUIDRefUtils::GetGeometryValue(*spreads.GetAt(2)), 3);
    // Spread index 2 is the last of the three spreads, so the place is the end and is accepted.
    // The range 8 to 8 is one page, and 4 + 3 + 1 gives the 8 checked below.
    ASSERT_EQ(IxPageUtils::CreateSpreadPagesAt(Doc(), 2, 8, 8, IxUIDRef()), 0);
    EXPECT_EQ(IxPageUtils::GetPageCount(Doc()), 8);
    const struct { int32_t spreadIndex, first, last; } cases[] = {{0, 5, 7}, {3, 9, 8}, {-1, 0, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.spreadIndex);
        // Only the codes are compared. Both sides work on the same document and nothing is undone,
        // so an accepted call adds its pages once for each side and later rows may meet a longer
        // document.
        EXPECT_EQ(IxPageUtils::CreateSpreadPagesAt(Doc(), c.spreadIndex, c.first, c.last, IxUIDRef()),
                  InPageDocUtils::InsertSectionPages(Doc(), c.spreadIndex, c.first, c.last, IxUIDRef()));
        EXPECT_EQ(IxPageUtils::CreateSpreadPages(Doc(), c.first, c.last, IxUIDRef()),
                  InPageDocUtils::AddSectionPages(Doc(), c.first, c.last, IxUIDRef()));
    }
    EXPECT_EQ(IxPageUtils::CreateSpreadPages(IxUIDRef(), 1, 2, IxUIDRef()),
              InPageDocUtils::AddSectionPages(IxUIDRef(), 1, 2, IxUIDRef()));
}

TEST(InPagesFacadeNoHostTest, WithoutTheHostTheFacadesGiveTheirNoHostAnswers) {
    // No routines are given, so the slot is empty for this test, and neither the fixture nor a
    // host driver is set up.
    testsupport::ScopedSlot<IxPagesFacadeHost> slot{IxPagesFacadeSlot};
    // A non-null reference, so the answers below cannot be put down to a null argument. It belongs
    // to no document and must not be resolved.
    const IxUIDRef some(1, 2);
    IxUIDRef out(3, 4);
    IxUIDRefList list(some);
    ZTRealRect rect(1, 2, 3, 4);
    ZTWString name(u"stale");
    // The closures share `out`, `list`, `rect` and `name` by reference and run in the order
    // listed, so what one leaves behind the next one finds. Where a null output has to be proved
    // again, `out = some` refills it inside the call.
    const std::vector<std::pair<const char *, std::function<bool()>>> cases = {
        {"GetItemIndex", [&] { return IxUIDRefUtils::GetItemIndex(some) == -1; }},
        {"GetSpreads", [&] { return IxUIDRefUtils::GetSpreads(some, list) == 0x90002 && list.GetCount() == 0; }},
        {"GetSpreadIndex", [&] { return IxUIDRefUtils::GetSpreadIndex(some) == -1; }},
        {"GetParent", [&] { return IxUIDRefUtils::GetParent(out, some).IsNull() && out.IsNull(); }},
        {"GetGeometryChild", [&] { return IxUIDRefUtils::GetGeometryChild(out = some, some, 0).IsNull(); }},
        {"GetGeometryValue", [&] { return IxUIDRefUtils::GetGeometryValue(some) == 0; }},
        {"GetItemRelation", [&] { return IxUIDRefUtils::GetItemRelation(some) == -1; }},
        {"GetIndexInSpreadList", [&] { return IxUIDRefUtils::GetIndexInSpreadList(some) == -1; }},
        {"GetSpreadOf", [&] { return IxUIDRefUtils::GetSpreadOf(out = some, some).IsNull(); }},
        {"GetPageMaster", [&] { return IxUIDRefUtils::GetPageMaster(out = some, some).IsNull(); }},
        {"GetBounds", [&] { return IxUIDRefUtils::GetBounds(some, rect) == 0x90002; }},
        {"GetLiveArea", [&] { return IxUIDRefUtils::GetLiveArea(some, rect) == 0x90002; }},
        {"GetMasterSpreads", [&] { return IxUIDRefUtils::GetMasterSpreads(some, list) == 0x90002; }},
        {"GetObjectName", [&] { return IxUIDRefUtils::GetObjectName(some, name) == 0x90002 && name.IsEmpty(); }},
        {"ProcessDocItems", [&] { return IxUIDRefUtils::ProcessDocItems(some) == 0x90002; }},
        {"GetRelatedOne", [&] { return IxUIDRefUtils::GetRelatedOne(out = some, some, 1).IsNull(); }},
        {"DeletePageRange", [&] { return IxPageUtils::DeletePageRange(some, 0, 1) == 0x90002; }},
        {"GetPageIndex", [&] { return IxPageUtils::GetPageIndex(some, some) == -1; }},
        {"GetSpreadOfPage", [&] { return IxPageUtils::GetSpreadOfPage(out = some, some) == 0x90002 && out.IsNull(); }},
        {"GetPageCount", [&] { return IxPageUtils::GetPageCount(some) == 0; }},
        {"GetPageSize",
         [&] { return IxPageUtils::GetPageHeight(some) == 0.0 && IxPageUtils::GetPageWidth(some) == 0.0; }},
        {"GetFirstPageMargins",
         [&] { return IxPageUtils::GetFirstPageMargins(some, rect) == 0x90002 && rect == ZTRealRect(); }},
        {"GetItemPageInfo",
         [&] {
             IxLayObjInfo info;
             return IxPageUtils::GetItemPageInfo(some, 0, info, 1) == 0x90002;
         }},
        {"GetFirstPageNumber", [&] { return IxPageUtils::GetFirstPageNumber(some, 1) == 0; }},
        {"ApplyMaster", [&] { return IxPageUtils::ApplyMaster(some, some) == 0x90002; }},
        {"InsertPages", [&] { return IxPageUtils::InsertPages(some, some, 0, some) == 0x90002; }},
        {"MovePage", [&] { return IxPageUtils::MovePage(some, IxLayObjInfo()) == 0x90002; }},
        {"CreateSpreadPages", [&] { return IxPageUtils::CreateSpreadPages(some, 1, 2, some) == 0x90002; }},
        {"CreateSpreadPagesAt", [&] { return IxPageUtils::CreateSpreadPagesAt(some, 0, 1, 2, some) == 0x90002; }},
        {"GetGeometryChildOf",
         [&] { return IxUIDRefUtils::GetGeometryChildOf(some, 0, out = some) == 0x90002 && out.IsNull(); }},
        {"GetPageCountAndMaster",
         [&] {
             // Without the host both outputs are overwritten, with 0 and -1. This differs from a
             // bad index with the host present, where the real page count still comes back.
             int32_t count = 2, masterAt = 3;
             return IxPageUtils::GetPageCountAndMaster(some, count, masterAt) == 0x90002 && count == 0 &&
                    masterAt == -1;
         }},
        {"MovePages", [&] { return IxPageUtils::MovePages(some, some, 1, some) == 0x90002; }},
        {"GetPageMargins",
         [&] {
             // `GetFirstPageMargins` has already left `rect` at its default value, so it is
             // refilled here. Otherwise the check would pass even if this call never touched it.
             rect = ZTRealRect(1, 2, 3, 4);
             return IxPageUtils::GetPageMargins(some, rect) == 0x90002 && rect == ZTRealRect();
         }},
    };
    // The name is printed with a failure, since the closure yields just true or false, and the
    // loop carries on to the remaining cases.
    for (const auto &[facade, answers] : cases)
        EXPECT_TRUE(answers()) << facade;
}

} // namespace in_pages_facade_routines_test
