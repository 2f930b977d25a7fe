// A placed component's page items read back into its layout object on the headless host, with a
// foreign item taken out first, and a component's overflowing text frame grown until its text
// fits, within its largest size.
#include "app/contracts/IModSectionColor.h"
#include "base/core/misc/ZTRealRect.h"
#include "datamodel/komData.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/BriefingSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "modules/components/ModComp.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/values/text/IxStyleInImpl.h"
#include "ix/objects/IxStyle.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ObjectModelSlots.h"
#include "tests/support/TestText.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SectionColorModuleDouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace comp_layout_host_test {

using storagetest::StorageHost;

// Each test gets its own host, document and layer. Tests build page items through host.driver,
// which works with bare UIDs, then call the module or the Ix helpers, which take IxUIDRef handles;
// H bridges the two. Expected results are read back from the document or from the layout object
// the module filled.
class CompLayoutHostTest : public testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so tests may use doc and layer
    // without checking them again.
    void SetUp() override {
        doc = host.driver.NewDocument("layouts");
        ASSERT_NE(doc, nullptr);
        layer = host.driver.LayerOf(doc);
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    // The document's own handle is that of its root UID. This dereferences doc, so it can be
    // called only after SetUp.
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    // Marks an item as belonging to a component. The fixed 2 matches the second number of the keys
    // the tests ask with, such as komKeyObj(60, 2), and type must equal the type passed to the
    // module call for the item to count as the component's own. A failed ASSERT leaves only this
    // helper: the test is marked as failed but runs on.
    void Slug(UID item, int32_t component, int16_t type) {
        KomSlug slug(component, 77, 2, 0, type, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(item), slug), 0);
    }
    // Returns 1 when the frame's story does not fit and 0 when it does. The position that the call
    // also reports is dropped.
    int32_t Overflows(UID frame) {
        int32_t first = -1;
        return IxTextUtils::GetOverflowState(H(frame), &first);
    }
    double Height(UID frame) {
        ZTRealRect bounds;
        EXPECT_EQ(IxLayObjUtils::GetPasteboardBounds(H(frame), bounds), 0);
        return bounds.bottom - bounds.top;
    }

    // Members are built from top to bottom and destroyed in reverse. The host therefore outlives
    // everything below it, and components is created with the slots and the host kind already set.
    // A new slot that the module depends on belongs above components.
    StorageHost host;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ObjectModelSlots objects;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    ModComp components;
    // Null until SetUp has run, as is the layer below it; the document is made by host.driver and
    // is not deleted here.
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
};

// The list goes in with two entries, the group of component 60 and a loose frame of component 61.
// The group must come back as one page item with two members, and with one story, since only the
// text frame was given text.
TEST_F(CompLayoutHostTest, TheComponentsItemsAreReadWithoutTheLooseItemOfAnotherComponent) {
    const UID frame = host.driver.TextFrame(doc, layer, PMRect(40, 60, 240, 110));
    ASSERT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, frame), u"Fresh strawberries"));
    const UID picture = host.driver.Frame(doc, layer, PMRect(40, 120, 240, 270));
    const UID group = host.driver.Group(doc, {frame, picture});
    const UID foreign = host.driver.Frame(doc, layer, PMRect(300, 120, 400, 270));
    Slug(frame, 60, 2);
    Slug(picture, 60, 2);
    Slug(foreign, 61, 3);
    IxUIDRefList list;
    ASSERT_EQ(list.Add(H(group)), 0);
    ASSERT_EQ(list.Add(H(foreign)), 0);
    IxLayObj layout(1);
    // Starts at -1, a value neither expected result uses, so a call that leaves it untouched
    // cannot pass.
    int32_t firstPage = -1;
    ASSERT_EQ(components.ReadComponentLayout(nullptr, komKeyObj(60, 2), 2, list, layout, firstPage, 0, Doc(), 0), 0);
    // The counts are visible only on the host's implementation class. The cast is unchecked, so it
    // relies on the layout holding that kind of value; the next line guards only against null.
    auto *value = static_cast<IxLayObjInImpl *>(layout.GetImpl());
    ASSERT_NE(value, nullptr);
    ASSERT_EQ(value->pageItems.GetCount(), 1) << "the group alone";
    EXPECT_EQ(value->pageItems.GetAt(0)->members.GetCount(), 2);
    EXPECT_EQ(value->stories.GetCount(), 1);
    EXPECT_EQ(firstPage, 1);
    // The call edits the caller's list in place, so the list itself is searched for the foreign
    // UID afterwards.
    std::vector<UID> read;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        read.push_back(IxUIDRefToUIDRef(*list.GetAt(i)).GetUID());
    EXPECT_EQ(std::find(read.begin(), read.end(), foreign), read.end()) << "the other component's item stays out";

    // The layout and firstPage are reused on purpose. They still hold the group and page 1, so
    // this shows that an empty list succeeds, clears the old content and sets the page back to 0.
    IxUIDRefList none;
    EXPECT_EQ(components.ReadComponentLayout(nullptr, komKeyObj(60, 2), 2, none, layout, firstPage, 0, Doc(), 0), 0);
    EXPECT_EQ(firstPage, 0);
    EXPECT_TRUE(layout.IsEmpty());
}

