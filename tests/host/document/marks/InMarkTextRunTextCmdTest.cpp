// The builder of the host utility's text command: the character attribute of one class cleared
// from a range of a story, the runs it cuts split, other classes kept.
#include <gtest/gtest.h>

#include "host/core/InErrors.h"
#include "host/core/InMarkTextCmdUtils.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/text/TextOverrides.h"
#include "tests/host/document/marks/MarkHost.h"

namespace in_mark_text_run_text_cmd_test {

using namespace markhost;
using Runs = std::vector<std::tuple<ClassID, int32_t, int32_t>>;

// Two classes are needed to show that clearing one leaves the other's runs alone.
constexpr ClassID kTwo = hostid::kClass_AD164 + 2;
constexpr ClassID kThree = hostid::kClass_AD164 + 3;

class InMarkTextRunTextCmdTest : public ::testing::Test {
protected:
    // Apply takes a start and a length, while the runs read back hold a start and an end: kTwo
    // covers 0 to 10 and kThree 4 to 12, overlapping from 4 to 10.
    void SetUp() override {
        db = marks.Document(u"alpha beta gamma delta", &story);
        ASSERT_TRUE(hostsim::TextOverrides::Apply(db, story, kTwo, 0, 10));
        ASSERT_TRUE(hostsim::TextOverrides::Apply(db, story, kThree, 4, 8));
    }
    Runs Get() { return hostsim::TextOverrides::Get(db, story); }

    MarkHost marks;
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
};

TEST_F(InMarkTextRunTextCmdTest, TheClassIsClearedFromTheRangeAndTheRunsItCutsAreSplit) {
    // Clearing 2 to 5 cuts kTwo into 0 to 2 and 5 to 10. A range from 10 touches only kTwo's
    // exclusive end and changes nothing. Length 23 takes in the 22 characters and the terminator.
    struct Case {
        int32_t start, length;
        Runs left;
    } cases[] = {
        {0, 23, {{kThree, 4, 12}}},
        {2, 3, {{kTwo, 0, 2}, {kThree, 4, 12}, {kTwo, 5, 10}}},
        {10, 5, {{kTwo, 0, 10}, {kThree, 4, 12}}},
    };
    for (const Case &c : cases) {
        // Each case starts from a new document with both runs whole, since the case before has
        // already cut them.
        SetUp();
        EXPECT_EQ(InMarkTextCmdUtils::RunTextCmd(UIDRef(db, story), c.start, c.length, kTwo, false), 0);
        EXPECT_EQ(Get(), c.left) << c.start << " " << c.length;
    }
}

TEST_F(InMarkTextRunTextCmdTest, NoLengthNoTextModelOrNoCommandFails) {
    const Runs before = Get();
    EXPECT_EQ(InMarkTextCmdUtils::RunTextCmd(UIDRef(db, story), 0, 0, kTwo, false), InErr::COMMAND_FAILED);
    // A valid item of the same document that isn't a story, as opposed to the null reference tried
    // next.
    const UID frame = StorageHost::Item(db);
    EXPECT_EQ(InMarkTextCmdUtils::RunTextCmd(UIDRef(db, frame), 0, 5, kTwo, false), InErr::COMMAND_FAILED);
    EXPECT_EQ(InMarkTextCmdUtils::RunTextCmd(UIDRef(), 0, 5, kTwo, false), InErr::COMMAND_FAILED);
    EXPECT_EQ(Get(), before);
}

TEST_F(InMarkTextRunTextCmdTest, AScheduledCommandClearsWhenTheHostRunsIt) {
    const Runs before = Get();
    // With the last argument true, 0 means only that the command was scheduled; the runs stay
    // unchanged until the processor runs it.
    EXPECT_EQ(InMarkTextCmdUtils::RunTextCmd(UIDRef(db, story), 0, 23, kThree, true), 0);
    EXPECT_EQ(Get(), before);
    hostsim::CommandProcessor::Get().RunScheduled();
    EXPECT_EQ(Get(), (Runs{{kTwo, 0, 10}}));
}

} // namespace in_mark_text_run_text_cmd_test
