// The common dialogs' own text blocks as the module's resources hold them, each text in German and
// English (English where only that is given), and the dialogs labelled from them in the language
// the texts are read in.
#include "app/ui/DlgLocalGlobal.h"
#include "app/ui/DlgPassword.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"
#include "tests/app/ui/UiDialogHost.h"

#include <gtest/gtest.h>

#include <string>

namespace common_dialog_texts_test {

constexpr int32_t kGerman = 2;
constexpr int32_t kEnglish = 3;
constexpr int32_t kDialogTexts = 30011;

constexpr int32_t Key(int32_t block, int32_t id) {
    return (block << 16) | id;
}

class CommonDialogTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ZTSetDefaultTextLanguages(languages), 0);
        ASSERT_EQ(ZTLoadTextResource(provider, languages, kDialogTexts), 0);
    }
    // The text of the language; an absent German text falls back to the English one, as the
    // application's text handler reads it.
    std::u16string Text(int32_t language, int32_t key) {
        ZTWString text;
        if (provider.GetText(language, key, text) != 0 && language != kEnglish)
            (void)provider.GetText(kEnglish, key, text);
        return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
    }

    LBArray2 languages;
    ZTTextProvider provider;
};

TEST_F(CommonDialogTextsTest, EachDialogsBlockHoldsItsTextsInBothLanguages) {
    const struct {
        int32_t block, id;
        const char16_t *english, *german;
    } texts[] = {
        {103, 1, u"Edit", u"Bearbeiten"},
        {104, 1, u"Login", u"Anmelden"},
        {104, 3, u"Password...", u"Passwort..."},
        {104, 6, u"Version", u"Version"},
        {104, 7, u"Name", u"Name"},
        {104, 8, u"Password", u"Passwort"},
        {104, 9, u"Configuration", u"Konfiguration"},
        {104, 10, u"Perspective", u"Ansicht"},
        {104, 11, u"Settings...", u"Einstell. ..."},
        {120, 1, u"Delete component", u"Delete component"},
        {120, 2, u"From all project variants", u"Alle Projektvarianten"},
        {120, 3, u"From current variant only", u"Nur aktuelle Projektvariante"},
        {137, 1, u"Select", u"Auswählen"},
        {156, 1, u"Change Password", u"Passwort ändern"},
        {156, 2, u"New password", u"Neues Passwort"},
        {156, 4, u"Confirmation", u"Bestätigung"},
        {169, 1, u"Edit", u"Edit"},
        {188, 1, u"VESK", u"VESK"},
        {188, 3, u"<< Details", u"<< Details"},
    };
    for (const auto &t : texts) {
        SCOPED_TRACE(std::to_string(t.block) + ", " + std::to_string(t.id));
        EXPECT_EQ(Text(kEnglish, Key(t.block, t.id)), t.english);
        EXPECT_EQ(Text(kGerman, Key(t.block, t.id)), t.german);
    }
}

// The dialogs take their labels from the texts, not from their layouts: in German the choice of
// project variants and the password labels read as the German texts say.
TEST_F(CommonDialogTextsTest, TheDialogsAreLabelledFromTheirTextsInTheLanguageRead) {
    uidialoghost::AppDialogHost ui;
    for (int32_t key : {Key(120, 2), Key(120, 3), Key(156, 2), Key(156, 4)})
        ui.app.texts[key] = Text(kGerman, key);

    std::u16string all, current;
    ui.Step([&](IWindow *window) {
        all = uidialoghost::TextOf(window, view_dlg_local_global::kAllVariants);
        current = uidialoghost::TextOf(window, view_dlg_local_global::kCurrentVariant);
        hostsim::user::Click(window, 0x603);
    });
    DlgLocalGlobal choice;
    choice.SetFlags(1 | 2 | 0x100);
    ASSERT_EQ(choice.DoModal(), 0);
    EXPECT_EQ(all, u"Alle Projektvarianten");
    EXPECT_EQ(current, u"Nur aktuelle Projektvariante");

    std::u16string newLabel, confirmationLabel;
    ui.Step([&](IWindow *window) {
        newLabel = uidialoghost::TextOf(window, 0xAD515);
        confirmationLabel = uidialoghost::TextOf(window, 0xAD517);
        hostsim::user::Click(window, 0x603);
    });
    DlgPassword password(ui.app);
    ASSERT_EQ(password.DoModal(), 0);
    EXPECT_EQ(newLabel, u"Neues Passwort");
    EXPECT_EQ(confirmationLabel, u"Bestätigung");
}

} // namespace common_dialog_texts_test
