// The table dialogs and the tables palette drawn through the host's recording port and replayed into PNGs at the sizes
// of their view resources: each control drawn in its place, hidden ones not at all.
#include "host/core/InUnitsFacadeRoutines.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxPalleteUtils.h"
#include "modules/tables/ModTable.h"
#include "modules/tables/ModTableUI.h"
#include "modules/tables/PalTable.h"
#include "platform/hostsim/ui/HostPanels.h"
#include "ix/objects/IxUnitsFacadeSlot.h"
#include "modules/tables/DlgEditTablePara.h"
#include "modules/tables/DlgTableInsert.h"
#include "platform/hostsim/model/documents/HostUnits.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtLineFormat3.h"
#include "modules/tables/DlgTableMatrix.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "tests/modules/tables/MatrixTestData.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/modules/tables/TableDialogHost.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace table_dialogs_drawing_test {

using namespace tabledialoghost;

// The drawing as text, one entry for each recorded operation, so that the tests can search it
// without looking at the picture.
struct Drawn {
    std::vector<std::string> ops;
    // Stays false when Draw gives up early, so the check at the end of a test fails as well.
    bool written = false;
    // Matches any part of an operation. Callers put the quotation marks into the search text to
    // match a whole drawn string and not a piece of a longer one.
    bool Shows(const std::string &text) const {
        return std::any_of(ops.begin(), ops.end(), [&](const std::string &op) { return op.find(text) != op.npos; });
    }
    // Compares the complete operation, with the frame as left, top, right, bottom: "25 30 185 50"
    // is 160 wide and 20 high. A control shifted by a single unit no longer matches.
    bool At(WidgetID id, const char *frame) const {
        return std::find(ops.begin(), ops.end(), "widget " + std::to_string(id) + " " + frame) != ops.end();
    }
};

// The open dialog drawn once and written to the PNG.
void Draw(TableDialogHost &host, IWindow *window, int32_t width, int32_t height, const std::string &png, Drawn &drawn) {
    // The same port identifies the recording when it is collected below.
    IPMUnknown *port = host.host.UseDialogWindow();
    // Failing here leaves Draw but not the step that called it, so the step still clicks Cancel
    // and the dialog closes. The list of operations is then empty and the place checks fail.
    ASSERT_NE(port, nullptr);
    // The update pass redraws what has been marked as invalid, so the whole panel is marked first.
    window->GetDialogPanel()->Invalidate();
    host.host.RunUpdatePass();
    const std::vector<hostsim::ui::DrawOp> ops = host.host.TakeDrawing(port);
    for (const hostsim::ui::DrawOp &op : ops)
        drawn.ops.push_back(op.ToString());
    // The picture is written from the same operations the tests search, so it shows just what they
    // checked.
    drawn.written = hostsim::ui::WriteRecordingPNG(ops, width, height, png);
}

// A widget and the frame it is expected in, written as Drawn::At compares it.
struct Place {
    WidgetID id;
    const char *frame;
};

