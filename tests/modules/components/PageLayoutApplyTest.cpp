// The order of applying a page layout: what is asked when, and which answers and failures leave
// the document unsaved and the layout unapplied.
#include "ix/core/IxAlert.h"
#include "ix/objects/IxErrors.h"
#include "modules/compui/PageLayoutApply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace page_layout_apply_test {

// Answers as a test sets it up and records every step taken, in order.
class ScriptedSteps : public PageLayoutApplySteps {
public:
    int32_t IsActiveLayerLocked() override {
        log.push_back("layer");
        return locked;
    }
    int32_t MayApplyToAllVariants(int32_t &allowed) override {
        log.push_back("right");
        allowed = right;
        return rightCode;
    }
    int32_t SelectCatalogDocuments(int32_t &count) override {
        log.push_back("select");
        count = documents;
        return selectCode;
    }
    int32_t Ask(int32_t textId, int16_t buttons) override {
        log.push_back("ask " + std::to_string(textId) + "/" + std::to_string(buttons));
        const auto answer = answers.find(textId);
        return answer == answers.end() ? IxAlertNo : answer->second;
    }
    int32_t RunConflictCheck(int32_t &count) override {
        log.push_back("check");
        count = findings;
        return checkCode;
    }
    int32_t IsDocumentModified() override { return modified; }
    int32_t SaveDocument() override {
        log.push_back("save");
        return saveCode;
    }
    int32_t ApplyPageLayout(int32_t allVariants, int32_t allElementLayouts) override {
        log.push_back("apply " + std::to_string(allVariants) + std::to_string(allElementLayouts));
        return applyCode;
    }

    int32_t locked = 0, right = 1, rightCode = 0, documents = 2, selectCode = 0, findings = 0, checkCode = 0;
    int32_t modified = 0, saveCode = 0, applyCode = 0;
    std::map<int32_t, int32_t> answers;
    std::vector<std::string> log;
};

const std::string kAskVariants = "ask " + std::to_string(0x602D3) + "/14";
const std::string kAskConflicts = "ask " + std::to_string(0x602D4) + "/12";
const std::string kAskLayouts = "ask " + std::to_string(0x60287) + "/12";

using Log = std::vector<std::string>;

TEST(PageLayoutApply, AllVariantsAreOfferedOnlyWithTheRightAndSeveralDocumentsAndAreCheckedFirst) {
    struct Case {
        const char *what;
        int32_t right, documents, findings, variants, conflicts, layouts;
        int32_t result;
        Log log;
    };
    const Case cases[] = {
        {"one variant only", 1, 1, 2, IxAlertYes, IxAlertYes, IxAlertNo, 0,
         {"layer", "right", "select", kAskLayouts, "apply 00"}},
        {"no right", 0, 3, 2, IxAlertYes, IxAlertYes, IxAlertYes, 0,
         {"layer", "right", "select", kAskLayouts, "apply 01"}},
        {"this variant", 1, 2, 2, IxAlertNo, IxAlertYes, IxAlertYes, 0,
         {"layer", "right", "select", kAskVariants, kAskLayouts, "apply 01"}},
        {"all, no conflicts", 1, 2, 0, IxAlertYes, IxAlertNo, IxAlertNo, 0,
         {"layer", "right", "select", kAskVariants, "check", kAskLayouts, "apply 10"}},
        {"all, conflicts accepted", 1, 2, 2, IxAlertYes, IxAlertYes, IxAlertYes, 0,
         {"layer", "right", "select", kAskVariants, "check", kAskConflicts, kAskLayouts, "apply 11"}},
        {"all, conflicts declined", 1, 2, 2, IxAlertYes, IxAlertNo, IxAlertYes, 0,
         {"layer", "right", "select", kAskVariants, "check", kAskConflicts}},
        {"cancelled", 1, 2, 2, IxAlertCancel, IxAlertYes, IxAlertYes, 0,
         {"layer", "right", "select", kAskVariants}},
    };
    for (const Case &c : cases) {
        ScriptedSteps steps;
        steps.right = c.right;
        steps.documents = c.documents;
        steps.findings = c.findings;
        steps.modified = 1;
        steps.answers = {{0x602D3, c.variants}, {0x602D4, c.conflicts}, {0x60287, c.layouts}};
        EXPECT_EQ(pagelayoutapply::Run(steps), c.result) << c.what;
        // A modified document is saved right before the layout is applied, never otherwise.
        Log expected = c.log;
        if (!expected.empty() && expected.back().rfind("apply", 0) == 0)
            expected.insert(expected.end() - 1, "save");
        EXPECT_EQ(steps.log, expected) << c.what;
    }
}

TEST(PageLayoutApply, FailuresStopBeforeSavingOrApplying) {
    {
        ScriptedSteps steps;
        steps.locked = 1;
        EXPECT_EQ(pagelayoutapply::Run(steps), IxErr::LOCKED_LAYER);
        EXPECT_EQ(steps.log, Log{"layer"});
    }
    {
        // The server's check fails: its code, nothing more asked, saved or applied.
        ScriptedSteps steps;
        steps.modified = 1;
        steps.checkCode = 0x700C9;
        steps.answers = {{0x602D3, IxAlertYes}};
        EXPECT_EQ(pagelayoutapply::Run(steps), 0x700C9);
        EXPECT_EQ(steps.log, (Log{"layer", "right", "select", kAskVariants, "check"}));
    }
    {
        // A failed selection is the result; the questions are still asked but nothing runs.
        ScriptedSteps steps;
        steps.modified = 1;
        steps.selectCode = 0x70019;
        steps.answers = {{0x602D3, IxAlertNo}};
        EXPECT_EQ(pagelayoutapply::Run(steps), 0x70019);
        EXPECT_EQ(steps.log, (Log{"layer", "right", "select", kAskVariants, kAskLayouts}));

        // Cancel after a failed selection answers the selection's code as well.
        ScriptedSteps cancelled;
        cancelled.selectCode = 0x70019;
        cancelled.answers = {{0x602D3, IxAlertCancel}};
        EXPECT_EQ(pagelayoutapply::Run(cancelled), 0x70019);
        EXPECT_EQ(cancelled.log, (Log{"layer", "right", "select", kAskVariants}));
    }
    {
        // A failing rights check withholds the choice of all variants and the check.
        ScriptedSteps steps;
        steps.rightCode = 0x70019;
        EXPECT_EQ(pagelayoutapply::Run(steps), 0);
        EXPECT_EQ(steps.log, (Log{"layer", "right", "select", kAskLayouts, "apply 00"}));
    }
    {
        // A failing save keeps the layout from being applied; an unmodified document is not saved.
        ScriptedSteps steps;
        steps.modified = 1;
        steps.saveCode = 0xE003D;
        EXPECT_EQ(pagelayoutapply::Run(steps), 0xE003D);
        EXPECT_EQ(steps.log.back(), "save");

        ScriptedSteps clean;
        clean.applyCode = 0x70019;
        EXPECT_EQ(pagelayoutapply::Run(clean), 0x70019);
        EXPECT_EQ(clean.log.back(), "apply 00");
        EXPECT_EQ(std::count(clean.log.begin(), clean.log.end(), "save"), 0);
    }
}

} // namespace page_layout_apply_test
