// The style names at a text position through the framework's call: the character and the
// paragraph style the host's strands hold there, for a story or for the frame that shows it.
#include <gtest/gtest.h>

#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/values/text/InTextStyle.h"
#include "ix/objects/IxTextUtils.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/styles/ParagraphStyles.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace in_text_utils_style_names_test {

constexpr ClassID kCharacterStrand = 0x235;
constexpr ClassID kParagraphStrand = 0x236;

// "abcdefgh" in a frame, with styles made in the document.
struct StyledStory {
    // The story is reached through the frame, so both handles used in the tests stand for the same
    // text.
    StyledStory() {
        frame = host.TextFrame(db, host.LayerOf(db), PMRect(0, 0, 60, 36));
        story = host.StoryOf(db, frame);
        EXPECT_TRUE(hostsim::HostText::SetPrimaryText(db, story, u"abcdefgh"));
    }
    // The one flag picks the root style, the kind stored in the style and the kind passed to
    // PutTextStyle, which have to agree. The function returns a value, so it can use EXPECT but
    // not ASSERT.
    UID MakeStyle(const char16_t *name, int32_t paragraph) {
        InTextStyle style;
        style.name = name;
        style.baseStyleName =
            paragraph ? InStyleUtils::GetNoParagraphStyleName() : InStyleUtils::GetNoCharacterStyleName();
        style.isParagraphStyle = paragraph;
        UIDRef made(db, kInvalidUID);
        EXPECT_EQ(InStyleUtils::PutTextStyle(UIDRef(db, db->GetRootUID()), style, paragraph, 0, nullptr, made), 0);
        EXPECT_NE(made.GetUID(), kInvalidUID) << paragraph;
        return made.GetUID();
    }
    // Takes a count, not an end: 2 and 3 cover positions 2, 3 and 4.
    void Apply(int32_t start, int32_t count, UID style, ClassID strand) {
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(db->Instantiate(story, ITextCommandMaker::kDefaultIID)));
        InterfacePtr<ICommand> command(
            commands ? commands->CreateApplyStyleCommand(start, count, style, strand, 1, 0, 0) : nullptr);
        ASSERT_TRUE(command);
        ASSERT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    }
    IxUIDRef Handle(UID uid) const { return UIDRefToIxUIDRef(UIDRef(db, uid)); }

    testsupport::HostDriver host;
    IDataBase *db = host.NewDocument("styles");
    UID frame = kInvalidUID, story = kInvalidUID;
    // Connects the framework's call to the routines under test for as long as the fixture lives.
    // Declared last, it is destroyed first, while the document and the host still exist.
    testsupport::ScopedSlot<IxTextUtilsHost> slot{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
};

TEST(InTextUtilsStyleNamesTest, NamesOfBothStrandsAtEachPositionForTheStoryOrItsFrame) {
    StyledStory t;
    const UID emphasis = t.MakeStyle(u"Emphasis", 0);
    const UID heading = t.MakeStyle(u"Heading", 1);
    const UID basic = hostsim::ParagraphStyles::BasicStyle(t.db);
    ASSERT_NE(basic, kInvalidUID);
    // Nine positions are the eight letters and the closing character. The order matters: Heading
    // then replaces the basic style on the first four, while the reverse order would wipe it out.
    t.Apply(0, 9, basic, kParagraphStrand);
    t.Apply(0, 4, heading, kParagraphStrand);
    t.Apply(2, 3, emphasis, kCharacterStrand); // "cde"
    // The basic style's name is read from the document instead of being written into the cases. It
    // must not be empty, or position 8 could not be told from a position outside the text.
    const ZTWString basicName = InStyleUtils::GetStyleName(UIDRef(t.db, basic), 0);
    ASSERT_FALSE(basicName.IsEmpty());
    struct Case {
        int32_t position;
        const char16_t *character;
        ZTWString paragraph;
    } cases[] = {
        {0, u"", u"Heading"}, {2, u"Emphasis", u"Heading"}, {4, u"Emphasis", basicName},
        {5, u"", basicName},  {8, u"", basicName},          {9, u"", u""},
        {-1, u"", u""},
    };
    // Position 4 is the last with Emphasis and the first with the basic style, so the two strands
    // are looked up independently. Position 8 is the closing character and still has a paragraph
    // style; 9 and -1 are outside and give two empty names, yet no error.
    for (const Case &c : cases) {
        for (const bool byFrame : {false, true}) {
            // Stale text in both outputs shows that the call clears them even where there is no
            // name to report.
            ZTWString character = u"stale", paragraph = u"stale";
            const IxUIDRef object = t.Handle(byFrame ? t.frame : t.story);
            // With the frame no story is passed, so the call has to find it from the frame.
            const IxUIDRef story = byFrame ? IxUIDRef() : t.Handle(t.story);
            EXPECT_EQ(IxTextUtils::GetStyleNamesAt(object, story, c.position, character, paragraph), 0);
            EXPECT_EQ(character, ZTWString(c.character)) << c.position << " " << byFrame;
            EXPECT_EQ(paragraph, c.paragraph) << c.position << " " << byFrame;
        }
    }
}

TEST(InTextUtilsStyleNamesTest, WithoutStoryOrHostBothNamesAreEmptyAndAnErrorComes) {
    StyledStory t;
    // The text does have a paragraph style at position 0, so the empty names below come from the
    // failure and not from an unstyled text.
    t.Apply(0, 9, t.MakeStyle(u"Heading", 1), kParagraphStrand);
    ZTWString character = u"stale", paragraph = u"stale";
    // A page item that shows no text, and no story given.
    const UID layer = t.host.LayerOf(t.db);
    EXPECT_EQ(IxTextUtils::GetStyleNamesAt(t.Handle(layer), IxUIDRef(), 0, character, paragraph), 0x70019);
    EXPECT_TRUE(character.IsEmpty());
    EXPECT_TRUE(paragraph.IsEmpty());
    // The call above has emptied the name, so it is filled again to prove that the next one clears
    // it as well.
    paragraph = u"stale";
    // An empty slot takes the place of the fixture's routines until the end of the test. The
    // object and the story are valid this time, so the error can come only from the lack of a
    // host.
    testsupport::ScopedSlot<IxTextUtilsHost> none(IxTextUtilsHostSlot);
    EXPECT_EQ(IxTextUtils::GetStyleNamesAt(t.Handle(t.story), t.Handle(t.story), 0, character, paragraph), 0x70019);
    EXPECT_TRUE(paragraph.IsEmpty());
}

} // namespace in_text_utils_style_names_test
