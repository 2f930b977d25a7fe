// Attributes at a text position: overrides, character styles and paragraph styles with their
// character parts, read the way the text fitting and the font information read them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/text/HostFonts.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace in_text_utils_attributes_at_test {

// Builds an eight-character story in a simulated host document, places attributes on it at
// different levels and checks what the InTextDocUtils calls read, write and return. Attributes
// collects a list, AttributeStory turns such lists into styles or overrides through host commands,
// and a test then reads at a position inside or outside the overridden range. Every AttributeStory
// owns its own host and document, so the tables of cases build a fresh one per row. Two things
// live outside it, the result forced on a command class and the framework's host slots, and the
// tests that touch them limit how long the change lasts.
constexpr ClassID kCharacterStrand = 0x235;
// The strand is passed along with each style or override, and it has to match the kind of style:
// character styles go on the strand above, paragraph styles on this one.
constexpr ClassID kParagraphStrand = 0x236;

// Attribute lists are built by adding one attribute at a time.
struct Attributes {
    // Creates an attribute object of the class, fills it and files it in the list under the same
    // class ID. It returns the object itself so calls chain on a temporary, as in
    // Attributes().Real(0x1B03, 12). That reference is good only until the end of the full
    // expression, so pass it straight on to a call. If creation fails, the test is marked failed
    // and the list simply lacks the attribute.
    Attributes &Real(ClassID cls, double value) {
        InterfacePtr<IAttrRealValue> a(
            static_cast<IAttrRealValue *>(GetObjectModelInstance()->CreateObject(cls, IAttrRealValue::kDefaultIID)));
        EXPECT_TRUE(a) << cls;
        if (a) {
            a->SetRealValue(value);
            list.ApplyAttribute(a.get(), cls);
        }
        return *this;
    }
    // Works as Real does, through the integer interface. The value is stored unchecked, which lets
    // the alignment test feed in every number from 0 to 7.
    Attributes &Long(ClassID cls, int32_t value) {
        InterfacePtr<IAttrAlignmentValue> a(static_cast<IAttrAlignmentValue *>(
            GetObjectModelInstance()->CreateObject(cls, IAttrAlignmentValue::kDefaultIID)));
        EXPECT_TRUE(a) << cls;
        if (a) {
            a->SetLongValue(value);
            list.ApplyAttribute(a.get(), cls);
        }
        return *this;
    }
    // Takes any UID, whether or not it names a font family; one test passes a frame here to see
    // how the reader copes.
    Attributes &Family(UID family) {
        InterfacePtr<IAttrResourceUIDValue> a(static_cast<IAttrResourceUIDValue *>(
            GetObjectModelInstance()->CreateObject(0x1B2B, IAttrResourceUIDValue::kDefaultIID)));
        EXPECT_TRUE(a);
        if (a) {
            a->SetUIDValue(family);
            list.ApplyAttribute(a.get(), 0x1B2B);
        }
        return *this;
    }
    // An empty name still adds an attribute, which is not the same as having none in the list. The
    // name must not be null, since a std::u16string is built from it.
    Attributes &Face(const char16_t *name) {
        InterfacePtr<IAttrFontFaceValue> a(static_cast<IAttrFontFaceValue *>(
            GetObjectModelInstance()->CreateObject(0x1B02, IAttrFontFaceValue::kDefaultIID)));
        EXPECT_TRUE(a);
        if (a) {
            a->SetFaceName(PMString(std::u16string(name)), 0);
            list.ApplyAttribute(a.get(), 0x1B02);
        }
        return *this;
    }
    // Open to other code because AttributeStory hands it to the host and Colored adds to it
    // directly.
    AttributeBossList list;
};

