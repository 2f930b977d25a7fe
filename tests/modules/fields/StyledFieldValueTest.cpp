/*
 * Checks that a field value with interchange markup enters a story with its character styling but
 * without marks, frames or other structure. Values are written by the real story writer or given
 * as text, escaped so that only interchange tags stay markup, filtered, and read back into a
 * story. The fixture fills the host slots before each test body runs, since the stories and the
 * reader work through them. Values without interchange markup take the plain path and must arrive
 * character for character.
 */
#include "modules/fields/StyledFieldValue.h"

#include "base/io/xml/ZTXmlEscape.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/PlhMark.h"
#include "host/values/text/IxStoryInImpl.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/storage/IxStorageData.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace StyledFieldValueTest {

std::string Narrow(const ZTWString &text) {
    return testsupport::Narrow(text);
}

// The story kinds of the host with the interchange reader, as a story of the host is read.
class StyledFieldValueTest : public ::testing::Test {
protected:
    // A value whose first five characters carry the face, written by the real writer.
    static ZTWString StyledValue(const char16_t *text, const char16_t *face) {
        IxStory story(1);
        EXPECT_EQ(story.AppendText(ZTWString(text)), 0);
        EXPECT_EQ(story.SetFontFace(0, 5, ZTWString(face)), 0);
        ZTWString content;
        EXPECT_EQ(StoryToXMLText(story, content, 0, 0, 1), 0);
        return content;
    }

    // Looks from the start of the story for a mark that reads as a PlhMark. Its place is not
    // needed, so start and length are dropped.
    static bool HasMark(const IxStory &story) {
        int32_t start = 0, length = 0;
        PlhMark data;
        return story.FindNextMark(0, start, length, data) != 0;
    }

