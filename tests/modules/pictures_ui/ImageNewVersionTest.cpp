// A new file for an existing asset: the dialog is told when only a variant is possible; the
// check-in right comes before either job; a variant is imported, numbered and put into the
// frames only when asked; a replaced file reloads the asset and refreshes its frames; identical
// checksums are told and count as done.
#include "modules/pictures/ui/ImageNewVersion.h"

#include "tests/support/TestText.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace image_new_version_test {

using testsupport::Narrow;
using testsupport::W;

// The asset every case works on. ImportVariant answers with key + 1, so a new variant shows up as
// 4712 in the expected keys and actions.
constexpr int32_t kKey = 4711;

// Stands in for the server, the dialog and the document: it answers from plain fields and logs
// each step it is asked to carry out as text. Questions about rights are not logged, so the action
// lists hold only the dialog, the jobs and their follow-up steps, in call order.
class ScriptedNewVersion : public ImageNewVersion::Source {
public:
    bool IsAssetServerRunning() override { return serverUp; }
    bool MayEditPicture(int32_t) override { return mayEdit; }
    // Reads variantOnly as the caller set it, then overwrites the choice as a user would. A cancel
    // is told through confirmed = 0, not through the return value, which stays 0.
    // deletePlaceholder is fixed at 1, which is the last number in "update 4711 new.tif 1".
    int32_t RunDialog(ImportImageChoice &choice, int32_t &confirmed) override {
        actions.push_back("dialog " + Narrow(choice.file.GetName()) + (choice.variantOnly ? " variant only" : ""));
        choice.newVariant = newVariant;
        choice.updateComponents = updateComponents;
        choice.deletePlaceholder = 1;
        confirmed = confirm;
        return 0;
    }
    bool MayCheckinImage(int32_t, int32_t overExisting) override {
        // Remembered instead of logged, so that a case can check whether the right was asked for
        // replacing (1) or for a new variant (0).
        checkinAskedOver = overExisting;
        return mayCheckin;
    }
    bool IsPictureLocked(int32_t) override { return locked; }
    int32_t MayAddImageVariant(int32_t, bool &may) override {
        may = mayVariant;
        return 0;
    }
    int32_t MayUpdateImage(int32_t, bool &may) override {
        may = mayUpdate;
        return 0;
    }
    int32_t ImportVariant(const ZTWPath &file, int32_t key, int32_t &newKey) override {
        actions.push_back("import " + Narrow(file.GetName()) + " " + std::to_string(key));
        // The key is set even when jobResult is an error, so the failing case, which expects
        // newKey 0, proves that Import does not hand on the key of a failed job.
        newKey = key + 1;
        return jobResult;
    }
    int32_t UpdateFile(int32_t key, const ZTWPath &file, int32_t deletePlaceholder) override {
        actions.push_back("update " + std::to_string(key) + " " + Narrow(file.GetName()) + " " +
                          std::to_string(deletePlaceholder));
        // Shares jobResult with ImportVariant; a case's action list tells which of the two jobs
        // returned it.
        return jobResult;
    }
    int32_t ReloadImage(int32_t key) override {
        actions.push_back("reload " + std::to_string(key));
        return 0;
    }
    void CountVariant(int32_t newKey) override { actions.push_back("count " + std::to_string(newKey)); }
    bool HasFrontDocument() override { return front; }
    int32_t ReplaceInDocument(int32_t key, int32_t newKey) override {
        actions.push_back("replace " + std::to_string(key) + " by " + std::to_string(newKey));
        return 0;
    }
    int32_t RefreshFrames(int32_t key) override {
        actions.push_back("frames " + std::to_string(key));
        return 0;
    }
    void ShowError(int32_t code) override { shown.push_back(code); }

    // The defaults let everything through, and a case switches off only what it is about.
    bool serverUp = true, mayEdit = true, mayCheckin = true, locked = false, mayVariant = true, mayUpdate = true,
         front = true;
    // With newVariant 0 and confirm 1 the default run replaces the file. checkinAskedOver starts
    // at -1, a value neither job passes, so "never asked" stays distinct from 0 and 1.
    int32_t newVariant = 0, updateComponents = 0, confirm = 1, jobResult = 0, checkinAskedOver = -1;
    std::vector<std::string> actions;
    std::vector<int32_t> shown;
};

using Actions = std::vector<std::string>;

ZTWPath NewFile() { return testsupport::PathOf("/tmp/new.tif"); }

