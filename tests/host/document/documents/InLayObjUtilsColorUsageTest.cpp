/*
 * Checks how the colours and effects of a page item are rated as level 0, 1 or 2 against a list of
 * colour names, and how recolouring brings an item down to a wanted level. UsageDoc supplies a
 * plain frame with swatches, PictureDoc a frame with a placed picture and a host that can store
 * slugs. The tests write graphic attributes straight onto the item, run the routine and read the
 * attributes, the picture, the slug or the undo steps back. The last tests go through the facade
 * calls, which depend on slots being filled for as long as the test runs.
 */
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

#include <string>

#include "base/core/container/LBArray2.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/values/graphics/InXPGraphicAttribute.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/runtime/ClassTable.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/ImageFiles.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace in_lay_obj_utils_color_usage_test {

using hostsim::GraphicValue;

// The members build on one another in declaration order: the document needs the host, and the
// frame and swatches need the document. Moving db above host, or frame above db, would use a
// member before it is initialised.
struct UsageDoc {
    testsupport::ScopedSlot<InXPGraphicAttributePutFn> listWriter{InXPGraphicAttributePutSlot, InWriteAttributeList};
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    IDataBase *db = host.NewDocument("Colours");
    UID frame = host.Frame(db, host.LayerOf(db), PMRect(10, 10, 110, 60));
    UID red = hostsim::Swatches::AddColor(db, u"Red", 5, {1, 0, 0});
    UID black = hostsim::Swatches::BuiltIn(db, u"Black");
    UID none = hostsim::Swatches::BuiltIn(db, u"None");
    LBArray2 names;

    // Black is the one listed name to begin with, so black counts as listed and red as foreign
    // until a test adds Red.
    UsageDoc() { EXPECT_EQ(names.Add(ZTWString(u"Black"), 1), 0); }
    IxUIDRef Item() const { return UIDRefToIxUIDRef(UIDRef(db, frame)); }
    // Writes the swatch and its tint as two separate attributes, the first through uid and the
    // second through real. The assertions leave just this helper when they fail, so the calling
    // test carries on.
    void Colour(ClassID colour, UID swatch, ClassID tintClass, double tint) {
        GraphicValue v;
        v.uid = swatch;
        ASSERT_TRUE(hostsim::SetGraphicValue(db, frame, colour, v));
        GraphicValue t;
        t.real = tint;
        ASSERT_TRUE(hostsim::SetGraphicValue(db, frame, tintClass, t));
    }
    // EXPECT is used because a gtest ASSERT returns without a value and cannot stand in a function
    // that returns one; after a failed read the value may be no more than its default.
    GraphicValue Value(ClassID cls) const {
        GraphicValue v;
        EXPECT_TRUE(hostsim::ReadGraphicValue(db, frame, cls, v));
        return v;
    }
    // The -1 is no valid level, so a call that answers 0 without writing its result shows up in
    // the comparison.
    int32_t Level() const {
        int32_t level = -1;
        EXPECT_EQ(InLayObjDocUtils::GetGraphicColorUsage(Item(), names, level), 0);
        return level;
    }
    // Effects as the list writer gives them to the item.
    void Effects(std::initializer_list<std::pair<int32_t, int32_t>> shorts,
                 std::initializer_list<std::pair<int32_t, int32_t>> longs) {
        InXPGraphicAttribute list;
        // The values arrive as 32-bit numbers to keep the call sites short and are narrowed here,
        // so a short effect must fit into 16 bits.
        for (const auto &[cls, v] : shorts)
            ASSERT_EQ(list.SetShortAttribute(cls, static_cast<int16_t>(v)), 0);
        for (const auto &[cls, v] : longs)
            ASSERT_EQ(list.SetLongAttribute(cls, v), 0);
        ASSERT_EQ(InXPGraphicAttribute::PutIntoDoc(Item(), list, nullptr, nullptr), 0);
    }
};

