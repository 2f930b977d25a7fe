#include "base/io/xml/ZTXMLAttrReader.h"
#include "base/io/xml/ZTXMLAttrWriter.h"
#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "base/io/xml/ZTXmlHex.h"

#include "XmlTestSupport.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"
#include "base/io/xml/ZTUTF8XMLStringWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlParser.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace zt_xml_attr_test {

using namespace xmltest;

ZTDatum MakeDate(int y, int mo, int d, int h, int mi, int s) {
    ZTDatum date;
    EXPECT_EQ(date.SetFromTm(y - 1900, mo - 1, d, h, mi, s), 0);
    return date;
}

// --- Writer ---

// Writes one attribute on element "e" into a UTF-8 string and gives the whole text.
std::string WriteOne(const std::function<int32_t(IXMLAttrWriter &)> &write, int32_t *result = nullptr) {
    ZTString target;
    ZTUTF8XMLStringWriter output(target);
    ZTXMLWriter writer(&output);
    writer.StartElement("e");
    ZTXMLAttrWriter attrs(&writer);
    const int32_t r = write(attrs);
    if (result)
        *result = r;
    writer.EndElement();
    return S(target);
}

TEST(XMLAttrWriter, TextFormsOfEveryType) {
    struct Case {
        const char *name;
        std::function<int32_t(IXMLAttrWriter &)> write;
        const char *expected;
    };
    ZTNumber number;
    number.SetText(ZTString("12.50"));
    const Case cases[] = {
        {"wide", [](IXMLAttrWriter &w) { return w.WriteWString("v", W("\xE2\x82\xAC")); }, "<e v=\"\xE2\x82\xAC\"/>"},
        {"8-bit", [](IXMLAttrWriter &w) { return w.WriteString("v", ZTString("\xE9")); }, "<e v=\"\xC3\xA9\"/>"},
        {"number", [&](IXMLAttrWriter &w) { return w.WriteNumber("v", number); }, "<e v=\"12.5\"/>"},
        {"double", [](IXMLAttrWriter &w) { return w.WriteDouble("v", 12.0); }, "<e v=\"1.200000e+001\"/>"},
        {"long", [](IXMLAttrWriter &w) { return w.WriteLong("v", INT32_MIN); }, "<e v=\"-2147483648\"/>"},
        {"ushort", [](IXMLAttrWriter &w) { return w.WriteUShort("v", uint16_t(65535)); }, "<e v=\"65535\"/>"},
        {"short", [](IXMLAttrWriter &w) { return w.WriteShort("v", int16_t(-1)); }, "<e v=\"-1\"/>"},
        {"char", [](IXMLAttrWriter &w) { return w.WriteChar("v", 'x'); }, "<e v=\"x\"/>"},
        {"char 0", [](IXMLAttrWriter &w) { return w.WriteChar("v", '\0'); }, "<e v=\"\"/>"},
        {"uchar", [](IXMLAttrWriter &w) { return w.WriteChar("v", static_cast<unsigned char>(0xE9)); },
         "<e v=\"\xC3\xA9\"/>"},
        // Values are data, never markup: the writer escapes them.
        {"escaped wide", [](IXMLAttrWriter &w) { return w.WriteWString("v", W("a\"<&b")); },
         "<e v=\"a&quot;&lt;&amp;b\"/>"},
        {"escaped 8-bit", [](IXMLAttrWriter &w) { return w.WriteString("v", ZTString("\"<&")); },
         "<e v=\"&quot;&lt;&amp;\"/>"},
        {"escaped char", [](IXMLAttrWriter &w) { return w.WriteChar("v", '"'); }, "<e v=\"&quot;\"/>"},
    };
    for (const Case &c : cases) {
        int32_t r = -1;
        EXPECT_EQ(WriteOne(c.write, &r), c.expected) << c.name;
        EXPECT_EQ(r, 0) << c.name;
    }
}

