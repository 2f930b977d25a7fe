#include "base/core/container/LBArray2.h"
#include "host/document/documents/common/InDocUtils.h"

#include <gtest/gtest.h>

namespace in_doc_utils_color_list_test {

constexpr UID kNone = 11;
constexpr UID kBlack = 12;
constexpr UID kRed = 13;

TEST(InDocUtilsColorListTest, NoneBlackTintsAndNamesAreJudgedInThatOrder) {
    LBArray2 names;
    int32_t key = 0;
    for (const char16_t *name : {u"Black", u"Red"})
        ASSERT_EQ(names.Add(ZTWString(name), ++key), 0);
    LBArray2 empty;
    struct Case {
        UID swatch;
        double tint;
        const char16_t *name;
        const LBArray2 *list;
        bool outside;
        bool inside;
    };
    const Case cases[] = {
        {kNone, -1, u"None", &names, false, false},  // None is neither
        {kNone, 50, u"None", &empty, false, false},  // also tinted and against no list
        {kBlack, -1, u"Black", &empty, false, true}, // plain black is always in
        {kBlack, 100, u"Schwarz", &empty, false, true},
        {kBlack, 100 + 0.5e-8, u"Black", &empty, false, true},
        {kBlack, 50, u"Black", &names, true, false}, // a tint is always outside, black too
        {kRed, 50, u"Red", &names, true, false},
        {kRed, 1e-7, u"Red", &names, true, false},
        {kRed, 0, u"Red", &names, false, true}, // no tint at all: by the name
        {kRed, 100, u"Red", &names, false, true},
        {kRed, -1, u"Red", &empty, true, false},
        {kRed, 100, u"red", &names, true, false}, // names count exactly
        {kRed, 100, u"Red ", &names, true, false},
        {kBlack, 0, u"Black", &empty, true, false}, // black at tint 0 is not plain black
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.swatch << " " << c.tint << " case " << (&c - cases));
        EXPECT_EQ(InDocUtils::IsColorOutsideList(c.swatch, c.tint, c.name, kNone, kBlack, *c.list), c.outside);
        EXPECT_EQ(InDocUtils::IsColorInList(c.swatch, c.tint, c.name, kNone, kBlack, *c.list), c.inside);
    }
}

} // namespace in_doc_utils_color_list_test
