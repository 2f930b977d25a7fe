// OK of the image detail dialog over recording tabs: the steps each mode runs, in order, the
// first failure stopping the rest, and nothing at all when an asset is only viewed.
#include "modules/picturesui/dialogs/ImageDialogConfirm.h"

#include "modules/picturesui/dialogs/ImageDataRules.h"

#include <gtest/gtest.h>

#include <string>

namespace image_dialog_confirm_test {

using namespace vesk::modPict;

class RecordingSteps : public ImageDialogSteps {
public:
    int32_t StoreToRow() override { return Step("row"); }
    int32_t StoreUserFields() override { return Step("fields"); }
    int32_t SaveAssignments() override { return Step("groups"); }
    int32_t SaveWorkflow() override { return Step("workflow"); }
    int32_t Commit() override { return Step("commit"); }
    int32_t RememberDefaults() override { return Step("defaults"); }
    int32_t SetImageWorkflow() override { return Step("image-workflow"); }

    std::string failing;
    int32_t code = 0x80033;
    std::string ran;

private:
    int32_t Step(const char *name) {
        ran += ran.empty() ? name : std::string(" ") + name;
        return failing == name ? code : 0;
    }
};

TEST(ImageDialogConfirmTest, EachModeRunsItsStepsInOrderAndTheFirstFailureStopsTheRest) {
    struct Case {
        const char *name;
        int32_t mode, readOnly;
        const char *failing;
        std::string ran;
        int32_t result;
    };
    constexpr int32_t kFailed = 0x80033;
    const Case cases[] = {
        {"import", kModeImport, 0, "", "row fields groups workflow commit defaults", 0},
        {"edit", kModeEdit, 0, "", "row fields groups workflow commit image-workflow", 0},
        {"copy", kModeCopy, 0, "", "row fields groups workflow commit defaults", 0},
        {"archive copy", kModeArchiveCopy, 0, "", "row fields groups workflow commit", 0},
        {"edit, read-only", kModeEdit, 1, "", "row commit", 0},
        // Viewing is for users who may not edit the asset: no tab saves, no service is called.
        {"view", kModeView, 0, "", "", 0},
        {"view, read-only", kModeView, 1, "", "", 0},
        // A user field that fails its check keeps everything after it from being written.
        {"edit, bad user field", kModeEdit, 0, "fields", "row fields", kFailed},
        {"import, workflow fails", kModeImport, 0, "workflow", "row fields groups workflow", kFailed},
        {"copy, commit fails", kModeCopy, 0, "commit", "row fields groups workflow commit", kFailed},
        {"edit, read-only commit fails", kModeEdit, 1, "commit", "row commit", kFailed},
        {"import, defaults fail", kModeImport, 0, "defaults", "row fields groups workflow commit defaults", kFailed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSteps steps;
        steps.failing = c.failing;
        steps.code = kFailed;
        EXPECT_EQ(ConfirmImageDialog(c.mode, c.readOnly, steps), c.result);
        EXPECT_EQ(steps.ran, c.ran);
    }
}

} // namespace image_dialog_confirm_test
