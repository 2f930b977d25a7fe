/*
 * Puts graphic attributes on frames of a simulated document and checks what the readers of
 * InLayObjDocUtils give back for them. A test builds a ReadDoc, stores values either through the
 * writers behind PutIntoDoc or directly with Set, may apply an object style to the frame, and then
 * reads with flag 0 or flag 2. Flag 0 leaves out a value that the applied style already defines,
 * while flag 2 reads without that comparison. The writers and attribute makers sit in global
 * slots, so ReadDoc fills those before it creates the host, the document and the frame.
 */
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeDashStroke.h"
#include "host/values/graphics/InAttributeDashedValues.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/graphics/InAttributeGradientStops.h"
#include "host/values/graphics/InAttributeStripeStroke.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/graphics/InXPGraphicAttribute.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeMakers.h"
#include "platform/hostsim/model/graphics/GraphicAttributeReading.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/styles/ObjectStyles.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace in_lay_obj_utils_read_attributes_test {

using hostsim::GraphicValue;

// A style's value is compared with the item's own only when the style enables the category of that
// value, so the categories a test passes to Style decide which of the item's values can be left
// out.
constexpr ClassID kStrokeCategory = 0x7F1206;
constexpr ClassID kFillCategory = 0x7F1205;
constexpr ClassID kFillGradientCategory = 0x1B93B;
constexpr ClassID kTransparencyCategory = 0x7F1209;

// A document with frames, both writers in their slots and the attribute makers reading needs.
struct ReadDoc {
    // Members are initialised in the order they are declared and destroyed in reverse, so the
    // slots are filled before the host and its document exist and the guards outlive both. Moving
    // a slot below the host would break that.
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    testsupport::ScopedSlot<InXPGraphicAttributePutFn> listWriter{InXPGraphicAttributePutSlot, InWriteAttributeList};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<IxAttributeMaker> gradients{InAttributeGradientMakerSlot, MakeInAttributeGradient};
    testsupport::ScopedSlot<IxAttributeMaker> dashes{InAttributeDashStrokeMakerSlot, MakeInAttributeDashStroke};
    testsupport::ScopedSlot<IxAttributeMaker> stripes{InAttributeStripeStrokeMakerSlot, MakeInAttributeStripeStroke};
    testsupport::ScopedSlot<IxAttributeMaker> dashed{InAttributeDashedValuesMakerSlot, MakeInAttributeDashedValues};
    testsupport::ScopedSlot<IxAttributeMaker> stops{InAttributeGradientStopsMakerSlot, MakeInAttributeGradientStops};
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    // The next three initialisers build on each other: the document needs the host, and the frame
    // and the swatch need the document. Their order must stay as it is.
    IDataBase *db = host.NewDocument("Reading");
    UID frame = NewFrame();
    UID red = hostsim::Swatches::AddColor(db, u"Red", 5, {1, 0, 0});
    // Counts the styles made so far, so that each gets a name of its own.
    int32_t styles = 0;