// The section-colour module as the layout read meets it: the element's own swatch goes back under
// its section swatch for the component it was asked about, when read back to be saved.
class SectionSwatches : public IxModule, public testsupport::SectionColorModuleDouble {
public:
    SectionSwatches() : IxModule(1049) {
        EXPECT_EQ(handler.AddReplacement(IxLayObjReplaceHandler::ColorKind, u"Pumpkin orange", u"Section 1"), 0);
    }
    // Notes each request as component and direction, for example "60 0", and lends out its own
    // handler. The pointer is valid only while this object lives.
    IxLayObjReplaceHandler *GetReplaceHandler(const IxUIDRef &, const komKeyObj &component,
                                              int32_t direction) override {
        asked.push_back(std::to_string(component.komkeyi) + " " + std::to_string(direction));
        return &handler;
    }
    IxLayObjReplaceHandler handler;
    // One entry per request, in order. An empty log proves the module was not consulted at all,
    // which the swatch name alone could not show.
    std::vector<std::string> asked;
};

// Kept at namespace scope so that the lambda put into the session data can read it without
// capturing anything. It is null except while the test below points it at its local manager.
IxModuleManager *g_colourModules = nullptr;

// With the section-colour flag the items' swatches are read through the module's replacements;
// without it, or without the module, they keep their names.
TEST_F(CompLayoutHostTest, TheSectionColourFlagReadsTheElementsSwatchesUnderTheirSectionSwatches) {
    // The colour attribute as the host's reader makes it.
    testsupport::ScopedSlot<IxAttributeMaker> colourAttributes{InAttributeColorMakerSlot, MakeInAttributeColor};
    const UID frame = host.driver.Frame(doc, layer, PMRect(40, 60, 240, 110));
    // The swatch carries the very name that SectionSwatches registers for replacement; with any
    // other name the handler would find nothing to swap.
    const UID orange = hostsim::Swatches::AddColor(doc, u"Pumpkin orange", 5, {1, 0.5, 0});
    hostsim::GraphicValue fill;
    fill.uid = orange;
    ASSERT_TRUE(hostsim::SetGraphicValue(doc, frame, 0x6E68, fill));
    Slug(frame, 60, 3);
    IxModuleManager modules;
    // Starts from a copy of the current session data, so that only the module manager changes and
    // the other entries stay as they were.
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_colourModules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    g_colourModules = &modules;
    // Reads the frame into a fresh layout with the given flag and returns its fill swatch name. If
    // the layout does not hold exactly one page item, the name stays empty and the caller's
    // comparison fails, so no null or missing item is touched.
    const auto fillOf = [&](int32_t flag) {
        IxUIDRefList list(H(frame));
        IxLayObj layout(1);
        int32_t firstPage = 0;
        EXPECT_EQ(components.ReadComponentLayout(nullptr, komKeyObj(60, 2), 3, list, layout, firstPage, 0, Doc(), flag),
                  0);
        auto *value = static_cast<IxLayObjInImpl *>(layout.GetImpl());
        ZTWString name;
        if (value && value->pageItems.GetCount() == 1)
            EXPECT_TRUE(value->pageItems.GetAt(0)->attributes.GetFillColor(name));
        return testsupport::Narrow(name);
    };
    // Run before the module exists: the flag is set, but with nobody to ask the swatch keeps its
    // own name.
    EXPECT_EQ(fillOf(1), "Pumpkin orange") << "no module";
    {
        // Nothing hands this object to the manager explicitly; building it while g_colourModules
        // is set is what lets the read find it. The inner scope destroys it before the manager
        // goes away.
        SectionSwatches colours;
        // Flag 0 is tried first, while the log is still empty. After the flag 1 read below, the
        // log must hold exactly one entry, so a single read asks once.
        EXPECT_EQ(fillOf(0), "Pumpkin orange");
        EXPECT_TRUE(colours.asked.empty());
        EXPECT_EQ(fillOf(1), "Section 1");
        EXPECT_EQ(colours.asked, std::vector<std::string>{"60 0"});
    }
    // The manager is a local of this test, so the pointer must not outlive it. After the pointer
    // is set only EXPECT checks follow, which do not return early, so this line is reached even
    // when a check fails.
    g_colourModules = nullptr;
}

