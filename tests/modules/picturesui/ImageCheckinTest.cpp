// Checking images in: the oldest checked-out file is the default and the dialog may choose
// another; the rights are asked before any file is deleted; the other candidates and, with more
// than one, the cached files go; the file becomes a variant or replaces the asset's file, is
// stored under the name with its extension and the document is refreshed; a failing image of a
// list asks whether to go on.
#include "modules/picturesui/ImageCheckin.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "tests/support/FolderNames.h"
#include "tests/support/KeyList.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace image_checkin_test {

using testsupport::Narrow;
using testsupport::PathOf;
using testsupport::W;

// Runs ImageCheckin against real files in a temporary folder, with a scripted source in place of
// the database, the rights, the dialog and the server. Rows, answers and failures are plain fields
// a test sets before a call; what the check-in asks of the source comes back in recorded lists, in
// call order. A test therefore checks two results together: the recorded calls and the files left
// in the folder. Apart from the dialog's extensions the lists grow from call to call, so a test
// that checks in more than once clears them itself or expects the sum.
class ScriptedCheckin : public ImageCheckin::Source {
public:
    bool IsAssetServerRunning() override { return serverUp; }
    int32_t GetCheckoutFolder(ZTWPath &out) override {
        out = folder;
        return 0;
    }
    bool ReadRow(int32_t key, ImageCheckin::AssetRow &row) override {
        const auto found = rows.find(key);
        if (found == rows.end())
            return false;
        row = found->second;
        return true;
    }
    int32_t LoadBitmap(const ZTWPath &file) override {
        // Only the name is kept, so an expectation need not know the path of the temporary folder.
        bitmaps.push_back(Narrow(file.GetName()));
        return 0;
    }
    bool MayEditPicture(int32_t) override { return mayEdit; }
    int32_t RunDialog(CheckinOptions &options, int32_t &confirmed) override {
        // Emptied first, so the list shows the latest dialog alone.
        dialogExtensions.clear();
        for (int32_t i = 0; i < options.extensions.GetCount(); ++i)
            dialogExtensions.push_back(Narrow(options.extensions.GetAt(i)));
        // This one comes from the check-in and is recorded; the three assignments after it are the
        // user's scripted answers going back.
        forceVariant = options.forceVariant;
        options.newVariant = newVariant;
        options.fillComponents = fillComponents;
        options.chosen = chosen;
        // Cancelling is not an error of the dialog: it returns 0 with confirmed at 0, and the
        // check-in itself turns that into ZTErr::CMDCANC.
        confirmed = confirm;
        return 0;
    }
    bool MayCheckinImage(int32_t key, int32_t) override { return !refused.count(key); }
    bool IsPictureLocked(int32_t key) override { return locked.count(key) != 0; }
    int32_t MayAddImageVariant(int32_t, bool &may) override {
        may = true;
        return 0;
    }
    int32_t MayUpdateImage(int32_t, bool &may) override {
        may = mayUpdate;
        return 0;
    }
    void CleanCache(int32_t key, const ImageCheckin::AssetRow &, int32_t (&results)[3]) override {
        cleaned.push_back(key);
        // Only the middle of the three results is written; it is the one logged after "FPO:". The
        // zeros expected for HiRes and Preview have to come from the caller's array.
        results[1] = cacheFailure;
    }
    void Log(const ZTWString &line) override { logs.push_back(Narrow(line)); }
    int32_t ImportVariant(const ZTWPath &file, int32_t key, int32_t &newKey) override {
        actions.push_back("import " + Narrow(file.GetName()) + " " + std::to_string(key));
        // The new key is told apart from the old one at a glance: 12 becomes 1012.
        newKey = key + 1000;
        // The variant needs a row of its own, as its file is stored under the name read for the
        // new key. The name ends in .psd on purpose, so that storing C12.jpg as variant.jpg shows
        // the extension coming from the file.
        rows[newKey] = {W("variant.psd"), 1, 1, 1};
        return importFailure;
    }
    int32_t UpdateFile(int32_t key, const ZTWPath &file, int32_t) override {
        actions.push_back("update " + Narrow(file.GetName()) + " " + std::to_string(key));
        // The action is recorded before the failure is returned, so a failed update still shows in
        // the list.
        return failingUpdates.count(key) ? 0x7000A : 0;
    }
    int32_t StoreLocally(int32_t key, const ZTWPath &file, const ZTWString &fileName) override {
        actions.push_back("store " + std::to_string(key) + " " + Narrow(file.GetName()) + " as " + Narrow(fileName));
        return 0;
    }
    int32_t RefreshDocument(int32_t key, int32_t newKey, bool replaced) override {
        actions.push_back("refresh " + std::to_string(key) + " " + std::to_string(newKey) + (replaced ? " replaced" : " filled"));
        return 0;
    }
    void ShowError(int32_t code) override { shown.push_back(code); }
    bool AskContinue(int32_t code) override {
        asked.push_back(code);
        return goOn;
    }

