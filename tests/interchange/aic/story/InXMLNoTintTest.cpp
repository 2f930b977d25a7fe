// "No tint" (-1.0) as each aic writer puts it: a story leaves "tint" out, the table and page-item
// writers always write it, also when their colours go through a story writer inside them; every
// form reads back as -1.0 and writes again into the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "AicStoryTestSupport.h"
#include "interchange/aic/layobj/InXMLLayObjReadDriver.h"
#include "interchange/aic/layobj/InXMLLayObjWriteDriver.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/aic/table/InXMLTableReadDriver.h"
#include "interchange/aic/table/InXMLTableWriteDriver.h"
#include "interchange/drivers/InRecordingLayObjDriver.h"
#include "interchange/drivers/InRecordingStoryDriver.h"
#include "interchange/drivers/InRecordingTableDriver.h"

namespace inxml_no_tint_test {

using aicstorytest::TextOut;
using testsupport::W;

// The attribute holds the double as two hexadecimal halves, high then low: -1.0 is
// bff0000000000000, written "bff00000 0" with no leading zeros in the low half.
constexpr const char16_t *kStated = u"<aic:tint name=\"Black\" tint=\"bff00000 0\"/>";
constexpr const char16_t *kLeftOut = u"<aic:tint name=\"Black\"/>";

// A table whose outer frame colour has no tint, and whose one cell's story has a colour without
// one too.
void DriveTable(IInTableDriver &d) {
    ASSERT_EQ(d.BeginDocument(1), 0);
    ASSERT_EQ(d.BeginTable(1, 1, 0, 0), 0);
    ASSERT_EQ(d.BeginTableAttr(), 0);
    // The -1.0 here is written by the table writer itself, the one given to SetCclr below by the
    // story writer inside the cell, so one table shows both forms.
    ASSERT_EQ(d.SetTobsclr(W(u"Black"), -1.0), 0);
    ASSERT_EQ(d.EndTableAttr(), 0);
    ASSERT_EQ(d.BeginCellRow(0), 0);
    ASSERT_EQ(d.BeginCell(0, 0, 1, 1), 0);
    IInStoryDriver *story = nullptr;
    ASSERT_EQ(d.GetStoryDriver(story), 0);
    ASSERT_NE(story, nullptr);
    ASSERT_EQ(story->BeginDocument(0), 0);
    ASSERT_EQ(story->SetCclr(W(u"Black"), -1.0), 0);
    ASSERT_EQ(story->AddText(W(u"x")), 0);
    ASSERT_EQ(story->EndDocument(0), 0);
    ASSERT_EQ(d.ReleaseStoryDriver(), 0);
    ASSERT_EQ(d.EndCell(), 0);
    ASSERT_EQ(d.EndCellRow(), 0);
    ASSERT_EQ(d.EndTable(), 0);
    ASSERT_EQ(d.EndDocument(1), 0);
}

// A layout object of one page item filled with a swatch without a tint.
void DriveLayObj(IInLayObjDriver &d) {
    ASSERT_EQ(d.BeginDocument(1), 0);
    ASSERT_EQ(d.BeginLayObj(), 0);
    ASSERT_EQ(d.BeginPageItemList(), 0);
    IInPageItemDriver *item = nullptr;
    ASSERT_EQ(d.GetPageItemDriver(item), 0);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->BeginPageItem(7, 0, 1, ZTWString()), 0);
    ASSERT_EQ(item->BeginPageItemAttr(), 0);
    ASSERT_EQ(item->SetPifillcolor(W(u"Black"), -1.0), 0);
    ASSERT_EQ(item->EndPageItemAttr(), 0);
    ASSERT_EQ(item->EndPageItem(), 0);
    ASSERT_EQ(d.ReleasePageItemDriver(), 0);
    ASSERT_EQ(d.EndPageItemList(), 0);
    ASSERT_EQ(d.BeginStoryList(), 0);
    ASSERT_EQ(d.EndStoryList(), 0);
    ASSERT_EQ(d.EndLayObj(), 0);
    ASSERT_EQ(d.EndDocument(1), 0);
}

