/*
 * Checks how attribute values travel between the IxAttribute classes and the host's
 * AttributeBossList, in both directions. A value goes in through
 * InTextDocUtils::ApplyTextAttributes; the list is then queried for a host interface to see what
 * was stored, or read back through ReadTextAttributes or ReadTextAttributeIntoRuns and compared.
 * Swatches, fonts, languages and styles are referred to by name, so the tests that expect a match
 * create the object in the document before applying. AttrDoc serves the tests that work on lists
 * alone, while StoryDoc adds a story so that attributes also pass through a host command and the
 * story's own runs.
 */
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/InHostInterface.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeTableGradient.h"
#include "host/values/text/InAttributeBulletCharacter.h"
#include "host/values/text/InAttributeFont.h"
#include "host/values/text/InAttributeNestedStyles.h"
#include "host/values/text/InCellStyle.h"
#include "platform/hostsim/model/styles/TableStyles.h"
#include "base/core/container/ZTPtrArr.h"
#include "host/values/text/InAttributeTabs.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTabStopArr.h"
#include "host/values/text/InTextStyle.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"
#include "platform/hostsim/model/text/HostFonts.h"
#include "platform/hostsim/model/text/HostLanguages.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/styles/ParagraphStyles.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/Memory.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace in_text_utils_attributes_test {

using Owned = std::unique_ptr<IxAttribute>;

// The member order matters: db comes from host and prefs from db, so each must be declared after
// the one it is made from. Destruction runs backwards, which lets prefs go before the host that
// stands behind the database.
struct AttrDoc {
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    IDataBase *db = host.OpenDocument("Attributes");
    InterfacePtr<IStyleTablesHolder> prefs{
        static_cast<IStyleTablesHolder *>(db->Instantiate(db->GetRootUID(), IStyleTablesHolder::kDefaultIID))};

    // Expects result 0 for refused attributes as well. A value of the wrong kind or an unknown
    // name is not an error, so a test has to look at the list's count, not the result, to learn
    // whether something was added.
    void Apply(AttributeBossList &list, const IxAttribute &a, IxLayObjErrHandler *errors = nullptr,
               IxLayObjReplaceHandler *names = nullptr) {
        EXPECT_EQ(InTextDocUtils::ApplyTextAttributes(list, a, db, prefs.get(), errors, names), 0);
    }
    // The read attribute (null when none) with its result and paragraph flag.
    Owned Read(const AttributeBossList &list, ClassID cls, int32_t &result, int32_t &paragraph,
               IxLayObjReplaceHandler *names = nullptr) {
        // The outputs start with values no correct read leaves behind: a non-null pointer and a
        // flag that is neither 0 nor 1. A reader that forgot to clear out on its empty or failing
        // path would hand address 1 to Owned and crash instead of passing unnoticed.
        IxAttribute *out = reinterpret_cast<IxAttribute *>(1);
        paragraph = 7;
        result = InTextDocUtils::ReadTextAttributes(cls, list, db, out, paragraph, names);
        // The attribute the reader creates belongs to its caller, so it is put under a unique_ptr
        // at once. A null stays null, and tests check it with EXPECT_FALSE or ASSERT_TRUE.
        return Owned(out);
    }
};

// V is deduced apart from the attribute class, so a caller picks the width at the call:
// int16_t{-1} for IxAttributeShort, 70001 for IxAttributeLong. The id, not the class A, decides
// which host attribute the value stands for.
template <class A, class V> Owned Scalar(int32_t id, V value) {
    auto *a = new (std::nothrow) A(id);
    a->SetValue(value);
    return Owned(a);
}

// Serves both for plain text and for references by name. For references the number given here does
// not steer the lookup: the story test passes 99 and gets back the family's UID or the language
// id.
Owned IdName(int32_t id, const char16_t *name, int32_t number) {
    auto *a = new (std::nothrow) IxAttributeIdName(id);
    a->SetName(name);
    a->SetNumber(number);
    return Owned(a);
}

// Makes stops that differ in every field, so a mixed-up field or a lost stop shows. With count 2
// the first has no leader, position 36, alignment 1, character '.' and tbidef 0; the second has
// leader ".", position 72, alignment 2, character ',' and tbidef -1. Count 0 skips the loop and
// gives an attribute with an empty array, which still counts as a value.
Owned Tabs(int32_t id, int32_t count) {
    auto *a = new (std::nothrow) InAttributeTabs(id);
    InTabStopArr stops;
    for (int32_t i = 0; i < count; ++i) {
        auto *s = psys::New<InTabStop>();
        s->leader = i ? u"." : u"";
        s->position = 36.0 * (i + 1);
        s->alignment = static_cast<int16_t>(i + 1);
        s->alignOnChar = i ? ',' : '.';
        s->tbidef = static_cast<int16_t>(-i);
        EXPECT_EQ(stops.Add(s), 0);
    }
    EXPECT_EQ(a->SetStops(stops), 0);
    return Owned(a);
}

Owned Face() {
    auto *a = new (std::nothrow) InAttributeFont(0x1B02);
    a->SetFontName(u"Bold Italic");
    // A negative number and one above 65535 show a lost sign or a cut to 16 bits on the way to the
    // host and back. The 3 passed next to the array is its length and must follow any change to
    // it.
    const int32_t values[] = {3, -4, 70000};
    a->SetValues(values, 3);
    a->SetExtraValue(-2);
    return Owned(a);
}

// The two numbers are set separately, so a case can leave the first at 0 and still carry a second
// one.
Owned Bullet(int32_t first, int32_t second) {
    auto *a = new (std::nothrow) InAttributeBulletCharacter(0x1A406);
    a->SetFirst(first);
    a->SetSecond(second);
    return Owned(a);
}

// Nested styles of the class: the style names with key 0, and the texts.
std::unique_ptr<InAttributeNestedStyles> Nested(int32_t id, std::vector<const char16_t *> names,
                                                std::vector<const char16_t *> texts) {
    std::unique_ptr<InAttributeNestedStyles> a(new (std::nothrow) InAttributeNestedStyles(id));
    // Names and texts are matched by index, but their counts may differ. The nested style test
    // uses that to pass four names with three texts.
    LBArray2 styles, ends;
    for (const char16_t *name : names)
        EXPECT_EQ(styles.Add(ZTWString(name), 0), 0);
    for (const char16_t *text : texts)
        EXPECT_EQ(ends.Add(ZTWString(text), 0), 0);
    EXPECT_EQ(a->SetStyles(styles), 0);
    EXPECT_EQ(a->SetTexts(ends), 0);
    return a;
}

// A character style made in the document under the escaped full name.
UID MakeCharacterStyle(IDataBase *db, const char16_t *name) {
    InTextStyle style;
    style.name = name;
    style.baseStyleName = u"[No character style]";
    style.isParagraphStyle = 0;
    // Starts as an invalid UID so that the later check proves PutTextStyle filled it in, beyond
    // returning 0.
    UIDRef made(db, kInvalidUID);
    EXPECT_EQ(InStyleUtils::PutTextStyle(UIDRef(db, db->GetRootUID()), style, 0, 0, nullptr, made), 0);
    EXPECT_NE(made.GetUID(), kInvalidUID);
    return made.GetUID();
}

