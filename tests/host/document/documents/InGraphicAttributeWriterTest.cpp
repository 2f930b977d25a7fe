/*
 * Checks how a set of graphic attributes is written to a page item and what the host's model holds
 * afterwards. A test fills an InGraphicAttribute, PutIntoDoc hands it to the writer through a
 * slot, and the results are read back by class id, while the step count tells how many commands
 * ran. Colours go first in a command of their own and the other values follow in a second one;
 * plain values that the item has already run none. Swatches and stroke styles are looked up in the
 * document by name and made there when it lacks them. The slots for the writer and the attribute
 * makers have to be filled before the host starts.
 */
#include "host/document/documents/layobj/InAttributeWriters.h"

#include "base/io/file/DoubleArr.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeDashStroke.h"
#include "host/values/graphics/InAttributeDashedValues.h"
#include "host/values/graphics/InAttributeStripeStroke.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "ix/objects/IxAttributeMakers.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "tests/host/AttributeFrameDoc.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace in_graphic_attribute_writer_test {

using hostsim::GraphicValue;

// The writer in its slot and the attribute makers the values need, filled before the host starts.
struct AttributeSlots {
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<IxAttributeMaker> dashes{InAttributeDashStrokeMakerSlot, MakeInAttributeDashStroke};
    testsupport::ScopedSlot<IxAttributeMaker> stripes{InAttributeStripeStrokeMakerSlot, MakeInAttributeStripeStroke};
    testsupport::ScopedSlot<IxAttributeMaker> dashed{InAttributeDashedValuesMakerSlot, MakeInAttributeDashedValues};
};

// Base classes are built from left to right, so the slots are filled before AttributeFrameDoc
// brings up the host and are let go only after it is gone. Swapping the two bases would break that
// order.
struct AttributeDoc : AttributeSlots, hosttest::AttributeFrameDoc {
    AttributeDoc() : AttributeFrameDoc("Attributes") {}

    // Sets the value straight in the model, past the writer. It adds no step, so a count taken
    // before it still holds afterwards.
    void SetReal(ClassID cls, double value) {
        GraphicValue v;
        v.real = value;
        ASSERT_TRUE(hostsim::SetGraphicValue(db, frame, cls, v));
    }
    // The first null stands for the caller's name replacements, so names are used as they are. The
    // test for replacements calls PutIntoDoc itself for that reason.
    int32_t Put(const InGraphicAttribute &a) const {
        return InGraphicAttribute::PutIntoDoc(Item(), a, nullptr, nullptr);
    }
};

TEST(InGraphicAttributeWriterTest, OnlyValuesThatDifferFromTheItemsRunACommand) {
    AttributeDoc doc;
    // Gives the item a fill tint of 50 before the count is taken, so that the set below asks for
    // just what is there.
    ASSERT_TRUE(hostsim::SetItemFill(doc.db, doc.frame, kInvalidUID, 50));
    InGraphicAttribute same;
    ASSERT_EQ(same.SetFillTint(50), 0);
    const int32_t before = doc.Steps();
    EXPECT_EQ(doc.Put(same), 0);
    EXPECT_EQ(doc.Steps(), before);

    // Within 1e-8 a real is the item's own; a point differing in y alone goes with both values.
    doc.SetReal(0x6E6D, 4.0);
    InGraphicAttribute near;
    // The difference is 5e-9, below the limit of 1e-8, so no command runs. The 2e-8 further down
    // is above it and does run one.
    ASSERT_EQ(near.SetMiterLimit(4.0 + 0.5e-8), 0);
    EXPECT_EQ(doc.Put(near), 0);
    EXPECT_EQ(doc.Steps(), before);

    InGraphicAttribute changed;
    ASSERT_EQ(changed.SetMiterLimit(4.0 + 2e-8), 0);
    ASSERT_EQ(changed.SetFillTint(50), 0);
    ASSERT_EQ(changed.SetGradientFillCenter(0.0, 3.0), 0);
    ASSERT_EQ(changed.SetOverprintStroke(1), 0);
    ASSERT_EQ(changed.SetLineCap(2), 0);
    ASSERT_EQ(changed.SetLineEndEnd(7), 0);
    ASSERT_EQ(changed.SetStrokeAlignment(1), 0);
    ASSERT_EQ(changed.SetGapTint(30), 0);
    EXPECT_EQ(doc.Put(changed), 0);
    EXPECT_EQ(doc.Steps(), before + 1) << "one command for everything but the colours";
    EXPECT_DOUBLE_EQ(doc.Value(0x6E6D).real, 4.0 + 2e-8);
    EXPECT_EQ(doc.Value(0x5520).x, 0.0);
    EXPECT_EQ(doc.Value(0x5520).y, 3.0);
    EXPECT_EQ(doc.Value(0x6E67).number, 1);
    EXPECT_EQ(doc.Value(0x6E6B).number, 2);
    EXPECT_EQ(doc.Value(0x6E72).number, 7);
    EXPECT_EQ(doc.Value(0x6E8C).number, 1);
    EXPECT_DOUBLE_EQ(doc.Value(0x6E8A).real, 30);
    EXPECT_DOUBLE_EQ(doc.Value(0x6E69).real, 50);

    // Written again, nothing differs any more.
    EXPECT_EQ(doc.Put(changed), 0);
    EXPECT_EQ(doc.Steps(), before + 1);

    // A single undo takes back the whole set, as it went in by one command. The values return to
    // what the item had before, which for the gap tint is -1 and not 0.
    ASSERT_TRUE(doc.host.Undo(doc.db));
    EXPECT_DOUBLE_EQ(doc.Value(0x6E6D).real, 4.0);
    EXPECT_EQ(doc.Value(0x6E6B).number, 0);
    EXPECT_DOUBLE_EQ(doc.Value(0x6E8A).real, -1);
}

