/*
 * Serialises single VeskMobileElement objects with WriteMobileElement and compares the XML text
 * exactly. The string tests go through a ZTXMLWriter over an in-memory stream and cover escaping,
 * the empty element and article dates. The last test swaps that stream for one that fails after a
 * chosen number of writes, and repeats the call for each possible position of the failure.
 */
#include "modules/mobile/MobileMediaWriters.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTUTF8XMLStringWriter.h"
#include "datamodel/mobile/VeskMobileArticle.h"
#include "datamodel/mobile/VeskMobileElement.h"
#include "tests/modules/mobile/MobileWriterTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace writemobileelementtest {

using namespace mobiletest;

std::string Written(const VeskMobileElement &element) {
    ZTString text;
    ZTUTF8XMLStringWriter output(text);
    ZTXMLWriter writer(&output);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns a string.
    EXPECT_EQ(WriteMobileElement(element, writer), 0);
    return std::string(text.GetText(), text.GetLength());
}

// Cuts the title's value out of the whole element. It depends on subtitle following title
// directly, and on quotes in the value being escaped: for a&b the text holds title="a&amp;b"
// subtitle=, and the part between the two marks is a&amp;b. An unescaped quote alone would not end
// the cut, since the end mark includes the next attribute's name.
std::string TitleWritten(const std::u16string &title) {
    VeskMobileElement element;
    element.protitc = ZTWString(title.c_str(), static_cast<int32_t>(title.size()));
    const std::string all = Written(element);
    const std::string start = "title=\"";
    const std::size_t from = all.find(start) + start.size();
    return all.substr(from, all.find("\" subtitle=") - from);
}

