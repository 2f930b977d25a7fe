// The asset replacement dialog in the headless host: the file name and the patterns under their
// labels, the candidates in their order with nothing selected and OK off at the start, the preview
// of the one selected asset read through the pictures module and emptied for several, OK handing
// back every selected key, a preview that cannot be read alerted while the dialog stays usable.
#include "app/modules/DlgSelectReplaceVeskAsset.h"

#include "base/core/container/LBArray2.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "host/ui/imageview/IInImageViewDataProvider.h"
#include "host/ui/imageview/InImageViewDataProvider.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestPng.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace dlg_select_replace_asset_test {

using namespace selectionuser;
using uidialoghost::Enabled;
using uitesthooks::kCancel;
using uitesthooks::kOk;
using Dlg = DlgSelectReplaceVeskAsset;

// Runs DlgSelectReplaceVeskAsset modally against scripted user steps and checks what its window
// shows and what it hands back. Each test registers its step with ui.Step first, then calls Setup
// and DoModal; values the step stores in locals are checked after DoModal returns. The fixture
// points the session's module lookup at its own manager, which holds PreviewPictures, so previews
// come from pictures made here. That module also records the requested keys, which shows when the
// dialog asked for a preview and when it did not.
constexpr int32_t kPreviewFailure = 0x80004;

// A preview picture of its own per asset, as wide as its key and 10 high; the assets it is told to
// fail give the error.
class PreviewPictures : public IxModule, public testsupport::PictModuleDouble {
public:
    PreviewPictures() : IxModule(1009) {}
    ~PreviewPictures() override {
        // Entries arise only from the lookup in GetPreviewBitmap past the failure check, so a key
        // listed in failing leaves nothing to release here.
        for (auto &entry : previews)
            entry.second.Release();
    }
    int32_t GetPreviewBitmap(int32_t key, ZTBitMapRef &bitmap) override {
        // Recorded before the failure check, so a refused request counts too: the second test
        // expects 41 and 30 although 30 fails.
        asked.push_back(key);
        // Presence in the map decides, not the stored bool; an entry set to false would fail as
        // well.
        if (failing.count(key))
            return kPreviewFailure;
        // The first request for a key creates an empty reference, later ones find the picture
        // already made.
        ZTBitMapRef &kept = previews[key];
        if (!kept.GetBitMap()) {
            // The width tells the tests which asset is shown: key 12 gives 12 x 10. Candidate keys
            // must therefore be distinct and usable as picture widths.
            const std::vector<uint8_t> png = testsupport::OneColourPng(key, 10);
            kept.Attach(new ZTBitMap);
            if (const int32_t rc = BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &kept))
                return rc;
        }
        // The caller gets the very bitmap the map keeps, not a second decoding of the PNG.
        bitmap.Attach(kept.GetBitMap());
        return 0;
    }

    // Pictures by asset key, made on first request and kept until the module is destroyed.
    std::map<int32_t, ZTBitMapRef> previews;
    // Keys whose preview is refused; a test fills it before DoModal.
    std::map<int32_t, bool> failing;
    // Requested keys in order, repeats included.
    std::vector<int32_t> asked;
};

// The lookup lambda in WithModules captures nothing, so it reaches the fixture's manager through
// this pointer. It is null outside SetUp and TearDown.
IxModuleManager *g_modules = nullptr;
// Copies the current session data and replaces only the module lookup. The lambda reads g_modules
// when called, not when made, so the session member can be built before SetUp sets the pointer.
IxSessionData WithModules() {
    IxSessionData data = IxSessionDataSlot.Get();
    data.moduleManager = [] { return g_modules; };
    return data;
}

using Size = std::pair<int32_t, int32_t>;
// The size of the picture the user sees in the preview; (0, 0) for none.
Size Shown(IWindow *window) {
    InterfacePtr<IInImageViewDataProvider> p(dialoghost::Widget(window, view_dlg_select_replace_vesk_asset::kPreview),
                                             IInImageViewDataProvider::kDefaultIID);
    auto *provider = dynamic_cast<InImageViewDataProvider *>(p.get());
    // A missing widget or provider gives -1, so it cannot pass for an empty preview, which is (0,
    // 0).
    if (!provider)
        return {-1, -1};
    ZTBitMapRef shown;
    provider->GetDisplayedBitmap(shown);
    Size size;
    shown.GetSize(size.first, size.second);
    // The size is read before this point because the local reference gives up the picture here.
    shown.Release();
    shown.Detach();
    return size;
}

