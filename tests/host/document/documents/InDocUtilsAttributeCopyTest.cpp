/*
 * Copies graphic attributes from one frame into an InGraphicAttribute with the InDocUtils copy
 * functions and checks what is written and what is left out. CopyDoc supplies a source frame and a
 * reference frame; an attribute is left out when the reference already has the same value, and
 * without a reference it is written. A test sets host values on the frames, runs one copy function
 * on their style states and inspects the target list. Colours, stroke types, dash values and stop
 * tables need their maker slots filled, which CopyDoc does before it creates the document.
 */
#include "host/document/documents/common/InDocUtils.h"

#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeDashStroke.h"
#include "host/values/graphics/InAttributeDashedValues.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/graphics/InAttributeGradientStops.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeMakers.h"
#include "platform/hostsim/model/graphics/GraphicAttributeReading.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace in_doc_utils_attribute_copy_test {

using hostsim::GraphicValue;

// Two frames of one document: the source and the reference of each copy.
struct CopyDoc {
    // The slots are the first members, so the makers are in place before the host starts and stay
    // until it is gone.
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<IxAttributeMaker> gradients{InAttributeGradientMakerSlot, MakeInAttributeGradient};
    testsupport::ScopedSlot<IxAttributeMaker> dashes{InAttributeDashStrokeMakerSlot, MakeInAttributeDashStroke};
    testsupport::ScopedSlot<IxAttributeMaker> dashed{InAttributeDashedValuesMakerSlot, MakeInAttributeDashedValues};
    testsupport::ScopedSlot<IxAttributeMaker> stops{InAttributeGradientStopsMakerSlot, MakeInAttributeGradientStops};
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    IDataBase *db = host.NewDocument("Copies");
    UID source = host.Frame(db, host.LayerOf(db), PMRect(10, 10, 110, 60));
    UID reference = host.Frame(db, host.LayerOf(db), PMRect(10, 100, 110, 160));
    // Initialised from db and the frame UIDs, so both states must be declared after them.
    InterfacePtr<IGraphicStyleState> sourceState{State(source)};
    InterfacePtr<IGraphicStyleState> referenceState{State(reference)};

    IGraphicStyleState *State(UID item) const {
        return static_cast<IGraphicStyleState *>(db->Instantiate(item, IGraphicStyleState::kDefaultIID));
    }
    // The ASSERT sits in a void helper: on failure it leaves only Set, and the test goes on with
    // the old value but is marked as failed.
    void Set(UID item, ClassID cls, const GraphicValue &v) { ASSERT_TRUE(hostsim::SetGraphicValue(db, item, cls, v)); }
};

GraphicValue Real(double v) {
    GraphicValue g;
    g.real = v;
    return g;
}

