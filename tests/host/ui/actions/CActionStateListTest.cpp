// The plug-in's action state list: rows in order up to its capacity, and a refusal past it.
#include "base/core/object/ZTErrors.h"
#include "host/ui/actions/CActionStateList.h"

#include <gtest/gtest.h>

namespace c_action_state_list_test {

TEST(CActionStateListTest, ACapacityOfNTakesExactlyNRowsAndRefusesTheNextWithAnError) {
    for (int32_t capacity : {0, 1, 3}) {
        CActionStateList list(capacity);
        EXPECT_EQ(list.GetCapacity(), capacity);
        for (int32_t i = 0; i < capacity; ++i)
            ASSERT_EQ(list.AddEntry(0x121200 + i, int16_t(i % 2), PMString(u"entry"), 10 + i), 0);
        EXPECT_EQ(list.AddEntry(0x999, 1, PMString(u"over"), 99), ZTErr::ARR_OVERFL) << capacity;
        EXPECT_EQ(list.GetCount(), capacity);
        // The rows that were taken are unchanged by the refused one.
        for (int32_t i = 0; i < capacity; ++i) {
            EXPECT_EQ(list.GetActionAt(i), ActionID(0x121200 + i));
            EXPECT_EQ(list.GetStateAt(i), i % 2);
            EXPECT_EQ(list.GetSourceIndexAt(i), 10 + i);
        }
    }
}

TEST(CActionStateListTest, StatesAndNamesAreSetPerRowAndIndicesOutsideTheRowsAreIgnored) {
    CActionStateList list(4);
    ASSERT_EQ(list.AddEntry(7, 0, PMString(u"a"), 2), 0);
    IActionStateList &face = list;
    face.SetStateAt(0, kEnabledAction);
    face.SetNameAt(0, PMString(u"Open"));
    // Row 1 is inside the capacity but was never added.
    face.SetStateAt(1, kEnabledAction);
    face.SetNameAt(-1, PMString(u"x"));
    EXPECT_EQ(face.GetCount(), 1);
    EXPECT_EQ(face.GetStateAt(0), kEnabledAction);
    EXPECT_EQ(face.GetNameAt(0).GetUTF16(), u"Open");
    EXPECT_EQ(face.GetActionAt(1), kInvalidActionID);
    EXPECT_EQ(face.GetNameAt(1).GetUTF16(), u"");
    EXPECT_EQ(list.GetSourceIndexAt(1), -1);
}

} // namespace c_action_state_list_test