// Both coordinates have exact binary forms, so the comparison after the round trip does not hang
// on rounding. They differ in size and sign, which makes an exchange of x and y visible.
Owned Point(int32_t id) {
    auto *a = new (std::nothrow) IxAttributePoint(id);
    a->SetPoint(0.25, -3.5);
    return Owned(a);
}

// A table gradient whose start point and four values are far apart, so that an exchange shows.
Owned TableGradient(int32_t id) {
    // On the host side values 1 to 4 come out as gradient length, angle, highlight length and
    // highlight angle, in that order; the table value test below reads them as 30, 40, 50 and 60.
    auto *a = new (std::nothrow) InAttributeTableGradient(id);
    a->SetPoint(ZTRealPoint(10, 20));
    a->SetValue1(30);
    a->SetValue2(40);
    a->SetValue3(50);
    a->SetValue4(60);
    return Owned(a);
}

TEST(InTextUtilsAttributesTest, EachValueFamilyGoesIntoTheListAndReadsBackEqualWithItsParagraphFlag) {
    AttrDoc doc;
    // make is a function, not a finished attribute, because a vector filled from a braced list
    // copies its elements and a unique_ptr cannot be copied. paragraph is the flag the reader must
    // report for the class.
    struct Case {
        const char *what;
        std::function<Owned()> make;
        int32_t paragraph;
    };
    // Cases are grouped by how the host stores the value, not by what the attribute means. One
    // value class serves several host interfaces: IxAttributeLong appears for characters,
    // paragraphs, tables and class references, and the id alone picks the interface. A new storage
    // family needs a row here.
    const std::vector<Case> cases = {
        {"real, character", [] { return Scalar<IxAttributeDouble>(0x1B03, 11.5); }, 0},
        {"real, paragraph", [] { return Scalar<IxAttributeDouble>(0x1B16, -6.25); }, 1},
        {"unsigned 16-bit", [] { return Scalar<IxAttributeShort>(0x1B08, int16_t{-1}); }, 0},
        {"signed 16-bit", [] { return Scalar<IxAttributeShort>(0x1B73, int16_t{-3}); }, 0},
        {"32-bit", [] { return Scalar<IxAttributeLong>(0x1B1F, 70001); }, 1},
        {"32-bit on operations 6 and 5", [] { return Scalar<IxAttributeLong>(0x1B95, -9); }, 0},
        {"point", [] { return Point(0x1B49); }, 0},
        {"font face", [] { return Face(); }, 0},
        {"tab stops", [] { return Tabs(0x1B29, 2); }, 1},
        {"no tab stops", [] { return Tabs(0x1B29, 0); }, 1},
        {"wide text", [] { return IdName(0x422E, u"\u00e9t\u00e9 \u4e2d", 0); }, 0},
        {"8-bit text and number", [] { return IdName(0x1B5E, u"gr\u00fcn", 42); }, 0},
        {"host text", [] { return IdName(0x1A423, u"a\u2022b", 0); }, 1},
        {"bullet character", [] { return Bullet(1, 0x2022); }, 1},
        {"bullet character, second number only", [] { return Bullet(0, 0x25A0); }, 1},
        {"table 16-bit on operations 4 and 3", [] { return Scalar<IxAttributeShort>(0xB639, int16_t{-2}); }, 0},
        {"table 32-bit on operations 4 and 3", [] { return Scalar<IxAttributeLong>(0xB676, 70002); }, 0},
        {"cell kind", [] { return Scalar<IxAttributeLong>(0xB631, 3); }, 0},
        {"character 32-bit of interface 0x4215", [] { return Scalar<IxAttributeLong>(0x4231, 4); }, 0},
        {"character 32-bit of interface 0x4216", [] { return Scalar<IxAttributeLong>(0x423C, 5); }, 0},
        {"character 32-bit of interface 0x4217", [] { return Scalar<IxAttributeLong>(0x4235, 6); }, 0},
        {"paragraph 32-bit of interface 0x4218", [] { return Scalar<IxAttributeLong>(0x4266, 7); }, 1},
        {"leading model", [] { return Scalar<IxAttributeLong>(0x4297, 8); }, 0},
        {"input composition", [] { return Scalar<IxAttributeLong>(0x429F, 9); }, 0},
        {"list code", [] { return Scalar<IxAttributeLong>(0x1A40B, 10); }, 1},
        {"list level", [] { return Scalar<IxAttributeLong>(0x1A401, 11); }, 1},
        {"numbering style", [] { return Scalar<IxAttributeLong>(0x1A422, -12); }, 1},
        {"class reference", [] { return Scalar<IxAttributeLong>(0xB64D, 0x7F0B01); }, 0},
        {"table gradient", [] { return TableGradient(0xB6CE); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Owned put = c.make();
        // A fresh list for each case keeps the count below at exactly 1 and stops an earlier
        // attribute from being read by mistake.
        AttributeBossList list;
        doc.Apply(list, *put);
        ASSERT_EQ(list.CountBosses(), 1);
        // The list files the attribute under the same number as the value's id, which is why that
        // id can be cast to ClassID for reading.
        EXPECT_EQ(list.GetClassN(0), static_cast<ClassID>(put->GetId()));
        int32_t result = -1, paragraph = -1;
        const Owned back = doc.Read(list, static_cast<ClassID>(put->GetId()), result, paragraph);
        EXPECT_EQ(result, 0);
        ASSERT_TRUE(back);
        // The type is compared before the content, so a reader that picks another value class is
        // told apart from one that loses the value. Compare gives 0 for equal attributes.
        EXPECT_EQ(back->GetType(), put->GetType());
        EXPECT_EQ(back->Compare(*put), 0);
        EXPECT_EQ(paragraph, c.paragraph);
    }
}

// The same bits reach the host through two interfaces. -1 under 0x1B73 stays -1, while under
// 0x1B08 the pattern 0xFFFF is held as 65535. The round trip test cannot show this, since both
// come back as -1 in an IxAttributeShort.
TEST(InTextUtilsAttributesTest, SixteenBitValuesReachTheHostSignedOnlyThroughTheSignedInterface) {
    AttrDoc doc;
    AttributeBossList list;
    // The temporary attribute is destroyed when this statement ends, yet the list is queried
    // afterwards, so the host object in the list must hold its own copy of the value.
    doc.Apply(list, *Scalar<IxAttributeShort>(0x1B73, int16_t{-1}));
    doc.Apply(list, *Scalar<IxAttributeShort>(0x1B08, int16_t{-1}));
    InterfacePtr<IAttrSignedShortValue> signedValue(
        static_cast<IAttrSignedShortValue *>(list.QueryByClassID(0x1B73, IAttrSignedShortValue::kDefaultIID)));
    InterfacePtr<IAttrUnsignedShortValue> plain(
        static_cast<IAttrUnsignedShortValue *>(list.QueryByClassID(0x1B08, IAttrUnsignedShortValue::kDefaultIID)));
    ASSERT_TRUE(signedValue && plain);
    EXPECT_EQ(signedValue->GetValue16(), -1);
    EXPECT_EQ(plain->GetValue16(), 65535);
}

// Looks at table attributes from the host's side, where a mistake made alike in writing and
// reading would cancel out in a round trip.
TEST(InTextUtilsAttributesTest, TableValuesReachTheHostThroughTheOperationsOfTheirInterfaces) {
    AttrDoc doc;
    AttributeBossList list;
    doc.Apply(list, *Scalar<IxAttributeShort>(0xB639, int16_t{-1}));
    doc.Apply(list, *Scalar<IxAttributeLong>(0xB64D, 0x7F0B01));
    doc.Apply(list, *TableGradient(0xB6CD));
    // Three different classes give three entries; none replaces another.
    ASSERT_EQ(list.CountBosses(), 3);
    InterfacePtr<IAttrTableShortValue> opacity(
        static_cast<IAttrTableShortValue *>(list.QueryByClassID(0xB639, IAttrTableShortValue::kDefaultIID)));
    InterfacePtr<IAttrClassRefValue> type(
        static_cast<IAttrClassRefValue *>(list.QueryByClassID(0xB64D, IAttrClassRefValue::kDefaultIID)));
    InterfacePtr<IAttrTableGradientValue> gradient(
        static_cast<IAttrTableGradientValue *>(list.QueryByClassID(0xB6CD, IAttrTableGradientValue::kDefaultIID)));
    ASSERT_TRUE(opacity && type && gradient);
    EXPECT_EQ(opacity->GetValue16(), 65535);
    // Starts at 1 so that kInvalidUID afterwards proves the getter wrote it. A class reference set
    // from a plain 32-bit number carries the class and no UID.
    UID uid = 1;
    EXPECT_EQ(type->GetClassUIDValue(uid), ClassID{0x7F0B01});
    EXPECT_EQ(uid, kInvalidUID);
    // With a rectangle of side 1 at the origin, a start point kept relative to the rectangle and
    // one kept in absolute units give the same numbers, so 10 and 20 are expected as they were
    // set.
    const PMRect unit(0, 0, 1, 1);
    EXPECT_EQ(gradient->GetGradientStart(unit).X(), 10);
    EXPECT_EQ(gradient->GetGradientStart(unit).Y(), 20);
    EXPECT_EQ(gradient->GetGradientLength(), 30);
    EXPECT_EQ(gradient->GetGradientAngle(), 40);
    EXPECT_EQ(gradient->GetGradientHiliteLength(), 50);
    EXPECT_EQ(gradient->GetGradientHiliteAngle(), 60);
}

TEST(InTextUtilsAttributesTest, TabStopsSetTheThreadsDefaultAlignmentCharacter) {
    AttrDoc doc;
    AttributeBossList list;
    doc.Apply(list, *Tabs(0x1B29, 2));
    // The first stop aligns on '.' and the second on ',', so ',' shows that the later stop
    // decides. This value lives outside the list and remains after the apply, where other tab stop
    // code can see it.
    EXPECT_EQ(TabStop::tl_DefaultAlignChar, ',');
    InterfacePtr<IAttrTabStopsValue> tabs(
        static_cast<IAttrTabStopsValue *>(list.QueryByClassID(0x1B29, IAttrTabStopsValue::kDefaultIID)));
    ASSERT_TRUE(tabs);
    const TabStopTable table = tabs->GetTabStops();
    ASSERT_EQ(table.size(), 2);
    // The second stop was placed at 36 * (1 + 1) = 72. Checking this one also proves the order of
    // the stops was kept.
    EXPECT_EQ(table[1].GetPosition(), 72.0);
    EXPECT_EQ(table[1].GetLeader().GetUTF16(), u".");
}

// An empty name must not cut the work short: the attribute is still added, its text reads as
// empty, and the number 5 arrives all the same.
TEST(InTextUtilsAttributesTest, EightBitTextIsLeftUnsetWhenEmptyAndTheNumberAlwaysSet) {
    AttrDoc doc;
    AttributeBossList list;
    doc.Apply(list, *IdName(0x1B5E, u"", 5));
    InterfacePtr<IAttrByteTextValue> value(
        static_cast<IAttrByteTextValue *>(list.QueryByClassID(0x1B5E, IAttrByteTextValue::kDefaultIID)));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->GetCString(), "");
    EXPECT_EQ(value->GetCStringNumber(), 5);
}

TEST(InTextUtilsAttributesTest, UnknownClassesAndValuesOfAnotherKindAddNothing) {
    AttrDoc doc;
    // Built by a function called on the spot because the elements are unique_ptrs, which can be
    // moved into a vector but not copied from a braced list.
    const std::vector<Owned> refused = [] {
        std::vector<Owned> v;
        v.push_back(Scalar<IxAttributeLong>(0x1B04, 1)); // not an attribute of the table
        v.push_back(Scalar<IxAttributeLong>(0x1B05, 1));
        v.push_back(Scalar<IxAttributeLong>(0x1B0F, 1));
        // The last two rows cross the kinds over: 0x1B03 takes an IxAttributeDouble and 0x1B1F an
        // IxAttributeLong elsewhere in these tests. The value is refused, not converted, even
        // though 12 would fit a real number.
        v.push_back(Scalar<IxAttributeLong>(0x1B03, 12));    // a real attribute as 32-bit
        v.push_back(Scalar<IxAttributeDouble>(0x1B1F, 1.0)); // a 32-bit one as real
        return v;
    }();
    for (const Owned &a : refused) {
        SCOPED_TRACE(a->GetId());
        AttributeBossList list;
        doc.Apply(list, *a);
        EXPECT_EQ(list.CountBosses(), 0);
    }
}

TEST(InTextUtilsAttributesTest, ASecondAttributeOfTheSameClassReplacesTheFirst) {
    AttrDoc doc;
    AttributeBossList list;
    doc.Apply(list, *Scalar<IxAttributeDouble>(0x1B03, 10.0));
    // The entry of another class in between makes sure the third apply finds the old 0x1B03 by its
    // class and not just as the last entry. The count stays at 2 and the value read is 12, not 10.
    doc.Apply(list, *Scalar<IxAttributeDouble>(0x1B06, 90.0));
    doc.Apply(list, *Scalar<IxAttributeDouble>(0x1B03, 12.0));
    ASSERT_EQ(list.CountBosses(), 2);
    int32_t result = -1, paragraph = -1;
    const Owned size = doc.Read(list, 0x1B03, result, paragraph);
    ASSERT_TRUE(size);
    EXPECT_EQ(static_cast<IxAttributeDouble &>(*size).GetValue(), 12.0);
}

TEST(InTextUtilsAttributesTest, ReadingGivesNothingForAnAbsentClassAndNoMemoryForAMissingValueInterface) {
    AttrDoc doc;
    AttributeBossList list;
    int32_t result = -1, paragraph = -1;
    // An absent class is an ordinary answer: no attribute, result 0 and paragraph flag 0. Callers
    // can therefore ask for classes without checking first that the list holds them.
    EXPECT_FALSE(doc.Read(list, 0x1B03, result, paragraph));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(paragraph, 0);
    // A paragraph attribute's object filed under a real-valued class lacks the real interface.
    AttributeBossList apart;
    // The mismatch is made in a second list, because ApplyTextAttributes itself would never file a
    // 32-bit value under a real-valued class.
    doc.Apply(apart, *Scalar<IxAttributeLong>(0x1B1F, 1));
    InterfacePtr<IPMUnknown> object(apart.QueryByClassID(0x1B1F, 0x232));
    ASSERT_TRUE(object);
    // The second argument overrides the class under which the object is filed. Elsewhere
    // kInvalidClass is passed, and the object is then found under its own class.
    list.ApplyAttribute(object.get(), 0x1B16);
    EXPECT_FALSE(doc.Read(list, 0x1B16, result, paragraph));
    // Unlike an absent class, an object without the expected interface is a failure with its own
    // result. The paragraph flag is still set, so the flag alone does not tell that an attribute
    // was read.
    EXPECT_EQ(result, 0x70019);
    EXPECT_EQ(paragraph, 1);
}

TEST(InTextUtilsAttributesTest, SwatchesGoInByNameAndComeBackAsTheSwatchTheUIDNames) {
    AttrDoc doc;
    // The swatch has to exist before the attribute is applied, because the name is turned into
    // this UID at that moment and the host object keeps the UID alone.
    const UID red = hostsim::Swatches::AddColor(doc.db, u"Red", 5, {1.0, 0.0, 0.0});
    ASSERT_NE(red, kInvalidUID);
    InAttributeColor colour(0x1B01);
    colour.SetName(u"Red");
    AttributeBossList list;
    doc.Apply(list, colour);
    InterfacePtr<IAttrResourceUIDValue> value(
        static_cast<IAttrResourceUIDValue *>(list.QueryByClassID(0x1B01, IAttrResourceUIDValue::kDefaultIID)));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->GetUIDValue(), red);
    // A replacement the document lacks leaves the swatch the UID names.
    IxLayObjReplaceHandler names;
    (void)names.AddReplacement(IxLayObjReplaceHandler::ColorKind, u"Red", u"Crimson");
    ASSERT_EQ(names.GetCount(), 1);
    // Runs once without a handler and once with one. The cast gives both entries the same pointer
    // type, without which the braced list has no single element type. Both runs must give "Red",
    // because "Crimson" is not in the document.
    for (IxLayObjReplaceHandler *handler : {static_cast<IxLayObjReplaceHandler *>(nullptr), &names}) {
        int32_t result = -1, paragraph = -1;
        const Owned back = doc.Read(list, 0x1B01, result, paragraph, handler);
        EXPECT_EQ(result, 0);
        ASSERT_TRUE(back);
        // The type is checked before the downcast, since static_cast does no check of its own.
        ASSERT_EQ(back->GetType(), IxAttributeType::Color);
        EXPECT_EQ(static_cast<InAttributeColor &>(*back).GetName(), ZTWString(u"Red"));
        EXPECT_EQ(back->GetId(), 0x1B01);
    }
}