// Each kind has one case equal to the reference and one that differs. For reals and points equal
// means within a small tolerance: a difference of 5e-9 counts as the same, while 2e-8 is written.
TEST(InDocUtilsAttributeCopyTest, SingleValuesAreLeftOutWhenTheReferenceHasThem) {
    enum Kind { kReal, kPoint, kShort, kLong, kId };
    struct Case {
        Kind kind;
        ClassID cls;
        double itemValue;
        double referenceValue;
        bool written;
    };
    const Case cases[] = {
        {kReal, 0x6E6D, 4.0, 4.0 + 5e-9, false},
        {kReal, 0x6E6D, 4.0, 4.0 + 2e-8, true},
        {kPoint, 0x5520, 3.0, 3.0 + 5e-9, false},
        {kPoint, 0x5520, 3.0, 3.5, true},
        {kShort, 0x6E6A, 1, 1, false},
        {kShort, 0x6E6A, 1, 0, true},
        {kLong, 0x6E6B, 2, 2, false},
        {kLong, 0x6E6B, 2, 1, true},
        {kId, 0x6E71, 7, 7, false},
        {kId, 0x6E71, 7, 3, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.cls << std::dec << " " << c.referenceValue);
        CopyDoc doc;
        GraphicValue item, ref;
        // One number fills the fields of all kinds, and each copy function reads the field that
        // belongs to its own kind.
        item.real = item.x = item.y = c.itemValue;
        ref.real = ref.x = c.referenceValue;
        // The reference keeps the item's y, so in the point cases only x differs. A difference in
        // one coordinate is enough to write the point.
        ref.y = c.itemValue;
        item.number = static_cast<int32_t>(c.itemValue);
        ref.number = static_cast<int32_t>(c.referenceValue);
        // Identifier attributes hold their value as a class, not as a number, so it is moved to
        // the field cls for both sides.
        if (c.kind == kId) {
            item.cls = static_cast<ClassID>(item.number);
            ref.cls = static_cast<ClassID>(ref.number);
        }
        doc.Set(doc.source, c.cls, item);
        doc.Set(doc.reference, c.cls, ref);
        InGraphicAttribute target;
        int32_t rc = 0;
        switch (c.kind) {
        case kReal:
            rc = InDocUtils::CopyRealAttribute(doc.sourceState.get(), doc.referenceState.get(), c.cls, target);
            break;
        case kPoint:
            rc = InDocUtils::CopyPointAttribute(doc.sourceState.get(), doc.referenceState.get(), c.cls, target);
            break;
        case kShort:
            rc = InDocUtils::CopyShortAttribute(doc.sourceState.get(), doc.referenceState.get(), c.cls, target);
            break;
        case kLong:
            rc = InDocUtils::CopyLongAttribute(doc.sourceState.get(), doc.referenceState.get(), c.cls, target);
            break;
        case kId:
            rc = InDocUtils::CopyIdAttribute(doc.sourceState.get(), doc.referenceState.get(), c.cls, target);
            break;
        }
        // Leaving a value out is a success too, so the code is 0 in all cases and only the target
        // shows whether something was written.
        EXPECT_EQ(rc, 0);
        const IxAttribute *found = target.FindAttribute(static_cast<int32_t>(c.cls));
        ASSERT_EQ(found != nullptr, c.written);
        if (!found)
            continue;
        if (c.kind == kReal) {
            // The value written is the item's own, without any adjustment towards the reference.
            EXPECT_DOUBLE_EQ(static_cast<const IxAttributeDouble *>(found)->GetValue(), c.itemValue);
        }
        if (c.kind == kLong || c.kind == kId) {
            int32_t n = 0;
            // The target holds a single attribute, so whichever getter finds it fills n. The
            // second getter is tried only if the first finds nothing.
            EXPECT_TRUE(target.GetLineEndStart(&n) || target.GetLineCap(&n));
            EXPECT_EQ(n, static_cast<int32_t>(c.itemValue));
        }
    }
}

TEST(InDocUtilsAttributeCopyTest, WithoutAReferenceOrASourceValueAndOverAnotherKind) {
    CopyDoc doc;
    doc.Set(doc.source, 0x6E6D, Real(4));
    InGraphicAttribute target;
    // No reference: always written. No attribute of the class at the source: nothing.
    EXPECT_EQ(InDocUtils::CopyRealAttribute(doc.sourceState.get(), nullptr, 0x6E6D, target), 0);
    // This class was not set on the source frame. Like the null source below, it returns 0 and
    // adds nothing, so of the three calls only the first leaves an entry.
    EXPECT_EQ(InDocUtils::CopyRealAttribute(doc.sourceState.get(), nullptr, 0x551E, target), 0);
    EXPECT_EQ(InDocUtils::CopyRealAttribute(nullptr, nullptr, 0x6E6D, target), 0);
    EXPECT_EQ(target.GetList().GetCount(), 1);
    // An attribute of the class of another kind stays as it is.
    InGraphicAttribute other;
    // The list already has a Long under the class that the copy would write as a real. The call
    // succeeds without replacing or converting it, so a caller cannot read success as proof that
    // the value arrived.
    ASSERT_EQ(other.SetLongAttribute(0x6E6D, 9), 0);
    EXPECT_EQ(InDocUtils::CopyRealAttribute(doc.sourceState.get(), nullptr, 0x6E6D, other), 0);
    EXPECT_EQ(other.FindAttribute(0x6E6D)->GetType(), IxAttributeType::Long);
}

