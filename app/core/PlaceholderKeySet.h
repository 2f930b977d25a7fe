// The article, price and asset a new layout object's placeholder marks are tied to: written into
// every mark of every story, with a flag per kind of placeholder that found no key, so that the
// calling command can warn before it goes on. A story whose keyed marks name more than one
// article besides the target refuses at the mark that shows it; the marks before it stay written.
#pragma once

#include <cstdint>

class IxLayObj;
class IxStory;
class PlhMark;

class PlaceholderKeySet {
public:
    PlaceholderKeySet() { Clear(); }

    void Clear();
    // 0; nothing for the object itself.
    [[nodiscard]] int32_t Assign(const PlaceholderKeySet &other);

    // 0, MANY_ARTICLES at the first keyed mark that names a second article other than the
    // target (the marks before it written), or the first error of the story.
    [[nodiscard]] int32_t ApplyToStory(IxStory &story);
    // Every story in index order, each fetched, rewritten and stored back; the first error stops
    // with the stories before it stored.
    [[nodiscard]] int32_t ApplyToLayoutObject(IxLayObj &layout);

    int32_t articleKey;
    int16_t priceNumber;
    int32_t assetKey;
    int32_t articleMissing;
    int32_t priceMissing;
    int32_t assetMissing;

private:
    // The mark is one of those the article test looks at with the keys set.
    bool IsTestedKeyedMark(const PlhMark &mark) const;
    // The mark with the keys, changed set when it was. otherArticle is the article other than the
    // target that the story's keyed marks named so far: a second one is MANY_ARTICLES, the mark
    // left as it is.
    [[nodiscard]] int32_t Rewrite(PlhMark &mark, int32_t &otherArticle, bool &changed);
};
