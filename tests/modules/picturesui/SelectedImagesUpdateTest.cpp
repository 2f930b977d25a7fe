// Updating the selected images: each selected item is updated with progress until a failure or
// a cancel; the cached files are held meanwhile and released after; a selection without a
// database image answers 0x80030.
#include "modules/picturesui/SelectedImagesUpdate.h"

#include "base/core/object/ZTErrors.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace selected_images_update_test {

using testsupport::Narrow;
using testsupport::W;

// Runs SelectedImagesUpdate::Run against a scripted source that answers from preset fields and
// logs the calls made to it, so the tests can compare the order of the steps as well as the
// result. Progress lines go into a list of their own; the queries for the count, the slugs, the
// text and a cancel leave no entry in either. The fields are set before Run, and a new source is
// built for each run, because the logs and the cancel countdown carry over.
class ScriptedUpdate : public SelectedImagesUpdate::Source {
public:
    void HoldCachedFiles(bool on) override { calls.push_back(on ? "hold" : "release"); }
    void ReloadRecords() override { calls.push_back("reload"); }
    int32_t SelectionCount() override { return count; }
    int32_t UpdateItem(int32_t item) override {
        calls.push_back("update " + std::to_string(item));
        return failing.count(item) ? 0x7000A : 0;
    }
    bool HasImageSlug(int32_t item) override { return slugs.count(item) != 0; }
    ZTWString Text(int32_t) override { return W("Update assets: (%d of %d)"); }
    void BeginProgress() override { calls.push_back("begin"); }
    void Progress(const ZTWString &text, int16_t percent) override {
        progress.push_back(Narrow(text) + " " + std::to_string(percent));
    }
    // Counts down by one per query and answers true only on reaching 0: a start of 1 cancels at
    // the first query, while -1 goes on to -2 and -3 and so stays false.
    bool Cancelled() override { return --cancelAfter == 0; }
    void EndProgress() override { calls.push_back("end"); }
    void RebuildBrowser() override { calls.push_back("rebuild"); }

    int32_t count = 0, cancelAfter = -1;
    std::set<int32_t> slugs, failing;
    std::vector<std::string> calls, progress;
};

TEST(SelectedImagesUpdateTest, EverySelectedItemIsUpdatedWithProgress) {
    ScriptedUpdate source;
    source.count = 2;
    // One database image among the two items is enough for the result 0; item 0 has none and is
    // updated all the same.
    source.slugs = {1};
    ASSERT_EQ(SelectedImagesUpdate::Run(source), 0);
    EXPECT_EQ(source.calls, (std::vector<std::string>{"hold", "reload", "begin", "update 0", "update 1", "end",
                                                      "release", "rebuild"}));
    EXPECT_EQ(source.progress, (std::vector<std::string>{"Update assets: (0 of 2) 0", "Update assets: (1 of 2) 50",
                                                         "Update assets: (2 of 2) 100"}));
}

TEST(SelectedImagesUpdateTest, NoDatabaseImageAFailureAndACancel) {
    // The failure is the one case without a rebuild, and item 2 is not tried after it; the release
    // still comes. With nothing selected, progress is neither begun nor ended.
    const struct {
        const char *name;
        int32_t count;
        std::set<int32_t> slugs, failing;
        int32_t cancelAfter, result;
        std::vector<std::string> calls;
    } cases[] = {
        {"text frames only", 2, {}, {}, -1, 0x80030,
         {"hold", "reload", "begin", "update 0", "update 1", "end", "release", "rebuild"}},
        {"nothing selected", 0, {}, {}, -1, 0x80030, {"hold", "reload", "release", "rebuild"}},
        {"second fails", 3, {0}, {1}, -1, 0x7000A, {"hold", "reload", "begin", "update 0", "update 1", "end", "release"}},
        {"cancel after the first", 3, {0}, {}, 1, ZTErr::CMDCANC,
         {"hold", "reload", "begin", "update 0", "end", "release", "rebuild"}},
    };
    for (const auto &c : cases) {
        ScriptedUpdate source;
        source.count = c.count;
        source.slugs = c.slugs;
        source.failing = c.failing;
        source.cancelAfter = c.cancelAfter;
        EXPECT_EQ(SelectedImagesUpdate::Run(source), c.result) << c.name;
        EXPECT_EQ(source.calls, c.calls) << c.name;
    }
}

} // namespace selected_images_update_test
