// Checking images out: the original is copied as "C<key>.<extension>" with the extension its
// content or its row calls for; a ZIP asset is refused with a message; an earlier copy is
// replaced only after the user agrees (and kept with its edits otherwise); a failing asset
// starts no editor and the error names it.
#include "modules/picturesui/ImageCheckout.h"

#include "modules/pictures/ZTPict2.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/FolderNames.h"
#include "tests/support/KeyList.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace image_checkout_test {

using testsupport::Narrow;
using testsupport::PathOf;
using testsupport::W;

// Checks images out of one temporary folder into another, with a scripted source for rights, rows,
// messages and editors. Each Asset ties a stock file to its row; OpenImage wraps it in a
// StoredImage whose Transfer really copies the bytes, so names and contents can be compared on
// disk. Messages, questions, error texts and editor starts are only recorded. LocalOf turns the
// program's path into one the standard library can open, which the copying depends on.
std::string LocalOf(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    EXPECT_EQ(psys::MapToLocalPath(std::u16string(text.GetText(), size_t(text.GetLength())), local), 0u);
    return local;
}

// name is what messages and error texts show, source is the path of the stock file. The first
// number of the row comes back as the editor class: 5 for the logo gives "3:5:C3.ai".
struct Asset {
    std::string name, source;
    ImageCheckout::AssetRow row;
};

class StoredImage : public ZTPict2 {
public:
    StoredImage(int32_t key, const Asset &asset) : m_key(key), m_asset(asset) {}
    int32_t Hash() const override { return m_key; }
    bool IsEps() override { return false; }
    ZTWString &GetName(ZTWString &out) override {
        out = W(m_asset.name);
        return out;
    }
    int32_t Transfer(int32_t kind, const ZTWPath &target, int32_t) override {
        // A different kind fails the test but does not stop the copy, so later expectations still
        // say something.
        EXPECT_EQ(kind, 2);
        std::error_code error;
        // With the error code passed in, a failed copy does not throw; it is returned as
        // FILE_IOERR, the way the checkout expects failures.
        std::filesystem::copy_file(m_asset.source, LocalOf(target), std::filesystem::copy_options::overwrite_existing,
                                   error);
        return error ? ZTErr::FILE_IOERR : 0;
    }

private:
    int32_t m_key;
    Asset m_asset;
};

class ScriptedCheckout : public ImageCheckout::Source {
public:
    // Only the presence of the key counts; the value stored with it is not read.
    int32_t MayCheckoutImage(int32_t key) override { return refused.count(key) ? 0x80086 : 0; }
    int32_t GetCheckoutFolder(ZTWPath &out) override {
        out = folder;
        // The folder is handed out even along with a failure, so the caller has to go by the code.
        return folderFailure;
    }
    bool AskForCheckoutFolder(int32_t code) override {
        asked.push_back(code);
        // Settings that were given set the folder and clear the failure together, so the next
        // GetCheckoutFolder succeeds. Otherwise the failure stays and comes up again for the next
        // asset.
        if (settingsGiven) {
            folder = settingsFolder;
            folderFailure = 0;
        }
        return settingsGiven;
    }
    int32_t OpenImage(int32_t key, ZTPict2 *&image) override {
        // Set before the lookup, so a failed opening leaves no stale pointer with the caller.
        image = nullptr;
        const auto found = assets.find(key);
        if (found == assets.end())
            return 0x80004;
        // The source keeps no pointer to the image; each opening makes a new one.
        image = new StoredImage(key, found->second);
        return 0;
    }
    bool ReadRow(int32_t key, ImageCheckout::AssetRow &row) override {
        const auto found = assets.find(key);
        if (found == assets.end())
            return false;
        row = found->second.row;
        return true;
    }
    void DropCachedOriginal(int32_t key, const ImageCheckout::AssetRow &) override { dropped.push_back(key); }
    ZTWString Text(int32_t id) override {
        // Short texts of the test's own replace the real ones; %ls is where the checkout puts the
        // asset's or the file's name.
        return W(id == ImageCheckout::kTextNotLayoutAsset ? "not layout: %ls" : "replace %ls?");
    }
    void Alert(const ZTWString &text) override { alerts.push_back(Narrow(text)); }
    bool Ask(const ZTWString &question) override {
        questions.push_back(Narrow(question));
        return answer;
    }
    void SetErrorText(const ZTWString &text, int32_t code) override {
        errorText = Narrow(text);
        errorCode = code;
    }
    int32_t OpenInEditors(const CheckoutDataArr &list) override {
        // Counts calls and not files, so a single start with four images is 1.
        ++editorStarts;
        for (const CheckoutData &entry : list)
            editors.push_back(std::to_string(entry.key) + ":" + std::to_string(entry.editorClass) + ":" +
                              Narrow(entry.path.GetName()));
        return 0;
    }

