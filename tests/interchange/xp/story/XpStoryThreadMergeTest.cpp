/*
 * Joins one thread to another by appending or inserting and checks that text, formatting, hidden
 * runs and marks arrive at their shifted positions. The inserted thread's runs move by the
 * insertion point, paragraph formatting is settled for whole paragraphs, and a clash of marks
 * refuses the merge without changing the target. ExpectInvariants holds the rules a thread must
 * meet after an edit, and most tests finish with it. The last test applies it after each step of a
 * long random series of edits.
 */
#include "interchange/xp/story/XpStoryThread.h"

#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/Memory.h"
#include "tests/interchange/xp/XpStreamBytes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace xp_story_thread_merge_test {

XpStoryThread Thread(const char16_t *text) {
    XpStoryThread t;
    EXPECT_EQ(0, t.AppendText(ZTWString(text)));
    return t;
}

std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetAt(i));
    return out;
}

// The lookup is made only for its index, the place where the run keeps the list in order.
// Inserting elsewhere would break the nesting order that ExpectSorted checks.
void AddHidden(XpStoryThread &t, int32_t s, int32_t e) {
    auto *run = psys::New<XpTextRunAttribute>(s, e);
    auto *a = psys::New<IxAttributeDouble>(1);
    a->SetValue(1.0);
    ASSERT_EQ(0, run->GetList().Add(a));
    int32_t at = 0;
    (void)t.FindHiddenRun(s, e, &at);
    ASSERT_EQ(0, t.InsertHiddenRun(at, run));
}

IxStorageData Data(int32_t type, uint8_t member) {
    IxStorageData data(type);
    const uint8_t bytes[] = {0, 0, 0, static_cast<uint8_t>(type), member};
    EXPECT_EQ(0, data.GetBuffer().Write(bytes, 0, 5));
    return data;
}

// Every list sorted, within the text, and free of overlaps where it must be.
template <class L> void ExpectSorted(const L &list, bool nested, int32_t length, const char *what) {
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const auto *run = list.GetItem(i);
        EXPECT_LE(0, run->GetStart()) << what;
        EXPECT_LT(run->GetEnd(), length) << what;
        EXPECT_LE(run->GetStart(), run->GetEnd()) << what;
        // The first run has no neighbour to compare with.
        if (i == 0)
            continue;
        const auto *prev = list.GetItem(i - 1);
        // Nested lists allow overlaps, but at the same start the longer run must come first, and
        // equal ranges may follow each other. In the other lists neighbours may touch but not
        // share a character: 0..4 and 5..9 pass, 0..5 and 5..9 do not.
        if (nested)
            EXPECT_TRUE(prev->GetStart() < run->GetStart() ||
                        (prev->GetStart() == run->GetStart() && prev->GetEnd() >= run->GetEnd()))
                << what;
        else
            EXPECT_LT(prev->GetEnd(), run->GetStart()) << what;
    }
}

void ExpectInvariants(const XpStoryThread &t) {
    const int32_t n = t.GetLength();
    EXPECT_EQ(n, t.GetText().GetLength());
    // String runs must cover the text without gaps, so each one starts right behind the end of the
    // one before, beginning at 0.
    int32_t next = 0;
    for (int32_t i = 0; i < t.GetRunCount(); ++i) {
        const IxTextRunString *run = t.GetStringRuns().GetAt(i);
        EXPECT_EQ(next, run->start);
        EXPECT_EQ(run->GetLength(), run->text.GetLength());
        next = run->end + 1;
    }
    ExpectSorted(t.GetParaStyleRuns(), false, n, "para styles");
    ExpectSorted(t.GetParaAttrRuns(), false, n, "para attributes");
    ExpectSorted(t.GetCharStyleRuns(), false, n, "char styles");
    ExpectSorted(t.GetCharAttrRuns(), false, n, "char attributes");
    // Hidden runs may lie inside each other; the four lists above must be free of overlaps.
    ExpectSorted(t.GetHiddenRuns(), true, n, "hidden");
    for (int32_t i = 0; i < t.GetMarkRunCount(); ++i) {
        const IxTextRunMark *run = t.GetMarkRuns().GetAt(i);
        EXPECT_LE(0, run->start);
        EXPECT_LT(run->end, n);
        if (i > 0) {
            const IxTextRunMark *prev = t.GetMarkRuns().GetAt(i - 1);
            // Marks follow the same nesting order as hidden runs.
            EXPECT_TRUE(prev->start < run->start || (prev->start == run->start && prev->end >= run->end));
        }
    }
    for (int32_t i = 0; i < t.GetInlineRunCount(); ++i) {
        const IxTextRunInline *run = t.GetInlineRuns().GetAt(i);
        // An inline run is tied to the '#' at its start, so a position that was not shifted along
        // with the text shows up here.
        EXPECT_EQ(u'#', t.GetCharAt(run->start));
        if (i > 0) {
            EXPECT_LT(t.GetInlineRuns().GetAt(i - 1)->start, run->start);
        }
    }
    XpStoryThread back;
    XpStoryThread copy;
    // Goes through a copy and then the stored bytes before comparing with the thread itself, so
    // one comparison covers both ways.
    ASSERT_EQ(0, copy.Assign(t));
    ASSERT_EQ(0, xp_stream_bytes::ReadHex(back, xp_stream_bytes::Hex(copy)));
    EXPECT_TRUE(back.IsEqual(t));
}

