// The small generic dialogs in the headless host: the text and number editor, and the choice
// between all project variants and the current one with its remembered setting in the INI section
// "DlgLocalGlobal".
#include "app/ui/DlgAbout.h"
#include "app/ui/DlgEditMultyText.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DlgLocalGlobal.h"
#include "app/ui/DlgSelectPopup.h"
#include "app/ui/DlgTwoCheckBoxes.h"
#include "app/ui/DlgTwoRadioButtons.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "ix/core/IxAlert.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace small_dialogs_test {

using uidialoghost::Click;
using uidialoghost::Enabled;
using uidialoghost::TextOf;
using uitesthooks::Alerts;
using uitesthooks::kCancel;
using uitesthooks::kOk;
using uitesthooks::RecordAlert;
using uitesthooks::Settings;

class SmallDialogsTest : public ::testing::Test {
protected:
    // The order matters: the settings are built on the INI file, which lies in the temporary
    // folder, and the shared pointer is set once they exist. The alert record is shared between
    // tests and has to be emptied for each one.
    void SetUp() override {
        Alerts().clear();
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        settings = std::make_unique<UiIniConfig>(*ini);
        uitesthooks::SettingsInUse() = settings.get();
    }
    // Runs before the members are destroyed, so the shared pointer is cleared while the settings
    // still exist and never points to a dead object.
    void TearDown() override { uitesthooks::SettingsInUse() = nullptr; }
    // The section is a state of the INI object and not an argument, so it is set before each read.
    // A missing key gives an empty text.
    std::string Remembered(const char *section, const char *key) {
        ini->m_section = ZTString(section);
        ZTString value;
        ini->GetString(key, value, "");
        return value.GetText();
    }
    // SetString reports success with a value other than 0, unlike the Add and DoModal calls here,
    // where 0 is success.
    void Remember(const char *section, const char *key, const char *value) {
        ini->m_section = ZTString(section);
        ASSERT_NE(ini->SetString(key, value), 0);
    }

    uidialoghost::UiDialogHost host;
    testsupport::TempFolder folder{"vesk-small-dialogs"};
    // Declared before the settings that are built on it, so it is destroyed after them.
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<UiIniConfig> settings;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &Settings};
};

// Needs no dialog and no host, since the three functions under test are static and work on texts
// alone.
TEST(DlgEditTextNumberTest, TheUnitIsCutOffAndAPointOrACommaSeparatesTheDecimals) {
    // The format carries both the number's placeholder and the unit. The unit is what remains
    // after the placeholder with the blanks around it removed, so " %ld pt " gives "pt".
    const ZTWString format(u"%.2f mm");
    EXPECT_TRUE(DlgEditText::UnitOfFormat(format).EqualsText(u"mm"));
    EXPECT_TRUE(DlgEditText::UnitOfFormat(ZTWString(u" %ld pt ")).EqualsText(u"pt"));
    // The unit may be missing, as in "12", or follow without a blank, as in " -3,25mm ". A text
    // without a number, a second separator, another unit or the unit given twice is refused with
    // 0x7005A.
    struct Case {
        const char16_t *input;
        int32_t rc;
        double value;
    } cases[] = {
        {u"7,5 mm", 0, 7.5},       {u"7.5 mm", 0, 7.5},   {u"12", 0, 12},
        {u" -3,25mm ", 0, -3.25},  {u"x mm", 0x7005A, 0}, {u" mm", 0x7005A, 0},
        {u"1,2,3 mm", 0x7005A, 0}, {u"7 cm", 0x7005A, 0}, {u"7,5 mm mm", 0x7005A, 0},
    };
    for (const Case &c : cases) {
        // Starts at a value no case expects, so a parse that reports success without storing a
        // number is noticed.
        double value = -99;
        EXPECT_EQ(DlgEditText::ParseNumber(ZTWString(c.input), format, value), c.rc)
            << testsupport::Narrow(ZTWString(c.input));
        if (c.rc == 0) {
            EXPECT_DOUBLE_EQ(value, c.value) << testsupport::Narrow(ZTWString(c.input));
        }
    }
    // A whole number drops the decimals the format asks for: 5 with "%.2f mm" becomes "5 mm",
    // while 7.5 keeps both places as "7.50 mm". The integer formats accept the double as well.
    struct Shown {
        const char16_t *format;
        double value;
        const char16_t *text;
    } shown[] = {{u"%.2f mm", 5, u"5 mm"}, {u"%.2f mm", 7.5, u"7.50 mm"}, {u"%d pt", 3, u"3 pt"}, {u"%ld", 12, u"12"}};
    for (const Shown &s : shown)
        EXPECT_TRUE(DlgEditText::FormatNumber(ZTWString(s.format), s.value).EqualsText(s.text))
            << testsupport::Narrow(DlgEditText::FormatNumber(ZTWString(s.format), s.value));
}

