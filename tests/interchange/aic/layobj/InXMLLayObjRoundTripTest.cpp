// Layout objects and page items written as aic text read back into the same calls and, through a
// second writer, into the same bytes; a host layout object goes to aic text and back unchanged.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/io/xml/ZTUTF8XMLFileWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/OfflineSlug.h"
#include "host/values/records/VeskSlugsXMLAttrReader.h"
#include "host/values/records/VeskSlugsXMLAttrWriter.h"
#include "interchange/aic/layobj/InXMLLayObjReadDriver.h"
#include "interchange/aic/layobj/InXMLLayObjWriteDriver.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/aic/story/InXMLStoryWriteDriver.h"
#include "interchange/drivers/InLayObjReadDriver.h"
#include "interchange/drivers/InLayObjWriteDriver.h"
#include "interchange/drivers/InRecordingLayObjDriver.h"
#include "interchange/drivers/InRecordingPageItemDriver.h"
#include "interchange/drivers/InRecordingStoryDriver.h"
#include "ix/storage/IxNameSlug.h"
#include "tests/interchange/drivers/DriversTestSupport.h"
#include "tests/support/PageItemScripts.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

namespace inxml_lay_obj_round_trip_test {

using testsupport::W;

using pageitemscripts::Color;
using pageitemscripts::Gradient;
using pageitemscripts::Slug;

// The group's slug and attributes of every kind, colours in their four forms.
void GroupHead(IInPageItemDriver &d) {
    // The slug goes in before the attribute group opens, so its element stands ahead of
    // aic:pageitemattr in the text, which is the order the hand-checked tree looks for. A failed
    // ASSERT leaves this function only; the script that called it carries on.
    ASSERT_EQ(d.SetSlug(Slug(4)), 0);
    ASSERT_EQ(d.BeginPageItemAttr(), 0);
    ASSERT_EQ(d.SetPistrokeweight(2.0), 0);
    ASSERT_EQ(d.SetPigradientfillgradcenter(ZTRealPoint(3.0, -4.0)), 0);
    ASSERT_EQ(d.SetPioverprintfill(1), 0);
    ASSERT_EQ(d.SetPilinecap(2), 0);
    ASSERT_EQ(d.SetPilineimpl(W(u"Dashed"), 5), 0);
    // The argument types pick the overload and with it the written form: a gradient or a full
    // colour becomes a nested aic:gradient or aic:color, a name with 50.0 becomes a nested
    // aic:tint, and the bare name Paper stays a name attribute on the element itself.
    ASSERT_EQ(d.SetPistrokecolor(W(u"Fade"), Gradient()), 0);
    ASSERT_EQ(d.SetPifillcolor(W(u"Red"), 50.0), 0);
    ASSERT_EQ(d.SetPigapcolor(W(u"Paper")), 0);
    ASSERT_EQ(d.SetPishadowcolor(W(u"Cyan"), Color()), 0);
    ASSERT_EQ(d.SetPidropshadow(-2), 0);
    ASSERT_EQ(d.SetPiopacity(80.0), 0);
    ASSERT_EQ(d.SetPiknockout(1), 0);
    ASSERT_EQ(d.SetPivignettecorners(3), 0);
    ASSERT_EQ(d.EndPageItemAttr(), 0);
}

// In the order the aic reader sends: the image matrix last inside the image, a story begun
// before its driver is handed out.
void DriveLayObj(IInLayObjDriver &d, int32_t flag) {
    // frameSlugs gives the text frame its one slug of type 1, the aic:slug that follows
    // aic:textframe in the tree, and groupHead lets GroupHead fill the group. The flag decides the
    // envelope: 1 wraps the text in aic:document, 0 leaves it out.
    pageitemscripts::Script script;
    script.matrixLast = true;
    script.storyBeforeDriver = true;
    script.frameSlugs = {1};
    script.groupHead = GroupHead;
    script.LayObj(d, flag);
}

// Each member takes the address of the one declared before it, so the declaration order is a rule:
// output must exist before writer and writer before driver, and they are destroyed the other way
// round. Use an instance where it was built, because a copied pointer would still lead to the
// first instance's output.
struct LayObjText {
    ZTXmlWStringOutput output;
    ZTXMLWriter writer{&output};
    InXMLLayObjWriteDriver driver{&writer};

