// A new file for an existing asset: the dialog's choice, then the rights; a new variant is made
// and put into the document's frames when asked, a replaced file is read again and its frames
// refreshed; refusals and failures change nothing after them.
#include "modules/picturesui/ImageNewVersion.h"

#include "tests/support/TestText.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace image_new_version_test {

using testsupport::Narrow;

// Stands in for the import's surroundings: questions are answered from the public fields a case
// sets, and the dialog, the jobs and the follow-up steps are written to actions in call order. The
// questions about rights, lock, server and document leave no entry there, so a refusal shows only
// by the steps that are absent. Errors go to a list of their own, which means their place among
// the actions is not checked.
class ScriptedNewVersion : public ImageNewVersion::Source {
public:
    bool IsAssetServerRunning() override { return serverUp; }
    bool MayEditPicture(int32_t) override { return mayEdit; }
    // Keeps what Import passed in, then overwrites the three choices with the scripted ones,
    // whatever they held before. A cancel is confirmed = 0 with return code 0, so it must not be
    // taken for a failure.
    int32_t RunDialog(ImportImageChoice &choice, int32_t &confirmed) override {
        dialogVariantOnly = choice.variantOnly;
        dialogFile = Narrow(choice.file.GetName());
        choice.newVariant = newVariant;
        choice.updateComponents = updateComponents;
        choice.deletePlaceholder = deletePlaceholder;
        confirmed = confirm;
        actions.push_back("dialog");
        return 0;
    }
    // The flag stays -1 until this question is asked, so a test can tell "asked with 0" from "not
    // asked".
    bool MayCheckinImage(int32_t, int32_t overExisting) override {
        checkinOverExisting = overExisting;
        return mayCheckin;
    }
    bool IsPictureLocked(int32_t) override { return locked; }
    int32_t MayAddImageVariant(int32_t, bool &may) override {
        may = mayVariant;
        return 0;
    }
    // One field drives both answers: updateReason 0 grants the right, any other value refuses it
    // and comes back as the code. With 0xF0002 Import is expected to return just that. The variant
    // right above differs: its refusal returns 0 and sets only the flag.
    int32_t MayUpdateImage(int32_t, bool &may) override {
        may = updateReason == 0;
        return updateReason;
    }
    // The new key is the old one plus 1000, so 16 gives 1016 and cannot be confused with the
    // original in the recorded steps. Identical checksums still hand over a key, since the variant
    // then counts as made; any other failure hands over 0.
    int32_t ImportVariant(const ZTWPath &file, int32_t key, int32_t &newKey) override {
        actions.push_back("variant " + Narrow(file.GetName()) + " of " + std::to_string(key));
        newKey = jobResult == 0 || jobResult == ImageNewVersion::kIdenticalChecksums ? key + 1000 : 0;
        return jobResult;
    }
    // The entry is written before the job's result is returned, so a failing job is still listed
    // and the case can show that nothing came after it.
    int32_t UpdateFile(int32_t key, const ZTWPath &file, int32_t placeholder) override {
        actions.push_back("update " + std::to_string(key) + " " + Narrow(file.GetName()) + " placeholder " +
                          std::to_string(placeholder));
        return jobResult;
    }
    int32_t ReloadImage(int32_t key) override {
        actions.push_back("reload " + std::to_string(key));
        return 0;
    }
    bool HasFrontDocument() override { return document; }
    int32_t ReplaceInDocument(int32_t oldKey, int32_t newKey) override {
        actions.push_back("fill " + std::to_string(oldKey) + " with " + std::to_string(newKey));
        return 0;
    }
    int32_t RefreshFrames(int32_t key) override {
        actions.push_back("frames " + std::to_string(key));
        return 0;
    }
    void CountVariant(int32_t newKey) override { actions.push_back("count " + std::to_string(newKey)); }
    void ShowError(int32_t code) override { shown.push_back(code); }

    // The defaults describe the smooth path: all rights granted, no lock, a document in front, the
    // dialog confirmed with "replace". A case sets only what differs from that.
    bool serverUp = true, mayEdit = true, mayCheckin = true, locked = false, mayVariant = true, document = true;
    int32_t newVariant = 0, updateComponents = 0, deletePlaceholder = 0, confirm = 1;
    int32_t updateReason = 0, jobResult = 0;
    int32_t dialogVariantOnly = -1, checkinOverExisting = -1;
    std::string dialogFile;
    std::vector<std::string> actions;
    std::vector<int32_t> shown;
};

