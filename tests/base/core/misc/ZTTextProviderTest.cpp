/*
 * Checks an in-memory store of texts that are filed by language and numeric key. The fixture adds
 * languages 2 and 3, so a test starts with 3 as the current language. Lookups also select:
 * FindLanguage, GetText and HasLanguage move the current language to the one they find, so the
 * order of the assertions matters. Further tests make allocations fail at chosen points and grow
 * one language to thousands of texts, to show that stored texts survive both.
 */
#include "base/core/misc/ZTTextProvider.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

namespace zt_text_provider_test {

class ZTTextProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here keeps the test body from running, so the tests can rely on both
        // languages being present.
        ASSERT_EQ(m_provider.AddLanguage(2, u"Deutsch", u"de"), 0);
        ASSERT_EQ(m_provider.AddLanguage(3, u"English", u"en"), 0);
    }
    ZTTextProvider m_provider;
};

TEST_F(ZTTextProviderTest, AddedLanguageBecomesCurrent) {
    EXPECT_EQ(m_provider.GetCurrentLanguage(), 3);
    const ZTTextLanguageProvider *de = m_provider.FindLanguage(2);
    ASSERT_NE(de, nullptr);
    // The current language was 3 a moment ago; the FindLanguage call above switched it to 2.
    EXPECT_EQ(m_provider.GetCurrentLanguage(), 2);
    EXPECT_TRUE(de->GetName().EqualsText(u"Deutsch"));
    EXPECT_TRUE(de->GetLocale().EqualsText(u"de"));
    EXPECT_EQ(de->GetTextCount(), 0);
}

TEST_F(ZTTextProviderTest, DuplicateLanguageIsRefusedAndKeepsTheCurrentOne) {
    EXPECT_EQ(m_provider.AddLanguage(2, u"Other", u"xx"), ZTErr::HSH_DUPKEY);
    // This has to come before the FindLanguage(2) below, which would itself make 2 current and
    // hide a wrong switch by the refused add.
    EXPECT_EQ(m_provider.GetCurrentLanguage(), 3);
    EXPECT_TRUE(m_provider.FindLanguage(2)->GetName().EqualsText(u"Deutsch"));
}

TEST_F(ZTTextProviderTest, SetTextTwiceKeepsOneRecord) {
    ASSERT_EQ(m_provider.SetText(3, 0x70019, u"first", u"A"), 0);
    // The second call for the same key replaces the text and the name of the record, so the count
    // stays at 1.
    ASSERT_EQ(m_provider.SetText(3, 0x70019, u"second", u"ALLOCERR"), 0);
    const ZTTextLanguageProvider *en = m_provider.FindLanguage(3);
    EXPECT_EQ(en->GetTextCount(), 1);
    const ZTTextProviderRecord *record = en->FindText(0x70019);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->GetText().EqualsText(u"second"));
    EXPECT_TRUE(record->GetName().EqualsText(u"ALLOCERR"));
}

TEST_F(ZTTextProviderTest, LookupsByLanguageAndKey) {
    ASSERT_EQ(m_provider.SetText(2, 7, u"sieben", u"N"), 0);
    ASSERT_EQ(m_provider.SetText(3, 7, u"seven", u"N"), 0);
    ASSERT_EQ(m_provider.SetText(3, 8, u"", u"EMPTY"), 0);
    const struct {
        int32_t language;
        int32_t key;
        int32_t result;
        const char16_t *text;
        int32_t currentAfter;
    } cases[] = {
        {2, 7, 0, u"sieben", 2},
        {3, 7, 0, u"seven", 3},
        // A stored empty text is a found text.
        {3, 8, 0, u"", 3},
        {2, 8, ZTErr::MS_NOTFOUND, u"", 2},
        // An unknown language leaves no current language.
        {9, 7, ZTErr::MS_NOTFOUND, u"", 0},
    };
    // The last case leaves 0 as the current language. The final check after the loop therefore
    // proves that HasLanguage(2) selects the language and does not just report it.
    for (const auto &c : cases) {
        ZTWString out(u"stale");
        EXPECT_EQ(m_provider.GetText(c.language, c.key, out), c.result) << c.language << "/" << c.key;
        EXPECT_TRUE(out.EqualsText(c.text));
        EXPECT_EQ(m_provider.GetCurrentLanguage(), c.currentAfter);
    }
    EXPECT_EQ(m_provider.SetText(9, 7, u"x", u"N"), ZTErr::MS_NOTFOUND);
    EXPECT_EQ(m_provider.HasLanguage(9), ZTErr::MS_NOTFOUND);
    EXPECT_EQ(m_provider.HasLanguage(2), 0);
    EXPECT_EQ(m_provider.GetCurrentLanguage(), 2);
}

