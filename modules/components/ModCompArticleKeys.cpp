// The article placeholders of a component's layout moved from one element's articles to
// another's: the keys mapped on the match field, one unmatched article taken over by the
// target's single article, and what still has no partner turned into element-level
// placeholders.
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/proData.h"
#include "host/values/records/PlhMark.h"
#include "host/values/text/InStoryMarkUtils.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "managers/proxies/ClientElementMgr.h"
#include "modules/components/ModComp.h"

#include <set>

namespace mod_comp_article_keys {

bool IsArticleType(char type) {
    return type == '3' || type == '4' || type == '9' || type == 'B' || type == 'l';
}

// The element-level counterpart of an article type; 0 for '9', which has none.
char ElementLevelType(char type) {
    switch (type) {
    case '3':
        return '1';
    case '4':
        return '2';
    case 'B':
        return 'A';
    case 'l':
        return 'L';
    default:
        return 0;
    }
}

// Calls visit(story, start, length, mark) for each placeholder mark of each story; visit returns
// an error, or 0 and sets changed when it rewrote the mark. Changed stories are written back.
template <typename Visit> int32_t EachPlaceholder(IxLayObj *writable, const IxLayObj &layout, Visit visit) {
    for (int32_t s = 0; s < layout.GetStoryCount(); ++s) {
        IxStory story(layout.GetLibType());
        if (const int32_t rc = layout.GetStory(s, story))
            return rc;
        bool changed = false;
        for (int32_t position = 0; position < story.GetLength();) {
            PlhMark mark;
            int32_t start = 0, length = 0;
            if (story.FindNextMark(position, start, length, mark) == 0)
                break;
            bool rewritten = false;
            if (const int32_t rc = visit(story, start, length, mark, rewritten))
                return rc;
            changed = changed || rewritten;
            // A zero length would find the same mark again.
            position = start + (length > 0 ? length : 1);
        }
        if (changed && writable) {
            if (const int32_t rc = writable->SetStory(s, story))
                return rc;
        }
    }
    return 0;
}

int32_t CollectArticleKeys(const IxLayObj &layout, std::set<int32_t> &keys) {
    return EachPlaceholder(nullptr, layout, [&keys](IxStory &, int32_t, int32_t, PlhMark &mark, bool &) {
        // A mark without an article key has nothing to map.
        if (IsArticleType(mark.plhtype) && mark.artkeyi != 0)
            keys.insert(mark.artkeyi);
        return 0;
    });
}

// 1 and the key when every article placeholder of the layout names the same article.
int32_t SingleArticleOf(const IxLayObj &layout, int32_t &key) {
    key = 0;
    bool differing = false;
    const int32_t rc = EachPlaceholder(nullptr, layout, [&](IxStory &, int32_t, int32_t, PlhMark &mark, bool &) {
        if (!IsArticleType(mark.plhtype) || differing)
            return 0;
        if (key == 0)
            key = mark.artkeyi;
        else if (mark.artkeyi != key)
            differing = true;
        return 0;
    });
    if (rc || differing || key == 0) {
        key = 0;
        return 0;
    }
    return 1;
}

int32_t ReplaceKeys(IxLayObj &layout, const ZTKeyValueMap *map, int32_t &changed) {
    changed = 0;
    if (layout.GetStoryCount() == 0 || !map || map->GetCount() == 0)
        return 0;
    for (int32_t s = 0; s < layout.GetStoryCount(); ++s) {
        IxStory story(layout.GetLibType());
        if (const int32_t rc = layout.GetStory(s, story))
            return rc;
        int32_t count = 0;
        if (const int32_t rc = InStoryMarkUtils::RemapPlaceholderArticles(*map, story, count))
            return rc;
        if (count > 0) {
            if (const int32_t rc = layout.SetStory(s, story))
                return rc;
            changed = 1;
        }
    }
    return 0;
}

} // namespace mod_comp_article_keys

int32_t ModComp::ReplaceArticleKeysInStories(IxLayObj &layout, const ZTKeyValueMap *map, int32_t &changed) {
    return mod_comp_article_keys::ReplaceKeys(layout, map, changed);
}

int32_t ModComp::RetargetArticlePlaceholdersWithMap(IxLayObj &layout, ZTKeyValueMap &map, const IxLayObj &target,
                                                    int32_t convert) {
    using namespace mod_comp_article_keys;
    std::set<int32_t> keys;
    if (const int32_t rc = CollectArticleKeys(layout, keys))
        return rc;
    if (keys.empty())
        return 0;
    std::set<int32_t> unmatched;
    for (int32_t key : keys) {
        int32_t partner = 0;
        if (!map.Lookup(key, partner))
            unmatched.insert(key);
    }
    if (unmatched.size() == 1 && target.GetStoryCount() > 0) {
        int32_t single = 0;
        if (SingleArticleOf(target, single)) {
            if (const int32_t rc = map.Set(*unmatched.begin(), single))
                return rc;
            unmatched.clear();
        }
    }
    // The unmatched marks are turned before the map is applied: a mapped key may equal an
    // unmatched source key, and must not be turned afterwards.
    if (convert && !unmatched.empty()) {
        if (const int32_t rc = EachPlaceholder(
                &layout, layout, [&unmatched](IxStory &story, int32_t start, int32_t length, PlhMark &mark, bool &done) {
                    const char level = ElementLevelType(mark.plhtype);
                    if (level == 0 || unmatched.count(mark.artkeyi) == 0)
                        return 0;
                    mark.plhtype = level;
                    mark.artkeyi = 0;
                    done = true;
                    return story.SetMark(start, length, mark);
                }))
            return rc;
    }
    int32_t changed = 0;
    return ReplaceKeys(layout, &map, changed);
}

int32_t ModComp::RetargetArticlePlaceholders(IxLayObj &layout, const proKeyObj &source, const proKeyObj &element,
                                             const IxLayObj &target, int32_t convert) {
    if (layout.GetStoryCount() == 0 || source.prokeyi == 0 || element.prokeyi == 0)
        return 0;
    {
        std::set<int32_t> keys;
        if (const int32_t rc = mod_comp_article_keys::CollectArticleKeys(layout, keys))
            return rc;
        if (keys.empty())
            return 0;
    }
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ZTKeyValueMap map;
    // The match field was checked against the article table's columns when it was read.
    if (const int32_t rc = ClientElementMgr(factory).MatchArticlesByField(source, element, m_matchField, map))
        return rc;
    return RetargetArticlePlaceholdersWithMap(layout, map, target, convert);
}
