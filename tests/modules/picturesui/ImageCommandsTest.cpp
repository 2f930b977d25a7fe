// The image browser's command decisions: the replace question when placing, and the keys the
// variant and original searches list for users with and without the right to see all images.
#include "app/core/AppTxtHand.h"
#include "base/core/misc/ZTTextHandler.h"
#include "ix/core/IxAlert.h"
#include "modules/pictures/PictErrors.h"
#include "modules/picturesui/browser/ImageCommands.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace image_commands_test {

using namespace vesk::modPict;
using testsupport::Narrow;

// Checks the placing decision and the two key searches without any window: an alert hook records
// each question and returns a scripted answer. The record and the answer are function statics
// because the hook is a plain function and cannot reach the fixture. The fixture empties the
// record and installs the real texts before each test, as the messages are compared word for word.
// Variants supplies the relations between images and what the user may see.
std::vector<std::string> &Asked() {
    static std::vector<std::string> asked;
    return asked;
}
// Not reset between tests, so a test that depends on the answer has to set it.
int16_t &Answer() {
    static int16_t answer = IxAlertYes;
    return answer;
}
int32_t AnswerAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    Asked().push_back(Narrow(text));
    return Answer();
}

class Variants : public ImageVariantSource {
public:
    int32_t GetVariants(int32_t key, ZTKeyArr &out) override {
        // Indexing the map gives an unknown key an empty list, so an image without variants
        // returns 0 and adds nothing.
        for (int32_t v : variants[key])
            if (const int32_t rc = out.Add(v))
                return rc;
        return 0;
    }
    // 0 says that the image is not a variant of another one.
    int32_t GetVariantSource(int32_t key) override { return sources.count(key) ? sources[key] : 0; }
    bool MaySeeAllImages() override { return seeAll; }
    bool IsVisibleForAll(int32_t key) override { return !hidden.count(key); }
    void ReportError(int32_t code) override { errors.push_back(code); }

    std::map<int32_t, std::vector<int32_t>> variants;
    std::map<int32_t, int32_t> sources;
    std::set<int32_t> hidden;
    bool seeAll = true;
    std::vector<int32_t> errors;
};

std::vector<int32_t> Of(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

ZTKeyArr One(int32_t key) {
    ZTKeyArr keys;
    // An ASSERT would not compile here, since it returns without a value and this function has to
    // return the keys.
    EXPECT_EQ(keys.Add(key), 0);
    return keys;
}

class ImageCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTSetApplicationTextHandler(&texts);
        Asked().clear();
        // One original, 1, with the variants 2, 3 and 4, of which 3 is hidden from users who may
        // not see all images.
        source.variants[1] = {2, 3, 4};
        source.sources = {{2, 1}, {3, 1}, {4, 1}};
        source.hidden = {3};
    }
    // The global handler points at a member of the fixture, so it has to be cleared before the
    // fixture goes.
    void TearDown() override { ZTSetApplicationTextHandler(nullptr); }
    AppTxtHand texts;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerAlert};
    Variants source;
};

TEST_F(ImageCommandsTest, PlacingAsksOnlyBeforeReplacingOutsideSectionDocuments) {
    struct Case {
        bool graphic, filled, section;
        int16_t answer;
        bool place, replace, asks;
    };
    // Only a filled graphic box outside a section document brings up the question, and No then
    // leaves the asset unplaced. The other cases script No as well, so a question asked by mistake
    // would not pass unnoticed. In a section document the old asset is replaced without asking.
    const Case cases[] = {
        {true, false, false, IxAlertNo, true, false, false}, {true, true, true, IxAlertNo, true, true, false},
        {true, true, false, IxAlertYes, true, true, true},   {true, true, false, IxAlertNo, false, false, true},
        {false, true, false, IxAlertNo, true, false, false},
    };
    for (const Case &c : cases) {
        Asked().clear();
        Answer() = c.answer;
        const PlaceDecision decision = DecidePlacement(c.graphic, c.filled, c.section);
        EXPECT_EQ(decision.place, c.place);
        EXPECT_EQ(decision.replace, c.replace);
        EXPECT_EQ(Asked(), c.asks ? std::vector<std::string>{"Do you want to replace the old asset?"}
                                  : std::vector<std::string>{});
    }
}

TEST_F(ImageCommandsTest, VariantsAndOriginalsListWhatTheUserMaySee) {
    ZTKeyArr out;
    ASSERT_EQ(FindVariantKeys(One(1), source, out), 0);
    EXPECT_EQ(Of(out), (std::vector<int32_t>{1, 2, 3, 4}));
    source.seeAll = false;
    ASSERT_EQ(FindVariantKeys(One(1), source, out), 0);
    // The hidden 3 is left out and reported, but the search still succeeds with the rest.
    EXPECT_EQ(Of(out), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(source.errors, (std::vector<int32_t>{PictErr::NOT_VISIBLE_FOR_ALL}));

    // The original first, the selected variant among the rest.
    ASSERT_EQ(FindOriginalKeys(One(4), source, out), 0);
    EXPECT_EQ(Of(out), (std::vector<int32_t>{1, 2, 4}));
    source.hidden.insert(1);
    // A hidden original is different from a hidden variant: the search itself fails with the code,
    // and the list is emptied.
    EXPECT_EQ(FindOriginalKeys(One(4), source, out), PictErr::NOT_VISIBLE_FOR_ALL);
    EXPECT_EQ(out.GetCount(), 0);

    Asked().clear();
    // Three selections the searches cannot serve: two keys at once, an image without variants, and
    // an original asked for its original. Each returns 0 with a message, as there is nothing wrong
    // with the data.
    ZTKeyArr two = One(1);
    ASSERT_EQ(two.Add(2), 0);
    ASSERT_EQ(FindVariantKeys(two, source, out), 0);
    ASSERT_EQ(FindVariantKeys(One(4), source, out), 0);
    ASSERT_EQ(FindOriginalKeys(One(1), source, out), 0);
    EXPECT_EQ(out.GetCount(), 0);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"Exactly one asset must be selected for this function.",
                                                 "No asset variants could be found.",
                                                 "The asset is not a variant of another asset."}));
}

} // namespace image_commands_test