// One swatch of each sort: None is written as a bare name, Red as a name with colour data, and
// Rainbow as a gradient attribute. The output flag tells the caller whether the source is a
// gradient.
TEST(InDocUtilsAttributeCopyTest, ColoursByNameDataOrGradientWithTheGradientFlag) {
    CopyDoc doc;
    const UID red = hostsim::Swatches::AddColor(doc.db, u"Red", 5, {1, 0, 0});
    const UID rainbow =
        hostsim::Swatches::AddGradient(doc.db, u"Rainbow", 1, {{0, 50, 5, {1, 0, 0}}, {100, 50, 5, {0, 0, 1}}});
    const UID none = hostsim::Swatches::BuiltIn(doc.db, u"None");
    GraphicValue v;
    v.uid = none;
    doc.Set(doc.source, 0x6E64, v);
    v.uid = red;
    doc.Set(doc.source, 0x6E68, v);
    v.uid = rainbow;
    doc.Set(doc.source, 0x6E89, v);
    InGraphicAttribute target;
    // Starts at a value that is neither 0 nor 1, so the check shows that the function really
    // writes the flag when there is no gradient.
    int32_t gradient = 7;
    ASSERT_EQ(InDocUtils::CopyColorAttribute(doc.sourceState.get(), nullptr, 0x6E64, target, doc.db, &gradient), 0);
    EXPECT_EQ(gradient, 0);
    const auto *stroke = static_cast<const InAttributeColor *>(target.FindAttribute(0x6E64));
    ASSERT_EQ(stroke->GetType(), IxAttributeType::Color);
    EXPECT_EQ(stroke->GetName(), ZTWString(u"None"));
    EXPECT_EQ(stroke->GetColorData().GetValueCount(), 0) << "the None swatch by its name only";

    ASSERT_EQ(InDocUtils::CopyColorAttribute(doc.sourceState.get(), nullptr, 0x6E68, target, doc.db, &gradient), 0);
    EXPECT_EQ(gradient, 0);
    const auto *fill = static_cast<const InAttributeColor *>(target.FindAttribute(0x6E68));
    EXPECT_EQ(fill->GetName(), ZTWString(u"Red"));
    // Colour space 5 and three components are what AddColor was given for Red, so the data comes
    // from the swatch and not only the name.
    EXPECT_EQ(fill->GetColorData().GetColorSpace(), 5);
    EXPECT_EQ(fill->GetColorData().GetValueCount(), 3);

    ASSERT_EQ(InDocUtils::CopyColorAttribute(doc.sourceState.get(), nullptr, 0x6E89, target, doc.db, &gradient), 0);
    EXPECT_EQ(gradient, 1);
    const IxAttribute *gap = target.FindAttribute(0x6E89);
    // The attribute's type changes with the swatch: a gradient is an InAttributeGradient and not
    // an InAttributeColor, so the type has to be checked before the cast.
    ASSERT_EQ(gap->GetType(), IxAttributeType::Gradient);
    EXPECT_EQ(static_cast<const InAttributeGradient *>(gap)->GetName(), ZTWString(u"Rainbow"));

    // The same swatch at the reference: nothing written, but the flag still says gradient.
    doc.Set(doc.reference, 0x6E89, v);
    InGraphicAttribute local;
    // Set back to 0, so the 1 below can only come from this call.
    gradient = 0;
    ASSERT_EQ(InDocUtils::CopyColorAttribute(doc.sourceState.get(), doc.referenceState.get(), 0x6E89, local, doc.db,
                                             &gradient),
              0);
    EXPECT_EQ(gradient, 1);
    EXPECT_EQ(local.GetList().GetCount(), 0);
}