    std::u16string Text() {
        ZTWString text;
        output.GetText(text, false);
        return testsupport::U(text);
    }
};

// Each call builds a fresh chain of output, writer and driver, so nothing carries over from one
// text to the next.
std::u16string Written(int32_t flag = 1) {
    LayObjText out;
    DriveLayObj(out.driver, flag);
    return out.Text();
}

// The result is checked with EXPECT because a function that returns a value cannot use ASSERT. The
// calls recorded up to a failure therefore still come back and show in the caller's comparison.
std::string Recorded(const std::u16string &text, int32_t expected = 0) {
    InRecordingLayObjDriver target;
    InXMLLayObjReadDriver reader(&target);
    EXPECT_EQ(reader.ReadText(W(text)), expected);
    return target.GetText();
}

// The calls of a direct drive, less the page items' document operations, which the reader never
// sends (they write nothing inside a layout object).
std::string Expected() {
    // The script that produces the text is run straight into a recorder here, so a call that the
    // text form loses, adds or moves shows up as a difference from Recorded().
    InRecordingLayObjDriver direct;
    DriveLayObj(direct, 1);
    const std::vector<std::string> &lines = direct.GetLines();
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A "BeginDocument 0" is dropped only directly after GetPageItemDriver, so the layout
        // object's own document call stays in. The test i > 0 has to come first, or the first line
        // would read lines[-1].
        if (lines[i] == "BeginDocument 0" && i > 0 && lines[i - 1] == "GetPageItemDriver")
            continue;
        // The mirror case looks one line ahead, so i + 1 is checked against the size before it is
        // used. In the run EndPageItem, "EndDocument 0", ReleasePageItemDriver the middle line
        // goes and the other two stay.
        if (lines[i] == "EndDocument 0" && i + 1 < lines.size() && lines[i + 1] == "ReleasePageItemDriver")
            continue;
        text += lines[i] + "\n";
    }
    return text;
}

TEST(InXMLLayObjRoundTrip, ReadsBackIntoTheSameCallsAndBytes) {
    const std::u16string first = Written();
    EXPECT_EQ(Recorded(first), Expected());

    // Read into a second writer: the same bytes, list elements and the story's frame included.
    LayObjText again;
    // The reader drives the second text driver directly, with no host object between them. The
    // bytes can match only if each value survives being parsed and formatted again, such as 0.5
    // written as 5.000000e-001.
    InXMLLayObjReadDriver reader(&again.driver);
    ASSERT_EQ(reader.ReadText(W(first)), 0);
    EXPECT_EQ(again.Text(), first);
}