// A character that XML 1.0 does not allow becomes one question mark, so the text keeps its length
// in such places: a control character, a lone surrogate, or a high and low surrogate in the wrong
// order, which gives two. A proper pair becomes one four-byte UTF-8 sequence. The surrogates are
// built from char16_t values because a universal character name cannot denote one.
TEST(WriteMobileElement, TextsAreEscapedCharacterByCharacter) {
    const struct {
        std::u16string text;
        std::string written;
    } cases[] = {
        {u"a&b", "a&amp;b"},
        {u"<b>", "&lt;b&gt;"},
        {u"\"x'", "&quot;x&apos;"},
        {u"&amp;", "&amp;amp;"},
        // Tab, line feed and carriage return as references, so that a reader gets them back.
        {u"a\tb\nc\r\nd", "a&#9;b&#10;c&#13;&#10;d"},
        {u"x\x07y\x0Bz\x0C\x1F", "x?y?z??"},
        {u"\x7F", "\x7F"},
        {u"\u00E9\u20AC", "\xC3\xA9\xE2\x82\xAC"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        // What no XML document may hold: unpaired surrogates and the two non-characters.
        {std::u16string(u"a") + char16_t(0xD83D) + u"b", "a?b"},
        {std::u16string(1, char16_t(0xDE00)) + char16_t(0xD83D), "??"},
        {std::u16string(1, char16_t(0xFFFE)) + char16_t(0xFFFF) + char16_t(0xFFFD), "??\xEF\xBF\xBD"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TitleWritten(c.text), c.written) << testing::PrintToString(c.text);
}

TEST(WriteMobileElement, EmptyElementIsOneSelfClosingTag) {
    VeskMobileElement element;
    // The id joins prokeyi and prokvtkeyi, here 12 and the default 0. Empty texts still appear as
    // empty attributes, while empty properties, articles and assets leave no trace.
    element.prokeyi = 12;
    EXPECT_EQ(
        Written(element),
        "<element id=\"12-0\" title=\"\" subtitle=\"\" details-string=\"\" flasharticle=\"\" department_ids=\"\"/>");
}

// Validity dates are calendar dates: a local midnight keeps its day in every season, the time
// of day is not written, and a null date is left out.
TEST(WriteMobileElement, ArticleValidityIsTheLocalCalendarDate) {
    // The expected days hold for Berlin local time. Local midnight on 1 July 2013 is 22:00 on 30
    // June in UTC, so a conversion to UTC would write the day before.
    BerlinTime berlin;
    const struct {
        ZTDatum from, to;
        const char *attributes;
    } cases[] = {
        {Local(2013, 3, 1), Local(2013, 7, 1), " valid_from=\"01/03/2013\" valid_to=\"01/07/2013\""},
        {Local(2013, 1, 1, 0, 59, 59), Local(2013, 12, 31, 23, 59, 59),
         " valid_from=\"01/01/2013\" valid_to=\"31/12/2013\""},
        {Local(2014, 3, 30, 1, 0, 0), ZTDatum(), " valid_from=\"30/03/2014\""},
        {ZTDatum(), Local(2016, 2, 29), " valid_to=\"29/02/2016\""},
        {ZTDatum(), ZTDatum(), ""},
    };
    for (const auto &c : cases) {
        VeskMobileElement element;
        VeskMobileArticle article;
        // The three keys form the article id in this order, giving 5-7-2.
        article.artkeyi = 5;
        article.artkavkeyi = 7;
        article.artprsnums = 2;
        article.artvfrd = c.from;
        article.artvtod = c.to;
        ASSERT_EQ(element.articles.Add(article), 0);
        EXPECT_EQ(Written(element), std::string("<element id=\"0-0\" title=\"\" subtitle=\"\" details-string=\"\""
                                                " flasharticle=\"\" department_ids=\"\">"
                                                "<article id=\"5-7-2\" title=\"\" rp=\"\" rrp=\"\"") +
                                        c.attributes + "/></element>")
            << c.attributes;
    }
}

// An output that takes a given number of writes and fails every later one, counting the writes
// tried after the first failure.
class FailingOutput : public ZTXMLWriterOutputStream {
public:
    explicit FailingOutput(int good) : m_good(good) {}
    ZTString GetEncoding() override { return ZTString("UTF-8"); }
    int32_t WriteWString(const ZTWString &) override { return Write(); }
    int32_t WriteString(const ZTString &) override { return Write(); }
    int32_t WriteChar(char) override { return Write(); }
    int32_t WriteStringCP(const ZTString &, int32_t) override { return Write(); }
    // Closing is not counted as a write, so a close after a failure does not raise afterFailure.
    int32_t Close() override { return 0; }
    int writes = 0;
    int afterFailure = 0;

private:
    int32_t Write() {
        // With m_good at 2, the first two calls succeed and the third fails while writes equals 2,
        // so it is not counted as late. It leaves writes at 3, and a fourth call would find 3 > 2
        // and raise afterFailure. A writer that stops at once therefore ends with writes at m_good
        // + 1.
        if (writes >= m_good) {
            afterFailure += writes > m_good ? 1 : 0;
            ++writes;
            return ZTErr::FILE_DISKFULL;
        }
        ++writes;
        return 0;
    }
    int m_good;
};

// Whichever write fails, the writer stops there and reports that write's code.
TEST(WriteMobileElement, StopsAtTheFirstFailingWrite) {
    VeskMobileElement element;
    // One property, one article with its own property and one asset, so that the failure also
    // falls inside nested tags and not just in the element's attributes.
    ASSERT_EQ(element.properties.Add(Property(u"n", u"v")), 0);
    VeskMobileArticle article;
    ASSERT_EQ(article.properties.Add(Property(u"p", u"q")), 0);
    ASSERT_EQ(element.articles.Add(article), 0);
    ASSERT_EQ(element.assets.Add(Asset(1, u"a.jpg", 1, 0)), 0);

    // A limit too high to be reached makes this run a pure count of the writes a complete element
    // takes.
    FailingOutput all(1 << 30);
    {
        ZTXMLWriter writer(&all);
        ASSERT_EQ(WriteMobileElement(element, writer), 0);
    }
    // Keeps the loop below from passing with nothing or next to nothing to check.
    ASSERT_GT(all.writes, 20);
    for (int good = 0; good < all.writes; ++good) {
        FailingOutput output(good);
        ZTXMLWriter writer(&output);
        EXPECT_EQ(WriteMobileElement(element, writer), ZTErr::FILE_DISKFULL) << good;
        EXPECT_EQ(output.afterFailure, 0) << good;
        EXPECT_EQ(output.writes, good + 1) << good;
    }
}

} // namespace writemobileelementtest
