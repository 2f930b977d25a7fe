// Operations on the marks of interchange stories, never on host text: the internet text of a
// component (find, extract, replace), the filling of '#' placeholders with it, and the
// article, element and price that the placeholders of a text refer to. Marks are read with the
// story's mark search and written back with its mark setter; an empty mark removes the mark of
// its kind over exactly its range.
#pragma once

#include <cstdint>

class IxLayObj;
class IxStory;
class ZTKeyValueMap;

class InStoryMarkUtils {
public:
    // A key taken from the context, and none seen yet.
    static constexpr int32_t kContextKey = -2;
    static constexpr int32_t kNoKey = -1;

    // 1 when the story holds an internet mark anywhere.
    static int32_t HasInternetText(const IxStory &story);
    // The index of the first story holding internet text, or -1; a story that cannot be
    // fetched is skipped.
    static int32_t FindInternetStory(const IxLayObj &layObj);
    // The target becomes the source's internet text without its mark (cleared when the source
    // has none, and again on a failure after the copy); found is 1 on success.
    static int32_t ExtractInternetText(const IxStory &source, IxStory &target, int32_t &found);
    static int32_t ExtractInternetTextOfLayObj(const IxLayObj &layObj, IxStory &target, int32_t &found);
    // Puts the source in place of the target's internet text. Over the whole target the source
    // replaces it unmarked; else the new text keeps a real internet mark. The target is left
    // unchanged on a failure; replaced is 1 on success.
    static int32_t ReplaceInternetText(const IxStory &source, IxStory &target, int32_t &replaced);
    static int32_t ReplaceInternetTextOfLayObj(const IxStory &source, IxLayObj &layObj, int32_t &replaced);
    // Replaces the first '#' placeholder of the layout object (running text first, then the
    // text cells of each story's tables row by row) by the source; done reports one was found.
    static int32_t FillHashPlaceholders(const IxStory &source, IxLayObj &layObj, int32_t &done);

    // The one article, element and price that the story's placeholders refer to; each output
    // may be null and starts at -1 (-2: taken from the context). TableErr::MANY_ARTICLES,
    // MANY_ELEMENTS or MANY_PRICES at the first placeholder that names another.
    static int32_t CollectPlaceholderKeys(const IxStory &story, int32_t noContext, int32_t *article, int32_t *element,
                                          int32_t *price);
    // Sets the new keys (-1 leaves a key alone) into the placeholders, checking as
    // CollectPlaceholderKeys does that they referred to one article, element and price.
    static int32_t RetargetPlaceholders(IxStory &story, int32_t noContext, int32_t article, int32_t element,
                                        int32_t price);
    // Maps the article key of every article placeholder found in the map; count is the number
    // of marks changed.
    static int32_t RemapPlaceholderArticles(const ZTKeyValueMap &map, IxStory &story, int32_t &count);
};
