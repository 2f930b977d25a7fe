// The stories reachable from items, with the table each belongs to: a table item, a group that is
// a table, a text frame with an item anchored in its story, and a second frame of that story.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "tests/support/ScopedSlot.h"

namespace ix_text_utils_threads_test {

// Items: table 50 (its text story 500), group 60 that is a table with text frame 61 (story 610)
// and frame 62 (text story 620), text frame 70 (story 700, item 71 anchored in it, whose text
// story is 710), text frame 72 showing story 700 too.
const std::map<int64_t, int64_t> kFrameStory = {{61, 610}, {70, 700}, {72, 700}};
const std::map<int64_t, int64_t> kTextStory = {{50, 500}, {62, 620}, {71, 710}};

IxUIDRef H(int64_t id) {
    return id ? IxUIDRef(1, id) : IxUIDRef();
}

int32_t Lookup(const std::map<int64_t, int64_t> &table, const IxUIDRef &item, IxUIDRef &story, int32_t &length) {
    const auto found = table.find(item.GetId());
    story = found == table.end() ? IxUIDRef() : H(found->second);
    length = found == table.end() ? 0 : 10;
    return found == table.end() ? 0 : 1;
}

IxLayObjUtilsHost Layout() {
    IxLayObjUtilsHost host;
    host.isTable = [](const IxUIDRef &item) { return int32_t(item.GetId() == 50 || item.GetId() == 60); };
    host.isGroup = [](const IxUIDRef &item) { return int32_t(item.GetId() == 60); };
    host.isTextFrame = [](const IxUIDRef &item) { return int32_t(kFrameStory.count(item.GetId())); };
    host.expandItem = [](const IxUIDRef &item, IxUIDRefList &out, int32_t) {
        if (item.GetId() == 60) {
            (void)out.Add(H(61));
            (void)out.Add(H(62));
        }
    };
    host.getInlineItems = [](const IxUIDRef &story, int32_t, int32_t, IxUIDRefList &out, int32_t) {
        out.SetSize(0);
        if (story.GetId() == 700)
            (void)out.Add(H(71));
        return int32_t(out.GetCount() > 0);
    };
    return host;
}

IxTextUtilsHost Text() {
    IxTextUtilsHost host;
    host.getStoryOfFrame = [](const IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length) {
        start = end = 0;
        (void)Lookup(kFrameStory, frame, story, length);
        return int32_t(0);
    };
    host.getStoryOfFrameEx = [](const IxUIDRef &item, IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length) {
        start = end = 0;
        return Lookup(kTextStory, item, story, length);
    };
    return host;
}

TEST(IxTextUtilsThreadsTest, EachStoryComesOnceWithTheTableItBelongsTo) {
    testsupport::ScopedSlot<IxLayObjUtilsHost> layout{IxLayObjUtilsHostSlot, Layout};
    testsupport::ScopedSlot<IxTextUtilsHost> text{IxTextUtilsHostSlot, Text};
    IxUIDRefList items, stories, owners;
    for (int64_t id : {72, 60, 50, 70})
        ASSERT_EQ(items.Add(H(id)), 0);
    ASSERT_EQ(IxTextUtils::CollectStories(items, stories, &owners), 0);
    const std::vector<std::pair<int64_t, int64_t>> expected = {{500, 50}, {610, 60}, {620, 60}, {700, 0}, {710, 0}};
    ASSERT_EQ(stories.GetCount(), int32_t(expected.size()));
    ASSERT_EQ(owners.GetCount(), stories.GetCount());
    for (int32_t i = 0; i < stories.GetCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(*stories.GetAt(i), H(expected[size_t(i)].first));
        EXPECT_EQ(*owners.GetAt(i), H(expected[size_t(i)].second));
    }
}

} // namespace ix_text_utils_threads_test
