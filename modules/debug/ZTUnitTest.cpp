/*
 * Runs built-in checks on the table and story objects and gathers one result line per test.
 * RunUnitTestReport creates the two case objects, asks each by index for a test's function and
 * name, which Pick looks up in a constant table, and calls the function. The tests ignore the
 * ZTUnitTest they are handed and build their own objects; the one thing kept between runs is the
 * folder that InsertAt stores in TestDataFolder. A failing test returns early, but the report goes
 * on with the next one.
 */
#include "modules/debug/ZTUnitTest.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWPath.h"
#include "host/values/records/HtmlMark.h"
#include "host/values/records/InternetMark.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/utils/IxFileUtils.h"
#include "tables/document/StoryWithMarks.h"

#include <initializer_list>
#include <iterator>
#include <new>

namespace zt_unit_test {

// Each test below stops at its first failing step with that step's number, or with the error an
// object operation returned.
#define VESK_UNIT_CHECK(condition, failure)                                                                            \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            return (failure);                                                                                          \
    } while (0)
// Evaluates the call once and makes a non-zero result the result of the enclosing function, so it
// fits only functions that return an error number. The do-while wrapper makes it a single
// statement, which the unbraced loop in SetParaStyleName relies on.
#define VESK_UNIT_CALL(call)                                                                                           \
    do {                                                                                                               \
        if (const int32_t unitRc = (call))                                                                             \
            return unitRc;                                                                                             \
    } while (0)

// Index 3 equals the row count of the 3 by 3 table, so this covers an insert at the very end.
int32_t AddRow(ZTUnitTest &) {
    IxTabObj table;
    VESK_UNIT_CALL(table.Create(3, 3, 10.0, 10.0));
    VESK_UNIT_CALL(table.InsertRow(3, 10.0));
    VESK_UNIT_CHECK(table.GetRowCount() == 4, 1);
    return 0;
}

int32_t AddCol(ZTUnitTest &) {
    IxTabObj table;
    VESK_UNIT_CALL(table.Create(3, 3, 10.0, 10.0));
    VESK_UNIT_CALL(table.InsertColumn(3, 10.0));
    VESK_UNIT_CHECK(table.GetColumnCount() == 4, 1);
    return 0;
}

// The result of AppendText can be dropped because a failed append leaves the story empty and the
// second check catches it.
int32_t IsEmpty(ZTUnitTest &) {
    IxStory story;
    VESK_UNIT_CHECK(story.IsEmpty(), 1);
    ZTDiscard(story.AppendText(ZTWString(u"1")), "the test looks at the result");
    VESK_UNIT_CHECK(!story.IsEmpty(), 1);
    return 0;
}

// The lengths add up over the appends: 0, then 1, then 1 + 4 = 5. A failed append shows as a wrong
// length.
int32_t GetLength(ZTUnitTest &) {
    IxStory story;
    VESK_UNIT_CHECK(story.GetLength() == 0, 1);
    ZTDiscard(story.AppendText(ZTWString(u"1")), "the test looks at the length");
    VESK_UNIT_CHECK(story.GetLength() == 1, 1);
    ZTDiscard(story.AppendText(ZTWString(u"2345")), "the test looks at the length");
    VESK_UNIT_CHECK(story.GetLength() == 5, 1);
    return 0;
}

// Styles the single character at position 1 and reads the name back at that same position; the
// neighbours are not checked.
int32_t SetCharStyleName(ZTUnitTest &) {
    IxStory story;
    VESK_UNIT_CALL(story.AppendText(ZTWString(u"012345\r")));
    VESK_UNIT_CALL(story.AppendText(ZTWString(u"6789\r")));
    VESK_UNIT_CALL(story.SetCharStyle(1, 1, ZTWString(u"CharStyle01")));
    VESK_UNIT_CHECK(story.GetCharStyleName(1) == ZTWString(u"CharStyle01"), 1);
    return 0;
}

