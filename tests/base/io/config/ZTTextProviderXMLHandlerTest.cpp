/*
 * Feeds small XML documents from memory through the text-resource handler and checks what ends up
 * in a text provider. The fixture owns a language table and a provider; Parse builds a new handler
 * on that pair for each document, so stored texts pile up across calls while parser state does
 * not. Text and Name then read the provider back by language number and combined key. The last
 * part checks ParseMemoWithHandler itself with a bare handler that only counts elements.
 */
#include "base/io/config/ZTTextProviderXMLHandler.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTMemo.h"
#include "base/io/config/TextResources.h"
#include "base/io/xml/ZTXmlParserHandler.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_text_provider_xml_handler_test {

ZTMemo MemoOf(const std::string &xml) {
    ZTMemo memo;
    EXPECT_EQ(memo.Append(ZTString(xml.c_str())), 0);
    return memo;
}

class TextResourceXmlTest : public ::testing::Test {
protected:
    // The handler finds languages through this table, so it is filled before each test body; a
    // failure here keeps the body from running. The tests rely on the numbers 2 for de, 3 for en
    // and 4 for fr.
    void SetUp() override { ASSERT_EQ(ZTSetDefaultTextLanguages(m_languages), 0); }

    int32_t Parse(const std::string &xml) {
        ZTTextProviderXMLHandler handler(&m_provider, &m_languages);
        return ParseMemoWithHandler(&handler, MemoOf(xml));
    }
    // The stored text, or "<missing>".
    std::u16string Text(int32_t language, int32_t key) {
        ZTWString out;
        if (m_provider.GetText(language, key, out) != 0)
            return u"<missing>";
        return std::u16string(out.GetText(), static_cast<std::size_t>(out.GetLength()));
    }
    // A language never registered and a key without a record both give "<missing>", while a record
    // stored without a name gives an empty string.
    std::u16string Name(int32_t language, int32_t key) {
        const ZTTextLanguageProvider *entry = m_provider.FindLanguage(language);
        const ZTTextProviderRecord *record = entry ? entry->FindText(key) : nullptr;
        if (!record)
            return u"<missing>";
        return std::u16string(record->GetName().GetText(), static_cast<std::size_t>(record->GetName().GetLength()));
    }

    LBArray2 m_languages;
    ZTTextProvider m_provider;
};

// The it element has no entry in the language table, and the second text has English only, so
// German and French must end up with one text fewer than English.
const char kTwoTexts[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<text-resource>
  <block id="7" name="zent errors" type="LAYOUT">
    <text id="1" name="CMDCANC">
      <de><![CDATA[Abgebrochen.]]></de>
      <en><![CDATA[Cancelled.]]></en>
      <fr><![CDATA[Annulé.]]></fr>
      <it><![CDATA[Annullato.]]></it>
    </text>
    <text id="2" name="ERR_SUBSYS">
      <en><![CDATA[Sub-system error.]]></en>
    </text>
  </block>
</text-resource>
)";

TEST_F(TextResourceXmlTest, StoresEveryLanguageOfTheTableUnderTheBlockKey) {
    ASSERT_EQ(Parse(kTwoTexts), 0);
    // A key is the block id in the upper 16 bits and the text id in the lower: block 7, text 2
    // gives 0x70002.
    const struct {
        int32_t language;
        int32_t key;
        const char16_t *text;
        const char16_t *name;
    } cases[] = {
        {2, 0x70001, u"Abgebrochen.", u"CMDCANC"}, {3, 0x70001, u"Cancelled.", u"CMDCANC"},
        {4, 0x70001, u"Annul\u00E9.", u"CMDCANC"}, {3, 0x70002, u"Sub-system error.", u"ERR_SUBSYS"},
        {2, 0x70002, u"<missing>", u"<missing>"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Text(c.language, c.key), c.text) << c.language << "/" << c.key;
        EXPECT_EQ(Name(c.language, c.key), c.name) << c.language << "/" << c.key;
    }
    // A language outside the table is skipped without an error and never registered.
    EXPECT_EQ(m_provider.HasLanguage(0), ZTErr::MS_NOTFOUND);
    const ZTTextLanguageProvider *fr = m_provider.FindLanguage(4);
    ASSERT_NE(fr, nullptr);
    EXPECT_TRUE(fr->GetName().EqualsText(u"fr"));
    EXPECT_TRUE(fr->GetLocale().EqualsText(u"fr"));
    EXPECT_EQ(fr->GetTextCount(), 1);
}

