/*
 * Finds, moves and rewrites the marks that lie over ranges of interchange text. The loops share
 * one pattern: search from a position, use the range found, go on behind it. The functions for
 * layout objects fetch a story into a local object, change it there and put it back, so a change
 * counts once the store at the end has succeeded. The placeholder functions run each mark through
 * a tracker that remembers the first article, element and price and reports a text that names a
 * second one.
 */
#include "host/values/text/InStoryMarkUtils.h"

#include "base/core/container/ZTKeyValueMap.h"
#include "host/values/records/InternetMark.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/TableErrors.h"

#include <vector>

namespace {

// Counts characters from start, with the end excluded: start 5 and length 3 cover 5, 6 and 7.
struct Range {
    int32_t start = 0;
    int32_t length = 0;
};

// The first mark of the kind at or after the position; false when there is none.
bool NextMark(const IxStory &story, int32_t position, Range &range, IxStorageData &mark) {
    // The type of the mark passed in selects the kind searched for, and the same object receives
    // the mark found.
    return story.FindNextMark(position, range.start, range.length, mark) != 0;
}

// A zero length would find the same mark again.
int32_t After(const Range &range) {
    // A range at 4 of length 3 continues at 7, one of length 0 at 5.
    return range.start + (range.length > 0 ? range.length : 1);
}

// Passes over marks whose present is 0, which HasInternetText accepts. Use the range after a true
// result only, as a mark passed over has filled it too.
bool FindRealInternetMark(const IxStory &story, Range &range) {
    InternetMark mark;
    for (int32_t position = 0; NextMark(story, position, range, mark); position = After(range)) {
        if (mark.present != 0)
            return true;
    }
    return false;
}

// Removes every internet mark: the ranges first, as removing changes what the search sees.
int32_t RemoveInternetMarks(IxStory &story) {
    std::vector<Range> ranges;
    InternetMark mark;
    Range range;
    for (int32_t position = 0; NextMark(story, position, range, mark); position = After(range))
        ranges.push_back(range);
    for (const Range &r : ranges) {
        InternetMark empty(0);
        // A failure stops here with the earlier ranges already unmarked.
        if (const int32_t rc = story.SetMark(r.start, r.length, empty))
            return rc;
    }
    return 0;
}

// An internet range of the text that starts before the position and reaches it.
bool InsideInternetRange(const IxStory &story, int32_t position) {
    // The loop ends at the first range that starts at or behind the position. A range at 2 of
    // length 5 covers 2 to 6, so position 6 is inside, while 7 is not, and neither is 2: text put
    // in at the very start of a range stands before it.
    InternetMark mark;
    Range range;
    for (int32_t from = 0; NextMark(story, from, range, mark) && range.start < position; from = After(range)) {
        if (range.start + range.length - 1 >= position)
            return true;
    }
    return false;
}

bool FindHashPlaceholder(const IxStory &story, Range &range) {
    PlhMark mark;
    for (int32_t position = 0; NextMark(story, position, range, mark); position = After(range)) {
        if (mark.plhtype == '#')
            return true;
    }
    return false;
}

// Steps 1 to 4 of filling a placeholder: its mark goes, the source (its internet marks gone,
// marked as internet text unless it stands inside one already) takes the place of its text.
int32_t FillPlaceholder(IxStory &text, const Range &placeholder, const IxStory &source) {
    PlhMark none;
    // The mark goes first, while the range still describes the placeholder; the insertion below
    // moves that text.
    int32_t rc = text.SetMark(placeholder.start, placeholder.length, none);
    // The marks are changed on a copy, so the source stays as the caller passed it.
    IxStory copy(source);
    if (rc == 0)
        rc = RemoveInternetMarks(copy);
    const int32_t copyLength = copy.GetLength();
    // Looks at the text before the insertion. An empty source gets no mark, and the placeholder's
    // text is then just deleted.
    if (rc == 0 && !InsideInternetRange(text, placeholder.start) && copyLength > 0) {
        InternetMark real(1);
        rc = copy.SetMark(0, copyLength, real);
    }
    if (rc == 0)
        rc = text.InsertStory(placeholder.start, copy);
    // The old text now stands behind the new. With a placeholder at 10 of length 4 and a copy of 6
    // characters, the copy fills 10 to 15 and the characters at 16 to 19 are deleted.
    if (rc == 0 && placeholder.length > 0)
        rc = text.Delete(placeholder.start + copyLength, placeholder.length);
    return rc;
}

// The keys the placeholders named so far.
struct KeyTracker {
    int32_t article = InStoryMarkUtils::kNoKey;
    int32_t element = InStoryMarkUtils::kNoKey;
    int32_t price = InStoryMarkUtils::kNoKey;