// "abcdefgh" in a frame of a new document.
struct AttributeStory {
    // The frame comes first, as the story is looked up from it. The text must stay eight
    // characters long: ApplyStyle and the expected runs count on that length.
    AttributeStory() {
        frame = host.TextFrame(db, host.LayerOf(db), PMRect(0, 0, 60, 36));
        story = host.StoryOf(db, frame);
        EXPECT_TRUE(hostsim::HostText::SetPrimaryText(db, story, u"abcdefgh"));
    }
    // The member holds the reference, so the returned raw pointer lasts until the next call
    // replaces it or the story object is destroyed.
    IStyleTablesHolder *Workspace() {
        workspace.reset(
            static_cast<IStyleTablesHolder *>(db->Instantiate(db->GetRootUID(), IStyleTablesHolder::kDefaultIID)));
        return workspace.get();
    }
    // Only creates the style and returns its UID; no text uses it until ApplyStyle. The UID starts
    // out invalid, so a creation that fails without setting it hands back kInvalidUID after
    // marking the test failed.
    UID CharacterStyle(const char16_t *name, const Attributes &attributes, UID basedOn = kInvalidUID) {
        InterfacePtr<ITextStyleRoutines> maker(static_cast<ITextStyleRoutines *>(UtilsBoss::QueryUtils(0xCA15)));
        UID made = kInvalidUID;
        EXPECT_EQ(maker->CreateCharacterStyle(&attributes.list, Workspace(), PMString(std::u16string(name)), basedOn, 0,
                                              0, 0, 0, kInvalidUID, made, -1),
                  0);
        return made;
    }
    // A paragraph style; with a character part, that part holds the first list.
    UID ParagraphStyle(const char16_t *name, const Attributes &own, UID basedOn = kInvalidUID,
                       UID characterPart = kInvalidUID) {
        // The list goes into the paragraph style itself. The character part is a separate
        // character style, made beforehand by CharacterStyle, with a list of its own.
        InterfacePtr<ITextStyleRoutines> maker(static_cast<ITextStyleRoutines *>(UtilsBoss::QueryUtils(0xCA15)));
        UID made = kInvalidUID;
        EXPECT_EQ(maker->CreateParagraphStyle(&own.list, Workspace(), PMString(std::u16string(name)), basedOn,
                                              kInvalidUID, 0, 0, 0, 0, kInvalidUID, made, -1),
                  0);
        // The link is set on the finished style, because its UID is needed to reach the
        // description. Without a part this step is skipped and the style stays unlinked.
        if (characterPart != kInvalidUID) {
            InterfacePtr<ITextStyleDescription> info(
                static_cast<ITextStyleDescription *>(db->Instantiate(made, ITextStyleDescription::kDefaultIID)));
            info->SetLinkedStyleUID(characterPart);
        }
        return made;
    }
    // Covers all eight characters, so a style gives the same answer at every position that has no
    // override. A failed ASSERT leaves only this method; the calling test runs on with the style
    // missing.
    void ApplyStyle(UID style, ClassID strand) {
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(db->Instantiate(story, ITextCommandMaker::kDefaultIID)));
        InterfacePtr<ICommand> command(commands->CreateApplyStyleCommand(0, 8, style, strand, 1, 0, 0));
        ASSERT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    }
    // Covers just the range from 2 to 5, so one story can show both answers: positions 2 and 3 see
    // the override, 6 and 7 see what lies beneath it.
    void Override(const Attributes &attributes, ClassID strand = kCharacterStrand) {
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(db->Instantiate(story, ITextCommandMaker::kDefaultIID)));
        InterfacePtr<ICommand> apply(commands->CreateApplyAttributesCommand(RangeData(2, 5), attributes.list, strand));
        ASSERT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);
    }
    IxUIDRef Story() const { return UIDRefToIxUIDRef(UIDRef(db, story)); }
    // The runs of the frame as (start, end) pairs, read run by run.
    std::vector<std::pair<int32_t, int32_t>> Runs() const {
        // The run calls take the frame's handle, whereas the attribute calls take the story's.
        const IxUIDRef handle = UIDRefToIxUIDRef(UIDRef(db, frame));
        std::vector<std::pair<int32_t, int32_t>> runs;
        const int32_t count = InTextDocUtils::CountAttributeRuns(handle);
        for (int32_t n = 0; n < count; ++n) {
            int32_t start = -1, end = -1;
            EXPECT_EQ(InTextDocUtils::GetAttributeRunRange(handle, n, start, end), 0);
            runs.emplace_back(start, end);
        }
        // Asking for the run after the last one must fail with -1 and leave both outputs alone;
        // the odd starting value of -7 would show any write to them.
        int32_t start = -7, end = -7;
        EXPECT_EQ(InTextDocUtils::GetAttributeRunRange(handle, count, start, end), -1);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(-7, -7));
        return runs;
    }
    // A return of 0 does not mean that a size was found: with no attribute anywhere the call also
    // returns 0 and sets the size to 0. The start value of -1 shows that the output was written.
    double Size(int32_t position) const {
        double size = -1;
        EXPECT_EQ(InTextDocUtils::GetFontSize(Story(), position, size), 0);
        return size;
    }

    // Declaration order matters here. The host is built before db, whose initializer calls it, and
    // workspace comes last so that its reference is released before the host goes away.
    testsupport::HostDriver host;
    IDataBase *db = host.NewDocument("attributes");
    UID frame = kInvalidUID, story = kInvalidUID;
    InterfacePtr<IStyleTablesHolder> workspace;
};

