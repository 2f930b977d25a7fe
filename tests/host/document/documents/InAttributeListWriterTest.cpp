/*
 * Puts graphic attribute lists onto a page item through InWriteAttributeList and reads the results
 * back from the host. A test fills an InXPGraphicAttribute, and PutIntoDoc passes it to the writer
 * held in InXPGraphicAttributePutSlot. The outcome is checked on three sides: the item's values,
 * the classes in its style list and the number of undo steps. The slots must be filled before a
 * list is built or written, which ListDoc ensures through the order of its base classes. Later
 * tests cover skipped entries, a refused command and a save with reopening.
 */
#include "host/document/documents/layobj/InAttributeWriters.h"

#include <vector>

#include "host/core/InUIDRefConvert.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradientStops.h"
#include "host/values/graphics/InXPGraphicAttribute.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeMakers.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "tests/host/AttributeFrameDoc.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace in_attribute_list_writer_test {

using hostsim::GraphicValue;

// The transparency classes the host knows, by their entry codes.
constexpr int32_t kOpacity = 0x10816;      // real
constexpr int32_t kBlend = 0x10817;        // 32-bit
constexpr int32_t kLocalLight = 0x10819;   // 16-bit, the switch (0x2A9A)
constexpr int32_t kAngle = 0x1081B;        // real, an angle (0x2A98)
constexpr int32_t kGlobalAngle = 0x1081E;  // real, only with local light (0x2A99)
constexpr int32_t kIsolation = 0x1081F;    // entry code 13: never applied
constexpr int32_t kKnockout = 0x10820;     // entry code 14: never applied
constexpr int32_t kOffset = 0x10821;       // point
constexpr int32_t kFeather = 0x10822;      // stop table
constexpr int32_t kShadowColour = 0x10837; // colour

// The writer slot serves PutIntoDoc, while the two maker slots provide the colour and stop-table
// attributes that the lists below contain.
struct ListSlots {
    testsupport::ScopedSlot<InXPGraphicAttributePutFn> writer{InXPGraphicAttributePutSlot, InWriteAttributeList};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<IxAttributeMaker> stops{InAttributeGradientStopsMakerSlot, MakeInAttributeGradientStops};
};

// ListSlots comes first among the bases, so the slots are filled before the document is made and
// given back only after it is gone.
struct ListDoc : ListSlots, hosttest::AttributeFrameDoc {
    ListDoc() : AttributeFrameDoc("Transparency") {}

    // The return value is the writer's code. 0 does not prove that something was applied, because
    // skipped entries also give 0, so the tests check values or undo steps too.
    int32_t Put(const InXPGraphicAttribute &a) const {
        return InXPGraphicAttribute::PutIntoDoc(Item(), a, nullptr, nullptr);
    }
    GraphicValue Value(int32_t cls) const { return AttributeFrameDoc::Value(static_cast<ClassID>(cls)); }
    // The classes of the item's style list, in order.
    std::vector<ClassID> ListClasses() const {
        // Reads the list stored at the item and not the one passed in, so it shows what was really
        // applied. Without a style state or a list the result is empty.
        InterfacePtr<IGraphicStyleState> state(
            static_cast<IGraphicStyleState *>(db->Instantiate(frame, IGraphicStyleState::kDefaultIID)));
        InterfacePtr<IItemOpenAttrList> list(state ? state->QueryStyleAttributeList() : nullptr);
        std::vector<ClassID> out;
        for (int32_t i = 0; list && i < list->GetAttributes().CountBosses(); ++i)
            out.push_back(list->GetAttributes().GetClassN(i));
        return out;
    }
};

TEST(InAttributeListWriterTest, LocalLightDecidesOnGlobalValuesAndAngles) {
    struct Case {
        bool local;
        double angle;
        double global;
    };
    // Without the switch the global angle is not applied (it keeps 0) and -30 turns into 330.
    for (const Case &c : {Case{true, -30, 12}, Case{false, 330, 0}}) {
        SCOPED_TRACE(c.local);
        ListDoc doc;
        InXPGraphicAttribute a;
        ASSERT_EQ(a.SetDoubleAttribute(kAngle, -30), 0);
        ASSERT_EQ(a.SetDoubleAttribute(kGlobalAngle, 12), 0);
        ASSERT_EQ(a.SetShortAttribute(kIsolation, 1), 0);
        ASSERT_EQ(a.SetShortAttribute(kKnockout, 1), 0);
        // The switch is added after both angles, yet it decides what happens to them. The writer
        // therefore cannot rely on meeting it before the angles in the list.
        if (c.local) {
            ASSERT_EQ(a.SetShortAttribute(kLocalLight, 1), 0);
        }
        EXPECT_EQ(doc.Put(a), 0);
        EXPECT_DOUBLE_EQ(doc.Value(kAngle).real, c.angle);
        EXPECT_DOUBLE_EQ(doc.Value(kGlobalAngle).real, c.global);
        // Both were set to 1 in the list, so 0 here shows that they were left out and not that
        // they were written as 0.
        EXPECT_EQ(doc.Value(kIsolation).number, 0);
        EXPECT_EQ(doc.Value(kKnockout).number, 0);
        EXPECT_EQ(doc.Value(kLocalLight).number, c.local ? 1 : 0);
    }
}