TEST(InLayObjUtilsColorUsageTest, LevelsFromColoursTintsAndEffects) {
    // Swatches are named by pointers to members because their UIDs exist only once a UsageDoc has
    // been built, which happens anew for each case.
    struct Case {
        UID UsageDoc::*fill;
        double fillTint;
        UID UsageDoc::*stroke;
        int16_t shadow;
        int32_t level;
    };
    // The strongest finding decides the level: a red fill with a listed black stroke gives 2, not
    // 1. A tint of -1 rates like 100 for black, while 50 makes the same swatch foreign.
    const Case cases[] = {
        {&UsageDoc::none, -1, &UsageDoc::none, 0, 0},   // nothing coloured
        {&UsageDoc::black, 100, &UsageDoc::none, 0, 1}, // plain black
        {&UsageDoc::black, -1, &UsageDoc::none, 0, 1},
        {&UsageDoc::black, 50, &UsageDoc::none, 0, 2}, // a tint of black is foreign
        {&UsageDoc::red, -1, &UsageDoc::black, 0, 2},  // a colour not in the list
        {&UsageDoc::none, -1, &UsageDoc::none, 1, 2},  // a drop shadow switched on
        {&UsageDoc::black, -1, &UsageDoc::none, 0, 1}, // a shadow listed but off
    };
    for (const Case &c : cases) {
        // The pointer difference is the index of the case, 0 for the first row, and names the
        // failing row in the output.
        SCOPED_TRACE(&c - cases);
        // A new document for each row keeps attributes of the previous one from raising the level.
        UsageDoc doc;
        doc.Colour(0x6E68, doc.*c.fill, 0x6E69, c.fillTint);
        doc.Colour(0x6E64, doc.*c.stroke, 0x6E66, -1);
        // The shadow attribute is written even when its value is 0, so the rows with 0 also prove
        // that an effect which is present but off does not count.
        doc.Effects({{0x1084D, c.shadow}}, {});
        EXPECT_EQ(doc.Level(), c.level);
    }
    // The same red with Red in the list is listed.
    UsageDoc listed;
    // Adding the name alone takes a red fill from level 2 to level 1; nothing on the item differs
    // from a foreign red.
    ASSERT_EQ(listed.names.Add(ZTWString(u"Red"), 2), 0);
    listed.Colour(0x6E68, listed.red, 0x6E69, -1);
    EXPECT_EQ(listed.Level(), 1);
}

TEST(InLayObjUtilsColorUsageTest, RecolouringChangesTheForeignSlotsOnlyAndNothingAtTheWantedLevel) {
    UsageDoc doc;
    // Three slots are filled: a foreign red, a listed black, and a black at 30 percent that counts
    // as foreign. Lowering to level 1 must touch the first and third and spare the second.
    doc.Colour(0x6E68, doc.red, 0x6E69, -1);
    doc.Colour(0x6E64, doc.black, 0x6E66, -1);
    doc.Colour(0x6E89, doc.black, 0x6E8A, 30);
    ASSERT_EQ(doc.Level(), 2);
    // The item already stands at level 2, so asking for 2 must return 0 and leave the undo count
    // alone.
    const int32_t steps = hostsim::CommandProcessor::Get().CountUndoSteps(doc.db);
    EXPECT_EQ(InLayObjDocUtils::SetGraphicColorUsage(doc.Item(), doc.names, 2, 0), 0);
    EXPECT_EQ(hostsim::CommandProcessor::Get().CountUndoSteps(doc.db), steps);
    EXPECT_EQ(InLayObjDocUtils::SetGraphicColorUsage(doc.Item(), doc.names, 1, 0), 0);
    // Foreign colours are replaced by the None swatch, not by a listed colour such as Black.
    EXPECT_EQ(doc.Value(0x6E68).uid, doc.none);
    EXPECT_EQ(doc.Value(0x6E89).uid, doc.none) << "a 30 % tint of black is foreign";
    EXPECT_EQ(doc.Value(0x6E64).uid, doc.black) << "the listed stroke stays";
    EXPECT_EQ(doc.Level(), 1);
    // From level 1 to 0 the listed colours go.
    EXPECT_EQ(InLayObjDocUtils::SetGraphicColorUsage(doc.Item(), doc.names, 0, 0), 0);
    EXPECT_EQ(doc.Value(0x6E64).uid, doc.none);
    EXPECT_EQ(doc.Level(), 0);
    // A single undo takes back the last recolouring, so the stroke that went from Black to None is
    // Black again.
    ASSERT_TRUE(doc.host.Undo(doc.db));
    EXPECT_EQ(doc.Value(0x6E64).uid, doc.black);
}

TEST(InLayObjUtilsColorUsageTest, EffectsOfEveryListAreResetToTheirDefaults) {
    UsageDoc doc;
    // A fill, a stroke and a content effect, and one of the object as a whole (0x1081A).
    doc.Effects({{0x1084D, 1}, {0x1EB07, 1}}, {{0x1081A, 5}, {0x10895, 2}});
    // No colour was set on the frame, so the level of 2 comes from the effects alone.
    ASSERT_EQ(doc.Level(), 2);
    EXPECT_EQ(InLayObjDocUtils::SetGraphicColorUsage(doc.Item(), doc.names, 0, 0), 0);
    // The four attributes were set to 1, 1, 5 and 2 and must all read 0 afterwards; one left over
    // would mean that its list was not reset.
    for (const ClassID cls : {0x1084D, 0x1EB07, 0x1081A, 0x10895})
        EXPECT_EQ(doc.Value(cls).number, 0) << std::hex << cls;
    EXPECT_EQ(doc.Level(), 0);
}