TEST(InXMLLayObjRoundTrip, WritesTheTreeAsHandChecked) {
    const std::u16string text = Written();
    // Reals have one digit before the point, six after it and a three-digit exponent: 30.0 is
    // 3.000000e+001 and -4.5 is -4.500000e+000. The fragment ends with the first path point; what
    // stands between it and the next listed piece is not compared.
    const std::u16string geometry =
        u"<aic:matrix rangle=\"3.000000e+001\" sangle=\"0.000000e+000\" xscale=\"1.000000e+000\" "
        u"yscale=\"1.000000e+000\" xtranslation=\"0.000000e+000\" ytranslation=\"-4.500000e+000\"/>"
        u"<aic:path open=\"0\"><aic:pathpoint type=\"2\"><aic:leftdirpoint x=\"-1.000000e+000\" y=\"0.000000e+000\"/>"
        u"<aic:anchorpoint x=\"0.000000e+000\" y=\"0.000000e+000\"/>"
        u"<aic:rightdirpoint x=\"1.000000e+000\" y=\"0.000000e+000\"/></aic:pathpoint>";
    // Each piece is searched from the start of the text, so this proves that the pieces occur as
    // spelled, not that they follow in this order. The pieces break off inside colours, clip paths
    // and the frame id list, whose contents this test leaves open.
    for (const std::u16string &part : std::initializer_list<std::u16string>{
             u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<aic:document name=\"IxStory\" ver=\"3.0\" page=\"0\" "
             u"xmlns:aic=\"urn:vesk:aic\"><aic:layobj><aic:pageitemlist><aic:pageitem id=\"5\" type=\"3\" page=\"1\" "
             u"layer=\"Main\"><aic:slug type=\"4\" data=\"00 00 00 04 01 02\"/><aic:pageitemattr>"
             u"<aic:pistrokeweight val=\"2.000000e+000\"/>"
             u"<aic:pigradientfillgradcenter x=\"3.000000e+000\" y=\"-4.000000e+000\"/>"
             u"<aic:pioverprintfill val=\"1\"/><aic:pilinecap val=\"2\"/>"
             u"<aic:pilineimpl name=\"Dashed\" val=\"5\"/><aic:pistrokecolor><aic:gradient",
             u"<aic:pifillcolor><aic:tint name=\"Red\"",
             u"<aic:pigapcolor name=\"Paper\"/><aic:pishadowcolor><aic:color",
             u"<aic:pidropshadow val=\"-2\"/><aic:piopacity val=\"8.000000e+001\"/><aic:piknockout val=\"1\"/>"
             u"<aic:pivignettecorners val=\"3\"/></aic:pageitemattr><aic:pageitem id=\"11\" type=\"1\" page=\"2\" "
             u"layer=\"Text &amp; &lt;more&gt;\"><aic:pathgeometry>" +
                 geometry,
             u"<aic:path open=\"1\"/></aic:pathgeometry><aic:objectstyle name=\"Frame\"/>"
             u"<aic:textframe id=\"12\" flom=\"1\" minflo=\"3.500000e+000\" vjust=\"2\" maxvjustps=\"8.000000e+000\" "
             u"iwrap=\"1\"><aic:collumns count=\"2\" gutterwidth=\"1.000000e+001\" fixed=\"1\" "
             u"fixedwidth=\"9.000000e+001\"/><aic:textinset inset=\"2.000000e+000\" left=\"1.000000e+000\" "
             u"top=\"2.000000e+000\" right=\"3.000000e+000\" bottom=\"4.000000e+000\"/></aic:textframe>"
             u"<aic:slug type=\"1\" data=\"00 00 00 01 01 02\"/><aic:pageitemattr><aic:pistrokeweight "
             u"val=\"5.000000e-001\"/>"
             u"</aic:pageitemattr></aic:pageitem>",
             u"<aic:pageitem id=\"21\" type=\"2\" page=\"1\" layer=\"\"><aic:imageitem name=\"pic.tif\" "
             u"left=\"0.000000e+000\" top=\"0.000000e+000\" right=\"3.000000e+001\" bottom=\"4.000000e+001\">"
             u"<aic:imageclippath>",
             u"<aic:imageclipsettings type=\"2\" tolerance=\"1.500000e+000\" inset=\"5.000000e-001\" threshold=\"30\" "
             u"invert=\"1\" highres=\"0\" allowhols=\"1\" restricttoframe=\"0\" alphaindex=\"-1\" embpathindex=\"3\"/>"
             u"<aic:pipiccolor><aic:color",
             u"<aic:pipictint val=\"6.000000e+001\"/><aic:matrix rangle=\"0.000000e+000\" sangle=\"0.000000e+000\" "
             u"xscale=\"5.000000e-001\" yscale=\"1.000000e+000\" xtranslation=\"7.000000e+000\" "
             u"ytranslation=\"0.000000e+000\"/></aic:imageitem><aic:standoff mode=\"1\" form=\"2\" "
             u"left=\"1.000000e+000\" top=\"1.500000e+000\" right=\"2.000000e+000\" bottom=\"2.500000e+000\">"
             u"<aic:standoffpath>",
             u"</aic:standoffpath></aic:standoff><aic:pageitemattr/></aic:pageitem></aic:pageitem>",
             u"</aic:pageitemlist><aic:storylist><aic:story><aic:frameidlist>",
             u"Caption</aic:story></aic:storylist></aic:layobj></aic:document>"})
        EXPECT_NE(text.find(part), std::u16string::npos) << testsupport::Narrow(W(part));

    // Anchored in text (flag 0) there is no envelope; an empty object keeps both lists.
    LayObjText empty;
    ASSERT_EQ(empty.driver.BeginDocument(0), 0);
    ASSERT_EQ(empty.driver.BeginLayObj(), 0);
    ASSERT_EQ(empty.driver.BeginPageItemList(), 0);
    ASSERT_EQ(empty.driver.EndPageItemList(), 0);
    ASSERT_EQ(empty.driver.BeginStoryList(), 0);
    ASSERT_EQ(empty.driver.EndStoryList(), 0);
    ASSERT_EQ(empty.driver.EndLayObj(), 0);
    ASSERT_EQ(empty.driver.EndDocument(0), 0);
    // Nothing came between the begin and end of either list, so both are closed as empty elements.
    // The two document calls with flag 0 return 0 and leave no trace in the text.
    EXPECT_EQ(empty.Text(), u"<aic:layobj><aic:pageitemlist/><aic:storylist/></aic:layobj>");
    // With start position 0, rfind can match only at the very front. The full script with flag 0
    // must therefore begin with aic:layobj, with neither an XML declaration nor aic:document ahead
    // of it.
    EXPECT_EQ(Written(0).rfind(u"<aic:layobj><aic:pageitemlist>", 0), 0u);
}