    // Stores the first value and compares later ones with it: 7 followed by 7 gives 0, a 9 after
    // that gives the code. The stored value stays the first one.
    static int32_t Take(int32_t &seen, int32_t value, int32_t code) {
        if (seen == InStoryMarkUtils::kNoKey) {
            seen = value;
            return 0;
        }
        return seen == value ? 0 : code;
    }

    // Type 2 counts only when the caller asks for both article and price.
    int32_t Check(const PlhMark &mark, int32_t noContext, bool articleAndPrice) {
        int32_t rc = 0;
        switch (mark.plhtype) {
        case '+':
        case '-':
            return Take(element, mark.progrp, TableErr::MANY_ELEMENTS);
        case '2':
            // Takes both price and article from the context, so it conflicts with a placeholder
            // that names its own: after a '2', a '4' with price 3 meets the stored -2 and gives
            // MANY_PRICES.
            if (noContext != 0 || !articleAndPrice)
                return 0;
            if ((rc = Take(price, InStoryMarkUtils::kContextKey, TableErr::MANY_PRICES)) != 0)
                return rc;
            return Take(article, InStoryMarkUtils::kContextKey, TableErr::MANY_ARTICLES);
        case '1':
        case '8':
        case 'A':
        case 'L':
            // With noContext set, placeholders that rely on the context are ignored and cannot
            // conflict.
            return noContext != 0 ? 0 : Take(article, InStoryMarkUtils::kContextKey, TableErr::MANY_ARTICLES);
        case '4':
            // The price is checked first, so when both keys differ the caller gets MANY_PRICES.
            if ((rc = Take(price, mark.prsnums, TableErr::MANY_PRICES)) != 0)
                return rc;
            return Take(article, mark.artkeyi, TableErr::MANY_ARTICLES);
        case '3':
        case '9':
        case 'B':
        case 'l':
            return Take(article, mark.artkeyi, TableErr::MANY_ARTICLES);
        default:
            return 0;
        }
    }
};

// The context variant of an article placeholder: 1 -> 3, 8 -> 4, A -> B, L -> l.
char WithArticle(char type) {
    // Retarget calls this for 1, 8, A and L alone, so the default stands for L.
    switch (type) {
    case '1':
        return '3';
    case '8':
        return '4';
    case 'A':
        return 'B';
    default:
        return 'l';
    }
}

// The new keys of one placeholder; true when it changed.
bool Retarget(PlhMark &mark, int32_t noContext, int32_t article, int32_t element, int32_t price) {
    const bool hasArticle = article != InStoryMarkUtils::kNoKey;
    const bool hasPrice = price != InStoryMarkUtils::kNoKey;
    switch (mark.plhtype) {
    case '+':
    case '-':
        if (element == InStoryMarkUtils::kNoKey)
            return false;
        mark.progrp = static_cast<int16_t>(element);
        return true;
    case '1':
    case '8':
    case 'A':
    case 'L':
        // A placeholder fed from the context stays one when there is no article to give it or when
        // noContext is set.
        if (!hasArticle || noContext != 0)
            return false;
        mark.plhtype = WithArticle(mark.plhtype);
        mark.artkeyi = article;
        return true;
    case '2':
        // The type becomes '4', which carries both keys, so one key alone is not enough to convert
        // it.
        if (!hasArticle || !hasPrice || noContext != 0)
            return false;
        mark.plhtype = '4';
        mark.prsnums = price;
        mark.artkeyi = article;
        return true;
    // With a price, the article is set too if there is one: price 5 and article -1 change prsnums
    // and leave artkeyi. Without a price this falls through and is handled like the types that
    // carry an article alone.
    case '4':
        if (hasPrice) {
            mark.prsnums = price;
            if (hasArticle)
                mark.artkeyi = article;
            return true;
        }
        [[fallthrough]];
    case '3':
    case '9':
    case 'B':
    case 'l':
        if (!hasArticle)
            return false;
        mark.artkeyi = article;
        return true;
    default:
        return false;
    }
}

// These are the types for which KeyTracker reads artkeyi from the mark; those that use the context
// have no key to map.
bool IsArticlePlaceholder(char type) {
    return type == '3' || type == '4' || type == '9' || type == 'B' || type == 'l';
}

} // namespace