// Shows where the paragraph flag comes from. The object was made for the paragraph class 0x1B16
// and is then filed under 0x1B04, for which no value is read; the flag is 1 all the same, so it
// does not depend on the class having a readable value.
TEST(InTextUtilsAttributesTest, AClassOutsideTheTableReadsAsNothingButStillGivesItsParagraphFlag) {
    AttrDoc doc;
    AttributeBossList made;
    doc.Apply(made, *Scalar<IxAttributeDouble>(0x1B16, 4.0));
    InterfacePtr<IPMUnknown> indent(made.QueryByClassID(0x1B16, 0x232));
    ASSERT_TRUE(indent);
    AttributeBossList list;
    list.ApplyAttribute(indent.get(), 0x1B04);
    int32_t result = -1, paragraph = -1;
    EXPECT_FALSE(doc.Read(list, 0x1B04, result, paragraph));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(paragraph, 1);
}

TEST(InTextUtilsAttributesTest, AStyleObjectReferenceReadsAsTheStylesNameAndSetsNothingOnTheWayIn) {
    AttrDoc doc;
    const UID basic = hostsim::ParagraphStyles::BasicStyle(doc.db);
    const UID red = hostsim::Swatches::AddColor(doc.db, u"Red", 5, {1.0, 0.0, 0.0});
    AttributeBossList refused;
    // The style named here exists in the document, so the refusal is due to the class and not to a
    // failed lookup. This reference can be read but not written by ApplyTextAttributes.
    doc.Apply(refused, *IdName(0x1A417, u"[Basic Paragraph]", 0));
    EXPECT_EQ(refused.CountBosses(), 0);
    struct Case {
        UID uid;
        bool named;
    };
    // The second UID names a swatch, an object that exists but is no style. Reading it gives no
    // attribute, yet result 0 and the paragraph flag stay as in the good case.
    for (const Case &c : {Case{basic, true}, Case{red, false}}) {
        // The host object is made by hand, as applying this class by name adds nothing. Its UID is
        // set before it goes into the list.
        InterfacePtr<IAttrResourceUIDValue> object(
            static_cast<IAttrResourceUIDValue *>(CreateHostObject(0x1A417, IAttrResourceUIDValue::kDefaultIID)));
        ASSERT_TRUE(object);
        object->SetUIDValue(c.uid);
        AttributeBossList list;
        list.ApplyAttribute(object.get(), kInvalidClass);
        int32_t result = -1, paragraph = -1;
        const Owned back = doc.Read(list, 0x1A417, result, paragraph);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(paragraph, 1);
        ASSERT_EQ(static_cast<bool>(back), c.named);
        if (c.named) {
            const auto &idName = static_cast<IxAttributeIdName &>(*back);
            EXPECT_EQ(idName.GetNumber(), static_cast<int32_t>(basic));
            // The name is expected just as GetStyleName gives it, without the escaping that the
            // paragraph style reference 0x10463 adds.
            EXPECT_EQ(idName.GetName(), InStyleUtils::GetStyleName(UIDRef(doc.db, basic), 0));
        }
    }
}