TEST(XMLAttrWriter, WithoutWriterOrStartTag) {
    ZTXMLAttrWriter none(nullptr);
    EXPECT_EQ(none.WriteLong("v", 1), 0);
    EXPECT_EQ(none.WriteWString("v", W("x")), 0);

    ZTString target;
    ZTUTF8XMLStringWriter output(target);
    ZTXMLWriter writer(&output);
    ZTXMLAttrWriter attrs(&writer);
    EXPECT_EQ(attrs.WriteLong("v", 1), ZTXMLWriterNoStartTag);
    EXPECT_EQ(attrs.WriteWString("v", W("x")), ZTXMLWriterNoStartTag);
    EXPECT_TRUE(target.IsEmpty());
}

// Everything written comes back through a parse and the forgiving reader.
TEST(XMLAttrWriter, ValuesReadBackThroughTheParser) {
    const ZTDatum date = MakeDate(2012, 3, 4, 5, 6, 7);
    ZTNumber number;
    number.SetText(ZTString("-0.125"));
    ZTString doc;
    {
        ZTUTF8XMLStringWriter output(doc);
        ZTXMLWriter writer(&output);
        writer.StartElement("e");
        ZTXMLAttrWriter w(&writer);
        w.WriteDate("date", date);
        w.WriteWString("wide", W("<\"&'>\xE2\x82\xAC\xF0\x9F\x98\x80"));
        w.WriteString("narrow", ZTString("a&b\x80"));
        w.WriteNumber("number", number);
        w.WriteDouble("double", -1.5e-7);
        w.WriteLong("long", -123456789);
        w.WriteUShort("ushort", uint16_t(65535));
        w.WriteShort("short", int16_t(-32768));
        w.WriteChar("char", '&');
        writer.EndElement();
    }
    struct Read {
        ZTDatum date;
        ZTWString wide;
        ZTString narrow;
        ZTNumber number;
        double dbl = 0;
        int32_t lng = 0;
        uint16_t ushort = 0;
        int16_t shrt = 0;
        char ch = 0;
    } got;
    Recorder handler;
    handler.onStart = [&](const ZTWString &, ZTXmlAttributes &attributes) {
        ZTXMLAttrReader r(&attributes);
        r.ReadDate("date", got.date);
        r.ReadWString("wide", got.wide);
        r.ReadString("narrow", got.narrow);
        r.ReadNumber("number", got.number);
        r.ReadDouble("double", got.dbl);
        r.ReadLong("long", got.lng);
        r.ReadShort("ushort", got.ushort);
        r.ReadShort("short", got.shrt);
        r.ReadChar("char", got.ch);
    };
    ZTMemo memo;
    memo.Append(doc);
    ZTXmlParser parser(&handler);
    ASSERT_EQ(parser.ParseMemo(memo), 0) << S(doc);
    EXPECT_EQ(got.date.Compare(date), 0) << S(date.FormatDateTime());
    EXPECT_EQ(U8(got.wide), "<\"&'>\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(S(got.narrow), "a&b\x80");
    EXPECT_EQ(S(got.number.GetText()), "-0.125");
    EXPECT_DOUBLE_EQ(got.dbl, -1.5e-7);
    EXPECT_EQ(got.lng, -123456789);
    EXPECT_EQ(got.ushort, 65535);
    EXPECT_EQ(got.shrt, -32768);
    EXPECT_EQ(got.ch, '&');
}

// --- Forgiving reader ---

TEST(XMLAttrReader, ReadsLikeTheCRuntimeAndNeverFails) {
    PairAttributes attrs{{"num", " -7x"},   {"big", "99999999999"}, {"word", "abc"},         {"u", "65535"},
                         {"wide", "70000"}, {"one", "a"},           {"two", "ab"},           {"empty", ""},
                         {"e", "\xC3\xA9"}, {"exp", "1.5e3"},       {"euro", "\xE2\x82\xAC"}};
    ZTXMLAttrReader r(&attrs);
    struct LongCase {
        const char *name;
        int32_t expected;
    };
    for (const LongCase &c :
         {LongCase{"num", -7}, LongCase{"big", INT32_MAX}, LongCase{"word", 0}, LongCase{"missing", 0}}) {
        int32_t v = 99;
        EXPECT_EQ(r.ReadLong(c.name, v), 0);
        EXPECT_EQ(v, c.expected) << c.name;
    }
    int16_t s = 0;
    uint16_t us = 0;
    r.ReadShort("u", s);
    EXPECT_EQ(s, -1);
    r.ReadShort("u", us);
    EXPECT_EQ(us, 65535);
    r.ReadShort("wide", us);
    EXPECT_EQ(us, 70000 & 0xFFFF);

    struct CharCase {
        const char *name;
        char expected;
    };
    for (const CharCase &c : {CharCase{"one", 'a'}, CharCase{"two", 0}, CharCase{"empty", 0}, CharCase{"missing", 0},
                              CharCase{"e", '\xE9'}}) {
        char ch = 'z';
        EXPECT_EQ(r.ReadChar(c.name, ch), 0);
        EXPECT_EQ(ch, c.expected) << c.name;
    }
    unsigned char uch = 0;
    r.ReadChar("euro", uch);
    EXPECT_EQ(uch, 0x80);

    double d = -1;
    r.ReadDouble("exp", d);
    EXPECT_DOUBLE_EQ(d, 1500);
    r.ReadDouble("missing", d);
    EXPECT_EQ(d, 0);

    ZTString narrow("stale");
    r.ReadString("euro", narrow);
    EXPECT_EQ(S(narrow), "\x80");
    ZTWString wide(u"stale");
    r.ReadWString("missing", wide);
    EXPECT_TRUE(wide.IsEmpty());

    ZTNumber n;
    n.SetText(ZTString("5"));
    r.ReadNumber("missing", n);
    EXPECT_TRUE(n.IsEmpty());
    EXPECT_EQ(r.ReadNumber("word", n), 0);

    ZTDatum date = MakeDate(2000, 1, 2, 3, 4, 5);
    EXPECT_EQ(r.ReadDate("word", date), 0);
    EXPECT_TRUE(date.IsNull());
}

TEST(XMLAttrReader, WithoutAttributeListEverythingIsCleared) {
    ZTXMLAttrReader r(nullptr);
    int32_t l = 5;
    int16_t s = 5;
    char c = 'x';
    double d = 5;
    ZTWString w(u"x");
    ZTString n("x");
    ZTNumber num;
    num.SetText(ZTString("1"));
    ZTDatum date = MakeDate(2000, 1, 2, 3, 4, 5);
    EXPECT_EQ(r.ReadLong("a", l) | r.ReadShort("a", s) | r.ReadChar("a", c) | r.ReadDouble("a", d) |
                  r.ReadWString("a", w) | r.ReadString("a", n) | r.ReadNumber("a", num) | r.ReadDate("a", date),
              0);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(d, 0);
    EXPECT_TRUE(w.IsEmpty());
    EXPECT_TRUE(n.IsEmpty());
    EXPECT_TRUE(num.IsEmpty());
    EXPECT_TRUE(date.IsNull());
}

// --- Strict readers ---

struct StrictCase {
    const char *value; // UTF-8
    bool ok;
    int64_t expected; // for the integer readers
};

TEST(XmlAttrGet, IntegersAreCheckedForFormAndRange) {
    using Reader = std::function<int32_t(ZTXmlAttributes &, int64_t &)>;
    struct Family {
        const char *name;
        Reader read;
        std::vector<StrictCase> cases;
    };
    const Family families[] = {
        {"long",
         [](ZTXmlAttributes &a, int64_t &out) {
             int32_t v = 0;
             const int32_t r = ZTXmlAttrGetLong(a, 0, v);
             out = v;
             return r;
         },
         {{"007", true, 7},
          {"-2147483648", true, INT32_MIN},
          {"2147483648", false, 0},
          {"12.5", false, 0},
          {"1e3", false, 0},
          {"12abc", false, 0},
          {"\xEF\xBC\x91\xEF\xBC\x92", false, 0}}}, // full-width digits have no 8-bit form
        {"int64",
         [](ZTXmlAttributes &a, int64_t &out) { return ZTXmlAttrGetInt64(a, 0, out); },
         {{"9007199254740993", true, 9007199254740993LL},
          {"-9223372036854775808", true, INT64_MIN},
          {"9223372036854775808", false, 0},
          {"1.5", false, 0}}},
        {"short",
         [](ZTXmlAttributes &a, int64_t &out) {
             int16_t v = 0;
             const int32_t r = ZTXmlAttrGetShort(a, 0, v);
             out = v;
             return r;
         },
         {{"-32768", true, -32768}, {"32767", true, 32767}, {"40000", false, 0}, {"-32769", false, 0}}},
        {"char as number",
         [](ZTXmlAttributes &a, int64_t &out) {
             char v = 0;
             const int32_t r = ZTXmlAttrGetChar(a, 0, v, false);
             out = static_cast<signed char>(v);
             return r;
         },
         {{"-128", true, -128}, {"127", true, 127}, {"-129", false, 0}, {"128", false, 0}}},
        {"char as character",
         [](ZTXmlAttributes &a, int64_t &out) {
             char v = 0;
             const int32_t r = ZTXmlAttrGetChar(a, 0, v, true);
             out = static_cast<uint8_t>(v);
             return r;
         },
         {{"\xE2\x82\xAC", true, 0x80}, {"a", true, 'a'}, {"ab", false, 0}, {"\xE2\x98\x83", false, 0}}},
        {"wide char as number",
         [](ZTXmlAttributes &a, int64_t &out) {
             uint16_t v = 0;
             const int32_t r = ZTXmlAttrGetWChar(a, 0, v, false);
             out = v;
             return r;
         },
         {{"-1", true, 0xFFFF}, {"65", true, 65}, {"40000", false, 0}}},
        {"wide char as character",
         [](ZTXmlAttributes &a, int64_t &out) {
             uint16_t v = 0;
             const int32_t r = ZTXmlAttrGetWChar(a, 0, v, true);
             out = v;
             return r;
         },
         {{"\xE2\x82\xAC", true, 0x20AC}, {"ab", false, 0}, {"", false, 0}}},
    };
    for (const Family &f : families) {
        for (const StrictCase &c : f.cases) {
            ErrorTexts errors;
            PairAttributes attrs{{"val", c.value}};
            int64_t out = 12345;
            const int32_t r = f.read(attrs, out);
            EXPECT_EQ(r, c.ok ? 0 : ZTErr::XML_SYNTAX) << f.name << " " << c.value;
            EXPECT_EQ(out, c.expected) << f.name << " " << c.value;
            if (!c.ok) {
                EXPECT_EQ(errors.Detail(ZTErr::XML_SYNTAX),
                          "val=\"" + S(ZTWideToString(W(c.value), ZTCodePageMerged)) + "\"")
                    << f.name;
            }
        }
    }
}

TEST(XmlAttrGet, DoublesNumbersAndDates) {
    ErrorTexts errors;
    {
        PairAttributes attrs{{"d", "-0.125"}, {"x", "1e3"}};
        double v = 9;
        EXPECT_EQ(ZTXmlAttrGetDouble(attrs, 0, v), 0);
        EXPECT_DOUBLE_EQ(v, -0.125);
        EXPECT_EQ(ZTXmlAttrGetDouble(attrs, 1, v), ZTErr::XML_SYNTAX);
        EXPECT_EQ(v, 0);
        EXPECT_EQ(errors.Detail(ZTErr::XML_SYNTAX), "x=\"1e3\"");
    }
    {
        PairAttributes attrs{{"n", "12.50"}, {"bad", "1-2"}};
        ZTNumber n;
        EXPECT_EQ(ZTXmlAttrGetNumber(attrs, 0, n), 0);
        EXPECT_EQ(S(n.GetText()), "12.5");
        EXPECT_EQ(ZTXmlAttrGetNumber(attrs, 1, n), ZTErr::XML_SYNTAX);
        EXPECT_TRUE(n.IsEmpty());
    }
    {
        PairAttributes attrs{{"ok", "2012-03-04 05:06:07"}, {"bad", "2012-13-04 05:06:07"}, {"free", "4.3.2012"}};
        ZTDatum date;
        EXPECT_EQ(ZTXmlAttrGetDate(attrs, 0, date), 0);
        EXPECT_EQ(date.Compare(MakeDate(2012, 3, 4, 5, 6, 7)), 0);
        for (int32_t i : {1, 2}) {
            date = MakeDate(2000, 1, 1, 0, 0, 0);
            EXPECT_EQ(ZTXmlAttrGetDate(attrs, i, date), ZTErr::XML_SYNTAX) << i;
            EXPECT_TRUE(date.IsNull()) << i;
        }
    }
}

// --- Lenient readers that refuse what does not fit ---

TEST(XmlAttrGetLeading, NumbersReadAsTheCRuntimeReadsThemButOverflowIsRefused) {
    struct Case {
        const char *value;
        bool ok;
        int64_t asLong;
        int64_t asInt64;
        double asDouble;
    };
    const Case cases[] = {
        {" -7x", true, -7, -7, -7},
        {"12.9", true, 12, 12, 12.9},
        {"abc", true, 0, 0, 0},
        {"", true, 0, 0, 0},
        {"+-1", true, 0, 0, 0},
        {"1.5e3", true, 1, 1, 1500},
        {"-2147483648", true, INT32_MIN, INT32_MIN, -2147483648.0},
        {"2147483647", true, INT32_MAX, INT32_MAX, 2147483647.0},
        {"1e-999", true, 1, 1, 0},
        {"\xEF\xBC\x91", true, 0, 0, 0}, // a full-width digit is no digit
    };
    for (const Case &c : cases) {
        ErrorTexts errors;
        PairAttributes attrs{{"val", c.value}};
        int32_t l = 99;
        int64_t q = 99;
        double d = 99;
        EXPECT_EQ(ZTXmlAttrGetLeadingLong(attrs, 0, l), 0) << c.value;
        EXPECT_EQ(ZTXmlAttrGetLeadingInt64(attrs, 0, q), 0) << c.value;
        EXPECT_EQ(ZTXmlAttrGetLeadingDouble(attrs, 0, d), 0) << c.value;
        EXPECT_EQ(l, c.asLong) << c.value;
        EXPECT_EQ(q, c.asInt64) << c.value;
        EXPECT_DOUBLE_EQ(d, c.asDouble) << c.value;
    }
    struct Refused {
        const char *value;
        bool asLong;
        bool asInt64;
        bool asDouble;
    };
    const Refused refused[] = {
        {"2147483648", true, false, false},
        {"-2147483649", true, false, false},
        {"4294967296", true, false, false},
        {"99999999999999999999", true, true, false},
        {"-9223372036854775809", true, true, false},
        {"9223372036854775807", true, false, false},
        {"1e999", false, false, true},
        {"-1.5e400", false, false, true},
        {"nan", false, false, true},
        {"inf", false, false, true},
        {"-Infinity", false, false, true},
    };
    for (const Refused &c : refused) {
        PairAttributes attrs{{"val", c.value}};
        const std::string detail = std::string("val=\"") + c.value + "\"";
        {
            ErrorTexts errors;
            int32_t l = 99;
            EXPECT_EQ(ZTXmlAttrGetLeadingLong(attrs, 0, l), c.asLong ? ZTErr::XML_SYNTAX : 0) << c.value;
            if (c.asLong) {
                EXPECT_EQ(l, 0) << c.value;
                EXPECT_EQ(errors.Detail(ZTErr::XML_SYNTAX), detail);
            }
        }
        {
            ErrorTexts errors;
            int64_t q = 99;
            EXPECT_EQ(ZTXmlAttrGetLeadingInt64(attrs, 0, q), c.asInt64 ? ZTErr::XML_SYNTAX : 0) << c.value;
            if (c.asInt64) {
                EXPECT_EQ(q, 0) << c.value;
            }
        }
        {
            ErrorTexts errors;
            double d = 99;
            EXPECT_EQ(ZTXmlAttrGetLeadingDouble(attrs, 0, d), c.asDouble ? ZTErr::XML_SYNTAX : 0) << c.value;
            if (c.asDouble) {
                EXPECT_EQ(d, 0) << c.value;
                EXPECT_EQ(errors.Detail(ZTErr::XML_SYNTAX), detail);
            }
        }
    }
    PairAttributes extremes{{"min", "-9223372036854775808"}};
    int64_t q = 0;
    EXPECT_EQ(ZTXmlAttrGetLeadingInt64(extremes, 0, q), 0);
    EXPECT_EQ(q, INT64_MIN);
}

TEST(XmlAttrGetLeading, OneTagKeepsItsFirstRefusalAndReadsMissingNumbersAsZero) {
    ErrorTexts errors;
    PairAttributes attrs{{"a", "5"}, {"b", "1e999"}, {"c", "99999999999"}};
    ZTXmlLeadingNumbers numbers(attrs);
    EXPECT_EQ(numbers.Long("a"), 5);
    EXPECT_EQ(numbers.Long("missing"), 0);
    EXPECT_EQ(numbers.Double("missing"), 0);
    EXPECT_EQ(numbers.GetResult(), 0);
    EXPECT_EQ(numbers.Double("b"), 0);
    EXPECT_EQ(numbers.GetResult(), ZTErr::XML_SYNTAX);
    // Nothing more is read once the tag is refused: the detail still names the first number.
    EXPECT_EQ(numbers.Long("c"), 0);
    EXPECT_EQ(numbers.Long("a"), 0);
    EXPECT_EQ(numbers.GetResult(), ZTErr::XML_SYNTAX);
    EXPECT_EQ(errors.Detail(ZTErr::XML_SYNTAX), "b=\"1e999\"");
}

// --- Hex form ---

TEST(XmlHex, EncodeAndDecode) {
    ZTBuffer bytes;
    const uint8_t data[] = {0x00, 0xAB, 0x10};
    bytes.SetData(data, 3);
    EXPECT_EQ(U8(ZTXmlHexEncode(bytes)), "00 ab 10");
    EXPECT_TRUE(ZTXmlHexEncode(ZTBuffer()).IsEmpty());

    struct Case {
        const char16_t *text;
        int32_t result;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {u"00 AB 10", 0, {0x00, 0xAB, 0x10}},
        {u"fF", 0, {0xFF}},
        {u"", 0, {}},
        {u"00ab", ZTErr::FLT_SYNTAX, {}},
        {u"00 ab ", ZTErr::FLT_SYNTAX, {}},
        {u"0g", ZTErr::FLT_SYNTAX, {}},
        {u"00-ab", ZTErr::FLT_SYNTAX, {}},
        {u" 00 ab", ZTErr::FLT_SYNTAX, {}},
    };
    for (const Case &c : cases) {
        ZTBuffer out;
        out.SetData("leftover", 8);
        EXPECT_EQ(ZTXmlHexDecode(ZTWString(c.text), out), c.result) << U8(ZTWString(c.text));
        EXPECT_EQ(out.GetSize(), static_cast<int32_t>(c.bytes.size()));
        EXPECT_EQ(out.GetFill(), static_cast<int32_t>(c.bytes.size()));
        if (!c.bytes.empty()) {
            EXPECT_EQ(std::vector<uint8_t>(out.GetData(), out.GetData() + out.GetSize()), c.bytes);
        }
    }
}

TEST(XmlHex, LongValuesRoundTripAcrossTheDecodeBlock) {
    std::vector<uint8_t> data(3000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 37 + i / 256);
    ZTBuffer in;
    in.SetData(data.data(), static_cast<int32_t>(data.size()));
    const ZTWString text = ZTXmlHexEncode(in);
    EXPECT_EQ(text.GetLength(), 3000 * 3 - 1);
    ZTBuffer out;
    ASSERT_EQ(ZTXmlHexDecode(text, out), 0);
    EXPECT_EQ(out.GetFill(), 3000);
    EXPECT_EQ(std::vector<uint8_t>(out.GetData(), out.GetData() + out.GetSize()), data);
}

} // namespace zt_xml_attr_test