// Members are destroyed in reverse order, so pictures goes before modules, and the session and
// alert slots go after both.
class DlgSelectReplaceVeskAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The alert list is shared between tests; without this, the counts would include alerts of
        // an earlier test.
        uitesthooks::Alerts().clear();
        ui.AddViews(ReplaceAssetViewResources());
        // The labels end in a space because the file name and the patterns follow them directly in
        // the expected texts.
        ui.plugin.texts[Dlg::kFileNameLabelId] = u"Image file: ";
        ui.plugin.texts[Dlg::kPatternLabelId] = u"Search pattern(s): ";
        ui.plugin.texts[Dlg::kAssetColumnTextId] = u"Asset";
        ui.plugin.texts[Dlg::kItemTextId] = u"%lu item";
        ui.plugin.texts[Dlg::kItemsTextId] = u"%lu items";
        g_modules = &modules;
        modules.Add(&pictures);
        // The keys are not in the candidates' order.
        ASSERT_EQ(candidates.Add(ZTWString(u"beach_0815.tif"), 41), 0);
        ASSERT_EQ(candidates.Add(ZTWString(u"beach_0815 (2).tif"), 12), 0);
        ASSERT_EQ(candidates.Add(ZTWString(u"beach.eps"), 30), 0);
    }
    void TearDown() override {
        // The manager must let go of pictures while it still exists, as it is a member of the
        // fixture and not a heap object.
        modules.Remove(&pictures);
        g_modules = nullptr;
    }
    // Host errors as text, used as the message when DoModal does not return 0.
    std::string Errors() { return ::testing::PrintToString(hostsim::HostUI::Get().GetErrors()); }

    uidialoghost::UiDialogHost ui;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, WithModules()};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    IxModuleManager modules;
    PreviewPictures pictures;
    LBArray2 candidates;
};

TEST_F(DlgSelectReplaceVeskAssetTest, OneSelectedAssetIsPreviewedSeveralEmptyThePreviewAndOkHandsBackEveryKey) {
    std::u16string fileText, patternText, title;
    Texts rows, selectedAtStart;
    // Each flag starts as the opposite of its expected value, so a step that never ran fails the
    // test.
    bool okAtStart = true, okAfterOne = false, okAfterTwo = false;
    Size atStart, afterOne, afterTwo;
    int32_t okTag = -1, cancelTag = -1, listTag = -1;
    ui.Step([&](IWindow *window) {
        okTag = dialoghost::TagOf(window, kOk);
        cancelTag = dialoghost::TagOf(window, kCancel);
        listTag = dialoghost::TagOf(window, view_dlg_select_replace_vesk_asset::kAssetList);
        Screen screen(window, {view_dlg_select_replace_vesk_asset::kAssetList});
        fileText = uidialoghost::TextOf(window, view_dlg_select_replace_vesk_asset::kFileNameText);
        patternText = uidialoghost::TextOf(window, view_dlg_select_replace_vesk_asset::kPatternText);
        rows = Rows(window, view_dlg_select_replace_vesk_asset::kAssetList);
        selectedAtStart = SelectedRows(window, view_dlg_select_replace_vesk_asset::kAssetList);
        InterfacePtr<IInListBoxDataProvider> list = ListOf(window, view_dlg_select_replace_vesk_asset::kAssetList);
        // Falls back to a question mark when the list or its data is missing, so the title check
        // fails instead of a null being used.
        title =
            list && list->GetListData() ? Str(list->GetListData()->GetColumnTitle(SelectListBoxData::kColumnId)) : u"?";
        okAtStart = Enabled(window, kOk);
        atStart = Shown(window);
        // Rows count from 0: row 1 is "beach_0815 (2).tif" with key 12.
        screen.ClickRow(view_dlg_select_replace_vesk_asset::kAssetList, 1);
        afterOne = Shown(window);
        okAfterOne = Enabled(window, kOk);
        // Adds row 2, key 30, to the selection and keeps row 1.
        screen.CtrlClickRow(view_dlg_select_replace_vesk_asset::kAssetList, 2);
        afterTwo = Shown(window);
        okAfterTwo = Enabled(window, kOk);
        // Clicked last, after everything has been read from the open window.
        dialoghost::Click(window, kOk);
    });
    DlgSelectReplaceVeskAsset dialog;
    // The preselection is not shown: the user picks the asset afresh.
    ASSERT_EQ(dialog.Setup(candidates, KeyArr({30}), ZTWString(u"beach.tif"), ZTWString(u"\"beach*\", \"*0815*\"")), 0);
    ASSERT_EQ(dialog.DoModal(), 0) << Errors();
    EXPECT_EQ(fileText, u"Image file: beach.tif");
    EXPECT_EQ(patternText, u"Search pattern(s): \"beach*\", \"*0815*\"");
    EXPECT_EQ(rows, (Texts{u"beach_0815.tif", u"beach_0815 (2).tif", u"beach.eps"}));
    EXPECT_EQ(title, u"Asset");
    EXPECT_EQ(okTag, Dlg::kButtonTag);
    EXPECT_EQ(cancelTag, Dlg::kButtonTag);
    EXPECT_EQ(listTag, 0) << "only the two buttons are tagged";
    EXPECT_TRUE(selectedAtStart.empty());
    EXPECT_FALSE(okAtStart);
    EXPECT_EQ(atStart, Size(0, 0));
    EXPECT_EQ(afterOne, Size(12, 10)) << "the second row is asset 12";
    EXPECT_TRUE(okAfterOne);
    EXPECT_EQ(afterTwo, Size(0, 0)) << "two assets have no single preview";
    EXPECT_TRUE(okAfterTwo);
    // Selecting the second asset empties the preview without another request, so 30 is absent.
    EXPECT_EQ(pictures.asked, (std::vector<int32_t>{12}));
    EXPECT_EQ(dialog.GetResult(), kOk);
    ZTKeyArr chosen;
    ASSERT_EQ(dialog.GetSelectedKeys(chosen), 0);
    EXPECT_EQ(KeysOf(chosen), (Keys{12, 30}));
    EXPECT_TRUE(uitesthooks::Alerts().empty());
}