TEST_F(ZTTextProviderTest, FoundTextSharesTheStoredBuffer) {
    ASSERT_EQ(m_provider.SetText(3, 1, u"shared text", u"N"), 0);
    ZTWString out;
    ASSERT_EQ(m_provider.GetText(3, 1, out), 0);
    // Equal buffer addresses show that the lookup hands out the stored characters without copying
    // them.
    EXPECT_EQ(out.GetBuffer(), m_provider.FindLanguage(3)->FindText(1)->GetText().GetBuffer());
}

TEST_F(ZTTextProviderTest, ExhaustedMemoryAddsNothing) {
    {
        // Without an argument the very first allocation fails; a number lets that many succeed
        // before the failure, as in failure(1) below.
        psys::ScopedAllocFailure failure;
        EXPECT_EQ(m_provider.AddLanguage(4, u"Fran\u00E7ais", u"fr"), ZTErr::ALLOCERR);
        EXPECT_EQ(m_provider.SetText(3, 5, u"five", u"N"), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(m_provider.HasLanguage(4), ZTErr::MS_NOTFOUND);
    EXPECT_EQ(m_provider.FindLanguage(3)->GetTextCount(), 0);
    // The record is made but its table node is not: the record is freed again.
    {
        psys::ScopedAllocFailure failure(1);
        EXPECT_EQ(m_provider.SetText(3, 5, u"five", u"N"), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(m_provider.FindLanguage(3)->GetTextCount(), 0);
}

TEST_F(ZTTextProviderTest, HoldsAFullBlockSetOfTexts) {
    // About as many texts as the shipped resources give one language.
    for (int32_t i = 0; i < 5000; ++i)
        ASSERT_EQ(m_provider.SetText(2, (i % 180 << 16) + i, ZTWStringFromInt(i), u""), 0);
    EXPECT_EQ(m_provider.FindLanguage(2)->GetTextCount(), 5000);
    for (int32_t i = 0; i < 5000; i += 97) {
        ZTWString out;
        ASSERT_EQ(m_provider.GetText(2, (i % 180 << 16) + i, out), 0);
        EXPECT_TRUE(out == ZTWStringFromInt(i));
    }
}

TEST_F(ZTTextProviderTest, EveryTextIsFoundWhileTheLanguageGrows) {
    // From i = 649 on, i * 101 spills over the low 16 bits, yet no two keys meet: that would need
    // 101 times the difference of two indices to be a multiple of 65536, which an odd factor rules
    // out for differences this small.
    const auto key = [](int32_t i) { return (i % 7 << 16) + i * 101; }; // keys that share a default bucket
    // Looks up each of the first count keys and compares the content, so an entry lost or mixed up
    // while the buckets are rebuilt is noticed.
    const auto allFound = [&](int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            ZTWString out;
            if (m_provider.GetText(2, key(i), out) != 0 || !(out == ZTWStringFromInt(i)))
                return false;
        }
        return true;
    };
    for (int32_t i = 0; i < 202; ++i)
        ASSERT_EQ(m_provider.SetText(2, key(i), ZTWStringFromInt(i), u""), 0);
    {
        // The record and its node are made, the larger bucket array is not: the text is kept all the same.
        const ZTWString text = ZTWStringFromInt(202), name;
        // Both strings are built before this line, so that their own allocations do not use up the
        // two that are allowed to succeed.
        psys::ScopedAllocFailure failure(2);
        EXPECT_EQ(m_provider.SetText(2, key(202), text, name), 0);
    }
    EXPECT_TRUE(allFound(203));
    for (int32_t i = 203; i < 3000; ++i)
        ASSERT_EQ(m_provider.SetText(2, key(i), ZTWStringFromInt(i), u""), 0);
    EXPECT_TRUE(allFound(3000));
    // Replacing a text after the growth must find the old record in its new bucket; otherwise the
    // count would rise to 3001.
    ASSERT_EQ(m_provider.SetText(2, key(5), u"again", u""), 0);
    EXPECT_EQ(m_provider.FindLanguage(2)->GetTextCount(), 3000) << "a grown language still replaces a text";
    ZTWString out;
    EXPECT_EQ(m_provider.GetText(2, key(5), out), 0);
    EXPECT_TRUE(out == u"again");
    // Indices 0 to 2999 are stored, so key(3000) is the first one that must be missing.
    EXPECT_EQ(m_provider.GetText(2, key(3000), out), ZTErr::MS_NOTFOUND);
}

} // namespace zt_text_provider_test