// The rows fix the search order: override, character style and the styles it is based on, then the
// paragraph style's character part, its own list and its based-on styles. A zero is treated
// differently by level: in an override it is the answer, in a character style it counts as not
// set.
TEST(InTextUtilsAttributesAtTest, TheFirstPlaceThatHoldsTheAttributeGivesItsValueEvenAZero) {
    struct Case {
        const char *what;
        std::function<void(AttributeStory &)> setUp;
        double atTwo;   // inside the overridden run
        double atSeven; // outside it
    } cases[] = {
        {"nothing anywhere", [](AttributeStory &) {}, 0, 0},
        {"an override of 0 hides the character style",
         [](AttributeStory &t) {
             // Position 2 has the override and reads 0, although the style beneath says 14.
             // Position 7 has no override and reads the 14.
             t.ApplyStyle(t.CharacterStyle(u"Big", Attributes().Real(0x1B03, 14)), kCharacterStrand);
             t.Override(Attributes().Real(0x1B03, 0));
         },
         0, 14},
        {"the character style's based-on style",
         [](AttributeStory &t) {
             // Derived holds a different attribute and no size, so the search moves on to Base and
             // finds 9.
             const UID base = t.CharacterStyle(u"Base", Attributes().Real(0x1B03, 9));
             t.ApplyStyle(t.CharacterStyle(u"Derived", Attributes().Real(0x1B06, 1.5), base), kCharacterStrand);
         },
         9, 9},
        {"a character style's 0 lets the paragraph style's value in",
         [](AttributeStory &t) {
             // The character style does hold a size, but as it is 0 the search goes on and the 12
             // of Body is read.
             t.ApplyStyle(t.CharacterStyle(u"Zero", Attributes().Real(0x1B03, 0)), kCharacterStrand);
             t.ApplyStyle(t.ParagraphStyle(u"Body", Attributes().Real(0x1B03, 12)), kParagraphStrand);
         },
         12, 12},
        {"a character style's value other than 0 wins over the paragraph style",
         [](AttributeStory &t) {
             t.ApplyStyle(t.CharacterStyle(u"Small", Attributes().Real(0x1B03, 6)), kCharacterStrand);
             t.ApplyStyle(t.ParagraphStyle(u"Body", Attributes().Real(0x1B03, 12)), kParagraphStrand);
         },
         6, 6},
        {"the paragraph style's character part before its own list",
         [](AttributeStory &t) {
             // Both places hold a size: 7 in the linked part, 12 in the style's own list. The part
             // is asked first, so 7 is read.
             const UID part = t.CharacterStyle(u"Part", Attributes().Real(0x1B03, 7));
             t.ApplyStyle(t.ParagraphStyle(u"Body", Attributes().Real(0x1B03, 12), kInvalidUID, part),
                          kParagraphStrand);
         },
         7, 7},
        {"a paragraph style without a character part, then its based-on style",
         [](AttributeStory &t) {
             // Body has neither a part nor a size of its own, which leaves the 11 of the style it
             // is based on.
             const UID base = t.ParagraphStyle(u"Base", Attributes().Real(0x1B03, 11));
             t.ApplyStyle(t.ParagraphStyle(u"Body", Attributes().Real(0x1B06, 2), base), kParagraphStrand);
         },
         11, 11},
    };
    for (const Case &c : cases) {
        AttributeStory t;
        c.setUp(t);
        EXPECT_EQ(t.Size(2), c.atTwo) << c.what;
        EXPECT_EQ(t.Size(7), c.atSeven) << c.what;
    }
}

TEST(InTextUtilsAttributesAtTest, WrittenValuesReadBack) {
    AttributeStory t;
    // The numbers are a start and a count: 1 and 3 cover positions 1, 2 and 3. The reads below
    // check both edges, so 0 and 4 must still give 0.
    ASSERT_EQ(InTextDocUtils::SetFontSize(t.Story(), 1, 3, 18.5), 0);
    // The last argument chooses between two separate scales. Writing 0.75 under 0 must leave the
    // 1.25 under 1 as it was, which the reads below confirm.
    ASSERT_EQ(InTextDocUtils::SetCharScale(t.Story(), 0, 2, 1.25, 1), 0);
    ASSERT_EQ(InTextDocUtils::SetCharScale(t.Story(), 0, 2, 0.75, 0), 0);
    ASSERT_EQ(InTextDocUtils::SetTracking(t.Story(), 0, 4, 50), 0);
    EXPECT_EQ(t.Size(0), 0);
    EXPECT_EQ(t.Size(1), 18.5);
    EXPECT_EQ(t.Size(3), 18.5);
    EXPECT_EQ(t.Size(4), 0);
    double scale = 0, tracking = 0;
    EXPECT_EQ(InTextDocUtils::GetCharScale(t.Story(), 1, scale, 1), 0);
    EXPECT_EQ(scale, 1.25);
    EXPECT_EQ(InTextDocUtils::GetCharScale(t.Story(), 1, scale, 0), 0);
    EXPECT_EQ(scale, 0.75);
    // Position 3 is the last of the four written. The value is divided by 1000 on the way in and
    // multiplied on the way out, so it is compared with a rounding tolerance; 18.5, 1.25 and 0.75
    // are exact in binary and are compared exactly.
    EXPECT_EQ(InTextDocUtils::GetTracking(t.Story(), 3, 0, tracking), 0);
    EXPECT_DOUBLE_EQ(tracking, 50);
    // The host holds the tracking as a thousandth.
    {
        // Looks past the reader at the override stored on the character strand, because a read and
        // a write that shared the same wrong factor would still agree with each other. The 50
        // written must be held as 50 / 1000 = 0.05.
        InterfacePtr<IStoryTextStore> text(
            static_cast<IStoryTextStore *>(t.db->Instantiate(t.story, IStoryTextStore::kDefaultIID)));
        InterfacePtr<IStoryStyleRuns> strand(
            static_cast<IStoryStyleRuns *>(text->QueryStrand(kCharacterStrand, IStoryStyleRuns::kDefaultIID)));
        int32_t length = 0;
        InterfacePtr<IAttrRealValue> value(static_cast<IAttrRealValue *>(
            strand->GetOverridesAt(3, length)->QueryByClassID(0x1B0B, IAttrRealValue::kDefaultIID)));
        // Stops the test here if the attribute is absent, since the next line goes through the
        // pointer.
        ASSERT_TRUE(value);
        EXPECT_DOUBLE_EQ(value->GetRealValue(), 0.05);
    }
}

