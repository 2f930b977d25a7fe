/*
 * Lists, removes and reorders the marked ranges of a story, reaching the text only through the
 * CopyTextStory interface. The searches share FindMarkWhere, which asks the story afresh each
 * time, because every removal, cut or paste shifts the positions behind it.
 */
#include "modules/compcmds/CopyTextOrder.h"

namespace copy_text_order {

// Where the walk goes on after a mark: its end, at least one character further.
int32_t After(const CopyTextMark &mark) {
    // A mark from 12 to 18 continues at 18; an empty one at 12 continues at 13, so the walk cannot
    // stay on it.
    return mark.end > mark.start ? mark.end : mark.start + 1;
}

// The first mark from the position on that match accepts; the walk visits each mark once.
template <class Match>
int32_t FindMarkWhere(CopyTextStory &story, int32_t position, Match match, CopyTextMark &out, int32_t &found) {
    found = 0;
    for (;;) {
        CopyTextMark mark;
        int32_t more = 0;
        if (const int32_t rc = story.NextMark(position, mark, more))
            return rc;
        if (!more)
            return 0;
        if (match(mark)) {
            out = mark;
            found = 1;
            return 0;
        }
        position = After(mark);
    }
}

// The first mark from the position on whose component key value is the one given.
int32_t FindMark(CopyTextStory &story, int32_t position, int32_t komkey, CopyTextMark &out, int32_t &found) {
    return FindMarkWhere(
        story, position, [komkey](const CopyTextMark &mark) { return mark.key.komkeyi == komkey; }, out, found);
}

} // namespace copy_text_order

int32_t CopyTextOrder::CollectKeys(CopyTextStory &story, std::vector<komKeyObj> &keys) {
    keys.clear();
    CopyTextMark none;
    int32_t found = 0;
    // The matcher refuses every mark, so the search runs to the story's end and gathers the keys
    // on the way, repeated ones included.
    return copy_text_order::FindMarkWhere(
        story, 0,
        [&keys](const CopyTextMark &mark) {
            keys.push_back(mark.key);
            return false;
        },
        none, found);
}

int32_t CopyTextOrder::RemoveOtherVariants(CopyTextStory &story, std::vector<komKeyObj> &keys,
                                           int32_t documentVariant) {
    // Going backwards keeps the indexes still to be visited right after an erase.
    for (std::size_t i = keys.size(); i-- > 0;) {
        const komKeyObj key = keys[i];
        if (key.komkavkeyi == 0 || key.komkavkeyi == documentVariant)
            continue;
        const auto same = [&key](const CopyTextMark &mark) {
            return mark.key.komkeyi == key.komkeyi && mark.key.komkavkeyi == key.komkavkeyi;
        };
        CopyTextMark mark;
        int32_t found = 0;
        // The search starts at 0 again for each key. If a foreign key is listed twice, each turn
        // removes the first mark left with it, so both ranges go.
        if (const int32_t rc = copy_text_order::FindMarkWhere(story, 0, same, mark, found))
            return rc;
        if (found)
            if (const int32_t rc = story.RemoveCopyText(mark))
                return rc;
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return 0;
}

// insertion is the end of the part already in order. With marks 10, 20, 30 and the order 30, 10,
// 20, the first round moves 30 before 10, the second finds 10 in place, and 20 is left over as
// last, which is why the loop stops one key early.
int32_t CopyTextOrder::Rearrange(CopyTextStory &story, const std::vector<int32_t> &order) {
    using copy_text_order::FindMark;
    int32_t insertion = 0;
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        CopyTextMark slot;
        int32_t found = 0;
        if (const int32_t rc = story.NextMark(insertion, slot, found))
            return rc;
        if (!found)
            return 0;
        CopyTextMark wanted;
        if (const int32_t rc = FindMark(story, insertion, order[k], wanted, found))
            return rc;
        // insertion stays, so the next key of the order competes for the same slot.
        if (!found)
            continue;
        if (wanted.start == slot.start) {
            insertion = wanted.end;
            continue;
        }
        if (const int32_t rc = story.CutCopyText(wanted))
            return rc;
        // The slot lies before the cut range; its start is found again by its key.
        CopyTextMark slotAgain;
        if (const int32_t rc = FindMark(story, insertion, slot.key.komkeyi, slotAgain, found))
            return rc;
        const int32_t target = found ? slotAgain.start : insertion;
        if (const int32_t rc = story.PasteCopyText(target))
            return rc;
        CopyTextMark placed;
        if (const int32_t rc = FindMark(story, target, order[k], placed, found))
            return rc;
        // The next round starts behind the range just placed, so it is not moved again.
        insertion = found ? placed.end : target;
    }
    return 0;
}