TEST(XpStoryThreadMergeTest, AppendThreadCarriesHiddenTextAndMarks) {
    XpStoryThread own = Thread(u"abc\r");
    XpStoryThread other = Thread(u"de\rfg");
    AddHidden(other, 1, 3);
    IxStorageData d = Data(3, 9);
    ASSERT_EQ(0, other.SetMark(0, 2, d));
    ASSERT_EQ(0, other.SetCsize(3, 2, 8.0));
    // Own text has 4 characters, so positions of the other thread grow by 4: hidden 1..3 becomes
    // 5..7, the mark at 0 starts at 4, and the size on 3..4 lands on 7..8.
    ASSERT_EQ(0, own.AppendThread(other));
    EXPECT_EQ("abc\rde\rfg", Narrow(own.GetText()));
    ASSERT_EQ(1, own.GetHiddenRunCount());
    EXPECT_EQ(5, own.GetHiddenRun(0)->GetStart());
    EXPECT_EQ(7, own.GetHiddenRun(0)->GetEnd());
    IxStorageData found(3);
    int32_t start = 0;
    int32_t length = 0;
    EXPECT_TRUE(own.GetMarkAt(4, start, length, found));
    EXPECT_EQ(4, start);
    EXPECT_EQ(8.0, own.GetCsize(8));
    ExpectInvariants(own);
}

// Own text does not end with a paragraph break, so the appended text continues its last paragraph.
// That paragraph keeps "Body", and the other thread's "Head" is dropped.
TEST(XpStoryThreadMergeTest, AppendThreadContinuesOwnParagraph) {
    XpStoryThread own = Thread(u"abc");
    ASSERT_EQ(0, own.SetPstyle(0, 1, ZTWString(u"Body")));
    XpStoryThread other = Thread(u"def");
    ASSERT_EQ(0, other.SetPstyle(0, 1, ZTWString(u"Head")));
    ASSERT_EQ(0, own.AppendThread(other));
    EXPECT_EQ(1, own.GetParaStyleRuns().GetCount());
    EXPECT_EQ("Body", Narrow(own.GetPstyle(5)));
    ExpectInvariants(own);
}

TEST(XpStoryThreadMergeTest, MarkClashLeavesBothThreadsAlone) {
    XpStoryThread own = Thread(u"abcdef");
    IxStorageData d = Data(3, 1);
    // Covers 2..5, up to the last character, so the appended thread's mark of the same type would
    // follow it directly.
    ASSERT_EQ(0, own.SetMark(2, 4, d));
    XpStoryThread other = Thread(u"xy");
    ASSERT_EQ(0, other.SetMark(0, 1, d));
    // Kept as a reference to show that a refused merge changes nothing.
    XpStoryThread ownBefore;
    ASSERT_EQ(0, ownBefore.Assign(own));
    EXPECT_EQ(0xA0004, own.AppendThread(other));
    EXPECT_TRUE(own.IsEqual(ownBefore));
    // Inside the mark it clashes; at its start it does not.
    EXPECT_EQ(0xA0004, own.InsertThread(3, other));
    EXPECT_TRUE(own.IsEqual(ownBefore));
    EXPECT_EQ(0, own.InsertThread(2, other));
    EXPECT_EQ("abxycdef", Narrow(own.GetText()));
    ExpectInvariants(own);
}