// Tracking follows the size's rule for zero: the 0 of Tight counts as not set, and the 0.025 of
// Loose is read as 0.025 * 1000 = 25.
TEST(InTextUtilsAttributesAtTest, ACharacterStyleZeroTrackingReadsThroughToTheParagraphStyle) {
    double tracking = -1;
    {
        AttributeStory s;
        s.ApplyStyle(s.CharacterStyle(u"Tight", Attributes().Real(0x1B0B, 0)), kCharacterStrand);
        s.ApplyStyle(s.ParagraphStyle(u"Loose", Attributes().Real(0x1B0B, 0.025)), kParagraphStrand);
        EXPECT_EQ(InTextDocUtils::GetTracking(s.Story(), 6, 0, tracking), 0);
        EXPECT_DOUBLE_EQ(tracking, 25);
    }
    // Without it the paragraph style's is read.
    AttributeStory p;
    p.ApplyStyle(p.ParagraphStyle(u"Loose", Attributes().Real(0x1B0B, 0.025)), kParagraphStrand);
    EXPECT_EQ(InTextDocUtils::GetTracking(p.Story(), 6, 0, tracking), 0);
    EXPECT_DOUBLE_EQ(tracking, 25);
}

TEST(InTextUtilsAttributesAtTest, AFailingCommandAndAMissingStoryAreReported) {
    AttributeStory t;
    // Makes commands of this class fail from here on. The setting sits in the shared command
    // processor, not in the story, so it has to be put back below or later commands of the class
    // would fail too.
    hostsim::CommandProcessor::Get().SetClassResult(hostid::kClass_7F136B, kFailure);
    // The expected code is 9 in the upper half and 5 in the lower, 0x90005. This is an EXPECT, not
    // an ASSERT, so that a mismatch does not skip the reset on the next line.
    EXPECT_EQ(InTextDocUtils::SetFontSize(t.Story(), 0, 2, 10), (9 << 16) | 5);
    hostsim::CommandProcessor::Get().SetClassResult(hostid::kClass_7F136B, kSuccess);
    // The failed command must have left the text unchanged.
    EXPECT_EQ(t.Size(0), 0);
    // The document is real but the story UID is invalid. The calls do not treat this as an error:
    // the setter returns 0, and the getters return 0 and overwrite the 5 with 0.
    const IxUIDRef none = UIDRefToIxUIDRef(UIDRef(t.db, kInvalidUID));
    EXPECT_EQ(InTextDocUtils::SetTracking(none, 0, 2, 10), 0);
    double value = 5;
    EXPECT_EQ(InTextDocUtils::GetFontSize(none, 0, value), 0);
    EXPECT_EQ(value, 0);
    value = 5;
    EXPECT_EQ(InTextDocUtils::GetTracking(none, 0, 0, value), 0);
    EXPECT_EQ(value, 0);
}

