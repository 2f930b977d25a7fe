// What a refresh decides for the copy-text marks of one story, over a table of copy texts the
// test lists: kept, replaced, replaced with new keys, cleared or deleted, last mark first.
#include "modules/compcmds/CopyTextRefresh.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace copy_text_refresh_test {

constexpr int32_t kNorth = 101, kSouth = 102;

using Action = CopyTextAction;

// The copy texts by the mark key they answer; a missing key is a lost copy text.
class TableSource : public CopyTextSource {
public:
    CopyTextFound Find(const komKeyObj &mark, int32_t documentVariant) override {
        asked.emplace_back(mark.komkeyi, documentVariant);
        const auto found = table.find(mark.komkeyi);
        return found == table.end() ? CopyTextFound() : found->second;
    }
    // The plan reads no text.
    int32_t ReadText(const CopyTextFound &, IxStory &, int32_t &hasText) override {
        hasText = 0;
        ADD_FAILURE() << "the plan read a text";
        return 0;
    }
    void Add(int32_t mark, int32_t version, int32_t valid = 1, int32_t asCopy = 0, int32_t key = 0,
             int32_t variant = kNorth) {
        CopyTextFound copy;
        copy.found = 1;
        copy.version = version;
        copy.valid = valid;
        copy.asCopy = asCopy;
        copy.key = komKeyObj(key ? key : mark, variant);
        table[mark] = copy;
    }
    std::map<int32_t, CopyTextFound> table;
    std::vector<std::pair<int32_t, int32_t>> asked;
};

std::vector<std::pair<int32_t, Action>> Actions(const std::vector<CopyTextStep> &steps) {
    std::vector<std::pair<int32_t, Action>> out;
    for (const CopyTextStep &step : steps)
        out.emplace_back(step.mark, step.action);
    return out;
}

CopyTextMarkKey Mark(int32_t key, int32_t version, int32_t variant = kNorth) {
    return {komKeyObj(key, variant), version};
}

TEST(CopyTextRefreshTest, EachMarkGetsTheActionItsCopyTextCallsFor) {
    TableSource source;
    source.Add(1, 3);           // up to date
    source.Add(2, 4);           // newer than its mark
    source.Add(3, 3, 0);        // became a briefing component
    source.Add(5, 3, 1, 1, 50); // copied for the element as component 50
    // 4 is lost.
    const std::vector<CopyTextMarkKey> marks = {Mark(1, 3), Mark(2, 3), Mark(3, 3), Mark(4, 1), Mark(5, 3)};
    struct Case {
        const char *name;
        CopyTextRefreshOptions options;
        std::vector<std::pair<int32_t, Action>> actions;
    };
    const Case cases[] = {
        {"plain",
         {},
         {{4, Action::ReplaceRewritingKeys},
          {3, Action::Delete},
          {2, Action::Clear},
          {1, Action::Replace},
          {0, Action::Keep}}},
        {"ignore version",
         {0, 1, {}},
         {{4, Action::ReplaceRewritingKeys},
          {3, Action::Delete},
          {2, Action::Clear},
          {1, Action::Keep},
          {0, Action::Keep}}},
        {"force",
         {1, 0, {}},
         {{4, Action::ReplaceRewritingKeys},
          {3, Action::Delete},
          {2, Action::Clear},
          {1, Action::Replace},
          {0, Action::Replace}}},
        // Only copy text 2 is asked for: the others stay even when outdated; a lost one still goes.
        {"requested",
         {0, 0, {komKeyObj(2, kNorth)}},
         {{4, Action::Keep}, {3, Action::Delete}, {2, Action::Keep}, {1, Action::Replace}, {0, Action::Keep}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<komKeyObj> valid;
        const std::vector<CopyTextStep> steps = CopyTextRefresh::Plan(marks, kNorth, source, c.options, valid);
        EXPECT_EQ(Actions(steps), c.actions);
        // The valid copy texts, whether changed or not, last mark first; the copy under its own key.
        ASSERT_EQ(valid.size(), 3u);
        EXPECT_EQ(valid[0].komkeyi, 50);
        EXPECT_EQ(valid[1].komkeyi, 2);
        EXPECT_EQ(valid[2].komkeyi, 1);
    }
}

// A mark that carries another project variant's keys makes every mark of the story be written
// again with the copy text's keys; a lost one of them is deleted all the same.
TEST(CopyTextRefreshTest, AMarkOfAnotherVariantRewritesTheKeysOfTheWholeStory) {
    TableSource source;
    source.Add(1, 3);
    source.Add(2, 3, 1, 0, 0, 0);
    const std::vector<CopyTextMarkKey> marks = {Mark(1, 3), Mark(2, 3, 0), Mark(7, 1, kSouth)};
    std::vector<komKeyObj> valid;
    const std::vector<CopyTextStep> steps = CopyTextRefresh::Plan(marks, kNorth, source, {}, valid);
    EXPECT_EQ(Actions(steps),
              (std::vector<std::pair<int32_t, Action>>{
                  {2, Action::Delete}, {1, Action::ReplaceRewritingKeys}, {0, Action::ReplaceRewritingKeys}}));
    EXPECT_EQ(source.asked, (std::vector<std::pair<int32_t, int32_t>>{{7, kNorth}, {2, kNorth}, {1, kNorth}}));

    // Without the foreign mark nothing is outdated.
    valid.clear();
    const std::vector<CopyTextStep> same =
        CopyTextRefresh::Plan({Mark(1, 3), Mark(2, 3, 0)}, kNorth, source, {}, valid);
    EXPECT_EQ(Actions(same), (std::vector<std::pair<int32_t, Action>>{{1, Action::Keep}, {0, Action::Keep}}));
}

} // namespace copy_text_refresh_test