    ZTWPath folder;
    std::map<int32_t, ImageCheckin::AssetRow> rows;
    // Keys that are denied the check-in, are locked, or fail in UpdateFile; a key in none of them
    // passes.
    std::set<int32_t> refused, locked, failingUpdates;
    std::vector<std::string> bitmaps, dialogExtensions, logs, actions;
    std::vector<int32_t> cleaned, shown, asked;
    bool serverUp = true, mayEdit = true, mayUpdate = true, goOn = true;
    // chosen is an index into the extensions offered by the dialog, where 0 is the default file.
    // forceVariant stays -1 until a dialog has run, so 0 and 1 are both real results.
    int32_t newVariant = 0, fillComponents = 0, chosen = 0, confirm = 1, forceVariant = -1, cacheFailure = 0,
            importFailure = 0;
};

class ImageCheckinTest : public ::testing::Test {
protected:
    void SetUp() override {
        source.folder = PathOf(checkout.Path());
        source.rows[4711] = {W("shoe.psd"), 3, 2, 1};
        source.rows[12] = {W("hat.jpg"), 1, 1, 1};
    }
    // A checked-out file, older than the ones written after it.
    void CheckedOut(const std::string &name, int age) {
        checkout.Write(name, "edited");
        // The time is set explicitly because files written within moments of each other need not
        // differ in it. A larger age means an older file: 5 lies four hours before 1.
        std::filesystem::last_write_time(checkout.Local(name),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(age));
    }
    std::vector<std::string> Files() { return testsupport::FolderNames(checkout.Path()); }
    static ZTKeyArr Keys(std::initializer_list<int32_t> keys) { return testsupport::KeyList(keys); }

    testsupport::TempFolder checkout{"vesk-checkin"};
    ScriptedCheckin source;
};

TEST_F(ImageCheckinTest, TheChosenOfTwoCandidatesReplacesTheFileAndTheOtherGoes) {
    CheckedOut("C4711.psd", 5);
    CheckedOut("C4711.tif", 1);
    // The oldest file of all, but it belongs to key 47110. It must be neither offered nor deleted,
    // which fails if the key is compared as a mere prefix of the file name.
    CheckedOut("C47110.jpg", 9);
    // The candidates are offered by age, oldest first, so index 1 is the .tif and the default .psd
    // becomes the one to delete.
    source.chosen = 1;
    ImageCheckin checkin(source);
    // Starts at -1 to show that the check-in writes 0 when the file is replaced and no new asset
    // arises.
    int32_t newKey = -1;
    ASSERT_EQ(checkin.CheckinImage(4711, newKey), 0);
    EXPECT_EQ(newKey, 0);
    EXPECT_EQ(source.bitmaps, std::vector<std::string>{"C4711.psd"}) << "the oldest is the default";
    EXPECT_EQ(source.dialogExtensions, (std::vector<std::string>{"psd", "tif"}));
    EXPECT_EQ(source.forceVariant, 0);
    EXPECT_EQ(Files(), (std::vector<std::string>{"C4711.tif", "C47110.jpg"}));
    EXPECT_EQ(source.cleaned, std::vector<int32_t>{4711});
    // The stored name joins two sources: "shoe" from the row's shoe.psd and "tif" from the chosen
    // file.
    EXPECT_EQ(source.actions, (std::vector<std::string>{"update C4711.tif 4711", "store 4711 C4711.tif as shoe.tif",
                                                        "refresh 4711 0 replaced"}));
}

TEST_F(ImageCheckinTest, ANewVariantIsImportedAndStoredUnderItsOwnName) {
    CheckedOut("C12.jpg", 1);
    source.newVariant = 1;
    // Without the right to edit the picture the dialog is told to force a variant, hence
    // forceVariant 1 below.
    source.mayEdit = false;
    ImageCheckin checkin(source);
    int32_t newKey = 0;
    ASSERT_EQ(checkin.CheckinImage(12, newKey), 0);
    EXPECT_EQ(newKey, 1012);
    EXPECT_EQ(source.forceVariant, 1);
    EXPECT_TRUE(source.cleaned.empty()) << "one candidate: no cache cleaning";
    // No refresh follows the import, because filling the components was not chosen; the second
    // half of the test turns that on.
    EXPECT_EQ(source.actions, (std::vector<std::string>{"import C12.jpg 12", "store 1012 C12.jpg as variant.jpg"}));
    source.actions.clear();
    source.fillComponents = 1;
    // Written again so that the second check-in has a candidate whatever the first one left
    // behind.
    CheckedOut("C12.jpg", 1);
    ASSERT_EQ(checkin.CheckinImage(12, newKey), 0);
    EXPECT_EQ(source.actions.back(), "refresh 12 1012 filled");
}

