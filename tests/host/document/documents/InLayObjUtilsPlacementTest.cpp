// A stored layout placed into a document the way the layout-object writer places one: every
// top-level value created, then filled, inside one command sequence.
#include "host/core/InLayObjUtils.h"

#include <cmath>
#include <string>
#include <vector>

#include "host/core/InUIDRefConvert.h"
#include "host/core/InTextFrameUtils.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeDashStroke.h"
#include "host/values/graphics/InAttributeDashedValues.h"
#include "host/values/graphics/InAttributeStripeStroke.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/InTextFrame.h"
#include "ix/objects/IxAttributeMakers.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/text/HostTextOptions.h"
#include "platform/hostsim/model/documents/PageItemCommands.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/ImageFiles.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/host/PlacementHost.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_lay_obj_utils_placement_test {

using Layout = hostsim::HostLayout;
using Placement = hostsim::PageItemPlacement;
using hosttest::Box;

// Builds a two-spread document with one anchor frame, places three stored values behind that
// frame, and reads the result back from the document model. SetUp fixes the target layer, the
// anchor and the page corner. Layout builds the values and Place runs them in one sequence, after
// which the tests find the new items through the placedRef of those same values. The undo step
// count is the measure throughout: a successful placement adds one step, a failed one adds none.
class InLayObjUtilsPlacementTest : public testing::Test {
protected:
    void SetUp() override {
        doc = host.NewDocument("placement");
        host.AddSpread(doc, 2);
        // The layer has to exist before the spread's layers are read below, because the target
        // layer is taken from index 1 of that list.
        pictures = Placement::AddLayer(doc, PMString("Pictures"));
        spread = host.Spreads(doc)[1];
        // Name lookup before :: skips functions, so Layout here is the HostLayout alias and not
        // the fixture's own Layout method.
        layer = Layout::GetSpreadLayers(doc, spread)[1];
        // The anchor is the layer's sole child at this point, so the layer's child list later
        // shows exactly what a placement added or left behind.
        anchor = host.Frame(doc, layer, PMRect(600, 900, 620, 920));
        behind = UIDRefToIxUIDRef(UIDRef(doc, anchor));
        const PMRect page = Layout::GetPasteboardBounds(doc, Layout::GetPages(doc, spread)[0]);
        // Corner of the second spread's first page in pasteboard coordinates. Bounds reports in
        // the same coordinates, so expected positions are this corner plus an offset.
        origin = ZTRealPoint(page.Left(), page.Top());
    }
    // The document is addressed through the handle of its root UID.
    IxUIDRef Doc() const { return UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID())); }
    UID U(const IxUIDRef &h) const { return IxUIDRefToUIDRef(h).GetUID(); }
    int32_t Steps() const { return hostsim::CommandProcessor::Get().CountUndoSteps(doc); }
    PMRect Bounds(const IxUIDRef &h) const { return Layout::GetPasteboardBounds(doc, U(h)); }
    std::string Tiff() {
        const std::string path = folder.Local("picture.tif");
        hosttest::WriteTwoPathTiff(path, 80, 40, "");
        return path;
    }

    // The stored layout: a group of two frames, a two-column text frame with inset and baseline
    // grid (rotated and skewed), an image frame with a clipped, fitted and wrapped TIFF and
    // graphic attributes with a colour the document lacks and a dash style of its own.
    std::vector<InPageItem> Layout(const std::string &image) {
        // The order matters: the tests address the group, text frame and picture as values 0, 1
        // and 2, and the stacking check expects the same order.
        std::vector<InPageItem> values;
        values.push_back(hosttest::TwoFrameGroup());

        InPageItem text = hosttest::RotatedTextFrame();
        // These five options are nonzero so that they can be told apart in the options dump, and
        // the test later repeats the same numbers to show that equal options run no command.
        text.textFrame.firstLineOffsetMethod = 2;
        text.textFrame.minFirstLineOffset = 3;
        text.textFrame.verticalJustification = 1;
        text.textFrame.maxVerticalJustificationSpacing = 5;
        text.textFrame.ignoreTextWrap = 1;
        values.push_back(text);

        // The frame starts at (0, 300) and is 160 wide. With the layout's corner at (10, 20) its
        // top lands at 300 + 20 = 320 below the page corner.
        InPageItem picture = Box(0, 300, 160, 80, 1);
        // The path is stored without a check here. A file that does not exist shows up as an error
        // when the value is placed.
        picture.imageItem.SetFilePath(ZTString(image.c_str()));
        picture.imageItem.GetClipSettings().clipType = 3;
        // The index counts from 0, so 1 picks the second of the two paths written into the TIFF.
        picture.imageItem.GetClipSettings().embeddedPathIndex = 1;
        picture.imageItem.GetFitting().fittingType = 1;
        picture.standOff.mode = 2;
        picture.standOff.offsets = ZTRealRect(3, 3, 3, 3);
        InColorData teal;
        teal.SetColorSpace(InColorData::kSpaceCMYK);
        for (const double v : {0.8, 0.0, 0.3, 0.1})
            EXPECT_EQ(teal.AddValue(v), 0);
        // Checks in this method are EXPECT, since ASSERT returns without a value and does not
        // compile in a function that returns one.
        EXPECT_EQ(picture.attributes.SetFillColor(u"Teal", teal), 0);
        EXPECT_EQ(picture.attributes.SetStrokeWeight(2.5), 0);
        IxAttribute *made = nullptr;
        EXPECT_EQ(picture.attributes.Create(IxAttributeType::DashStroke, hostid::kStrokeTypeAttrClass, made), 0);
        // The cast relies on the maker in the dashes slot, which makes the attribute for this
        // type. Another maker there would make the cast invalid.
        auto *dots = static_cast<InAttributeDashStroke *>(made);
        dots->SetName(u"Dots");
        // The style's own class goes in as its number and differs from the class passed to Create.
        // The second write of the attributes depends on this difference.
        dots->SetNumber(static_cast<int32_t>(hostid::kClass_5A43));
        EXPECT_EQ(dots->GetDashes().Add(1.0), 0);
        EXPECT_EQ(dots->GetDashes().Add(3.0), 0);
        values.push_back(picture);
        return values;
    }

    // Creates and fills every value inside one sequence, aborted when a value fails.
    int32_t Place(std::vector<InPageItem> &values) {
        // The values come in by reference because placing fills in their placedRef, which the
        // tests read afterwards.
        ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
        int32_t rc = 0;
        for (size_t i = 0; rc == 0 && i < values.size(); ++i) {
            // All values get the same target point, as it stands for the corner of the whole
            // layout and each value keeps its own offset from it. They also share the anchor: each
            // goes directly behind it and so in front of the value placed before.
            rc = hosttest::PlaceValue(Doc(), values[i], ZTRealPoint(origin.x + 10, origin.y + 20), &behind);
        }
        if (rc != 0) {
            // The abort also takes back values placed before the failing one, and the caller gets
            // the first error code unchanged.
            CmdUtils::AbortCommandSequence(sequence);
            return rc;
        }
        return CmdUtils::EndCommandSequence(sequence);
    }

    // Members are built in the order declared, so these slots are filled before the host is
    // created and are destroyed after it.
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<IxAttributeMaker> dashes{InAttributeDashStrokeMakerSlot, MakeInAttributeDashStroke};
    testsupport::ScopedSlot<IxAttributeMaker> stripes{InAttributeStripeStrokeMakerSlot, MakeInAttributeStripeStroke};
    testsupport::ScopedSlot<IxAttributeMaker> dashed{InAttributeDashedValuesMakerSlot, MakeInAttributeDashedValues};
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    testsupport::TempFolder folder{"place74"};
    IDataBase *doc = nullptr;
    UID pictures = kInvalidUID, spread = kInvalidUID, layer = kInvalidUID, anchor = kInvalidUID;
    IxUIDRef behind;
    ZTRealPoint origin;
};

