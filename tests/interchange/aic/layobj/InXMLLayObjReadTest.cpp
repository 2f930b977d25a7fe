// The reading rules of the layout-object and page-item readers: which elements call what, in
// which order, and how failures stop the parse.
#include <gtest/gtest.h>

#include <string>

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "interchange/aic/layobj/InXMLLayObj.h"
#include "interchange/aic/layobj/InXMLLayObjReadDriver.h"
#include "interchange/aic/layobj/InXMLLayObjWriteDriver.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/aic/story/InXMLStoryWriteDriver.h"
#include "interchange/drivers/InRecordingLayObjDriver.h"
#include "interchange/drivers/InRecordingStoryDriver.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

namespace inxml_lay_obj_read_test {

using testsupport::W;

std::u16string Document(const std::u16string &body) {
    return u"<aic:document name=\"IxStory\" ver=\"3.0\" page=\"0\" xmlns:aic=\"\">" + body + u"</aic:document>";
}

std::u16string Item(const std::u16string &inner) {
    return u"<aic:layobj><aic:pageitemlist><aic:pageitem id=\"7\" type=\"0\" page=\"1\" layer=\"L\">" + inner +
           u"</aic:pageitem></aic:pageitemlist></aic:layobj>";
}

// The lines between BeginPageItem and EndPageItem of the one item.
std::string ItemCalls(const std::u16string &inner) {
    InRecordingLayObjDriver target;
    InXMLLayObjReadDriver reader(&target);
    EXPECT_EQ(reader.ReadText(W(Document(Item(inner)))), 0);
    const std::string text = target.GetText();
    const std::string begin = "BeginPageItem 7 0 1 \"L\"\n";
    const size_t from = text.find(begin);
    const size_t to = text.find("EndPageItem\n");
    if (from == std::string::npos || to == std::string::npos)
        return "<no item> " + text;
    return text.substr(from + begin.size(), to - from - begin.size());
}

TEST(InXMLLayObjRead, PageItemElementsCallTheirOperations) {
    struct Case {
        const char16_t *inner;
        const char *calls;
    };
    const Case cases[] = {
        // A colour named only by the element's own "name" calls the by-name form.
        {u"<aic:pageitemattr><aic:pifillcolor name=\"Paper\"/><aic:pistrokecolor><aic:tint name=\"Red\" "
         u"tint=\"40280000 0\"/></aic:pistrokecolor></aic:pageitemattr>",
         "BeginPageItemAttr\nSetPifillcolor \"Paper\"\nSetPistrokecolor \"Red\" 12\nEndPageItemAttr\n"},
        // Without a name and without a value a colour calls nothing.
        {u"<aic:pageitemattr><aic:pigapcolor/></aic:pageitemattr>", "BeginPageItemAttr\nEndPageItemAttr\n"},
        // Flags are 16-bit; the drop shadow mode is a signed 16-bit number.
        {u"<aic:pageitemattr><aic:pinonprint val=\"65535\"/><aic:pidropshadow val=\"65534\"/>"
         u"<aic:pilinecap val=\"65534\"/></aic:pageitemattr>",
         "BeginPageItemAttr\nSetPinonprint -1\nSetPidropshadow -2\nSetPilinecap 65534\nEndPageItemAttr\n"},
        // The picture colour is read only inside the image.
        {u"<aic:pageitemattr><aic:pipictint val=\"5\"/></aic:pageitemattr>", "BeginPageItemAttr\nEndPageItemAttr\n"},
        // Columns only under their double-l spelling.
        {u"<aic:textframe id=\"3\"><aic:columns count=\"2\"/><aic:collumns count=\"3\" gutterwidth=\"1.5\"/>"
         u"</aic:textframe>",
         "BeginTextFrame 3 0 0 0 0 0\nSetCollumns 3 1.5 0 0\nEndTextFrame\n"},
        // A missing scale reads as 0; a geometry without children is the identity and no paths.
        {u"<aic:pathgeometry><aic:matrix rangle=\"90\"/><aic:path open=\"1\"/></aic:pathgeometry>"
         u"<aic:standoff mode=\"1\"><aic:standoffpath/></aic:standoff>",
         "SetPathgeometry paths([open] matrix(90 0 0 0 0 0))\nBeginStandOff 1 0 rect(0 0 0 0)\n"
         "SetStandoffpath paths( matrix(0 0 1 1 0 0))\nEndStandOff\n"},
        // An identity image matrix calls nothing; any other comes after the clipping path.
        {u"<aic:imageitem name=\"a.tif\"><aic:matrix xscale=\"1\" yscale=\"1\"/></aic:imageitem>"
         u"<aic:imageitem name=\"b.tif\"><aic:matrix xscale=\"2\" yscale=\"1\"/><aic:imageclippath>"
         u"<aic:path open=\"0\"><aic:pathpoint type=\"2\"><aic:anchorpoint x=\"4\" y=\"5\"/></aic:pathpoint>"
         u"</aic:path></aic:imageclippath><aic:pipictint val=\"30\"/></aic:imageitem>",
         "BeginImageItem \"a.tif\" rect(0 0 0 0)\nEndImageItem\nBeginImageItem \"b.tif\" rect(0 0 0 0)\n"
         "SetImageclippath paths([closed (2 0 0 4 5 0 0)] matrix(0 0 1 1 0 0))\nSetPipictint 30\n"
         "SetMatrix matrix(0 0 2 1 0 0)\nEndImageItem\n"},
        // Unknown children are skipped; their own children count in their place.
        {u"<aic:unknown><aic:objectstyle name=\"S\"/></aic:unknown>", "SetObjectstyle \"S\"\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ItemCalls(c.inner), c.calls) << testsupport::Narrow(W(c.inner));
}

TEST(InXMLLayObjRead, ListsAreBegunAtTheirStartTagsInDocumentOrder) {
    InRecordingLayObjDriver target;
    InXMLLayObjReadDriver reader(&target);
    ASSERT_EQ(reader.ReadText(W(Document(u"<aic:layobj><aic:storylist/><aic:bogus/><aic:pageitemlist/>"
                                         u"<aic:pageitemlist/></aic:layobj>"))),
              0);
    EXPECT_EQ(target.GetText(), "BeginDocument 1\nBeginLayObj\nBeginStoryList\nEndStoryList\nBeginPageItemList\n"
                                "EndPageItemList\nBeginPageItemList\nEndPageItemList\nEndLayObj\nEndDocument 1\n");

    // Another root drives nothing.
    InRecordingLayObjDriver none;
    InXMLLayObjReadDriver other(&none);
    EXPECT_EQ(other.ReadText(W(u"<aic:layobj><aic:pageitemlist/></aic:layobj>")), 0);
    EXPECT_EQ(none.GetText(), "");
}

TEST(InXMLLayObjRead, ChildItemsUseTheirParentsDriver) {
    InRecordingLayObjDriver target;
    InXMLLayObjReadDriver reader(&target);
    ASSERT_EQ(reader.ReadText(W(Document(Item(u"<aic:pageitem id=\"8\" type=\"0\" page=\"1\"><aic:pageitem id=\"9\"/>"
                                              u"</aic:pageitem>")))),
              0);
    EXPECT_EQ(target.GetText(),
              "BeginDocument 1\nBeginLayObj\nBeginPageItemList\nGetPageItemDriver\nBeginPageItem 7 0 1 \"L\"\n"
              "GetPageItemDriver\nBeginPageItem 8 0 1 \"\"\nGetPageItemDriver\nBeginPageItem 9 0 0 \"\"\n"
              "EndPageItem\nReleasePageItemDriver\nEndPageItem\nReleasePageItemDriver\nEndPageItem\n"
              "ReleasePageItemDriver\nEndPageItemList\nEndLayObj\nEndDocument 1\n");
}

TEST(InXMLLayObjRead, FailuresStopTheParseAndStillGiveDriversBack) {
    struct Case {
        const char *failOp;
        bool onPageItem;
        const char16_t *body;
        const char *calls;
    };
    const std::u16string story = u"<aic:layobj><aic:storylist><aic:story>Hi</aic:story></aic:storylist></aic:layobj>";
    const Case cases[] = {
        // A failing BeginStory asks for no story driver.
        {"BeginStory", false, story.c_str(), "BeginDocument 1\nBeginLayObj\nBeginStoryList\nBeginStory\n"},
        // The story's document operations count.
        {"EndDocument", false, story.c_str(),
         "BeginDocument 1\nBeginLayObj\nBeginStoryList\nBeginStory\nGetStoryDriver\nBeginDocument 0\n"
         "AddText \"Hi\"\nEndDocument 0\nReleaseStoryDriver\nEndStory\n"},
        // A failing image matrix ends no image.
        {"SetMatrix", true,
         u"<aic:layobj><aic:pageitemlist><aic:pageitem><aic:imageitem><aic:matrix xscale=\"3\"/>"
         u"</aic:imageitem></aic:pageitem></aic:pageitemlist></aic:layobj>",
         "BeginDocument 1\nBeginLayObj\nBeginPageItemList\nGetPageItemDriver\nBeginPageItem 0 0 0 \"\"\n"
         "BeginImageItem \"\" rect(0 0 0 0)\nSetMatrix matrix(0 0 3 0 0 0)\n"},
        // A failing item end still gives the driver back.
        {"EndPageItem", true, u"<aic:layobj><aic:pageitemlist><aic:pageitem/></aic:pageitemlist></aic:layobj>",
         "BeginDocument 1\nBeginLayObj\nBeginPageItemList\nGetPageItemDriver\nBeginPageItem 0 0 0 \"\"\n"
         "EndPageItem\nReleasePageItemDriver\n"},
    };
    for (const Case &c : cases) {
        InRecordingLayObjDriver target;
        if (c.onPageItem)
            target.GetPageItem().FailOn(c.failOp, 0x7001);
        else if (std::string(c.failOp) == "EndDocument")
            target.GetStory().FailOn(c.failOp, 0x7001);
        else
            target.FailOn(c.failOp, 0x7001);
        InXMLLayObjReadDriver reader(&target);
        EXPECT_EQ(reader.ReadText(W(Document(c.body))), 0x7001) << c.failOp;
        EXPECT_EQ(target.GetText(), c.calls) << c.failOp;
    }
}

// Numbers read as atoi and atof read them, but one too large for its type (or a real that is no
// finite number) refuses its tag: 0x700B7 with the attribute as detail, nothing of the element
// reaches the driver, and a page item's driver still goes back.
TEST(InXMLLayObjRead, NumbersThatDoNotFitAreRefused) {
    struct Case {
        const char16_t *item; // the page item's start tag
        const char16_t *inner;
        const char *detail;
        const char *calls; // after GetPageItemDriver
    };
    const Case cases[] = {
        {u"<aic:pageitem id=\"99999999999999999999\" type=\"0\">", u"", "id=\"99999999999999999999\"",
         "ReleasePageItemDriver\n"},
        {u"<aic:pageitem id=\"1\" type=\"2147483648\">", u"", "type=\"2147483648\"", "ReleasePageItemDriver\n"},
        {u"<aic:pageitem page=\"-2147483649\">", u"", "page=\"-2147483649\"", "ReleasePageItemDriver\n"},
        {u"<aic:pageitem>", u"<aic:pathgeometry><aic:matrix rangle=\"1e999\"/></aic:pathgeometry>", "rangle=\"1e999\"",
         "BeginPageItem 0 0 0 \"\"\n"},
        {u"<aic:pageitem>", u"<aic:pathgeometry><aic:matrix sangle=\"nan\"/></aic:pathgeometry>", "sangle=\"nan\"",
         "BeginPageItem 0 0 0 \"\"\n"},
        {u"<aic:pageitem>", u"<aic:imageitem left=\"inf\"/>", "left=\"inf\"", "BeginPageItem 0 0 0 \"\"\n"},
        {u"<aic:pageitem>", u"<aic:textframe id=\"4294967296\"/>", "id=\"4294967296\"", "BeginPageItem 0 0 0 \"\"\n"},
        {u"<aic:pageitem>", u"<aic:textframe><aic:collumns gutterwidth=\"-1e400\"/></aic:textframe>",
         "gutterwidth=\"-1e400\"", "BeginPageItem 0 0 0 \"\"\nBeginTextFrame 0 0 0 0 0 0\n"},
        {u"<aic:pageitem>",
         u"<aic:pathgeometry><aic:path><aic:pathpoint><aic:anchorpoint x=\"1\" y=\"Infinity\"/></aic:pathpoint>"
         u"</aic:path></aic:pathgeometry>",
         "y=\"Infinity\"", "BeginPageItem 0 0 0 \"\"\n"},
        {u"<aic:pageitem>", u"<aic:standoff mode=\"2147483648\"/>", "mode=\"2147483648\"",
         "BeginPageItem 0 0 0 \"\"\n"},
        {u"<aic:pageitem>", u"<aic:pageitemattr><aic:pistrokeweight val=\"1e999\"/></aic:pageitemattr>",
         "val=\"1e999\"", "BeginPageItem 0 0 0 \"\"\nBeginPageItemAttr\n"},
        {u"<aic:pageitem>", u"<aic:pageitemattr><aic:pinonprint val=\"99999999999\"/></aic:pageitemattr>",
         "val=\"99999999999\"", "BeginPageItem 0 0 0 \"\"\nBeginPageItemAttr\n"},
    };
    for (const Case &c : cases) {
        testsupport::ErrorRecorder errors;
        InRecordingLayObjDriver target;
        InXMLLayObjReadDriver reader(&target);
        const std::u16string body = std::u16string(u"<aic:layobj><aic:pageitemlist>") + c.item + c.inner +
                                    u"</aic:pageitem></aic:pageitemlist></aic:layobj>";
        const std::string label = testsupport::Narrow(W(body));
        EXPECT_EQ(reader.ReadText(W(Document(body))), ZTErr::XML_SYNTAX) << label;
        EXPECT_EQ(errors.Detail(ZTErr::XML_SYNTAX), c.detail) << label;
        EXPECT_EQ(target.GetText(),
                  std::string("BeginDocument 1\nBeginLayObj\nBeginPageItemList\nGetPageItemDriver\n") + c.calls)
            << label;
    }

    // The limits themselves, leading text, fractions and text that is no number still read.
    EXPECT_EQ(ItemCalls(u"<aic:textframe id=\"-2147483648\" flom=\" 2147483647x\" minflo=\"1e308\" vjust=\"abc\" "
                        u"maxvjustps=\"-0.5e-999\" iwrap=\"12.9\"/>"),
              "BeginTextFrame -2147483648 2147483647 1e+308 0 0 12\nEndTextFrame\n");
}

// A file in UTF-8 whose declaration claims UTF-16 is refused as a whole, before any call; the
// same bytes declared as UTF-8 read.
TEST(InXMLLayObjRead, AUtf8FileThatDeclaresUtf16IsRefused) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string body = "<aic:document name=\"IxStory\" ver=\"3.0\" page=\"0\" xmlns:aic=\"\"><aic:layobj>"
                             "<aic:pageitemlist><aic:pageitem id=\"1\" layer=\"\xC3\xA4\"/></aic:pageitemlist>"
                             "</aic:layobj></aic:document>";
    struct Case {
        const char *encoding;
        int32_t result;
    };
    for (const Case &c : {Case{"UTF-16", ZTErr::XML_FATALERROR}, Case{"UTF-8", 0}}) {
        const std::string path =
            folder.Write("lay.xml", std::string("<?xml version=\"1.0\" encoding=\"") + c.encoding + "\"?>\n" + body);
        testsupport::ErrorRecorder errors;
        InRecordingLayObjDriver target;
        InXMLLayObjReadDriver reader(&target);
        EXPECT_EQ(reader.ReadFile(W(std::u16string(path.begin(), path.end()))), c.result) << c.encoding;
        if (c.result) {
            EXPECT_EQ(target.GetText(), "");
            EXPECT_NE(errors.Detail(c.result).find("16- or 32-bit"), std::string::npos);
        } else {
            // The recording writes the character outside ASCII as an escape.
            EXPECT_NE(target.GetText().find("BeginPageItem 1 0 0 \"\\u00e4\"\n"), std::string::npos)
                << target.GetText();
        }
    }
}

// A layout object anchored in a story goes out in place, without an envelope, and comes back
// through the story's layout-object driver.
TEST(InXMLLayObjRead, ALayoutObjectAnchoredInAStoryTravelsWithIt) {
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    InXMLStoryWriteDriver story(&writer);
    story.SetLayObjWriterMaker(&InXMLLayObjWriteDriver::MakeInline);
    ASSERT_EQ(story.BeginDocument(1), 0);
    ASSERT_EQ(story.AddText(W(u"a")), 0);
    IInLayObjDriver *layObj = nullptr;
    ASSERT_EQ(story.GetLayObjDriver(layObj), 0);
    ASSERT_NE(layObj, nullptr);
    ASSERT_EQ(layObj->BeginDocument(0), 0);
    ASSERT_EQ(layObj->BeginLayObj(), 0);
    ASSERT_EQ(layObj->BeginPageItemList(), 0);
    IInPageItemDriver *item = nullptr;
    ASSERT_EQ(layObj->GetPageItemDriver(item), 0);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->BeginPageItem(4, 0, 0, W(u"")), 0);
    ASSERT_EQ(item->EndPageItem(), 0);
    ASSERT_EQ(layObj->ReleasePageItemDriver(), 0);
    ASSERT_EQ(layObj->EndPageItemList(), 0);
    ASSERT_EQ(layObj->EndLayObj(), 0);
    ASSERT_EQ(layObj->EndDocument(0), 0);
    ASSERT_EQ(story.ReleaseLayObjDriver(), 0);
    ASSERT_EQ(story.EndDocument(1), 0);
    ZTWString text;
    output.GetText(text, false);
    const std::u16string written = testsupport::U(text);
    EXPECT_NE(written.find(u"a<aic:layobj><aic:pageitemlist><aic:pageitem id=\"4\" type=\"0\" page=\"0\" layer=\"\"/>"
                           u"</aic:pageitemlist></aic:layobj></aic:story>"),
              std::u16string::npos)
        << testsupport::Narrow(text);

    InRecordingStoryDriver target;
    InRecordingLayObjDriver anchored;
    target.SetLayObjDriver(&anchored);
    InXMLStoryReadDriver reader(&target);
    reader.SetInlineLayObjMaker(&InXMLLayObj::MakeInline);
    ASSERT_EQ(reader.ReadText(text), 0);
    EXPECT_NE(target.GetText().find("AddText \"a\"\nGetLayObjDriver\nReleaseLayObjDriver\n"), std::string::npos)
        << target.GetText();
    EXPECT_EQ(anchored.GetText(), "BeginLayObj\nBeginPageItemList\nGetPageItemDriver\nBeginPageItem 4 0 0 \"\"\n"
                                  "EndPageItem\nReleasePageItemDriver\nEndPageItemList\nEndLayObj\n");

    // Without the layout-object reader's maker the story reader knows no layout objects: the
    // text reads, the anchored object is skipped whole.
    InRecordingStoryDriver plain;
    InRecordingLayObjDriver unused;
    plain.SetLayObjDriver(&unused);
    InXMLStoryReadDriver storyOnly(&plain);
    ASSERT_EQ(storyOnly.ReadText(text), 0);
    EXPECT_NE(plain.GetText().find("AddText \"a\"\n"), std::string::npos) << plain.GetText();
    EXPECT_EQ(plain.GetText().find("GetLayObjDriver"), std::string::npos) << plain.GetText();
    EXPECT_EQ(unused.GetText(), "");
}

} // namespace inxml_lay_obj_read_test