// The seventh argument of ReadComponentLayout is 1 here and 0 in the other reads; it asks for the
// briefings.
TEST_F(CompLayoutHostTest, WithBriefingsEveryItemOfTheLayoutCarriesItsBriefing) {
    const UID frame = host.driver.TextFrame(doc, layer, PMRect(40, 60, 240, 110));
    ASSERT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, frame), u"Fresh strawberries"));
    Slug(frame, 62, 1);
    IxUIDRefList list(H(frame));
    IxLayObj layout(1);
    int32_t firstPage = 0;
    ASSERT_EQ(components.ReadComponentLayout(nullptr, komKeyObj(62, 2), 1, list, layout, firstPage, 1, Doc(), 0), 0);
    IxUIDRefList listed;
    ASSERT_EQ(layout.GetPageItemRefs(listed, -1), 0);
    ASSERT_EQ(listed.GetCount(), 1);
    BriefingSlug briefing;
    // GetSlug answers 1 when the item has a slug of this kind, unlike the calls around it, where 0
    // means success.
    EXPECT_EQ(layout.GetSlug(*listed.GetAt(0), briefing), 1) << "the item carries a briefing";
    EXPECT_FALSE(briefing.IsDefault()) << "the frame's text gave the briefing";
}

// One flat group of three goes in. Afterwards a and b form an inner group, and that group and the
// foreign item share an outer one.
TEST_F(CompLayoutHostTest, AForeignItemInTheComponentsGroupLeavesItAndBothAreGroupedAgain) {
    const UID a = host.driver.Frame(doc, layer, PMRect(0, 0, 50, 50));
    const UID b = host.driver.Frame(doc, layer, PMRect(60, 0, 110, 50));
    const UID foreign = host.driver.Frame(doc, layer, PMRect(120, 0, 170, 50));
    const UID group = host.driver.Group(doc, {a, b, foreign});
    Slug(a, 60, 2);
    Slug(b, 60, 2);
    Slug(foreign, 61, 2);
    IxUIDRefList list(H(group));
    // The list is rewritten in place: its single entry was the group of three and must end up as
    // the group holding only a and b.
    ASSERT_EQ(components.SeparateComponentItems(komKeyObj(60, 2), 2, list), 0);
    IxUIDRefList members;
    IxLayObjUtils::ExpandItems(list, members, 1);
    std::vector<UID> own;
    for (int32_t i = 0; i < members.GetCount(); ++i)
        own.push_back(IxUIDRefToUIDRef(*members.GetAt(i)).GetUID());
    // Both sides are sorted because the order in which a group expands does not matter here, only
    // which items it holds.
    std::sort(own.begin(), own.end());
    std::vector<UID> expected{a, b};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(own, expected) << "the component's own members only";
    ASSERT_EQ(list.GetCount(), 1);
    // The null check is needed beside the comparison below: if both items had lost their group,
    // two null handles could compare equal.
    const IxUIDRef outer = IxLayObjUtils::GetParentGroup(H(foreign));
    EXPECT_FALSE(outer.IsNull()) << "the outer grouping stays";
    EXPECT_EQ(IxLayObjUtils::GetParentGroup(*list.GetAt(0)), outer);
}

