/*
 * Places inline objects in a thread and follows their anchors through insertion, storage, copying
 * and deletion. Each object hangs on a '#' character in the text, so text edits move it and
 * deleting that character removes it. The fixture first fills the two factory slots with routines
 * for a simple stand-alone object, which the thread's objects then come from.
 */
#include "interchange/xp/story/XpStoryThread.h"

#include "interchange/xp/styles/XpTextStyle.h"
#include "ix/objects/IIxInlineObj.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxTabObj.h"
#include "tests/interchange/xp/XpStreamBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace xp_story_thread_inline_test {

// An inline object of the XPress-style kind whose value is a named record.
class NamedObject : public IIxInlineObj {
public:
    int32_t Clear() override { return value.Clear(); }
    bool IsEmpty() const override { return value.IsEmpty(); }
    ZTStruct *GetData() override { return &value; }
    int32_t GetLibType() const override { return 2; }
    XpTextStyle value;
};

// The copy and equals routines cast without a check, so they work only on objects that the create
// or copy routine here has made.
IxInlineObjFactory::Routines Routines() {
    IxInlineObjFactory::Routines r;
    r.create = []() -> IIxInlineObj * { return new (std::nothrow) NamedObject; };
    r.copy = [](const IIxInlineObj &source) -> IIxInlineObj * {
        auto *copy = new (std::nothrow) NamedObject;
        // A failed allocation comes back as null from the copy routine.
        if (copy)
            copy->value.Assign(static_cast<const NamedObject &>(source).value);
        return copy;
    };
    r.equals = [](const IIxInlineObj &a, const IIxInlineObj &b) {
        return static_cast<const NamedObject &>(a).value.Equals(static_cast<const NamedObject &>(b).value);
    };
    return r;
}

std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetAt(i));
    return out;
}

class XpStoryThreadInlineTest : public ::testing::Test {
protected:
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> m_layObjs{IxLayObjXpImplInlineSlot, Routines()};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> m_tables{IxTabObjXpImplInlineSlot, Routines()};
};

TEST_F(XpStoryThreadInlineTest, AppendAndInsertKeepAnchorsAndOrder) {
    XpStoryThread t;
    ASSERT_EQ(0, t.AppendText(ZTWString(u"abcdefg")));
    const IxTabObj table(2);
    const IxLayObj layObj(2);
    ASSERT_EQ(0, t.AppendInlineTable(table));
    EXPECT_EQ("abcdefg#", Narrow(t.GetText()));
    EXPECT_EQ(1, t.GetInlineTableCount());
    EXPECT_EQ(7, t.GetInlineTablePos(0));
    // An index past the last object of its kind gives -1.
    EXPECT_EQ(-1, t.GetInlineLayObjPos(0));
    ASSERT_EQ(0, t.InsertInlineLayObj(5, layObj));
    // Inserted second but placed first, since runs are ordered by position. Its anchor at 3 pushes
    // the earlier object from 5 to 6 and the table from 8 to 9.
    ASSERT_EQ(0, t.InsertInlineLayObj(3, layObj));
    EXPECT_EQ("abc#de#fg#", Narrow(t.GetText()));
    EXPECT_EQ(3, t.GetInlineLayObjPos(0));
    EXPECT_EQ(6, t.GetInlineLayObjPos(1));
    EXPECT_EQ(9, t.GetInlineTablePos(0));
    ASSERT_EQ(3, t.GetInlineRunCount());
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(u'#', t.GetCharAt(t.GetInlineRuns().GetAt(i)->start));

    // The objects come through the stored form and a copy of the thread.
    static_cast<NamedObject *>(t.GetInlineRuns().GetAt(1)->GetInlineObj())->value.SetName(ZTWString(u"box"));
    XpStoryThread back;
    ASSERT_EQ(0, xp_stream_bytes::ReadHex(back, xp_stream_bytes::Hex(t)));
    EXPECT_TRUE(back.IsEqual(t));
    XpStoryThread copy;
    ASSERT_EQ(0, copy.Assign(t));
    EXPECT_TRUE(copy.IsEqual(t));

    // Deleting the anchor deletes the object.
    EXPECT_EQ(0, t.DeleteText(3, 1));
    EXPECT_EQ(1, t.GetInlineLayObjCount());
    EXPECT_EQ(5, t.GetInlineLayObjPos(0));
}

} // namespace xp_story_thread_inline_test