TEST(InDocUtilsAttributeCopyTest, StrokeTypesByNameOrDefinitionAndDashValuesOnlyForTheirStroke) {
    CopyDoc doc;
    UID dashed = kInvalidUID;
    ClassID dashedClass = kInvalidClass;
    // Here a value other than 0 means found, the reverse of the copy functions, where 0 is
    // success. The UID and the class come back through the arguments.
    ASSERT_NE(InDocUtils::GetStrokeType(doc.db, u"Dashed", dashed, dashedClass, 0), 0);
    GraphicValue type;
    // A stroke type is a pair: the class says what sort it is and the UID names the object in the
    // document. Both are needed for the lookup and for the comparison with the reference.
    type.cls = dashedClass;
    type.uid = dashed;
    doc.Set(doc.source, 0x6E6E, type);
    InGraphicAttribute target;
    ASSERT_EQ(InDocUtils::CopyStrokeTypeAttribute(doc.sourceState.get(), nullptr, 0x6E6E, target, doc.db, 0), 0);
    const auto *named = static_cast<const IxAttributeIdName *>(target.FindAttribute(0x6E6E));
    ASSERT_EQ(named->GetType(), IxAttributeType::IdName);
    EXPECT_EQ(named->GetName(), ZTWString(u"Dashed"));
    // The host lists its dashed type as one the document defines; it goes by its own class.
    EXPECT_EQ(dashedClass, ClassID{0x5A42});
    EXPECT_EQ(named->GetNumber(), static_cast<int32_t>(hostid::kClass_7F00B3));

    // A dash style the document defines: its definition, or with flag value 2 its name and class.
    DoubleArr pattern;
    ASSERT_EQ(pattern.Add(2.0), 0);
    ASSERT_EQ(pattern.Add(4.0), 0);
    UID dots = kInvalidUID;
    // The UID goes in as invalid and comes back naming the new style. The 1 and the 3 passed here
    // are the short and long options read back below, and the pattern 2, 4 returns as the dashes.
    ASSERT_EQ(InDocUtils::PutDashStrokeStyle(dots, u"Dots", hostid::kClass_5A43, pattern, 1, 3,
                                             UIDRef(doc.db, doc.db->GetRootUID()), 0),
              0);
    ASSERT_NE(dots, kInvalidUID);
    // The value on the frame carries the class 0x5A42, while the copies below report 0x5A43, the
    // class the style was created with. The number is thus taken from the definition and not from
    // the frame's value.
    type.cls = 0x5A42;
    type.uid = dots;
    doc.Set(doc.source, 0x6E6E, type);
    // Flag value 0 gives a DashStroke with pattern and options, enough to create the style
    // elsewhere. Flag value 2 gives only an IdName, which works only where a style of that name
    // can be found.
    for (const int32_t flags : {0, 2}) {
        SCOPED_TRACE(flags);
        InGraphicAttribute defined;
        ASSERT_EQ(InDocUtils::CopyStrokeTypeAttribute(doc.sourceState.get(), nullptr, 0x6E6E, defined, doc.db, flags),
                  0);
        const IxAttribute *read = defined.FindAttribute(0x6E6E);
        ASSERT_NE(read, nullptr);
        if (flags == 2) {
            ASSERT_EQ(read->GetType(), IxAttributeType::IdName);
            EXPECT_EQ(static_cast<const IxAttributeIdName *>(read)->GetName(), ZTWString(u"Dots"));
            EXPECT_EQ(static_cast<const IxAttributeIdName *>(read)->GetNumber(), 0x5A43);
            continue;
        }
        ASSERT_EQ(read->GetType(), IxAttributeType::DashStroke);
        const auto *dash = static_cast<const InAttributeDashStroke *>(read);
        EXPECT_EQ(dash->GetName(), ZTWString(u"Dots"));
        EXPECT_EQ(dash->GetNumber(), 0x5A43);
        EXPECT_EQ(dash->GetShortOption(), 1);
        EXPECT_EQ(dash->GetLongOption(), 3);
        ASSERT_EQ(dash->GetDashes().GetCount(), 2);
        EXPECT_EQ(dash->GetDashes().GetAt(1), 4.0);
    }
    // Same class and UID at the reference: left out.
    doc.Set(doc.reference, 0x6E6E, type);
    InGraphicAttribute same;
    ASSERT_EQ(
        InDocUtils::CopyStrokeTypeAttribute(doc.sourceState.get(), doc.referenceState.get(), 0x6E6E, same, doc.db, 0),
        0);
    EXPECT_EQ(same.GetList().GetCount(), 0);

    // Dash values: written (rounded to single precision) only under a stroke type of class 0x5A2A.
    GraphicValue values;
    // 0.1 has no exact binary form, and its single and double precision values differ. That makes
    // the rounding visible: the result equals 0.1f widened to double and not 0.1.
    values.real = 0.1;
    values.number = 2;
    values.list = {0.1, 3.0};
    doc.Set(doc.source, 0x5A35, values);
    // The dash values are set on the source, but its stroke type is still the 0x5A42 one, so the
    // function succeeds and writes nothing.
    InGraphicAttribute notOurs;
    ASSERT_EQ(InDocUtils::CopyDashValuesAttribute(doc.sourceState.get(), nullptr, 0x5A35, notOurs), 0);
    EXPECT_EQ(notOurs.GetList().GetCount(), 0);
    // Only the class changes and the UID stays that of the dots style, so the class alone decides
    // whether the dash values are written.
    type.cls = 0x5A2A;
    doc.Set(doc.source, 0x6E6E, type);
    InGraphicAttribute ours;
    ASSERT_EQ(InDocUtils::CopyDashValuesAttribute(doc.sourceState.get(), nullptr, 0x5A35, ours), 0);
    const auto *dashValues = static_cast<const InAttributeDashedValues *>(ours.FindAttribute(0x5A35));
    ASSERT_NE(dashValues, nullptr);
    EXPECT_EQ(dashValues->GetValue(), static_cast<double>(0.1f));
    EXPECT_NE(dashValues->GetValue(), 0.1);
    EXPECT_EQ(dashValues->GetOption(), 2);
    EXPECT_EQ(dashValues->GetValues().GetAt(0), static_cast<double>(0.1f));
    // The reference with the same stroke type and values leaves them out.
    doc.Set(doc.reference, 0x6E6E, type);
    doc.Set(doc.reference, 0x5A35, values);
    InGraphicAttribute equal;
    ASSERT_EQ(InDocUtils::CopyDashValuesAttribute(doc.sourceState.get(), doc.referenceState.get(), 0x5A35, equal), 0);
    EXPECT_EQ(equal.GetList().GetCount(), 0);
}

