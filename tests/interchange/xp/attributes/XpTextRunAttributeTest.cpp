// The runs of a story thread: start and end always stored, an attribute kind that cannot be made
// left out of the run, and equality by position.
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/attributes/XpAttributeList.h"
#include "interchange/xp/attributes/XpTextRunAttribute.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeLong.h"

#include "tests/interchange/xp/XpStreamBytes.h"

#include <gtest/gtest.h>

#include <new>

namespace xp_text_run_attribute_test {

using xp_stream_bytes::Hex;
using xp_stream_bytes::ReadHex;

TEST(XpTextRunAttributeTest, StoresStartAndEndAlwaysThenEachAttribute) {
    XpTextRunAttribute run(0, 0);
    // Zero is written like any other value: C9 carries the start and CA the end, so an empty run
    // still takes both fields and the end mark.
    EXPECT_EQ("30 C9 00 00 00 00 30 CA 00 00 00 00 6F FF", Hex(run));
    run.SetStart(10);
    run.SetEnd(12);
    // The attribute goes to the run as a raw pointer and is not deleted here.
    auto *attribute = new (std::nothrow) IxAttributeLong(1);
    attribute->SetValue(7);
    ASSERT_EQ(0, XpAttributeList::Add(run, attribute));
    // 0A and 0C are the start 10 and the end 12. CB names the kind (4, a long) ahead of the
    // structure CC, which holds the id 1 and the value 7; the reader needs the kind first to know
    // what to make.
    const char *bytes = "30 C9 00 00 00 0A 30 CA 00 00 00 0C 30 CB 00 00 00 04 60 CC 30 01 00 00 00 01 "
                        "30 03 00 00 00 07 6F FF 6F FF";
    EXPECT_EQ(bytes, Hex(run));
    XpTextRunAttribute back;
    ASSERT_EQ(0, ReadHex(back, bytes));
    EXPECT_TRUE(back.IsEqual(run));
}

TEST(XpTextRunAttributeTest, AnUnknownKindLeavesOnlyThatAttributeOut) {
    XpTextRunAttribute run;
    // Kind 99 with its values, then a long attribute with id 1.
    ASSERT_EQ(0, ReadHex(run, "30 C9 00 00 00 0A 30 CA 00 00 00 0A 30 CB 00 00 00 63 60 CC 30 01 00 00 00 05 6F FF "
                              "30 CB 00 00 00 04 60 CC 30 01 00 00 00 01 30 03 00 00 00 07 6F FF 6F FF"));
    EXPECT_EQ(10, run.GetStart());
    EXPECT_EQ(10, run.GetEnd());
    // Kind 0x63 (99) was dropped together with its structure, so the long attribute that follows
    // stands at index 0, not 1.
    ASSERT_EQ(1, run.GetList().GetCount());
    // Starts at -2, a value neither search gives, so that both the 0 of a hit and the -1 of a miss
    // are seen to be written by the call.
    int32_t index = -2;
    ASSERT_NE(nullptr, XpAttributeList::FindById(run, 1, &index));
    EXPECT_EQ(0, index);
    EXPECT_EQ(nullptr, XpAttributeList::FindById(run, 5, &index));
    EXPECT_EQ(-1, index);
}

TEST(XpTextRunAttributeTest, ADamagedAttributeClearsTheRun) {
    // Kind 4 can be made, but its id comes as a text (50 01) instead of a long. That is damage
    // inside a known attribute, so the read fails and does not skip it.
    XpTextRunAttribute run;
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT,
              ReadHex(run, "30 C9 00 00 00 0A 30 CB 00 00 00 04 60 CC 50 01 00 01 41 6F FF 6F FF"));
    EXPECT_TRUE(run.IsEmpty());
}

TEST(XpTextRunAttributeTest, DefaultMeansNoAttributesAndComparingStopsAtTheShorterList) {
    XpTextRunAttribute empty(10, 10);
    // Start and end of 10 do not count here; a run is empty as long as it has no attributes.
    EXPECT_TRUE(empty.IsEmpty());
    XpTextRunAttribute one(10, 10);
    ASSERT_EQ(0, XpAttributeList::Add(one, new (std::nothrow) IxAttributeLong(3)));
    EXPECT_FALSE(one.IsEmpty());
    // Asked from both sides, so that an attribute present in only one of the runs is noticed
    // whichever run does the comparing.
    EXPECT_FALSE(one.IsEqual(empty));
    EXPECT_FALSE(empty.IsEqual(one));
    XpTextRunAttribute copy(one);
    EXPECT_TRUE(copy.IsEqual(one));
    copy.SetEnd(11);
    EXPECT_FALSE(copy.IsEqual(one));
    copy = empty;
    EXPECT_TRUE(copy.IsEqual(empty));
    EXPECT_EQ(5, GetMarkType(0xAD1A5));
}

} // namespace xp_text_run_attribute_test