TEST(InLayObjUtilsColorUsageTest, AnItemWhoseEffectsCannotBeListedKeepsTheLevelOfItsColours) {
    UsageDoc doc;
    // An item class with graphic attributes but no list of its graphic style's attributes.
    constexpr ClassID kBareItem = 0x7F121F;
    // The class is added to this host alone and carries a single interface, the one that holds
    // graphic attributes. That is enough to store a fill, but gives the rating no effects to go
    // through.
    hostsim::ClassEdit bare;
    bare.cls = kBareItem;
    bare.name = "BareGraphicItem";
    bare.interfaces = {{IGraphicStyleState::kDefaultIID, hostid::kImpl_7F0E50}};
    doc.host.Host().Classes().Apply(bare, 0);
    const UID item = doc.db->NewUID(kBareItem);
    GraphicValue red;
    red.uid = doc.red;
    ASSERT_TRUE(hostsim::SetGraphicValue(doc.db, item, 0x6E68, red));
    // The call must still succeed, and the 2 can come only from the red fill: effects that cannot
    // be listed are no error and do not hide the colours.
    int32_t level = -1;
    EXPECT_EQ(InLayObjDocUtils::GetGraphicColorUsage(UIDRefToIxUIDRef(UIDRef(doc.db, item)), doc.names, level), 0);
    EXPECT_EQ(level, 2);
}

// A frame holding a picture, in a host that knows the plug-in's record classes for slugs.
struct PictureDoc {
    // The storage host comes first because the document, the frame and the layer lookup all go
    // through its driver. The temporary folder is a member, so the picture file stays on disk
    // while the test runs.
    storagetest::StorageHost storage;
    IDataBase *db = storage.driver.NewDocument("Picture");
    UID frame = storage.driver.Frame(db, storage.driver.LayerOf(db), PMRect(10, 10, 110, 60));
    testsupport::TempFolder folder{"gread75"};
    LBArray2 names;

    PictureDoc() {
        const std::string file = folder.Local("picture.tif");
        hosttest::WriteTiff(file, 40, 20, 72);
        std::string why;
        // A constructor cannot use gtest's ASSERT macros, so a failed placement is reported with
        // its reason and the test goes on without a picture.
        EXPECT_NE(hostsim::HostImages::MakeContent(db, file, frame, why), kInvalidUID) << why;
        EXPECT_EQ(names.Add(ZTWString(u"Black"), 1), 0);
    }
    IxUIDRef Item() const { return UIDRefToIxUIDRef(UIDRef(db, frame)); }
    bool HasSlug() const {
        IxBldSlug slug;
        // GetSlug answers 1 when it found a slug; other answers, failures included, count as
        // having none.
        return InSlugUtils::GetSlug(Item(), slug) == 1;
    }
};

TEST(InLayObjUtilsColorUsageTest, APictureAndItsSlugGoOnlyWhenAskedFor) {
    for (const int32_t removePicture : {0, 1}) {
        SCOPED_TRACE(removePicture);
        PictureDoc doc;
        IxBldSlug slug(42, 1);
        ASSERT_EQ(InSlugUtils::SetSlug(doc.Item(), slug), 0);
        GraphicValue red;
        red.uid = hostsim::Swatches::AddColor(doc.db, u"Red", 5, {1, 0, 0});
        ASSERT_TRUE(hostsim::SetGraphicValue(doc.db, doc.frame, 0x6E68, red));
        // Makes sure that the picture is there first, otherwise finding none after the call would
        // prove nothing.
        ASSERT_EQ(InLayObjUtils::HasGraphicContent(doc.Item()), 1);
        EXPECT_EQ(InLayObjDocUtils::SetGraphicColorUsage(doc.Item(), doc.names, 0, removePicture), 0);
        GraphicValue fill;
        ASSERT_TRUE(hostsim::ReadGraphicValue(doc.db, doc.frame, 0x6E68, fill));
        // The fill is cleared in both rounds; the flag decides about the picture and its slug, not
        // about the colours.
        EXPECT_EQ(fill.uid, hostsim::Swatches::BuiltIn(doc.db, u"None"));
        EXPECT_EQ(InLayObjUtils::HasGraphicContent(doc.Item()), removePicture ? 0 : 1);
        EXPECT_EQ(doc.HasSlug(), removePicture == 0);
    }
}

