// The order of re-laying an element by an element layout: when the variants question comes, which
// components are recorded as no longer placed, when the document is saved first, and that a
// failure stops the steps after it.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "ix/core/IxAlert.h"
#include "modules/components/ElementLayoutApply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace element_layout_apply_test {

constexpr int32_t kVariant = 19100200, kOtherVariant = 19100300;

// Answers as a test sets it up and records every step taken, in order.
class ScriptedSteps : public ElementLayoutApplySteps {
public:
    int32_t SelectElementAndDocuments(int32_t &found, int32_t &count) override {
        log.push_back("select");
        found = exists;
        count = documents;
        return failAt == "select" ? 0x90002 : 0;
    }
    int32_t IsVariantDocument() override { return variantDocument; }
    int32_t Ask(int32_t textId) override {
        log.push_back("ask " + std::to_string(textId));
        return answer;
    }
    int32_t UnplaceElement() override { return Step("unplace"); }
    int32_t ElementComponents(ZTObjArr &keys) override {
        for (const komKeyObj &key : components)
            if (const int32_t rc = keys.Add(key))
                return rc;
        return Step("components");
    }
    int32_t MarkUnplaced(const komKeyObj &key) override {
        return Step("mark " + std::to_string(key.komkeyi) + "/" + std::to_string(key.komkavkeyi));
    }
    int32_t IsDocumentModified() override { return modified; }
    int32_t SaveDocument() override { return Step("save"); }
    int32_t ApplyLayout(int32_t allVariants) override { return Step("apply " + std::to_string(allVariants)); }

    int32_t exists = 1, documents = 2, variantDocument = 1, modified = 0;
    int32_t answer = IxAlertNo;
    std::vector<komKeyObj> components{komKeyObj(1, kVariant), komKeyObj(2, 0), komKeyObj(3, kOtherVariant)};
    // The step whose name starts with this fails with 0x90002.
    std::string failAt;
    std::vector<std::string> log;

private:
    int32_t Step(const std::string &name) {
        log.push_back(name);
        return !failAt.empty() && name.rfind(failAt, 0) == 0 ? 0x90002 : 0;
    }
};

const std::string kAsk = "ask " + std::to_string(elementlayoutapply::kTextAllVariants);

// Yes takes every variant's components and the layout to all variants; No, and every case where
// the question is not asked, leaves the other variant's local component alone. A modified
// document is saved between the records and the apply command.
TEST(ElementLayoutApplyTest, TheVariantsQuestionDecidesWhichComponentsAreRecordedUnplaced) {
    const std::string own = "mark 1/" + std::to_string(kVariant), global = "mark 2/0",
                      other = "mark 3/" + std::to_string(kOtherVariant);
    const struct {
        const char *what;
        int32_t exists, documents, variantDocument, modified, answer;
        std::vector<std::string> log;
    } cases[] = {
        {"Yes", 1, 2, 1, 0, IxAlertYes, {"select", kAsk, "unplace", "components", own, global, other, "apply 1"}},
        {"No, modified",
         1,
         2,
         1,
         1,
         IxAlertNo,
         {"select", kAsk, "unplace", "components", own, global, "save", "apply 0"}},
        {"one catalogue document", 1, 1, 1, 0, IxAlertYes, {"select", "unplace", "components", own, global, "apply 0"}},
        {"no variant document", 1, 3, 0, 0, IxAlertYes, {"select", "unplace", "components", own, global, "apply 0"}},
        {"no element row", 0, 3, 1, 1, IxAlertYes, {"select", "unplace", "components", own, global, "save", "apply 0"}},
    };
    for (const auto &c : cases) {
        ScriptedSteps steps;
        steps.exists = c.exists;
        steps.documents = c.documents;
        steps.variantDocument = c.variantDocument;
        steps.modified = c.modified;
        steps.answer = c.answer;
        EXPECT_EQ(elementlayoutapply::Run(steps, kVariant), 0) << c.what;
        EXPECT_EQ(steps.log, c.log) << c.what;
    }
}

// The first failure is the result and no later step runs: nothing is recorded unplaced when the
// element could not be taken out, and a failed save keeps the layout from being applied.
TEST(ElementLayoutApplyTest, AFailureEndsTheRunWithItsCode) {
    const struct {
        const char *failAt;
        std::vector<std::string> log;
    } cases[] = {
        {"select", {"select"}},
        {"unplace", {"select", kAsk, "unplace"}},
        {"components", {"select", kAsk, "unplace", "components"}},
        {"mark 2", {"select", kAsk, "unplace", "components", "mark 1/" + std::to_string(kVariant), "mark 2/0"}},
        {"save", {"select", kAsk, "unplace", "components", "mark 1/" + std::to_string(kVariant), "mark 2/0", "save"}},
        {"apply",
         {"select", kAsk, "unplace", "components", "mark 1/" + std::to_string(kVariant), "mark 2/0", "save",
          "apply 0"}},
    };
    for (const auto &c : cases) {
        ScriptedSteps steps;
        steps.modified = 1;
        steps.failAt = c.failAt;
        EXPECT_EQ(elementlayoutapply::Run(steps, kVariant), 0x90002) << c.failAt;
        EXPECT_EQ(steps.log, c.log) << c.failAt;
    }
}

} // namespace element_layout_apply_test