TEST_F(SmallDialogsTest, TheNumberEditorShowsWholeNumbersWithoutDecimalsAndReadsADecimalComma) {
    std::u16string shown;
    // Both flags start at the opposite of what is expected, so a step that never ran can't pass.
    // The other tests here preset their flags in the same way.
    bool okWithLetters = true, okWithComma = false;
    // The step is only handed over here and runs while DoModal has the window open. It captures by
    // reference, so the variables have to live until DoModal returns, and the checks belong after
    // that call.
    host.Step([&](IWindow *window) {
        shown = TextOf(window, view_dlg_edit_text::kEdit);
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"x mm");
        okWithLetters = Enabled(window, kOk);
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"7,5 mm");
        okWithComma = Enabled(window, kOk);
        Click(window, kOk);
    });
    DlgEditText dialog(DlgEditText::kNumberMode);
    // In number mode the text member carries the format, and the value goes in and comes back
    // through the number member.
    dialog.text = ZTWString(u"%.2f mm");
    dialog.number = 5;
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(shown, u"5 mm");
    EXPECT_FALSE(okWithLetters);
    EXPECT_TRUE(okWithComma);
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    // The comma typed as "7,5 mm" was read as the decimal separator.
    EXPECT_DOUBLE_EQ(dialog.number, 7.5);
}

TEST_F(SmallDialogsTest, TheTextEditorRefusesForbiddenTextsAndKeepsToItsLengths) {
    // With lengths from 3 to 6, the empty text and "ab" are too short. "abcdefg" is cut to
    // "abcdef" while typing and so stays valid. The forbidden "Taken" is compared with its case,
    // which lets "taken" through.
    struct Case {
        std::u16string text;
        bool ok;
    } cases[] = {{u"", false},
                 {u"ab", false},
                 {u"abc", true},
                 {u"abcdef", true},
                 {u"abcdefg", true} /* the edit keeps six */,
                 {u"Taken", false},
                 {u"taken", true}};
    std::vector<bool> enabled;
    host.Step([&](IWindow *window) {
        // All texts are typed into one open dialog, so OK has to follow every change in both
        // directions, for example off again at "Taken" after it was on.
        for (const Case &c : cases) {
            hostsim::user::Type(window, view_dlg_edit_text::kEdit, c.text);
            enabled.push_back(Enabled(window, kOk));
        }
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Fresh");
        Click(window, kOk);
    });
    DlgEditText dialog(DlgEditText::kTextMode);
    dialog.text = ZTWString(u"Old");
    dialog.minLength = 3;
    ASSERT_EQ(dialog.forbidden.Add(ZTWString(u"Taken"), 1), 0);
    dialog.maxLength = 6;
    ASSERT_EQ(dialog.DoModal(), 0);
    // Ends the test if the step did not run to its end, because the loop below reads the table by
    // the same index.
    ASSERT_EQ(enabled.size(), std::size(cases));
    for (size_t i = 0; i < enabled.size(); ++i)
        EXPECT_EQ(enabled[i], cases[i].ok) << testsupport::Narrow(ZTWString(cases[i].text.c_str()));
    EXPECT_TRUE(dialog.text.EqualsText(u"Fresh"));
}