TEST(InGraphicAttributeWriterTest, EveryRowReachesItsOwnClass) {
    enum Kind { kReal, kShort, kLong, kPoint };
    struct Row {
        int32_t cls;
        Kind kind;
    };
    // Pairs each class with the setter that carries it. Short and long values both come back in
    // the number field, so the reading side treats them alike. A class added to the writer needs
    // its row here to be covered.
    const Row rows[] = {
        {0x6E65, kReal},  {0x551E, kReal},  {0x5524, kReal}, {0x551F, kReal},  {0x5525, kReal}, {0x5520, kPoint},
        {0x5526, kPoint}, {0x5521, kReal},  {0x5527, kReal}, {0x5522, kReal},  {0x5528, kReal}, {0x5523, kReal},
        {0x5529, kReal},  {0x6E70, kReal},  {0x6E94, kReal}, {0x6E92, kReal},  {0x6E93, kReal}, {0x6E6D, kReal},
        {0x6E6A, kShort}, {0x6E67, kShort}, {0x6E6B, kLong}, {0x6E6C, kLong},  {0x6E71, kLong}, {0x6E72, kLong},
        {0x6E8F, kLong},  {0x6E90, kLong},  {0x6E91, kLong}, {0x6E6F, kLong},  {0x6E69, kReal}, {0x6E66, kReal},
        {0x6E73, kShort}, {0x6E78, kShort}, {0x6E8A, kReal}, {0x6E8B, kShort}, {0x6E8C, kLong},
    };
    AttributeDoc doc;
    InGraphicAttribute a;
    // Keeps the corner classes from taking over the first corner's value, so that what is read
    // back for each of them comes from its own row.
    a.SetPerCornerOptions(true);
    // Each row gets a value of its own, so that a value landing in another class shows.
    for (const Row &r : rows) {
        // The row's index plus 2: the first row gets 2 and, as a real, 2.25; the point 0x5520 at
        // index 5 gets (7, -7); the last of the 35 rows gets 36. The loop variable must stay a
        // reference, since the index comes from the row's address within the array.
        const int32_t n = static_cast<int32_t>(&r - rows) + 2;
        switch (r.kind) {
        case kReal:
            ASSERT_EQ(a.SetDoubleAttribute(r.cls, n + 0.25), 0);
            break;
        case kShort:
            ASSERT_EQ(a.SetShortAttribute(r.cls, static_cast<int16_t>(n)), 0);
            break;
        case kLong:
            ASSERT_EQ(a.SetLongAttribute(r.cls, n), 0);
            break;
        case kPoint:
            // The opposite signs make swapped coordinates show.
            ASSERT_EQ(a.SetPointAttribute(r.cls, n, -n), 0);
            break;
        }
    }
    EXPECT_EQ(doc.Put(a), 0);
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.cls);
        // Must be the same formula as in the loop that set the values, or the expected numbers no
        // longer match.
        const int32_t n = static_cast<int32_t>(&r - rows) + 2;
        const GraphicValue v = doc.Value(static_cast<ClassID>(r.cls));
        switch (r.kind) {
        case kReal:
            EXPECT_DOUBLE_EQ(v.real, n + 0.25);
            break;
        case kShort:
        case kLong:
            EXPECT_EQ(v.number, n);
            break;
        case kPoint:
            EXPECT_EQ(v.x, n);
            EXPECT_EQ(v.y, -n);
            break;
        }
    }
}

