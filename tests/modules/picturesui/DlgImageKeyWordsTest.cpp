// The keywords dialog on the demo database in the headless host: the asset types it offers for
// an asset without a type (those of the chosen project type, all of them for a project type
// without any), and the chosen keywords shown in the offer's order with those outside it after.
#include "modules/picturesui/dialogs/DlgImageKeyWords.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "ix/core/IxAlert.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "modules/picturesui/dialogs/ImageDialogViews.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/Utf8.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dlg_image_keywords_test {

using vesk::modPict::DlgImageKeyWords;

// The popup's entries after the leading "<Common keywords>".
std::vector<std::string> TypesAfterCommon(IWindow *window, WidgetID id) {
    std::vector<std::string> out;
    InterfacePtr<IStringListControlData> items(hostsim::user::Find(window, id), IStringListControlData::kDefaultIID);
    for (int32_t i = 1; items && i < items->Length(); ++i)
        out.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
    return out;
}

std::vector<std::string> Drawn(IWindow *window, WidgetID id) {
    std::vector<std::string> out;
    for (const std::u16string &text : hostsim::user::DrawnTexts(window, id))
        out.push_back(psys::Utf16ToUtf8(text));
    return out;
}

bool Holds(const std::vector<std::string> &list, const char *entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

class DlgImageKeyWordsTest : public picturetest::ConnectorSession {
protected:
    void SetUp() override {
        ConnectorSession::SetUp();
        if (HasFatalFailure())
            return;
        // A sketch type no project type lists, the product photo assigned to the flyer; three
        // keywords without asset type and one of the product photo.
        Sql("INSERT INTO bty (btykeyi, btybezc, btyarcs, btyprts, btyfprs) VALUES (15200901, 'Zz sketch', 0, 0, 0)");
        Sql("DELETE FROM bkz WHERE bkzbtykeyi = 31 OR bkzktykeyi = 1");
        Sql("INSERT INTO bkz (bkzbtykeyi, bkzktykeyi) VALUES (31, 1)");
        Sql("INSERT INTO slw (slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc) VALUES "
            "(15200911, 0, 0, 0, 'zz apple'), (15200912, 0, 0, 0, 'Zz birch'), (15200913, 0, 0, 0, 'zz cedar'), "
            "(15200914, 0, 0, 31, 'Zz copper')");
        ASSERT_EQ(ImageTypeMgr(factory).LoadImageTypes(), 0) << log.All();
        uitesthooks::Alerts().clear();
    }

    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{ImageDialogViewResources()}};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
};

TEST_F(DlgImageKeyWordsTest, AnAssetWithoutTypeIsOfferedTheTypesOfTheChosenProjectType) {
    LBArray2 projectTypes;
    ASSERT_EQ(projectTypes.Add(ZTWString(u"Flyer"), 1), 0);
    ASSERT_EQ(projectTypes.Add(ZTWString(u"Catalogue without types"), 15200950), 0);
    DlgImageKeyWords dialog;
    ASSERT_EQ(dialog.Setup(factory, ZTKeyArr(), projectTypes, 0, 0, 0, 0), 0) << log.All();
    std::vector<std::string> common, flyer, withoutTypes, offered;
    ui.Step([&](IWindow *window) {
        common = TypesAfterCommon(window, view_image_key_words::kAssetTypePopup);
        // The popup lists "<Common keywords>", "Catalogue without types", "Flyer".
        EXPECT_TRUE(hostsim::user::Choose(window, view_image_key_words::kProjectTypePopup, 2));
        flyer = TypesAfterCommon(window, view_image_key_words::kAssetTypePopup);
        // The flyer's type chosen offers its keywords; another project type goes back to the
        // keywords without asset type.
        EXPECT_TRUE(hostsim::user::Choose(window, view_image_key_words::kAssetTypePopup, 1));
        offered = Drawn(window, view_image_key_words::kPanel);
        EXPECT_TRUE(hostsim::user::Choose(window, view_image_key_words::kProjectTypePopup, 1));
        withoutTypes = TypesAfterCommon(window, view_image_key_words::kAssetTypePopup);
        const std::vector<std::string> back = Drawn(window, view_image_key_words::kPanel);
        EXPECT_TRUE(Holds(back, "zz apple") && !Holds(back, "Zz copper")) << ::testing::PrintToString(back);
        hostsim::user::Click(window, uitesthooks::kCancel);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    // Under no project type, the types no project type lists.
    EXPECT_TRUE(Holds(common, "Zz sketch")) << ::testing::PrintToString(common);
    EXPECT_FALSE(Holds(common, "Product photo")) << ::testing::PrintToString(common);
    EXPECT_EQ(flyer, std::vector<std::string>{"Product photo"});
    EXPECT_TRUE(Holds(offered, "Zz copper") && !Holds(offered, "zz apple")) << ::testing::PrintToString(offered);
    // A project type with no assigned type offers every type.
    EXPECT_TRUE(Holds(withoutTypes, "Zz sketch") && Holds(withoutTypes, "Product photo"))
        << ::testing::PrintToString(withoutTypes);
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

TEST_F(DlgImageKeyWordsTest, ChosenKeywordsFollowTheOffersOrderAndThoseOutsideItComeAfter) {
    // The asset has cedar, copper (of another asset type) and apple, in this order.
    ZTKeyArr current;
    for (int32_t key : {15200913, 15200914, 15200911})
        ASSERT_EQ(current.Add(key), 0);
    DlgImageKeyWords dialog;
    ASSERT_EQ(dialog.Setup(factory, current, LBArray2(), 0, 0, 0, 0), 0) << log.All();
    std::vector<std::string> shown, afterChoice;
    ui.Step([&](IWindow *window) {
        shown = Drawn(window, view_image_key_words::kChosen);
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window, view_image_key_words::kPanel, u"Zz birch"));
        EXPECT_TRUE(hostsim::user::Click(window, view_image_key_words::kButton));
        afterChoice = Drawn(window, view_image_key_words::kChosen);
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"zz apple", "zz cedar", "Zz copper"}));
    EXPECT_EQ(afterChoice, (std::vector<std::string>{"zz apple", "Zz birch", "zz cedar", "Zz copper"}));
    // What is handed back keeps the order of choosing.
    ZTKeyArr keys;
    ZTWString words;
    ASSERT_EQ(dialog.GetChosenKeywords(keys, words), 0);
    ASSERT_EQ(keys.GetCount(), 4);
    EXPECT_EQ(keys.GetAt(3), 15200912);
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

} // namespace dlg_image_keywords_test