TEST(ImageNewVersionTest, TheChoiceAndTheRightsDecideWhatHappensToTheFile) {
    // The setup lambdas capture nothing, which lets them convert to a plain function pointer;
    // everything a case needs must go through the source it is given.
    const struct Case {
        const char *name;
        void (*setup)(ScriptedNewVersion &);
        int32_t result, newKey;
        std::vector<std::string> actions;
        std::vector<int32_t> shown;
    } cases[] = {
        {"server down", [](ScriptedNewVersion &s) { s.serverUp = false; }, 0x100057, 0, {}, {}},
        {"cancelled", [](ScriptedNewVersion &s) { s.confirm = 0; }, 0, 0, {"dialog"}, {}},
        {"no check-in right, locked",
         [](ScriptedNewVersion &s) {
             // Without the check-in right the lock picks the code: 0x80038 for a locked picture,
             // 0x80086 in the next case, where it is not locked. In both the dialog has already
             // run, but no job starts.
             s.mayCheckin = false;
             s.locked = true;
         },
         0x80038,
         0,
         {"dialog"},
         {}},
        {"no check-in right", [](ScriptedNewVersion &s) { s.mayCheckin = false; }, 0x80086, 0, {"dialog"}, {}},
        {"replaced, placeholder flag deleted",
         [](ScriptedNewVersion &s) { s.deletePlaceholder = 1; },
         0,
         0,
         {"dialog", "update 16 new.tif placeholder 1", "reload 16", "frames 16"},
         {}},
        {"replaced without a document",
         [](ScriptedNewVersion &s) { s.document = false; },
         0,
         0,
         {"dialog", "update 16 new.tif placeholder 0", "reload 16"},
         {}},
        {"replaced with identical checksums",
         [](ScriptedNewVersion &s) { s.jobResult = 0x80033; },
         0,
         0,
         {"dialog", "update 16 new.tif placeholder 0", "reload 16", "frames 16"},
         {0x80033}},
        {"replacing refused by the update right",
         [](ScriptedNewVersion &s) { s.updateReason = 0xF0002; },
         0xF0002,
         0,
         {"dialog"},
         {}},
        {"a failing update job",
         [](ScriptedNewVersion &s) { s.jobResult = 0x8009B; },
         0x8009B,
         0,
         {"dialog", "update 16 new.tif placeholder 0"},
         {}},
        {"variant into the components",
         [](ScriptedNewVersion &s) {
             // Filling the frames needs both flags and an open document; the next two cases take
             // away one condition each. The variant is counted in all three.
             s.newVariant = 1;
             s.updateComponents = 1;
         },
         0,
         1016,
         {"dialog", "variant new.tif of 16", "fill 16 with 1016", "count 1016"},
         {}},
        {"variant, components left alone",
         [](ScriptedNewVersion &s) { s.newVariant = 1; },
         0,
         1016,
         {"dialog", "variant new.tif of 16", "count 1016"},
         {}},
        {"variant without a document",
         [](ScriptedNewVersion &s) {
             s.newVariant = 1;
             s.updateComponents = 1;
             s.document = false;
         },
         0,
         1016,
         {"dialog", "variant new.tif of 16", "count 1016"},
         {}},
        {"variant with identical checksums",
         [](ScriptedNewVersion &s) {
             // This job code is a notice and not a failure: it is shown, yet Import returns 0 with
             // the new key 1016 and the variant is counted.
             s.newVariant = 1;
             s.jobResult = 0x80033;
         },
         0,
         1016,
         {"dialog", "variant new.tif of 16", "count 1016"},
         {0x80033}},
        {"a failing variant job",
         [](ScriptedNewVersion &s) {
             // The components are asked for on purpose, so that the missing "fill" can only come
             // from the failed job.
             s.newVariant = 1;
             s.updateComponents = 1;
             s.jobResult = 0x8009B;
         },
         0x8009B,
         0,
         {"dialog", "variant new.tif of 16"},
         {}},
        {"variant asked without its right replaces the file",
         [](ScriptedNewVersion &s) {
             // A refused variant right is no error here: the file is replaced instead, and the new
             // key stays 0 because no asset was made.
             s.newVariant = 1;
             s.mayVariant = false;
         },
         0,
         0,
         {"dialog", "update 16 new.tif placeholder 0", "reload 16", "frames 16"},
         {}},
    };
    for (const Case &c : cases) {
        ScriptedNewVersion source;
        c.setup(source);
        // Starts at a value no case expects, so the zeros in the table prove that Import sets the
        // key itself, even when it stops before the dialog.
        int32_t newKey = -1;
        EXPECT_EQ(ImageNewVersion(source).Import(16, testsupport::PathOf("/in/new.tif"), newKey), c.result) << c.name;
        EXPECT_EQ(newKey, c.newKey) << c.name;
        // The whole list is compared, so an extra, missing or misplaced step fails the case.
        EXPECT_EQ(source.actions, c.actions) << c.name;
        EXPECT_EQ(source.shown, c.shown) << c.name;
    }
}

// The dialog gets the file and offers only a variant when the user may not change the asset;
// the check-in right is asked for replacing the file only.
TEST(ImageNewVersionTest, TheDialogOffersOnlyAVariantOfAnAssetTheUserMayNotChange) {
    for (const bool mayEdit : {true, false}) {
        ScriptedNewVersion source;
        source.mayEdit = mayEdit;
        // The scripted answer has to fit what the dialog may offer: a variant when the asset may
        // not be changed, a replacement otherwise.
        source.newVariant = mayEdit ? 0 : 1;
        int32_t newKey = 0;
        ASSERT_EQ(ImageNewVersion(source).Import(16, testsupport::PathOf("/in/new.tif"), newKey), 0);
        EXPECT_EQ(source.dialogVariantOnly, mayEdit ? 0 : 1);
        EXPECT_EQ(source.dialogFile, "new.tif");
        // Neither pass may leave the initial -1: the question is expected with 1 when the file is
        // replaced and with 0 when a variant is made.
        EXPECT_EQ(source.checkinOverExisting, mayEdit ? 1 : 0);
    }
}

} // namespace image_new_version_test