TEST(InGraphicAttributeWriterTest, AStrokeColourNeedsAStrokeWeightAndColoursGoFirst) {
    AttributeDoc doc;
    // With a weight of 0 on the item and none in the set, the stroke colour is left out. The Put
    // still returns 0, so a caller cannot tell from the result that nothing was written.
    doc.SetReal(0x6E65, 0.0);
    const UID none = hostsim::Swatches::BuiltIn(doc.db, u"None");
    InGraphicAttribute colour;
    ASSERT_EQ(colour.SetStrokeColor(u"Red"), 0);
    const int32_t before = doc.Steps();
    EXPECT_EQ(doc.Put(colour), 0);
    EXPECT_EQ(doc.Steps(), before);
    EXPECT_EQ(doc.Value(0x6E64).uid, none);

    InGraphicAttribute weighted;
    // The weight of 1.0 in the same set is enough to let the colour through, although the item
    // still has weight 0 when the colours are written.
    ASSERT_EQ(weighted.SetStrokeColor(u"Red"), 0);
    ASSERT_EQ(weighted.SetStrokeWeight(1.0), 0);
    ASSERT_EQ(weighted.SetGapColor(u"Black"), 0);
    EXPECT_EQ(doc.Put(weighted), 0);
    EXPECT_EQ(doc.Steps(), before + 2) << "the colours by one command, the weight by another";
    EXPECT_EQ(doc.Value(0x6E64).uid, doc.red);
    EXPECT_EQ(doc.Value(0x6E89).uid, hostsim::Swatches::BuiltIn(doc.db, u"Black"));
    EXPECT_DOUBLE_EQ(doc.Value(0x6E65).real, 1.0);
    // The weight's command is undone first, then the colours'.
    ASSERT_TRUE(doc.host.Undo(doc.db));
    // Between the two undos the item holds a red stroke of weight 0. The need for a weight is
    // applied when a set is written and is not a rule that the model itself keeps.
    EXPECT_DOUBLE_EQ(doc.Value(0x6E65).real, 0.0);
    EXPECT_EQ(doc.Value(0x6E64).uid, doc.red);
    ASSERT_TRUE(doc.host.Undo(doc.db));
    EXPECT_EQ(doc.Value(0x6E64).uid, none);
}

TEST(InGraphicAttributeWriterTest, AColourTheDocumentLacksIsMadeThere) {
    AttributeDoc doc;
    InColorData teal;
    teal.SetColorSpace(InColorData::kSpaceCMYK);
    for (const double v : {0.8, 0.0, 0.3, 0.1})
        ASSERT_EQ(teal.AddValue(v), 0);
    InGraphicAttribute a;
    ASSERT_EQ(a.SetFillColor(u"Teal", teal), 0);
    // Setting the colour on the attribute set does not touch the document yet; the swatch appears
    // only with the Put.
    EXPECT_EQ(InDocUtils::FindSwatchByName(doc.db, u"Teal", 0), kInvalidUID);
    EXPECT_EQ(doc.Put(a), 0);
    const UID made = InDocUtils::FindSwatchByName(doc.db, u"Teal", 0);
    ASSERT_NE(made, kInvalidUID);
    EXPECT_EQ(doc.Value(0x6E68).uid, made);
}