bool HasParaStyle(const IxStory &story, int32_t position, const char16_t *name) {
    return story.GetParaStyleName(position) == ZTWString(name);
}

// The failure number is counted up per case: 1 to 4 for the simple table, 5 for the appended story
// and 6 for the inserted one. A new simple case therefore shifts the numbers of the last two.
int32_t SetParaStyleName(ZTUnitTest &) {
    const ZTWString style(u"ParaStyle01");
    // The style is set on part of a paragraph and read at readAt, which shows whether it took hold
    // there. In the first case only position 1 is styled and position 2 is read. In the last,
    // "012" and "345\r" join into one paragraph, so range 4 to 6 covers "45\r" and position 5 is
    // read.
    const struct {
        std::initializer_list<const char16_t *> texts;
        int32_t start, length, readAt;
    } simple[] = {{{u"012345\r", u"6789\r"}, 1, 1, 2},
                  {{u"012\r345\r", u"6789\r"}, 1, 3, 2},
                  {{u"012\r345\r", u"6789\r"}, 4, 3, 5},
                  {{u"012", u"345\r", u"6789\r"}, 4, 3, 5}};
    int32_t failure = 0;
    for (const auto &c : simple) {
        ++failure;
        IxStory story;
        for (const char16_t *text : c.texts)
            VESK_UNIT_CALL(story.AppendText(ZTWString(text)));
        VESK_UNIT_CALL(story.SetParaStyle(c.start, c.length, style));
        VESK_UNIT_CHECK(HasParaStyle(story, c.readAt, u"ParaStyle01"), failure);
    }
    // A story appended as a story, and one inserted with a style of its own: the paragraph is
    // the whole text and keeps the first story's style.
    for (const bool inserted : {false, true}) {
        ++failure;
        IxStory story;
        VESK_UNIT_CALL(story.AppendText(ZTWString(u"012")));
        VESK_UNIT_CALL(story.AppendText(ZTWString(u"345")));
        IxStory second;
        VESK_UNIT_CALL(second.AppendText(ZTWString(u"6789")));
        if (inserted) {
            VESK_UNIT_CALL(story.SetParaStyle(3, 3, style));
            // Only the "9" of the second story gets the other style; after the insert it must have
            // given way to the first story's style.
            VESK_UNIT_CALL(second.SetParaStyle(3, 1, ZTWString(u"ParaStyle02")));
            VESK_UNIT_CALL(story.InsertStory(6, second));
        } else {
            VESK_UNIT_CALL(story.AppendStory(second));
            VESK_UNIT_CALL(story.SetParaStyle(3, 3, style));
        }
        int32_t start = -1, length = 0;
        VESK_UNIT_CHECK(story.GetParaStyleName(5, &start, &length) == style, failure);
        // The joined text "0123456789" has no return, so it is one paragraph: the run found at 5
        // must start at 0 and be 10 long, although only positions 3 to 5 were styled.
        VESK_UNIT_CHECK(start == 0 && length == 10, failure);
    }
    return 0;
}

// Each run of the copy equals the expected story's, position by position.
bool SameRuns(const IxStory &a, const IxStory &b) {
    // Equal texts have equal lengths, so the loop below can be bounded by a alone.
    if (a.GetText() != b.GetText())
        return false;
    for (int32_t i = 0; i < a.GetLength(); ++i) {
        int32_t s1 = 0, l1 = 0, s2 = 0, l2 = 0;
        // Start and length are compared besides the name, so two stories with the same style names
        // but differently split runs count as different.
        if (a.GetCharStyleName(i, &s1, &l1) != b.GetCharStyleName(i, &s2, &l2) || s1 != s2 || l1 != l2)
            return false;
        if (a.GetParaStyleName(i, &s1, &l1) != b.GetParaStyleName(i, &s2, &l2) || s1 != s2 || l1 != l2)
            return false;
    }
    return true;
}