TEST(InTextUtilsAttributesAtTest, AlignmentValuesMapOntoThreeAnswers) {
    // The index is the stored value: 1 and 5 answer 1, 2 and 6 answer 2, and 0, 3, 4 and 7 answer
    // 0.
    const int32_t answers[] = {0, 1, 2, 0, 0, 1, 2, 0};
    for (int32_t value = 0; value < 8; ++value) {
        AttributeStory t;
        t.ApplyStyle(t.ParagraphStyle(u"Aligned", Attributes().Long(0x1B7E, value)), kParagraphStrand);
        int16_t alignment = -1;
        EXPECT_EQ(InTextDocUtils::GetParagraphAlignment(t.Story(), 6, alignment), 0);
        EXPECT_EQ(alignment, answers[value]) << value;
    }
    // The paragraph's own attribute comes before its style's.
    AttributeStory t;
    // The style's 2 answers 2, while the override's 5 answers 1, so the result tells which of the
    // two was read.
    t.ApplyStyle(t.ParagraphStyle(u"Right", Attributes().Long(0x1B7E, 2)), kParagraphStrand);
    t.Override(Attributes().Long(0x1B7E, 5), kParagraphStrand);
    int16_t alignment = -1;
    EXPECT_EQ(InTextDocUtils::GetParagraphAlignment(t.Story(), 3, alignment), 0);
    EXPECT_EQ(alignment, 1);
    // The text is a single paragraph, yet the override counts only within its range on the strand;
    // position 6 lies outside it and reads the style.
    EXPECT_EQ(InTextDocUtils::GetParagraphAlignment(t.Story(), 6, alignment), 0);
    EXPECT_EQ(alignment, 2);
}

// Bold, Heavy and Black give 1, Italic and Oblique give 2, and the two add up, so "Black Oblique"
// gives 3. Lower-case "oblique" counts as well, but only whole words do: "Semibold" gives 0.
TEST(InTextUtilsAttributesAtTest, EachWordOfTheFaceNameCounts) {
    const struct {
        const char16_t *face;
        int16_t flags;
    } cases[] = {{u"Bold", 1},    {u"Italic", 2},      {u"oblique", 2},       {u"Heavy", 1},    {u"Black", 1},
                 {u"Regular", 0}, {u"Bold Italic", 3}, {u"Black Oblique", 3}, {u"Semibold", 0}, {u"", 0}};
    for (const auto &c : cases) {
        AttributeStory t;
        // The family belongs to the document it is added to, and each case has a new document, so
        // it is added again every time.
        const UID family = hostsim::HostFonts::AddFamily(t.db, u"Minion");
        // The family comes from the character style, the face from the overrides.
        t.ApplyStyle(t.CharacterStyle(u"Set", Attributes().Family(family).Face(u"Regular")), kCharacterStrand);
        // Family and face are looked up separately: this override has no family, so the name still
        // comes from the style while the flags come from here.
        t.Override(Attributes().Face(c.face));
        ZTWString name;
        int16_t flags = -1;
        EXPECT_EQ(InTextDocUtils::GetFontStyle(t.Story(), 3, name, flags), 0);
        EXPECT_EQ(name, ZTWString(u"Minion")) << std::u16string(c.face).size();
        EXPECT_EQ(flags, c.flags) << std::u16string(c.face).size() << " " << c.flags;
    }
}

TEST(InTextUtilsAttributesAtTest, AParagraphStyleWithoutACharacterPartEndsTheFontSearch) {
    AttributeStory t;
    const UID minion = hostsim::HostFonts::AddFamily(t.db, u"Minion");
    const UID courier = hostsim::HostFonts::AddFamily(t.db, u"Courier");
    const UID part = t.CharacterStyle(u"Part", Attributes().Family(courier).Face(u"Italic"));
    const UID withPart = t.ParagraphStyle(u"WithPart", Attributes().Family(minion), kInvalidUID, part);
    // A style without a part is not searched for the font, nor is the style it is based on.
    const UID without = t.ParagraphStyle(u"Without", Attributes().Family(minion).Face(u"Bold"), withPart);
    ZTWString name = u"old";
    int16_t flags = -1;
    // Nothing is found although the style's own list has a family and a face and its based-on
    // style has a linked part. The name must be cleared from "old" and the flags set to 0, not
    // left as they were.
    t.ApplyStyle(without, kParagraphStrand);
    EXPECT_EQ(InTextDocUtils::GetFontStyle(t.Story(), 0, name, flags), 0);
    EXPECT_EQ(name, ZTWString());
    EXPECT_EQ(flags, 0);
    // Now the applied style has a part itself, and both answers come from it: Courier and the 2
    // for Italic. The Minion in the style's own list is passed over.
    t.ApplyStyle(withPart, kParagraphStrand);
    EXPECT_EQ(InTextDocUtils::GetFontStyle(t.Story(), 0, name, flags), 0);
    EXPECT_EQ(name, ZTWString(u"Courier"));
    EXPECT_EQ(flags, 2);
}