// A host layout object goes to aic text and comes back equal through the host builder.
class InXMLLayObjHost : public driverstest::HostInlineObjects {};

// The names read from the host object's side: InLayObjWriteDriver takes calls and builds a host
// object, InLayObjReadDriver walks one and makes the calls. The object thus goes out through a
// walker into the text driver and comes in through the text reader into a builder.
TEST_F(InXMLLayObjHost, AHostLayoutObjectComesBackEqual) {
    IxLayObjInImpl original;
    InLayObjWriteDriver fill;
    fill.SetTarget(&original);
    DriveLayObj(fill, 1);
    // Two empty objects could compare equal too, so without this check a script that built nothing
    // might let the final comparison pass.
    ASSERT_EQ(original.pageItems.GetCount(), 2);

    LayObjText out;
    InLayObjReadDriver walker(&out.driver, 1);
    ASSERT_EQ(walker.ReadLayObj(original), 0);

    IxLayObjInImpl copy;
    InLayObjWriteDriver build;
    build.SetTarget(&copy);
    InXMLLayObjReadDriver reader(&build);
    ASSERT_EQ(reader.ReadText(W(out.Text())), 0);
    // The counts come before the equality check because a failed EXPECT_TRUE says only false,
    // while these tell whether items or stories were lost.
    EXPECT_EQ(copy.pageItems.GetCount(), 2);
    EXPECT_EQ(copy.stories.GetCount(), 1);
    EXPECT_TRUE(copy == original);
}

// An image keeps its own stroke weight apart from its frame's: it travels inside "aic:imageitem",
// comes back into the image's attributes and is written again into the same bytes.
TEST_F(InXMLLayObjHost, AnImageKeepsItsOwnStrokeWeightApartFromTheFrames) {
    IxLayObjInImpl original;
    {
        // The builder leaves scope before the weights are changed, so no driver still points at
        // the object while the test edits it.
        InLayObjWriteDriver fill;
        fill.SetTarget(&original);
        DriveLayObj(fill, 1);
    }
    ASSERT_EQ(original.pageItems.GetCount(), 2);
    InPageItem &group = *original.pageItems.GetAt(0);
    ASSERT_EQ(group.members.GetCount(), 2);
    // Member 1 of the first top-level item is the picture frame, written as page item 21; member 0
    // is the text frame, item 11. The edits below need an image in it, hence the check that it is
    // not empty.
    InPageItem &frame = *group.members.GetAt(1);
    ASSERT_FALSE(frame.imageItem.IsEmpty());
    // 1.5 and 3.0 differ from each other and from the 2.0 of the group and the 0.5 of the text
    // frame, so neither search below can be satisfied by another element's weight.
    ASSERT_EQ(frame.imageItem.GetGraphicAttributes().SetStrokeWeight(1.5), 0);
    ASSERT_EQ(frame.attributes.SetStrokeWeight(3.0), 0);

    LayObjText out;
    InLayObjReadDriver walker(&out.driver, 1);
    ASSERT_EQ(walker.ReadLayObj(original), 0);
    const std::u16string text = out.Text();
    // The closing tag right behind the weight pins it inside the image element, as its last child.
    // The next check does the same for the frame, whose attribute group holds this weight alone
    // because the script left it empty.
    EXPECT_NE(text.find(u"<aic:pistrokeweight val=\"1.500000e+000\"/></aic:imageitem>"), std::u16string::npos)
        << testsupport::Narrow(W(text));
    EXPECT_NE(text.find(u"<aic:pageitemattr><aic:pistrokeweight val=\"3.000000e+000\"/></aic:pageitemattr>"),
              std::u16string::npos)
        << testsupport::Narrow(W(text));

    IxLayObjInImpl copy;
    InLayObjWriteDriver build;
    build.SetTarget(&copy);
    InXMLLayObjReadDriver reader(&build);
    ASSERT_EQ(reader.ReadText(W(text)), 0);
    EXPECT_TRUE(copy == original);
    // The weight is also read directly, so the result does not hang on what the equality operator
    // compares.
    double weight = 0.0;
    ASSERT_TRUE(copy.pageItems.GetAt(0)->members.GetAt(1)->imageItem.GetGraphicAttributes().GetStrokeWeight(&weight));
    EXPECT_EQ(weight, 1.5);

    LayObjText again;
    InLayObjReadDriver rewalk(&again.driver, 1);
    ASSERT_EQ(rewalk.ReadLayObj(copy), 0);
    EXPECT_EQ(again.Text(), text);
}

