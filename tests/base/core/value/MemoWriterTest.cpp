/*
 * Checks how text given to a MemoWriter ends up as pieces of a ZTMemo, and how ZTWStringToUTF8Memo
 * turns UTF-16 text into UTF-8 pieces. The writer tests open a writer on a memo, write to it and
 * compare the piece list, so they pin where pieces are cut as well as the text itself. Collected
 * characters reach the memo through a flush, which is why contents are compared after a line
 * break, a longer text or Close. The conversion tests hand in memos that already hold text, which
 * must be replaced.
 */
#include "base/core/value/MemoWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTMemo.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace memo_writer_test {

// Each piece is copied up to its terminating null, so a null byte inside a piece would shorten the
// copy.
std::vector<std::string> Pieces(const ZTMemo &m) {
    std::vector<std::string> out;
    for (uint16_t i = 0; i < m.GetCount(); ++i)
        out.emplace_back(m.GetPieceText(i));
    return out;
}

std::string Joined(const ZTMemo &m) {
    std::string out;
    for (const std::string &p : Pieces(m))
        out += p;
    return out;
}

TEST(MemoWriter, CharactersGoOutAtLineBreaks) {
    ZTMemo memo;
    MemoWriter w(memo);
    ASSERT_EQ(w.Open(), 0);
    EXPECT_EQ(w.WriteChar('a'), 0);
    EXPECT_EQ(w.WriteChar('b'), 0);
    // Both characters are still held by the writer, so the memo has no piece yet.
    EXPECT_EQ(memo.GetCount(), 0);
    // The break joins the collected text before the flush, so it ends the piece "ab\n" instead of
    // starting the next one.
    EXPECT_EQ(w.WriteChar('\n'), 0);
    EXPECT_EQ(Pieces(memo), (std::vector<std::string>{"ab\n"}));

    // A line break alone waits for more text; so does a carriage return after it.
    EXPECT_EQ(w.WriteChar('\n'), 0);
    EXPECT_EQ(memo.GetCount(), 1);
    EXPECT_EQ(w.WriteChar('\r'), 0);
    EXPECT_EQ(Pieces(memo), (std::vector<std::string>{"ab\n", "\n\r"}));
    EXPECT_EQ(w.WriteChar('\r'), 0);
    EXPECT_EQ(w.Close(), 0);
    EXPECT_EQ(Pieces(memo), (std::vector<std::string>{"ab\n", "\n\r", "\r"}));
    EXPECT_EQ(w.Close(), 0); // nothing pending: nothing added
    EXPECT_EQ(memo.GetCount(), 3);
}

TEST(MemoWriter, TextsAndSingleCharacters) {
    ZTMemo memo;
    MemoWriter w(memo);
    ASSERT_EQ(w.Open(), 0);
    EXPECT_EQ(w.WriteText("x", 1), 0);            // one character: collected
    EXPECT_EQ(w.WriteString(ZTString("y")), 0);   // likewise
    // A length of 0 asks the writer to take the text up to its terminating null, here six
    // characters.
    EXPECT_EQ(w.WriteText("longer", 0), 0);       // flushes what was collected, then itself
    EXPECT_EQ(w.WriteString(ZTString("str")), 0); // a string goes out at once too
    EXPECT_EQ(w.WriteText("", 0), 0);
    EXPECT_EQ(w.WriteString(ZTString()), 0);
    EXPECT_EQ(Pieces(memo), (std::vector<std::string>{"xy", "longer", "str"}));
    // 2 + 6 + 3 characters; the two empty writes add neither length nor a piece.
    EXPECT_EQ(memo.GetTotalLength(), 11u);
}

TEST(MemoWriter, CollectsAtMost256Characters) {
    ZTMemo memo;
    MemoWriter w(memo);
    ASSERT_EQ(w.Open(), 0);
    // There is no line break in these 600 characters, so the size limit alone cuts them: 256 +
    // 256, and the remaining 88 go out in Close.
    for (int i = 0; i < 600; ++i)
        ASSERT_EQ(w.WriteChar(static_cast<char>('a' + i % 26)), 0);
    ASSERT_EQ(w.Close(), 0);
    ASSERT_EQ(memo.GetCount(), 3);
    EXPECT_EQ(memo.GetPiece(0).GetLength(), 256);
    EXPECT_EQ(memo.GetPiece(1).GetLength(), 256);
    EXPECT_EQ(memo.GetPiece(2).GetLength(), 88);
}