int32_t InStoryMarkUtils::HasInternetText(const IxStory &story) {
    InternetMark mark;
    Range range;
    return NextMark(story, 0, range, mark) ? 1 : 0;
}

int32_t InStoryMarkUtils::FindInternetStory(const IxLayObj &layObj) {
    const int32_t count = layObj.GetStoryCount();
    for (int32_t i = 0; i < count; ++i) {
        IxStory story(layObj.GetLibType());
        if (layObj.GetStory(i, story) != 0)
            continue;
        if (HasInternetText(story))
            return i;
    }
    return -1;
}

int32_t InStoryMarkUtils::ExtractInternetText(const IxStory &source, IxStory &target, int32_t &found) {
    found = 0;
    // Clearing first makes a source without internet text yield an empty target.
    int32_t rc = target.Clear();
    if (rc != 0)
        return rc;
    InternetMark mark;
    Range range;
    // Takes the first marked range alone; internet text further on is cut away with the tail.
    if (!NextMark(source, 0, range, mark))
        return 0;
    target = source;
    // The tail goes before the head, since cutting the head would shift the end. For 20 characters
    // and a range at 5 of length 6, 9 characters are deleted from 11 and then 5 from 0, which
    // leaves 6.
    const int32_t end = range.start + range.length;
    if (end < target.GetLength())
        rc = target.Delete(end, target.GetLength() - end);
    if (rc == 0 && range.start > 0)
        rc = target.Delete(0, range.start);
    if (rc == 0) {
        InternetMark empty(0);
        rc = target.SetMark(0, target.GetLength(), empty);
    }
    if (rc != 0) {
        (void)target.Clear();
        return rc;
    }
    found = 1;
    return 0;
}

int32_t InStoryMarkUtils::ExtractInternetTextOfLayObj(const IxLayObj &layObj, IxStory &target, int32_t &found) {
    found = 0;
    const int32_t index = FindInternetStory(layObj);
    // With no such story the target keeps its content, as ExtractInternetText, which clears it, is
    // not reached.
    if (index < 0)
        return 0;
    IxStory story(layObj.GetLibType());
    const int32_t rc = layObj.GetStory(index, story);
    return rc != 0 ? rc : ExtractInternetText(story, target, found);
}

int32_t InStoryMarkUtils::ReplaceInternetText(const IxStory &source, IxStory &target, int32_t &replaced) {
    replaced = 0;
    Range old;
    // A target with no real internet mark is no error: the result is 0, with replaced left at 0.
    if (!FindRealInternetMark(target, old))
        return 0;
    IxStory fresh(source);
    const int32_t freshLength = fresh.GetLength();
    InternetMark empty(0);
    int32_t rc = fresh.SetMark(0, freshLength, empty);
    if (rc != 0)
        return rc;
    // The marked range covers all of the target, so no text around it has to be kept.
    if (old.start == 0 && old.start + old.length >= target.GetLength()) {
        target = fresh;
        replaced = 1;
        return 0;
    }
    // All steps that can fail run on this copy, and the target is assigned after the last of them.
    IxStory work(target);
    rc = work.SetMark(old.start, old.length, empty);
    if (rc == 0)
        rc = work.InsertStory(old.start, fresh);
    // Inserting first pushes the old text back by freshLength. With the old range at 4 of length 3
    // and 5 new characters, 3 characters are deleted from 9 and the new mark covers 4 to 8.
    if (rc == 0 && old.length > 0)
        rc = work.Delete(old.start + freshLength, old.length);
    // Nothing inserted leaves no range to mark: a mark of no characters is no mark.
    if (rc == 0 && freshLength > 0) {
        InternetMark real(1);
        rc = work.SetMark(old.start, freshLength, real);
    }
    if (rc != 0)
        return rc;
    target = work;
    replaced = 1;
    return 0;
}

int32_t InStoryMarkUtils::ReplaceInternetTextOfLayObj(const IxStory &source, IxLayObj &layObj, int32_t &replaced) {
    replaced = 0;
    const int32_t index = FindInternetStory(layObj);
    if (index < 0)
        return 0;
    IxStory story(layObj.GetLibType());
    int32_t rc = layObj.GetStory(index, story);
    int32_t done = 0;
    if (rc == 0)
        rc = ReplaceInternetText(source, story, done);
    // FindInternetStory accepts a mark whose present is 0 but ReplaceInternetText does not, so
    // done can be 0 here, and the story is then not stored.
    if (rc == 0 && done)
        rc = layObj.SetStory(index, story);
    replaced = rc == 0 ? done : 0;
    return rc;
}

