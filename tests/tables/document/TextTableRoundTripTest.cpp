// A text table created, put into a story as aic text and read back line by line.
#include "host/values/records/PlhMark.h"
#include "host/values/text/InStory.h"
#include "host/values/text/InStoryThread.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/drivers/InStoryWriteDriver.h"
#include "ix/objects/IxUIDRef.h"
#include "tables/creator/TabTxt.h"
#include "tables/tabtext/ITabTxtSource.h"
#include "tests/tables/document/TextTableFixture.h"

#include <gtest/gtest.h>

namespace TextTableRoundTripTest {

using namespace texttablefixture;

// A story in memory, read the way the host reads a placed one.
class StorySource : public ITabTxtSource {
public:
    int32_t GetStoryText(const IxUIDRef &, int32_t index, ZTWString &text) override {
        text.Empty();
        if (index >= 0 && index < thread.length)
            text.AppendChar(thread.GetCharAt(index));
        return 0;
    }
    int32_t GetPlaceholderRangeAt(const IxUIDRef &, int32_t index, int32_t &start, int32_t &end) override {
        PlhMark mark;
        int32_t length = 0;
        if (!thread.GetMarkAt(index, start, length, mark))
            return 0;
        end = start + length;
        return 1;
    }
    int32_t ReadStoryRange(const IxUIDRef &, int32_t start, int32_t length, InStory &line) override {
        InStoryThread &out = line.GetThread();
        out = thread;
        if (start + length < out.length) {
            EXPECT_EQ(0, out.DeleteText(start + length, -1));
        }
        if (start > 0) {
            EXPECT_EQ(0, out.DeleteText(0, start));
        }
        return 0;
    }
    int32_t GetParagraphStyles(const IxUIDRef &, TabTxtParaStyleList &list) override {
        list = styles;
        return 0;
    }

    InStoryThread thread;
    TabTxtParaStyleList styles;
};

// The story the aic text makes, with the values' full stops as their texts.
void Put(const std::u16string &text, InStoryThread &thread) {
    InStoryWriteDriver builder;
    builder.AttachStoryThread(&thread);
    InXMLStoryReadDriver reader(&builder);
    ASSERT_EQ(0, reader.ReadText(W(U(AicStoryBegin()) + text + U(AicStoryEnd()))));
}

void ReadBack(StorySource &source, _TDTxtRowArr3 &rows) {
    ASSERT_EQ(0, TabTxt::ReadTabTextTable(source, IxUIDRef(), IxUIDRef(), 0, source.thread.length, 0, rows, nullptr, 1,
                                          nullptr));
}

// The body line format with paragraph styles as the story writer writes them.
void StyledFormat(TableTxtFormat3 &format) {
    FillFormat(format);
    TabTxtLineFormat3 &body = *format.GetLine(0);
    body.FirstStartText = W(u"<aic:pstyle name=\"First\"/>");
    body.StartText = W(u"<aic:pstyle name=\"Body\"/>");
    body.AltStartText = W(u"<aic:pstyle name=\"Alt\"/>");
    body.EndText = ZTWString();
    body.Tabs.SetSize(0);
}

TEST(TextTableRoundTrip, ATableReadBackFromItsStoryMatchesAndTeachesItsFormat) {
    TableTxtFormat3 format;
    StyledFormat(format);
    const std::vector<std::vector<std::vector<int32_t>>> records = {{{1}}, {{2}, {7}}, {{3}}, {{4}}};
    Created created;
    created.Make(records, format);
    const std::u16string text = U(created.Text());
    StorySource source;
    Put(text, source.thread);
    _TDTxtRowArr3 rows;
    ReadBack(source, rows);
    ASSERT_EQ(4, rows.GetCount());
    EXPECT_EQ(1, rows.MatchesLines(created.creator, 1, 0));
    EXPECT_EQ(U(created.Text()), U(Written(rows)));

    ASSERT_EQ(0, rows.AdoptMarks(created.creator));
    EXPECT_EQ(1, rows.MatchesLines(created.creator, 1, 1));
    EXPECT_EQ(U(created.Text()), U(Written(rows)));

    TableTxtFormat3 learned;
    ASSERT_EQ(0, rows.LearnFormat(created.creator, learned));
    Created again;
    again.Make(records, learned);
    EXPECT_EQ(text, U(again.Text()));
}

} // namespace TextTableRoundTripTest