TEST(XpStoryThreadMergeTest, InsertThreadCutsCharacterListsByTheirOwnRange) {
    // The paragraph lists widen to whole paragraphs, but a character list cut from the
    // paragraph start would leave its runs out of order.
    XpStoryThread own = Thread(u"abcdef\r");
    ASSERT_EQ(0, own.SetPstyle(0, 1, ZTWString(u"Body")));
    ASSERT_EQ(0, own.SetCsize(0, 2, 10.0));
    ASSERT_EQ(0, own.SetCsize(4, 2, 11.0));
    XpStoryThread other = Thread(u"XY");
    ASSERT_EQ(0, other.SetPstyle(0, 1, ZTWString(u"Head")));
    ASSERT_EQ(0, other.SetCsize(0, 2, 7.0));
    AddHidden(other, 0, 1);
    // Inserting two characters at 3 leaves the size on 0..1 in place and moves the one on 4..5 to
    // 6..7. The inserted size and hidden run, both on 0..1, land on 3..4.
    ASSERT_EQ(0, own.InsertThread(3, other));
    EXPECT_EQ("abcXYdef\r", Narrow(own.GetText()));
    EXPECT_EQ(10.0, own.GetCsize(1));
    EXPECT_EQ(7.0, own.GetCsize(3));
    EXPECT_EQ(7.0, own.GetCsize(4));
    EXPECT_EQ(11.0, own.GetCsize(6));
    // The touched paragraph takes the inserted style as a whole, even in front of the insertion
    // point.
    EXPECT_EQ("Head", Narrow(own.GetPstyle(0)));
    ASSERT_EQ(1, own.GetHiddenRunCount());
    EXPECT_EQ(3, own.GetHiddenRun(0)->GetStart());
    ExpectInvariants(own);
}

// Puts the run at the end of the list. The value should be a digit from 1 to 9, since 0 reads as
// no attribute and the test prints one character for each position.
void AddParaAttr(XpStoryThread &t, int32_t s, int32_t e, double value) {
    auto *run = psys::New<XpTextRunAttribute>(s, e);
    auto *a = psys::New<IxAttributeDouble>(5);
    a->SetValue(value);
    ASSERT_EQ(0, run->GetList().Add(a));
    ASSERT_EQ(0, t.GetParaAttrRuns().Add(run));
}

// The paragraph attribute of a position: its value, 0 when no run covers it.
double ParaAttrAt(const XpStoryThread &t, int32_t position) {
    const XpTextRunAttribute *run = t.FindParaAttrRunAt(position);
    if (!run || run->GetList().GetCount() == 0)
        return 0.0;
    // The cast relies on the run holding the double attribute that AddParaAttr stores.
    return static_cast<const IxAttributeDouble *>(run->GetList().GetAttribute(0))->GetValue();
}