// The file form: the envelope names the file's full path; the reader ignores that text.
TEST(InXMLLayObjRoundTrip, WritesAndReadsAFile) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string path = folder.Path() + "/object.xml";
    // Widening byte by byte gives the right path as long as it is plain ASCII.
    const ZTWString widePath = W(std::u16string(path.begin(), path.end()));
    {
        // The block destroys driver, writer and file in that order before the file is opened for
        // reading, so nothing still holds it.
        ZTUTF8XMLFileWriter file(widePath, true);
        ZTXMLWriter writer(&file);
        InXMLLayObjWriteDriver driver(&writer);
        // The namespace text is part of the opening tag, so it must be set before the drive begins
        // the document. Left alone, the driver writes urn:vesk:aic, as the hand-checked tree
        // shows.
        driver.m_namespace = widePath;
        DriveLayObj(driver, 1);
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("page=\"0\" xmlns:aic=\"" + path + "\"><aic:layobj>"), std::string::npos)
        << bytes.substr(0, 200);
    InRecordingLayObjDriver target;
    InXMLLayObjReadDriver reader(&target);
    ASSERT_EQ(reader.ReadFile(widePath), 0);
    EXPECT_EQ(target.GetText(), Expected());

    // aic:layobj is still open when aic:document is closed, so the text is not well formed and the
    // reader has to return something other than 0.
    const std::string broken = folder.Write("b.xml", "<aic:document><aic:layobj></aic:document>");
    InRecordingLayObjDriver none;
    InXMLLayObjReadDriver brokenReader(&none);
    EXPECT_NE(brokenReader.ReadFile(W(std::u16string(broken.begin(), broken.end()))), 0);
}

// The XML writer's results pass through: closing by position with nothing open, or closing a
// page-item element by name while another is innermost, fails with 9999.
TEST(InXMLLayObjRoundTrip, TheXmlWritersResultsPassThrough) {
    LayObjText out;
    EXPECT_EQ(out.driver.EndLayObj(), 9999);
    IInPageItemDriver *item = nullptr;
    ASSERT_EQ(out.driver.GetPageItemDriver(item), 0);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->BeginPageItem(1, 0, 0, ZTWString()), 0);
    // The refused close changes nothing: aic:pageitem stays open, the EndPageItem that follows
    // succeeds, and the final text holds that single element, closed as an empty one.
    EXPECT_EQ(item->EndTextFrame(), 9999);
    EXPECT_EQ(item->EndPageItem(), 0);
    EXPECT_EQ(out.driver.ReleasePageItemDriver(), 0);
    EXPECT_EQ(out.Text(), u"<aic:pageitem id=\"1\" type=\"0\" page=\"0\" layer=\"\"/>");

    // Without an XML writer nothing is written and nothing fails.
    InXMLLayObjWriteDriver idle(nullptr);
    EXPECT_EQ(idle.BeginLayObj(), 0);
    EXPECT_EQ(idle.EndLayObj(), 0);
}