TEST(MemoWriter, OpenStartsOverAndLongTextsSplit) {
    ZTMemo memo;
    ASSERT_EQ(memo.AppendText("old"), 0);
    MemoWriter w(memo);
    // A character written before Open is accepted but then dropped: Open discards it together with
    // the memo's old text, so the joined text below starts with 'q'.
    EXPECT_EQ(w.WriteChar('p'), 0);
    ASSERT_EQ(w.Open(), 0);
    EXPECT_EQ(memo.GetCount(), 0);
    const std::string text(70000, 'q');
    EXPECT_EQ(w.WriteText(text.c_str(), 0), 0);
    ASSERT_EQ(w.Close(), 0);
    EXPECT_EQ(Joined(memo), text);
    for (const std::string &p : Pieces(memo))
        EXPECT_LE(p.size(), size_t(ZTStringMaxLength));
}

TEST(MemoWriter, MemoErrorsComeBack) {
    ZTMemo memo;
    MemoWriter w(memo);
    ASSERT_EQ(w.Open(), 0);
    EXPECT_EQ(w.WriteChar('a'), 0);
    // Allocations fail from here to the end of the scope. WriteText has to flush the pending 'a'
    // before its own text, and neither of them may show up in the memo.
    psys::ScopedAllocFailure fail;
    EXPECT_EQ(w.WriteText("text", 0), ZTErr::ALLOCERR);
    EXPECT_EQ(memo.GetCount(), 0);
}

TEST(ZTWStringToUTF8Memo, SmallTexts) {
    // An unpaired high surrogate is encoded by itself in three bytes, 0xD800 as ED A0 80, and the
    // 'x' behind it is kept. The array needs its own closing 0, unlike the literals in the table.
    const char16_t loneSurrogate[] = {0xD800, u'x', 0};
    struct Case {
        const char16_t *text;
        const char *utf8;
    } cases[] = {
        {u"", ""},
        {u"abc", "abc"},
        {u"a\u00E4\u20AC\U0001F600", "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {loneSurrogate, "\xED\xA0\x80x"},
    };
    for (const Case &c : cases) {
        ZTMemo memo;
        ASSERT_EQ(memo.AppendText("old"), 0);
        EXPECT_EQ(ZTWStringToUTF8Memo(ZTWString(c.text), memo), 0);
        EXPECT_EQ(Joined(memo), c.utf8);
        // The empty text may leave no piece or one empty piece; the test accepts both.
        EXPECT_LE(memo.GetCount(), 1);
    }
}

TEST(ZTWStringToUTF8Memo, LongTextsInPiecesThatKeepSequencesWhole) {
    ZTWString accents;
    // U+00E9 takes two bytes in UTF-8, so the 70000 characters give 140000 bytes.
    accents.Fill(70000, u'\u00E9');
    ZTMemo memo;
    ASSERT_EQ(ZTWStringToUTF8Memo(accents, memo), 0);
    std::string expected;
    for (int i = 0; i < 70000; ++i)
        expected += "\xC3\xA9";
    EXPECT_EQ(Joined(memo), expected);
    ASSERT_EQ(memo.GetCount(), 3);
    // A piece is closed once it holds at least 65518 bytes, which 32759 two-byte sequences reach
    // exactly.
    EXPECT_EQ(memo.GetPiece(0).GetLength(), 65518);
    EXPECT_EQ(memo.GetPiece(1).GetLength(), 65518);
    EXPECT_EQ(memo.GetPiece(2).GetLength(), 140000 - 2 * 65518);

    // A four-byte sequence that crosses the limit stays in the piece it started.
    ZTWString text;
    // With 65517 bytes the piece is one short of 65518, so the four-byte sequence still starts in
    // it and brings it to 65521.
    text.Fill(65517, u'a');
    text.Append(u"\U0001F600tail");
    ASSERT_EQ(ZTWStringToUTF8Memo(text, memo), 0);
    ASSERT_EQ(memo.GetCount(), 2);
    EXPECT_EQ(memo.GetPiece(0).GetLength(), 65521);
    // The pointer skips the 65517 'a' bytes; the string comparison then also shows that the piece
    // ends right after the sequence.
    EXPECT_STREQ(memo.GetPieceText(0) + 65517, "\xF0\x9F\x98\x80");
    EXPECT_STREQ(memo.GetPieceText(1), "tail");
}

TEST(ZTWStringToUTF8Memo, MemoryErrorsComeBack) {
    ZTMemo memo;
    // Built before the guard, so that the failure falls on the conversion and not on the test's
    // own text.
    const ZTWString text(u"abc");
    psys::ScopedAllocFailure fail;
    EXPECT_EQ(ZTWStringToUTF8Memo(text, memo), ZTErr::ALLOCERR);
    EXPECT_EQ(memo.GetCount(), 0);
}

} // namespace memo_writer_test