int32_t InStoryMarkUtils::FillHashPlaceholders(const IxStory &source, IxLayObj &layObj, int32_t &done) {
    done = 0;
    const int32_t stories = layObj.GetStoryCount();
    // Goes story by story: the tables of story 0 are searched before the running text of story 1.
    // Unlike in FindInternetStory, a story that cannot be fetched ends the search with its error.
    for (int32_t i = 0; i < stories; ++i) {
        IxStory story(layObj.GetLibType());
        int32_t rc = layObj.GetStory(i, story);
        if (rc != 0)
            return rc;
        Range placeholder;
        if (FindHashPlaceholder(story, placeholder)) {
            // Set before the filling, so it stays 1 even when the filling or the storing fails.
            done = 1;
            rc = FillPlaceholder(story, placeholder, source);
            return rc != 0 ? rc : layObj.SetStory(i, story);
        }
        const int32_t tables = story.CountInlineTables();
        for (int32_t t = 0; t < tables; ++t) {
            IxTabObj table(story.GetLibType());
            if ((rc = story.GetInlineTable(t, table)) != 0)
                return rc;
            const int32_t rows = table.GetRowCount();
            const int32_t columns = table.GetColumnCount();
            for (int32_t row = 0; row < rows; ++row) {
                for (int32_t column = 0; column < columns; ++column) {
                    if (table.GetCellType(column, row) != 1)
                        continue;
                    IxStory cell(table.GetLibType());
                    if ((rc = table.GetCellStory(column, row, cell)) != 0)
                        return rc;
                    if (!FindHashPlaceholder(cell, placeholder))
                        continue;
                    done = 1;
                    // The change is handed back from the inside out, cell to table, table to
                    // story, story to layout object. Each is a local object, so leaving out one
                    // step would lose the new text.
                    if ((rc = FillPlaceholder(cell, placeholder, source)) != 0 ||
                        (rc = table.SetCellStory(column, row, cell)) != 0 || (rc = story.SetInlineTable(t, table)) != 0)
                        return rc;
                    return layObj.SetStory(i, story);
                }
            }
        }
    }
    return 0;
}

int32_t InStoryMarkUtils::CollectPlaceholderKeys(const IxStory &story, int32_t noContext, int32_t *article,
                                                 int32_t *element, int32_t *price) {
    KeyTracker seen;
    int32_t rc = 0;
    PlhMark mark;
    Range range;
    // Stops at the first conflict. The outputs are filled even then, with the first keys seen up
    // to that point.
    for (int32_t position = 0; rc == 0 && NextMark(story, position, range, mark); position = After(range))
        rc = seen.Check(mark, noContext, article && price);
    if (article)
        *article = seen.article;
    if (element)
        *element = seen.element;
    if (price)
        *price = seen.price;
    return rc;
}

int32_t InStoryMarkUtils::RetargetPlaceholders(IxStory &story, int32_t noContext, int32_t article, int32_t element,
                                               int32_t price) {
    KeyTracker seen;
    PlhMark mark;
    Range range;
    for (int32_t position = 0; NextMark(story, position, range, mark); position = After(range)) {
        // Check sees the mark before Retarget alters it, so old keys are compared with old keys.
        // Both happen in one pass, and a conflict further on returns with the earlier marks
        // already set.
        if (const int32_t rc = seen.Check(mark, noContext, true))
            return rc;
        if (Retarget(mark, noContext, article, element, price)) {
            if (const int32_t rc = story.SetMark(range.start, range.length, mark))
                return rc;
        }
    }
    return 0;
}

int32_t InStoryMarkUtils::RemapPlaceholderArticles(const ZTKeyValueMap &map, IxStory &story, int32_t &count) {
    count = 0;
    PlhMark mark;
    Range range;
    for (int32_t position = 0; NextMark(story, position, range, mark); position = After(range)) {
        int32_t mapped = 0;
        if (!IsArticlePlaceholder(mark.plhtype) || !map.Lookup(mark.artkeyi, mapped))
            continue;
        // Each mark is visited once, so mappings do not chain: with 1 to 2 and 2 to 3 in the map,
        // a key of 1 ends as 2.
        mark.artkeyi = mapped;
        if (const int32_t rc = story.SetMark(range.start, range.length, mark))
            return rc;
        ++count;
    }
    return 0;
}
