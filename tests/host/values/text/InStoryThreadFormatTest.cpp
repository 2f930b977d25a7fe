/*
 * Checks the formatting calls of InStoryThread: setters take a start and a count, cut the runs at
 * the ends of that range and write a value, and getters return the value at a position with the
 * stretch over which it holds. The tests look at both sides, the stored runs through Ranges,
 * Sizes, Face and Number, and the joined view through the getters, because adjoining runs stay
 * separate in storage but read as one stretch. Character formatting keeps to the range given,
 * while paragraph styles widen to whole paragraphs. The tests share no state, and the order of
 * setter calls within a test matters, as each one splits what the earlier ones left.
 */
#include "host/values/text/InStoryThread.h"

#include "base/core/container/ZTKeyArr.h"
#include "host/values/text/InAttributeFont.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributeShort.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

namespace in_story_thread_format_test {

using Kind = InStoryThread::StyleKind;

// Appending to an empty thread makes no style runs, so the runs seen later come from the setters
// under test.
InStoryThread Text(const char16_t *text) {
    InStoryThread thread;
    EXPECT_EQ(thread.AppendText(text), 0);
    return thread;
}

// "[0,2] [3,4]": the ranges of one style array.
std::string Ranges(const InStoryThread &thread, Kind kind) {
    std::string out;
    for (int32_t i = 0; i < thread.GetStyleRunCount(kind); ++i) {
        const InTextRunStyle *run = thread.GetStyleRunAt(kind, i);
        if (!out.empty())
            out += ' ';
        out += "[" + std::to_string(run->start) + "," + std::to_string(run->end) + "]";
    }
    return out;
}

// The size on each run of the character attributes, in order ("10 12 10").
std::string Sizes(const InStoryThread &thread) {
    std::string out;
    for (int32_t i = 0; i < thread.GetStyleRunCount(InStoryThread::kCharAttr); ++i) {
        auto *size = dynamic_cast<IxAttributeDouble *>(
            thread.GetStyleRunAt(InStoryThread::kCharAttr, i)->FindCharAttribute(0x1B03));
        if (!out.empty())
            out += ' ';
        // "-" stands for a run that exists but carries no size, which is different from a gap,
        // where there is no run to list. The cast drops fractions, so the tests keep to whole
        // sizes.
        out += size ? std::to_string(static_cast<int>(size->GetValue())) : "-";
    }
    return out;
}

// Reads the face stored on this one run, not the joined stretch that GetFontFace gives. "-" means
// that the run has no face attribute at all, so it cannot be mistaken for an empty name.
std::string Face(const InTextRunStyle *run) {
    auto *face = dynamic_cast<InAttributeFont *>(run->FindCharAttribute(0x1B02));
    if (!face)
        return "-";
    std::string out;
    for (int32_t i = 0; i < face->GetFontName().GetLength(); ++i)
        out += static_cast<char>(face->GetFontName().GetText()[i]);
    return out;
}

// Tries both integer types because the caller need not know which one an id is stored in. A
// missing attribute falls through both casts, since a cast of null gives null, and ends as -1; a
// result of 0 therefore means that a zero is really stored.
int32_t Number(const InTextRunStyle *run, int32_t id) {
    const IxAttribute *attribute = run->FindCharAttribute(id);
    if (auto *value = dynamic_cast<const IxAttributeShort *>(attribute))
        return value->GetValue();
    if (auto *value = dynamic_cast<const IxAttributeLong *>(attribute))
        return value->GetValue();
    return -1;
}

TEST(InStoryThreadFormatTest, SizesSplitRunsAndReadBackOverJoinedRanges) {
    InStoryThread thread = Text(u"0123456789");
    ASSERT_EQ(thread.SetPointSize(3, 2, 12.0), 0);
    // The second argument is a count, so start 3 with count 2 covers units 3 and 4. With no run
    // there before, one is made for just that range.
    EXPECT_EQ(Ranges(thread, InStoryThread::kCharAttr), "[3,4]");
    int32_t first = 0;
    int32_t count = 0;
    EXPECT_EQ(thread.GetPointSize(4, &first, &count), 12.0);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(count, 2);
    // Unit 5 has no run. The answer is then kNoValue with a first of -1 and a count of 0, so a
    // caller can tell it from a stretch that starts at 0.
    EXPECT_EQ(thread.GetPointSize(5, &first, &count), InStoryThread::kNoValue);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(count, 0);

    InStoryThread ten = Text(u"0123456789");
    ASSERT_EQ(ten.SetPointSize(0, 10, 10.0), 0);
    ASSERT_EQ(ten.SetPointSize(3, 2, 12.0), 0);
    // [0,9] is cut at both ends of the new range, and the outer parts keep their old size.
    EXPECT_EQ(Ranges(ten, InStoryThread::kCharAttr), "[0,2] [3,4] [5,9]");
    EXPECT_EQ(Sizes(ten), "10 12 10");
    ASSERT_EQ(ten.SetPointSize(3, 2, 10.0), 0);
    EXPECT_EQ(Sizes(ten), "10 10 10") << "adjacent equal runs are not merged";
    EXPECT_EQ(ten.GetPointSize(4, &first, &count), 10.0);
    // The three runs stay apart in storage, yet they touch and hold the same size, so the getter
    // reports them as one stretch of ten units.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(count, 10);
    // The count may be left out while the start is still asked for.
    EXPECT_EQ(ten.GetPointSize(4, &first), 10.0);
    EXPECT_EQ(first, 0);
}

TEST(InStoryThreadFormatTest, ARangeOverSeveralRunsAndPastTheLastOneIsCoveredWhole) {
    InStoryThread thread = Text(u"0123456789");
    ASSERT_EQ(thread.SetPointSize(0, 3, 8.0), 0);
    ASSERT_EQ(thread.SetPointSize(5, 2, 9.0), 0);
    // From inside the first run to past the last: the gap between them stays a gap.
    ASSERT_EQ(thread.SetTracking(1, 8, 20.0), 0);
    // The range is units 1 to 8. [0,2] is cut at 1, [5,6] fits inside and stays whole, and a new
    // run [7,8] covers what lies past the last run. Units 3 and 4 get no run and so no tracking.
    EXPECT_EQ(Ranges(thread, InStoryThread::kCharAttr), "[0,0] [1,2] [5,6] [7,8]");
    EXPECT_EQ(thread.GetTracking(8), 20.0);
    EXPECT_EQ(thread.GetTracking(3), InStoryThread::kNoValue);

    // The last run of the array ends inside the range: the rest of the range is covered too.
    InStoryThread one = Text(u"0123456789");
    ASSERT_EQ(one.SetPointSize(0, 5, 8.0), 0);
    ASSERT_EQ(one.SetHorizontalScale(2, 7, 90.0), 0);
    // The range is units 2 to 8: [0,4] is cut at 2 and the rest, [5,8], becomes a new run. Unit 9
    // lies outside and has no scale.
    EXPECT_EQ(Ranges(one, InStoryThread::kCharAttr), "[0,1] [2,4] [5,8]");
    for (int32_t position = 2; position <= 8; ++position)
        EXPECT_EQ(one.GetHorizontalScale(position), 90.0) << position;
    EXPECT_EQ(one.GetHorizontalScale(9), InStoryThread::kNoValue);

    // Starting in a gap before a run that reaches past the range.
    InStoryThread gap = Text(u"0123456789");
    ASSERT_EQ(gap.SetPointSize(4, 6, 8.0), 0);
    ASSERT_EQ(gap.SetVerticalScale(1, 5, 50.0), 0);
    // Here the gap at the front of the range is filled: [1,3] is new, and [4,9] is cut after 5.
    // The new run has a scale but no size, which Sizes shows as "-".
    EXPECT_EQ(Ranges(gap, InStoryThread::kCharAttr), "[1,3] [4,5] [6,9]");
    EXPECT_EQ(Sizes(gap), "- 8 8");
    EXPECT_EQ(gap.GetVerticalScale(5), 50.0);
    EXPECT_EQ(gap.GetVerticalScale(6), InStoryThread::kNoValue);
}

// Empty, reversed or outside ranges used to make runs like [3,2] beside [3,9], which broke
// the sorted order that lookups search by halving.
TEST(InStoryThreadFormatTest, EmptyAndOutsideRangesLeaveTheRunsSorted) {
    using Setter = std::function<int32_t(InStoryThread &, int32_t, int32_t)>;
    // The setters have different value arguments, so each is wrapped to take only a start and a
    // count. Each one writes something that the prepared thread does not hold, such as size 12
    // over 10 or Em over Plain, so a wrongly accepted range would show up in the comparison.
    const std::vector<std::pair<const char *, Setter>> setters = {
        {"size", [](InStoryThread &t, int32_t s, int32_t n) { return t.SetPointSize(s, n, 12.0); }},
        {"font", [](InStoryThread &t, int32_t s, int32_t n) { return t.SetFont(s, n, u"Serif#Bold"); }},
        {"type style", [](InStoryThread &t, int32_t s, int32_t n) { return t.SetTypeStyle(s, n, 2, 0); }},
        {"colour", [](InStoryThread &t, int32_t s, int32_t n) { return t.SetColor(s, n, u"Red"); }},
        {"char style", [](InStoryThread &t, int32_t s, int32_t n) { return t.ApplyCharStyle(s, n, u"Em"); }},
        {"para style", [](InStoryThread &t, int32_t s, int32_t n) { return t.ApplyParaStyle(s, n, u"Body"); }},
        {"alignment", [](InStoryThread &t, int32_t s, int32_t n) { return t.SetParaAlignment(s, n, 2); }},
    };
    for (const auto &[name, set] : setters) {
        InStoryThread thread = Text(u"0123456789");
        ASSERT_EQ(thread.SetPointSize(0, 10, 10.0), 0);
        ASSERT_EQ(thread.ApplyCharStyle(0, 10, u"Plain"), 0);
        ASSERT_EQ(thread.ApplyParaStyle(0, 10, u"Text"), 0);
        ASSERT_EQ(thread.SetParaAlignment(0, 10, 1), 0);
        // All four style arrays are filled over the whole text before the copy is made, so a stray
        // split in any of them makes the threads unequal.
        const InStoryThread before(thread);
        // A zero count, a negative count, a start right at the length of ten, and a range that
        // ends before unit 0, as -5 with count 3 covers -5 to -3. All are successes that do
        // nothing, not errors.
        for (const auto &[s, n] : {std::pair{3, 0}, std::pair{3, -2}, std::pair{10, 3}, std::pair{-5, 3}}) {
            EXPECT_EQ(set(thread, s, n), 0) << name;
            EXPECT_EQ(thread, before) << name << " at " << s << ", " << n;
        }
    }

    // Past the end of the text: clamped to it.
    InStoryThread thread = Text(u"0123456789");
    ASSERT_EQ(thread.SetPointSize(8, 10, 12.0), 0);
    EXPECT_EQ(Ranges(thread, InStoryThread::kCharAttr), "[8,9]");
    // The range is cut to the text and not moved into it: -2 with count 4 covers -2 to 1, which
    // leaves [0,1].
    ASSERT_EQ(thread.SetPointSize(-2, 4, 11.0), 0);
    EXPECT_EQ(Ranges(thread, InStoryThread::kCharAttr), "[0,1] [8,9]");
    ZTKeyArr indexes;
    // An empty range must give no indexes and must not make a run in the gap at 4 either.
    ASSERT_EQ(thread.PrepareStyleRuns(InStoryThread::kCharAttr, 4, 0, indexes), 0);
    EXPECT_EQ(indexes.GetCount(), 0);
    EXPECT_EQ(Ranges(thread, InStoryThread::kCharAttr), "[0,1] [8,9]");
}

TEST(InStoryThreadFormatTest, FontsSetFamilyAndFace) {
    InStoryThread thread = Text(u"0123456789");
    // The text before '#' is the family and the text after it the face; both are read back
    // separately below.
    ASSERT_EQ(thread.SetFont(0, 4, u"Serif#Bold Italic"), 0);
    ASSERT_EQ(thread.SetFontFace(6, 4, u"Light"), 0);
    EXPECT_EQ(thread.GetFontName(1).Compare(u"Serif"), 0);
    EXPECT_EQ(thread.GetFontFace(1).Compare(u"Bold Italic"), 0);
    // A family alone drops the face where a family was, not where there was only a face.
    ASSERT_EQ(thread.SetFont(0, 10, u"Sans"), 0);
    // Units 4 and 5 lie between two runs, so they get no font although the range covers them. The
    // first run had a family and loses its face, and the second, which had only a face, keeps
    // Light.
    EXPECT_EQ(Ranges(thread, InStoryThread::kCharAttr), "[0,3] [6,9]") << "the gap between runs stays a gap";
    EXPECT_EQ(Face(thread.GetStyleRunAt(InStoryThread::kCharAttr, 0)), "-");
    EXPECT_EQ(Face(thread.GetStyleRunAt(InStoryThread::kCharAttr, 1)), "Light");
    int32_t first = 0;
    int32_t count = 0;
    EXPECT_EQ(thread.GetFontName(7, &first, &count).Compare(u"Sans"), 0);
    // Both runs are Sans now, but the gap parts them, so the stretch starts at 6 and not at 0.
    EXPECT_EQ(first, 6);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(thread.GetFontFace(2, &first, &count).GetLength(), 0);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(count, 0);
}

TEST(InStoryThreadFormatTest, TypeStylesSetFacesAndFlags) {
    InStoryThread thread = Text(u"0123456789");
    ASSERT_EQ(thread.SetTypeStyle(0, 10, 0x0002, 0), 0);
    // This pointer is used only up to the next setter call. Setters split runs, so the later
    // checks fetch their run again by index.
    const InTextRunStyle *run = thread.GetStyleRunAt(InStoryThread::kCharAttr, 0);
    EXPECT_EQ(Face(run), "Bold");
    // The flags that were not asked for are written as zeros and not left out; Number would give
    // -1 for a missing one.
    for (int32_t id : {0x1B3D, 0x1B24, 0x1B2A, 0x1B3C})
        EXPECT_EQ(Number(run, id), 0) << std::hex << id;
    EXPECT_EQ(thread.GetTypeStyle(3), 0x0002);

    ASSERT_EQ(thread.SetTypeStyle(0, 5, 0x0004, 0), 0);
    EXPECT_EQ(Face(thread.GetStyleRunAt(InStoryThread::kCharAttr, 0)), "Bold") << "no face bit, faces stay";
    EXPECT_EQ(Number(thread.GetStyleRunAt(InStoryThread::kCharAttr, 0), 0x1B2A), 1);
    // With no flags and nothing kept, the face is set to Regular outright and does not stay Bold,
    // unlike the call before, which had another flag set.
    ASSERT_EQ(thread.SetTypeStyle(5, 5, 0, 0), 0);
    EXPECT_EQ(Face(thread.GetStyleRunAt(InStoryThread::kCharAttr, 1)), "Regular");
    // The last argument names the flags to leave as they were. 0x0080 is kept but was not set, so
    // it adds nothing, while 0x0004, set earlier on these units, is not in the mask and is gone
    // from the result.
    ASSERT_EQ(thread.SetTypeStyle(0, 2, 0x0003 | 0x0200 | 0x0040, 0x0080), 0);
    int32_t first = 0;
    int32_t count = 0;
    EXPECT_EQ(thread.GetTypeStyle(1, &first, &count), 0x0003 | 0x0200 | 0x0040) << "underline not kept: reset";
    EXPECT_EQ(first, 0) << "the stretch is the run [0,1]";
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Face(thread.GetStyleRunAt(InStoryThread::kCharAttr, 0)), "Bold Italic");