// Keeps a record of what the code under test asks and reports while leaving the base class
// behaviour in place. The records grow with each call, so a test makes a new object for each case
// to be able to count exactly.
class RecordingErrors final : public IxLayObjErrHandler {
public:
    RecordingErrors() : IxLayObjErrHandler(0) {}
    int32_t Substitute(int32_t kind, const ZTWString &name, ZTWString &replacement) override {
        asked.emplace_back(kind, name);
        // Without an offer the base class answers, as if nobody had overridden the method. With
        // one, the replacement is filled in and 1 tells the caller to use it.
        if (offer.IsEmpty())
            return IxLayObjErrHandler::Substitute(kind, name, replacement);
        replacement = offer;
        return 1;
    }
    void ReportMissing(int32_t kind, const ZTWString &name) override {
        reports.emplace_back(kind, name);
        IxLayObjErrHandler::ReportMissing(kind, name);
    }
    ZTWString offer;
    std::vector<std::pair<int32_t, ZTWString>> asked;
    std::vector<std::pair<int32_t, ZTWString>> reports;
};

// Walks the four ways a family name can go. Unknown without an offer: asked, then reported.
// Unknown with a usable offer: the offer is set and nothing is reported. Unknown with an offer
// that is unknown too: reported and left out. Known: the handler is not asked, so its offer has no
// effect.
TEST(InTextUtilsAttributesTest, AFontFamilyTheDocumentLacksTakesTheHandlersSubstituteOrIsReportedAndLeftOut) {
    AttrDoc doc;
    const UID minion = hostsim::HostFonts::AddFamily(doc.db, u"Minion");
    ASSERT_NE(minion, kInvalidUID);
    struct Case {
        const char16_t *name;  // the attribute's family
        const char16_t *offer; // the handler's substitute; empty: none offered
        UID set;               // the family set, kInvalidUID: nothing added
        bool asked;            // whether the handler was asked for a substitute
        bool reported;         // whether (1, name) was reported
    };
    const Case cases[] = {
        {u"Nowhere Sans", u"", kInvalidUID, true, true},
        {u"Nowhere Sans", u"Minion", minion, true, false},
        {u"Nowhere Sans", u"Nowhere Serif", kInvalidUID, true, true},
        {u"Minion", u"Nowhere Serif", minion, false, false},
    };
    for (const Case &c : cases) {
        // cases is an array and c a reference into it, so the difference of addresses is the index
        // of the row.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        RecordingErrors errors;
        errors.offer = ZTWString(c.offer);
        AttributeBossList list;
        doc.Apply(list, *IdName(0x1B2B, c.name, 0), &errors);
        // The query is made before the expected outcome is looked at; its pointer is used only in
        // the branch where an attribute must have been added.
        InterfacePtr<IAttrResourceUIDValue> value(
            static_cast<IAttrResourceUIDValue *>(list.QueryByClassID(0x1B2B, IAttrResourceUIDValue::kDefaultIID)));
        if (c.set == kInvalidUID) {
            EXPECT_EQ(list.CountBosses(), 0);
        } else {
            ASSERT_TRUE(value);
            EXPECT_EQ(value->GetUIDValue(), c.set);
        }
        // The exact count matters in the third case: when the substitute is missing as well, the
        // handler is not asked again for a substitute of the substitute.
        ASSERT_EQ(errors.asked.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(errors.asked[0].first, 1);
            EXPECT_EQ(errors.asked[0].second, ZTWString(c.name));
        }
        ASSERT_EQ(errors.reports.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            // The report names the attribute's own family, not the substitute.
            EXPECT_EQ(errors.reports[0].first, 1);
            EXPECT_EQ(errors.reports[0].second, ZTWString(c.name));
        }
    }
}

