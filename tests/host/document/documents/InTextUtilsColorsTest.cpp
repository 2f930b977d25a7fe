/*
 * Checks how colours in attribute lists and text styles are sorted into those within a list of
 * names and those outside it. The tests build an AttributeBossList with the Add helpers, or store
 * styles in a document, and run the check with the swatches and names of ColorDoc. The classes
 * found land in two key lists kept in the fixture, so a test that checks more than once calls
 * Reset in between. A check returns 0 even when it finds a colour outside the names; the finding
 * is in the lists, not in the result.
 */
#include <vector>

#include <gtest/gtest.h>

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/text/InTextStyle.h"
#include "ix/objects/IxAttribute.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace in_text_utils_colors_test {

// Members are initialised in the order they are declared: db needs host, and the red and blue
// swatches need db. Moving them apart would use a database that is not open yet. Red is
// deliberately missing from names, so it is the colour that counts as outside.
struct ColorDoc {
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    IDataBase *db = host.OpenDocument("Colours");
    UID none = kInvalidUID;
    UID black = kInvalidUID;
    UID red = hostsim::Swatches::AddColor(db, u"Red", 5, {1.0, 0.0, 0.0});
    UID blue = hostsim::Swatches::AddColor(db, u"Blue", 5, {0.0, 0.0, 1.0});
    LBArray2 names;
    ZTKeyArr outside;
    ZTKeyArr inside;

    // The None and Black swatches are looked up through the host, as the document already has
    // them, while Red and Blue are added by the fixture.
    ColorDoc() {
        InterfacePtr<ISwatchRoutines> swatches(
            static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
        none = swatches->GetNoneSwatch(db);
        black = swatches->GetBlackSwatch(db);
        EXPECT_EQ(names.Add(u"Black", 0), 0);
        EXPECT_EQ(names.Add(u"Blue", 0), 0);
    }
    void Reset() {
        outside.FreeBlock();
        inside.FreeBlock();
    }
    // The default skip list is empty, so all classes in the list are looked at. The result is an
    // error code, not a count of colours.
    int32_t Check(const AttributeBossList &list, const ZTKeyArr &skip = ZTKeyArr()) {
        return InTextDocUtils::CheckAttributeColors(db, none, black, list, skip, names, outside, inside);
    }
    std::vector<int32_t> Outside() const { return Keys(outside); }
    std::vector<int32_t> Inside() const { return Keys(inside); }
    // A std::vector lets a test compare the whole list at once, including the order in which the
    // keys were collected.
    static std::vector<int32_t> Keys(const ZTKeyArr &keys) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i));
        return out;
    }
};

// The class id decides what the check takes the value for. A failed ASSERT returns from this
// helper alone, so the test goes on with a list that lacks the attribute.
void AddColour(AttributeBossList &list, ClassID cls, UID swatch) {
    InterfacePtr<IAttrResourceUIDValue> face(
        static_cast<IAttrResourceUIDValue *>(CreateHostObject(cls, IAttrResourceUIDValue::kDefaultIID)));
    ASSERT_TRUE(face);
    face->SetUIDValue(swatch);
    list.ApplyAttribute(face.get(), kInvalidClass);
}

// The tint is given in percent, 0 to 100. The same interface also carries other real values, such
// as the point size used in the first test.
void AddTint(AttributeBossList &list, ClassID cls, double tint) {
    InterfacePtr<IAttrRealValue> face(
        static_cast<IAttrRealValue *>(CreateHostObject(cls, IAttrRealValue::kDefaultIID)));
    ASSERT_TRUE(face);
    face->SetRealValue(tint);
    list.ApplyAttribute(face.get(), kInvalidClass);
}

void AddLineType(AttributeBossList &list, ClassID cls, int32_t type) {
    InterfacePtr<IAttrRuleTypeValue> face(
        static_cast<IAttrRuleTypeValue *>(CreateHostObject(cls, IAttrRuleTypeValue::kDefaultIID)));
    ASSERT_TRUE(face);
    face->SetLongValue(type);
    list.ApplyAttribute(face.get(), kInvalidClass);
}

