#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/objects/IxTextRunString.h"

#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/ix/objects/InlineObjDouble.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace ix_text_run_test {

using inlineobjdouble::InlineObj;
using valuebytes::ReadHex;
using valuebytes::RoundTrip;
using valuebytes::WriteHex;

IxAttributeBuffer *Mark(int32_t type, uint8_t byte) {
    auto *mark = new (std::nothrow) IxAttributeBuffer(0xAD1A0 + type);
    ZTBuffer bytes;
    EXPECT_EQ(bytes.SetData(&byte, 1), 0);
    mark->SetBuffer(bytes);
    return mark;
}

TEST(IxTextRunStringTest, WritesAllThreeMembersAndClearKeepsTheRange) {
    IxTextRunString run(5, 9);
    EXPECT_EQ(run.GetLength(), 5);
    const std::string empty = WriteHex(run);
    // Start and end are written even with no text.
    EXPECT_EQ(empty, "30 65 00 00 00 05 30 66 00 00 00 09 90 67 00 00 00 00 6f ff");
    run.SetText(u"hello");
    IxTextRunString back = RoundTrip(run);
    EXPECT_EQ(back, run);
    EXPECT_EQ(run.Clear(), 0);
    EXPECT_EQ(run.start, 5);
    EXPECT_EQ(run.end, 9);
    EXPECT_TRUE(run.IsEmpty());
}

TEST(IxTextRunStringTest, AnUnknownMemberIsAMalformedStream) {
    IxTextRunString run;
    std::string bytes = WriteHex(run);
    // Member 104 in place of 101.
    bytes.replace(0, 5, "30 68");
    IxTextRunString back;
    EXPECT_EQ(ReadHex(back, bytes), ZTErr::SQL_BLSTRUCT);
}

TEST(IxTextRunMarkTest, EqualityAndStoredFormKeepEveryMark) {
    IxTextRunMark run(3, 7);
    EXPECT_TRUE(run.IsEmpty());
    ASSERT_EQ(run.AddAttribute(Mark(2, 0x41)), 0);
    ASSERT_EQ(run.AddAttribute(Mark(5, 0x42)), 0);
    EXPECT_FALSE(run.IsEmpty());

    int32_t rc = -1;
    IxTextRunMark back = RoundTrip(run, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(back, run);
    EXPECT_EQ(back.GetAttributeCount(), 2);
    int32_t index = -1;
    EXPECT_NE(back.FindAttribute(0xAD1A5, &index), nullptr);
    EXPECT_EQ(index, 1);

    IxTextRunMark copy(run);
    EXPECT_EQ(copy, run);
    copy.RemoveAttribute(0);
    EXPECT_NE(copy, run);
    IxTextRunMark other(3, 7);
    ASSERT_EQ(other.AddAttribute(Mark(2, 0x41)), 0);
    ASSERT_EQ(other.AddAttribute(Mark(5, 0x43)), 0);
    EXPECT_NE(other, run) << "same range, one mark's bytes differ";
    IxTextRunMark moved(run);
    moved.end = 8;
    EXPECT_NE(moved, run);
}

class IxTextRunInlineTest : public ::testing::Test {
protected:
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> layObj{IxLayObjInImplInlineSlot, InlineObj::Routines()};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> table{IxTabObjInImplInlineSlot, InlineObj::Routines()};
};

TEST_F(IxTextRunInlineTest, ObjectTravelsWithItsKindAndCopiesCompareByValue) {
    IxTextRunInline run(1, 4, 4, IxTextRunInline::kPlaceholder);
    EXPECT_TRUE(run.IsEmpty());
    run.SetInlineObj(IxInlineObjType::Table, new InlineObj(42));
    int32_t rc = -1;
    IxTextRunInline back = RoundTrip(run, &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(back.type, IxInlineObjType::Table);
    ASSERT_NE(back.GetInlineObj(), nullptr);
    EXPECT_EQ(static_cast<InlineObj *>(back.GetInlineObj())->value.number, 42);
    EXPECT_EQ(back, run);

    IxTextRunInline copy(run);
    EXPECT_NE(copy.GetInlineObj(), run.GetInlineObj());
    EXPECT_EQ(copy, run);
    static_cast<InlineObj *>(copy.GetInlineObj())->value.number = 43;
    EXPECT_NE(copy, run);
    EXPECT_EQ(copy.Clear(), 0);
    EXPECT_TRUE(copy.IsEmpty());
}

TEST_F(IxTextRunInlineTest, AnObjectWithoutKindIsALayoutObject) {
    IxTextRunInline run(1, 2, 2, IxTextRunInline::kPlaceholder);
    run.SetInlineObj(IxInlineObjType::LayObj, new InlineObj(7));
    std::string bytes = WriteHex(run);
    // Take the kind member (404, short 1) out of the stream.
    const size_t at = bytes.find("21 94");
    ASSERT_NE(at, std::string::npos) << bytes;
    bytes.erase(at - 1, 12);
    IxTextRunInline back;
    ASSERT_EQ(ReadHex(back, bytes), 0) << bytes;
    EXPECT_EQ(back.type, IxInlineObjType::LayObj);
    EXPECT_EQ(back, run);
}

TEST_F(IxTextRunInlineTest, APairNoClassServesFailsTheRead) {
    IxTextRunInline run(2, 0, 0, IxTextRunInline::kPlaceholder);
    run.SetInlineObj(IxInlineObjType::TextVariable, new InlineObj(1));
    IxTextRunInline back(2);
    EXPECT_EQ(ReadHex(back, WriteHex(run)), ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(back.GetInlineObj(), nullptr);

    IIxInlineObj *made = nullptr;
    EXPECT_EQ(IxInlineObjFactory::Create(2, IxInlineObjType::Binary, made), ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(IxInlineObjFactory::Create(1, IxInlineObjType::Table, made), 0);
    ASSERT_NE(made, nullptr);
    InlineObj other(0, 2);
    EXPECT_FALSE(IxInlineObjFactory::Compare(IxInlineObjType::Table, made, &other)) << "library kinds differ";
    EXPECT_FALSE(IxInlineObjFactory::Compare(IxInlineObjType::Table, made, nullptr));
    delete made;
}

} // namespace ix_text_run_test