// Ids are read from their leading digits: "4extra" is 4, "x5" has none and is 0, and so is a
// missing block id. Block 12 is 0xC, which puts the letters-first text at 0xC0000.
TEST_F(TextResourceXmlTest, AttributesReadLikeTheRuntime) {
    ASSERT_EQ(Parse(R"(<text-resource>
        <block id="12"><text id="3"><en>no name</en></text>
        <text id="x5" name="LETTERS"><en>letters first</en></text>
        <text id="4extra" name="TRAILING"><en>digits first</en></text></block>
        <block><text id="1" name="NOBLOCK"><en>block without id</en></text></block>
        </text-resource>)"),
              0);
    EXPECT_EQ(Text(3, 0xC0003), u"no name");
    EXPECT_EQ(Name(3, 0xC0003), u"");
    EXPECT_EQ(Text(3, 0xC0000), u"letters first");
    EXPECT_EQ(Text(3, 0xC0004), u"digits first");
    EXPECT_EQ(Text(3, 0x00001), u"block without id");
}

TEST_F(TextResourceXmlTest, UnknownElementsAreSkippedButTheirBlocksRead) {
    ASSERT_EQ(Parse(R"(<text-resource>
        <header><title>ignored</title></header>
        <group><block id="9">
          <comment>ignored</comment>
          <text id="1" name="A"><en>nested</en></text>
        </block></group>
        </text-resource>)"),
              0);
    EXPECT_EQ(Text(3, 0x90001), u"nested");
    EXPECT_EQ(m_provider.FindLanguage(3)->GetTextCount(), 1);
}

// Entities and CDATA sections can split one element's content into several character callbacks, so
// the handler has to join them up to the end tag. White space around a CDATA section belongs to
// the text.
TEST_F(TextResourceXmlTest, TextInSeveralPiecesIsStoredWhole) {
    ASSERT_EQ(Parse("<text-resource><block id=\"7\">"
                    "<text id=\"1\"><en>A &amp; B</en></text>"
                    "<text id=\"2\"><en>x <![CDATA[<y>]]> z</en></text>"
                    "<text id=\"3\"><en>\n  <![CDATA[padded]]>\n</en></text>"
                    "</block></text-resource>"),
              0);
    EXPECT_EQ(Text(3, 0x70001), u"A & B");
    EXPECT_EQ(Text(3, 0x70002), u"x <y> z");
    EXPECT_EQ(Text(3, 0x70003), u"\n  padded\n");
}

TEST_F(TextResourceXmlTest, LaterDocumentReplacesTexts) {
    ASSERT_EQ(Parse(kTwoTexts), 0);
    ASSERT_EQ(Parse(R"(<text-resource><block id="7"><text id="1" name="NEW"><en>Replaced.</en></text></block>
                       </text-resource>)"),
              0);
    EXPECT_EQ(Text(3, 0x70001), u"Replaced.");
    EXPECT_EQ(Name(3, 0x70001), u"NEW");
    // The second document has no de element for this key, and replacing works per language, so the
    // German text stays.
    EXPECT_EQ(Text(2, 0x70001), u"Abgebrochen.");
}

TEST_F(TextResourceXmlTest, ErrorsStopTheParseAndKeepWhatWasRead) {
    EXPECT_EQ(Parse("<resources><block id=\"7\"/></resources>"), ZTErr::XML_TAGUNKNOWN);
    EXPECT_EQ(Parse("<text-resource><block id=\"7\"><text id=\"1\"><en>kept</en></text>"
                    "<text id=\"2\"><en>broken</fr></text></block></text-resource>"),
              ZTErr::XML_FATALERROR);
    // The first text was complete before the mismatched end tag was met, so it is already in the
    // provider when the parse fails.
    EXPECT_EQ(Text(3, 0x70001), u"kept");
    EXPECT_EQ(Parse(""), ZTErr::XML_FATALERROR);
}