TEST(InLayObjUtilsColorUsageTest, ARecolourCommandWithoutItsListChangesNothing) {
    PictureDoc doc;
    IxBldSlug slug(42, 1);
    ASSERT_EQ(InSlugUtils::SetSlug(doc.Item(), slug), 0);
    GraphicValue red;
    red.uid = hostsim::Swatches::AddColor(doc.db, u"Red", 5, {1, 0, 0});
    ASSERT_TRUE(hostsim::SetGraphicValue(doc.db, doc.frame, 0x6E68, red));
    GraphicValue shadow;
    shadow.number = 1;
    // The shadow is set directly on the item, since this fixture does not fill the list writer's
    // slot that UsageDoc uses.
    ASSERT_TRUE(hostsim::SetGraphicValue(doc.db, doc.frame, 0x1084D, shadow));
    // Dropped after the setup, so that colour, effect and slug are in place before the recolour
    // command loses its list.
    doc.storage.driver.DropInterface(hostid::kClass_6E4D, IGraphicAttrCmdList::kDefaultIID);
    // The expected answer is 0 although nothing changes, so a caller cannot tell from the code
    // that the recolouring did not happen. The reads below check fill, effect, picture and slug
    // one by one.
    EXPECT_EQ(InLayObjDocUtils::SetGraphicColorUsage(doc.Item(), doc.names, 0, 1), 0);
    GraphicValue v;
    ASSERT_TRUE(hostsim::ReadGraphicValue(doc.db, doc.frame, 0x6E68, v));
    EXPECT_EQ(v.uid, red.uid);
    ASSERT_TRUE(hostsim::ReadGraphicValue(doc.db, doc.frame, 0x1084D, v));
    EXPECT_EQ(v.number, 1) << "the effects stay as they are";
    EXPECT_EQ(InLayObjUtils::HasGraphicContent(doc.Item()), 1);
    EXPECT_TRUE(doc.HasSlug());
}

TEST(InLayObjUtilsColorUsageTest, WithoutTheTransparencyUtilitiesThePictureStays) {
    PictureDoc doc;
    // Before anything asks for the utilities, so that they are made without it.
    doc.storage.driver.DropInterface(hostsim::kUtilitiesClass, IGraphicAttrListRoutines::kDefaultIID);
    IxBldSlug slug(42, 1);
    ASSERT_EQ(InSlugUtils::SetSlug(doc.Item(), slug), 0);
    GraphicValue red;
    red.uid = hostsim::Swatches::AddColor(doc.db, u"Red", 5, {1, 0, 0});
    ASSERT_TRUE(hostsim::SetGraphicValue(doc.db, doc.frame, 0x6E68, red));
    // Level 0 with picture removal is the strongest request there is, and still picture and slug
    // must both survive; a slug cleared without its picture would leave the two out of step.
    EXPECT_EQ(InLayObjDocUtils::SetGraphicColorUsage(doc.Item(), doc.names, 0, 1), 0);
    EXPECT_EQ(InLayObjUtils::HasGraphicContent(doc.Item()), 1);
    EXPECT_TRUE(doc.HasSlug());
}

TEST(InLayObjUtilsColorUsageTest, OnlyAPictureWithAnImageSlugIsRemoved) {
    PictureDoc doc;
    // Without a slug the call answers 0 and leaves the picture alone, so the return code does not
    // say whether a picture was removed.
    EXPECT_EQ(InLayObjUtils::RefreshImageContent(doc.Item()), 0);
    EXPECT_EQ(InLayObjUtils::HasGraphicContent(doc.Item()), 1);
    IxBldSlug slug(7, 1);
    ASSERT_EQ(InSlugUtils::SetSlug(doc.Item(), slug), 0);
    ASSERT_TRUE(doc.HasSlug());
    // With an image slug on the frame the same call takes the picture out and does not place a new
    // one.
    EXPECT_EQ(InLayObjUtils::RefreshImageContent(doc.Item()), 0);
    EXPECT_EQ(InLayObjUtils::HasGraphicContent(doc.Item()), 0);
    EXPECT_TRUE(doc.HasSlug()) << "the slug is the caller's to clear";
    ASSERT_TRUE(doc.storage.driver.Undo(doc.db));
    EXPECT_EQ(InLayObjUtils::HasGraphicContent(doc.Item()), 1);
}

