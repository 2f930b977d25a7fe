/*
 * Turns the unkeyed placeholder marks of a layout object's stories into keyed ones and moves marks
 * that already carry an article to the target article. The stories are fetched, rewritten and
 * stored one after another; within a story Rewrite decides on each mark, and otherArticle carries
 * what earlier marks named. The missing flags are only raised on the way, so they add up over all
 * stories until Clear or Assign sets them anew.
 */
#include "app/core/PlaceholderKeySet.h"

#include "host/values/records/PlhMark.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/TableErrors.h"

namespace placeholder_key_set {

// Walks the placeholder marks of a story in text order; the visitor answers 0 to go on.
template <typename Visit> int32_t ForEachMark(const IxStory &story, Visit visit) {
    for (int32_t position = 0;;) {
        PlhMark mark;
        int32_t start = 0, length = 0;
        if (story.FindNextMark(position, start, length, mark) != 1 || length <= 0)
            return 0;
        if (const int32_t rc = visit(mark, start, length))
            return rc;
        // The search goes on behind the mark, and at least one character further so that the walk
        // ends: a mark at 12 of length 3 continues at 15.
        position = start + length > position ? start + length : position + 1;
    }
}

} // namespace placeholder_key_set

void PlaceholderKeySet::Clear() {
    articleKey = 0;
    priceNumber = 0;
    assetKey = 0;
    articleMissing = 0;
    priceMissing = 0;
    assetMissing = 0;
}

int32_t PlaceholderKeySet::Assign(const PlaceholderKeySet &other) {
    if (&other == this)
        return 0;
    articleKey = other.articleKey;
    priceNumber = other.priceNumber;
    assetKey = other.assetKey;
    articleMissing = other.articleMissing;
    priceMissing = other.priceMissing;
    assetMissing = other.assetMissing;
    return 0;
}

// With the needed key at 0 a keyed mark is not tested and keeps its old article; type '4' needs
// the price number as well.
bool PlaceholderKeySet::IsTestedKeyedMark(const PlhMark &mark) const {
    switch (mark.plhtype) {
    case '3':
    case '9':
    case 'B':
    case 'l':
        return articleKey != 0;
    case '4':
        return articleKey != 0 && priceNumber != 0;
    default:
        return false;
    }
}

int32_t PlaceholderKeySet::Rewrite(PlhMark &mark, int32_t &otherArticle, bool &changed) {
    changed = false;
    switch (mark.plhtype) {
    case '1':
    case 'A':
    case 'L':
    case '8':
        if (articleKey == 0) {
            // A missing key is no error: the flag is raised, the mark stays unkeyed and the walk
            // goes on.
            articleMissing = 1;
            return 0;
        }
        // The mark becomes its keyed counterpart: '1' turns into '3', 'A' into 'B', 'L' into 'l'
        // and '8' into '4', which keeps the price number the mark already has.
        mark.plhtype = mark.plhtype == '1' ? '3' : mark.plhtype == 'A' ? 'B' : mark.plhtype == 'L' ? 'l' : '4';
        mark.artkeyi = articleKey;
        changed = true;
        return 0;
    case '2':
        if (articleKey == 0 || priceNumber <= 0) {
            articleMissing = 1;
            priceMissing = 1;
            return 0;
        }
        mark.plhtype = '4';
        mark.artkeyi = articleKey;
        mark.prsnums = priceNumber;
        changed = true;
        return 0;
    case 'I':
        if (assetKey == 0) {
            assetMissing = 1;
            return 0;
        }
        mark.plhtype = 'i';
        mark.ikey = assetKey;
        changed = true;
        return 0;
    default:
        break;
    }
    if (!IsTestedKeyedMark(mark))
        return 0;
    // A text made for one article is tied to the target; one that names two others is not one
    // article's text. A keyed mark without an article yet simply takes the key.
    if (mark.artkeyi != 0 && mark.artkeyi != articleKey) {
        // With target 5, a mark of article 7 is remembered and then rewritten to 5; another 7
        // passes, but a 9 ends in MANY_ARTICLES before its mark is touched.
        if (otherArticle != 0 && otherArticle != mark.artkeyi)
            return TableErr::MANY_ARTICLES;
        otherArticle = mark.artkeyi;
    }
    if (mark.artkeyi != articleKey) {
        mark.artkeyi = articleKey;
        changed = true;
    }
    if (mark.plhtype == '4' && mark.prsnums != priceNumber) {
        mark.prsnums = priceNumber;
        changed = true;
    }
    return 0;
}

int32_t PlaceholderKeySet::ApplyToStory(IxStory &story) {
    // Starts at 0 for each story, so two stories of one object may name different articles.
    int32_t otherArticle = 0;
    return placeholder_key_set::ForEachMark(
        story, [this, &story, &otherArticle](PlhMark &mark, int32_t start, int32_t length) {
            bool changed = false;
            if (const int32_t rc = Rewrite(mark, otherArticle, changed))
                return rc;
            return changed ? story.SetMark(start, length, mark) : 0;
        });
}

int32_t PlaceholderKeySet::ApplyToLayoutObject(IxLayObj &layout) {
    const int32_t count = layout.GetStoryCount();
    for (int32_t i = 0; i < count; ++i) {
        IxStory story(layout.GetLibType());
        if (const int32_t rc = layout.GetStory(i, story))
            return rc;
        // An error here returns before SetStory, so the marks rewritten in this story are not
        // stored.
        if (const int32_t rc = ApplyToStory(story))
            return rc;
        if (const int32_t rc = layout.SetStory(i, story))
            return rc;
    }
    return 0;
}
