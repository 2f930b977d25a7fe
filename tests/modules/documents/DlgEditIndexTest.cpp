// The catchword edit dialog on the headless host with a copy of the demo database: the grid of
// the variant types' names, OK only once every name is set and one changed, "In all variants",
// and the rows handed back after OK with "-" for a name left empty.
#include "tests/modules/documents/ResourceTexts.h"
#include "modules/documents/catchwords/DlgEditIndex.h"

#include "datamodel/cwoData.h"
#include "modules/documents/catchwords/EditIndexListData.h"
#include "platform/sys/Utf8.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_edit_index_test {

using uidialoghost::Click;
using uidialoghost::Enabled;

constexpr int32_t kType = 12980, kGerman = 12981, kPlain = 12982, kSwiss = 12983;
constexpr WidgetID kOk = 0x602;

class DlgEditIndexTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtbezc) VALUES (" + std::to_string(kGerman) + ", " +
            std::to_string(kType) + ", 'German'), (" + std::to_string(kPlain) + ", " + std::to_string(kType) +
            ", 'Plain'), (" + std::to_string(kSwiss) + ", " + std::to_string(kType) + ", 'Swiss');");
        ui.app.factory = &factory;
    }
    // The rows of a catchword in the three variant types.
    static void Rows(ZTObjArr &out, std::initializer_list<const char16_t *> names) {
        out.Reset(0);
        int32_t kvt[] = {kGerman, kPlain, kSwiss};
        int32_t i = 0;
        for (const char16_t *name : names) {
            cwoData row;
            row.cwokeyi = 55;
            row.cwoktykeyi = kType;
            row.cwokvtkeyi = kvt[i++];
            row.cwobezc = ZTWString(name);
            EXPECT_EQ(out.Add(row), 0);
        }
    }
    static std::vector<std::string> Names(const ZTObjArr &rows) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const ZTWString &name = static_cast<const cwoData *>(rows.GetAt(i))->cwobezc;
            out.push_back(psys::Utf16ToUtf8(std::u16string(name.GetText(), size_t(name.GetLength()))));
        }
        return out;
    }

    uidialoghost::AppDialogHost ui{EditIndexDialogViewResources()};
};

// A new catchword: OK waits for a name; one typed name fills the two empty rows with "-"; after
// OK the dialog's rows carry the names.
TEST_F(DlgEditIndexTest, ANewCatchwordNeedsANameAndTheOtherRowsTakeADash) {
    DlgEditIndex dialog(&ui.app);
    Rows(dialog.rows, {u"", u"", u""});
    bool okBefore = true, okAfter = false;
    std::vector<std::string> shown;
    ui.Step([&](IWindow *window) {
        okBefore = Enabled(window, kOk);
        EditIndexListData *grid = dialog.GetGridData();
        ASSERT_NE(grid, nullptr);
        for (int32_t i = 0; i < grid->GetRowCount(); ++i) {
            const ZTWString type = grid->GetCellText(EditIndexListData::kTypeColumn, i);
            shown.push_back(psys::Utf16ToUtf8(std::u16string(type.GetText(), size_t(type.GetLength()))));
        }
        EXPECT_EQ(grid->SetCellText(EditIndexListData::kNameColumn, 1, ZTWString(u"Birne")), 0);
        dialog.UpdateControls();
        okAfter = Enabled(window, kOk);
        Click(window, kOk);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_FALSE(okBefore);
    EXPECT_TRUE(okAfter);
    EXPECT_EQ(shown, (std::vector<std::string>{"German", "Plain", "Swiss"}));
    EXPECT_EQ(dialog.GetResult(), int32_t(kOk));
    EXPECT_EQ(Names(dialog.rows), (std::vector<std::string>{"-", "Birne", "-"}));
}

// Editing: unchanged names keep OK off, a cleared name too; "In all variants" copies the first
// row's name everywhere; Cancel keeps the rows handed in.
TEST_F(DlgEditIndexTest, EditingNeedsAChangeAndAllVariantsCopiesTheFirstName) {
    resourcetexts::Use(ui.app.texts, {DlgEditIndex::kTextAllVariants});
    DlgEditIndex dialog(&ui.app);
    dialog.titleTextId = DlgEditIndex::kTextEdit;
    Rows(dialog.rows, {u"Apfel", u"Apple", u"Öpfel"});
    bool okUnchanged = true, okCleared = true, okCopied = false;
    std::vector<std::string> copied;
    std::string label;
    ui.Step([&](IWindow *window) {
        EditIndexListData *grid = dialog.GetGridData();
        ASSERT_NE(grid, nullptr);
        okUnchanged = Enabled(window, kOk);
        label = psys::Utf16ToUtf8(uidialoghost::TextOf(window, view_dlg_edit_index::kAllVariants));
        EXPECT_EQ(grid->SetCellText(EditIndexListData::kNameColumn, 2, ZTWString()), 0);
        dialog.UpdateControls();
        okCleared = Enabled(window, kOk);
        Click(window, view_dlg_edit_index::kAllVariants);
        copied = Names(grid->GetRows());
        dialog.UpdateControls();
        okCopied = Enabled(window, kOk);
        Click(window, 0x603);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(label, "In all variants");
    EXPECT_FALSE(okUnchanged);
    EXPECT_FALSE(okCleared);
    EXPECT_TRUE(okCopied);
    EXPECT_EQ(copied, (std::vector<std::string>{"Apfel", "Apfel", "Apfel"}));
    EXPECT_EQ(Names(dialog.rows), (std::vector<std::string>{"Apfel", "Apple", "Öpfel"})) << "Cancel keeps them";
}

// A name counts as changed when its characters differ, also where the user's language would sort
// both spellings alike: the accent typed as a character of its own is another name.
TEST_F(DlgEditIndexTest, ANameWithOtherCharactersIsAChangeEvenWhereItSortsAlike) {
    DlgEditIndex dialog(&ui.app);
    Rows(dialog.rows, {u"Caf\u00e9", u"Apple", u"\u00d6pfel"});
    bool okRetyped = false;
    ui.Step([&](IWindow *window) {
        EditIndexListData *grid = dialog.GetGridData();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->SetCellText(EditIndexListData::kNameColumn, 0, ZTWString(u"Cafe\u0301")), 0);
        dialog.UpdateControls();
        okRetyped = Enabled(window, kOk);
        Click(window, kOk);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_TRUE(okRetyped);
    EXPECT_EQ(dialog.GetResult(), int32_t(kOk));
    EXPECT_EQ(Names(dialog.rows), (std::vector<std::string>{"Cafe\xcc\x81", "Apple", "\xc3\x96pfel"}));
}

} // namespace dlg_edit_index_test
