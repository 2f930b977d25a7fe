/*
 * Drives the story writer call by call and compares the XML text that comes out, mostly character
 * for character. No reader takes part, so the expected strings pin the format itself: a deliberate
 * format change has to be made in them too. StoryText supplies a driver with one main writer,
 * while a pair of TextOut objects puts the driver into its two-writer mode, where formatting
 * before and after a text is captured separately. Many tests skip BeginDocument, because single
 * calls write bare elements without it. The last test places a refusing output stream beneath the
 * XML writer to see how a write error travels back.
 */
#include "interchange/aic/story/InXMLStoryWriteDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "AicStoryTestSupport.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/aic/table/InXMLTableWriteDriver.h"
#include "interchange/drivers/InRecordingLayObjDriver.h"
#include "interchange/drivers/InRecordingTableDriver.h"
#include "platform/sys/Memory.h"

namespace inxml_story_write_driver_test {

using aicstorytest::StoryText;
using aicstorytest::TextOut;
using testsupport::W;

// The expected start of a full document, up to the story element. Tests compare it exactly,
// including the line end after the XML declaration.
const std::u16string kHead = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
                             u"<aic:document name=\"IxStory\" ver=\"3.0\" page=\"0\" xmlns:aic=\"urn:vesk:aic\">";
// The story start tag is left without its closing bracket so that a test can append what follows,
// such as "/>" for an empty story. The optsize value is the double 12.0 as two hexadecimal 32-bit
// words, high word first and without leading zeros: 0x4028000000000000 becomes "40280000 0".
const std::u16string kStory =
    u"<aic:story xml:space=\"preserve\" track=\"0\" dFont=\"Times New Roman\" optalign=\"0\" optsize=\"40280000 0\"";

// An argument of 1 makes BeginDocument and EndDocument write the envelope, and a story with no
// content closes its own start tag. With 0 neither call writes anything, which leaves the bare
// size element.
TEST(InXMLStoryWriteDriver, AnEmptyDocumentIsTheEnvelopeAndAFragmentIsBare) {
    StoryText story;
    ASSERT_EQ(story.driver.BeginDocument(1), 0);
    ASSERT_EQ(story.driver.EndDocument(1), 0);
    EXPECT_EQ(story.Text(), kHead + kStory + u"/></aic:document>");

    StoryText fragment;
    ASSERT_EQ(fragment.driver.BeginDocument(0), 0);
    ASSERT_EQ(fragment.driver.SetCsize(12.0), 0);
    ASSERT_EQ(fragment.driver.EndDocument(0), 0);
    EXPECT_EQ(fragment.Text(), u"<aic:csize val=\"1.20e+1\"/>");
}

TEST(InXMLStoryWriteDriver, TheNamespaceTextIsWrittenEscaped) {
    StoryText story;
    // The namespace has to be set before BeginDocument, which writes it into the document's start
    // tag.
    story.driver.m_namespace = W(u"C:\\a&b.xml");
    ASSERT_EQ(story.driver.BeginDocument(1), 0);
    EXPECT_NE(story.Text().find(u"xmlns:aic=\"C:\\a&amp;b.xml\""), std::u16string::npos);

    // A namespace emptied by its caller is no namespace: the fixed one is written.
    StoryText emptied;
    emptied.driver.m_namespace = ZTWString();
    ASSERT_EQ(emptied.driver.BeginDocument(1), 0);
    EXPECT_EQ(emptied.Text().rfind(kHead, 0), 0u) << testsupport::Narrow(W(emptied.Text()));
}

// Whole values below ten stay plain, as 1 does. Otherwise trailing zeros of the six-decimal
// mantissa are cut down to one and the exponent loses its leading zeros: 12 is 1.200000e+001 in
// full and becomes "1.20e+1", and 1.5 becomes "1.50" with no exponent. A negative exponent leaves
// the long form untouched, so 0.5 stays "5.000000e-001".
TEST(InXMLStoryWriteDriver, RealsAreShortenedBeforeAPositiveExponentOnly) {
    const struct {
        double value;
        const char *text;
    } cases[] = {{0, "0"},
                 {1, "1"},
                 {-1, "-1"},
                 {1.5, "1.50"},
                 {2.25, "2.250"},
                 {10, "1.0e+1"},
                 {12, "1.20e+1"},
                 {12.5, "1.250e+1"},
                 {100, "1.0e+2"},
                 {123.456, "1.234560e+2"},
                 {1e10, "1.0e+10"},
                 {0.5, "5.000000e-001"},
                 {0.1, "1.000000e-001"},
                 {-0.5, "-5.000000e-001"}};
    // EXPECT lets the remaining cases run after a mismatch, and the streamed value tells which one
    // failed.
    for (const auto &c : cases)
        EXPECT_EQ(testsupport::S(InXMLStoryWriteDriver::RealText(c.value)), c.text) << c.value;
}

TEST(InXMLStoryWriteDriver, ValueElementsAndEnds) {
    StoryText story;
    ASSERT_EQ(story.driver.SetCautopk(-7), 0);
    ASSERT_EQ(story.driver.SetCsthru(-1), 0);
    // An empty face name leaves the face attribute out altogether; it is not written as an empty
    // value.
    ASSERT_EQ(story.driver.SetCfont(W(u"Arial"), W(u"")), 0);
    ASSERT_EQ(story.driver.SetCfont(W(u"Arial"), W(u"Bold")), 0);
    ASSERT_EQ(story.driver.SetCface(W(u"Bold"), 1, 2), 0);
    ASSERT_EQ(story.driver.SetCspecg(5, W(u"x")), 0);
    ASSERT_EQ(story.driver.SetPstyle(W(u"Body")), 0);
    // Each Clear call writes the same endattr element, with the name of the attribute it ends as
    // the value. The end of a mark has its own element and carries the type number.
    ASSERT_EQ(story.driver.ClearCsize(), 0);
    ASSERT_EQ(story.driver.ClearPautolp(), 0);
    ASSERT_EQ(story.driver.EndMark(3), 0);
    EXPECT_EQ(story.Text(), u"<aic:cautopk val=\"-7\"/><aic:csthru val=\"-1\"/><aic:cfont fontname=\"Arial\"/>"
                            u"<aic:cfont fontname=\"Arial\" face=\"Bold\"/>"
                            u"<aic:cface fontname=\"Bold\" iaxis=\"0\" naxe=\"2\"/><aic:cspecg id=\"5\" name=\"x\"/>"
                            u"<aic:pstyle name=\"Body\"/><aic:endattr val=\"csize\"/><aic:endattr val=\"pautolp\"/>"
                            u"<aic:endmark type=\"3\"/>");
}

TEST(InXMLStoryWriteDriver, TextCarriesControlsAsInstructionsAndLineEndsAsSeparators) {
    const struct {
        std::u16string text;
        std::u16string written;
    } cases[] = {
        {u"a&b\u0007c<d", u"a&amp;b<?ACE 7?>c&lt;d"},
        {u"x\ry\n", u"x\u2029y\u2028"},
        {u"\u0004", u"?"},
        {u"\u0003\u0008\u0012\u0013", u"<?ACE 3?><?ACE 8?><?ACE 18?><?ACE 19?>"},
        {std::u16string(u"a\uFFFEb\uFFFF") + char16_t(0xDC00) + u"c" + char16_t(0xD800) + char16_t(0xD83D) +
             char16_t(0xDE00),
         std::u16string(u"a?b??c?") + char16_t(0xD83D) + char16_t(0xDE00)},
    };
    for (const auto &c : cases) {
        // A new story for each case keeps the text of one case out of the comparison of the next.
        StoryText story;
        ASSERT_EQ(story.driver.AddText(W(c.text)), 0);
        EXPECT_EQ(story.Text(), c.written);
    }
}

// Tab, line feed and carriage return survive attribute-value normalisation only as references;
// characters XML cannot carry at all become "?" like the other controls.
TEST(InXMLStoryWriteDriver, AttributeValuesKeepLineEndsAsReferencesAndDropNonXmlCharacters) {
    StoryText story;
    const char16_t text[] = {u'a', u'\t',  u'b',   u'\n',  u'\r', 0xFFFE, 0xFFFF, 0xD800,
                             u'c', 0xDC00, 0xD83D, 0xDE00, u'"',  0x0001, 0};
    ASSERT_EQ(story.driver.SetClang(ZTWString(text)), 0);
    EXPECT_EQ(story.Text(), std::u16string(u"<aic:clang lang=\"a&#9;b&#10;&#13;???c?") + char16_t(0xD83D) +
                                char16_t(0xDE00) + u"&quot;?\"/>");
}

TEST(InXMLStoryWriteDriver, TabStopsAndFrameLists) {
    StoryText story;
    InTabStopArr tabs;
    auto *tab = psys::New<InTabStop>();
    tab->position = 12.0;
    tab->alignment = 3;
    tab->alignOnChar = 44;
    tab->leader = W(u".");
    ASSERT_EQ(tabs.Add(tab), 0);
    ASSERT_EQ(story.driver.SetPtabr(tabs), 0);
    // An empty tab list writes nothing at all, unlike an empty frame list, which still writes its
    // empty element. That is why the expected text holds one ptabr but two frameidlist elements.
    ASSERT_EQ(story.driver.SetPtabr(InTabStopArr()), 0);
    ZTKeyArr ids;
    ASSERT_EQ(ids.AddUnique(12), 0);
    ASSERT_EQ(ids.AddUnique(15), 0);
    ASSERT_EQ(story.driver.SetFrameidlist(ids), 0);
    ASSERT_EQ(story.driver.SetFrameidlist(ZTKeyArr()), 0);
    EXPECT_EQ(story.Text(),
              u"<aic:ptabr><aic:tbstp tbalign=\"3\" tbatoc=\"44\" tbidef=\"0\" tbldr=\".\" tbnldr=\"1\" "
              u"tbpos=\"40280000 0\"/></aic:ptabr>"
              u"<aic:frameidlist><aic:frameid id=\"12\"/><aic:frameid id=\"15\"/></aic:frameidlist><aic:frameidlist/>");
}

TEST(InXMLStoryWriteDriver, ColourValuesInTheirThreeForms) {
    StoryText story;
    ASSERT_EQ(story.driver.SetCclr(W(u"Red"), 100.0), 0);
    // A tint of -1 leaves the attribute out, so the element carries the name alone. The 100.0
    // above is written as the hex words of the double, "40590000 0".
    ASSERT_EQ(story.driver.SetCclr(W(u"Paper"), -1.0), 0);
    InColorData cmyk;
    // Colour space 6 is written as "cmyk", and the values follow as comma-separated pairs of hex
    // words: 0.5 is "3fe00000 0" and 1.0 is "3ff00000 0".
    cmyk.SetColorSpace(6);
    ASSERT_EQ(cmyk.AddValue(0.5), 0);
    ASSERT_EQ(cmyk.AddValue(1.0), 0);
    ASSERT_EQ(story.driver.SetCstrokeclr(W(u"C"), cmyk), 0);
    InGradientData gradient;
    gradient.SetGradientType(2);
    ASSERT_EQ(gradient.GetLocations().Add(0.0), 0);
    ASSERT_EQ(gradient.GetLocations().Add(100.0), 0);
    // Each stop is followed by the midpoint of the same index, so with two midpoints the second
    // one, 70.0 or "40518000 0", comes after the last stop.
    ASSERT_EQ(gradient.GetMidpoints().Add(50.0), 0);
    ASSERT_EQ(gradient.GetMidpoints().Add(70.0), 0);
    ASSERT_EQ(gradient.GetColors().AddCopy(cmyk), 0);
    // A default colour has neither space nor values, and both attributes are then missing from its
    // element.
    ASSERT_EQ(gradient.GetColors().AddCopy(InColorData()), 0);
    ASSERT_EQ(story.driver.SetTcuc(W(u"G"), gradient), 0);
    EXPECT_EQ(story.Text(),
              u"<aic:cclr><aic:tint name=\"Red\" tint=\"40590000 0\"/></aic:cclr>"
              u"<aic:cclr><aic:tint name=\"Paper\"/></aic:cclr>"
              u"<aic:cstrokeclr><aic:color name=\"C\" cspace=\"cmyk\" type=\"process\" vals=\"3fe00000 0,3ff00000 0\"/>"
              u"</aic:cstrokeclr>"
              u"<aic:tcuc><aic:gradient name=\"G\" type=\"rad\"><aic:stp loc=\"0 0\"><aic:color cspace=\"cmyk\" "
              u"type=\"process\" vals=\"3fe00000 0,3ff00000 0\"/></aic:stp><aic:mid loc=\"40490000 0\"/>"
              u"<aic:stp loc=\"40590000 0\"><aic:color type=\"process\"/></aic:stp><aic:mid loc=\"40518000 0\"/>"
              u"</aic:gradient></aic:tcuc>");
}

// Two locations with one colour leave the second stop without a colour. The empty text shows that
// the count is checked before the first element is started, so a refused gradient leaves no
// half-written element behind.
TEST(InXMLStoryWriteDriver, AGradientShortOfStopColoursIsRefusedAndWritesNothing) {
    StoryText story;
    InGradientData gradient;
    ASSERT_EQ(gradient.GetLocations().Add(0.0), 0);
    ASSERT_EQ(gradient.GetLocations().Add(100.0), 0);
    ASSERT_EQ(gradient.GetColors().AddCopy(InColorData()), 0);
    EXPECT_EQ(story.driver.SetCclr(W(u"G"), gradient), ZTErr::DAT_INVAL);
    EXPECT_EQ(story.Text(), u"");
}

TEST(InXMLStoryWriteDriver, TwoWriterModeCapturesTheCarriedFormatting) {
    TextOut opening, closing;
    InXMLStoryWriteDriver driver(&opening.writer, &closing.writer);
    ASSERT_EQ(driver.BeginDocument(1), 0);
    ASSERT_EQ(driver.ClearCsize(), 0); // an end before the text is written nowhere
    ASSERT_EQ(driver.SetCsize(12.0), 0);
    // Setting the size twice puts two elements into the opening text and allows two ends later.
    // The third ClearCsize after the text finds no open copy and writes nothing.
    ASSERT_EQ(driver.SetCsize(12.0), 0);
    ASSERT_EQ(driver.SetPspacea(3.0), 0);
    ASSERT_EQ(driver.SetPstyle(W(u"Body")), 0);
    ASSERT_EQ(driver.SetCilgs(1.0), 0);
    InColorData color;
    color.SetColorSpace(5);
    // Although a colour record is passed, the captured element is a tint with just the name.
    // SetPspacea, SetPstyle and SetCilgs leave no trace in either text.
    ASSERT_EQ(driver.SetCclr(W(u"Blue"), color), 0);
    ASSERT_EQ(driver.AddText(W(u"")), 0); // empty text does not end the opening phase
    // This comes after the empty AddText and is still captured, which proves that the opening
    // phase is not over. It is never cleared, so the closing text has no end for it.
    ASSERT_EQ(driver.SetCkern(2.0), 0);
    ASSERT_EQ(driver.AddText(W(u"#")), 0);
    ASSERT_EQ(driver.ClearCsize(), 0);
    ASSERT_EQ(driver.ClearPspacea(), 0);
    ASSERT_EQ(driver.ClearCilgs(), 0);
    ASSERT_EQ(driver.ClearCsize(), 0);
    ASSERT_EQ(driver.ClearCsize(), 0); // no carried copy left
    ASSERT_EQ(driver.ClearCclr(), 0);
    ASSERT_EQ(driver.EndDocument(1), 0);
    EXPECT_EQ(opening.Text(), u"<aic:csize val=\"1.20e+1\"/><aic:csize val=\"1.20e+1\"/>"
                              u"<aic:cclr><aic:tint name=\"Blue\"/></aic:cclr><aic:ckern val=\"2\"/>");
    EXPECT_EQ(closing.Text(), u"<aic:endattr val=\"csize\"/><aic:endattr val=\"csize\"/><aic:endattr val=\"cclr\"/>");

    IInTableDriver *table = nullptr;
    EXPECT_EQ(driver.GetTableDriver(table), 0);
    EXPECT_EQ(table, nullptr);
}

// Without a main writer the nested drivers answer 0 and leave the out argument as the caller set
// it; with one and no maker they hand out null; with a maker the same driver until it is released.
TEST(InXMLStoryWriteDriver, NestedDriversLeaveTheOutArgumentAloneWithoutAMainWriter) {
    TextOut opening, closing;
    InXMLStoryWriteDriver pair(&opening.writer, &closing.writer);
    // The out arguments start on real recorders rather than null, because otherwise an untouched
    // argument and one set to null would look the same.
    InRecordingTableDriver tableMark;
    InRecordingLayObjDriver layObjMark;
    IInTableDriver *table = &tableMark;
    IInLayObjDriver *layObj = &layObjMark;
    // The maker is set and still no driver is made: a pair of writers has no main writer for a
    // table to go into.
    pair.SetTableWriterMaker(&InXMLTableWriteDriver::MakeInline);
    EXPECT_EQ(pair.GetTableDriver(table), 0);
    EXPECT_EQ(table, &tableMark);
    EXPECT_EQ(pair.GetLayObjDriver(layObj), 0);
    EXPECT_EQ(layObj, &layObjMark);
    EXPECT_EQ(pair.ReleaseTableDriver(), 0);
    EXPECT_EQ(opening.Text(), u"");

    StoryText plain;
    // The pointer still refers to the recorder from above, so finding null proves that this call
    // assigned it.
    EXPECT_EQ(plain.driver.GetTableDriver(table), 0);
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(plain.driver.GetLayObjDriver(layObj), 0);
    EXPECT_EQ(layObj, nullptr);

    StoryText made;
    made.driver.SetTableWriterMaker(&InXMLTableWriteDriver::MakeInline);
    IInTableDriver *first = nullptr;
    IInTableDriver *second = nullptr;
    ASSERT_EQ(made.driver.GetTableDriver(first), 0);
    ASSERT_EQ(made.driver.GetTableDriver(second), 0);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // One release is enough after two gets, as both gets returned the same driver.
    EXPECT_EQ(made.driver.ReleaseTableDriver(), 0);
}

TEST(InXMLStoryWriteDriver, TheFirstWriterFailureIsReturned) {
    TextOut out;
    InXMLStoryWriteDriver driver(&out.writer);
    // Nothing is open: closing the story fails with the writer's own code.
    EXPECT_EQ(driver.EndDocument(1), ZTXMLWriterBadEndTag);
}

// A target that refuses the write of one text (a transient write error) and takes every other.
class RefusingOutput : public ZTXMLWriterOutputStream {
public:
    explicit RefusingOutput(std::string refused) : m_refused(std::move(refused)) {}
    ZTString GetEncoding() override { return ZTString("UTF-8"); }
    int32_t WriteWString(const ZTWString &text) override { return Take(testsupport::Narrow(text)); }
    int32_t WriteString(const ZTString &text) override { return Take(testsupport::S(text)); }
    int32_t WriteChar(char ch) override { return Take(std::string(1, ch)); }
    int32_t WriteStringCP(const ZTString &text, int32_t) override { return Take(testsupport::S(text)); }
    int32_t Close() override { return 0; }