// An unknown paragraph style is not left out, in contrast to an unknown font family: the reference
// is set to the root style. The unknown name is lost by this, so "No Such Style" reads back with
// the root style's UID and name.
TEST(InTextUtilsAttributesTest, AParagraphStyleReferenceFallsBackToTheRootStyleAndReadsAsTheEscapedName) {
    AttrDoc doc;
    const UID root = hostsim::ParagraphStyles::RootStyle(doc.db);
    const UID basic = hostsim::ParagraphStyles::BasicStyle(doc.db);
    struct Case {
        const char16_t *name;
        UID expected;
    };
    for (const Case &c : {Case{u"[Basic Paragraph]", basic}, Case{u"No Such Style", root}}) {
        AttributeBossList list;
        doc.Apply(list, *IdName(0x10463, c.name, 0));
        InterfacePtr<IAttrTableResourceValue> value(
            static_cast<IAttrTableResourceValue *>(list.QueryByClassID(0x10463, IAttrTableResourceValue::kDefaultIID)));
        ASSERT_TRUE(value);
        EXPECT_EQ(value->GetUIDValue(), c.expected);
        int32_t result = -1, paragraph = -1;
        const Owned back = doc.Read(list, 0x10463, result, paragraph);
        EXPECT_EQ(result, 0);
        // A table attribute: no paragraph flag.
        EXPECT_EQ(paragraph, 0);
        ASSERT_TRUE(back);
        const auto &idName = static_cast<IxAttributeIdName &>(*back);
        EXPECT_EQ(idName.GetNumber(), static_cast<int32_t>(c.expected));
        // The expected name is computed through EscapeText, the form in which a style name can be
        // handed to the lookup again.
        EXPECT_EQ(idName.GetName(), InTextUtils::EscapeText(InStyleUtils::GetStyleName(UIDRef(doc.db, c.expected), 0)));
    }
}

TEST(InTextUtilsAttributesTest, ACharacterStyleReferenceFindsGroupedStylesAndFallsBackToNoCharacterStyle) {
    AttrDoc doc;
    InTextStyle emphasis;
    emphasis.name = u"Marks\\Emphasis";
    emphasis.baseStyleName = u"[No character style]";
    // The 0 makes this a character style, and the two zeros in the FindTextStyle call below go
    // with a search among character styles. The name holds one backslash, doubled in the source as
    // C++ requires.
    emphasis.isParagraphStyle = 0;
    UIDRef made(doc.db, kInvalidUID);
    ASSERT_EQ(InStyleUtils::PutTextStyle(UIDRef(doc.db, doc.db->GetRootUID()), emphasis, 0, 0, nullptr, made), 0);
    ASSERT_NE(made.GetUID(), kInvalidUID);
    // The fallback style is looked up by the name the code itself supplies, so the expectation
    // does not depend on how that name is spelled.
    const UID none = InStyleUtils::FindTextStyle(doc.db, InStyleUtils::GetNoCharacterStyleName(), 0, 0);
    ASSERT_NE(none, kInvalidUID);
    struct Case {
        const char16_t *name;
        UID expected;
    };
    // The first row must reach the style made above through its path; the second has no match and
    // must end at the style for no character style, not at an empty list.
    for (const Case &c : {Case{u"Marks\\Emphasis", made.GetUID()}, Case{u"Emphasis Nowhere", none}}) {
        AttributeBossList list;
        doc.Apply(list, *IdName(0x1A41F, c.name, 0));
        InterfacePtr<IAttrResourceUIDValue> value(
            static_cast<IAttrResourceUIDValue *>(list.QueryByClassID(0x1A41F, IAttrResourceUIDValue::kDefaultIID)));
        ASSERT_TRUE(value);
        EXPECT_EQ(value->GetUIDValue(), c.expected);
    }
    // What the reader gives goes back in as the same style.
    AttributeBossList list;
    doc.Apply(list, *IdName(0x1A41F, u"Marks\\Emphasis", 0));
    int32_t result = -1, paragraph = -1;
    const Owned back = doc.Read(list, 0x1A41F, result, paragraph);
    ASSERT_EQ(result, 0);
    ASSERT_TRUE(back);
    // The attribute goes into a new list, so the UID found there can come only from the name that
    // was read. This is the property that lets read attributes be stored and applied later.
    AttributeBossList again;
    doc.Apply(again, *back);
    InterfacePtr<IAttrResourceUIDValue> value(
        static_cast<IAttrResourceUIDValue *>(again.QueryByClassID(0x1A41F, IAttrResourceUIDValue::kDefaultIID)));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->GetUIDValue(), made.GetUID());
    EXPECT_EQ(static_cast<IxAttributeIdName &>(*back).GetNumber(), static_cast<int32_t>(made.GetUID()));
}

