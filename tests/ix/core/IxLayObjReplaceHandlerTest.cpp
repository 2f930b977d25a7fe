// Colour replacements a reader looks up before it reports a colour as missing.
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "platform/sys/Memory.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

namespace ix_lay_obj_replace_handler_test {

using testsupport::Narrow;

// Fills a table of old and new colour names and looks names up in it. AddReplacement answers an
// error code, where 0 also covers pairs it ignores, while GetReplacement answers 1 for found and 0
// for not found and empties its output on a miss. Only this kind is stored and found.
constexpr int32_t kColor = IxLayObjReplaceHandler::ColorKind;

TEST(IxLayObjReplaceHandlerTest, AColourIsReplacedAndAKnownOldNameGetsTheNewReplacementInPlace) {
    IxLayObjReplaceHandler handler;
    EXPECT_EQ(handler.IsEmpty(), 1);
    ASSERT_EQ(handler.AddReplacement(kColor, ZTWString(u"Rot"), ZTWString(u"Red")), 0);
    ASSERT_EQ(handler.AddReplacement(kColor, ZTWString(u"Blau"), ZTWString(u"Blue")), 0);
    // "Rot" is already listed, so its replacement changes from "Red" to "Crimson" and the count
    // stays at 2.
    ASSERT_EQ(handler.AddReplacement(kColor, ZTWString(u"Rot"), ZTWString(u"Crimson")), 0);
    EXPECT_EQ(handler.GetCount(), 2);
    EXPECT_EQ(handler.IsEmpty(), 0);

    // The old text shows that the output is written on a hit and emptied on a miss.
    ZTWString out(u"stale");
    EXPECT_EQ(handler.GetReplacement(kColor, ZTWString(u"Rot"), out), 1);
    EXPECT_EQ(Narrow(out), "Crimson");
    EXPECT_EQ(handler.GetReplacement(kColor, ZTWString(u"Blau"), out), 1);
    EXPECT_EQ(Narrow(out), "Blue");
    // Names are matched exactly.
    EXPECT_EQ(handler.GetReplacement(kColor, ZTWString(u"rot"), out), 0);
    EXPECT_TRUE(out.IsEmpty());
}

TEST(IxLayObjReplaceHandlerTest, OtherKindsAndEmptyNamesAreIgnored) {
    IxLayObjReplaceHandler handler;
    struct Case {
        int32_t kind;
        const char16_t *oldName, *newName;
    } const ignored[] = {
        {1, u"Futura", u"Arial"}, {3, u"Body", u"Text"}, {9, u"Rot", u"Red"},
        {kColor, u"", u"Red"},    {kColor, u"Rot", u""},
    };
    // Ignored pairs answer 0 like stored ones, so only the empty table afterwards shows that
    // nothing was kept.
    for (const Case &c : ignored)
        EXPECT_EQ(handler.AddReplacement(c.kind, ZTWString(c.oldName), ZTWString(c.newName)), 0);
    EXPECT_EQ(handler.IsEmpty(), 1);

    ASSERT_EQ(handler.AddReplacement(kColor, ZTWString(u"Rot"), ZTWString(u"Red")), 0);
    ZTWString out(u"stale");
    // The table is the colours'; a font of the same name has none.
    EXPECT_EQ(handler.GetReplacement(1, ZTWString(u"Rot"), out), 0);
    EXPECT_TRUE(out.IsEmpty());
    out = ZTWString(u"stale");
    // An empty old name cannot be stored, so looking it up is a plain miss.
    EXPECT_EQ(handler.GetReplacement(kColor, ZTWString(), out), 0);
    EXPECT_TRUE(out.IsEmpty());
}

TEST(IxLayObjReplaceHandlerTest, ClearEmptiesTheTable) {
    IxLayObjReplaceHandler handler;
    ASSERT_EQ(handler.AddReplacement(kColor, ZTWString(u"Rot"), ZTWString(u"Red")), 0);
    EXPECT_EQ(handler.Clear(), 0);
    EXPECT_EQ(handler.IsEmpty(), 1);
    ZTWString out;
    EXPECT_EQ(handler.GetReplacement(kColor, ZTWString(u"Rot"), out), 0);
}

TEST(IxLayObjReplaceHandlerTest, WhenTheReplacementCannotBeStoredTheOldNameIsTakenBack) {
    IxLayObjReplaceHandler handler;
    // The strings are made before the failure is armed; their own allocations would otherwise use
    // up the one that may succeed.
    const ZTWString oldName(u"Rot"), newName(u"Red");
    int32_t rc = 0;
    {
        // The old names' block is made, the new names' block is not.
        psys::ScopedAllocFailure failure(1);
        rc = handler.AddReplacement(kColor, oldName, newName);
    }
    EXPECT_NE(rc, 0);
    // Old and new names are kept in separate blocks that must stay equally long. An old name left
    // without its partner would shift later pairs.
    EXPECT_EQ(handler.GetCount(), 0);
    EXPECT_EQ(handler.IsEmpty(), 1);
    // The pair can be added once memory is back, and it is found.
    ASSERT_EQ(handler.AddReplacement(kColor, ZTWString(u"Rot"), ZTWString(u"Red")), 0);
    ZTWString out;
    // Finding "Red" shows that the failed attempt left no half entry in front of the new pair.
    EXPECT_EQ(handler.GetReplacement(kColor, ZTWString(u"Rot"), out), 1);
    EXPECT_EQ(Narrow(out), "Red");
}

} // namespace ix_lay_obj_replace_handler_test