// A preview the pictures module cannot give is alerted once; the picture shown before stays, and
// the user can still choose another asset or cancel.
TEST_F(DlgSelectReplaceVeskAssetTest, APreviewThatCannotBeReadIsAlertedAndTheDialogStaysUsable) {
    pictures.failing[30] = true;
    Size afterGood, afterFailed;
    bool okAfterFailed = false;
    size_t alertsAfterFailed = 0;
    ui.Step([&](IWindow *window) {
        Screen screen(window, {view_dlg_select_replace_vesk_asset::kAssetList});
        screen.ClickRow(view_dlg_select_replace_vesk_asset::kAssetList, 0);
        afterGood = Shown(window);
        // A plain click replaces the selection, so asset 30 alone is asked for, and it is refused.
        screen.ClickRow(view_dlg_select_replace_vesk_asset::kAssetList, 2);
        afterFailed = Shown(window);
        okAfterFailed = Enabled(window, kOk);
        alertsAfterFailed = uitesthooks::Alerts().size();
        dialoghost::Click(window, kCancel);
    });
    DlgSelectReplaceVeskAsset dialog;
    ASSERT_EQ(dialog.Setup(candidates, ZTKeyArr(), ZTWString(u"beach.tif"), ZTWString(u"\"beach*\"")), 0);
    ASSERT_EQ(dialog.DoModal(), 0) << Errors();
    EXPECT_EQ(afterGood, Size(41, 10));
    EXPECT_EQ(afterFailed, Size(41, 10)) << "a failed preview shows nothing new";
    // OK depends on the selection, not on whether its preview could be read.
    EXPECT_TRUE(okAfterFailed);
    EXPECT_EQ(alertsAfterFailed, 1u);
    EXPECT_EQ(pictures.asked, (std::vector<int32_t>{41, 30}));
    EXPECT_EQ(dialog.GetResult(), kCancel);
}

// The window keeps to its limits, and the list and the preview follow its size.
TEST_F(DlgSelectReplaceVeskAssetTest, TheListAndThePreviewFollowTheWindowsSizeWithinItsLimits) {
    PMRect list, preview, window0;
    ui.Step([&](IWindow *window) {
        EXPECT_TRUE(hostsim::user::Resize(window, 800, 500));
        // Both frames are taken before the second resize, which would change them.
        list = uidialoghost::Frame(window, view_dlg_select_replace_vesk_asset::kAssetList);
        preview = uidialoghost::Frame(window, view_dlg_select_replace_vesk_asset::kPreview);
        EXPECT_TRUE(hostsim::user::Resize(window, 100, 100));
        window0 = uidialoghost::WindowFrame(window);
        dialoghost::Click(window, kCancel);
    });
    DlgSelectReplaceVeskAsset dialog;
    ASSERT_EQ(dialog.Setup(candidates, ZTKeyArr(), ZTWString(u"beach.tif"), ZTWString()), 0);
    ASSERT_EQ(dialog.DoModal(), 0) << Errors();
    // Frames are left, top, right, bottom. The bottom is 500 - 60 = 440 and the width 290 - 15 =
    // 275; the preview's right edge is 799 - 15 = 784.
    EXPECT_EQ(list, PMRect(15, 70, 290, 440)) << "its width kept, 60 left below it";
    // The window hears of a width one less than the user's 800.
    EXPECT_EQ(preview, PMRect(300, 70, 784, 440)) << "15 to the right, 60 below";
    // The user asked for 100 x 100; the window stops at 500 x 350.
    EXPECT_EQ(window0.Width(), 500);
    EXPECT_EQ(window0.Height(), 350);
}

} // namespace dlg_select_replace_asset_test