    std::string text;

private:
    // Matches a whole piece, not a part of one. The test therefore depends on the XML writer
    // passing an attribute value to the stream in a call of its own: a piece such as id="12" would
    // go through. A refused piece is not added to the text.
    int32_t Take(const std::string &piece) {
        if (piece == m_refused)
            return ZTErr::FILE_IOERR;
        text += piece;
        return 0;
    }
    std::string m_refused;
};

TEST(InXMLStoryWriteDriver, AFrameIdThatCannotBeWrittenEndsTheListWithTheWriteError) {
    // The id 12 fails and everything after it would succeed again. The error must therefore be
    // returned at once: a loop that carried on would write 15 and could end with the success of a
    // later write.
    RefusingOutput output("12");
    ZTXMLWriter writer(&output);
    InXMLStoryWriteDriver driver(&writer);
    ZTKeyArr ids;
    ASSERT_EQ(ids.AddUnique(12), 0);
    ASSERT_EQ(ids.AddUnique(15), 0);
    EXPECT_EQ(driver.SetFrameidlist(ids), ZTErr::FILE_IOERR);
    EXPECT_EQ(output.text.find("15"), std::string::npos) << output.text;

    // The counterpart: "99" never occurs in the list, so nothing is refused and the full text
    // shows that the stream itself changes nothing.
    RefusingOutput other("99");
    ZTXMLWriter otherWriter(&other);
    InXMLStoryWriteDriver unrefused(&otherWriter);
    EXPECT_EQ(unrefused.SetFrameidlist(ids), 0);
    EXPECT_EQ(other.text, "<aic:frameidlist><aic:frameid id=\"12\"/><aic:frameid id=\"15\"/></aic:frameidlist>");
}

} // namespace inxml_story_write_driver_test