    struct Case {
        const char16_t *face;
        int16_t flags;
    };
    // No type style is set here, so the flags come from the face name alone. Oblique counts like
    // Italic and Heavy like Bold, but "Roman Bold" and "Regular Black" give 0 in spite of their
    // second word.
    for (const Case &c : {Case{u"Bold Oblique", 0x0003}, Case{u"Roman Bold", 0}, Case{u"Heavy", 0x0002},
                          Case{u"Italic", 0x0001}, Case{u"Regular Black", 0}}) {
        InStoryThread faced = Text(u"ab");
        ASSERT_EQ(faced.SetFontFace(0, 2, c.face), 0);
        EXPECT_EQ(faced.GetTypeStyle(0), c.flags);
    }
}

TEST(InStoryThreadFormatTest, ColoursKeepTheNameAndTint) {
    InStoryThread thread = Text(u"0123456789");
    // A tint can stand without a colour: the tint reads back while the name is still empty.
    ASSERT_EQ(thread.SetColorTint(0, 4, 50.0), 0);
    EXPECT_EQ(thread.GetColorTint(2), 50.0);
    EXPECT_EQ(thread.GetColorName(2).GetLength(), 0);
    ASSERT_EQ(thread.SetColor(0, 10, u"Cyan"), 0);
    EXPECT_EQ(thread.GetColorName(7).Compare(u"Cyan"), 0);
    EXPECT_NE(thread.GetColorTint(2), 50.0) << "a new colour clears the old one";
    ASSERT_EQ(thread.SetBaselineShift(0, 1, 3.0), 0);
    EXPECT_EQ(thread.GetBaselineShift(0), 3.0);
}

