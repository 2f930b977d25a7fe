// The framework's box traversal on the host: spreads, masters applied three levels deep, groups,
// frames inside frames and a story threaded through three frames with an item anchored in it.
#include "host/core/InBoxScanerRoutines.h"

#include <vector>

#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxAllBoxScan.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxNoAnchoredBoxScan.h"
#include "ix/objects/IxTextBoxScan.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "tests/host/TextDocFixture.h"
#include "tests/support/ScopedSlot.h"

namespace in_box_scaner_routines_test {

using hosttest::TextDoc;
using Layout = hostsim::HostLayout;

// Records every call; fails on one item when asked.
class Recorder final : public IxBoxScaner {
public:
    int32_t Visit(const IxUIDRef &item) override {
        visits.push_back(IxUIDRefToUIDRef(item).GetUID());
        return visits.back() == failOn ? 0x70077 : 0;
    }
    int32_t Start() override {
        ++starts;
        return startResult;
    }
    int32_t Finish(int32_t error) override {
        finished.push_back(error);
        return error;
    }
    std::vector<UID> visits;
    std::vector<int32_t> finished;
    int32_t starts = 0, startResult = 0;
    UID failOn = kInvalidUID;
};

// Spread 0: the story through frames A, B and C with a frame anchored in its text, a group of two,
// a frame with a picture pasted into it. Spread 1: one frame. The document page shows master 1,
// whose page shows master 2, whose page shows master 3, whose page shows master 4 (too deep).
class InBoxScanerRoutinesTest : public testing::Test {
protected:
    void SetUp() override {
        frameC = t.driver.TextFrame(t.doc, t.layer, PMRect(100, 300, 160, 324));
        ASSERT_TRUE(t.driver.ThreadFrames(t.doc, t.frameB, frameC));
        ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, u"abcdefghij"));
        anchored = t.driver.Frame(t.doc, t.layer, PMRect(0, 0, 10, 10));
        const UID anchor = hostsim::HostText::AddOwnedItem(t.doc, t.story, 5, hostsim::kInlineAnchorClass);
        ASSERT_NE(anchor, kInvalidUID);
        ASSERT_TRUE(Layout::Restructure(t.doc, anchor, testsupport::HostDriver::List(t.doc, {anchored})));
        memberA = t.driver.Frame(t.doc, t.layer, PMRect(300, 0, 310, 10));
        memberB = t.driver.Frame(t.doc, t.layer, PMRect(320, 0, 330, 10));
        ASSERT_NE(t.driver.Group(t.doc, {memberA, memberB}), kInvalidUID);
        outer = t.driver.Frame(t.doc, t.layer, PMRect(0, 500, 50, 550));
        picture = t.driver.Frame(t.doc, t.layer, PMRect(5, 505, 10, 510));
        ASSERT_TRUE(Layout::Restructure(t.doc, outer, testsupport::HostDriver::List(t.doc, {picture})));
        ASSERT_NE(t.driver.AddSpread(t.doc, 1), kInvalidUID);
        lone = t.driver.Frame(t.doc, t.driver.LayerOf(t.doc, 1), PMRect(0, 0, 10, 10));

        UID shownOn = t.driver.Pages(t.doc, t.driver.Spreads(t.doc)[0])[0];
        for (int level = 0; level < 4; ++level) {
            const UID master = hostsim::HostViews::AddMasterSpread(t.doc, u"M" + std::u16string(1, u'1' + level), 1);
            ASSERT_NE(master, kInvalidUID);
            masters.push_back(master);
            masterItems.push_back(t.driver.Frame(t.doc, Layout::GetChildren(t.doc, master)[0], PMRect(0, 0, 9, 9)));
            ASSERT_TRUE(hostsim::HostViews::SetPageMaster(t.doc, shownOn, master));
            shownOn = t.driver.Pages(t.doc, master)[0];
        }
    }
    IxUIDRef Doc() const { return t.Handle(t.doc->GetRootUID()); }
    std::vector<UID> UIDs(const IxUIDRefList &list) const {
        std::vector<UID> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(IxUIDRefToUIDRef(*list.GetAt(i)).GetUID());
        return out;
    }
    std::vector<UID> Spread0Plain() const { return {t.frameA, t.frameB, frameC, memberA, memberB, outer}; }

    TextDoc t;
    testsupport::ScopedSlot<IxBoxScanerHost> slot{IxBoxScanerHostSlot, InBoxScanerRoutines};
    UID frameC = kInvalidUID, anchored = kInvalidUID, memberA = kInvalidUID, memberB = kInvalidUID;
    UID outer = kInvalidUID, picture = kInvalidUID, lone = kInvalidUID;
    std::vector<UID> masters, masterItems;
};