TEST(InTextUtilsAttributesTest, AttributesReadIntoRunsGoToTheParagraphOrCharacterRunsOfTheRange) {
    AttrDoc doc;
    AttributeBossList list;
    doc.Apply(list, *Scalar<IxAttributeDouble>(0x1B03, 12.0));
    doc.Apply(list, *Scalar<IxAttributeDouble>(0x1B16, 18.0));
    InStoryThread thread;
    // The third class is not in the list. Reading it returns 0 and leaves the thread as it was,
    // which the counts of one run of each kind confirm.
    for (ClassID cls : {ClassID{0x1B03}, ClassID{0x1B16}, ClassID{0x1B06}})
        EXPECT_EQ(InTextDocUtils::ReadTextAttributeIntoRuns(cls, list, 2, 5, thread, doc.db, 0, nullptr), 0);
    ASSERT_EQ(thread.GetStyleRunCount(InStoryThread::kCharAttr), 1);
    ASSERT_EQ(thread.GetStyleRunCount(InStoryThread::kParaAttr), 1);
    const InTextRunStyle *chars = thread.GetStyleRunAt(InStoryThread::kCharAttr, 0);
    // The range given to the call, 2 to 5, becomes the bounds of the run unchanged.
    EXPECT_EQ(chars->start, 2);
    EXPECT_EQ(chars->end, 5);
    ASSERT_EQ(chars->GetCharAttributeCount(), 1);
    EXPECT_EQ(chars->GetCharAttributeAt(0)->GetId(), 0x1B03);
    const InTextRunStyle *paras = thread.GetStyleRunAt(InStoryThread::kParaAttr, 0);
    ASSERT_EQ(paras->GetParaAttributeCount(), 1);
    EXPECT_EQ(static_cast<IxAttributeDouble *>(paras->GetParaAttributeAt(0))->GetValue(), 18.0);
    // The reader's failure is the result and adds nothing.
    AttributeBossList wrong;
    // The real-valued object is taken out of the first list and filed under a 32-bit class, which
    // makes the reader fail as in the test for a missing value interface.
    InterfacePtr<IPMUnknown> object(list.QueryByClassID(0x1B03, 0x232));
    wrong.ApplyAttribute(object.get(), 0x1B1F);
    EXPECT_EQ(InTextDocUtils::ReadTextAttributeIntoRuns(0x1B1F, wrong, 0, 1, thread, doc.db, 0, nullptr), 0x70019);
    // Still one character run, although the failing call named another range, 0 to 1: the read
    // comes before any run is made.
    EXPECT_EQ(thread.GetStyleRunCount(InStoryThread::kCharAttr), 1);
}

} // namespace in_text_utils_attributes_test

namespace in_text_utils_attributes_test {

// A story "abcdefgh" whose characters take the attributes applied to a range by the host's command.
struct StoryDoc {
    // As in AttrDoc, db and prefs are initialized from the members before them. The story is made
    // in the constructor body, once all of these exist.
    testsupport::HostDriver host;
    IDataBase *db = host.NewDocument("Resources");
    InterfacePtr<IStyleTablesHolder> prefs{
        static_cast<IStyleTablesHolder *>(db->Instantiate(db->GetRootUID(), IStyleTablesHolder::kDefaultIID))};
    UID story = kInvalidUID;

    StoryDoc() {
        // The story is reached through a frame: a text frame is placed on the document's layer,
        // and its story then receives the eight characters.
        story = host.StoryOf(db, host.TextFrame(db, host.LayerOf(db), PMRect(0, 0, 60, 36)));
        EXPECT_TRUE(hostsim::HostText::SetPrimaryText(db, story, u"abcdefgh"));
    }
    // Runs the list through the same kind of command the host uses, so the overrides end up in the
    // story and not merely in the list. It returns void because ASSERT_EQ needs that; a failure
    // leaves this helper but not the test that called it.
    void ApplyToRange(const AttributeBossList &list, int32_t start, int32_t end) {
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(db->Instantiate(story, ITextCommandMaker::kDefaultIID)));
        // The 0x235 here is the same number OverridesAt passes to QueryStrand. The two must stay
        // equal, or the overrides would be looked for in a place they were not put.
        InterfacePtr<ICommand> apply(commands->CreateApplyAttributesCommand(RangeData(start, end), list, 0x235));
        ASSERT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);
    }
    // The character overrides at the position; the strand that holds them is kept until the next call.
    const AttributeBossList *OverridesAt(int32_t position) {
        // The text store must be renewed first, as the strand is asked of it. If either is missing
        // the result is null, which callers have to check before use.
        text.reset(static_cast<IStoryTextStore *>(db->Instantiate(story, IStoryTextStore::kDefaultIID)));
        strand.reset(text ? static_cast<IStoryStyleRuns *>(text->QueryStrand(0x235, IStoryStyleRuns::kDefaultIID))
                          : nullptr);
        int32_t length = 0;
        return strand ? strand->GetOverridesAt(position, length) : nullptr;
    }
    // Held as members because the list OverridesAt returns belongs to the strand and has to
    // outlive that call. The strand is declared second and so released first.
    InterfacePtr<IStoryTextStore> text;
    InterfacePtr<IStoryStyleRuns> strand;
    int32_t CountLanguages() const {
        InterfacePtr<ILanguageRoster> list(
            static_cast<ILanguageRoster *>(db->Instantiate(db->GetRootUID(), ILanguageRoster::kDefaultIID)));
        // -1 stands for a missing roster and cannot be mistaken for a real count, which is zero or
        // more.
        return list ? list->CountLanguages() : -1;
    }
};