int32_t ReadStory(const ZTWString &folder, const char16_t *name, IxStory &story) {
    ZTWPath path(folder, ZTWPath::PLATFORM_PATH_TYPE);
    path.Append(ZTWString(name));
    return StoryFromXMLFile(path, story, 0, 0);
}

// Compares inserted stories with expected results read from files. The folder is a reference to
// the kept string, so a chosen folder serves later runs too; the user is asked again only if it is
// empty or no longer exists.
int32_t InsertAt(ZTUnitTest &) {
    ZTWString &folder = IxStoryUnitCase::TestDataFolder();
    if (folder.IsEmpty() || !ZTWPath(folder, ZTWPath::PLATFORM_PATH_TYPE).Exists()) {
        ZTWPath chosen;
        VESK_UNIT_CALL(IxFileUtils::SelectFolder(chosen));
        folder = chosen.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    }
    IxStory a, b;
    VESK_UNIT_CALL(ReadStory(folder, u"testfile01.xml", a));
    VESK_UNIT_CALL(ReadStory(folder, u"testfile02.xml", b));
    const struct {
        const char16_t *file;
        int32_t position, failure;
    } cases[] = {{u"testfile03.xml", 5, 1}, {u"testfile04.xml", 10, 2}, {u"testfile05.xml", 11, 3}};
    for (const auto &c : cases) {
        IxStory expected;
        VESK_UNIT_CALL(ReadStory(folder, c.file, expected));
        // Each case inserts into a fresh copy, so positions 5, 10 and 11 all count in the
        // unchanged first story.
        IxStory copy(a);
        VESK_UNIT_CALL(copy.InsertStory(c.position, b));
        VESK_UNIT_CHECK(SameRuns(copy, expected), c.failure);
    }
    return 0;
}

int32_t SetMark(ZTUnitTest &) {
    IxStory story;
    VESK_UNIT_CALL(story.AppendText(ZTWString(u"01234567890")));
    // Looks at position 1, which lies inside all the ranges set below, and demands the exact start
    // and length of the mark found.
    const auto found = [&story](IxStorageData &mark, int32_t start, int32_t length) {
        int32_t s = -1, l = 0;
        return story.FindMarkAt(1, s, l, mark) == 1 && s == start && l == length;
    };
    InternetMark internet(1);
    VESK_UNIT_CALL(story.SetMark(0, 5, internet));
    InternetMark readInternet;
    VESK_UNIT_CHECK(found(readInternet, 0, 5), 1);
    // Setting the same kind of mark over a shorter range must leave 0 to 3 as the mark at position
    // 1, not the earlier 0 to 5.
    VESK_UNIT_CALL(story.SetMark(0, 3, internet));
    VESK_UNIT_CHECK(found(readInternet, 0, 3), 2);
    HtmlMark html(1);
    VESK_UNIT_CALL(story.SetMark(0, 2, html));
    HtmlMark readHtml;
    VESK_UNIT_CHECK(found(readHtml, 0, 2), 3);
    return 0;
}

// The position may be anywhere inside the mark; start and length must match the whole mark.
// MarkAt(s, 16, 15, 4), for one, asks from the mark's second character.
bool MarkAt(const IxStory &story, int32_t position, int32_t start, int32_t length) {
    PlhMark mark;
    int32_t s = -1, l = 0;
    return story.FindMarkAt(position, s, l, mark) == 1 && s == start && l == length;
}

// Callers pass the full length of the text, return included: 11 for "1234567890\r". If the append
// fails the story comes back empty, and the callers' text comparisons fail.
IxStory Marked(const char16_t *text, int32_t length) {
    IxStory story;
    PlhMark mark(char(48), char(1));
    if (story.AppendText(ZTWString(text)) == 0)
        ZTDiscard(story.SetMark(0, length, mark), "a missing mark fails the check that follows");
    return story;
}