TEST(TableDialogsDrawing, TheInsertDialogDrawsItsControlsInTheirPlaces) {
    testsupport::TempFolder folder("vesk-table-insert-png");
    ASSERT_TRUE(folder.Ok());
    // The picture goes into the temporary folder, so the folder object has to live until the file
    // size has been read.
    const std::string png = folder.Path() + "/insert.png";
    TableDialogHost host;
    DlgTableInsert dialog(0, 3, 4, 1, 1, 0, 0);
    Drawn drawn;
    // The step is handed over before DoModal because it must run while the dialog is open. It
    // captures by reference, so drawn and png are declared outside it and outlive the modal call.
    host.Step([&](IWindow *window) {
        Draw(host, window, 420, 250, png, drawn);
        // Closes the dialog once it is drawn, so that DoModal can return; Cancel makes it return
        // 0.
        hostsim::user::Click(window, kCancelButton);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    // The frames are relative to the panel of 420 by 250 that is drawn above. Cancel ends at 315
    // and OK begins at 325, a gap of 10.
    const Place places[] = {
        {view_table_insert::kTabStops, "25 30 185 50"},
        {view_table_insert::kVerticalLines, "200 30 395 50"},
        {view_table_insert::kDelimiter, "115 70 185 90"},
        {view_table_insert::kThickness, "290 70 395 90"},
        {view_table_insert::kArrangement, "115 125 215 145"},
        {view_table_insert::kCount, "225 125 365 145"},
        {view_table_insert::kDirection, "375 125 405 145"},
        {view_table_insert::kHeadline, "115 160 405 180"},
        {kOkButton, "325 215 405 235"},
        {kCancelButton, "235 215 315 235"},
    };
    // Prints the whole recording on a mismatch, so the frame actually drawn can be read from the
    // test output.
    for (const Place &p : places)
        EXPECT_TRUE(drawn.At(p.id, p.frame)) << p.id << " " << ::testing::PrintToString(drawn.ops);
    EXPECT_TRUE(drawn.written);
    // Shows only that the file has some content. What is in the picture is checked through the
    // recorded operations.
    EXPECT_GT(std::filesystem::file_size(png), 100u);
}

TEST(TableDialogsDrawing, TheMatrixDialogDrawsTreeListsAndPreviewButNotTheHiddenNewLine) {
    testsupport::TempFolder folder("vesk-table-matrix-png");
    ASSERT_TRUE(folder.Ok());
    const std::string png = folder.Path() + "/matrix.png";
    TableDialogHost host;
    matrixtestdata::LabelledData data;
    TableMatrix3 matrix;
    matrixtestdata::TwoCriteria(matrix);
    // The dialog gets pointers to data, matrix, result and name. They are declared before it and
    // therefore outlive it.
    int32_t result = 0;
    ZTWString name(u"Sizes");
    DlgTableMatrix dialog(&data, &matrix, &result, 0, 0, ZTWString(), &name, 0);
    Drawn drawn;
    host.Step([&](IWindow *window) {
        Draw(host, window, 700, 520, png, drawn);
        hostsim::user::Click(window, kCancelButton);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    // A sample of the controls from the different parts of the dialog, not the full set.
    const Place places[] = {
        {view_table_matrix::kName, "65 15 330 35"},         {view_table_matrix::kRemove, "330 80 370 100"},
        {view_table_matrix::kVertical, "390 245 520 262"},  {view_table_matrix::kCriterion, "85 285 260 305"},
        {view_table_matrix::kAutoUpdate, "15 485 300 505"}, {kOkButton, "595 485 675 505"},
    };
    for (const Place &p : places)
        EXPECT_TRUE(drawn.At(p.id, p.frame)) << p.id << " " << ::testing::PrintToString(drawn.ops);
    // The tree, the available fields and the preview draw their rows themselves.
    EXPECT_TRUE(drawn.Shows("\"Criterion 1(group)\"") && drawn.Shows("\"dependent fields\""));
    EXPECT_TRUE(drawn.Shows("\"price list\""));
    // A value from the records, not a field name, so it shows that the preview has been filled
    // with data.
    EXPECT_TRUE(drawn.Shows("\"nA\""));
    // A criterion is selected: "New line" belongs to body fields only.
    EXPECT_FALSE(drawn.At(view_table_matrix::kNewLine, "15 255 200 275"));
    EXPECT_TRUE(drawn.written);
    EXPECT_GT(std::filesystem::file_size(png), 100u);
}

TEST(TableDialogsDrawing, TheCharacteristicsDialogDrawsItsFieldListAndSettings) {
    testsupport::TempFolder folder("vesk-table-para-png");
    ASSERT_TRUE(folder.Ok());
    const std::string png = folder.Path() + "/characteristics.png";
    TableDialogHost host;
    // The units routines must be in their slot before the dialog is built and stay there while it
    // runs.
    testsupport::ScopedSlot<IxUnitsFacadeHost> units{IxUnitsFacadeSlot, InUnitsFacadeRoutines};
    TableTxtFormat3 format;
    auto *line = new TabTxtLineFormat3;
    line->LineId = 1;
    // Marks the line as a body line; it is the only line in this format.
    line->BodyLineFlag = 1;
    auto *field = new TabTxtFldFormat3;
    field->FieldId = 8;
    // Has to equal the LineId of the line the field is added to, here 1.
    field->LineId = 1;
    ASSERT_EQ(line->AddField(field), 0);
    ASSERT_EQ(format.AddLine(line), 0);
    LBArray2 names, others;
    // The name is filed under key 8, the same number as the field's FieldId. That match lets the
    // field list show "Price" for it.
    ASSERT_EQ(names.Add(ZTWString(u"Price"), 8), 0);
    DlgEditTablePara dialog(ZTWString(u"Prices"), format, others, names);
    Drawn drawn;
    host.Step([&](IWindow *window) {
        Draw(host, window, 420, 305, png, drawn);
        hostsim::user::Click(window, kCancelButton);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    // The units belong to the host and not to this test, so they are reset once the dialog has
    // closed and the next test starts without leftovers.
    hostsim::HostUnits::Reset();
    const Place places[] = {
        {view_edit_table_para::kName, "140 15 405 35"},
        {view_edit_table_para::kMinFree, "140 45 230 65"},
        {view_edit_table_para::kUnit, "240 45 405 65"},
        {view_edit_table_para::kFlexible, "15 210 200 230"},
        {view_edit_table_para::kFontScale, "15 240 130 260"},
        {view_edit_table_para::kMinScale, "180 240 230 260"},
        {kOkButton, "325 270 405 290"},
    };
    for (const Place &p : places)
        EXPECT_TRUE(drawn.At(p.id, p.frame)) << p.id << " " << ::testing::PrintToString(drawn.ops);
    // The quotation marks matter: the table itself is called "Prices", and a bare search for Price
    // would be satisfied by that name alone.
    EXPECT_TRUE(drawn.Shows("\"Price\""));
    EXPECT_TRUE(drawn.written);
    EXPECT_GT(std::filesystem::file_size(png), 100u);
}

// The palette's panel made by the host from its view resource, shown and drawn: the button row
// laid out by its entry, the four popups with their labels and the table kind, the hidden
// box-property button not.
TEST(TableDialogsDrawing, ThePaletteDrawsItsButtonRowPopupsAndTableKind) {
    testsupport::TempFolder folder("vesk-table-palette-png");
    ASSERT_TRUE(folder.Ok());
    const std::string png = folder.Path() + "/palette.png";
    // The application object is the plug-in object here, as in the plug-in.
    uidialoghost::AppDialogHost host;
    // The view resources are registered under the plug-in's id before the palettes are created,
    // because the host builds the panel from them.
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, TableDialogViewResources());
    for (const auto &[id, text] : std::vector<std::pair<int32_t, std::u16string>>{{0xE40003, u"Gruppe"},
                                                                                  {0xE40004, u"Auswahl"},
                                                                                  {0xE40005, u"Matrize"},
                                                                                  {0xE40006, u"Formatvorlage"},
                                                                                  {0xE40007, u"Text table"},
                                                                                  {0xE40008, u"Object table"}})
        host.app.texts[id] = text;
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    // The module points to the table and the palette is built on the module, so they are declared
    // in this order and destroyed in the reverse one.
    ModTable table;
    ModTableUI module(&table);
    PalTable palette(host.app, module);
    // As the plug-in's start does for every palette it made.
    ASSERT_NE(palette.GetImpl(), nullptr);
    // Controls are created first and initialised second, and both happen before the host makes the
    // panel.
    palette.GetImpl()->CreateControls();
    palette.GetImpl()->InitControls();
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
    IControlView *panel = host.host.Panel(PalTable::kWindowId);
    ASSERT_NE(panel, nullptr) << host.host.DumpPanels();
    int32_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    // Hidden first, because both the size limits and the handling of a new context depend on
    // whether the palette is visible.
    hostsim::HostPanels::Get().Hide(PalTable::kWindowId);
    // Works the limits out for the present state; GetLimits then hands out the numbers. The pair
    // is called again at the end, when the palette is shown.
    palette.GetSizeLimits();
    palette.GetLimits(minWidth, minHeight, maxWidth, maxHeight);
    EXPECT_EQ(minWidth, 207);
    EXPECT_EQ(minHeight, 112) << "hidden";
    EXPECT_EQ(maxWidth, 2500);
    EXPECT_EQ(maxHeight, 1000);
    // A context that came while hidden is listed once the palette is shown.
    TableContext context;
    context.IsPlacedTable = 1;
    context.MatrixKey = PalTable::kDirectTable;
    context.FormatKey = PalTable::kDirectTable;
    // While hidden, the palette keeps the context but does not fill its lists, so the key is not
    // found yet.
    palette.SetContext(context);
    EXPECT_LT(palette.GetMatrices().FindKey(PalTable::kDirectTable), 0) << "hidden, the lists stay";
    // Showing the panel is enough to refill the lists from the kept context; the test does not set
    // the context a second time.
    host.host.ShowPanel(PalTable::kWindowId);
    // An index of at least 1 means the entry is there and is not the first in the list.
    EXPECT_GE(palette.GetMatrices().FindKey(PalTable::kDirectTable), 1) << "shown, the lists are refilled";
    EXPECT_GE(palette.GetFormats().FindKey(PalTable::kDirectTable), 1);
    EXPECT_TRUE(palette.GetContext() == context);
    // The palette is a panel and not a dialog, so Draw cannot be used. Its window is added to the
    // recording by hand, before it is invalidated and the update pass runs.
    host.host.Drawing().AddWindow(panel);
    panel->Invalidate();
    host.host.RunUpdatePass();
    const std::vector<hostsim::ui::DrawOp> ops = host.host.TakeDrawing(panel);
    Drawn drawn;
    for (const hostsim::ui::DrawOp &op : ops)
        drawn.ops.push_back(op.ToString());
    // The picture is 207 wide, the palette's minimum width. The popups end at 202, which is 207
    // less 5.
    drawn.written = hostsim::ui::WriteRecordingPNG(ops, 207, 185, png);
    // The row as the palette entry lays it out: the pairs side by side, the merge button on the
    // next row; the popups stretched to the width less 5.
    const Place places[] = {
        {view_pal_table::kInsertUpdate, "1 0 23 22"},  {view_pal_table::kSelectInDocument, "24 0 46 22"},
        {view_pal_table::kEdit, "162 0 184 22"},       {view_pal_table::kMergeCells, "1 24 23 46"},
        {view_pal_table::kGroup, "60 59 202 77"},      {view_pal_table::kSelect, "60 82 202 100"},
        {view_pal_table::kMatrix, "60 105 202 123"},   {view_pal_table::kFormat, "60 128 202 146"},
        {view_pal_table::kTableKind, "5 154 100 172"}, {view_pal_table::kObjectTable, "105 154 202 172"},
    };
    // The neighbours in the button row are 22 wide and 1 apart: the first ends at 23 and the
    // second begins at 24.
    for (const Place &p : places)
        EXPECT_TRUE(drawn.At(p.id, p.frame)) << p.id << " " << ::testing::PrintToString(drawn.ops);
    // Searches for the widget at any frame, since a hidden button must not be drawn anywhere. The
    // space after the number keeps a longer id that begins with the same digits from matching.
    EXPECT_FALSE(drawn.Shows("widget " + std::to_string(view_pal_table::kBoxProperty) + " "))
        << ::testing::PrintToString(drawn.ops);
    // The labels carry the palette's own texts.
    const std::pair<WidgetID, std::u16string> labels[] = {{view_pal_table::kGroupLabel, u"Gruppe"},
                                                          {view_pal_table::kSelectLabel, u"Auswahl"},
                                                          {view_pal_table::kMatrixLabel, u"Matrize"},
                                                          {view_pal_table::kFormatLabel, u"Formatvorlage"}};
    for (const auto &[id, text] : labels) {
        InterfacePtr<ITextControlData> data(host.host.PanelWidget(PalTable::kWindowId, id),
                                            ITextControlData::kDefaultIID);
        // The pointer is used right below, so a missing label ends the test here and names the id.
        ASSERT_TRUE(data) << id;
        PMString shown = data->GetString();
        // Works on the local string: the text is translated before the comparison, so the expected
        // value is the one registered above and not a key.
        shown.Translate();
        EXPECT_EQ(shown.GetUTF16(), text) << id;
    }
    // Shown, the palette keeps the table-kind choice in view.
    palette.GetSizeLimits();
    palette.GetLimits(minWidth, minHeight, maxWidth, maxHeight);
    // Up from 112 while hidden. The row with the table kind reaches from 154 to 172, so 172 is
    // just enough to keep it visible.
    EXPECT_EQ(minHeight, 172);
    EXPECT_EQ(minWidth, 207);
    EXPECT_TRUE(drawn.written);
    EXPECT_GT(std::filesystem::file_size(png), 100u);
}

} // namespace table_dialogs_drawing_test