TEST_F(SmallDialogsTest, LocalGlobalPreselectsTheRememberedChoiceCancelsOnEnterAndRemembersTheNewOne) {
    // The value "y" stands for the current variant and "n" for all variants, as the preselection
    // and the value written at the end of this test show.
    Remember("DlgLocalGlobal", "CatalogVariant", "y");
    bool currentPreselected = false, allEnabled = false;
    host.Step([&](IWindow *window) {
        // If the widget has no such interface, the pointer is empty and the flag becomes false, so
        // the test fails instead of crashing.
        InterfacePtr<ITriStateControlData> current(dialoghost::Widget(window, view_dlg_local_global::kCurrentVariant),
                                                   ITriStateControlData::kDefaultIID);
        currentPreselected = current && current->IsSelected();
        allEnabled = Enabled(window, view_dlg_local_global::kAllVariants);
        // Cancel is the default button of this dialog, so Enter leaves it without taking over the
        // preselected choice.
        hostsim::user::PressDefault(window);
    });
    {
        DlgLocalGlobal cancelled;
        // The flags say which choices are allowed, 1 for all variants and 2 for the current one.
        // After OK the same flags hold the choice made, so the caller reads 1 below.
        cancelled.SetFlags(1 | 2 | 4);
        ASSERT_EQ(cancelled.DoModal(), 0);
        EXPECT_TRUE(currentPreselected);
        EXPECT_TRUE(allEnabled);
        EXPECT_EQ(cancelled.GetResult(), cancelled.GetCancelButtonId()) << "Enter cancels";
    }

    host.Step([&](IWindow *window) {
        Click(window, view_dlg_local_global::kAllVariants);
        Click(window, kOk);
    });
    // A new object with the flags set again, since DoModal uses them both for input and for the
    // answer.
    DlgLocalGlobal dialog;
    dialog.SetFlags(1 | 2 | 4);
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_EQ(dialog.GetFlags(), 1);
    // The setting was "y" before, so "n" proves that OK wrote the new choice.
    EXPECT_EQ(Remembered("DlgLocalGlobal", "CatalogVariant"), "n");
}

// Mended: a remembered choice the caller does not allow is not selected, so OK cannot return it.
TEST_F(SmallDialogsTest, LocalGlobalWithOnlyTheCurrentVariantAllowedReturnsItWhateverWasRemembered) {
    Remember("DlgLocalGlobal", "CatalogVariant", "n");
    bool allEnabled = true;
    host.Step([&](IWindow *window) {
        allEnabled = Enabled(window, view_dlg_local_global::kAllVariants);
        // No choice is clicked first. OK works because the current variant, the only one allowed,
        // is already selected despite the remembered "n".
        Click(window, kOk);
    });
    DlgLocalGlobal dialog;
    dialog.SetFlags(2);
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_FALSE(allEnabled);
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_EQ(dialog.GetFlags(), 2);
}

TEST_F(SmallDialogsTest, LocalGlobalWithoutPresetSelectsNothingAndLeavesTheSettingAlone) {
    Remember("DlgLocalGlobal", "CatalogVariant", "y");
    bool okBefore = true, okAfter = false;
    host.Step([&](IWindow *window) {
        // Nothing is selected although "y" is remembered, so OK stays off until the user picks one
        // of the two.
        okBefore = Enabled(window, kOk);
        Click(window, view_dlg_local_global::kAllVariants);
        okAfter = Enabled(window, kOk);
        Click(window, kOk);
    });
    DlgLocalGlobal dialog;
    // Passes 0x100 in place of the 4 used by the tests above: the remembered choice is then
    // neither preselected nor overwritten.
    dialog.SetFlags(0x100 | 1 | 2);
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_FALSE(okBefore);
    EXPECT_TRUE(okAfter);
    EXPECT_EQ(dialog.GetFlags(), 1);
    // The user chose all variants, which would have been stored as "n".
    EXPECT_EQ(Remembered("DlgLocalGlobal", "CatalogVariant"), "y");
}