// The insert at 4 puts the ten digits at 4 to 13, so replacing 10 characters from 4 must swap
// exactly those and keep the letters on both sides. Only the text is compared, not the marks.
int32_t ReplaceStory(ZTUnitTest &) {
    IxStory s;
    VESK_UNIT_CALL(s.AppendText(ZTWString(u"abcdefghij")));
    VESK_UNIT_CALL(s.InsertStory(4, Marked(u"1234567890", 10)));
    VESK_UNIT_CHECK(s.GetText() == ZTWString(u"abcd1234567890efghij"), 1);
    VESK_UNIT_CALL(ReplaceStoryWithMarks(s, 4, 10, Marked(u"0987654321", 10)));
    VESK_UNIT_CHECK(s.GetText() == ZTWString(u"abcd0987654321efghij"), 2);
    return 0;
}

// Two scenarios, each with one failure number for all its checks: 4 when the second story goes in
// right behind the first mark, 5 when it goes in right before it.
int32_t InsertStory(ZTUnitTest &) {
    {
        IxStory s;
        VESK_UNIT_CALL(s.AppendText(ZTWString(u"abcdefgh")));
        VESK_UNIT_CALL(InsertStoryWithMarks(s, 4, Marked(u"1234567890\r", 11)));
        VESK_UNIT_CHECK(s.GetText() == ZTWString(u"abcd1234567890\refgh") && MarkAt(s, 4, 4, 11), 4);
        // The first mark covers 4 to 14, so 15 is the position directly behind it. Both marks are
        // built with the same values, and the checks below require that they stay two marks of 11
        // and 4 characters instead of growing together.
        VESK_UNIT_CALL(InsertStoryWithMarks(s, 15, Marked(u"test", 4)));
        VESK_UNIT_CHECK(s.GetText() == ZTWString(u"abcd1234567890\rtestefgh"), 4);
        PlhMark mark;
        int32_t start = -1, length = 0;
        VESK_UNIT_CHECK(s.FindNextMark(0, start, length, mark) == 1 && start == 4 && length == 11, 4);
        VESK_UNIT_CHECK(MarkAt(s, 4, 4, 11) && MarkAt(s, 15, 15, 4) && MarkAt(s, 16, 15, 4), 4);
    }
    IxStory s;
    VESK_UNIT_CALL(s.AppendText(ZTWString(u"abcdefgh")));
    VESK_UNIT_CALL(InsertStoryWithMarks(s, 4, Marked(u"1234567890\r", 11)));
    VESK_UNIT_CHECK(s.GetText() == ZTWString(u"abcd1234567890\refgh") && MarkAt(s, 4, 4, 11), 5);
    // Inserting four characters where the first mark starts must push that mark from 4 to 8 with
    // its length of 11 unchanged, and must not draw the new text into it.
    VESK_UNIT_CALL(InsertStoryWithMarks(s, 4, Marked(u"test", 4)));
    VESK_UNIT_CHECK(s.GetText() == ZTWString(u"abcdtest1234567890\refgh"), 5);
    PlhMark mark;
    int32_t start = -1, length = 0;
    VESK_UNIT_CHECK(s.FindNextMark(0, start, length, mark) == 1 && start == 4 && length == 4, 5);
    VESK_UNIT_CHECK(MarkAt(s, 4, 4, 4) && MarkAt(s, 9, 8, 11) && MarkAt(s, 10, 8, 11), 5);
    return 0;
}