// The paragraphs an insertion touches take the paragraph formatting of the inserted ones: the
// paragraph attributes are cut over every touched paragraph and pasted over the paragraphs
// of their own runs only. Own text "ab\rcd\r", Body and attribute 1 over all of it.
TEST(XpStoryThreadMergeTest, InsertThreadGivesTouchedParagraphsTheInsertedFormatting) {
    const struct {
        const char *name;
        const char16_t *text;
        int32_t attrStart; // -1: the inserted thread has no paragraph attributes
        int32_t at;
        const char *result;
        const char *styles; // per position
        const char *attrs;  // per position: the value, '-' for none
    } cases[] = {
        // No paragraph attributes come along: the touched paragraph loses its own.
        {"no attributes", u"XY", -1, 4, "ab\rcXYd\r", "BBBHHHHH", "111-----"},
        // The attribute of the second inserted paragraph stays on it; the first touched
        // paragraph takes the first inserted one's (none).
        {"second paragraph", u"X\rY", 2, 4, "ab\rcX\rYd\r", "BBBHHHHHH", "111---222"},
        // One character at a paragraph start: the paragraph takes the inserted style.
        {"one character", u"X", -1, 3, "ab\rXcd\r", "BBBHHHH", "111----"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        XpStoryThread own = Thread(u"ab\rcd\r");
        ASSERT_EQ(0, own.SetPstyle(0, 6, ZTWString(u"Body")));
        AddParaAttr(own, 0, 5, 1.0);
        XpStoryThread other = Thread(c.text);
        ASSERT_EQ(0, other.SetPstyle(0, other.GetLength(), ZTWString(u"Head")));
        // The run reaches to the last character of the inserted text, so attrStart should be the
        // start of a paragraph.
        if (c.attrStart >= 0)
            AddParaAttr(other, c.attrStart, other.GetLength() - 1, 2.0);
        // In the second case X\rY goes in at 4 and its attribute moves from 2 to 6. It then covers
        // the paragraph 6..8, while 3..5 takes the first inserted paragraph's lack of one and 0..2
        // keeps value 1, which gives "111---222".
        ASSERT_EQ(0, own.InsertThread(c.at, other));
        EXPECT_EQ(c.result, Narrow(own.GetText()));
        std::string styles;
        std::string attrs;
        for (int32_t i = 0; i < own.GetLength(); ++i) {
            // Takes the first letter, B or H. A position without a style adds nothing, which
            // leaves the string too short and fails the comparison.
            styles += Narrow(own.GetPstyle(i)).substr(0, 1);
            const double v = ParaAttrAt(own, i);
            attrs += v == 0.0 ? '-' : static_cast<char>('0' + static_cast<int>(v));
        }
        EXPECT_EQ(c.styles, styles);
        EXPECT_EQ(c.attrs, attrs);
        ExpectInvariants(own);
    }
}

// Lets the copy run out of memory at a later allocation in each round. Assign must either report
// the failure or deliver an equal thread; a return of 0 with some runs missing would be caught by
// IsEqual.
TEST(XpStoryThreadMergeTest, AssignNeverReportsPartialCopyAsWhole) {
    XpStoryThread t = Thread(u"abc\rdef");
    ASSERT_EQ(0, t.SetCsize(0, 3, 9.0));
    ASSERT_EQ(0, t.SetPstyle(0, 1, ZTWString(u"Body")));
    AddHidden(t, 1, 2);
    IxStorageData d = Data(3, 1);
    // Together with the size, style and hidden run this gives the copy several lists to allocate
    // for.
    ASSERT_EQ(0, t.SetMark(0, 2, d));
    bool failed = false;
    for (long ok = 0; ok < 200; ++ok) {
        XpStoryThread copy;
        int32_t rc = 0;
        {
            // Limited to the inner block, so the comparison afterwards is not affected.
            psys::ScopedAllocFailure fail(ok);
            rc = copy.Assign(t);
        }
        if (rc == 0) {
            EXPECT_TRUE(copy.IsEqual(t)) << ok;
            // The first complete copy ends the test, as more memory cannot change the outcome.
            break;
        }
        failed = true;
        EXPECT_EQ(0x70019, rc) << ok;
    }
    // Shows that at least one round really failed.
    EXPECT_TRUE(failed);
}

TEST(XpStoryThreadMergeTest, SeededEditingKeepsInvariants) {
    // The fixed seed gives the same series of edits on each run, so a reported step can be reached
    // again. Adding or removing a draw changes the edits that follow.
    std::mt19937 random(62);
    XpStoryThread t = Thread(u"Lorem\ripsum dolor\r");
    for (int32_t step = 0; step < 300; ++step) {
        const int32_t n = t.GetLength();
        // The test of n avoids a remainder by zero on an empty text.
        const int32_t p = n > 0 ? static_cast<int32_t>(random() % n) : 0;
        const int32_t len = 1 + static_cast<int32_t>(random() % 4);
        switch (random() % 9) {
        case 0:
            ASSERT_EQ(0, t.InsertText(p, ZTWString(u"ab\r")));
            break;
        case 1:
            // Deletes at most 4 characters and only from 5 or more, so the text never becomes
            // empty.
            if (n > 4)
                (void)t.DeleteText(p, std::min(len, n - p));
            break;
        case 2:
            ASSERT_EQ(0, t.AppendText(ZTWString(u"xyz")));
            break;
        case 3: {
            XpStoryThread other = Thread(u"Q\rR");
            ASSERT_EQ(0, other.SetCsize(0, 1, 5.0));
            AddHidden(other, 0, 1);
            ASSERT_EQ(0, other.SetPstyle(0, 1, ZTWString(u"Sub")));
            const int32_t rc = (random() % 2) ? t.InsertThread(p, other) : t.AppendThread(other);
            // Random edits can bring marks of one type together, so a refusal is a valid result
            // here; the invariants must hold either way.
            EXPECT_TRUE(rc == 0 || rc == 0xA0004);
            break;
        }
        case 4:
            if (n > 0) {
                // Sizes go round 6, 7 and 8, so neighbouring runs get both equal and different
                // values. The minimum keeps the range inside the text.
                ASSERT_EQ(0, t.SetCsize(p, std::min(len, n - p), 6.0 + step % 3));
            }
            break;
        case 5:
            if (n > 0) {
                ASSERT_EQ(0, t.SetPstyle(p, 1, ZTWString(step % 2 ? u"Body" : u"No Style")));
            }
            break;
        case 6:
            if (n > 0) {
                // Only types 1 to 3 are used, which makes marks of the same type meet often.
                IxStorageData d = Data(static_cast<int32_t>(1 + random() % 3), 1);
                const int32_t rc = t.SetMark(p, std::min(len, n - p), d);
                EXPECT_TRUE(rc == 0 || rc == 0xA0004);
            }
            break;
        case 7:
            // AddHidden takes an inclusive end, hence the 1 taken off the limited end position.
            if (n > 0)
                AddHidden(t, p, std::min(p + len, n) - 1);
            break;
        case 8:
            if (n > 0) {
                ASSERT_EQ(0, t.SetCstyle(p, std::min(len, n - p), ZTWString(u"Em")));
            }
            break;
        }
        ExpectInvariants(t);
        // A failed ASSERT in a helper returns from that helper only, so the loop has to look for
        // failures itself. Stopping at once names the first step that broke a rule.
        if (HasFatalFailure() || HasFailure()) {
            ADD_FAILURE() << "step " << step;
            return;
        }
    }
}

} // namespace xp_story_thread_merge_test