TEST(InDocUtilsAttributeCopyTest, StopTablesAreComparedStopByStop) {
    CopyDoc doc;
    GraphicValue table;
    // Three numbers make one stop, so this table has the stops (0, 50, 1) and (100, 40, 2).
    table.list = {0, 50, 1, 100, 40, 2};
    doc.Set(doc.source, 0x10822, table);
    GraphicValue near = table;
    // Index 4 is the second number of the second stop, 40. A shift of 5e-9 stays within the
    // tolerance, so the tables count as equal and nothing is written.
    near.list[4] += 5e-9;
    doc.Set(doc.reference, 0x10822, near);
    InGraphicAttribute equal;
    ASSERT_EQ(InDocUtils::CopyStopTableAttribute(doc.sourceState.get(), doc.referenceState.get(), 0x10822, equal), 0);
    EXPECT_EQ(equal.GetList().GetCount(), 0);
    GraphicValue shorter;
    // The single stop equals the first one of the source, so only the number of stops differs.
    // That is enough for a difference, and the comparison must not run past the end of the shorter
    // table.
    shorter.list = {0, 50, 1};
    doc.Set(doc.reference, 0x10822, shorter);
    InGraphicAttribute written;
    ASSERT_EQ(InDocUtils::CopyStopTableAttribute(doc.sourceState.get(), doc.referenceState.get(), 0x10822, written), 0);
    const auto *stops = static_cast<const InAttributeGradientStops *>(written.FindAttribute(0x10822));
    ASSERT_NE(stops, nullptr);
    // The whole table is written, including the first stop that the reference already has, since a
    // stop table is one attribute and cannot be copied in part.
    ASSERT_EQ(stops->GetStops().GetStopCount(), 2);
    EXPECT_EQ(stops->GetStops().GetStop(1).GetStopValue1(), 100);
    EXPECT_EQ(stops->GetStops().GetStop(1).GetStopValue2(), 40);
    EXPECT_EQ(stops->GetStops().GetStop(1).GetStopValue3(), 2);
}

} // namespace in_doc_utils_attribute_copy_test