TEST(InTextUtilsColorsTest, TheFirstColourOutsideTheNamesEndsTheCheckAndListedOnesAreCollectedOnTheWay) {
    ColorDoc doc;
    AttributeBossList list;
    AddColour(list, 0x1B12, doc.blue);  // listed: collected, the check goes on
    AddColour(list, 0x1B01, doc.none);  // None counts nowhere
    AddColour(list, 0x1B4C, doc.red);   // outside: ends the check
    AddColour(list, 0x1B53, doc.red);   // not looked at any more
    AddColour(list, 0x1B8D, doc.black); // nor this
    // Finding red is no error. Had the check gone on after 0x1B4C, the outside list would hold
    // 0x1B53 as well, so the exact comparison below proves that it stopped.
    EXPECT_EQ(doc.Check(list), 0);
    EXPECT_EQ(doc.Inside(), std::vector<int32_t>{0x1B12});
    EXPECT_EQ(doc.Outside(), std::vector<int32_t>{0x1B4C});

    // A skipped class is passed over; other classes are not colours at all.
    ColorDoc &again = doc;
    // The name refers to the same fixture, whose lists still hold 0x1B12 and 0x1B4C from the check
    // above.
    again.Reset();
    ZTKeyArr skip;
    ASSERT_EQ(skip.Add(0x1B4C), 0);
    AttributeBossList other;
    AddColour(other, 0x1B4C, again.red);
    // Read as a tint, 50.0 would be outside, so an empty list shows that the class is what decides
    // and not the value.
    AddTint(other, 0x1B03, 50.0); // a point size, not a tint
    EXPECT_EQ(again.Check(other, skip), 0);
    EXPECT_TRUE(again.Outside().empty());
    EXPECT_TRUE(again.Inside().empty());
}

// The limits are compared with a tolerance: 1e-9 passes for 0 and 100 - 1e-9 for 100, while 0.5,
// half a percent, already counts as a partial tint.
TEST(InTextUtilsColorsTest, OnlyATintBetweenNoneAndFullCountsAsOutside) {
    struct Case {
        double tint;
        bool outside;
    } cases[] = {{0.0, false}, {100.0, false}, {30.0, true}, {1e-9, false}, {100.0 - 1e-9, false}, {0.5, true}};
    ColorDoc doc;
    for (const Case &c : cases) {
        doc.Reset();
        AttributeBossList list;
        AddTint(list, 0x1B41, c.tint);
        EXPECT_EQ(doc.Check(list), 0);
        EXPECT_EQ(doc.outside.GetCount() == 1, c.outside) << c.tint;
        // A tint that does not count is dropped, not collected as listed; only colours named in
        // the list go there.
        EXPECT_TRUE(doc.Inside().empty());
    }
}

TEST(InTextUtilsColorsTest, TheColourAndTintOfARuleSwitchedOffAreNotLookedAt) {
    ColorDoc doc;
    // With 0x5A29 the rule is off and its red and its 40 % tint are ignored; with 0x5A2A it is on.
    for (const int32_t type : {0x5A29, 0x5A2A}) {
        doc.Reset();
        AttributeBossList list;
        AddColour(list, 0x1B77, doc.red);
        AddTint(list, 0x1B78, 40.0);
        // The type is added after the colour and the tint it governs, so the check has to look it
        // up in the list and cannot rely on having passed it already.
        AddLineType(list, 0x1B71, type);
        EXPECT_EQ(InTextDocUtils::IsLineSwitchedOff(&list, 0x1B77), type == 0x5A29);
        EXPECT_EQ(InTextDocUtils::IsLineSwitchedOff(&list, 0x1B78), type == 0x5A29);
        EXPECT_EQ(doc.Check(list), 0);
        // With the rule on, red at 0x1B77 ends the check, which is why the tint at 0x1B78 does not
        // appear beside it.
        if (type == 0x5A29)
            EXPECT_TRUE(doc.Outside().empty());
        else
            EXPECT_EQ(doc.Outside(), std::vector<int32_t>{0x1B77});
    }
    AttributeBossList list;
    // If there is no list, no type or no line for the class, the answer is "not switched off", so
    // such a colour is still checked.
    EXPECT_FALSE(InTextDocUtils::IsLineSwitchedOff(nullptr, 0x1B77));
    EXPECT_FALSE(InTextDocUtils::IsLineSwitchedOff(&list, 0x1B77)); // no type attribute
    EXPECT_FALSE(InTextDocUtils::IsLineSwitchedOff(&list, 0x1B01)); // no line
}

