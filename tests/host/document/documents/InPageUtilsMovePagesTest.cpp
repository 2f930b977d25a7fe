// Adding a document's pages through the framework's handles, and moving a page within its spread,
// into another spread or into a new one, with the move-pages command given the target's values.
#include "host/core/InPageUtils.h"
#include "host/document/documents/common/InPageDocUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/pages/InPageRefUtils.h"
#include "ix/objects/IxLayObjInfo.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostMovePages.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "tests/support/HostDriver.h"

namespace in_page_utils_move_pages_test {

class InPageUtilsMovePagesTest : public testing::Test {
protected:
    // Spreads of 1, 3 and 2 pages.
    void SetUp() override {
        db = host.NewDocument("moves");
        ASSERT_NE(host.AddSpread(db, 3), kInvalidUID);
        ASSERT_NE(host.AddSpread(db, 2), kInvalidUID);
        doc = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
        hostsim::HostMovePages::Runs() = 0;
    }
    std::vector<std::vector<UID>> Layout() {
        std::vector<std::vector<UID>> spreads;
        for (UID spread : host.Spreads(db))
            spreads.push_back(host.Pages(db, spread));
        return spreads;
    }
    IxUIDRef Handle(UID uid) const { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    IxLayObjInfo Target(UID spread, int32_t position, int16_t side) const {
        IxLayObjInfo target;
        if (spread != kInvalidUID)
            target.SetSpread(Handle(spread));
        target.SetPageIndex(position);
        target.SetPagePos(side);
        return target;
    }

    testsupport::HostDriver host;
    IDataBase *db = nullptr;
    IxUIDRef doc;
};

TEST_F(InPageUtilsMovePagesTest, PagesAndSectionsAreAddedThroughTheHostPageRoutines) {
    const auto before = Layout();
    const UID middle = host.Spreads(db)[1];
    ASSERT_EQ(InPageDocUtils::InsertPages(doc, Handle(middle), 1, IxUIDRef()), 0);
    auto now = Layout();
    ASSERT_EQ(now[1].size(), 4u);
    EXPECT_EQ(now[1][0], before[1][0]);
    EXPECT_EQ((std::vector<UID>(now[1].begin() + 2, now[1].end())),
              (std::vector<UID>(before[1].begin() + 1, before[1].end())));
    // A page needs a spread: the host routine's refusal comes back.
    EXPECT_EQ(InPageDocUtils::InsertPages(doc, IxUIDRef(), 0, IxUIDRef()), 0x90002);
    EXPECT_EQ(InPageDocUtils::GetPageCount(doc), 7);

    // Three pages numbered from 5 in a new spread after the last.
    ASSERT_EQ(InPageDocUtils::InsertSectionPages(doc, 2, 5, 7, IxUIDRef()), 0);
    now = Layout();
    ASSERT_EQ(now.size(), 4u);
    EXPECT_EQ(now[3].size(), 3u);
    IxLayObjInfo info;
    ASSERT_EQ(InPageDocUtils::GetPagePositionAt(doc, 7, info), 0);
    EXPECT_EQ(IxUIDRefToUIDRef(info.GetPage()).GetUID(), now[3][0]);
    // After the first spread: the new spread is second; pages in the wrong order are refused.
    ASSERT_EQ(InPageDocUtils::InsertSectionPages(doc, 0, 5, 7, IxUIDRef()), 0);
    now = Layout();
    ASSERT_EQ(now.size(), 5u);
    EXPECT_EQ(now[1].size(), 3u);
    EXPECT_EQ(InPageDocUtils::InsertSectionPages(doc, 0, 9, 8, IxUIDRef()), 0x90002);
    EXPECT_EQ(InPageDocUtils::GetPageCount(doc), 13);
}

TEST_F(InPageUtilsMovePagesTest, APageMovesToTheTargetsSpreadAndPosition) {
    const auto start = Layout();
    const UID a = start[1][0], b = start[1][1], c = start[1][2], d = start[2][0], e = start[2][1];
    const std::vector<UID> spreads = host.Spreads(db);
    const struct {
        UID page;
        UID spread;
        int32_t position;
        // The side the page will have there (its position in a spread that starts on a left page): one run.
        int16_t side;
        std::vector<UID> middle, last;
    } cases[] = {
        {a, spreads[1], 2, 2, {b, c, a}, {d, e}}, // within its spread
        {c, spreads[2], 1, 1, {b, a}, {d, c, e}}, // into another spread
        {e, spreads[1], 9, 2, {b, a, e}, {d, c}}, // a position past the pages puts it last
    };
    for (const auto &m : cases) {
        hostsim::HostMovePages::Runs() = 0;
        ASSERT_EQ(InPageDocUtils::MovePage(Handle(m.page), Target(m.spread, m.position, m.side)), 0);
        const auto now = Layout();
        EXPECT_EQ(now[1], m.middle);
        EXPECT_EQ(now[2], m.last);
        EXPECT_EQ(hostsim::HostMovePages::Runs(), 1);
        EXPECT_EQ(hostsim::HostMovePages::LastValues(), (std::array<int32_t, 5>{m.position, 1, -1, 0, -2}));
        IxLayObjInfo info;
        ASSERT_EQ(InPageUtils::GetPagePosition(Handle(m.page), info), 0);
        EXPECT_EQ(IxUIDRefToUIDRef(info.GetSpread()).GetUID(), m.spread);
        // Numbered by its new place in the document, indexed by its new place in the spread.
        int32_t number = 0, inSpread = -1;
        for (const auto &pages : now) {
            const auto at = std::find(pages.begin(), pages.end(), m.page);
            if (at != pages.end()) {
                number += static_cast<int32_t>(at - pages.begin()) + 1;
                inSpread = static_cast<int32_t>(at - pages.begin());
                break;
            }
            number += static_cast<int32_t>(pages.size());
        }
        EXPECT_EQ(info.GetPageNum(), number);
        EXPECT_EQ(info.GetPageIndex(), inSpread);
    }
    // Pages lie side by side in their spread's new order.
    EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(db, a).Left() -
                  hostsim::HostLayout::GetPasteboardBounds(db, b).Left(),
              hostsim::kPageWidth);
}

TEST_F(InPageUtilsMovePagesTest, WithoutASpreadThePageGoesIntoANewOneAndADifferentSideMovesItAgain) {
    const auto start = Layout();
    const UID page = start[1][1];
    // Side 0: the command is told so; the page's side afterwards (2) differs, so it runs twice.
    ASSERT_EQ(InPageDocUtils::MovePage(Handle(page), Target(kInvalidUID, 1, 0)), 0);
    const auto now = Layout();
    ASSERT_EQ(now.size(), 4u);
    // The new spread holds the moved page alone: the page it was made with is gone.
    EXPECT_EQ(now[3], (std::vector<UID>{page}));
    EXPECT_EQ(now[1], (std::vector<UID>{start[1][0], start[1][2]}));
    EXPECT_EQ(hostsim::HostMovePages::Runs(), 2);
    EXPECT_EQ(hostsim::HostMovePages::LastValues(), (std::array<int32_t, 5>{1, 1, -1, 0, 0}));
}

TEST_F(InPageUtilsMovePagesTest, ARefusedMoveIsReportedAndAPageOutsideADocumentMovesNothing) {
    const auto start = Layout();
    const UID alone = start[0][0];
    const UID target = host.Spreads(db)[2];
    // The only page of its spread: refused once, and again when its side is not the target's.
    EXPECT_EQ(InPageDocUtils::MovePage(Handle(alone), Target(target, 0, 1)), 0xA002C);
    EXPECT_EQ(hostsim::HostMovePages::Runs(), 1);
    EXPECT_EQ(InPageDocUtils::MovePage(Handle(alone), Target(target, 0, 2)), 0xA002C);
    EXPECT_EQ(hostsim::HostMovePages::Runs(), 3);
    EXPECT_EQ(Layout(), start);

    hostsim::HostMovePages::Runs() = 0;
    EXPECT_EQ(InPageDocUtils::MovePage(IxUIDRef(), Target(target, 0, 1)), 0);
    // A spread is no page: its position cannot be read.
    EXPECT_EQ(InPageDocUtils::MovePage(Handle(target), Target(target, 0, 1)), 0x90002);
    EXPECT_EQ(hostsim::HostMovePages::Runs(), 0);
    EXPECT_EQ(Layout(), start);

    // A refused new spread is the move's error, and nothing moves.
    host.SetCommandClassResult(hostid::kClass_505, kFailure);
    EXPECT_EQ(InPageDocUtils::MovePage(Handle(start[1][0]), Target(kInvalidUID, 0, 1)), 0xA002C);
    EXPECT_EQ(Layout(), start);
    EXPECT_EQ(hostsim::HostMovePages::Runs(), 0);
}

} // namespace in_page_utils_move_pages_test