TEST(InStoryThreadFormatTest, ParagraphStylesCoverWholeParagraphs) {
    // The paragraphs are [0,2], [3,6] and [7,8], each paragraph end belonging to the paragraph it
    // closes. The last one has no end mark and runs to the end of the text.
    InStoryThread thread = Text(u"ab\rcde\rfg");
    ASSERT_EQ(thread.ApplyParaStyle(0, 1, u"One"), 0);
    ASSERT_EQ(thread.ApplyParaStyle(4, 1, u"Two"), 0);
    ASSERT_EQ(thread.ApplyParaStyle(8, 1, u"Three"), 0);
    EXPECT_EQ(Ranges(thread, InStoryThread::kParaStyle), "[0,2] [3,6] [7,8]");
    ASSERT_EQ(thread.ApplyParaStyle(5, 1, u"Head"), 0);
    // Unit 5 lies in a paragraph that is already one run, so the style is replaced in place and no
    // new split appears.
    EXPECT_EQ(Ranges(thread, InStoryThread::kParaStyle), "[0,2] [3,6] [7,8]");
    int32_t first = 0;
    int32_t count = 0;
    EXPECT_EQ(thread.GetParaStyleName(6, &first, &count).Compare(u"Head"), 0);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(thread.GetParaStyleName(0).Compare(u"One"), 0);
    EXPECT_EQ(thread.GetNextParaStyleName(1, 0).Compare(u"Head"), 0);
    ASSERT_EQ(thread.ApplyParaStyle(0, 1, InTextStyle::GetNoParagraphStyleName()), 0);
    // The first paragraph now holds the name for no paragraph style. With 0 as second argument
    // that name itself comes back, and with 1 the answer is Head, whose stretch starts at 3.
    EXPECT_EQ(thread.GetNextParaStyleName(0, 0).Compare(InTextStyle::GetNoParagraphStyleName()), 0);
    EXPECT_EQ(thread.GetNextParaStyleName(0, 1, &first, &count).Compare(u"Head"), 0);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(thread.GetNextParaStyleName(3, 1, &first, &count).GetLength(), 0);
    EXPECT_EQ(first, -1);

    // Paragraphs of one style in a row are one stretch, also where two stories were joined;
    // another style between them ends it.
    InStoryThread same = Text(u"ab\rcd\r");
    ASSERT_EQ(same.ApplyParaStyle(0, 6, u"Body"), 0);
    InStoryThread tail = Text(u"ef");
    ASSERT_EQ(tail.ApplyParaStyle(0, 2, u"Body"), 0);
    ASSERT_EQ(same.AppendThread(tail), 0);
    // The joined text keeps the two Body runs apart in storage, and the getter below still reports
    // one stretch of eight units.
    EXPECT_EQ(Ranges(same, InStoryThread::kParaStyle), "[0,5] [6,7]");
    EXPECT_EQ(same.GetParaStyleName(7, &first, &count).Compare(u"Body"), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(count, 8);
    // Widens from unit 3 to the paragraph [3,5], which cuts the first Body run and leaves Foot
    // between two Body stretches. The stretch at 7 is then only [6,7].
    ASSERT_EQ(same.ApplyParaStyle(3, 1, u"Foot"), 0);
    EXPECT_EQ(same.GetParaStyleName(7, &first, &count).Compare(u"Body"), 0);
    EXPECT_EQ(first, 6);
    EXPECT_EQ(count, 2);
    // Position 9 is past the eight units of text and is answered like a place without a style.
    EXPECT_EQ(same.GetParaStyleName(9, &first, &count).GetLength(), 0);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(count, 0);

    // Alignment is not widened.
    ASSERT_EQ(thread.SetParaAlignment(4, 1, 2), 0);
    EXPECT_EQ(Ranges(thread, InStoryThread::kParaAttr), "[4,4]");
    int32_t local = -1;
    // The last argument tells where the value came from. It is 0 here, for the paragraph
    // attributes set directly, and starts at -1 so that a call which does not write it is noticed.
    auto *alignment = dynamic_cast<IxAttributeLong *>(thread.GetEffectiveParaAttribute(4, 0x1B7E, &local));
    ASSERT_NE(alignment, nullptr);
    EXPECT_EQ(alignment->GetValue(), 2);
    EXPECT_EQ(local, 0);
}

TEST(InStoryThreadFormatTest, StylesByNameAndWhatApplies) {
    InStoryThread thread = Text(u"0123456789");
    ASSERT_EQ(thread.ApplyCharStyle(0, 5, u"Em"), 0);
    auto *size = new (std::nothrow) IxAttributeDouble(0x1B03);
    size->SetValue(14.0);
    // Puts a size into the style itself and not into the character attribute runs. It serves to
    // show whether applying a style again clears what the style holds, and where a looked-up value
    // comes from.
    ASSERT_EQ(thread.charStyleRuns.GetAt(0)->charStyle.charAttributes.Add(size), 0);
    ASSERT_EQ(thread.ApplyCharStyle(0, 5, u"Em"), 0);
    EXPECT_EQ(thread.charStyleRuns.GetAt(0)->charStyle.GetCharAttributeCount(), 1) << "same name, attributes stay";
    EXPECT_EQ(thread.GetCharStyleRunCount(), 1);

    int32_t local = -1;
    auto *found = dynamic_cast<IxAttributeDouble *>(thread.GetEffectiveCharAttribute(2, 0x1B03, &local));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetValue(), 14.0);
    // No size has been set directly, so the value comes from the character style, and the flag is
    // 1.
    EXPECT_EQ(local, 1);
    ASSERT_EQ(thread.SetPointSize(2, 1, 9.0), 0);
    found = dynamic_cast<IxAttributeDouble *>(thread.GetEffectiveCharAttribute(2, 0x1B03, &local));
    ASSERT_NE(found, nullptr);
    // A size set directly on the unit wins over the 14 that its style still holds, and the flag
    // goes back to 0.
    EXPECT_EQ(found->GetValue(), 9.0);
    EXPECT_EQ(local, 0);
    EXPECT_EQ(thread.GetEffectiveCharAttribute(7, 0x1B03, &local), nullptr);

    ASSERT_EQ(thread.ApplyCharStyle(3, 4, u"Strong"), 0);
    int32_t first = 0;
    int32_t count = 0;
    EXPECT_EQ(thread.GetCharStyleName(4, &first, &count).Compare(u"Strong"), 0);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(count, 4);
    // The part of Em that turned into Strong carried the added size with it when the run was
    // split; a different name empties the style, while the same name earlier did not.
    EXPECT_EQ(thread.charStyleRuns.GetAt(1)->charStyle.GetCharAttributeCount(), 0) << "a new name clears the style";
    // The range ran past the last run: [0,2] Em, [3,4] and [5,6] Strong.
    EXPECT_EQ(thread.GetCharStyleRunCount(), 3);
}