TEST(InGraphicAttributeWriterTest, ColourNamesPassTheCallersReplacements) {
    AttributeDoc doc;
    IxLayObjReplaceHandler names;
    // Maps Rouge to Red for colour names only. The swatch is then looked up under the new name,
    // and because Red exists, no swatch called Rouge is made.
    ASSERT_EQ(names.AddReplacement(IxLayObjReplaceHandler::ColorKind, u"Rouge", u"Red"), 0);
    InColorData data;
    data.SetColorSpace(InColorData::kSpaceRGB);
    // Components of no swatch of the document: only the replacement leads to Red.
    for (const double v : {0.0, 0.5, 0.0})
        ASSERT_EQ(data.AddValue(v), 0);
    InGraphicAttribute a;
    ASSERT_EQ(a.SetFillColor(u"Rouge", data), 0);
    EXPECT_EQ(InGraphicAttribute::PutIntoDoc(doc.Item(), a, &names, nullptr), 0);
    EXPECT_EQ(doc.Value(0x6E68).uid, doc.red);
    EXPECT_EQ(InDocUtils::FindSwatchByName(doc.db, u"Rouge", 0), kInvalidUID);
}

TEST(InGraphicAttributeWriterTest, CornersTakeTheCommonValueUnlessTheSetIsPerCorner) {
    // Expected values for one set with radius 5, shape 3 and a separate radius of 9. Without
    // per-corner options the corners that have no value take the common one: 5, 5, 9 and shape 3.
    // With them the unset ones are not written and stay at 0: 0, 0, 9 and shape 0.
    struct Case {
        bool perCorner;
        double radius2, radius3, radius4;
        int32_t shape2;
    };
    // Corner 4 has a radius of its own; the others have none.
    for (const Case &c : {Case{false, 5, 5, 9, 3}, Case{true, 0, 0, 9, 0}}) {
        SCOPED_TRACE(c.perCorner);
        // A new document for each case, as values left over from the first would hide what the
        // second does not write.
        AttributeDoc doc;
        InGraphicAttribute a;
        ASSERT_EQ(a.SetCornerRadius(5), 0);
        ASSERT_EQ(a.SetCornerImplementation(3), 0);
        ASSERT_EQ(a.SetDoubleAttribute(0x6E93, 9), 0);
        a.SetPerCornerOptions(c.perCorner);
        EXPECT_EQ(doc.Put(a), 0);
        EXPECT_DOUBLE_EQ(doc.Value(0x6E70).real, 5);
        EXPECT_DOUBLE_EQ(doc.Value(0x6E94).real, c.radius2);
        EXPECT_DOUBLE_EQ(doc.Value(0x6E92).real, c.radius3);
        EXPECT_DOUBLE_EQ(doc.Value(0x6E93).real, c.radius4);
        EXPECT_EQ(doc.Value(0x6E6F).number, 3);
        EXPECT_EQ(doc.Value(0x6E91).number, c.shape2);
    }
}

TEST(InGraphicAttributeWriterTest, StrokeTypesAreFoundOrMadeInTheDocument) {
    AttributeDoc doc;
    // A named stroke type the document holds goes with its own class.
    UID dashed = kInvalidUID;
    ClassID dashedClass = kInvalidClass;
    // GetStrokeType returns non-zero when it finds the style, the reverse of the setters here,
    // where 0 means success.
    ASSERT_NE(InDocUtils::GetStrokeType(doc.db, u"Dashed", dashed, dashedClass, 0), 0);
    InGraphicAttribute named;
    ASSERT_EQ(named.SetLineImplementation(u"Dashed", 0), 0);
    EXPECT_EQ(doc.Put(named), 0);
    EXPECT_EQ(doc.Value(0x6E6E).uid, dashed);
    EXPECT_EQ(doc.Value(0x6E6E).cls, dashedClass);

    // A dash style the document lacks is made from its definition and goes as a defined one.
    InGraphicAttribute custom;
    IxAttribute *made = nullptr;
    // The set keeps the attribute it creates and lends out a pointer to it, so whatever is filled
    // in through the pointer is what the Put writes. The cast below relies on the type asked for
    // here.
    ASSERT_EQ(custom.Create(IxAttributeType::DashStroke, hostid::kStrokeTypeAttrClass, made), 0);
    auto *dots = static_cast<InAttributeDashStroke *>(made);
    dots->SetName(u"Dots");
    dots->SetNumber(static_cast<int32_t>(hostid::kClass_5A43));
    ASSERT_EQ(dots->GetDashes().Add(1.0), 0);
    ASSERT_EQ(dots->GetDashes().Add(3.0), 0);
    EXPECT_EQ(doc.Put(custom), 0);
    UID found = kInvalidUID;
    ClassID foundClass = kInvalidClass;
    ASSERT_NE(InDocUtils::GetStrokeType(doc.db, u"Dots", found, foundClass, 0), 0);
    EXPECT_EQ(doc.Value(0x6E6E).uid, found);
    EXPECT_EQ(doc.Value(0x6E6E).cls, ClassID{0x5A42});
    // Found by its name the next time, the style goes with its own class, which differs from the
    // defined class the host holds it under: it is applied again.
    ASSERT_EQ(foundClass, ClassID{0x5A43});
    const int32_t made1 = doc.Steps();
    EXPECT_EQ(doc.Put(custom), 0);
    EXPECT_EQ(doc.Steps(), made1 + 1);
    EXPECT_EQ(doc.Value(0x6E6E).uid, found);

    // Without a name the document's first style of the class stands for it; a class the
    // document has no style of applies nothing.
    InGraphicAttribute byClass;
    ASSERT_EQ(byClass.SetLineImplementation(u"", 0x5A42), 0);
    EXPECT_EQ(doc.Put(byClass), 0);
    EXPECT_EQ(doc.Value(0x6E6E).cls, ClassID{0x5A42});
    EXPECT_EQ(doc.Value(0x6E6E).uid, dashed) << "Dashed is the document's first defined style";
    // Counted after the previous Put, so an equal count at the end means that the unknown class
    // ran no command, although the Put returned 0.
    const int32_t before = doc.Steps();
    InGraphicAttribute unknown;
    ASSERT_EQ(unknown.SetLineImplementation(u"", 0x7777), 0);
    EXPECT_EQ(doc.Put(unknown), 0);
    EXPECT_EQ(doc.Steps(), before);
}