    ZTWPath folder, settingsFolder;
    int32_t folderFailure = 0;
    std::vector<int32_t> asked;
    bool settingsGiven = false;
    std::map<int32_t, Asset> assets;
    std::map<int32_t, int32_t> refused;
    std::vector<int32_t> dropped;
    std::vector<std::string> alerts, questions, editors;
    std::string errorText;
    int32_t errorCode = 0, editorStarts = 0;
    bool answer = false;
};

class ImageCheckoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        source.folder = PathOf(checkout.Path());
        const std::string pad(3000, 'x');
        source.assets[1] = {"Front", stock.Write("front", "\xFF\xD8\xFF\xE0 jpeg"), {1, W("JPEG"), W("front.jpg"), 3}};
        source.assets[2] = {"Layers", stock.Write("layers", "8BPS psd" + pad), {0, W("PSD"), W("layers.psd"), 1}};
        // The content begins as a PDF while the row names logo.ai, and the copy becomes C3.ai:
        // here the row has its say over the signature.
        source.assets[3] = {"Logo", stock.Write("logo", "%PDF-1.4 drawing"), {5, W("PDF"), W("logo.ai"), 1}};
        // Nothing in the content tells the format, so the extension can only come from the row.
        source.assets[4] = {"Scan", stock.Write("scan", "no signature"), {0, W("TIF"), W("scan.tif"), 1}};
        source.assets[5] = {"Archive", stock.Write("archive", "PK\x03\x04"), {0, W("ZIP"), W("all.zip"), 1}};
    }
    std::vector<std::string> Files() { return testsupport::FolderNames(checkout.Path()); }
    static ZTKeyArr Keys(std::initializer_list<int32_t> keys) { return testsupport::KeyList(keys); }

    // The stock lies in a folder of its own, so that Files() lists nothing but the copies.
    testsupport::TempFolder stock{"vesk-checkout-stock"}, checkout{"vesk-checkout-folder"};
    ScriptedCheckout source;
};