// Two rows override the dialog's answer. Without the edit right newVariant 0 still imports a
// variant; without the variant right newVariant 1 ends in an update, yet askedOver is 0, because
// the check-in question follows the dialog's choice before the fallback. 0x80033 is shown,
// returned as 0 and followed by the reload, while 0x7000A is returned unshown and stops before
// replace and count.
TEST(ImageNewVersionTest, TheDialogsChoiceMakesAVariantOrReplacesTheFile) {
    const struct {
        const char *name;
        bool mayEdit, mayVariant, front;
        int32_t newVariant, updateComponents, jobResult;
        int32_t code, newKey, askedOver;
        Actions actions;
        std::vector<int32_t> shown;
    } cases[] = {
        {"replace", true, true, true, 0, 0, 0, 0, 0, 1,
         {"dialog new.tif", "update 4711 new.tif 1", "reload 4711", "frames 4711"}, {}},
        {"replace without a front document", true, true, false, 0, 0, 0, 0, 0, 1,
         {"dialog new.tif", "update 4711 new.tif 1", "reload 4711"}, {}},
        {"identical checksums on replace", true, true, true, 0, 0, 0x80033, 0, 0, 1,
         {"dialog new.tif", "update 4711 new.tif 1", "reload 4711", "frames 4711"}, {0x80033}},
        {"variant", true, true, true, 1, 0, 0, 0, 4712, 0, {"dialog new.tif", "import new.tif 4711", "count 4712"}, {}},
        {"variant into the frames", true, true, true, 1, 1, 0, 0, 4712, 0,
         {"dialog new.tif", "import new.tif 4711", "replace 4711 by 4712", "count 4712"}, {}},
        {"variant into the frames without a front document", true, true, false, 1, 1, 0, 0, 4712, 0,
         {"dialog new.tif", "import new.tif 4711", "count 4712"}, {}},
        {"only a variant for a user who may not change the asset", false, true, true, 0, 0, 0, 0, 4712, 0,
         {"dialog new.tif variant only", "import new.tif 4711", "count 4712"}, {}},
        {"no variant right replaces the file", true, false, true, 1, 0, 0, 0, 0, 0,
         {"dialog new.tif", "update 4711 new.tif 1", "reload 4711", "frames 4711"}, {}},
        {"a failing job ends it", true, true, true, 1, 1, 0x7000A, 0x7000A, 0, 0, {"dialog new.tif", "import new.tif 4711"},
         {}},
    };
    for (const auto &c : cases) {
        // A fresh source for each row, since actions and shown only grow.
        ScriptedNewVersion source;
        source.mayEdit = c.mayEdit;
        source.mayVariant = c.mayVariant;
        source.front = c.front;
        source.newVariant = c.newVariant;
        source.updateComponents = c.updateComponents;
        source.jobResult = c.jobResult;
        // Starts at -1 so that an expected 0 proves Import wrote the key itself.
        int32_t newKey = -1;
        EXPECT_EQ(ImageNewVersion(source).Import(kKey, NewFile(), newKey),
                  c.code)
            << c.name;
        EXPECT_EQ(newKey, c.newKey) << c.name;
        EXPECT_EQ(source.checkinAskedOver, c.askedOver) << c.name;
        EXPECT_EQ(source.actions, c.actions) << c.name;
        EXPECT_EQ(source.shown, c.shown) << c.name;
    }
}

// Each row stops Import at a different point, and none reaches a job. A stopped server ends it
// before the dialog; the other rows log the dialog alone. With the check-in right refused, the
// lock decides the code: 0x80038 when locked, otherwise 0x80086. The missing replace right gives
// 0x80086 too, though check-in was allowed.
TEST(ImageNewVersionTest, NothingChangesWithoutTheServerTheRightsOrAConfirmedDialog) {
    const struct {
        const char *name;
        bool serverUp, mayCheckin, locked, mayUpdate;
        // Cancelling is no error: confirm 0 expects code 0, so only the action list sets it apart
        // from a finished replacement.
        int32_t confirm, code;
        Actions actions;
    } cases[] = {
        {"asset server down", false, true, false, true, 1, 0x100057, {}},
        {"cancelled", true, true, false, true, 0, 0, {"dialog new.tif"}},
        {"no check-in right", true, false, false, true, 1, 0x80086, {"dialog new.tif"}},
        {"locked", true, false, true, true, 1, 0x80038, {"dialog new.tif"}},
        {"no replace right", true, true, false, false, 1, 0x80086, {"dialog new.tif"}},
    };
    for (const auto &c : cases) {
        ScriptedNewVersion source;
        source.serverUp = c.serverUp;
        source.mayCheckin = c.mayCheckin;
        source.locked = c.locked;
        source.mayUpdate = c.mayUpdate;
        source.confirm = c.confirm;
        int32_t newKey = -1;
        EXPECT_EQ(ImageNewVersion(source).Import(kKey, NewFile(), newKey),
                  c.code)
            << c.name;
        // Also holds for the early exit without the server, so the key is reset before the first
        // check can return.
        EXPECT_EQ(newKey, 0) << c.name;
        EXPECT_EQ(source.actions, c.actions) << c.name;
    }
}

} // namespace image_new_version_test