TEST_F(InLayObjUtilsPlacementTest, AStoredLayoutLandsOnItsPageAndLayerBehindTheItemAndUndoesInOneStep) {
    const std::string image = Tiff();
    std::vector<InPageItem> values = Layout(image);
    const int32_t steps = Steps();
    ASSERT_EQ(Place(values), 0);
    ASSERT_EQ(Steps(), steps + 1);
    const InPageItem &group = values[0], &text = values[1], &picture = values[2];

    // Stacking: each value directly behind the given item, in the order placed.
    EXPECT_EQ(Layout::GetChildren(doc, layer),
              (std::vector<UID>{U(group.placedRef), U(text.placedRef), U(picture.placedRef), anchor}));
    EXPECT_EQ(Layout::GetChildren(doc, U(group.placedRef)),
              (std::vector<UID>{U(group.members.GetAt(0)->placedRef), U(group.members.GetAt(1)->placedRef)}));

    // Geometry: the layout's top-left corner at (10, 20) of page 2.
    const PMRect first = Bounds(group.members.GetAt(0)->placedRef), second = Bounds(group.members.GetAt(1)->placedRef);
    EXPECT_NEAR(first.Left(), origin.x + 10, 1e-9);
    EXPECT_NEAR(first.Top(), origin.y + 20, 1e-9);
    // The second frame lies 60 to the right of the first, so 10 + 60 = 70. Its lower edge is at 30
    // in the layout, which gives 20 + 30 = 50.
    EXPECT_NEAR(second.Left(), origin.x + 70, 1e-9);
    EXPECT_NEAR(second.Bottom(), origin.y + 50, 1e-9);
    const PMMatrix m = Placement::GetMatrixToParent(doc, U(text.placedRef));
    EXPECT_NEAR(m.GetRotationAngle(0), 15, 1e-9);
    EXPECT_NEAR(m.GetXSkewAngle(), 10, 1e-9);
    // Unit scales show that the rotation and skew went into the matrix without stretching the
    // frame.
    EXPECT_NEAR(m.GetXScale(), 1, 1e-9);
    EXPECT_NEAR(m.GetYScale(), 1, 1e-9);
    const PMRect picturePlace = Bounds(picture.placedRef);
    EXPECT_NEAR(picturePlace.Left(), origin.x + 10, 1e-9);
    EXPECT_NEAR(picturePlace.Top(), origin.y + 320, 1e-9);
    EXPECT_NEAR(picturePlace.Width(), 160, 1e-9);

    // The text frame's options.
    const std::string options = hostsim::HostTextOptions::Dump(doc, U(text.placedRef));
    EXPECT_NE(options.find("columns 2 gutter 12"), std::string::npos) << options;
    EXPECT_NE(options.find("inset 4"), std::string::npos) << options;
    EXPECT_NE(options.find("grid 1"), std::string::npos) << options;
    EXPECT_NE(options.find("flom 2 minflo 3 vjust 1 maxvjustps 5 iwrap 1"), std::string::npos) << options;

    {
        // The picture: its link, clipped by the second path, fitted and wrapped, with its attributes.
        const auto content = Layout::GetChildren(doc, U(picture.placedRef));
        // Must stop the test on failure, because content[0] is used right after.
        ASSERT_EQ(content.size(), 1u);
        EXPECT_EQ(hostsim::HostImages::GetLinkPath(doc, content[0]), image);
        EXPECT_EQ(hostsim::HostImages::GetLinkStatus(doc, content[0]), hostsim::HostImages::kLinkCurrent);
        // The clip settings are read from the image inside the frame, while fitting and text wrap
        // below are read from the frame itself.
        InterfacePtr<IImageClipSettings> clip(
            static_cast<IImageClipSettings *>(doc->Instantiate(content[0], IImageClipSettings::kDefaultIID)));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->GetClipType(), 3);
        EXPECT_EQ(clip->GetEmbeddedPathIndex(), 1);
        InterfacePtr<IFrameFitOptions> fitting(
            static_cast<IFrameFitOptions *>(doc->Instantiate(U(picture.placedRef), IFrameFitOptions::kDefaultIID)));
        ASSERT_TRUE(fitting);
        EXPECT_EQ(fitting->GetKind(), 1);
        InterfacePtr<IItemTextWrap> wrap(
            static_cast<IItemTextWrap *>(doc->Instantiate(U(picture.placedRef), IItemTextWrap::kDefaultIID)));
        ASSERT_TRUE(wrap);
        EXPECT_EQ(wrap->GetWrapMode(), 2);
    }
    ZTWString fill;
    int16_t none = -1;
    double tint = 0;
    ASSERT_EQ(InLayObjUtils::GetFillColor(picture.placedRef, fill, none, tint, 0), 0);
    EXPECT_TRUE(fill == ZTWString(u"Teal"));
    EXPECT_NE(InDocUtils::FindSwatchByName(doc, u"Teal", 0), kInvalidUID);
    EXPECT_DOUBLE_EQ(InLayObjUtils::GetStrokeWeight(picture.placedRef), 2.5);
    UID dots = kInvalidUID;
    ClassID dotsClass = kInvalidClass;
    // Nonzero means found here, unlike the neighbouring calls that return 0 on success. The UID is
    // kept to compare with the style the item holds later.
    EXPECT_NE(InDocUtils::GetStrokeType(doc, u"Dots", dots, dotsClass, 0), 0);
    EXPECT_NE(dots, kInvalidUID);
    // The document's dump holds the placed items and the link.
    const std::string dump = host.Dump(doc);
    EXPECT_NE(dump.find("RasterImage"), std::string::npos);

    // Values equal to the items' own run no command.
    const int32_t placed = Steps();
    // Built afresh from the same numbers, so the match has to come from comparing values and not
    // from sharing an object.
    InGraphicAttribute same;
    InColorData teal;
    teal.SetColorSpace(InColorData::kSpaceCMYK);
    for (const double v : {0.8, 0.0, 0.3, 0.1})
        ASSERT_EQ(teal.AddValue(v), 0);
    ASSERT_EQ(same.SetFillColor(u"Teal", teal), 0);
    ASSERT_EQ(same.SetStrokeWeight(2.5), 0);
    // This runs outside any sequence, so a command would show up as an undo step of its own.
    EXPECT_EQ(InGraphicAttribute::PutIntoDoc(picture.placedRef, same, nullptr, nullptr), 0);
    EXPECT_EQ(Steps(), placed);
    // The whole stored set again: the dash style, now found in the document under its name, goes
    // with its own class, which differs from the defined class the item holds it under.
    EXPECT_EQ(InGraphicAttribute::PutIntoDoc(picture.placedRef, picture.attributes, nullptr, nullptr), 0);
    EXPECT_EQ(Steps(), placed + 1);
    UID held = kInvalidUID;
    {
        hostsim::GraphicValue v;
        ASSERT_TRUE(hostsim::ReadGraphicValue(doc, U(picture.placedRef), 0x6E6E, v));
        held = v.uid;
    }
    // The item refers to the style already in the document and not to a second one of the same
    // name.
    EXPECT_EQ(held, dots);
    // Takes back the extra step so that the following counts start from the placement again.
    ASSERT_TRUE(host.Undo(doc));
    ASSERT_EQ(Steps(), placed);
    // The five text options compared with the frame's; reals within 1e-8 count as equal. The
    // inset is written as stored, so only its command runs.
    {
        InTextFrame options = InTextFrame();
        options.firstLineOffsetMethod = 2;
        // Off by half the tolerance, once above and once below, so both values still count as
        // equal to the frame's 3 and 5.
        options.minFirstLineOffset = 3 + 0.5e-8;
        options.verticalJustification = 1;
        options.maxVerticalJustificationSpacing = 5 - 0.5e-8;
        options.ignoreTextWrap = 1;
        options.inset = text.textFrame.inset;
        const std::string before = hostsim::HostTextOptions::Dump(doc, U(text.placedRef));
        EXPECT_EQ(InTextFrameUtils::PutIntoDoc(options, text.placedRef), 0);
        EXPECT_EQ(Steps(), placed + 1);
        // The step was added, yet the frame's options read the same as before it.
        EXPECT_EQ(hostsim::HostTextOptions::Dump(doc, U(text.placedRef)), before);
        ASSERT_TRUE(host.Undo(doc));
        ASSERT_EQ(Steps(), placed);
    }

    // One undo takes everything away, the new swatch and style with it.
    ASSERT_TRUE(host.Undo(doc));
    EXPECT_EQ(Layout::GetChildren(doc, layer), (std::vector<UID>{anchor}));
    EXPECT_EQ(InDocUtils::FindSwatchByName(doc, u"Teal", 0), kInvalidUID);
    // The stored value still holds its old handle after the undo, which makes it possible to ask
    // whether that UID is gone.
    EXPECT_FALSE(doc->IsValidUID(U(picture.placedRef)));
}

TEST_F(InLayObjUtilsPlacementTest, AMissingImageFileFailsThePlacementAndLeavesNothing) {
    // Tiff is not called here, so the file does not exist. The picture is the third value, so the
    // group and the text frame come before it and have to vanish with the abort.
    std::vector<InPageItem> values = Layout(folder.Local("gone.tif"));
    const int32_t steps = Steps();
    EXPECT_EQ(Place(values), 0x7000D);
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(Layout::GetChildren(doc, layer), (std::vector<UID>{anchor}));
    EXPECT_EQ(InDocUtils::FindSwatchByName(doc, u"Teal", 0), kInvalidUID);
}

} // namespace in_lay_obj_utils_placement_test