TEST_F(ImageCheckoutTest, CopiesAreNamedAfterTheKeyAndTheirContentAndGoToTheEditors) {
    ImageCheckout checkoutRun(source);
    // The ZIP asset is told to the user and skipped, but it is no failure: the result is 0 and the
    // other four go to the editors.
    EXPECT_EQ(checkoutRun.CheckoutImages(Keys({1, 2, 3, 4, 5})), 0);
    EXPECT_EQ(Files(), (std::vector<std::string>{"C1.jpg", "C2.psd", "C3.ai", "C4.tif"}));
    // Each entry reads key, editor class and file name.
    EXPECT_EQ(source.editors, (std::vector<std::string>{"1:1:C1.jpg", "2:0:C2.psd", "3:5:C3.ai", "4:0:C4.tif"}));
    EXPECT_EQ(source.alerts, std::vector<std::string>{"not layout: Archive"});
    // The cached original is dropped for the copied assets; the refused 5 is missing here.
    EXPECT_EQ(source.dropped, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(source.questions.empty());
}

TEST_F(ImageCheckoutTest, AnEarlierCopyIsReplacedOnlyWhenTheUserAgrees) {
    checkout.Write("C1.jpg", "my unsaved edits");
    ImageCheckout checkoutRun(source);
    source.answer = false;
    // Declining to replace is not an error either, so the run returns 0.
    EXPECT_EQ(checkoutRun.CheckoutImages(Keys({1})), 0);
    EXPECT_EQ(checkout.Read("C1.jpg"), "my unsaved edits");
    EXPECT_EQ(Files(), std::vector<std::string>{"C1.jpg"}) << "no copy left behind";
    // The question names the file in the folder, not the asset, which is called "Front".
    EXPECT_EQ(source.questions, std::vector<std::string>{"replace C1.jpg?"});
    // A copy the user kept is not opened.
    EXPECT_TRUE(source.editors.empty());

    source.answer = true;
    EXPECT_EQ(checkoutRun.CheckoutImages(Keys({1})), 0);
    EXPECT_EQ(checkout.Read("C1.jpg"), "\xFF\xD8\xFF\xE0 jpeg");
    EXPECT_EQ(source.editors, std::vector<std::string>{"1:1:C1.jpg"});
}

TEST_F(ImageCheckoutTest, AFailingAssetStartsNoEditorAndIsNamed) {
    source.refused[2] = 1;
    source.refused[3] = 1;
    ImageCheckout checkoutRun(source);
    // The run does not stop at the first refusal: both refused assets are named, and 4, which
    // comes after them, is still copied.
    EXPECT_EQ(checkoutRun.CheckoutImages(Keys({1, 2, 3, 4})), 0x80086);
    EXPECT_EQ(source.errorCode, 0x80086);
    EXPECT_EQ(source.errorText, "Layers, Logo");
    // One failure holds back the editors for the whole list, even for 1 and 4, whose copies stay
    // in the folder.
    EXPECT_EQ(source.editorStarts, 0);
    EXPECT_EQ(Files(), (std::vector<std::string>{"C1.jpg", "C4.tif"}));

    ScriptedCheckout noFolder;
    noFolder.assets = source.assets;
    noFolder.folderFailure = 0x8001A;
    ImageCheckout withoutFolder(noFolder);
    // Key 99 has no asset, so opening it would give 0x80004. The result is the folder's code, and
    // the settings are offered for 99 as well, so the folder is sought without waiting for the
    // image to open.
    EXPECT_EQ(withoutFolder.CheckoutImages(Keys({1, 99})), 0x8001A);
    EXPECT_EQ(noFolder.errorText, "Front") << "an image that does not open is not named";
    EXPECT_EQ(noFolder.asked, (std::vector<int32_t>{0x8001A, 0x8001A})) << "the settings offered for each asset";
}

// Without a checkout folder the settings dialog is offered; the folder the user sets there is
// taken at once and the copy goes into it.
TEST_F(ImageCheckoutTest, AFolderSetInTheOfferedSettingsTakesTheCopy) {
    ScriptedCheckout noFolder;
    noFolder.assets = source.assets;
    noFolder.folderFailure = 0x8001A;
    // The checkout sees this folder only through AskForCheckoutFolder, which moves it into place.
    noFolder.settingsFolder = source.folder;
    noFolder.settingsGiven = true;
    ImageCheckout checkoutRun(noFolder);
    // The first failure is forgotten once the settings supply a folder: the result is 0 and the
    // editor starts.
    EXPECT_EQ(checkoutRun.CheckoutImages(Keys({1})), 0);
    EXPECT_EQ(noFolder.asked, std::vector<int32_t>{0x8001A});
    EXPECT_EQ(noFolder.editorStarts, 1);
    EXPECT_EQ(Files(), std::vector<std::string>{"C1.jpg"});
}

} // namespace image_checkout_test
