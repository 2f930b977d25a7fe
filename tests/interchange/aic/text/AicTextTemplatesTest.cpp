// The fixed aic texts of generated tables read into the calls they stand for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/aic/table/InXMLTableReadDriver.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "interchange/drivers/InRecordingStoryDriver.h"
#include "interchange/drivers/InRecordingTableDriver.h"
#include "platform/sys/Memory.h"
#include "tests/support/TestText.h"

namespace aic_text_templates_test {

using testsupport::U;
using testsupport::W;

// The table generator fills each marker once.
std::u16string Fill(const ZTWString &text, std::vector<std::pair<std::u16string, std::u16string>> markers) {
    // Replaces only the first occurrence of each marker and silently passes over one that is
    // absent. The markers are handled in turn on the text already filled, so a value containing a
    // later marker would itself be replaced.
    std::u16string out = U(text);
    for (const auto &[marker, value] : markers) {
        const size_t at = out.find(marker);
        if (at != std::u16string::npos)
            out.replace(at, marker.size(), value);
    }
    return out;
}

std::vector<std::string> Between(const std::vector<std::string> &lines, const std::string &from,
                                 const std::string &to) {
    // Gives the lines strictly between the two, compared as whole lines. The order of the three
    // tests matters: the end is looked for first, so an end line ahead of the start yields an
    // empty list, and the start is noticed last, so it is not collected itself. If the end never
    // comes, everything up to the last line is returned.
    std::vector<std::string> out;
    bool in = false;
    for (const std::string &line : lines) {
        if (line == to)
            break;
        if (in)
            out.push_back(line);
        if (line == from)
            in = true;
    }
    return out;
}

TEST(AicTextTemplates, GeneratedTableReadsWithItsDefaultAttributesInOrder) {
    // Puts the pieces together in the order they nest: document, table, row attributes, column
    // attributes, one cell row, then the closing texts. The table has two columns and one row, and
    // its only cell is given 2 for %H and 1 for %V, which is why a single cell fills the row.
    const std::u16string text =
        U(AicTableDocBegin()) + Fill(AicTableBegin(), {{u"%C", u"2"}, {u"%B", u"1"}, {u"%T", u"0"}, {u"%F", u"0"}}) +
        U(AicRowAttrBegin()) + Fill(AicRowText(), {{u"%R", u"0"}}) + U(AicRowAttrEnd()) + U(AicColAttrBegin()) +
        Fill(AicColText(), {{u"%C", u"0"}}) + Fill(AicColText(), {{u"%C", u"1"}}) + U(AicColAttrEnd()) +
        U(AicTableRowBegin(0)) + Fill(AicCellBegin(), {{u"%C", u"0"}, {u"%R", u"0"}, {u"%H", u"2"}, {u"%V", u"1"}}) +
        u"cell" + U(AicCellEnd()) + U(AicTableRowEnd()) + U(AicTableEnd()) + U(AicTableDocEnd());
    InRecordingTableDriver target;
    InXMLTableReadDriver reader(&target);
    ASSERT_EQ(reader.ReadText(W(text)), 0);
    const std::vector<std::string> &lines = target.GetLines();
    ASSERT_GE(lines.size(), 3u);
    // The numbers are the values filled in for %C, %B, %T and %F, in that order.
    EXPECT_EQ(lines[1], "BeginTable 2 1 0 0");

    const std::vector<std::string> attrs = Between(lines, "BeginTableAttr", "EndTableAttr");
    // Guards the fixed indexes and the back() below, which would be undefined on a shorter list.
    ASSERT_GE(attrs.size(), 6u);
    // The cell, row and column defaults are not table attributes: the first to take effect.
    EXPECT_EQ(attrs[0], "SetTcdctype 46693");
    EXPECT_EQ(attrs[1], "SetTolsweight 1");
    // Only the start is compared, up to the colour space; the colour's values that follow are left
    // open.
    EXPECT_EQ(attrs[2].rfind("SetTolsclr \"Black\" color(6 ", 0), 0u) << attrs[2];
    EXPECT_EQ(attrs[3], "SetTolstype 23081");
    EXPECT_EQ(attrs.back(), "SetTcspsgo 0");
    // The column scale twin now takes effect too.
    EXPECT_NE(std::find(attrs.begin(), attrs.end(), "SetTmaxrscl 0"), attrs.end());

    // The second column stroke pattern arrives apart from the first, as for rows.
    std::vector<std::string> columnStroke;
    // Keeps the calls starting with "SetTclsp" except the two colour setters, whose lines carry a
    // whole colour. The prefix also lets in SetTclsps and SetTclspe, which close the expected
    // list. Order counts, since the vectors are compared element by element.
    for (const std::string &line : attrs)
        if (line.rfind("SetTclsp", 0) == 0 && line.rfind("SetTclspfclr", 0) != 0 && line.rfind("SetTclspsclr", 0) != 0)
            columnStroke.push_back(line);
    EXPECT_EQ(columnStroke,
              (std::vector<std::string>{"SetTclspfc 0", "SetTclspsc 0", "SetTclspfty 23081", "SetTclspsty 23081",
                                        "SetTclspfw 1", "SetTclspsw 0.25", "SetTclspft 100", "SetTclspst 100",
                                        "SetTclspfop 0", "SetTclspsop 0", "SetTclsps 0", "SetTclspe 0"}));
    EXPECT_EQ(std::count_if(attrs.begin(), attrs.end(),
                            [](const std::string &l) { return l.rfind("SetTclspsclr \"Black\" color(", 0) == 0; }),
              1);

    EXPECT_EQ(Between(lines, "BeginRowAttr", "EndRowAttr"),
              (std::vector<std::string>{"BeginRow 0", "SetTrwheight 16.32031", "EndRow"}));
    EXPECT_EQ(Between(lines, "BeginColumnAttr", "EndColumnAttr"),
              (std::vector<std::string>{"BeginColumn 0", "SetTclwidth 50", "EndColumn", "BeginColumn 1",
                                        "SetTclwidth 50", "EndColumn"}));
    // The cell's text does not come through the table driver directly: a story driver is fetched,
    // receives a document of its own, and is released before the cell ends.
    EXPECT_EQ(Between(lines, "BeginCellRow 0", "EndCellRow"),
              (std::vector<std::string>{"BeginCell 0 0 2 1", "GetStoryDriver", "BeginDocument 0", "AddText \"cell\"",
                                        "EndDocument 0", "ReleaseStoryDriver", "EndCell"}));
}

TEST(AicTextTemplates, EveryMarkerOnceAndUnfilledMarkersReadAsZero) {
    // Fill replaces just the first occurrence, so a marker standing twice would leave its second
    // copy in the generated table.
    for (const char16_t *marker : {u"%C", u"%B", u"%T", u"%F"}) {
        const std::u16string text = U(AicTableBegin());
        const size_t at = text.find(marker);
        ASSERT_NE(at, std::u16string::npos);
        EXPECT_EQ(text.find(marker, at + 1), std::u16string::npos);
    }
    // The 185 default attribute elements, each colour holding one colour value.
    const std::u16string table = U(AicTableBegin());
    size_t elements = 0;
    size_t colours = 0;
    // Sorts each opening tag by its first ten characters, the length of "<aic:color". Closing tags
    // begin with "</" and are not counted.
    for (size_t at = 0; (at = table.find(u"<aic:", at)) != std::u16string::npos; ++at)
        ++(table.compare(at, 10, u"<aic:color") == 0 ? colours : elements);
    EXPECT_EQ(elements - 2, 185u); // less "aic:table" and "aic:tableattr"
    EXPECT_EQ(colours, 31u);

    InRecordingTableDriver target;
    InXMLTableReadDriver reader(&target);
    // Nothing is filled in here, so the reader meets the raw "%C", "%B", "%T" and "%F" and has to
    // take each as 0.
    ASSERT_EQ(reader.ReadText(W(U(AicTableDocBegin()) + U(AicTableBegin()) + U(AicTableEnd()) + U(AicTableDocEnd()))),
              0);
    // at() throws when the line is missing, which fails the test where an index would read out of
    // bounds.
    EXPECT_EQ(target.GetLines().at(1), "BeginTable 0 0 0 0");
}

// Wraps the body in the story envelope, reads it, and returns the recorded calls, one to a line. A
// read error is reported but does not stop the caller from comparing what was recorded so far.
std::string ReadStory(const std::u16string &body) {
    InRecordingStoryDriver target;
    InXMLStoryReadDriver reader(&target);
    EXPECT_EQ(reader.ReadText(W(U(AicStoryBegin()) + body + U(AicStoryEnd()))), 0);
    return target.GetText();
}

TEST(AicTextTemplates, CharTextMapsLineEndsAndEscapes) {
    const struct {
        char16_t in;
        std::u16string text;
        std::string read;
    } cases[] = {
        {u'\r', u"\u2029", "AddText \"\\u000d\""}, {u'\n', u"\u2028", "AddText \"\\u000a\""},
        {u'\t', u"\t", "AddText \"\\u0009\""},     {u'&', u"&amp;", "AddText \"&\""},
        {u'<', u"&lt;", "AddText \"<\""},          {u'x', u"x", "AddText \"x\""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(U(AicCharText(c.in)), c.text);
        EXPECT_EQ(ReadStory(U(AicCharText(c.in))), "BeginDocument 1\n" + c.read + "\nEndDocument 1\n");
    }
}

TEST(AicTextTemplates, StoryEnvelopeAndRuleEnds) {
    EXPECT_EQ(ReadStory(u""), "BeginDocument 1\nEndDocument 1\n");
    EXPECT_EQ(U(AicEndRuleAboveText()),
              u"<aic:endattr val=\"praclr\"/><aic:endattr val=\"praoff\"/><aic:endattr val=\"prulea\"/>");
    const std::string lines = ReadStory(U(AicEndRuleAboveText()));
    // Five line ends: BeginDocument, one call for each of the three ended attributes, and
    // EndDocument.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 5) << lines;
}

TEST(AicTextTemplates, MarkTextsReadBackAroundTheirText) {
    IxStorageData mark(1);
    // The buffer has to be sized before the loop below writes through GetData().
    ASSERT_EQ(mark.GetBuffer().SetSize(5), 0);
    const uint8_t bytes[] = {0, 0, 0, 1, 0x5A};
    for (int i = 0; i < 5; ++i)
        mark.GetBuffer().GetData()[i] = bytes[i];
    EXPECT_EQ(U(AicEndMarkText(mark)), u"<aic:endmark type=\"1\"/>");
    // The begin text must carry all five bytes of the mark, the end text only its type, 1.
    EXPECT_EQ(ReadStory(U(AicBeginMarkText(mark)) + u"x" + U(AicEndMarkText(mark))),
              "BeginDocument 1\nBeginMark mark([00 00 00 01 5a])\nAddText \"x\"\nEndMark 1\nEndDocument 1\n");
}

TEST(AicTextTemplates, TabStopsTextOfFieldTabs) {
    IxTextTabArr definitions;
    EXPECT_EQ(U(AicTabStopsText(definitions, 1)), u""); // no empty "aic:ptabr"

    // The leader "&." needs escaping in the attribute, yet its length is still given as 2, counted
    // before escaping. Kind 7 is written as alignment 0, and the position 20 becomes 10 + 20 = 30
    // because the positions are summed.
    IxTextTabulator first;
    first.Set(3, u'.', W(u"&."), 10.0, 0);
    IxTextTabulator second;
    second.Set(7, 44, ZTWString(), 20.0, 0);
    ASSERT_EQ(definitions.Add(first), 0);
    ASSERT_EQ(definitions.Add(second), 0);
    // 10.0 is 0x4024000000000000, 30.0 is 0x403e000000000000.
    const std::u16string text = U(AicTabStopsText(definitions, 1));
    EXPECT_EQ(text, u"<aic:ptabr>\n"
                    u"<aic:tbstp tbalign=\"3\" tbatoc=\"46\" tbidef=\"0\" tbldr=\"&amp;.\" tbnldr=\"2\" "
                    u"tbpos=\"40240000 0\"/>\n"
                    u"<aic:tbstp tbalign=\"0\" tbatoc=\"44\" tbidef=\"0\" tbldr=\"\" tbnldr=\"0\" "
                    u"tbpos=\"403e0000 0\"/>\n"
                    u"</aic:ptabr>");
    {
        // The function returns a string and no error code, so running out of memory shows only as
        // an empty text, the same answer as for no tabs at all. The block ends the failure before
        // the story is read below.
        psys::ScopedAllocFailure failing(0);
        EXPECT_TRUE(AicTabStopsText(definitions, 1).IsEmpty());
    }
    // Reading back undoes the escaping, so the leader is "&." again. Each bracket lists leader,
    // position, alignment, align character and the tbidef value; the positions stay summed, 10 and
    // 30.
    EXPECT_EQ(ReadStory(text), "BeginDocument 1\nSetPtabr tabs([\"&.\" 10 3 46 0] [\"\" 30 0 44 0])\nEndDocument 1\n");
}

} // namespace aic_text_templates_test