TEST(InTextUtilsColorsTest, AStyleReportsTheColoursOfItsBasedOnChainFirst) {
    ColorDoc doc;
    const UIDRef document(doc.db, doc.db->GetRootUID());
    IxAttribute *redColour = nullptr;
    // The last argument is the class the attribute gets. Red and blue use different classes, so
    // the key in a result tells which of the two styles it came from.
    ASSERT_EQ(InDocUtils::ReadSwatch(UIDRef(doc.db, doc.red), redColour, 0x1B01), 0);
    IxAttribute *blueColour = nullptr;
    ASSERT_EQ(InDocUtils::ReadSwatch(UIDRef(doc.db, doc.blue), blueColour, 0x1B12), 0);
    InTextStyle base;
    base.name = u"Base";
    base.baseStyleName = u"[No paragraph style]";
    base.isParagraphStyle = 1;
    ASSERT_EQ(base.charAttributes.Add(redColour), 0);
    UIDRef baseStyle(doc.db, kInvalidUID);
    // The base has to be in the document before the child, which refers to it by the name "Base".
    ASSERT_EQ(InStyleUtils::PutTextStyle(document, base, 1, 0, nullptr, baseStyle), 0);
    InTextStyle child;
    child.name = u"Child";
    child.baseStyleName = u"Base";
    child.isParagraphStyle = 1;
    ASSERT_EQ(child.charAttributes.Add(blueColour), 0);
    UIDRef childStyle(doc.db, kInvalidUID);
    ASSERT_EQ(InStyleUtils::PutTextStyle(document, child, 1, 0, nullptr, childStyle), 0);

    // The base's red ends the check before the child's own blue is looked at.
    EXPECT_EQ(InTextDocUtils::CheckBaseStyleColors(doc.db, doc.none, doc.black, childStyle, doc.names, doc.outside,
                                                   doc.inside),
              0);
    EXPECT_EQ(doc.Outside(), std::vector<int32_t>{0x1B01});
    EXPECT_TRUE(doc.Inside().empty());

    // A skip list hides the style's own attributes, not its base's.
    doc.Reset();
    ZTKeyArr skip;
    ASSERT_EQ(skip.Add(0x1B01), 0);
    // If the skip list reached the base, red would be passed over, the check would go on to the
    // child, and the result would be 0x1B12 as a listed colour instead.
    ASSERT_EQ(InTextDocUtils::CheckStyleColors(doc.db, doc.none, doc.black, childStyle, skip, doc.names, doc.outside,
                                               doc.inside),
              0);
    EXPECT_EQ(doc.Outside(), std::vector<int32_t>{0x1B01});
    // With red listed too, nothing is outside and both colours are listed, the base's first.
    doc.Reset();
    // This changes the fixture's names for good, so it has to come after the checks that need red
    // to be outside.
    ASSERT_EQ(doc.names.Add(u"Red", 0), 0);
    ASSERT_EQ(InTextDocUtils::CheckBaseStyleColors(doc.db, doc.none, doc.black, childStyle, doc.names, doc.outside,
                                                   doc.inside),
              0);
    EXPECT_TRUE(doc.Outside().empty());
    EXPECT_EQ(doc.Inside(), (std::vector<int32_t>{0x1B01, 0x1B12}));
}

} // namespace in_text_utils_colors_test