TEST_F(SmallDialogsTest, TwoCheckBoxesNeedOneTickCancelOnEnterAndADisabledBoxAnswersNothing) {
    bool firstTicked = true, firstEnabled = true, okWithNone = true, okWithSecond = false;
    host.Step([&](IWindow *window) {
        InterfacePtr<ITriStateControlData> first(dialoghost::Widget(window, view_dlg_two_check_boxes::kFirst),
                                                 ITriStateControlData::kDefaultIID);
        firstTicked = first && first->IsSelected();
        firstEnabled = Enabled(window, view_dlg_two_check_boxes::kFirst);
        // The first box was given a value of 1 but is disabled and therefore not ticked, so no
        // tick counts and OK is off.
        okWithNone = Enabled(window, kOk);
        Click(window, view_dlg_two_check_boxes::kSecond);
        okWithSecond = Enabled(window, kOk);
        hostsim::user::PressDefault(window);
    });
    {
        // Lives in its own block so that it is gone before the second dialog of the same kind is
        // made.
        DlgTwoCheckBoxes dialog(-1);
        dialog.SetTexts(0x20004, 0x20005);
        dialog.firstValue = 1;
        dialog.firstEnabled = 0;
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(dialog.GetResult(), dialog.GetCancelButtonId()) << "Enter cancels";
    }
    EXPECT_FALSE(firstTicked) << "a disabled box is not ticked";
    EXPECT_FALSE(firstEnabled);
    EXPECT_FALSE(okWithNone);
    EXPECT_TRUE(okWithSecond);

    host.Step([&](IWindow *window) {
        Click(window, view_dlg_two_check_boxes::kSecond);
        Click(window, kOk);
    });
    DlgTwoCheckBoxes dialog(-1);
    dialog.SetTexts(0x20004, 0x20005);
    dialog.firstValue = 1;
    dialog.firstEnabled = 0;
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    // The caller passed 1, and OK turns it into 0 because the box is disabled. A caller can't
    // expect the value it gave to come back.
    EXPECT_EQ(dialog.firstValue, 0);
    EXPECT_EQ(dialog.secondValue, 1);
}

TEST_F(SmallDialogsTest, TwoRadioButtonsStartFromTheSelectionAndAnswerTheChosenOne) {
    // A selection of 1 or 2 names the button that stands selected at the start, and OK is on at
    // once. With 0 none is selected, and OK comes on only after the click.
    struct Case {
        int16_t given;
        WidgetID clicked; // 0: none
        bool okAtStart;
        int16_t answer;
    } cases[] = {{1, 0, true, 1},
                 {2, view_dlg_two_radio_buttons::kFirst, true, 1},
                 {0, view_dlg_two_radio_buttons::kSecond, false, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given);
        bool okAtStart = !c.okAtStart;
        host.Step([&](IWindow *window) {
            okAtStart = Enabled(window, kOk);
            // The first case clicks no button, so its answer is the selection it was given.
            if (c.clicked)
                Click(window, c.clicked);
            Click(window, kOk);
        });
        DlgTwoRadioButtons dialog(-1);
        dialog.selection = c.given;
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(okAtStart, c.okAtStart);
        EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
        EXPECT_EQ(dialog.selection, c.answer);
    }
}

// A key no entry has becomes the first entry's, which stands selected; OK needs a change unless
// that is allowed.
TEST_F(SmallDialogsTest, SelectPopupTakesTheFirstEntryForAnUnknownKeyAndOkNeedsAChangeUnlessAllowed) {
    // An ASSERT leaves only this lambda, not the test that calls it.
    const auto fill = [](DlgSelectPopup &dialog) {
        ASSERT_EQ(dialog.entries.Add(ZTWString(u"Print"), 10), 0);
        ASSERT_EQ(dialog.entries.Add(ZTWString(u"Internet"), 20), 0);
        ASSERT_EQ(dialog.entries.Add(ZTWString(u"Both"), 30), 0);
    };
    // The unknown key 99 turns into 10, the key of the first entry. In the second case OK is off
    // and the dialog is cancelled, yet the answer is still 10, so the replacement reaches the
    // caller without OK. Choosing row 1 gives 20, and row 2 gives 30.
    struct Case {
        int32_t key;
        int32_t allowUnchanged;
        int32_t choose; // the popup's row, -1: no change
        bool okAtStart;
        int32_t answer;
    } cases[] = {{99, 1, -1, true, 10}, {99, 0, -1, false, 10}, {99, 0, 1, false, 20},
                 {20, 0, 2, false, 30}, {20, 0, -1, false, 20}, {20, 1, -1, true, 20}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + "/" + std::to_string(c.allowUnchanged));
        bool okAtStart = !c.okAtStart;
        host.Step([&](IWindow *window) {
            okAtStart = Enabled(window, kOk);
            if (c.choose >= 0)
                hostsim::user::Choose(window, view_dlg_select_popup::kPopup, c.choose);
            // Where OK is off, Cancel has to end the dialog, or DoModal would not come back.
            if (Enabled(window, kOk))
                Click(window, kOk);
            else
                Click(window, kCancel);
        });
        DlgSelectPopup dialog;
        fill(dialog);
        dialog.selectedKey = c.key;
        dialog.allowUnchanged = c.allowUnchanged;
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(okAtStart, c.okAtStart);
        EXPECT_EQ(dialog.selectedKey, c.answer);
    }
    // The options lock the popup and keep OK off.
    bool popupEnabled = true, okEnabled = true;
    host.Step([&](IWindow *window) {
        popupEnabled = Enabled(window, view_dlg_select_popup::kPopup);
        okEnabled = Enabled(window, kOk);
        Click(window, kCancel);
    });
    DlgSelectPopup locked;
    fill(locked);
    // Unchanged entries are allowed here, so OK would be on by itself and only kOptionNoOk can be
    // what turns it off.
    locked.allowUnchanged = 1;
    locked.SetOption(DlgSelectPopup::kOptionLocked, 1);
    locked.SetOption(DlgSelectPopup::kOptionNoOk, 1);
    EXPECT_EQ(locked.HasOption(DlgSelectPopup::kOptionNoOk), 1);
    ASSERT_EQ(locked.DoModal(), 0);
    EXPECT_FALSE(popupEnabled);
    EXPECT_FALSE(okEnabled);
}

