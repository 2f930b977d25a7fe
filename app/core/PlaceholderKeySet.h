// The article, price and asset a new layout object's placeholder marks are tied to: written into
// every mark of every story, with a flag per kind of placeholder that found no key, so that the
// calling command can warn before it goes on. Keyed marks of another article refuse the whole
// object before a single mark is written: a half-rewritten text would belong to two articles.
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

    // 0, MANY_ARTICLES with nothing written when a keyed mark names another article, or the
    // first error of the story.
    [[nodiscard]] int32_t ApplyToStory(IxStory &story);
    // Every story in index order, each fetched, rewritten and stored back; every story is
    // checked for another article before the first is written.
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
    // MANY_ARTICLES when a keyed mark of the story names an article other than the key's.
    [[nodiscard]] int32_t CheckArticles(const IxStory &story) const;
    // True when the mark was changed.
    bool Rewrite(PlhMark &mark);
};