    // A frame of 100 x 50. It uses host and db, so as an initialiser it may run only after both of
    // them.
    UID NewFrame() { return host.Frame(db, host.LayerOf(db), PMRect(10, 10, 110, 60)); }
    IxUIDRef Item(UID uid) const { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    // The ASSERT returns from Set alone: a value that cannot be stored is recorded as a failure,
    // but the calling test goes on.
    void Set(UID item, ClassID cls, GraphicValue v) { ASSERT_TRUE(hostsim::SetGraphicValue(db, item, cls, v)); }
    // A style of the categories, holding the values in its first (graphic) or third (transparency)
    // list, applied to the item.
    UID Style(UID item, std::initializer_list<ClassID> categories,
              std::initializer_list<std::pair<ClassID, GraphicValue>> values, bool transparency = false) {
        // The first style of a document is called "Local A", the second "Local B", and so on.
        const std::u16string name = u"Local " + std::u16string(1, static_cast<char16_t>(u'A' + styles++));
        const UID style = hostsim::ObjectStyles::AddStyle(db, hostsim::ObjectStyles::RootGroup(db), name);
        InterfacePtr<IStyleCategorySet> enabled(
            static_cast<IStyleCategorySet *>(db->Instantiate(style, IStyleCategorySet::kDefaultIID)));
        for (const ClassID c : categories)
            enabled->EnableCategory(c);
        InterfacePtr<IStyleFirstAttrList> first(
            static_cast<IStyleFirstAttrList *>(db->Instantiate(style, IStyleFirstAttrList::kDefaultIID)));
        InterfacePtr<IStyleThirdAttrList> third(
            static_cast<IStyleThirdAttrList *>(db->Instantiate(style, IStyleThirdAttrList::kDefaultIID)));
        for (const auto &[cls, value] : values) {
            InterfacePtr<IPMUnknown> attribute(
                hostsim::MakeAttributeObject(cls, value, IAttributeObjectBase::kDefaultIID));
            // The ASSERT macros need a function returning void, and this one returns a UID, so a
            // missing attribute object is recorded as a failure without stopping here.
            EXPECT_TRUE(attribute) << std::hex << cls;
            if (transparency)
                third->AddAttribute(attribute.get(), cls);
            else
                first->AddAttribute(attribute.get(), cls);
        }
        InterfacePtr<IAppliedObjectStyle> applied(
            static_cast<IAppliedObjectStyle *>(db->Instantiate(item, IAppliedObjectStyle::kDefaultIID)));
        // The item is given the style's UID, not its values. Values added to the style's list
        // after this call therefore still count when the item is read, which the stroke weight
        // test relies on.
        applied->SetAppliedStyle(style);
        return style;
    }
};

// GraphicValue holds a real, a number, a uid and a point side by side. Real, Number and Swatch
// each fill one of these and leave the others as constructed, so the helper has to suit the
// attribute class it is used with.
GraphicValue Real(double v) {
    GraphicValue g;
    g.real = v;
    return g;
}

GraphicValue Number(int32_t n) {
    GraphicValue g;
    g.number = n;
    return g;
}

GraphicValue Swatch(UID uid) {
    GraphicValue g;
    g.uid = uid;
    return g;
}

// Every attribute of a is in b under its id with the same value, and b holds no others.
void ExpectSameMembers(const InAttributeList &a, const InAttributeList &b) {
    // The loop below looks from a into b only; the equal count is what rules out extra entries in
    // b.
    EXPECT_EQ(a.GetList().GetCount(), b.GetList().GetCount());
    for (int32_t i = 0; i < a.GetList().GetCount(); ++i) {
        const IxAttribute *mine = a.GetList().GetAttribute(i);
        const IxAttribute *theirs = b.FindAttribute(mine->GetId());
        SCOPED_TRACE(testing::Message() << std::hex << mine->GetId());
        // Leaves the helper before the null pointer would be used; the calling test still
        // continues.
        ASSERT_NE(theirs, nullptr);
        EXPECT_EQ(mine->GetType(), theirs->GetType());
        EXPECT_EQ(mine->Compare(*theirs), 0);
    }
}

// The first half compares what was read with what was set. The second half writes the read list
// into a new frame and reads that, so a value that changes on its way in or out shows up in one of
// the two.
TEST(InLayObjUtilsReadAttributesTest, EveryWrittenValueReadsBackWithFlag2AndAgainUnchanged) {
    ReadDoc doc;
    InGraphicAttribute written;
    // Set by hand on the written value. The reader has to set it on its own, which is checked
    // after the read.
    written.SetPerCornerOptions(true);
    ASSERT_EQ(written.SetStrokeColor(u"Black"), 0);
    ASSERT_EQ(written.SetFillColor(u"Red"), 0);
    ASSERT_EQ(written.SetGapColor(u"Red"), 0);
    ASSERT_EQ(written.SetStrokeWeight(2.5), 0);
    ASSERT_EQ(written.SetMiterLimit(7), 0);
    ASSERT_EQ(written.SetOverprintFill(1), 0);
    ASSERT_EQ(written.SetOverprintStroke(1), 0);
    ASSERT_EQ(written.SetLineCap(2), 0);
    ASSERT_EQ(written.SetJoinType(1), 0);
    ASSERT_EQ(written.SetLineEndStart(4), 0);
    ASSERT_EQ(written.SetLineEndEnd(5), 0);
    ASSERT_EQ(written.SetFillTint(40), 0);
    ASSERT_EQ(written.SetStrokeTint(60), 0);
    ASSERT_EQ(written.SetEvenOddFill(1), 0);
    ASSERT_EQ(written.SetNonPrint(1), 0);
    ASSERT_EQ(written.SetGapTint(20), 0);
    ASSERT_EQ(written.SetOverprintGap(1), 0);
    ASSERT_EQ(written.SetStrokeAlignment(2), 0);
    ASSERT_EQ(written.SetCornerImplementation(3), 0);
    ASSERT_EQ(written.SetCornerRadius(6), 0);
    // Each value is derived from its own id, so the corners get different values and two corners
    // mixed up by the writer or the reader would be noticed.
    for (const int32_t shape : InGraphicAttribute::kCornerImplementations)
        ASSERT_EQ(written.SetLongAttribute(shape, shape - 0x6E80), 0);
    // The added 0.5 keeps the radii fractional, so a radius cut to a whole number on the way would
    // fail the comparison.
    for (const int32_t radius : InGraphicAttribute::kCornerRadii)
        ASSERT_EQ(written.SetDoubleAttribute(radius, radius - 0x6E80 + 0.5), 0);
    ASSERT_EQ(written.SetLineImplementation(u"Dashed", 0), 0);
    ASSERT_EQ(InGraphicAttribute::PutIntoDoc(doc.Item(doc.frame), written, nullptr, nullptr), 0);

    InGraphicAttribute read;
    // The 2 is the flag that skips the comparison with the style. The last argument translates
    // names, and null leaves them as the document has them.
    ASSERT_EQ(InLayObjDocUtils::ReadGraphicAttributes(doc.Item(doc.frame), read, 2, nullptr), 0);
    EXPECT_TRUE(read.GetPerCornerOptions()) << "the whole list was read";
    EXPECT_EQ(read.GetList().GetCount(), written.GetList().GetCount());
    for (int32_t i = 0; i < written.GetList().GetCount(); ++i) {
        const IxAttribute *w = written.GetList().GetAttribute(i);
        const IxAttribute *r = read.FindAttribute(w->GetId());
        SCOPED_TRACE(testing::Message() << std::hex << w->GetId());
        ASSERT_NE(r, nullptr);
        // A written colour holds just its name, while the one read back also carries data from the
        // swatch, so Compare does not suit it. The fill colour and the stroke type are checked by
        // name further down.
        if (w->GetType() == IxAttributeType::Color || w->GetId() == hostid::kStrokeTypeAttrClass)
            continue;
        EXPECT_EQ(w->Compare(*r), 0);
    }
    ZTWString name;
    ASSERT_TRUE(read.GetFillColor(name));
    EXPECT_EQ(name, ZTWString(u"Red"));
    const auto *fill = static_cast<const InAttributeColor *>(read.GetFillColorAttribute());
    // The cast above is unchecked, so the type is asserted before the colour data is used.
    ASSERT_EQ(fill->GetType(), IxAttributeType::Color);
    // The fill was set by name alone. The three components come from the swatch Red, which ReadDoc
    // created with {1, 0, 0}.
    EXPECT_EQ(fill->GetColorData().GetValueCount(), 3) << "the colour comes with its components";
    int32_t strokeClass = 0;
    ASSERT_TRUE(read.GetLineImplementation(name, &strokeClass));
    EXPECT_EQ(name, ZTWString(u"Dashed"));

    // What was read, written into a new frame, reads back member by member the same.
    const UID second = doc.NewFrame();
    ASSERT_EQ(InGraphicAttribute::PutIntoDoc(doc.Item(second), read, nullptr, nullptr), 0);
    InGraphicAttribute again;
    ASSERT_EQ(InLayObjDocUtils::ReadGraphicAttributes(doc.Item(second), again, 2, nullptr), 0);
    // Here the colours are compared in full too, since both lists were read from the document and
    // carry the same kind of data.
    ExpectSameMembers(read, again);
}

TEST(InLayObjUtilsReadAttributesTest, WhatTheObjectStyleDefinesIsLeftOutUnlessFlag2) {
    ReadDoc doc;
    // The style enables its stroke attributes only: its fill tint defines nothing.
    doc.Style(doc.frame, {kStrokeCategory},
              {{0x6E6D, Real(4)}, {0x6E65, Real(2)}, {0x6E69, Real(30)}, {0x6E6B, Number(1)}});
    // The item repeats the style's miter limit of 4 and its tint of 30, while its line cap is 2
    // against the style's 1.
    doc.Set(doc.frame, 0x6E6D, Real(4));
    // The item's weight differs from the style's 2 by 5e-9. That is under the tolerance of 1e-8,
    // so it counts as the style's value and is left out.
    doc.Set(doc.frame, 0x6E65, Real(2 + 0.5e-8));
    doc.Set(doc.frame, 0x6E68, Swatch(doc.red));
    doc.Set(doc.frame, 0x6E69, Real(30));
    doc.Set(doc.frame, 0x6E6B, Number(2));

    InGraphicAttribute local;
    ASSERT_EQ(InLayObjDocUtils::ReadGraphicAttributes(doc.Item(doc.frame), local, 0, nullptr), 0);
    EXPECT_EQ(local.FindAttribute(0x6E6D), nullptr) << "the style's miter limit";
    EXPECT_EQ(local.FindAttribute(0x6E65), nullptr) << "the style's stroke weight within 1e-8";
    ASSERT_NE(local.FindAttribute(0x6E68), nullptr) << "a local fill colour";
    double tint = 0;
    EXPECT_TRUE(local.GetFillTint(&tint)) << "a fill tint of a category the style does not enable";
    int32_t cap = 0;
    EXPECT_TRUE(local.GetLineCap(&cap));
    EXPECT_EQ(cap, 2);

    InGraphicAttribute full;
    // The same item read with flag 2 returns the miter limit and the weight that were left out
    // above.
    ASSERT_EQ(InLayObjDocUtils::ReadGraphicAttributes(doc.Item(doc.frame), full, 2, nullptr), 0);
    double miter = 0, weight = 0;
    EXPECT_TRUE(full.GetMiterLimit(&miter));
    EXPECT_DOUBLE_EQ(miter, 4);
    // Checked for presence only: the stored weight is 2 + 0.5e-8, which an exact comparison with 2
    // would reject.
    EXPECT_TRUE(full.GetStrokeWeight(&weight));
    EXPECT_NE(full.FindAttribute(0x6E68), nullptr);
}

TEST(InLayObjUtilsReadAttributesTest, TheStrokeWeightIsComparedWhenTheStyleDefinesTheStrokeWeight) {
    // The last member says whether the item's own weight is expected in the list that was read.
    struct Case {
        bool styleHasWeight;
        bool styleHasGap;
        bool stored;
    };
    // The style's own weight decides, whether or not it defines a gap colour.
    for (const Case &c : {Case{true, false, false}, Case{false, true, true}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.styleHasWeight << c.styleHasGap);
        // A new document for each case, so no style or value of one case reaches the next.
        ReadDoc doc;
        std::vector<std::pair<ClassID, GraphicValue>> values;
        if (c.styleHasWeight)
            values.push_back({0x6E65, Real(3)});
        // The style is applied while it is still empty and filled afterwards through its list, so
        // the reader has to look at the style's values at the time of reading.
        const UID style = doc.Style(doc.frame, {kStrokeCategory}, {});
        InterfacePtr<IStyleFirstAttrList> list(
            static_cast<IStyleFirstAttrList *>(doc.db->Instantiate(style, IStyleFirstAttrList::kDefaultIID)));
        if (c.styleHasGap)
            values.push_back({0x6E89, Swatch(doc.red)});
        for (const auto &[cls, value] : values) {
            InterfacePtr<IPMUnknown> a(hostsim::MakeAttributeObject(cls, value, IAttributeObjectBase::kDefaultIID));
            list->AddAttribute(a.get(), cls);
        }
        // The item's weight equals the one a style may hold. With 3 in the style it is left out;
        // with a gap colour alone in the style there is nothing to compare it with, and it is
        // kept.
        doc.Set(doc.frame, 0x6E65, Real(3));
        InGraphicAttribute read;
        ASSERT_EQ(InLayObjDocUtils::ReadGraphicAttributes(doc.Item(doc.frame), read, 0, nullptr), 0);
        EXPECT_EQ(read.FindAttribute(0x6E65) != nullptr, c.stored);
    }
}

TEST(InLayObjUtilsReadAttributesTest, GradientRowsComeOnlyWithAGradientColour) {
    ReadDoc doc;
    const UID rainbow =
        hostsim::Swatches::AddGradient(doc.db, u"Rainbow", 1, {{0, 50, 5, {1, 0, 0}}, {100, 50, 5, {0, 0, 1}}});
    // The fill gets a gradient and the stroke a solid colour, while gradient values are stored for
    // both. Only the fill's, 0x551E to 0x5523, may be read; the stroke's, 0x5524 to 0x5529, must
    // be ignored.
    doc.Set(doc.frame, 0x6E68, Swatch(rainbow));
    doc.Set(doc.frame, 0x6E64, Swatch(doc.red));
    // Each value is the low byte of its class: 0x551F gets 0x1F = 31 and 0x5521 gets 0x21 = 33.
    // These are the numbers the style below repeats.
    for (const ClassID cls : {0x551E, 0x551F, 0x5521, 0x5522, 0x5523, 0x5524, 0x5525, 0x5527, 0x5528, 0x5529})
        doc.Set(doc.frame, cls, Real(cls - 0x5500));
    // 0x5520 and 0x5526 are missing from the loop above because a centre is a point and is stored
    // in x and y instead of real.
    GraphicValue centre;
    centre.x = 3;
    centre.y = 4;
    doc.Set(doc.frame, 0x5520, centre);
    doc.Set(doc.frame, 0x5526, centre);
    // The style enables fill gradients and holds the same fill length and (within 1e-8) radius.
    doc.Style(doc.frame, {kFillGradientCategory, kFillCategory}, {{0x551F, Real(0x1F)}, {0x5521, Real(0x21 + 0.5e-8)}});

    InGraphicAttribute read;
    ASSERT_EQ(InLayObjDocUtils::ReadGraphicAttributes(doc.Item(doc.frame), read, 0, nullptr), 0);
    EXPECT_EQ(read.GetFillColorAttribute()->GetType(), IxAttributeType::Gradient);
    for (const ClassID cls : {0x5524, 0x5525, 0x5526, 0x5527, 0x5528, 0x5529})
        EXPECT_EQ(read.FindAttribute(static_cast<int32_t>(cls)), nullptr) << std::hex << cls << " of a solid stroke";
    // The style enables the category of these four but holds no value for them, so there is
    // nothing to match and they are kept.
    for (const ClassID cls : {0x551E, 0x5520, 0x5522, 0x5523})
        EXPECT_NE(read.FindAttribute(static_cast<int32_t>(cls)), nullptr) << std::hex << cls;
    EXPECT_EQ(read.FindAttribute(0x551F), nullptr) << "the style's fill length";
    EXPECT_EQ(read.FindAttribute(0x5521), nullptr) << "the style's fill radius within 1e-8";
    double x = 0, y = 0;
    ASSERT_TRUE(read.GetGradientFillCenter(&x, &y));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

TEST(InLayObjUtilsReadAttributesTest, ItemsWithoutGraphicsReadNothingAndNamesPassTheTranslator) {
    ReadDoc doc;
    InGraphicAttribute none;
    // A layer carries no graphic attributes. That is not an error: the reader returns 0 with an
    // empty list and leaves the per-corner flag off.
    EXPECT_EQ(InLayObjDocUtils::ReadGraphicAttributes(doc.Item(doc.host.LayerOf(doc.db)), none, 0, nullptr), 0);
    EXPECT_TRUE(none.GetList().GetCount() == 0);
    EXPECT_FALSE(none.GetPerCornerOptions());
    InXPGraphicAttribute noList;
    EXPECT_EQ(InLayObjDocUtils::ReadAttributeList(doc.Item(doc.host.LayerOf(doc.db)), noList, 0, nullptr), 0);
    EXPECT_EQ(noList.GetList().GetCount(), 0);

    // A new frame has a stroke weight and nothing else: no fill set, no tint.
    InGraphicAttribute fresh;
    ASSERT_EQ(InLayObjDocUtils::ReadGraphicAttributes(doc.Item(doc.frame), fresh, 2, nullptr), 0);
    ASSERT_EQ(fresh.GetList().GetCount(), 1);
    double weight = 0;
    EXPECT_TRUE(fresh.GetStrokeWeight(&weight));
    EXPECT_EQ(weight, 1.0);

    doc.Set(doc.frame, 0x6E68, Swatch(doc.red));
    doc.Set(doc.frame, 0x6E89, Swatch(doc.red));
    IxLayObjReplaceHandler names;
    // The handler works on the names that go into the value. Fill and gap point to the same swatch
    // Red, and each must come out as "Rot", so both colour attributes have to pass through it.
    ASSERT_EQ(names.AddReplacement(IxLayObjReplaceHandler::ColorKind, u"Red", u"Rot"), 0);
    InGraphicAttribute read;
    ASSERT_EQ(InLayObjDocUtils::ReadGraphicAttributes(doc.Item(doc.frame), read, 2, &names), 0);
    ZTWString fill, gap;
    ASSERT_TRUE(read.GetFillColor(fill));
    ASSERT_TRUE(read.GetGapColor(gap));
    EXPECT_EQ(fill, ZTWString(u"Rot"));
    EXPECT_EQ(gap, ZTWString(u"Rot"));
}

// The open list: entries written by the list writer come back under their classes.
TEST(InLayObjUtilsReadAttributesTest, TheStylesOpenListReadsBackAsWrittenWithTheLightSwitch) {
    ReadDoc doc;
    InXPGraphicAttribute written;
    ASSERT_EQ(written.SetShortAttribute(0x1081D, 1), 0);   // the item's own light
    ASSERT_EQ(written.SetDoubleAttribute(0x10816, 50), 0); // opacity
    ASSERT_EQ(written.SetDoubleAttribute(0x1081B, 30), 0); // an angle
    ASSERT_EQ(written.SetShortAttribute(0x1084D, 1), 0);   // a shadow switched on
    ASSERT_EQ(written.SetColorAttribute(0x10837, u"Red", -1.0), 0);
    ASSERT_EQ(InXPGraphicAttribute::PutIntoDoc(doc.Item(doc.frame), written, nullptr, nullptr), 0);
    InXPGraphicAttribute read;
    ASSERT_EQ(InLayObjDocUtils::ReadAttributeList(doc.Item(doc.frame), read, 2, nullptr), 0);
    ASSERT_EQ(read.GetList().GetCount(), 5);
    // The colour is missing here because the written one holds just a name; it is compared by that
    // name below.
    for (const int32_t cls : {0x1081D, 0x10816, 0x1081B, 0x1084D})
        EXPECT_EQ(read.FindAttribute(cls)->Compare(*written.FindAttribute(cls)), 0) << std::hex << cls;
    ZTWString name = static_cast<const InAttributeColor *>(read.FindAttribute(0x10837))->GetName();
    EXPECT_EQ(name, ZTWString(u"Red"));

    // The count is how many of the five entries written to the item are expected back.
    struct Case {
        int16_t itemSwitch;
        int16_t styleSwitch;
        int32_t count;
    };
    // The style holds the same opacity and angle: left out unless a switch that differs from the
    // style's turns the item's own light on.
    for (const Case &c : {Case{1, 0, 5}, Case{0, 0, 2}, Case{1, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << c.itemSwitch << c.styleSwitch);
        const UID frame = doc.NewFrame();
        InXPGraphicAttribute entries;
        ASSERT_EQ(entries.SetShortAttribute(0x1081D, c.itemSwitch), 0);
        ASSERT_EQ(entries.SetDoubleAttribute(0x10816, 50), 0);
        ASSERT_EQ(entries.SetDoubleAttribute(0x1081B, 30), 0);
        ASSERT_EQ(entries.SetShortAttribute(0x1084D, 1), 0);
        ASSERT_EQ(entries.SetColorAttribute(0x10837, u"Red", -1.0), 0);
        ASSERT_EQ(InXPGraphicAttribute::PutIntoDoc(doc.Item(frame), entries, nullptr, nullptr), 0);
        doc.Style(frame, {kTransparencyCategory},
                  {{0x1081D, Number(c.styleSwitch)}, {0x10816, Real(50)}, {0x1081B, Real(30)}}, true);
        InXPGraphicAttribute local;
        // With switches 1 and 0 the item's own light is on and differs from the style's, so all
        // five entries stay, the equal opacity and angle included. With 0 and 0 or 1 and 1 the
        // switch, the opacity and the angle match the style and drop out, which leaves the shadow
        // switch and the colour.
        ASSERT_EQ(InLayObjDocUtils::ReadAttributeList(doc.Item(frame), local, 0, nullptr), 0);
        EXPECT_EQ(local.GetList().GetCount(), c.count);
        // The style holds no shadow switch, so this entry stays in each of the cases.
        EXPECT_NE(local.FindAttribute(0x1084D), nullptr);
    }
}

TEST(InLayObjUtilsReadAttributesTest, EntriesNeverAppliedAreNotRead) {
    ReadDoc doc;
    // Put into the item's list by hand: the writer never applies these classes.
    InterfacePtr<IGraphicStyleState> state(
        static_cast<IGraphicStyleState *>(doc.db->Instantiate(doc.frame, IGraphicStyleState::kDefaultIID)));
    InterfacePtr<IItemOpenAttrList> list(state->QueryStyleAttributeList());
    // Of these three the reader returns 0x10819 alone. 0x1081F and 0x10820 are skipped even with
    // flag 2, which otherwise leaves nothing out.
    for (const ClassID cls : {0x1081F, 0x10820, 0x10819}) {
        InterfacePtr<IPMUnknown> a(hostsim::MakeAttributeObject(cls, Number(1), IAttributeObjectBase::kDefaultIID));
        list->AddAttribute(a.get());
        // The value is set on the item as well as entered in its list, so a skipped class is not
        // skipped for want of a value.
        doc.Set(doc.frame, cls, Number(1));
    }
    InXPGraphicAttribute read;
    ASSERT_EQ(InLayObjDocUtils::ReadAttributeList(doc.Item(doc.frame), read, 2, nullptr), 0);
    ASSERT_EQ(read.GetList().GetCount(), 1);
    EXPECT_EQ(read.GetList().GetAttribute(0)->GetId(), 0x10819);
}

} // namespace in_lay_obj_utils_read_attributes_test

namespace in_lay_obj_utils_read_attributes_test {

// The opacity a frame's briefing keeps: the frame's own in whole percent, 100 without one.
TEST(InLayObjUtilsReadAttributesTest, TheOpacityIsTheFramesOwnInWholePercentAndFullWithoutOne) {
    ReadDoc doc;
    // Starts at a number that is no opacity, so a call that leaves the output alone would be
    // noticed.
    int16_t opacity = -1;
    ASSERT_EQ(InLayObjDocUtils::GetOpacityPercent(doc.Item(doc.frame), opacity), 0);
    EXPECT_EQ(opacity, 100) << "nothing set";
    // 37.6 must be rounded to 38, where cutting off the fraction would give 37. A written 0 must
    // stay 0 and not be taken for "nothing set", which reads as 100.
    const struct {
        double written;
        int16_t read;
    } cases[] = {{50, 50}, {0, 0}, {37.6, 38}, {100, 100}};
    for (const auto &c : cases) {
        const UID frame = doc.NewFrame();
        InXPGraphicAttribute written;
        ASSERT_EQ(written.SetDoubleAttribute(0x10816, c.written), 0);
        ASSERT_EQ(InXPGraphicAttribute::PutIntoDoc(doc.Item(frame), written, nullptr, nullptr), 0);
        opacity = -1;
        ASSERT_EQ(InLayObjDocUtils::GetOpacityPercent(doc.Item(frame), opacity), 0);
        EXPECT_EQ(opacity, c.read) << c.written;
    }
    opacity = -1;
    // An empty reference is not an error either: the call returns 0 and still fills in the full
    // opacity.
    EXPECT_EQ(InLayObjDocUtils::GetOpacityPercent(IxUIDRef(), opacity), 0);
    EXPECT_EQ(opacity, 100) << "no item";
}

} // namespace in_lay_obj_utils_read_attributes_test