// The style flags read back over the stretch of adjoining runs with equal flags, caps included,
// and a font text without a family before '#' is taken whole as the family.
TEST(InStoryThreadFormatTest, TypeStylesReadOverStretchesAndWriteCaps) {
    using Setup = std::function<void(InStoryThread &)>;
    // The last two fields are the stretch expected around the position, with -1 and 0 where there
    // is no formatting.
    struct Case {
        const char *name;
        Setup setup;
        int32_t position;
        int16_t flags;
        int32_t first;
        int32_t count;
    };
    const std::vector<Case> cases = {
        {"no formatting", [](InStoryThread &) {}, 3, 0, -1, 0},
        {"two adjoining bold runs",
         [](InStoryThread &t) {
             ASSERT_EQ(t.SetTypeStyle(0, 10, 0x0002, 0), 0);
             // The size splits the bold run into [0,3] and [4,9]. The flags are equal on both, so
             // the stretch is still the whole text, whatever else differs between the runs.
             ASSERT_EQ(t.SetPointSize(0, 4, 12.0), 0);
         },
         6, 0x0002, 0, 10},
        {"a gap ends the stretch",
         [](InStoryThread &t) {
             ASSERT_EQ(t.SetTypeStyle(0, 3, 0x0004, 0), 0);
             // Leaves unit 3 without a run, so equal flags on both sides of it do not join and the
             // stretch at 5 starts at 4.
             ASSERT_EQ(t.SetTypeStyle(4, 6, 0x0004, 0), 0);
         },
         5, 0x0004, 4, 6},
        {"other flags end the stretch",
         [](InStoryThread &t) {
             ASSERT_EQ(t.SetTypeStyle(0, 10, 0x0001, 0), 0);
             // The runs touch at 6, but the second has one flag more, which is enough to end the
             // stretch after six units.
             ASSERT_EQ(t.SetTypeStyle(6, 4, 0x0001 | 0x0080, 0), 0);
         },
         2, 0x0001, 0, 6},
        {"all caps", [](InStoryThread &t) { ASSERT_EQ(t.SetTypeStyle(2, 3, 0x0400, 0), 0); }, 3, 0x0400, 2, 3},
        {"small caps", [](InStoryThread &t) { ASSERT_EQ(t.SetTypeStyle(2, 3, 0x0800, 0), 0); }, 4, 0x0800, 2, 3},
        {"caps kept by the mask",
         [](InStoryThread &t) {
             ASSERT_EQ(t.SetTypeStyle(0, 10, 0x0400, 0), 0);
             // The mask holds both caps flags, so the 0x0400 set before survives although the new
             // flags do not name it. The next case has no mask, and its caps flag is lost.
             ASSERT_EQ(t.SetTypeStyle(0, 10, 0x0002, 0x0400 | 0x0800), 0);
         },
         9, 0x0400 | 0x0002, 0, 10},
        {"caps cleared when not kept",
         [](InStoryThread &t) {
             ASSERT_EQ(t.SetTypeStyle(0, 10, 0x0800, 0), 0);
             ASSERT_EQ(t.SetTypeStyle(0, 10, 0x0002, 0), 0);
         },
         9, 0x0002, 0, 10},
    };
    for (const Case &c : cases) {
        InStoryThread thread = Text(u"0123456789");
        // A failed ASSERT inside a setup leaves only that lambda, so the checks below still run on
        // the half-prepared thread.
        c.setup(thread);
        // Starts at a value that no case expects, so a getter which leaves its outputs untouched
        // fails, also in the case without formatting.
        int32_t first = 99;
        int32_t count = 99;
        EXPECT_EQ(thread.GetTypeStyle(c.position, &first, &count), c.flags) << c.name;
        EXPECT_EQ(first, c.first) << c.name;
        EXPECT_EQ(count, c.count) << c.name;
    }

    struct Font {
        const char16_t *text;
        const char16_t *family;
        const char16_t *face;
    };
    // "#Bold" gives the face Bold as usual, yet its family is the whole text with the '#'. A text
    // without '#' sets a family and leaves the face empty.
    for (const Font &f :
         {Font{u"Serif#Bold", u"Serif", u"Bold"}, Font{u"#Bold", u"#Bold", u"Bold"}, Font{u"Serif", u"Serif", u""}}) {
        InStoryThread thread = Text(u"ab");
        ASSERT_EQ(thread.SetFont(0, 2, f.text), 0);
        EXPECT_EQ(thread.GetFontName(0).Compare(f.family), 0);
        EXPECT_EQ(thread.GetFontFace(1).Compare(f.face), 0);
    }
}

} // namespace in_story_thread_format_test
