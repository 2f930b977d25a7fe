// Deleting images: each image is deleted only with the delete right and when no protected
// document shows it; one that fails is reported with its name (cut to 1000 characters), leaves
// the list, and the next one is still deleted.
#include "modules/picturesui/ImageDelete.h"

#include "base/core/container/ZTKeyArr.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace image_delete_test {

using testsupport::Narrow;
using testsupport::W;

// Runs ImageDelete::Run against a scripted source that answers from sets of keys and records what
// it was asked, what it deleted and what was reported. The key array goes in with the requested
// images and comes out holding only the deleted ones. The tests compare that array with the
// source's records, so a key that fails must show up in the reports and be gone from the array.
class ScriptedDelete : public ImageDelete::Source {
public:
    // Zero grants the delete; the nonzero code is the one expected in the report.
    int32_t MayDeleteImage(int32_t key) override {
        asked.push_back(key);
        return refused.count(key) ? 0x80086 : 0;
    }
    // Answers only yes or no, so the reported 0x10001E comes from Run itself.
    bool IsUsedInProtectedDocument(int32_t key) override { return protectedKeys.count(key) != 0; }
    // A failing key is not recorded, so the deleted list holds successes only.
    int32_t DeleteImage(int32_t key) override {
        if (failing.count(key))
            return 0x7000A;
        deleted.push_back(key);
        return 0;
    }
    // For an unknown key the name stays untouched; the report is then expected with an empty name
    // after the space.
    bool ImageName(int32_t key, ZTWString &name) override {
        const auto found = names.find(key);
        if (found == names.end())
            return false;
        name = W(found->second);
        return true;
    }
    // Codes are written in decimal, which is why the expectations build them with std::to_string.
    void Report(int32_t code, const ZTWString &name) override { reports.push_back(std::to_string(code) + " " + Narrow(name)); }

    std::set<int32_t> refused, protectedKeys, failing;
    std::map<int32_t, std::string> names;
    std::vector<int32_t> asked, deleted;
    std::vector<std::string> reports;
};

ZTKeyArr Keys(const std::vector<int32_t> &keys) {
    ZTKeyArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(key), 0);
    return out;
}

std::vector<int32_t> Items(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

TEST(ImageDeleteTest, OnlyImagesTheUserMayDeleteAndNoProtectedDocumentShowsAreDeleted) {
    // Image 3 in "refused and protected" yields a single report with the right's code, so the
    // missing right takes precedence over the protection. In "delete fails" images 1 and 2 fail,
    // yet 3 is still deleted.
    const struct {
        const char *name;
        std::set<int32_t> refused, protectedKeys, failing;
        std::vector<int32_t> left, deleted;
        std::vector<std::string> reports;
    } cases[] = {
        {"protected second", {}, {2}, {}, {1, 3}, {1, 3}, {std::to_string(0x10001E) + " Two"}},
        {"no right for the first", {1}, {}, {}, {2, 3}, {2, 3}, {std::to_string(0x80086) + " One"}},
        {"refused and protected", {3}, {3}, {}, {1, 2}, {1, 2}, {std::to_string(0x80086) + " "}},
        {"delete fails", {}, {}, {1, 2}, {3}, {3},
         {std::to_string(0x7000A) + " One", std::to_string(0x7000A) + " Two"}},
        {"all deleted", {}, {}, {}, {1, 2, 3}, {1, 2, 3}, {}},
    };
    for (const auto &c : cases) {
        // A new source for each case keeps the recorded calls of one from leaking into the next.
        ScriptedDelete source;
        source.refused = c.refused;
        source.protectedKeys = c.protectedKeys;
        source.failing = c.failing;
        // Image 3 has no name on purpose, to cover the failed name lookup.
        source.names = {{1, "One"}, {2, "Two"}};
        ZTKeyArr keys = Keys({1, 2, 3});
        ImageDelete::Run(source, keys);
        EXPECT_EQ(Items(keys), c.left) << c.name;
        EXPECT_EQ(source.deleted, c.deleted) << c.name;
        EXPECT_EQ(source.reports, c.reports) << c.name;
        EXPECT_EQ(source.asked, (std::vector<int32_t>{1, 2, 3})) << c.name << ": the right is asked for every image";
    }
}

TEST(ImageDeleteTest, TheReportedNameIsCutToAThousandCharacters) {
    ScriptedDelete source;
    source.protectedKeys = {5};
    source.names = {{5, std::string(1500, 'n')}};
    ZTKeyArr keys = Keys({5});
    ImageDelete::Run(source, keys);
    EXPECT_EQ(keys.GetCount(), 0);
    // Must be an ASSERT: the next line indexes the first report, which would be out of range if
    // there were none.
    ASSERT_EQ(source.reports.size(), 1u);
    EXPECT_EQ(source.reports[0], std::to_string(0x10001E) + " " + std::string(1000, 'n'));
}

} // namespace image_delete_test
