// A story written by the story writer reads back into the same calls and, through a second
// writer, into the same bytes.
#include <gtest/gtest.h>

#include <functional>

#include "AicStoryTestSupport.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/VeskMarksXMLAttrReader.h"
#include "host/values/records/VeskMarksXMLAttrWriter.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/drivers/InRecordingStoryDriver.h"
#include "interchange/drivers/InStoryCallSample.h"
#include "interchange/drivers/InStoryReadDriver.h"
#include "interchange/drivers/InStoryWriteDriver.h"
#include "host/values/text/InStory.h"
#include "platform/sys/Memory.h"

namespace inxml_story_round_trip_test {

using aicstorytest::StoryText;
using aicstorytest::TextOut;
using testsupport::W;

// Builds a type 1 mark whose six data bytes are set by hand. The writer puts them out as "00 00 00
// 01 3c ff", so a change here has to be repeated in the text the first test searches for.
IxStorageData HexMark() {
    IxStorageData mark(1);
    // EXPECT is used because gtest's ASSERT macros return without a value and so do not compile in
    // a function that returns one.
    EXPECT_EQ(mark.GetBuffer().SetSize(6), 0);
    const uint8_t bytes[] = {0, 0, 0, 1, 0x3C, 0xFF};
    for (int i = 0; i < 6; ++i)
        mark.GetBuffer().GetData()[i] = bytes[i];
    return mark;
}

// Every kind of call a story document carries, in the order a walker makes them.
void Walk(IInStoryDriver &d) {
    // A failed ASSERT leaves just this function, not the test that called it, so after a failure
    // the caller goes on with a partial document and may report follow-on mismatches.
    ASSERT_EQ(d.BeginDocument(1), 0);
    ASSERT_EQ(d.SetPstyle(W(u"Body & more")), 0);
    ASSERT_EQ(d.SetPspacea(6.0), 0);
    ASSERT_EQ(d.SetPdcchars(-1), 0);
    // 70000 does not fit in 16 bits: cut to that width it would come back as 4464, and the
    // recorded calls would differ.
    ASSERT_EQ(d.SetPbrkb(70000), 0);
    InTabStopArr tabs;
    InTabStop *tab = psys::New<InTabStop>();
    // The leader starts with a tab on purpose. An XML parser turns a raw tab in an attribute value
    // into a space, so this one comes back just when the writer puts it out as a character
    // reference.
    tab->leader = W(u"\t.");
    // 0.1 has no exact binary form. Tab positions are written as the hex words of the double, not
    // as rounded decimals, so the value must return bit for bit.
    tab->position = 0.1;
    tab->alignment = 3;
    tab->alignOnChar = 44;
    tab->tbidef = -2;
    ASSERT_EQ(tabs.Add(tab), 0);
    ASSERT_EQ(d.SetPtabr(tabs), 0);
    ASSERT_EQ(d.SetCstyle(W(u"Em")), 0);
    ASSERT_EQ(d.SetCfont(W(u"Minion \"Pro\""), W(u"Bold")), 0);
    ASSERT_EQ(d.SetCface(W(u"Italic"), 0, 3), 0);
    ASSERT_EQ(d.SetCsize(12.5), 0);
    ASSERT_EQ(d.SetCtrack(-0.25), 0);
    ASSERT_EQ(d.SetCspecg(17, W(u"glyph")), 0);
    ASSERT_EQ(d.SetClang(W(u"de")), 0);
    ASSERT_EQ(d.SetCclr(W(u"Red"), 55.5), 0);
    InColorData rgb;
    rgb.SetColorSpace(5);
    ASSERT_EQ(rgb.AddValue(0.1), 0);
    ASSERT_EQ(rgb.AddValue(0.2), 0);
    ASSERT_EQ(rgb.AddValue(0.3), 0);
    ASSERT_EQ(d.SetCstrokeclr(W(u"Mix"), rgb), 0);
    InGradientData gradient;
    gradient.SetGradientType(2);
    // Two stops need two colours: the writer refuses a gradient with fewer colours than locations.
    // The single midpoint lies between the two stops.
    ASSERT_EQ(gradient.GetLocations().Add(0.0), 0);
    ASSERT_EQ(gradient.GetLocations().Add(100.0), 0);
    ASSERT_EQ(gradient.GetMidpoints().Add(40.0), 0);
    ASSERT_EQ(gradient.GetColors().AddCopy(rgb), 0);
    ASSERT_EQ(gradient.GetColors().AddCopy(rgb), 0);
    ASSERT_EQ(d.SetTprbgc(W(u"Fade"), gradient), 0);
    PlhMark placeholder('4', 'K');
    // The field is set before Write, and Write comes before the mark is handed to the driver.
    placeholder.artkeyi = 12;
    ASSERT_EQ(placeholder.Write(), 0);
    ASSERT_EQ(d.BeginMark(placeholder), 0);
    ASSERT_EQ(d.BeginMark(HexMark()), 0);
    // One call mixes characters that need escaping with a carriage return, control 7 and a line
    // feed. The writer turns the control into a processing instruction inside the text, and the
    // parser may therefore deliver this string in several pieces.
    ASSERT_EQ(d.AddText(W(u"Price <10> & \u00e4\r\u0007line\n")), 0);
    // The marks close in reverse order of opening, through both forms of the call: the hex mark by
    // its full data, the placeholder by its type number 2 alone.
    ASSERT_EQ(d.EndMark(HexMark()), 0);
    ASSERT_EQ(d.EndMark(2), 0);
    ASSERT_EQ(d.ClearCstrokeclr(), 0);
    ASSERT_EQ(d.ClearCsize(), 0);
    ASSERT_EQ(d.ClearCfont(), 0);
    ASSERT_EQ(d.ClearPtabr(), 0);
    ASSERT_EQ(d.ClearTprbgc(), 0);
    ASSERT_EQ(d.EndDocument(1), 0);
}

// The parser may hand one run of text over in pieces: consecutive AddText calls count as one.
std::string JoinedText(const InRecordingStoryDriver &driver) {
    std::string out;
    bool inText = false;
    for (const std::string &line : driver.GetLines()) {
        const bool text = line.rfind("AddText \"", 0) == 0;
        if (text && inText) {
            // Example: after AddText "Fra" the output ends in a quote and a line end. Both go, and
            // substr(9) drops the nine characters of AddText and its opening quote from the next
            // line, so a following AddText "med" yields AddText "Framed".
            out.erase(out.size() - 2); // the closing quote and the line end
            out += line.substr(9) + "\n";
        } else {
            out += line + "\n";
        }
        inText = text;
    }
    return out;
}

// The same walk goes once straight into a recorder and once into a writer. Reading the written
// text must reproduce the recording, and feeding it to another writer must reproduce the text,
// which also catches a value that reads well but is written in another form.
TEST(InXMLStoryRoundTrip, AStoryDocumentReadsBackIntoTheSameCallsAndBytes) {
    VeskMarksXMLAttrWriter markWriter;
    VeskMarksXMLAttrReader markReader;
    InRecordingStoryDriver expected;
    Walk(expected);

    TextOut first;
    // The null second argument is the place of the closing writer. Leaving it out selects the
    // ordinary mode, in which a single writer receives the whole document.
    InXMLStoryWriteDriver writer(&first.writer, nullptr, &markWriter);
    Walk(writer);
    const std::u16string text = first.Text();
    // The placeholder mark travels in the converter's attributes, the other one as hex data.
    EXPECT_NE(text.find(u"<aic:beginmark type=\"2\" "), std::u16string::npos) << testsupport::Narrow(W(text));
    // Guards against the placeholder going out as raw bytes although a converter was given. The
    // type 1 mark below shows the other path: it falls back to data with the same converter in
    // place.
    EXPECT_EQ(text.find(u"<aic:beginmark type=\"2\" data="), std::u16string::npos);
    EXPECT_NE(text.find(u"<aic:beginmark type=\"1\" data=\"00 00 00 01 3c ff\"/>"), std::u16string::npos);

    InRecordingStoryDriver recorded;
    InXMLStoryReadDriver reader(&recorded, nullptr, &markReader);
    ASSERT_EQ(reader.ReadText(W(text)), 0);
    // The expected side needs no joining, since the walk never makes two AddText calls in a row.
    EXPECT_EQ(JoinedText(recorded), expected.GetText());

    TextOut second;
    InXMLStoryWriteDriver again(&second.writer, nullptr, &markWriter);
    InXMLStoryReadDriver copier(&again, nullptr, &markReader);
    ASSERT_EQ(copier.ReadText(W(text)), 0);
    EXPECT_EQ(second.Text(), text);
}

// Every attribute, text and mark operation with its own value: each element the writer writes is
// read back into its own operation with the same value.
TEST(InXMLStoryRoundTrip, EveryOperationReadsBackIntoItself) {
    InRecordingStoryDriver expected;
    ASSERT_EQ(InStoryCallSample::CallEach(expected, 1), 0);
    // Without this floor the comparison below could also pass on two recordings that are both
    // empty or cut short.
    EXPECT_GT(expected.GetLines().size(), 300u);

    TextOut first;
    InXMLStoryWriteDriver writer(&first.writer);
    ASSERT_EQ(InStoryCallSample::CallEach(writer, 1), 0);
    InRecordingStoryDriver recorded;
    InXMLStoryReadDriver reader(&recorded);
    ASSERT_EQ(reader.ReadText(W(first.Text())), 0);
    EXPECT_EQ(JoinedText(recorded), expected.GetText());

    TextOut second;
    InXMLStoryWriteDriver again(&second.writer);
    InXMLStoryReadDriver copier(&again);
    ASSERT_EQ(copier.ReadText(W(first.Text())), 0);
    EXPECT_EQ(second.Text(), first.Text());
}

// A story's frame list, which only a story inside a layout object used to read, reads back in any
// story, and the story is written again with it: directly and through the host story.
TEST(InXMLStoryRoundTrip, AFrameListReadsBackAndIsWrittenAgain) {
    TextOut first;
    {
        InXMLStoryWriteDriver writer(&first.writer);
        ZTKeyArr frames;
        ASSERT_EQ(frames.Add(12), 0);
        ASSERT_EQ(frames.Add(15), 0);
        ASSERT_EQ(writer.BeginDocument(1), 0);
        ASSERT_EQ(writer.SetFrameidlist(frames), 0);
        ASSERT_EQ(writer.SetCsize(9.0), 0);
        ASSERT_EQ(writer.AddText(W(u"Framed")), 0);
        ASSERT_EQ(writer.ClearCsize(), 0);
        ASSERT_EQ(writer.EndDocument(1), 0);
    }
    const std::u16string text = first.Text();
    ASSERT_NE(text.find(u"<aic:frameidlist><aic:frameid id=\"12\"/><aic:frameid id=\"15\"/></aic:frameidlist>"),
              std::u16string::npos)
        << testsupport::Narrow(W(text));

    InRecordingStoryDriver recorded;
    InXMLStoryReadDriver reader(&recorded);
    ASSERT_EQ(reader.ReadText(W(text)), 0);
    EXPECT_EQ(
        recorded.GetText(),
        "BeginDocument 1\nSetFrameidlist keys(12 15)\nSetCsize 9\nAddText \"Framed\"\nClearCsize\nEndDocument 1\n");

    TextOut second;
    {
        InXMLStoryWriteDriver again(&second.writer);
        InXMLStoryReadDriver copier(&again);
        ASSERT_EQ(copier.ReadText(W(text)), 0);
    }
    EXPECT_EQ(second.Text(), text);

    // Here the calls build a host story instead of text. The story has to be attached before
    // reading starts, because the reader's calls go into it as they are made.
    InStory story;
    InStoryWriteDriver builder;
    builder.AttachStory(&story);
    InXMLStoryReadDriver toHost(&builder);
    ASSERT_EQ(toHost.ReadText(W(text)), 0);
    EXPECT_EQ(story.frames.GetCount(), 2);
    TextOut third;
    {
        InXMLStoryWriteDriver fromHost(&third.writer);
        InStoryReadDriver walker(&fromHost, 1);
        ASSERT_EQ(walker.ReadStory(story), 0);
    }
    // For equal bytes the host story must keep the frame ids in order, and walking it must produce
    // the end of the size again after the text.
    EXPECT_EQ(third.Text(), text);
}

// The opening and closing fragments wrapped around new text read back as that text in the
// captured formatting.
TEST(InXMLStoryRoundTrip, TwoWriterFragmentsWrapNewText) {
    // The first writer collects what stands before the text, the second the ends that follow it.
    // The "#" reaches neither: it just marks where the opening part stops and the closing part
    // begins.
    TextOut opening, closing;
    InXMLStoryWriteDriver capture(&opening.writer, &closing.writer);
    ASSERT_EQ(capture.BeginDocument(0), 0);
    ASSERT_EQ(capture.SetCsize(12.0), 0);
    ASSERT_EQ(capture.SetPspacea(3.0), 0);
    ASSERT_EQ(capture.AddText(W(u"#")), 0);
    ASSERT_EQ(capture.ClearCsize(), 0);
    ASSERT_EQ(capture.ClearPspacea(), 0);
    ASSERT_EQ(capture.EndDocument(0), 0);
    // The paragraph attribute set by SetPspacea is missing here, and its end is missing from the
    // closing text, so new text wrapped in the fragments takes over the character size alone.
    EXPECT_EQ(opening.Text(), u"<aic:csize val=\"1.20e+1\"/>");
    EXPECT_EQ(closing.Text(), u"<aic:endattr val=\"csize\"/>");

    // The fragments have no envelope of their own, so one is built by hand around them. Its
    // namespace text differs from the one the writer uses by default, and the reader still accepts
    // the elements.
    const std::u16string text = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<aic:document name=\"IxStory\" "
                                u"ver=\"3.0\" page=\"0\" xmlns:aic=\"C:\\testfile.xml\"><aic:story>" +
                                opening.Text() + u"new" + closing.Text() + u"</aic:story></aic:document>";
    InRecordingStoryDriver recorded;
    InXMLStoryReadDriver reader(&recorded);
    ASSERT_EQ(reader.ReadText(W(text)), 0);
    EXPECT_EQ(recorded.GetText(), "BeginDocument 1\nSetCsize 12\nAddText \"new\"\nClearCsize\nEndDocument 1\n");
}

} // namespace inxml_story_round_trip_test
