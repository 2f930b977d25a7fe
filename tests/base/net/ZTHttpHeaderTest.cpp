/*
 * Checks how ZTHttpHeader reads a head from a reader, edits its fields and writes them back as
 * text. Parse hands a string to Read through a PtrReader, and FieldsOf turns the result into a
 * plain list that is compared in one step. The reading tests cover accepted forms, rejected forms,
 * a very large head and the exact point where reading stops. The editing test works without a
 * reader and follows one object through setting, joining, removing, copying and clearing.
 */
#include "base/net/ZTHttpHeader.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTReader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zt_http_header_test {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Keeps the order of the header's index, so comparing two lists checks number, order, spelling and
// values of the fields together.
Fields FieldsOf(const ZTHttpHeader &head) {
    Fields fields;
    for (int32_t i = 0; i < head.GetCount(); ++i)
        fields.emplace_back(head.GetNameAt(i).GetText(), head.GetValueAt(i).GetText());
    return fields;
}

// Returns Read's own code, 0 for success. The length is passed explicitly, so an empty string
// arrives as zero bytes and not as a missing text.
int32_t Parse(const std::string &text, ZTHttpHeader &head, ZTString *escaped = nullptr) {
    PtrReader reader(text.data(), static_cast<uint32_t>(text.size()));
    return head.Read(reader, escaped);
}

TEST(HttpHeaderTest, ReadsHeadsOfEveryAcceptedForm) {
    struct Case {
        const char *name;
        std::string text;
        const char *firstLine;
        Fields fields;
    };
    // Blanks after the colon are dropped but trailing ones stay: "B:   two words " gives "two
    // words ". A folded line joins the value with one space. For a repeated name the first value
    // stays unless it is empty or equal to the field's name, so "X: X" followed by "X: v" gives
    // "v". Names differing only in case are separate fields.
    const Case cases[] = {
        {"plain",
         "HTTP/1.1 200 OK\r\nA: 1\r\nB:   two words \r\n\r\n",
         "HTTP/1.1 200 OK",
         {{"A", "1"}, {"B", "two words "}}},
        {"empty lines first", "\r\n\r\nHTTP/1.1 204 No Content\r\n\r\n", "HTTP/1.1 204 No Content", {}},
        {"bare line feeds", "HTTP/1.0 200 OK\nA: 1\nB: 2\n\n", "HTTP/1.0 200 OK", {{"A", "1"}, {"B", "2"}}},
        {"tabs in first line", "HTTP/1.1\t200\tOK\r\n\r\n", "HTTP/1.1 200 OK", {}},
        {"folded field",
         "HTTP/1.1 200 OK\r\nX: first\r\n second\r\nY: y\r\n\r\n",
         "HTTP/1.1 200 OK",
         {{"X", "first second"}, {"Y", "y"}}},
        {"blanks around the colon", "HTTP/1.1 200 OK\r\nName  :value\r\n\r\n", "HTTP/1.1 200 OK", {{"Name", "value"}}},
        {"repeated field keeps the first",
         "HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\nSet-Cookie: b=2\r\n\r\n",
         "HTTP/1.1 200 OK",
         {{"Set-Cookie", "a=1"}}},
        {"repeated field replaces an empty value",
         "HTTP/1.1 200 OK\r\nX:\r\nX: v\r\n\r\n",
         "HTTP/1.1 200 OK",
         {{"X", "v"}}},
        {"repeated field replaces its own name",
         "HTTP/1.1 200 OK\r\nX: X\r\nX: v\r\n\r\n",
         "HTTP/1.1 200 OK",
         {{"X", "v"}}},
        {"names keep their case",
         "HTTP/1.1 200 OK\r\ncontent-length: 3\r\nContent-Length: 4\r\n\r\n",
         "HTTP/1.1 200 OK",
         {{"content-length", "3"}, {"Content-Length", "4"}}},
    };
    for (const Case &c : cases) {
        // Each case starts with an empty head, since the rule for repeated names depends on what
        // is already there.
        ZTHttpHeader head;
        ASSERT_EQ(Parse(c.text, head), 0) << c.name;
        EXPECT_STREQ(head.GetFirstLine().GetText(), c.firstLine) << c.name;
        EXPECT_EQ(FieldsOf(head), c.fields) << c.name;
    }
}

TEST(HttpHeaderTest, MalformedOrTruncatedHeadsFail) {
    // Bad syntax and missing data give the same code. A bare line feed ends a line, but a CR must
    // be followed by one. "A: 1" is a complete field, yet its head fails because the closing empty
    // line never comes.
    const std::pair<const char *, std::string> cases[] = {
        {"field without colon", "HTTP/1.1 200 OK\r\nNoColon\r\n\r\n"},
        {"empty field name", "HTTP/1.1 200 OK\r\n: v\r\n\r\n"},
        {"CR without LF", "HTTP/1.1 200 OK\rX: 1\r\n\r\n"},
        {"end of data in a field", "HTTP/1.1 200 OK\r\nA: 1\r\n"},
        {"end of data in the first line", "HTTP/1.1 20"},
        {"nothing at all", ""},
    };
    for (const auto &c : cases) {
        ZTHttpHeader head;
        EXPECT_EQ(Parse(c.second, head), ZTErr::ZTHTTP_INVALHEADER) << c.first;
    }
}