TEST_F(InBoxScanerRoutinesTest, FollowingTextVisitsChildrenFirstEachStoryOnceAndMastersThreeDeep) {
    Recorder r;
    ASSERT_EQ(IxBoxScaner::Scan(r, Doc(), 0, 0x7FFFFFFF, 1, 1, 1, 1, 1), 0);
    // The anchored frame before the story's first frame, B and C not at all; the pasted picture
    // once from the spread's list and once as its frame's child, before the frame; the fourth
    // master is beyond the three levels followed.
    const std::vector<UID> expected{anchored, t.frameA, memberA,        memberB,        picture,       picture,
                                    outer,    lone,     masterItems[0], masterItems[1], masterItems[2]};
    EXPECT_EQ(r.visits, expected);
    EXPECT_EQ(r.starts, 1);
    EXPECT_EQ(r.finished, std::vector<int32_t>{0});
}

TEST_F(InBoxScanerRoutinesTest, SpreadRangesAndMasterChoice) {
    std::vector<UID> all = Spread0Plain();
    all.push_back(lone);
    std::vector<UID> withEveryMaster = all;
    withEveryMaster.insert(withEveryMaster.end(), masterItems.begin(), masterItems.end());
    struct Case {
        const char *what;
        int32_t first, last, withMasters, usedOnly;
        std::vector<UID> visits;
    };
    const std::vector<Case> cases{
        {"default: every spread, no text followed, pictures in frames left out", 0, 0x7FFFFFFF, 0, 0, all},
        {"the second spread alone", 1, 1, 0, 0, {lone}},
        {"last before first", 1, 0, 0, 0, {}},
        {"every master of the document", 0, 0x7FFFFFFF, 1, 0, withEveryMaster},
        // The used masters are looked for below the last index only: none found, so every master.
        {"used masters of the second spread",
         1,
         1,
         1,
         1,
         {lone, masterItems[0], masterItems[1], masterItems[2], masterItems[3]}},
    };
    for (const Case &c : cases) {
        Recorder r;
        EXPECT_EQ(IxBoxScaner::Scan(r, Doc(), c.first, c.last, c.withMasters, 0, 1, 1, c.usedOnly), 0) << c.what;
        EXPECT_EQ(r.visits, c.visits) << c.what;
        EXPECT_EQ(r.starts, 1) << c.what;
        EXPECT_EQ(r.finished, std::vector<int32_t>{0}) << c.what;
    }
}

TEST_F(InBoxScanerRoutinesTest, TheFirstFailureEndsTheWalkAndFinishSeesIt) {
    Recorder failing;
    failing.failOn = memberA;
    EXPECT_EQ(IxBoxScaner::Scan(failing, Doc(), 0, 0x7FFFFFFF, 1, 1, 1, 1, 0), 0x70077);
    EXPECT_EQ(failing.visits, (std::vector<UID>{anchored, t.frameA, memberA}));
    EXPECT_EQ(failing.finished, std::vector<int32_t>{0x70077});

    Recorder refusing;
    refusing.startResult = 0x70005;
    EXPECT_EQ(IxBoxScaner::Scan(refusing, Doc()), 0x70005);
    EXPECT_TRUE(refusing.visits.empty());
    EXPECT_EQ(refusing.finished, std::vector<int32_t>{0x70005});

    slot.Clear();
    Recorder alone;
    EXPECT_EQ(IxBoxScaner::Scan(alone, Doc()), 0x70019);
    EXPECT_TRUE(alone.visits.empty());
    EXPECT_EQ(alone.finished, std::vector<int32_t>{0x70019});
}

TEST_F(InBoxScanerRoutinesTest, TheFrameworksScannersCollectTheirKind) {
    std::vector<UID> all = Spread0Plain();
    all.push_back(lone);
    IxUIDRefList found;
    IxAllBoxScan every(&found);
    IxTextBoxScan text(&found);
    IxNoAnchoredBoxScan loose(&found);
    struct Case {
        const char *what;
        IxBoxScaner *scanner;
        int32_t followText;
        std::vector<UID> items;
    };
    const std::vector<Case> cases{
        {"every item", &every, 0, all},
        {"text frames", &text, 0, {t.frameA, t.frameB, frameC}},
        {"text frames, each story once", &text, 1, {t.frameA}},
        {"neither anchored nor pasted into a frame", &loose, 1, {t.frameA, memberA, memberB, outer, lone}},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(found.Add(t.Handle(lone)), 0);
        EXPECT_EQ(IxBoxScaner::Scan(*c.scanner, Doc(), 0, 0x7FFFFFFF, 0, c.followText), 0) << c.what;
        EXPECT_EQ(UIDs(found), c.items) << c.what;
    }

    // A list walked on its own; a failed walk leaves the result empty.
    IxUIDRefList items;
    for (UID u : {outer, t.frameB, lone})
        ASSERT_EQ(items.Add(t.Handle(u)), 0);
    EXPECT_EQ(IxBoxScaner::ScanList(every, items, 1, 1), 0);
    EXPECT_EQ(UIDs(found), (std::vector<UID>{picture, outer, anchored, t.frameB, lone}));
    slot.Clear();
    EXPECT_EQ(IxBoxScaner::ScanList(every, items, 0, 1), 0x70019);
    EXPECT_EQ(found.GetCount(), 0);
}

} // namespace in_box_scaner_routines_test
