/*
 * Checks how a text handler picks one text out of a table whose entries hold a key, a language and
 * a text. A small subclass attaches the table, the test sets the current language and a list of
 * preferred languages, and a lookup by key then fills an output string. The current language is
 * tried first and the preferences follow in list order. Output strings start with old content, so
 * a failed lookup has to be seen clearing them.
 */
#include "base/core/misc/ZTTextHandler.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace zt_text_handler_test {

// Keys ascend because the lookup bisects. Inside a run of one key the languages need no order: key
// 10 lists language 4 before 3.
const ZTTextHandlerEntry kTable[] = {
    {1, 2, "eins"},  {5, 3, "five"}, {5, 4, "cinq"}, {5, 5, "cinque"}, {7, 2, "sieben"},
    {7, 3, "seven"}, {9, 3, ""},     {10, 4, "dix"}, {10, 3, "ten"},
};

class TableHandler : public ZTTextHandler {
public:
    explicit TableHandler(const ZTTextHandlerEntry *table, int32_t size) { AttachTable(table, size); }
};

TEST(ZTTextHandler, BuiltInTableLookup) {
    const struct {
        const char *what;
        int32_t language;
        // The order is the rank. For key 5 with language 2 and preferences {4, 3} there is no
        // entry for 2, so 4 gives "cinq", although the entry for 3 stands earlier in the table.
        std::initializer_list<int32_t> preference;
        int32_t key;
        int32_t result;
        const char *text;
    } cases[] = {
        {"preferred language found by rank", 2, {4, 3}, 5, 0, "cinq"},
        {"earlier listed language wins", 2, {3, 4}, 5, 0, "five"},
        {"rank beyond the other entries", 2, {5, 3}, 5, 0, "cinque"},
        {"no preference list, no fallback", 2, {}, 5, ZTErr::MS_NOTFOUND, ""},
        {"unlisted languages never count", 2, {6}, 5, ZTErr::MS_NOTFOUND, ""},
        {"current language wins although listed last", 2, {3, 2}, 7, 0, "sieben"},
        {"current language found after other entries", 3, {2}, 7, 0, "seven"},
        {"first entry of the table", 2, {}, 1, 0, "eins"},
        {"last key, first of its run", 4, {}, 10, 0, "dix"},
        {"last entry of the table", 3, {}, 10, 0, "ten"},
        {"an empty text counts as missing", 3, {}, 9, ZTErr::MS_NOTFOUND, ""},
        {"key below the table", 2, {2}, 0, ZTErr::MS_NOTFOUND, ""},
        {"key above the table", 2, {2}, 11, ZTErr::MS_NOTFOUND, ""},
        {"key in a gap", 3, {3}, 6, ZTErr::MS_NOTFOUND, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TableHandler handler(kTable, static_cast<int32_t>(std::size(kTable)));
        EXPECT_EQ(handler.SetLanguage(c.language), 0);
        for (int32_t language : c.preference)
            ASSERT_EQ(handler.GetPreferenceList().Add(language), 0);
        ZTString out("stale");
        EXPECT_EQ(handler.GetTextA(c.key, out), c.result);
        EXPECT_STREQ(out.GetText(), c.text);
    }
}

TEST(ZTTextHandler, RunsOfEqualKeysAreFoundFromTheirFirstEntry) {
    // Every probe of the bisection lands inside a run of one key.
    ZTTextHandlerEntry table[9];
    // Entries 0 to 7 share key 4 with languages 10 to 17. The current language 2 has no entry and
    // only 10 is preferred, so a search that stayed where the bisection hit, without going back to
    // the start of the run, would miss the match.
    for (int32_t i = 0; i < 9; ++i)
        table[i] = {i < 8 ? 4 : 6, 10 + i, "x"};
    table[0].text = "first";
    TableHandler handler(table, 9);
    ASSERT_EQ(handler.GetPreferenceList().Add(10), 0);
    ZTString out;
    EXPECT_EQ(handler.GetTextA(4, out), 0);
    EXPECT_STREQ(out.GetText(), "first");
}

TEST(ZTTextHandler, WideTextIsTheWesternReading) {
    // The literal is split because a hex escape takes every hex digit that follows: joined, the
    // "e" would become part of \xDF. Byte 0x80 must turn into the euro sign, as in Windows-1252;
    // in Latin-1 it would be a control character.
    const ZTTextHandlerEntry table[] = {{3, 2,
                                         "Gr\xFC\xDF"
                                         "e \x80"}};
    TableHandler handler(table, 1);
    ZTWString out(u"stale");
    EXPECT_EQ(handler.GetText(3, out), 0);
    EXPECT_TRUE(out.EqualsText(u"Gr\u00FC\u00DFe \u20AC"));
    EXPECT_EQ(handler.GetText(4, out), ZTErr::MS_NOTFOUND);
    EXPECT_TRUE(out.IsEmpty());
}

TEST(ZTTextHandler, StartsInGermanWithoutTable) {
    ZTTextHandler handler;
    EXPECT_EQ(handler.GetLanguage(), 2);
    EXPECT_EQ(handler.GetPreferenceList().GetCount(), 0);
    handler.SetLanguage(4);
    EXPECT_EQ(handler.GetLanguage(), 4);
    ZTString out("stale");
    EXPECT_EQ(handler.GetTextA(0x70019, out), ZTErr::MS_NOTFOUND);
    EXPECT_TRUE(out.IsEmpty());
}

} // namespace zt_text_handler_test