// A mebibyte of short fields, each of its own name: the adding rule looks each name up without
// comparing it with every field before it.
TEST(HttpHeaderTest, AMebibyteOfFieldsIsReadByTheAddingRule) {
    std::string text = "HTTP/1.1 200 OK\r\n";
    // Counts the generated names, so they run from F0 to F(names - 1).
    int32_t names = 0;
    while (text.size() < (size_t(1) << 20))
        text += "F" + std::to_string(names++) + ":v\r\n";
    // Repeats of earlier names: an empty value is replaced, a set one kept.
    text += "Empty:\r\nF7:later\r\nEmpty:filled\r\nF" + std::to_string(names - 1) + ":later\r\n\r\n";
    ZTHttpHeader head;
    ASSERT_EQ(Parse(text, head), 0);
    // All generated names plus one: "Empty" occurs twice but makes a single field, and the
    // repeated F names add none.
    ASSERT_EQ(head.GetCount(), names + 1);
    EXPECT_STREQ(head.GetNameAt(0).GetText(), "F0");
    EXPECT_STREQ(head.GetValue("F7").GetText(), "v");
    EXPECT_STREQ(head.GetValue(("F" + std::to_string(names - 1)).c_str()).GetText(), "v");
    // "Empty" first appears after the generated names and so has index names; filling in its value
    // later does not move it.
    EXPECT_STREQ(head.GetNameAt(names).GetText(), "Empty");
    EXPECT_STREQ(head.GetValueAt(names).GetText(), "filled");
}

TEST(HttpHeaderTest, ReadStopsAtTheEndOfTheHead) {
    const std::string text = "HTTP/1.1 200 OK\r\nA: 1\r\n\r\nbody";
    PtrReader reader(text.data(), static_cast<uint32_t>(text.size()));
    ZTHttpHeader head;
    ASSERT_EQ(head.Read(reader, nullptr), 0);
    char rest[8] = {0};
    // The four bytes after the empty line must still be in the reader, because a body is read from
    // the same source. The zeroed buffer of 8 leaves a terminator behind them for the string
    // comparison.
    EXPECT_EQ(reader.Read(rest, 4), 4);
    EXPECT_STREQ(rest, "body");
}

TEST(HttpHeaderTest, EscapedCopyShowsControlAndHighBytes) {
    ZTHttpHeader head;
    ZTString escaped;
    ASSERT_EQ(Parse(std::string("HTTP/1.1 200 OK\r\nX:\t\x01\xff~\r\n\r\n"), head, &escaped), 0);
    // Each line end is shown as the characters \r\n and then a real line feed, so the copy stays
    // readable line by line. The tab becomes \t, bytes 0x01 and 0xFF become \x01 and \xFF, and the
    // printable ~ stays as it is. The closing empty line is shown too.
    EXPECT_STREQ(escaped.GetText(), "HTTP/1.1 200 OK\\r\\n\nX:\\t\\x01\\xFF~\\r\\n\n\\r\\n\n");
}

TEST(HttpHeaderTest, EditingKeepsOrderAndToTextJoinsTheHead) {
    ZTHttpHeader head;
    head.SetFirstLine("GET / HTTP/1.1");
    head.Append("Accept", "text/xml");
    head.Set("Host", "a");
    // Append to an existing name joins the values with ", ", while Set replaces the value. Both
    // leave the field where it was first added, so Accept stays ahead of Host.
    head.Append("Accept", "text/plain");
    head.Set("Host", "b");
    head.Set("X", "1");
    EXPECT_TRUE(head.Has("Accept"));
    // Has compares names with their case; GetValueNoCase is the lookup that ignores it.
    EXPECT_FALSE(head.Has("accept"));
    EXPECT_STREQ(head.GetValue("Accept").GetText(), "text/xml, text/plain");
    EXPECT_STREQ(head.GetValue("Missing").GetText(), "");
    EXPECT_STREQ(head.GetValueNoCase("host").GetText(), "b");
    head.Remove("X");
    // Removing a name that is not there changes nothing.
    head.Remove("Missing");
    EXPECT_STREQ(head.ToText().GetText(), "GET / HTTP/1.1\r\nAccept: text/xml, text/plain\r\nHost: b\r\n\r\n");

    ZTHttpHeader copy;
    copy.Set("Old", "gone");
    // The copy replaces the old content and does not merge with it: "Old" must be gone from the
    // text.
    copy.CopyFrom(head);
    EXPECT_STREQ(copy.ToText().GetText(), head.ToText().GetText());
    // Copying onto itself must keep the fields; clearing the target before reading the source
    // would lose them.
    copy.CopyFrom(copy);
    EXPECT_EQ(copy.GetCount(), 2);
    copy.Clear();
    EXPECT_EQ(copy.GetCount(), 0);
    // Clear empties the first line as well. What remains is the line end of that empty line and
    // the empty line that closes the head.
    EXPECT_STREQ(copy.ToText().GetText(), "\r\n\r\n");
}

} // namespace zt_http_header_test
