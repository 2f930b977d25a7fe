/*
 * Checks how TabTxt::NormalizeTableRange moves a table's range to paragraph boundaries and keeps
 * the table marks in step. A Story fills an in-memory thread with text and marks, and the call
 * then works on it through StoryEditor, which logs each insertion. Tests look at the range, the
 * text and the marks afterwards. A range's end is the position of the closing return, while a
 * mark's end is exclusive, so a mark that includes its return ends one further on.
 */
#include "base/core/string/ZTWString.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/TableMark.h"
#include "host/values/text/InStoryThread.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxStorageData.h"
#include "tables/creator/TabTxt.h"
#include "tables/tabtext/ITabTableEditor.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tab_txt_normalize_test {

using testsupport::U;

// A story in memory, edited the way the host edits a placed one.
class StoryEditor : public ITabTableEditor {
public:
    int32_t GetParagraphRange(const IxUIDRef &, int32_t position, int32_t &start, int32_t &length) override {
        // A position at or past the end is read as the last character, so a range that reaches the
        // story's length still finds its paragraph.
        if (position >= thread.length)
            position = thread.length - 1;
        start = thread.GetParagraphStart(position);
        // The length counts the paragraph's return: "cd\r" at 3 gives 3.
        length = thread.GetParagraphEnd(position) - start + 1;
        return 0;
    }
    int32_t GetStoryText(const IxUIDRef &, int32_t start, int32_t count, ZTWString &text) override {
        text.Empty();
        for (int32_t i = start; i < start + count && i < thread.length; ++i)
            text.AppendChar(thread.GetCharAt(i));
        return 0;
    }
    int32_t InsertTextIgnoringLimits(const IxUIDRef &, int32_t position, const ZTWString &text) override {
        inserts.push_back(position);
        return thread.InsertText(position, text);
    }
    int32_t GetMarkAt(const IxUIDRef &, int32_t position, int32_t &start, int32_t &end, IxStorageData &mark) override {
        int32_t length = 0;
        if (!thread.GetMarkAt(position, start, length, mark))
            return 0;
        // The thread reports a length, the interface an exclusive end: start 3 and length 3 give
        // 6.
        end = start + length;
        return 1;
    }
    int32_t GetNextMark(const IxUIDRef &story, int32_t position, int32_t &start, int32_t &end,
                        IxStorageData &mark) override {
        // The search includes the position itself, so a mark already covering it is returned, and
        // its start may lie before the position. A negative position searches from 0.
        for (int32_t p = position < 0 ? 0 : position; p < thread.length; ++p)
            if (GetMarkAt(story, p, start, end, mark))
                return 1;
        return 0;
    }
    int32_t CreateMark(const IxUIDRef &, int32_t start, int32_t length, IxStorageData &mark) override {
        // Refuses before touching the thread, so the existing marks stay as they were.
        if (failMarks)
            return 0x90002;
        return thread.SetMark(start, length, mark);
    }

    std::pair<int32_t, int32_t> Table(int32_t at) {
        TableMark mark;
        int32_t start = -1, end = -1;
        if (!GetMarkAt(IxUIDRef(), at, start, end, mark))
            return {-1, -1};
        return {start, end};
    }
    // Gives 0 when there is no table at the position, so the tests use non-zero keys.
    int32_t TableKey(int32_t at) {
        TableMark mark;
        int32_t start = 0, end = 0;
        return GetMarkAt(IxUIDRef(), at, start, end, mark) ? mark.tbmkeyi : 0;
    }

    InStoryThread thread;
    std::vector<int32_t> inserts;
    bool failMarks = false;
};

struct Story {
    StoryEditor editor;

    // EXPECT and not ASSERT, because gtest's ASSERT macros return from the function and cannot be
    // used in a constructor.
    explicit Story(const char16_t *text) { EXPECT_EQ(editor.thread.AppendText(ZTWString(text)), 0); }
    // Takes a temporary such as TableMark(0, 7) and sets it directly on the thread, so neither
    // failMarks nor the insertion log is affected.
    void Mark(int32_t start, int32_t length, IxStorageData &&mark) {
        ASSERT_EQ(editor.thread.SetMark(start, length, mark), 0);
    }
    int32_t Normalize(int32_t &start, int32_t &end) {
        return TabTxt::NormalizeTableRange(editor, IxUIDRef(), start, end);
    }
    std::u16string Text() const { return U(editor.thread.GetText()); }
};

TEST(TabTxtNormalize, ARangeOnParagraphBoundariesStaysAsItIs) {
    Story story(u"ab\rcd\ref\r");
    story.Mark(3, 3, TableMark(0, 7));
    int32_t start = 3, end = 5;
    ASSERT_EQ(story.Normalize(start, end), 0);
    EXPECT_EQ(std::pair(start, end), std::pair(3, 5));
    EXPECT_TRUE(story.editor.inserts.empty());
    EXPECT_EQ(story.editor.Table(3), std::pair(3, 6));
}