TEST(InAttributeListWriterTest, EveryKindReachesTheItemInOneUndoableStep) {
    ListDoc doc;
    InXPGraphicAttribute a;
    ASSERT_EQ(a.SetDoubleAttribute(kOpacity, 60), 0);
    ASSERT_EQ(a.SetLongAttribute(kBlend, 3), 0);
    ASSERT_EQ(a.SetPointAttribute(kOffset, 2, -4), 0);
    ASSERT_EQ(a.SetColorAttribute(kShadowColour, u"Red", -1.0), 0);
    // Create hands back the attribute it has put into the list, so the stops added through the
    // pointer belong to what Put writes. The cast holds because the stops slot makes an
    // InAttributeGradientStops for this type.
    IxAttribute *made = nullptr;
    ASSERT_EQ(a.Create(IxAttributeType::GradientStops, kFeather, made), 0);
    InGradientStopTable &table = static_cast<InAttributeGradientStops *>(made)->GetStops();
    ASSERT_EQ(table.AddStop(0, 50, 1), 0);
    ASSERT_EQ(table.AddStop(40, 25, 2), 0);
    ASSERT_EQ(table.AddStop(100, 75, 3), 0);
    const int32_t before = doc.Steps();
    EXPECT_EQ(doc.Put(a), 0);
    // Five attributes give one step, so they go to the item together and one undo takes them all
    // back.
    EXPECT_EQ(doc.Steps(), before + 1);
    EXPECT_DOUBLE_EQ(doc.Value(kOpacity).real, 60);
    EXPECT_EQ(doc.Value(kBlend).number, 3);
    EXPECT_EQ(doc.Value(kOffset).x, 2);
    EXPECT_EQ(doc.Value(kOffset).y, -4);
    // The list carries only the name Red; the item ends up with the UID of the document's swatch
    // of that name.
    EXPECT_EQ(doc.Value(kShadowColour).uid, doc.red);
    // The host keeps the stop table flat, three numbers to a stop in the order of the AddStop
    // arguments, so three stops give nine numbers.
    EXPECT_EQ(doc.Value(kFeather).list, (std::vector<double>{0, 50, 1, 40, 25, 2, 100, 75, 3}));
    EXPECT_EQ(doc.ListClasses(), (std::vector<ClassID>{kOpacity, kBlend, kOffset, kShadowColour, kFeather}));

    // Equal values are written again all the same.
    EXPECT_EQ(doc.Put(a), 0);
    EXPECT_EQ(doc.Steps(), before + 2);
    // Two puts need two undos. After both, the values are those from before the first put: opacity
    // 0 and no stops.
    ASSERT_TRUE(doc.host.Undo(doc.db));
    ASSERT_TRUE(doc.host.Undo(doc.db));
    EXPECT_DOUBLE_EQ(doc.Value(kOpacity).real, 0);
    EXPECT_TRUE(doc.Value(kFeather).list.empty());
}

TEST(InAttributeListWriterTest, ASecondEntryOfAClassReplacesTheFirst) {
    ListDoc doc;
    InXPGraphicAttribute a;
    // Two Create calls with one class put two opacity entries in the list, first 20 and then 80.
    // The later one must win.
    for (const double value : {20.0, 80.0}) {
        IxAttribute *made = nullptr;
        ASSERT_EQ(a.Create(IxAttributeType::Double, kOpacity, made), 0);
        static_cast<IxAttributeDouble *>(made)->SetValue(value);
    }
    ASSERT_EQ(a.SetLongAttribute(kBlend, 2), 0);
    EXPECT_EQ(doc.Put(a), 0);
    EXPECT_DOUBLE_EQ(doc.Value(kOpacity).real, 80);
    // Opacity appears once and still stands before the blend entry, so the item's list has no
    // duplicate.
    EXPECT_EQ(doc.ListClasses(), (std::vector<ClassID>{kOpacity, kBlend}));
}