// Without a login the version service is not asked: its line is hidden, the rest shows.
TEST(DlgAboutTest, TheBoxShowsVersionAndRevisionAndHidesAnUnknownServerVersion) {
    // Uses the host with the application instead of the fixture, because the dialog is built on
    // the application object.
    uidialoghost::AppDialogHost ui;
    std::u16string version, revision;
    bool serverShown = true, revisionShown = false;
    ui.Step([&](IWindow *window) {
        version = TextOf(window, view_dlg_about::kVersion);
        revision = TextOf(window, view_dlg_about::kRevision);
        // The text of a widget doesn't tell whether it can be seen, so visibility is read
        // separately.
        revisionShown = uidialoghost::Shown(window, view_dlg_about::kRevision);
        serverShown = uidialoghost::Shown(window, view_dlg_about::kServerVersion);
        Click(window, kOk);
    });
    DlgAbout dialog(ui.app);
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_EQ(version, u"4.13.1.226");
    EXPECT_EQ(revision, u"Revision: 13 (10-06-04)");
    EXPECT_TRUE(revisionShown);
    EXPECT_FALSE(serverShown);
}

TEST_F(SmallDialogsTest, TheBlockEditorKeepsToItsLimitAndReadOnlyOffersOkAlone) {
    bool okAtLimit = false;
    host.Step([&](IWindow *window) {
        // Eight characters, the line break and eight more make 17, exactly the limit set below.
        // The break counts as one character, and OK is still offered at the limit itself.
        hostsim::user::Type(window, view_dlg_edit_multy_text::kEdit, u"line one\rline two");
        okAtLimit = Enabled(window, kOk);
        Click(window, kOk);
    });
    {
        // Ended before the next one is made: a window id stands for one dialog object at a time.
        DlgEditMultyText editor;
        editor.text = ZTWString(u"old");
        editor.maxLength = 17;
        ASSERT_EQ(editor.DoModal(), 0);
        EXPECT_TRUE(okAtLimit);
        // The break comes back as the single "\r" that was typed.
        EXPECT_TRUE(editor.text.EqualsText(u"line one\rline two"));
    }

    bool cancelShown = true;
    std::u16string shown;
    host.Step([&](IWindow *window) {
        cancelShown = uidialoghost::Shown(window, kCancel);
        shown = TextOf(window, view_dlg_edit_multy_text::kEdit);
        Click(window, kOk);
    });
    DlgEditMultyText viewer;
    viewer.text = ZTWString(u"read me");
    // Read-only hides Cancel and leaves OK as the button that closes the window.
    viewer.readOnly = 1;
    ASSERT_EQ(viewer.DoModal(), 0);
    EXPECT_FALSE(cancelShown);
    EXPECT_EQ(shown, u"read me");
    EXPECT_TRUE(viewer.text.EqualsText(u"read me")) << "OK returns the text unchanged";
}

} // namespace small_dialogs_test