// X and Y carry no mark, so the table may take them in: the end moves from 5 to the return at 7.
// The mark is widened to match, and position 6 now answers with the same key, 7.
TEST(TabTxtNormalize, AnEndInsideAParagraphOfPlainTextGoesToItsReturn) {
    Story story(u"ab\rcdXY\r");
    story.Mark(3, 2, TableMark(0, 7));
    int32_t start = 3, end = 5;
    ASSERT_EQ(story.Normalize(start, end), 0);
    EXPECT_EQ(std::pair(start, end), std::pair(3, 7));
    EXPECT_TRUE(story.editor.inserts.empty());
    EXPECT_EQ(story.editor.Table(3), std::pair(3, 7));
    EXPECT_EQ(story.editor.TableKey(6), 7);
}

// The same text as above, but a placeholder covers 5 and 6. The end cannot move past it, so a
// return is inserted at 5 and the range keeps its numbers.
TEST(TabTxtNormalize, APlaceholderAfterTheEndMakesAReturnThere) {
    Story story(u"ab\rcdXY\r");
    story.Mark(3, 2, TableMark(0, 7));
    story.Mark(5, 2, PlhMark('A', 'a'));
    int32_t start = 3, end = 5;
    ASSERT_EQ(story.Normalize(start, end), 0);
    EXPECT_EQ(std::pair(start, end), std::pair(3, 5));
    EXPECT_EQ(story.editor.inserts, (std::vector<int32_t>{5}));
    EXPECT_EQ(story.Text(), u"ab\rcd\rXY\r");
    EXPECT_EQ(story.editor.Table(3), std::pair(3, 5));
}

// The return goes in at 4, before the table, so everything behind it shifts by one: the range from
// 4, 6 to 5, 7 and the mark from 4, 7 to 5, 8.
TEST(TabTxtNormalize, AStartAfterAPlaceholderMakesAReturnAndMovesTheRangeOn) {
    Story story(u"xxPPab\r");
    story.Mark(2, 2, PlhMark('A', 'a'));
    story.Mark(4, 3, TableMark(0, 9));
    int32_t start = 4, end = 6;
    ASSERT_EQ(story.Normalize(start, end), 0);
    EXPECT_EQ(std::pair(start, end), std::pair(5, 7));
    EXPECT_EQ(story.editor.inserts, (std::vector<int32_t>{4}));
    EXPECT_EQ(story.Text(), u"xxPP\rab\r");
    EXPECT_EQ(story.editor.Table(5), std::pair(5, 8));
}

// The start moves back over the unmarked X to 3, right behind the first table's return at 2. The
// first mark gives up that return and shrinks from 0, 3 to 0, 2, and both tables keep their keys.
TEST(TabTxtNormalize, WideningTheSecondOfTwoTablesShortensTheFirstByItsLastCharacter) {
    Story story(u"ab\rXcd\r");
    story.Mark(0, 3, TableMark(0, 1));
    story.Mark(4, 3, TableMark(0, 2));
    int32_t start = 4, end = 6;
    ASSERT_EQ(story.Normalize(start, end), 0);
    EXPECT_EQ(std::pair(start, end), std::pair(3, 6));
    EXPECT_TRUE(story.editor.inserts.empty());
    EXPECT_EQ(story.editor.Table(0), std::pair(0, 2));
    EXPECT_EQ(story.editor.TableKey(0), 1);
    EXPECT_EQ(story.editor.Table(3), std::pair(3, 6));
    EXPECT_EQ(story.editor.TableKey(3), 2);
}

// The end moves from 2 to the return at 3, where the second mark begins. That mark is cut to 4, 7
// and keeps its key, so the return no longer belongs to the next table.
TEST(TabTxtNormalize, ATableStartingOnOurReturnMovesOffIt) {
    // Our table ends inside "abX"; the next one begins on that paragraph's return.
    Story story(u"abX\rcd\r");
    story.Mark(0, 2, TableMark(0, 1));
    story.Mark(3, 4, TableMark(0, 2));
    int32_t start = 0, end = 2;
    ASSERT_EQ(story.Normalize(start, end), 0);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 3));
    EXPECT_TRUE(story.editor.inserts.empty());
    EXPECT_EQ(story.editor.Table(0), std::pair(0, 3));
    EXPECT_EQ(story.editor.Table(4), std::pair(4, 7));
    EXPECT_EQ(story.editor.TableKey(4), 2);
}

// Without the failure this range would widen to 3, 7. The caller's start and end must not show a
// half-finished change, so they are still 3 and 5 when the error comes back.
TEST(TabTxtNormalize, AFailingEditIsTheResultAndTheRangeStaysAsGiven) {
    Story story(u"ab\rcdXY\r");
    story.Mark(3, 2, TableMark(0, 7));
    story.editor.failMarks = true;
    int32_t start = 3, end = 5;
    EXPECT_EQ(story.Normalize(start, end), 0x90002);
    EXPECT_EQ(std::pair(start, end), std::pair(3, 5));
}

} // namespace tab_txt_normalize_test