TEST(InLayObjUtilsColorUsageTest, TheFrameTestsAnswerPerPageItemClass) {
    PictureDoc doc;
    testsupport::ScopedSlot<IxLayObjFacadeHost> layObj{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    const UID layer = doc.storage.driver.LayerOf(doc.db);
    // The picture is the frame's child. Taking the front relies on the placement in the fixture
    // having worked, as the list would be empty otherwise.
    const UID picture = hostsim::HostLayout::GetChildren(doc.db, doc.frame).front();
    // The three numbers are the expected answers of GetHostClass, GetHostClassWrap and
    // FrameHoldsImage in that order. An empty graphic frame gives 1, 0, 0, so being a graphic
    // frame and holding an image are separate questions.
    struct Case {
        const char *what;
        UID item;
        int32_t graphic, secondKind, holdsImage;
    } cases[] = {
        {"frame with a picture", doc.frame, 1, 0, 1},
        {"empty graphic frame", doc.storage.driver.Frame(doc.db, layer, PMRect(200, 10, 300, 60)), 1, 0, 0},
        {"text frame", doc.storage.driver.TextFrame(doc.db, layer, PMRect(400, 10, 500, 60)), 0, 0, 0},
        {"unassigned frame",
         doc.storage.driver.Frame(doc.db, layer, PMRect(600, 10, 700, 60), hostsim::kUnassignedContent), 0, 1, 0},
        {"the picture itself", picture, 0, 0, 0},
        {"no item", kInvalidUID, 0, 0, 0},
    };
    for (const Case &c : cases) {
        const IxUIDRef item = UIDRefToIxUIDRef(UIDRef(doc.db, c.item));
        EXPECT_EQ(IxLayObjUtils::GetHostClass(item), c.graphic) << c.what;
        EXPECT_EQ(IxLayObjUtils::GetHostClassWrap(item), c.secondKind) << c.what;
        EXPECT_EQ(IxUIDRefUtils::FrameHoldsImage(item), c.holdsImage) << c.what;
    }
    // These guards empty the slots filled above. Being declared later they are destroyed first, so
    // the slots are unwound in reverse order at the end of the test.
    testsupport::ScopedSlot<IxLayObjFacadeHost> noLayObj{IxLayObjFacadeSlot};
    testsupport::ScopedSlot<IxPagesFacadeHost> noPages{IxPagesFacadeSlot};
    // The same frame answered 1 to both questions above; with empty slots they answer 0, while
    // RemoveImage reports an error and leaves the picture in place.
    EXPECT_EQ(IxLayObjUtils::GetHostClass(doc.Item()), 0);
    EXPECT_EQ(IxUIDRefUtils::FrameHoldsImage(doc.Item()), 0);
    EXPECT_NE(IxUIDRefUtils::RemoveImage(doc.Item()), 0);
    EXPECT_EQ(InLayObjUtils::HasGraphicContent(doc.Item()), 1);
}

TEST(InLayObjUtilsColorUsageTest, RemovingTheImageTakesPictureAndSlugInOneUndoStep) {
    PictureDoc doc;
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    IxBldSlug slug(16100001, 1);
    ASSERT_EQ(InSlugUtils::SetSlug(doc.Item(), slug), 0);
    const int32_t steps = hostsim::CommandProcessor::Get().CountUndoSteps(doc.db);
    EXPECT_EQ(IxUIDRefUtils::RemoveImage(doc.Item()), 0);
    EXPECT_EQ(InLayObjUtils::HasGraphicContent(doc.Item()), 0);
    EXPECT_FALSE(doc.HasSlug());
    // Picture and slug go together as one step, so a user's single undo can never bring back one
    // without the other.
    EXPECT_EQ(hostsim::CommandProcessor::Get().CountUndoSteps(doc.db), steps + 1);
    // A frame without picture: nothing done, nothing to undo.
    EXPECT_EQ(IxUIDRefUtils::RemoveImage(doc.Item()), 0);
    EXPECT_EQ(hostsim::CommandProcessor::Get().CountUndoSteps(doc.db), steps + 1);
    ASSERT_TRUE(doc.storage.driver.Undo(doc.db));
    EXPECT_EQ(InLayObjUtils::HasGraphicContent(doc.Item()), 1);
    IxBldSlug back;
    // Comparing the key shows that the undo restored the stored slug itself, not merely some slug
    // on the frame.
    ASSERT_EQ(InSlugUtils::GetSlug(doc.Item(), back), 1);
    EXPECT_EQ(back.GetImageKey(), 16100001);
}

} // namespace in_lay_obj_utils_color_usage_test
