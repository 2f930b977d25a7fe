#include "base/core/container/LBArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"

namespace lb_array_test {

std::vector<int32_t> Keys(const LBArray &l) {
    std::vector<int32_t> v;
    for (int32_t i = 0; i < l.GetCount(); ++i)
        v.push_back(l.GetKeyAt(i));
    return v;
}

std::vector<std::string> Texts(const LBArray &l) {
    std::vector<std::string> v;
    for (int32_t i = 0; i < l.GetCount(); ++i)
        v.emplace_back(l.GetTextAt(i)->GetText());
    return v;
}

class LBArrayTest : public ::testing::Test {
protected:
    void SetUp() override { psys::SetSettingOverride("USER_LOCALE", "de_DE"); }
    void TearDown() override { psys::ClearSettingOverride("USER_LOCALE"); }
};

TEST_F(LBArrayTest, AddFindAndSetText) {
    LBArray l;
    EXPECT_EQ(l.GetCount(), 0);
    EXPECT_EQ(l.FindKey(1), -1);
    EXPECT_EQ(l.GetEntries(), nullptr);

    ASSERT_EQ(l.Add(ZTString("ws1"), 1), 0);
    ASSERT_EQ(l.Add(ZTString("ws2"), 2), 0);
    int32_t index = -1;
    ASSERT_EQ(l.Add(ZTString("ws1"), 1, &index), 0);
    EXPECT_EQ(index, 2);
    ASSERT_EQ(l.InsertAt(0, ZTString("first"), 9), 0);
    EXPECT_EQ(Keys(l), (std::vector<int32_t>{9, 1, 2, 1}));
    EXPECT_EQ(l.FindKey(1), 3); // the last one
    EXPECT_EQ(l.FindText(ZTString("ws1")), 3);
    EXPECT_EQ(l.FindText(ZTString("WS1")), -1);
    EXPECT_EQ(l.FindText(ZTString("ws")), -1);

    l.SetTextAt(1, ZTString("renamed"));
    l.SetTextAt(4, ZTString("ignored"));
    EXPECT_EQ(Texts(l), (std::vector<std::string>{"first", "renamed", "ws2", "ws1"}));
    EXPECT_TRUE(l.GetTextAt(4)->IsEmpty());
    EXPECT_EQ(l.GetKeyAt(-1), 0);

    EXPECT_EQ(LBArrayRemoveAt(l, 0), 0);
    EXPECT_EQ(Keys(l), (std::vector<int32_t>{1, 2, 1}));
}

TEST_F(LBArrayTest, SortByTextOrdersOnce) {
    LBArray l;
    for (const char *t : {"delta", "Bravo", "alpha", "charlie"})
        ASSERT_EQ(l.Add(ZTString(t), 0), 0);
    EXPECT_EQ(l.SortByText(1), 0);
    EXPECT_EQ(Texts(l), (std::vector<std::string>{"alpha", "Bravo", "charlie", "delta"}));
    ASSERT_EQ(l.Add(ZTString("aaa"), 0), 0);
    EXPECT_EQ(l.GetTextAt(4)->GetText(), std::string("aaa")); // appended: no sorted mode
    EXPECT_EQ(l.SortByText(0), 0);
    EXPECT_EQ(Texts(l), (std::vector<std::string>{"aaa", "alpha", "Bravo", "charlie", "delta"}));
}

TEST_F(LBArrayTest, ResetAndCopyFrom) {
    LBArray src;
    ASSERT_EQ(src.Add(ZTString("a"), 1), 0);
    ASSERT_EQ(src.Add(ZTString("b"), 2), 0);
    LBArray copy;
    ASSERT_EQ(copy.Add(ZTString("old"), 7), 0);
    ASSERT_EQ(copy.CopyFrom(src), 0);
    EXPECT_EQ(Texts(copy), (std::vector<std::string>{"a", "b"}));
    src.SetTextAt(0, ZTString("changed"));
    EXPECT_EQ(Texts(copy), (std::vector<std::string>{"a", "b"}));

    ASSERT_EQ(copy.Reset(20), 0);
    EXPECT_EQ(copy.GetCount(), 0);
    EXPECT_EQ(copy.GetEntries()->GetCapacity(), 20);

    LBArray empty;
    ASSERT_EQ(copy.CopyFrom(empty), 0);
    EXPECT_EQ(copy.GetCount(), 0);
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(copy.CopyFrom(src), ZTErr::ALLOCERR);
        EXPECT_EQ(copy.Add(ZTString(), 1), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(copy.GetCount(), 0);
}

} // namespace lb_array_test