// The headless host composes a resized frame's text again only when something damages it, so
// the text keeps overflowing here: the frame grows to its largest height and stops there.
TEST_F(CompLayoutHostTest, AnOverflowingFrameGrowsDownToItsLargestHeightAndNoFurther) {
    // Four times the text that needs some 60 points at this width: more than either largest height.
    std::u16string story;
    for (int i = 0; i < 4; ++i)
        story += u"Our strawberries grow in the open field and are picked by hand every morning, so they reach the "
                 u"shop ripe, sweet and full of flavour. ";
    // The limit is in millimetres while bounds are in points: 20 mm is about 56.7 points and 50 mm
    // about 141.7. The story needs around 240, so both limits are reached. Each round places a new
    // frame, so the second does not start from the first one's size.
    for (double largestMm : {20.0, 50.0}) {
        // Placed from a box, as placing does: a frame with its rectangular path.
        IxBox box;
        ASSERT_EQ(box.SetShape(ZTRealRect(0, 0, 200, 12), 1, 1), 0);
        IxUIDRef made;
        ASSERT_EQ(IxLayObjUtils::PutBox(Doc(), box, 0, 1, ZTRealPoint(40, 100), &made), 0);
        const UID frame = IxUIDRefToUIDRef(made).GetUID();
        ASSERT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, frame), story));
        // Without this the test would prove nothing, since a frame whose text fits has no reason
        // to grow.
        ASSERT_EQ(Overflows(frame), 1) << "the story does not fit at first";
        ZTRealRect before;
        ASSERT_EQ(IxLayObjUtils::GetPasteboardBounds(H(frame), before), 0);
        ASSERT_EQ(components.FitFrameToText(Doc(), H(frame), 2, 1, largestMm), 0);
        ZTRealRect after;
        ASSERT_EQ(IxLayObjUtils::GetPasteboardBounds(H(frame), after), 0);
        // The height comes out of a conversion from millimetres, so it gets a small tolerance. The
        // edges that must not move are compared far more strictly.
        EXPECT_NEAR(after.bottom - after.top, largestMm * 72.0 / 25.4, 1e-6) << largestMm;
        EXPECT_DOUBLE_EQ(after.top, before.top) << "method 2 keeps the top edge";
        EXPECT_DOUBLE_EQ(after.left, before.left);
        EXPECT_DOUBLE_EQ(after.right, before.right);
    }
}

// An oval keeps its size whatever the method; a rectangle keeps it with the methods that do not
// grow it down.
TEST_F(CompLayoutHostTest, AFrameOfAnotherShapeOrMethodKeepsItsSize) {
    // The last argument of SetShape is the shape: 2 here for the oval, 1 for the rectangle placed
    // in the test above.
    IxBox oval;
    ASSERT_EQ(oval.SetShape(ZTRealRect(0, 0, 100, 12), 1, 2), 0);
    IxUIDRef made;
    ASSERT_EQ(IxLayObjUtils::PutBox(Doc(), oval, 0, 1, ZTRealPoint(40, 100), &made), 0);
    const UID round = IxUIDRefToUIDRef(made).GetUID();
    // The same 100 by 12 points as the oval, so shape and method are what tell the cases apart,
    // not size.
    const UID rectangle = host.driver.TextFrame(doc, layer, PMRect(40, 200, 140, 212));
    struct Case {
        const char *name;
        UID frame;
        std::vector<int32_t> methods;
    };
    // Method 2 is left out for the rectangle because it does grow one down, as the test above
    // shows.
    const Case cases[] = {{"oval", round, {2, 4, 8}}, {"rectangle", rectangle, {4, 8}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            host.driver.SetStoryText(doc, host.driver.StoryOf(doc, c.frame), u"A story longer than the frame"));
        for (int32_t method : c.methods) {
            ZTRealRect before, after;
            // Measured again for each method, so a change made by one is not blamed on the next.
            ASSERT_EQ(IxLayObjUtils::GetPasteboardBounds(H(c.frame), before), 0);
            // Leaving a frame alone counts as success: the call must still return 0.
            ASSERT_EQ(components.FitFrameToText(Doc(), H(c.frame), method, 1, 50), 0) << method;
            ASSERT_EQ(IxLayObjUtils::GetPasteboardBounds(H(c.frame), after), 0);
            EXPECT_EQ(after, before) << method;
        }
    }
}