TEST(InTextUtilsAttributesAtTest, AnUnnamedFamilyOrEmptyFaceOfACharacterStyleLetsTheParagraphStylesIn) {
    AttributeStory t;
    const UID courier = hostsim::HostFonts::AddFamily(t.db, u"Courier");
    const UID part = t.CharacterStyle(u"Part", Attributes().Family(courier).Face(u"Italic"));
    // Body's own list is empty, so the font can only come from the linked part.
    t.ApplyStyle(t.ParagraphStyle(u"Body", Attributes(), kInvalidUID, part), kParagraphStrand);
    // The character style names an object that is no font family, and an empty face.
    t.ApplyStyle(t.CharacterStyle(u"Odd", Attributes().Family(t.frame).Face(u"")), kCharacterStrand);
    ZTWString name = u"old";
    int16_t flags = -1;
    // Neither value of the character style is usable, so both are taken from the part: Courier,
    // and 2 for its Italic.
    EXPECT_EQ(InTextDocUtils::GetFontStyle(t.Story(), 0, name, flags), 0);
    EXPECT_EQ(name, ZTWString(u"Courier"));
    EXPECT_EQ(flags, 2);
}

// Unlike the font search, the size search does not stop at a linked part. Plain has no size, it
// leads to Sized, whose part is empty, and the 8 is found in the own list of Sized.
TEST(InTextUtilsAttributesAtTest, TheSizeWalkGoesOnPastAParagraphStylesCharacterPart) {
    AttributeStory s;
    const UID sized =
        s.ParagraphStyle(u"Sized", Attributes().Real(0x1B03, 8), kInvalidUID, s.CharacterStyle(u"Part", Attributes()));
    s.ApplyStyle(s.ParagraphStyle(u"Plain", Attributes(), sized), kParagraphStrand);
    EXPECT_EQ(s.Size(4), 8);
}

using Runs = std::vector<std::pair<int32_t, int32_t>>;

// A run is given as its start and the position just after its end, so neighbouring runs share a
// number and together they cover 0 to 8.
TEST(InTextUtilsAttributesAtTest, RunsEndWhereSizeScaleOrTrackingInForceChanges) {
    {
        AttributeStory t;
        // Uniform text is one run up to the last character but the end of the story.
        EXPECT_EQ(t.Runs(), (Runs{{0, 8}}));
        // The size covers 1 to 3 and the tracking 3 to 5. Something changes at 1 (size begins), 3
        // (tracking begins), 4 (size ends) and 6 (tracking ends), which cuts the text into five
        // runs.
        ASSERT_EQ(InTextDocUtils::SetFontSize(t.Story(), 1, 3, 18.5), 0);
        ASSERT_EQ(InTextDocUtils::SetTracking(t.Story(), 3, 3, 20), 0);
        EXPECT_EQ(t.Runs(), (Runs{{0, 1}, {1, 3}, {3, 4}, {4, 6}, {6, 8}}));
    }
    // Values count, not where they come from: the style's 18.5 joins the overridden run.
    AttributeStory s;
    s.ApplyStyle(s.CharacterStyle(u"Big", Attributes().Real(0x1B03, 18.5)), kCharacterStrand);
    // The override at 2 and 3 repeats the style's value and so makes no cut. The scale at position
    // 6 alone does, on both of its sides.
    ASSERT_EQ(InTextDocUtils::SetFontSize(s.Story(), 2, 2, 18.5), 0);
    ASSERT_EQ(InTextDocUtils::SetCharScale(s.Story(), 6, 1, 0.5, 0), 0);
    EXPECT_EQ(s.Runs(), (Runs{{0, 6}, {6, 7}, {7, 8}}));
}

// A frame without text is answered as having no runs: the count is 0 and a range request returns
// -1 with the outputs unchanged. An empty reference also counts 0.
TEST(InTextUtilsAttributesAtTest, AnItemThatIsNoTextFrameHasNoRuns) {
    AttributeStory t;
    const IxUIDRef graphic =
        UIDRefToIxUIDRef(UIDRef(t.db, t.host.Frame(t.db, t.host.LayerOf(t.db), PMRect(0, 0, 5, 5))));
    EXPECT_EQ(InTextDocUtils::CountAttributeRuns(graphic), 0);
    int32_t start = 3, end = 4;
    EXPECT_EQ(InTextDocUtils::GetAttributeRunRange(graphic, 0, start, end), -1);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(3, 4));
    EXPECT_EQ(InTextDocUtils::CountAttributeRuns(IxUIDRef()), 0);
}