TEST(InGraphicAttributeWriterTest, DashedValuesAreWrittenEvenWhenTheItemHasThem) {
    AttributeDoc doc;
    InGraphicAttribute a;
    IxAttribute *made = nullptr;
    ASSERT_EQ(a.Create(IxAttributeType::DashedValues, hostid::kDashPatternAttrClass, made), 0);
    auto *values = static_cast<InAttributeDashedValues *>(made);
    // This number and the list of values travel together in one attribute: it comes back in the
    // real field and 6 and 2 in the list, in the order they were added.
    values->SetValue(0.5);
    ASSERT_EQ(values->GetValues().Add(6.0), 0);
    ASSERT_EQ(values->GetValues().Add(2.0), 0);
    const int32_t before = doc.Steps();
    // Both rounds write the same values and each adds one step. These values are not compared with
    // the item's, unlike the tints and limits in the first test.
    for (int round = 1; round <= 2; ++round) {
        EXPECT_EQ(doc.Put(a), 0);
        EXPECT_EQ(doc.Steps(), before + round);
    }
    const GraphicValue v = doc.Value(0x5A35);
    EXPECT_DOUBLE_EQ(v.real, 0.5);
    EXPECT_EQ(v.list, (std::vector<double>{6.0, 2.0}));
}

TEST(InGraphicAttributeWriterTest, AFailedCommandIsReportedNotTakenForSuccess) {
    AttributeDoc doc;
    InGraphicAttribute a;
    ASSERT_EQ(a.SetFillColor(u"Red"), 0);
    ASSERT_EQ(a.SetMiterLimit(8), 0);
    // Makes commands of this class fail with 5. The processor is shared through Get(), so the
    // result has to be set back to 0 before the next Put, and it would otherwise carry over into
    // whatever runs later. The check in between is an EXPECT, which lets the test reach that line.
    hostsim::CommandProcessor::Get().SetClassResult(hostid::kClass_6E4D, 5);
    EXPECT_NE(doc.Put(a), 0);
    hostsim::CommandProcessor::Get().SetClassResult(hostid::kClass_6E4D, 0);
    // Neither the colour nor the miter limit has arrived, so a failure does not leave half of the
    // set on the item.
    EXPECT_NE(doc.Value(0x6E68).uid, doc.red);
    EXPECT_DOUBLE_EQ(doc.Value(0x6E6D).real, 0);
    // The same set is written again and now succeeds: a failed Put leaves its values in place for
    // another attempt.
    EXPECT_EQ(doc.Put(a), 0);
    EXPECT_EQ(doc.Value(0x6E68).uid, doc.red);
    EXPECT_DOUBLE_EQ(doc.Value(0x6E6D).real, 8);
}