    // Members are constructed in this order before the test body, so a story made in a test
    // already finds its implementation. They are destroyed in reverse.
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> m_stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> m_tables{IxTabObjHostSlot, IxTabObjInImplFamily};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> m_inlineTables{IxTabObjInImplInlineSlot,
                                                                         IxTabObjInImplInlineRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> m_layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> m_boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<IxAttributeMaker> m_colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> m_inlineLayObjs{IxLayObjInImplInlineSlot,
                                                                          IxLayObjInImplInlineRoutines};
    testsupport::ScopedSlot<IxInterchangeRoutines> m_routines{IxHostInterchangeSlot, InXMLInterchangeRoutines};
    testsupport::ScopedSetting<int32_t> m_kind{IxSettings().hostKind, IxHostKind::Host};
};

TEST_F(StyledFieldValueTest, KeepsCharacterStylingAndDropsEveryOtherTag) {
    // The flag does not say that a styling tag is left: "x" after a dropped paragraph style still
    // gives true. It is false where a tag-like text had to be escaped. Dropping a mark's tags
    // keeps the text between them, so "Apple" remains.
    const struct {
        const char16_t *value, *out;
        bool kept;
    } cases[] = {
        {u"<aic:cface fontname=\"Bold\"/>Apple<aic:endattr/>", u"<aic:cface fontname=\"Bold\"/>Apple<aic:endattr/>",
         true},
        {u"<aic:beginmark type=\"4\" data=\"ab\"/>Apple<aic:endmark type=\"4\"/>", u"Apple", true},
        {u"A<aic:frameidlist><aic:frameid id=\"3\"/></aic:frameidlist>B", u"AB", true},
        {u"<aic:layobj><aic:pageitemlist/></aic:layobj>x", u"x", true},
        {u"<aic:stp name=\"Head\"/>x", u"x", true},
        {u"<aic:color name=\"Red\"/>r<aic:beginmark type=\"9\" b=\"7\"/>", u"<aic:color name=\"Red\"/>r", true},
        {u"5 &#8364;", u"5 &#8364;", true},
        // A name that only begins like a styling element is not one.
        {u"<aic:cfontx/>y", u"y", true},
        // Tags of no interchange element are text.
        {u"<b>bold</b> &amp; co", u"&lt;b&gt;bold&lt;/b&gt; &amp; co", false},
        {u"<5mm>", u"&lt;5mm&gt;", false},
        {u"a<b", u"a&lt;b", false},
    };
    for (const auto &c : cases) {
        ZTWString escaped;
        // The filter expects escaped input, so the expected texts are in escaped form too: "a<b"
        // comes out as "a&lt;b".
        ZTXmlEscapeKeepMarkup(ZTWString(c.value), escaped);
        ZTWString out(u"old");
        EXPECT_EQ(StyledFieldValue::KeepStylingOnly(escaped, out), c.kept) << Narrow(ZTWString(c.value));
        EXPECT_EQ(Narrow(out), Narrow(ZTWString(c.out))) << Narrow(ZTWString(c.value));
    }
}

TEST_F(StyledFieldValueTest, AStyledValueKeepsItsStyleInTheStory) {
    const ZTWString value = StyledValue(u"Apple crate", u"Bold");
    // Makes sure the writer really stored the face; otherwise the font checks below would say
    // nothing about reading.
    ASSERT_NE(Narrow(value).find("aic:cface"), std::string::npos) << Narrow(value);
    IxStory story(1);
    // Text already in the story must be replaced, not extended.
    ASSERT_EQ(story.AppendText(ZTWString(u"earlier")), 0);
    ASSERT_EQ(StyledFieldValue::ReadInto(value, story), 0);
    EXPECT_EQ(Narrow(story.GetText()), "Apple crate");
    // Position 1 lies inside "Apple", the five styled characters; position 8 lies in "crate",
    // where the face must have ended.
    EXPECT_EQ(Narrow(story.GetFontFace(1)), "Bold");
    EXPECT_NE(Narrow(story.GetFontFace(8)), "Bold");
}

TEST_F(StyledFieldValueTest, AValueCarryingAMarkGivesNoMark) {
    // A placeholder mark with a foreign key as the writer stores it in raw form.
    IxStory marked(1);
    ASSERT_EQ(marked.AppendText(ZTWString(u"Fruit stand")), 0);
    PlhMark planted('1', 'C');
    planted.artkeyi = 4711;
    ASSERT_EQ(planted.Write(), 0);
    ASSERT_EQ(marked.SetMark(0, 5, planted), 0);
    ZTWString value;
    ASSERT_EQ(StoryToXMLText(marked, value, 0, 0, 1), 0);
    ASSERT_NE(Narrow(value).find("aic:beginmark"), std::string::npos) << Narrow(value);

    // The interchange reader itself takes the raw record: the value must not reach it so.
    IxStory raw(1);
    ZTWString escaped;
    ASSERT_TRUE(ZTXmlEscapeKeepMarkup(value, escaped));
    ASSERT_EQ(StoryFromXMLText(escaped, raw, 0, 0, 1), 0);
    // The control for the check below: the reader does create a mark from this record, so a story
    // without one shows that ReadInto removed it.
    ASSERT_TRUE(HasMark(raw));

    IxStory story(1);
    ASSERT_EQ(StyledFieldValue::ReadInto(value, story), 0);
    EXPECT_FALSE(HasMark(story));
    EXPECT_EQ(Narrow(story.GetText()), "Fruit stand");
}

TEST_F(StyledFieldValueTest, ValuesWithoutStylingGoInAsPlainText) {
    // Nothing is decoded or lost on the plain path: the unknown entity stays as typed, and the
    // empty value still clears the earlier text.
    for (const char16_t *value : {u"a<b", u"Fish & chips", u"<5mm>", u"x > y", u"", u"<b>&unknown;</b>"}) {
        IxStory story(1);
        ASSERT_EQ(story.AppendText(ZTWString(u"earlier")), 0);
        ASSERT_EQ(StyledFieldValue::ReadInto(ZTWString(value), story), 0);
        EXPECT_EQ(Narrow(story.GetText()), Narrow(ZTWString(value)));
        EXPECT_FALSE(HasMark(story));
    }
}

} // namespace StyledFieldValueTest