// Looks for both forms in one text, then reads it twice: into a recorder to see the values, and
// straight into a second table writer to compare the output.
TEST(InXMLNoTint, TheTableWriterStatesItAndItsCellStoryLeavesItOut) {
    TextOut out;
    {
        // The block ends the writer's life before the text is taken from the output it writes to.
        InXMLTableWriteDriver writer(&out.writer);
        DriveTable(writer);
    }
    const std::u16string text = out.Text();
    EXPECT_NE(text.find(u"<aic:tobsclr>" + std::u16string(kStated) + u"</aic:tobsclr>"), std::u16string::npos)
        << testsupport::Narrow(W(text));
    // The trailing x ties the match to the cell's story: the colour element is followed directly
    // by that story's text.
    EXPECT_NE(text.find(u"<aic:cclr>" + std::u16string(kLeftOut) + u"</aic:cclr>x"), std::u16string::npos)
        << testsupport::Narrow(W(text));

    InRecordingTableDriver read;
    InXMLTableReadDriver reader(&read);
    ASSERT_EQ(reader.ReadText(W(text)), 0);
    EXPECT_NE(read.GetText().find("SetTobsclr \"Black\" -1\n"), std::string::npos) << read.GetText();
    EXPECT_NE(read.GetText().find("SetCclr \"Black\" -1\n"), std::string::npos) << read.GetText();

    TextOut again;
    {
        InXMLTableWriteDriver writer(&again.writer);
        // The writer is the reader's target, so what is parsed turns into writer calls. Declared
        // first, the writer outlives the reader that points to it.
        InXMLTableReadDriver rewrite(&writer);
        ASSERT_EQ(rewrite.ReadText(W(text)), 0);
    }
    // Equality shows that neither form turns into the other on the way through: -1.0 is stated
    // again for the table and left out again for the cell's story.
    EXPECT_EQ(again.Text(), text);
}

// The same round trip as for the table, with a layout object whose single page item carries the
// colour.
TEST(InXMLNoTint, ThePageItemWriterStatesIt) {
    TextOut out;
    {
        InXMLLayObjWriteDriver writer(&out.writer);
        DriveLayObj(writer);
    }
    const std::u16string text = out.Text();
    // The match spans the whole aic:pageitemattr element, so the fill colour must be its sole
    // content.
    EXPECT_NE(text.find(u"<aic:pageitemattr><aic:pifillcolor>" + std::u16string(kStated) +
                        u"</aic:pifillcolor></aic:pageitemattr>"),
              std::u16string::npos)
        << testsupport::Narrow(W(text));

    InRecordingLayObjDriver read;
    InXMLLayObjReadDriver reader(&read);
    ASSERT_EQ(reader.ReadText(W(text)), 0);
    EXPECT_NE(read.GetText().find("SetPifillcolor \"Black\" -1\n"), std::string::npos) << read.GetText();

    TextOut again;
    {
        InXMLLayObjWriteDriver writer(&again.writer);
        InXMLLayObjReadDriver rewrite(&writer);
        ASSERT_EQ(rewrite.ReadText(W(text)), 0);
    }
    EXPECT_EQ(again.Text(), text);
}

// The story's own form, and the stated one read by a story: both are "no tint".
TEST(InXMLNoTint, AStoryLeavesItOutAndReadsEitherFormAsNoTint) {
    aicstorytest::StoryText story;
    ASSERT_EQ(story.driver.SetCclr(W(u"Black"), -1.0), 0);
    // A tint of 0.0 is a real value and is written as "0 0"; of the two calls, just the one with
    // -1.0 loses its attribute.
    ASSERT_EQ(story.driver.SetCclr(W(u"Black"), 0.0), 0);
    // No BeginDocument was called, so the text is just the two elements without an envelope.
    EXPECT_EQ(story.Text(), u"<aic:cclr>" + std::u16string(kLeftOut) +
                                u"</aic:cclr><aic:cclr><aic:tint name=\"Black\" tint=\"0 0\"/></aic:cclr>");

    // Both spellings must reach SetCclr as -1, the missing attribute by default and the stated one
    // by decoding bff00000 0.
    for (const char16_t *form : {kLeftOut, kStated}) {
        InRecordingStoryDriver read;
        InXMLStoryReadDriver reader(&read);
        ASSERT_EQ(reader.ReadText(W(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<aic:document "
                                    u"xmlns:aic=\"urn:vesk:aic\"><aic:story><aic:cclr>" +
                                    std::u16string(form) + u"</aic:cclr></aic:story></aic:document>")),
                  0);
        EXPECT_NE(read.GetText().find("SetCclr \"Black\" -1\n"), std::string::npos) << read.GetText();
    }
}

} // namespace inxml_no_tint_test