TEST_F(TextResourceXmlTest, LanguageCodesMatchExactly) {
    ZTTextProviderXMLHandler handler(&m_provider, &m_languages);
    EXPECT_EQ(handler.LanguageFromCode(u"de"), 2);
    EXPECT_EQ(handler.LanguageFromCode(u"fr"), 4);
    // Neither a difference in case nor a mere prefix matches; 0 is the answer for no match, and
    // also for a handler without a table.
    EXPECT_EQ(handler.LanguageFromCode(u"DE"), 0);
    EXPECT_EQ(handler.LanguageFromCode(u"d"), 0);
    ZTTextProviderXMLHandler noTable(&m_provider, nullptr);
    EXPECT_EQ(noTable.LanguageFromCode(u"de"), 0);
}

TEST_F(TextResourceXmlTest, WithoutProviderNothingIsStored) {
    ZTTextProviderXMLHandler handler(nullptr, &m_languages);
    EXPECT_EQ(ParseMemoWithHandler(&handler, MemoOf(kTwoTexts)), 0);
    EXPECT_EQ(m_provider.HasLanguage(3), ZTErr::MS_NOTFOUND);
}

TEST_F(TextResourceXmlTest, ExhaustedMemoryAtEveryStepEndsCleanly) {
    // Fail the first, second, ... allocation of a parse until one gets all texts through: every
    // stopped parse frees what it made (the sanitizer checks that), and no run crashes. Texts
    // that cannot be allocated read as empty, so a run may also end early without an error.
    const ZTMemo memo = MemoOf(kTwoTexts);
    bool complete = false;
    long okCount = 0;
    for (; !complete && okCount < 2000; ++okCount) {
        // A fresh provider for each round, so texts from an earlier stopped run cannot make this
        // one look complete.
        ZTTextProvider provider;
        ZTTextProviderXMLHandler handler(&provider, &m_languages);
        int32_t result;
        {
            // Failure covers the parse alone: okCount allocations succeed before it sets in, and
            // the look-ups below run with memory again.
            psys::ScopedAllocFailure failure(okCount);
            result = ParseMemoWithHandler(&handler, memo);
        }
        if (okCount == 0) {
            EXPECT_EQ(result, ZTErr::ALLOCERR);
        }
        const ZTTextLanguageProvider *en = provider.FindLanguage(3);
        // Result 0 alone is not enough, because a run can lose texts without an error; both
        // English texts must be there as well.
        complete = result == 0 && en && en->GetTextCount() == 2;
    }
    EXPECT_TRUE(complete);
}

// Any reader of the library parses its memo through the same entry point: a bare handler gets
// every element, and an error it returns becomes the result.
class ElementCounter : public ZTXmlParserHandler {
public:
    using ZTXmlParserHandler::StartElement;
    int32_t StartElement(ZTWString name, ZTXmlAttributes &) override {
        // Counted before the check, so the stop element itself is included: a and stop make 2, and
        // b is never reached.
        ++m_count;
        return name.EqualsText(u"stop") ? ZTErr::XML_TAGUNKNOWN : 0;
    }
    int32_t m_count = 0;
};

TEST(ParseMemoWithHandler, TakesAnyHandler) {
    ElementCounter counter;
    EXPECT_EQ(ParseMemoWithHandler(&counter, MemoOf("<a><b/><c><d/></c></a>")), 0);
    EXPECT_EQ(counter.m_count, 4);

    ElementCounter stopping;
    EXPECT_EQ(ParseMemoWithHandler(&stopping, MemoOf("<a><stop/><b/></a>")), ZTErr::XML_TAGUNKNOWN);
    EXPECT_EQ(stopping.m_count, 2);
}

} // namespace zt_text_provider_xml_handler_test