namespace TextTableRoundTripTest {

std::u16string Replaced(std::u16string text, const std::u16string &from, const std::u16string &to) {
    for (size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(TextTableRoundTrip, EditsInTheStoryAreLearnedAndCreatedAgain) {
    TableTxtFormat3 format;
    StyledFormat(format);
    const std::vector<std::vector<std::vector<int32_t>>> records = {{{1}}, {{2}, {7}}, {{3}}};
    Created created;
    created.Make(records, format);
    const std::u16string text = U(created.Text());
    struct Case {
        const char *name;
        std::u16string from;
        std::u16string to;
    };
    const Case cases[] = {
        {"the first line's paragraph style", u"name=\"First\"", u"name=\"Title\""},
        {"a list separator", u" / ", u" + "},
    };
    for (const Case &c : cases) {
        const std::u16string edited = Replaced(text, c.from, c.to);
        ASSERT_NE(text, edited) << c.name;
        StorySource source;
        Put(edited, source.thread);
        _TDTxtRowArr3 rows;
        ReadBack(source, rows);
        TableTxtFormat3 learned;
        ASSERT_EQ(0, rows.LearnFormat(created.creator, learned)) << c.name;
        Created again;
        again.Make(records, learned);
        EXPECT_EQ(edited, U(again.Text())) << c.name;
    }
}

// The head line carries no value marks: it still pairs with its document line, so the learned
// format has a head line and creates the table again.
TEST(TextTableRoundTrip, AHeadLineWithoutMarksIsLearnedAndCreatedAgain) {
    TableTxtFormat3 format;
    StyledFormat(format);
    format.FindLine(kHeadLine, 1)->StartText = W(u"<aic:pstyle name=\"Head\"/>");
    const auto make = [](Created &created, const TableTxtFormat3 &with) {
        auto *head = new TMRow3(1);
        head->LastLineId = kHeadLine;
        ASSERT_EQ(0, created.rows.AddRow(head));
        AddBodyRows(created.rows, created.data, Records({1, 2, 3}));
        ASSERT_EQ(0, created.creator.Create(created.rows, &with, 0, nullptr));
    };
    Created created;
    make(created, format);
    const std::u16string text = U(created.Text());
    ASSERT_NE(std::u16string::npos, text.find(u"Names"));
    StorySource source;
    Put(text, source.thread);
    _TDTxtRowArr3 rows;
    ReadBack(source, rows);
    ASSERT_EQ(4, rows.GetCount());
    TableTxtFormat3 learned;
    ASSERT_EQ(0, rows.LearnFormat(created.creator, learned));
    const TabTxtLineFormat3 *head = learned.FindLine(kHeadLine, 1);
    ASSERT_NE(nullptr, head);
    EXPECT_EQ(U(head->PrefixText), u"Names");
    Created again;
    make(again, learned);
    EXPECT_EQ(text, U(again.Text()));
}

TEST(TextTableRoundTrip, AnUpdatePutInPlaceOfTheTableKeepsTheLooksOfItsLines) {
    TableTxtFormat3 format;
    StyledFormat(format);
    Created placed;
    placed.Make(Records({1, 2, 3}), format);
    // The user gave the third line a style of its own and typed a remark after the first.
    std::u16string edited = U(placed.Text());
    const size_t third = edited.rfind(u"<aic:pstyle name=\"Body\"/>");
    ASSERT_NE(std::u16string::npos, third);
    edited.replace(third, 25, u"<aic:pstyle name=\"Special\"/>");
    const size_t second = edited.find(u"<aic:pstyle name=\"Alt\"/>");
    ASSERT_NE(std::u16string::npos, second);
    edited.insert(second, u"remark\u2029");
    StorySource source;
    Put(edited, source.thread);
    _TDTxtRowArr3 rows;
    ReadBack(source, rows);
    ASSERT_EQ(4, rows.GetCount());
    EXPECT_EQ(u"<aic:pstyle name=\"Special\"/>", U(rows.GetLine(3)->StartText));

    // New data: record 2 is gone, record 4 is new.
    Created update;
    update.Make(Records({1, 3, 4}), format);
    ASSERT_EQ(0, rows.AdoptMarks(update.creator));
    ZTWString out;
    ASSERT_EQ(0, update.creator.WriteUpdate(out, rows));

    // Put in place of the table, the update reads back into lines that match the new data: the
    // remark still after the first line, the kept lines with their own looks, the new line in
    // the looks of its kind.
    StorySource again;
    Put(U(out), again.thread);
    _TDTxtRowArr3 back;
    ReadBack(again, back);
    ASSERT_EQ(4, back.GetCount()) << testsupport::Narrow(out);
    EXPECT_EQ(1, back.MatchesLines(update.creator, 0, 0));
    EXPECT_EQ(0, back.GetLine(1)->GetFieldCount());
    EXPECT_EQ(u"remark", U(back.GetLine(1)->Prefix));
    EXPECT_EQ(u"<aic:pstyle name=\"First\"/>", U(back.GetLine(0)->StartText));
    EXPECT_EQ(u"<aic:pstyle name=\"Special\"/>", U(back.GetLine(2)->StartText));
    EXPECT_EQ(u"<aic:pstyle name=\"Body\"/>", U(back.GetLine(3)->StartText));
}

} // namespace TextTableRoundTripTest