TEST(InGraphicAttributeWriterTest, WithoutWriterOrGraphicStateNothingIsWritten) {
    AttributeDoc doc;
    InGraphicAttribute a;
    ASSERT_EQ(a.SetMiterLimit(8), 0);
    // A group has no graphic state of its own.
    const UID group = doc.host.Group(doc.db, {doc.frame});
    // Taken after the grouping, so that the step for making the group is not counted.
    const int32_t before = doc.Steps();
    // An item without graphic state and a null reference are both passed over with 0. Only the
    // missing writer below is an error, 0x90002.
    EXPECT_EQ(InGraphicAttribute::PutIntoDoc(UIDRefToIxUIDRef(UIDRef(doc.db, group)), a, nullptr, nullptr), 0);
    EXPECT_EQ(InGraphicAttribute::PutIntoDoc(IxUIDRef(), a, nullptr, nullptr), 0);
    {
        testsupport::ScopedSlot<InGraphicAttributePutFn> none{InGraphicAttributePutSlot};
        EXPECT_EQ(doc.Put(a), 0x90002);
    }
    EXPECT_EQ(doc.Steps(), before);
    EXPECT_DOUBLE_EQ(doc.Value(0x6E6D).real, 0);
}

TEST(InGraphicAttributeWriterTest, AStripeStyleTheDocumentLacksIsMadeAndEverythingIsSavedWithIt) {
    testsupport::TempFolder folder("gattr");
    const std::string path = folder.Local("attributes.vdoc");
    // Kept outside the block together with the frame's UID, because both are compared after the
    // first document and its host are gone.
    std::string before;
    UID frame = kInvalidUID;
    {
        AttributeDoc doc;
        frame = doc.frame;
        InGraphicAttribute a;
        IxAttribute *made = nullptr;
        // The stripe style takes the same route as the dash style: it is filled through the lent
        // pointer, made in the document by the Put and applied under the defined class 0x5A42.
        ASSERT_EQ(a.Create(IxAttributeType::StripeStroke, hostid::kStrokeTypeAttrClass, made), 0);
        auto *rails = static_cast<InAttributeStripeStroke *>(made);
        rails->SetName(u"Rails");
        rails->SetNumber(static_cast<int32_t>(hostid::kClass_B016));
        ASSERT_EQ(rails->GetStripes().Add(0.0), 0);
        ASSERT_EQ(rails->GetWidths().Add(0.3), 0);
        ASSERT_EQ(a.SetGradientStrokeCenter(1.5, -2.5), 0);
        ASSERT_EQ(a.SetStrokeTint(40), 0);
        ASSERT_EQ(a.SetEvenOddFill(1), 0);
        EXPECT_EQ(doc.Put(a), 0);
        UID found = kInvalidUID;
        ClassID cls = kInvalidClass;
        ASSERT_NE(InDocUtils::GetStrokeType(doc.db, u"Rails", found, cls, 0), 0);
        EXPECT_EQ(doc.Value(0x6E6E).uid, found);
        EXPECT_EQ(doc.Value(0x6E6E).cls, ClassID{0x5A42});
        // Taken after the Put and before saving, so it already contains the new style and serves
        // as the reference for the reopened file.
        before = doc.host.Dump(doc.db);
        ASSERT_TRUE(doc.host.SaveAs(doc.db, path));
        ASSERT_TRUE(doc.host.Close(doc.db));
    }
    // A plain host without the attribute slots: reading the saved values back needs neither the
    // writer nor the makers. The block above has ended, so the first host is gone by now.
    testsupport::HostDriver host;
    IDataBase *db = host.Open(path);
    ASSERT_TRUE(db);
    // Compares the whole document. The single reads that follow look up the same frame UID, which
    // therefore has to survive saving and reopening.
    EXPECT_EQ(host.Dump(db), before);
    GraphicValue v;
    ASSERT_TRUE(hostsim::ReadGraphicValue(db, frame, 0x5526, v));
    EXPECT_EQ(v.x, 1.5);
    EXPECT_EQ(v.y, -2.5);
    ASSERT_TRUE(hostsim::ReadGraphicValue(db, frame, 0x6E66, v));
    EXPECT_DOUBLE_EQ(v.real, 40);
    ASSERT_TRUE(hostsim::ReadGraphicValue(db, frame, 0x6E73, v));
    EXPECT_EQ(v.number, 1);
    EXPECT_TRUE(host.Close(db));
}

} // namespace in_graphic_attribute_writer_test