// The system's slug converter reaches the page items, child items too: a name slug travels as
// its attributes, the offline slug, which has no attribute form, as its bytes; both read back
// into the same records.
TEST(InXMLLayObjRoundTrip, PageItemSlugsTravelThroughTheSlugConverter) {
    // The name holds an ampersand and angle brackets, so it must be escaped inside the attribute
    // and come back unescaped.
    IxNameSlug name(W(u"Box & <1>"));
    ASSERT_EQ(name.Write(), 0);
    OfflineSlug offline;
    offline.offpassword = W(u"pw");
    offline.mayEditText = 1;
    ASSERT_EQ(offline.Write(), 0);
    // One lambda drives both the text driver and the recorder, so the two runs cannot drift apart.
    // An ASSERT inside it returns from the lambda only, and the test goes on after it.
    auto walk = [&](IInLayObjDriver &d) {
        ASSERT_EQ(d.BeginLayObj(), 0);
        ASSERT_EQ(d.BeginPageItemList(), 0);
        IInPageItemDriver *item = nullptr;
        ASSERT_EQ(d.GetPageItemDriver(item), 0);
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->BeginPageItem(1, 3, 0, ZTWString()), 0);
        IInPageItemDriver *child = nullptr;
        // The child driver comes from the open parent item, which nests the child's element inside
        // the parent's. The child is ended and released before the parent ends, since a close by
        // name fails while another element is innermost.
        ASSERT_EQ(item->GetPageItemDriver(child), 0);
        ASSERT_NE(child, nullptr);
        ASSERT_EQ(child->BeginPageItem(2, 0, 0, ZTWString()), 0);
        ASSERT_EQ(child->SetSlug(name), 0);
        ASSERT_EQ(child->SetSlug(offline), 0);
        ASSERT_EQ(child->EndPageItem(), 0);
        ASSERT_EQ(item->ReleasePageItemDriver(), 0);
        ASSERT_EQ(item->EndPageItem(), 0);
        ASSERT_EQ(d.ReleasePageItemDriver(), 0);
        ASSERT_EQ(d.EndPageItemList(), 0);
        ASSERT_EQ(d.EndLayObj(), 0);
    };
    // The driver gets the address of the converter, so the converter is declared outside the block
    // and outlives it.
    VeskSlugsXMLAttrWriter slugWriter;
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    {
        InXMLLayObjWriteDriver driver(&writer, &slugWriter);
        ASSERT_EQ(driver.BeginDocument(1), 0);
        walk(driver);
        ASSERT_EQ(driver.EndDocument(1), 0);
    }
    ZTWString written;
    output.GetText(written, false);
    // The slug's element directly follows the opening tag of item 2, the child. The converter was
    // handed to the outer driver alone, so this shows that it is passed down to nested page items.
    EXPECT_NE(testsupport::U(written).find(u"<aic:pageitem id=\"2\" type=\"0\" page=\"0\" layer=\"\">"
                                           u"<aic:slug type=\"2\" name=\"Box &amp; &lt;1&gt;\""),
              std::u16string::npos)
        << testsupport::Narrow(written);

    VeskSlugsXMLAttrReader slugReader;
    InRecordingLayObjDriver read;
    InXMLLayObjReadDriver reader(&read, &slugReader);
    ASSERT_EQ(reader.ReadText(written), 0);
    // The walk sends no document calls to its page items, so the two recordings can be compared
    // whole, without the filter in Expected(). The document calls with flag 1 are added by hand
    // because the reader sends them for the envelope.
    InRecordingLayObjDriver direct;
    ASSERT_EQ(direct.BeginDocument(1), 0);
    walk(direct);
    ASSERT_EQ(direct.EndDocument(1), 0);
    EXPECT_EQ(read.GetText(), direct.GetText());
    // The data begins with the slug's type as four bytes, high byte first: 39 is hexadecimal 27,
    // hence 00 00 00 27. The other slugs follow the same pattern, such as type 4 with 00 00 00 04.
    EXPECT_NE(testsupport::U(written).find(u"<aic:slug type=\"39\" data=\"00 00 00 27"), std::u16string::npos)
        << testsupport::Narrow(written);
}

} // namespace inxml_lay_obj_round_trip_test