// Text fitting by point size on a fitting frame: each round the runs grow by the step back to the
// size of the paragraph style applied at them, and no further; an overflowing frame's runs shrink
// until the text fits.
class TextFittingHostTest : public CompLayoutHostTest {
protected:
    // The override goes to the character strand and the style to the paragraph strand. kPointSize
    // both creates the attribute and names its entry in the list.
    static constexpr ClassID kPointSize = 0x1B03, kCharacterStrand = 0x235, kParagraphStrand = 0x236;
    // Builds a list with the point size as its single entry, used both as a style's content and as
    // a direct override. If the attribute cannot be created, the check fails and the list comes
    // back empty.
    static AttributeBossList Size(double points) {
        AttributeBossList list;
        InterfacePtr<IAttrRealValue> a(static_cast<IAttrRealValue *>(
            GetObjectModelInstance()->CreateObject(kPointSize, IAttrRealValue::kDefaultIID)));
        EXPECT_TRUE(a);
        if (a) {
            a->SetRealValue(points);
            list.ApplyAttribute(a.get(), kPointSize);
        }
        return list;
    }
    // The story of a new frame, its paragraphs under a style of the size when one is given, then
    // every character set to the override size.
    UID Frame(const PMRect &bounds, const std::u16string &text, double styleSize, double override) {
        const UID frame = host.driver.TextFrame(doc, layer, bounds);
        const UID story = host.driver.StoryOf(doc, frame);
        EXPECT_TRUE(host.driver.SetStoryText(doc, story, text));
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(doc->Instantiate(story, ITextCommandMaker::kDefaultIID)));
        const int32_t length = static_cast<int32_t>(text.size());
        // A size of zero or less leaves the paragraphs under whatever style the new story already
        // has.
        if (styleSize > 0) {
            InterfacePtr<ITextStyleRoutines> maker(static_cast<ITextStyleRoutines *>(UtilsBoss::QueryUtils(0xCA15)));
            InterfacePtr<IStyleTablesHolder> workspace(
                static_cast<IStyleTablesHolder *>(doc->Instantiate(doc->GetRootUID(), IStyleTablesHolder::kDefaultIID)));
            const AttributeBossList own = Size(styleSize);
            UID style = kInvalidUID;
            EXPECT_EQ(maker->CreateParagraphStyle(&own, workspace.get(), PMString(std::u16string(u"Price text")),
                                                  kInvalidUID, kInvalidUID, 0, 0, 0, 0, kInvalidUID, style, -1),
                      0);
            InterfacePtr<ICommand> apply(commands->CreateApplyStyleCommand(0, length, style, kParagraphStrand, 1, 0, 0));
            EXPECT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);
        }
        // Applied after the style so that it stands over the style's size. With 12 and 9, for
        // example, the text reads as 9 while its style still says 12, which is the gap the fitting
        // should close.
        const AttributeBossList size = Size(override);
        InterfacePtr<ICommand> apply(commands->CreateApplyAttributesCommand(RangeData(0, length), size, kCharacterStrand));
        EXPECT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);
        return frame;
    }
    // Character attributes are read from the story rather than the frame, so the frame is first
    // resolved to its story; position counts from the story's start. The size starts at -1, so a
    // failed read cannot pass for a real size.
    double PointSize(UID frame, int32_t position) {
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        EXPECT_EQ(IxTextUtils::GetStoryOfFrame(H(frame), story, start, end, length), 0);
        double size = -1;
        EXPECT_EQ(IxTextUtils::GetCharAttribute(story, position, size), 0);
        return size;
    }
    // Reads the frame into a new layout on each call, so a second call works from the sizes the
    // first one left. Method 8 is fixed, and smallest is the lower limit in points.
    int32_t Fit(UID frame, double smallest) {
        IxLayObj layout(1);
        const IxUIDRefList items(H(frame));
        EXPECT_EQ(IxLayObjUtils::GetLayObj(items, layout, 0, 0, nullptr, nullptr), 0);
        return components.FitTextToFrame(Doc(), H(frame), layout, 8, smallest);
    }
    // These slots are added to the base fixture's and are in place before SetUp runs. The style
    // and text reads of the fitting tests go through them.
    testsupport::ScopedSlot<IxTextUtilsHost> textUtils{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storyFacades{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxStyle>> styleValues{IxStyleHostSlot, IxStyleInImplFamily};
};

TEST_F(TextFittingHostTest, AFittingFramesTextGrowsBackToItsParagraphStylesSizeAndNoFurther) {
    // Room for many lines: the text fits at every size tried.
    const UID frame = Frame(PMRect(40, 60, 400, 500), u"Strawberries, fresh from the field", 12, 9);
    // Both starting conditions matter: the frame must not overflow, or the text would shrink
    // instead, and the override must really be in force at 9.
    ASSERT_EQ(Overflows(frame), 0);
    ASSERT_DOUBLE_EQ(PointSize(frame, 0), 9);
    // The runs have to grow by 3 points, from 9 to the style's 12. The smallest size of 6 plays no
    // part, since nothing shrinks.
    ASSERT_EQ(Fit(frame, 6), 0);
    EXPECT_NEAR(PointSize(frame, 0), 12, 1e-9) << "the style's size, not a fixed reference";
    EXPECT_NEAR(PointSize(frame, 20), 12, 1e-9);
    // Already at the style's size: nothing changes.
    ASSERT_EQ(Fit(frame, 6), 0);
    // A second run must stop at 12 although the frame has room for more.
    EXPECT_NEAR(PointSize(frame, 0), 12, 1e-9);
}

TEST_F(TextFittingHostTest, AnOverflowingFramesTextShrinksUntilItFitsAndNeverBelowTheSmallestSize) {
    // Lines as high as their text: a smaller size makes room.
    struct RealFonts {
        // The metrics belong to the one shared HostRuntime, so the destructor sets them back to
        // fixed even when an ASSERT leaves the test early. The object is created before the frame,
        // so the text is composed with real line heights from the start.
        RealFonts() { hostsim::HostRuntime::Get().SetTextMetrics(hostsim::HostRuntime::TextMetrics::kRealFonts); }
        ~RealFonts() { hostsim::HostRuntime::Get().SetTextMetrics(hostsim::HostRuntime::TextMetrics::kFixed); }
    } metrics;
    std::u16string text;
    for (int i = 0; i < 6; ++i)
        text += u"Our strawberries are picked by hand every morning. ";
    // The frame is 60 points high, room for at most five lines of 12 points, too few for the six
    // sentences. Style and override are both 12, so the text starts at its style's size and can
    // only shrink.
    const UID frame = Frame(PMRect(40, 60, 240, 120), text, 12, 12);
    ASSERT_EQ(Overflows(frame), 1);
    ASSERT_EQ(Fit(frame, 4), 0);
    // The exact result depends on the font metrics, so the test checks a range, from 4 up to but
    // not including 12, and that the overflow is gone.
    const double size = PointSize(frame, 0);
    EXPECT_LT(size, 12);
    EXPECT_GE(size, 4);
    EXPECT_EQ(Overflows(frame), 0) << size;
    // Compares the last character with the first, so a fit that shrank only the start of the story
    // would fail.
    EXPECT_NEAR(PointSize(frame, static_cast<int32_t>(text.size()) - 1), size, 1e-9) << "every run shrinks alike";
}

} // namespace comp_layout_host_test