struct Test {
    const char *name;
    ZTUnitTestFunction run;
};
// The order here is the order of the report, and the test count comes from the array size, so a
// new test needs only a new entry.
const Test kTableTests[] = {{"IxTabObjUnitCase_AddRow", AddRow}, {"IxTabObjUnitCase_AddCol", AddCol}};
const Test kStoryTests[] = {{"IxStoryUnitCase_IsEmpty", IsEmpty},
                            {"IxStoryUnitCase_GetLength", GetLength},
                            {"IxStoryUnitCase_SetCharStyleName", SetCharStyleName},
                            {"IxStoryUnitCase_SetParaStyleName", SetParaStyleName},
                            {"IxStoryUnitCase_InsertAt", InsertAt},
                            {"IxStoryUnitCase_SetMark", SetMark},
                            {"IxStoryUnitCase_ReplaceStory", ReplaceStory},
                            {"IxStoryUnitCase_InsertStory", InsertStory}};

// N is taken from the array itself, so the bound follows the table. For an index outside it the
// name is left untouched and null is returned.
template <std::size_t N> ZTUnitTestFunction Pick(const Test (&tests)[N], int32_t index, ZTString &name) {
    if (index < 0 || index >= static_cast<int32_t>(N))
        return nullptr;
    name = ZTString(tests[index].name);
    return tests[index].run;
}

} // namespace zt_unit_test

using namespace zt_unit_test;

// Deletes through the virtual destructor of ZTUnitTest, so whatever is added must come from new
// and have no other owner.
ZTUnitTestArr::~ZTUnitTestArr() {
    for (int32_t i = 0; i < GetCount(); ++i)
        delete Get(i);
}

ZTString &IxTabObjUnitCase::GetName(ZTString &name) {
    name = ZTString("IxTabObjUnitCase");
    return name;
}

int32_t IxTabObjUnitCase::GetTestCount() {
    return static_cast<int32_t>(std::size(kTableTests));
}

ZTUnitTestFunction IxTabObjUnitCase::GetTest(int32_t index, ZTString &name) {
    return Pick(kTableTests, index, name);
}

ZTString &IxStoryUnitCase::GetName(ZTString &name) {
    name = ZTString("IxStoryUnitCase");
    return name;
}

int32_t IxStoryUnitCase::GetTestCount() {
    return static_cast<int32_t>(std::size(kStoryTests));
}

ZTUnitTestFunction IxStoryUnitCase::GetTest(int32_t index, ZTString &name) {
    return Pick(kStoryTests, index, name);
}

// One string for all callers, empty until InsertAt writes the chosen folder through the returned
// reference.
ZTWString &IxStoryUnitCase::TestDataFolder() {
    static ZTWString folder;
    return folder;
}

// A case that could not be allocated or added is left out of the report without a line; if neither
// is there, the report is empty.
ZTWString RunUnitTestReport() {
    ZTWString report;
    ZTUnitTestArr cases;
    for (ZTUnitTest *unit : {static_cast<ZTUnitTest *>(new (std::nothrow) IxTabObjUnitCase),
                             static_cast<ZTUnitTest *>(new (std::nothrow) IxStoryUnitCase)}) {
        // A successful Add hands the object to the array, which deletes it on return; only a
        // refused one is deleted here.
        if (unit && cases.Add(unit) != 0)
            delete unit;
    }
    for (int32_t c = 0; c < cases.GetCount(); ++c) {
        ZTUnitTest &unit = *cases.Get(c);
        ZTString caseName;
        const ZTWString wideCase = ZTStringToWide(unit.GetName(caseName), ZTCodePageWestern);
        for (int32_t t = 0; t < unit.GetTestCount(); ++t) {
            ZTString testName;
            const ZTUnitTestFunction run = unit.GetTest(t, testName);
            if (!run)
                continue;
            report += wideCase;
            report += u"::";
            report += ZTStringToWide(testName, ZTCodePageWestern);
            const int32_t rc = run(unit);
            // The number is the test's own or an object error, as in
            // "IxStoryUnitCase::IxStoryUnitCase_InsertStory::Failed::4".
            if (rc != 0) {
                ZTWString line;
                line.Format(u"::Failed::%d\r\n", static_cast<int>(rc));
                report += line;
            } else {
                report += u"::Success\r\n";
            }
        }
    }
    return report;
}