TEST(InTextUtilsAttributesAtTest, TheFrameworkCallsReachTheHostOrAnswerEmptyWithoutIt) {
    AttributeStory t;
    const UID family = hostsim::HostFonts::AddFamily(t.db, u"Minion");
    t.ApplyStyle(t.ParagraphStyle(u"Centred", Attributes().Long(0x1B7E, 6).Family(family).Face(u"Bold")),
                 kParagraphStrand);
    const IxUIDRef frame = UIDRefToIxUIDRef(UIDRef(t.db, t.frame));
    double value = -1;
    int16_t alignment = -1, flags = -1;
    ZTWString name = u"old";
    int32_t start = -1, end = -1;
    {
        // The framework calls go through two slots holding the host's routines. Both are filled
        // for this block only, so the calls after it can be checked with the slots empty.
        testsupport::ScopedSlot<IxTextUtilsHost> slot{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
        testsupport::ScopedSlot<IxTextFacadeHost> facades{IxTextFacadeSlot, InTextFacadeRoutines};
        // All three setters cover positions 0 and 1. The text is therefore cut once, at 2, which
        // gives the two runs expected below, the second from 2 to 8.
        ASSERT_EQ(IxTextUtils::SetCharAttribute(t.Story(), 0, 2, 9), 0);
        ASSERT_EQ(IxTextUtils::SetCharAttributeB(t.Story(), 0, 2, 1.5, 1), 0);
        ASSERT_EQ(IxTextUtils::SetCharAttributeC(t.Story(), 0, 2, 30), 0);
        EXPECT_EQ(IxTextUtils::GetCharAttribute(t.Story(), 1, value), 0);
        EXPECT_EQ(value, 9);
        EXPECT_EQ(IxTextUtils::GetCharAttributeB(t.Story(), 1, value, 1), 0);
        EXPECT_EQ(value, 1.5);
        EXPECT_EQ(IxTextUtils::GetCharAttributeC(t.Story(), 1, 0, value), 0);
        EXPECT_DOUBLE_EQ(value, 30);
        // The style's alignment value of 6 comes back as 2, by the same mapping as in the
        // alignment test.
        EXPECT_EQ(IxTextUtils::GetCharAttributeFlag(t.Story(), 1, alignment), 0);
        EXPECT_EQ(alignment, 2);
        // A paragraph style without a character part gives no font.
        EXPECT_EQ(IxTextUtils::GetFontStyle(t.Story(), 1, name, flags), 0);
        EXPECT_EQ(name, ZTWString());
        EXPECT_EQ(flags, 0);
        EXPECT_EQ(IxTextUtils::GetFrameTextCount(frame), 2);
        EXPECT_EQ(IxTextUtils::GetFrameAttribute(frame, 1, start, end), 0);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(2, 8));
    }
    // Given a slot and no routines, ScopedSlot leaves the slot empty. The getters then still
    // return 0 with a zero value, the setter returns 0x70019, the run count is 0 and a range
    // request returns -1.
    testsupport::ScopedSlot<IxTextUtilsHost> none{IxTextUtilsHostSlot};
    testsupport::ScopedSlot<IxTextFacadeHost> noFacades{IxTextFacadeSlot};
    EXPECT_EQ(IxTextUtils::GetCharAttribute(t.Story(), 1, value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(IxTextUtils::GetFontStyle(t.Story(), 1, name, flags), 0);
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(IxTextUtils::SetCharAttribute(t.Story(), 0, 2, 9), 0x70019);
    EXPECT_EQ(IxTextUtils::GetFrameTextCount(frame), 0);
    EXPECT_EQ(IxTextUtils::GetFrameAttribute(frame, 0, start, end), -1);
}

} // namespace in_text_utils_attributes_at_test

namespace in_text_utils_attributes_at_test {

// A text colour attribute naming the colour (or any other object).
Attributes Colored(UID color) {
    // Returned by value, so the list may outlive the expression, unlike the references that the
    // chained methods of Attributes return.
    Attributes a;
    InterfacePtr<IAttrResourceUIDValue> value(static_cast<IAttrResourceUIDValue *>(
        GetObjectModelInstance()->CreateObject(0x1B01, IAttrResourceUIDValue::kDefaultIID)));
    EXPECT_TRUE(value);
    if (value) {
        value->SetUIDValue(color);
        a.list.ApplyAttribute(value.get(), 0x1B01);
    }
    return a;
}

// Colours follow the same order of places as the size. The string has one number per component, so
// a three-part colour gives three and a four-part colour four.
TEST(InTextUtilsAttributesAtTest, TheTextColourGivesItsComponentsTimes255JoinedByCommas) {
    struct Case {
        const char *what;
        std::function<void(AttributeStory &)> setUp;
        const char16_t *atThree; // inside the overridden run
        const char16_t *atSeven; // outside it
    } cases[] = {
        {"no colour anywhere", [](AttributeStory &) {}, u"", u""},
        {"an override over a character style",
         [](AttributeStory &t) {
             const UID red = hostsim::Swatches::AddColor(t.db, u"Red", 5, {1, 0, 0});
             const UID black = hostsim::Swatches::AddColor(t.db, u"Ink", 6, {0, 0, 0, 1});
             t.ApplyStyle(t.CharacterStyle(u"Inked", Colored(black)), kCharacterStrand);
             t.Override(Colored(red));
         },
         u"255,0,0", u"0,0,0,255"},
        {"fractions are cut toward zero, from the paragraph style",
         [](AttributeStory &t) {
             // 0.5 * 255 = 127.5, 0.25 * 255 = 63.75 and 0.999 * 255 = 254.745; dropping the
             // fractions gives 127, 63 and 254, where rounding would give 128, 64 and 255.
             const UID mixed = hostsim::Swatches::AddColor(t.db, u"Mixed", 5, {0.5, 0.25, 0.999});
             t.ApplyStyle(t.ParagraphStyle(u"Body", Colored(mixed)), kParagraphStrand);
         },
         u"127,63,254", u"127,63,254"},
        {"an object that is no colour is found and gives nothing",
         [](AttributeStory &t) {
             const UID blue = hostsim::Swatches::AddColor(t.db, u"Blue", 5, {0, 0, 1});
             t.ApplyStyle(t.ParagraphStyle(u"Body", Colored(blue)), kParagraphStrand);
             // An override settles the search even when its object is no colour: position 3 gives
             // an empty string, not the blue beneath. Position 7 has no override and reads the
             // blue.
             t.Override(Colored(t.frame));
         },
         u"", u"0,0,255"},
        {"a character style's object that is no colour lets the paragraph style's colour in",
         [](AttributeStory &t) {
             const UID blue = hostsim::Swatches::AddColor(t.db, u"Blue", 5, {0, 0, 1});
             t.ApplyStyle(t.ParagraphStyle(u"Body", Colored(blue)), kParagraphStrand);
             // The same unusable object in a character style does not settle it, so the search
             // goes on to the paragraph style's blue.
             t.ApplyStyle(t.CharacterStyle(u"Odd", Colored(t.frame)), kCharacterStrand);
         },
         u"0,0,255", u"0,0,255"},
    };
    for (const Case &c : cases) {
        AttributeStory t;
        c.setUp(t);
        // Starts with old text so that a row expecting an empty string proves the reader clears
        // its output.
        ZTWString values(u"stale");
        EXPECT_EQ(InTextDocUtils::GetCharColorValues(t.Story(), 3, values), 0);
        EXPECT_EQ(values, ZTWString(c.atThree)) << c.what;
        EXPECT_EQ(InTextDocUtils::GetCharColorValues(t.Story(), 7, values), 0);
        EXPECT_EQ(values, ZTWString(c.atSeven)) << c.what;
    }
    ZTWString values(u"stale");
    EXPECT_EQ(InTextDocUtils::GetCharColorValues(IxUIDRef(), 0, values), 0);
    EXPECT_TRUE(values.IsEmpty()) << "no story";
}

} // namespace in_text_utils_attributes_at_test

namespace in_text_utils_attributes_at_test {

// The name is searched for in the same places as the components, with the override's Red at 3 and
// the character style's Ink at 7. Where no colour or no story is found, the call still returns 0
// and empties the name.
TEST(InTextUtilsAttributesAtTest, TheTextColoursNameIsTheNameOfItsSwatch) {
    AttributeStory t;
    ZTWString name(u"stale");
    EXPECT_EQ(InTextDocUtils::GetCharColorName(t.Story(), 3, name), 0);
    EXPECT_TRUE(name.IsEmpty()) << "no colour anywhere";
    const UID red = hostsim::Swatches::AddColor(t.db, u"Red", 5, {1, 0, 0});
    const UID ink = hostsim::Swatches::AddColor(t.db, u"Ink", 6, {0, 0, 0, 1});
    t.ApplyStyle(t.CharacterStyle(u"Inked", Colored(ink)), kCharacterStrand);
    t.Override(Colored(red));
    EXPECT_EQ(InTextDocUtils::GetCharColorName(t.Story(), 3, name), 0);
    EXPECT_EQ(name, ZTWString(u"Red")) << "the override";
    EXPECT_EQ(InTextDocUtils::GetCharColorName(t.Story(), 7, name), 0);
    EXPECT_EQ(name, ZTWString(u"Ink")) << "the character style";
    // The framework's reader reaches the same routine.
    testsupport::ScopedSlot<IxTextFacadeHost> facades{IxTextFacadeSlot, InTextFacadeRoutines};
    EXPECT_EQ(IxTextUtils::GetTextColor(t.Story(), 3, name), 0);
    EXPECT_EQ(name, ZTWString(u"Red"));
    // The name still holds "Red" from the call before, so an empty result shows that it was
    // cleared.
    EXPECT_EQ(InTextDocUtils::GetCharColorName(IxUIDRef(), 0, name), 0);
    EXPECT_TRUE(name.IsEmpty()) << "no story";
}

} // namespace in_text_utils_attributes_at_test