TEST(InTextUtilsAttributesTest, FontFamiliesAndLanguagesGoIntoAStoryByNameAndReadBackFromIt) {
    StoryDoc doc;
    const UID minion = hostsim::HostFonts::AddFamily(doc.db, u"Minion");
    ASSERT_NE(hostsim::HostLanguages::AddLanguage(doc.db, u"Dutch", 0x413), kInvalidUID);
    // Taken after Dutch was added, so the differences below count only what applying the
    // attributes copies in.
    const int32_t languagesBefore = doc.CountLanguages();
    struct Case {
        ClassID cls;
        const char16_t *name;
        int32_t number; // the number read back: the family's UID or the language id
        // Measured against the count before the loop, not against the previous row. Both French
        // rows therefore say 1: the first copies the language, the second finds it. Rows expecting
        // 0 have to stand before them, since the document keeps French.
        int32_t addedLanguages;
    };
    const Case cases[] = {
        {0x1B2B, u"Minion", static_cast<int32_t>(minion), 0},
        {0x4233, u"Minion", static_cast<int32_t>(minion), 0},
        {0x1B1D, u"Dutch", 0x413, 0},
        // Only the session knows it: copied into the document on the way, once.
        {0x1B1D, u"French", 0x40C, 1},
        {0x1B1D, u"French", 0x40C, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        RecordingErrors errors;
        AttributeBossList list;
        // The 99 is a decoy: the number read back must come from the object the name led to.
        ASSERT_EQ(InTextDocUtils::ApplyTextAttributes(list, *IdName(static_cast<int32_t>(c.cls), c.name, 99), doc.db,
                                                      doc.prefs.get(), &errors, nullptr),
                  0);
        ASSERT_EQ(list.CountBosses(), 1);
        EXPECT_TRUE(errors.reports.empty());
        EXPECT_EQ(doc.CountLanguages(), languagesBefore + c.addedLanguages);
        doc.ApplyToRange(list, 2, 5);
        // Position 3 lies inside the range 2 to 5 the command was given.
        const AttributeBossList *local = doc.OverridesAt(3);
        ASSERT_TRUE(local);
        InStoryThread thread;
        // The story still carries overrides from earlier rows. Reading the single class c.cls
        // keeps those out of the thread, so one run is expected. The bounds 2 and 4 only label
        // that run and are not checked.
        ASSERT_EQ(InTextDocUtils::ReadTextAttributeIntoRuns(c.cls, *local, 2, 4, thread, doc.db, 0, nullptr), 0);
        ASSERT_EQ(thread.GetStyleRunCount(InStoryThread::kCharAttr), 1);
        const InTextRunStyle *run = thread.GetStyleRunAt(InStoryThread::kCharAttr, 0);
        ASSERT_TRUE(run);
        const IxAttribute *back = run->FindCharAttribute(static_cast<int32_t>(c.cls));
        ASSERT_TRUE(back);
        // The type is settled before the two casts below, which rely on it.
        ASSERT_EQ(back->GetType(), IxAttributeType::IdName);
        EXPECT_EQ(static_cast<const IxAttributeIdName *>(back)->GetName(), ZTWString(c.name));
        EXPECT_EQ(static_cast<const IxAttributeIdName *>(back)->GetNumber(), c.number);
    }
}

// An unknown language is dropped silently: result 0, no entry, no copy into the document and no
// report. A missing font family is reported in the same situation, so the two must not be merged
// without care.
TEST(InTextUtilsAttributesTest, ALanguageNobodyKnowsAddsNothingAndCopiesNothing) {
    StoryDoc doc;
    const int32_t before = doc.CountLanguages();
    RecordingErrors errors;
    AttributeBossList list;
    EXPECT_EQ(InTextDocUtils::ApplyTextAttributes(list, *IdName(0x1B1D, u"Elvish", 0), doc.db, doc.prefs.get(), &errors,
                                                  nullptr),
              0);
    EXPECT_EQ(list.CountBosses(), 0);
    EXPECT_EQ(doc.CountLanguages(), before);
    EXPECT_TRUE(errors.reports.empty());
}

// Covers references that point at something unusable: the root object and a language where a
// family is wanted, a family where a language is wanted, the invalid UID, and 9999, a number this
// test gave to no object. Reading gives no attribute but result 0 in each case.
TEST(InTextUtilsAttributesTest, FamilyAndLanguageReferencesToObjectsWithoutTheirInterfaceReadAsNothing) {
    AttrDoc doc;
    const UID language = hostsim::HostLanguages::AddLanguage(doc.db, u"Dutch", 0x413);
    const UID family = hostsim::HostFonts::AddFamily(doc.db, u"Minion");
    struct Case {
        ClassID cls;
        UID uid;
    } cases[] = {
        {0x1B2B, doc.db->GetRootUID()}, {0x1B2B, language}, {0x1B1D, kInvalidUID}, {0x1B1D, family}, {0x1B1D, 9999}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        // Applying by name cannot produce such a reference, so the host object is made directly
        // and given the UID.
        InterfacePtr<IAttrResourceUIDValue> object(
            static_cast<IAttrResourceUIDValue *>(CreateHostObject(c.cls, IAttrResourceUIDValue::kDefaultIID)));
        ASSERT_TRUE(object);
        object->SetUIDValue(c.uid);
        AttributeBossList list;
        list.ApplyAttribute(object.get(), kInvalidClass);
        int32_t result = -1, paragraph = -1;
        const Owned back = doc.Read(list, c.cls, result, paragraph);
        EXPECT_EQ(result, 0);
        EXPECT_FALSE(back);
    }
}

TEST(InTextUtilsAttributesTest, NestedStylesGoInWithTheStylesTheDocumentHasAndReadBackByName) {
    AttrDoc doc;
    const UID lead = MakeCharacterStyle(doc.db, u"Lead");
    const UID emphasis = MakeCharacterStyle(doc.db, u"Marks\\Emphasis");
    // The two classes keep the same kind of entries behind different interfaces, so each row
    // carries the interface id to query with.
    struct Case {
        const char *what;
        int32_t id;
        PMIID iid;
        const char16_t *second;
        UID secondUid;
    };
    // By the character style table the style's own name; by the style lookup its escaped full path.
    for (const Case &c :
         {Case{"own names", 0x1B75, IAttrNestedStyleEntries::kDefaultIID, u"Lead", lead},
          Case{"by style lookup", 0x1BBA, IAttrNestedStyleLookup::kDefaultIID, u"Marks\\Emphasis", emphasis}}) {
        SCOPED_TRACE(c.what);
        // The name the document lacks is left out with its text; the third name has no text.
        const auto put = Nested(c.id, {u"Lead", u"Nowhere", c.second, u"Lead"}, {u".", u":", u"\t"});
        AttributeBossList list;
        doc.Apply(list, *put);
        ASSERT_EQ(list.CountBosses(), 1);
        // Queried with the row's own interface id, so the cast chosen by c.id below matches the
        // interface behind the pointer. Id and iid in a row must be changed together.
        InterfacePtr<IPMUnknown> face(list.QueryByClassID(static_cast<ClassID>(c.id), c.iid));
        ASSERT_TRUE(face);
        const NestedStyleEntryList entries = c.id == 0x1B75
                                                 ? static_cast<IAttrNestedStyleEntries *>(face.get())->GetNestedStyles()
                                                 : static_cast<IAttrNestedStyleLookup *>(face.get())->GetNestedStyles();
        // Four names meet three texts. "Lead" takes ".", "Nowhere" is dropped along with ":", the
        // third name takes the tab, and the last "Lead" has no text left and is dropped: two
        // entries. The tab in the second one proves the texts did not shift when a pair fell out.
        // In the first row both entries name the same style, so repeats are kept.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].style, lead);
        EXPECT_EQ(entries[0].text.GetUTF16(), u".");
        EXPECT_EQ(entries[1].style, c.secondUid);
        EXPECT_EQ(entries[1].text.GetUTF16(), u"\t");

        int32_t result = -1, paragraph = -1;
        const Owned back = doc.Read(list, static_cast<ClassID>(c.id), result, paragraph);
        ASSERT_EQ(result, 0);
        ASSERT_TRUE(back);
        EXPECT_EQ(paragraph, 1);
        const auto &nested = static_cast<const InAttributeNestedStyles &>(*back);
        ASSERT_EQ(nested.GetStyles().GetCount(), 2);
        // The names went in with key 0 and come back with the style's UID as key. That is why the
        // result is not compared with put itself.
        EXPECT_EQ(nested.GetStyles().GetKeyAt(0), static_cast<int32_t>(lead));
        EXPECT_EQ(*nested.GetStyles().GetTextAt(1), ZTWString(c.second));
        EXPECT_EQ(nested.GetStyles().GetKeyAt(1), static_cast<int32_t>(c.secondUid));
        EXPECT_EQ(*nested.GetTexts().GetTextAt(1), ZTWString(u"\t"));
        // What was read goes in again as the same entries.
        AttributeBossList again;
        // The second pass starts from two complete pairs that carry UIDs, so nothing is left to
        // drop and the reading must settle to an equal value.
        doc.Apply(again, *back);
        int32_t result2 = -1;
        const Owned twice = doc.Read(again, static_cast<ClassID>(c.id), result2, paragraph);
        ASSERT_TRUE(twice);
        EXPECT_EQ(twice->Compare(*back), 0);
    }
}

TEST(InTextUtilsAttributesTest, NestedStylesWithoutAStyleTheDocumentHasAddNothingAndEntriesOfNoStyleReadAsNothing) {
    AttrDoc doc;
    // Both nested style classes must refuse both inputs: a name with no style behind it, and lists
    // that are empty from the start. The list stays empty after the first apply, so it can serve
    // for the second.
    for (int32_t id : {0x1B75, 0x1BBA}) {
        AttributeBossList list;
        doc.Apply(list, *Nested(id, {u"Nowhere"}, {u"."}));
        EXPECT_EQ(list.CountBosses(), 0);
        doc.Apply(list, *Nested(id, {}, {}));
        EXPECT_EQ(list.CountBosses(), 0);
    }
    // An entry list naming an object that is no style gives a value with both lists empty; an
    // empty entry list gives none.
    const UID notAStyle = doc.db->GetRootUID();
    // Separates two outcomes that look alike. An empty entry list reads as no attribute, while an
    // entry whose UID is no style is skipped and leaves an attribute with nothing in it. Code that
    // uses the reader has to cope with both.
    for (const bool empty : {false, true}) {
        InterfacePtr<IAttrNestedStyleEntries> face(static_cast<IAttrNestedStyleEntries *>(
            CreateHostObject(static_cast<ClassID>(0x1B75), IAttrNestedStyleEntries::kDefaultIID)));
        ASSERT_TRUE(face);
        NestedStyleEntryList entries;
        if (!empty)
            entries.push_back(NestedStyleEntry{WideString(u".", 1), notAStyle});
        // Set by hand for the same reason as the other crafted references: applying names would
        // never store a UID that is no style.
        face->SetNestedStyles(entries);
        AttributeBossList list;
        list.ApplyAttribute(face.get(), kInvalidClass);
        int32_t result = -1, paragraph = -1;
        const Owned back = doc.Read(list, 0x1B75, result, paragraph);
        EXPECT_EQ(result, 0);
        if (empty) {
            EXPECT_FALSE(back);
            continue;
        }
        ASSERT_TRUE(back);
        const auto &nested = static_cast<const InAttributeNestedStyles &>(*back);
        EXPECT_EQ(nested.GetStyles().GetCount(), 0);
        EXPECT_EQ(nested.GetTexts().GetCount(), 0);
    }
}

TEST(InTextUtilsAttributesTest, ACellStyleReferenceFindsTheStyleByItsEscapedPathOrFallsBackToTheRoot) {
    AttrDoc doc;
    const UIDRef workspace(doc.db, doc.db->GetRootUID());
    auto *style = psys::New<InCellStyle>();
    style->name = u"Price\\Head";
    style->baseStyleName = u"[None]";
    ZTPtrArr styles;
    ASSERT_EQ(styles.Add(style), 0);
    ASSERT_EQ(InStyleUtils::PutCellStyles(workspace, styles, 0, nullptr), 0);
    // The array does not own the style here, so it is taken out and freed by the test. The cast
    // restores the type, so that psys::Delete pairs with the psys::New above. From here on the
    // lookups depend on the document alone.
    psys::Delete(static_cast<InCellStyle *>(styles.RemoveAt(0)));
    // Found by the same path that is used in the attributes below, which fixes the UID they are
    // expected to reach.
    const UID head = InStyleUtils::FindCellStyleInDatabase(doc.db, u"Price\\Head", 0);
    ASSERT_NE(head, kInvalidUID);
    const UID root = hostsim::TableStyles::RootStyle(doc.db, true);
    struct Case {
        ClassID cls;
        const char16_t *name;
        UID expected;
    };
    // Three classes share this lookup. Two get the existing path and must give its UID; the third
    // gets an unknown name and must fall back to the root style instead of staying out of the
    // list.
    for (const Case &c :
         {Case{0x10450, u"Price\\Head", head}, Case{0x10454, u"Price\\Head", head}, Case{0x10451, u"Nowhere", root}}) {
        AttributeBossList list;
        doc.Apply(list, *IdName(static_cast<int32_t>(c.cls), c.name, 0));
        InterfacePtr<IAttrTableResourceValue> value(
            static_cast<IAttrTableResourceValue *>(list.QueryByClassID(c.cls, IAttrTableResourceValue::kDefaultIID)));
        ASSERT_TRUE(value);
        EXPECT_EQ(value->GetUIDValue(), c.expected);
        int32_t result = -1, paragraph = -1;
        const Owned back = doc.Read(list, c.cls, result, paragraph);
        ASSERT_EQ(result, 0);
        ASSERT_TRUE(back);
        EXPECT_EQ(paragraph, 0);
        EXPECT_EQ(static_cast<IxAttributeIdName &>(*back).GetNumber(), static_cast<int32_t>(c.expected));
        // The name is checked only for the style made here, which must come back as the same path
        // that went in. For the fallback the UID is enough.
        if (c.expected == head) {
            EXPECT_EQ(static_cast<IxAttributeIdName &>(*back).GetName(), ZTWString(u"Price\\Head"));
        }
    }
}

} // namespace in_text_utils_attributes_test