TEST(InAttributeListWriterTest, SkippedEntriesAndMissingObjectsApplyNothing) {
    ListDoc doc;
    const int32_t before = doc.Steps();
    // A class the host makes nothing of and a code never applied.
    InXPGraphicAttribute skipped;
    ASSERT_EQ(skipped.SetShortAttribute(kIsolation, 1), 0);
    ASSERT_EQ(skipped.SetDoubleAttribute(0x7777, 1), 0);
    EXPECT_EQ(doc.Put(skipped), 0);
    // With no entry left to apply, no command is run, so the user gets no empty undo step.
    EXPECT_EQ(doc.Steps(), before);

    InXPGraphicAttribute a;
    ASSERT_EQ(a.SetDoubleAttribute(kOpacity, 60), 0);
    const UID group = doc.host.Group(doc.db, {doc.frame});
    // Counted again after the grouping, so that whatever the grouping added is not taken for a
    // step of the puts below.
    const int32_t grouped = doc.Steps();
    // A group and an empty reference are both accepted with 0 and left unchanged. A caller cannot
    // tell from the code that nothing was written.
    EXPECT_EQ(InXPGraphicAttribute::PutIntoDoc(UIDRefToIxUIDRef(UIDRef(doc.db, group)), a, nullptr, nullptr), 0);
    EXPECT_EQ(InXPGraphicAttribute::PutIntoDoc(IxUIDRef(), a, nullptr, nullptr), 0);
    {
        // Given no function, this inner slot hides the writer installed by ListDoc until the block
        // ends. An empty slot is an error, unlike a target that takes no attributes.
        testsupport::ScopedSlot<InXPGraphicAttributePutFn> none{InXPGraphicAttributePutSlot};
        EXPECT_EQ(doc.Put(a), 0x90002);
    }
    EXPECT_EQ(doc.Steps(), grouped);
    EXPECT_DOUBLE_EQ(doc.Value(kOpacity).real, 0);
}

TEST(InAttributeListWriterTest, AListTheHostCannotApplyIsAFailure) {
    ListDoc doc;
    InXPGraphicAttribute a;
    ASSERT_EQ(a.SetDoubleAttribute(kOpacity, 60), 0);
    // Makes the host refuse commands of this class. The processor is shared by the whole process,
    // so the result is set back to 0 below; otherwise the second put and later tests would fail
    // too.
    hostsim::CommandProcessor::Get().SetClassResult(hostid::kClass_6E4D, 5);
    EXPECT_EQ(doc.Put(a), 0x90005);
    hostsim::CommandProcessor::Get().SetClassResult(hostid::kClass_6E4D, 0);
    EXPECT_DOUBLE_EQ(doc.Value(kOpacity).real, 0);
    // The same list is used again, which shows that a refused command leaves it intact.
    EXPECT_EQ(doc.Put(a), 0);
    EXPECT_DOUBLE_EQ(doc.Value(kOpacity).real, 60);
}

TEST(InAttributeListWriterTest, TheAppliedListIsSavedWithTheItem) {
    testsupport::TempFolder folder("xpattr");
    const std::string path = folder.Local("list.vdoc");
    std::string before;
    // Kept outside the block as a plain UID, since the frame is looked up by it again in the
    // reopened document.
    UID frame = kInvalidUID;
    {
        ListDoc doc;
        frame = doc.frame;
        InXPGraphicAttribute a;
        ASSERT_EQ(a.SetDoubleAttribute(kOpacity, 35), 0);
        ASSERT_EQ(a.SetPointAttribute(kOffset, 3, 4), 0);
        EXPECT_EQ(doc.Put(a), 0);
        // Taken before saving, so the comparison after reopening covers the whole document and not
        // only the two attributes.
        before = doc.host.Dump(doc.db);
        ASSERT_TRUE(doc.host.SaveAs(doc.db, path));
        ASSERT_TRUE(doc.host.Close(doc.db));
    }
    // A fresh host, started only after the first document and its slots are gone, so the values
    // can only come from the file.
    testsupport::HostDriver host;
    IDataBase *db = host.Open(path);
    ASSERT_TRUE(db);
    EXPECT_EQ(host.Dump(db), before);
    {
        InterfacePtr<IGraphicStyleState> state(
            static_cast<IGraphicStyleState *>(db->Instantiate(frame, IGraphicStyleState::kDefaultIID)));
        InterfacePtr<IItemOpenAttrList> list(state ? state->QueryStyleAttributeList() : nullptr);
        ASSERT_TRUE(list);
        ASSERT_EQ(list->GetAttributes().CountBosses(), 2);
        // Index 1 is the offset because it was set second. Its Y of 4 shows that the value, and
        // not just the class, was saved.
        InterfacePtr<IAttrPointPairValue> offset(
            static_cast<IAttrPointPairValue *>(list->GetAttributes().QueryBossN(1, IAttrPointPairValue::kDefaultIID)));
        ASSERT_TRUE(offset);
        EXPECT_EQ(offset->GetPoint().Y(), 4);
    }
    // The interface pointers are confined to the block above, so none of them still refers to the
    // document when it is closed.
    EXPECT_TRUE(host.Close(db));
}

} // namespace in_attribute_list_writer_test