TEST_F(ImageCheckinTest, WithoutTheRightNothingIsDeleted) {
    CheckedOut("C4711.psd", 5);
    CheckedOut("C4711.tif", 1);
    // The second case is both refused and locked and expects 0x80038, so the lock decides the code
    // when both apply. The third passes the check-in right and fails at the update right, which
    // counts because the file is to be replaced and not imported.
    const struct {
        const char *name;
        bool refuse, lock, mayUpdate;
        int32_t code;
    } cases[] = {
        {"no check-in right", true, false, true, 0x80086},
        {"locked", true, true, true, 0x80038},
        {"no update right", false, false, false, 0x80086},
    };
    for (const auto &c : cases) {
        // A source of its own for each case keeps the records apart. The folder is shared, so a
        // file deleted in one case would fail the later ones as well.
        ScriptedCheckin run;
        run.folder = source.folder;
        run.rows = source.rows;
        // Choosing the second candidate makes the .psd due for deletion, so its survival shows
        // that the rights were asked first.
        run.chosen = 1;
        if (c.refuse)
            run.refused = {4711};
        if (c.lock)
            run.locked = {4711};
        run.mayUpdate = c.mayUpdate;
        int32_t newKey = 0;
        EXPECT_EQ(ImageCheckin(run).CheckinImage(4711, newKey), c.code) << c.name;
        EXPECT_EQ(Files(), (std::vector<std::string>{"C4711.psd", "C4711.tif"})) << c.name;
        EXPECT_TRUE(run.cleaned.empty()) << c.name;
        EXPECT_TRUE(run.actions.empty()) << c.name;
    }
}

TEST_F(ImageCheckinTest, EarlyEndsAndTheCacheLog) {
    int32_t newKey = 0;
    // One object serves the whole test: it asks the source anew on each call, so changing a field
    // in between is enough.
    ImageCheckin checkin(source);
    // Nothing has been checked out yet, so there is no candidate for the key.
    EXPECT_EQ(checkin.CheckinImage(4711, newKey), 0x8001C);
    CheckedOut("C4711.psd", 5);
    source.serverUp = false;
    EXPECT_EQ(checkin.CheckinImage(4711, newKey), 0x100057);
    source.serverUp = true;
    source.confirm = 0;
    EXPECT_EQ(checkin.CheckinImage(4711, newKey), ZTErr::CMDCANC);
    EXPECT_EQ(Files(), std::vector<std::string>{"C4711.psd"});

    source.confirm = 1;
    // The cache is cleaned only with more than one candidate, so the second file is needed to get
    // a log line at all.
    CheckedOut("C4711.tif", 1);
    source.cacheFailure = 0x7000D;
    source.newVariant = 1;
    source.importFailure = 0x80033;
    // The failed cache cleaning is logged and does not stop the check-in; the code returned is
    // that of the import.
    EXPECT_EQ(checkin.CheckinImage(4711, newKey), 0x80033);
    // The list was never cleared, so the missing file, the stopped server and the cancelled dialog
    // before this were returned without being shown.
    EXPECT_EQ(source.shown, std::vector<int32_t>{0x80033});
    EXPECT_EQ(source.logs, std::vector<std::string>{"Error while cleaning cache (HiRes: 0 FPO: " +
                                                    std::to_string(0x7000D) + " Preview: 0"});
}

TEST_F(ImageCheckinTest, AFailingImageOfAListAsksWhetherToGoOn) {
    CheckedOut("C4711.psd", 1);
    CheckedOut("C12.jpg", 1);
    source.failingUpdates = {4711};
    ZTKeyArr newKeys;
    ImageCheckin checkin(source);
    // The user went on after 4711 failed, so the list as a whole counts as done and returns 0.
    EXPECT_EQ(checkin.CheckinImages(Keys({4711, 12}), newKeys), 0);
    EXPECT_EQ(source.asked, std::vector<int32_t>{0x7000A});
    EXPECT_EQ(source.actions.back(), "refresh 12 0 replaced");

    CheckedOut("C4711.psd", 1);
    CheckedOut("C12.jpg", 1);
    source.goOn = false;
    source.actions.clear();
    EXPECT_EQ(checkin.CheckinImages(Keys({4711, 12}), newKeys), ZTErr::CMDCANC);
    // Declining ends the list at once: key 12 is not touched, and the result is the cancel code
    // and not that of the failed update.
    EXPECT_EQ(source.actions, std::vector<std::string>{"update C4711.psd 4711"});

    // A single key is not asked about.
    source.asked.clear();
    // The file is still there from the failed run, so it can be tried again. goOn is still false,
    // so a question would have ended in CMDCANC; the update's own code comes back instead.
    EXPECT_EQ(checkin.CheckinImages(Keys({4711}), newKeys), 0x7000A);
    EXPECT_TRUE(source.asked.empty());
}

} // namespace image_checkin_test
