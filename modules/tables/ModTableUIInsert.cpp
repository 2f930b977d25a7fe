// Tables put into the document from the palette: a new one at the text cursor, a direct table
// drawn up in the matrix dialog, a placed one updated, and selected cells of a table merged.
#include "modules/tables/ModTableUI.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/LBArray2.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/objects/TableErrors.h"
#include "modules/tables/CmdMergeTableCells.h"
#include "modules/tables/ModTable.h"
#include "modules/tables/TableParams.h"
#include "modules/tables/TableUIRoutines.h"
#include "tables/creator/TabTxtPlainParams.h"
#include "tables/data/LayProTableData.h"
#include "tables/matrix/TableMatrix3.h"
#include "tables/tabtext/VeskIxTabLineCalc.h"

namespace mod_table_ui_insert {

constexpr int16_t kTextTool = 2;
// Compared both with formatLayout in the parameters and with the arrangement the layout dialog
// returns. It lets AskLayout skip its dialog for a flat list and rules out drawn lines and tab
// stops.
constexpr int32_t kFlatLayout = 0x10000000;
// This id and the three after it go to GetTextById for the headline choices that AskLayout offers.
constexpr int32_t kNoneText = 0x60007;
constexpr int32_t kFieldNamesText = 0x607BB;
constexpr int32_t kNamePlaceholdersText = 0x607BC;
constexpr int32_t kAltNamePlaceholdersText = 0x607BD;

using table_ui::FactoryOf;
using table_ui::Finish;

} // namespace mod_table_ui_insert

// Works only with the text tool active, something selected and a text selection in a real story.
// If one of these is lacking, or no product is found for the selection, it returns 0 and nothing
// is inserted. InsertTable gets a null table reference and readBack 0, as there is no placed table
// to refer to.
int32_t ModTableUI::InsertAtCursor(const IxUIDRef &document, const TableParams &params, int32_t direct) {
    if (!IxLayoutUtils::IsToolActive(mod_table_ui_insert::kTextTool))
        return 0;
    IxUIDRefList items;
    if (IxLayoutUtils::GetSelection(&items, 0) == 0 || items.GetCount() < 1)
        return 0;
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    if (IxTextUtils::GetTextSelection(frame, story, start, end, length) != 1 || story.IsNull())
        return 0;
    // A text selection can come without a valid frame; the first selected item then stands in for
    // it. GetAt(0) is covered by the count check above.
    const IxUIDRef item = frame.IsValid() ? frame : *items.GetAt(0);
    proKeyObj product;
    komKeyObj component;
    if (GetComponentOfSelection(mod_table_ui_insert::FactoryOf(*this), document, item, product, component, story, start,
                                end) == 0)
        return 0;
    return mod_table_ui_insert::Finish(
        InsertTable(document, item, story, start, end, product, params, direct, 0, IxUIDRef()));
}

// Parameters, text range and product all come from the placed table, not from the caller. Direct
// is passed as 0, so the matrix dialog never opens on an update.
int32_t ModTableUI::UpdatePlacedTable(const IxUIDRef &document, int32_t readBack) {
    TableParams params;
    int32_t start = 0, end = -1;
    IxUIDRef frame, story, table;
    proKeyObj product;
    if (!FindPlacedTableWithProduct(document, start, end, params, frame, story, table, product))
        return 0;
    // The selection is cleared before the table is rebuilt, and the text cursor set to an empty
    // range at 0. Both results are dropped on purpose, since a failure here must not stop the
    // update.
    if (table.IsValid()) {
        IxUIDRefList none;
        ZTDiscard(IxLayoutUtils::SetSelection(none), "the update goes on with the old selection");
        if (story.IsValid())
            ZTDiscard(IxTextUtils::SetTextSelection(story, 0, 0), "as above");
    }
    return mod_table_ui_insert::Finish(
        InsertTable(document, frame, story, start, end, product, params, 0, readBack, table));
}

int32_t ModTableUI::InsertIntoEmptyFrame(const IxUIDRef &document, const TableParams &params, int32_t direct) {
    // No selection is ever an empty frame that could receive a table.
    (void)document;
    (void)params;
    (void)direct;
    return 0;
}

// Runs in a fixed order: build, matrix dialog if direct, layout question if no format is set,
// build again with the answers, then place. Both dialogs come before the Put calls, so a cancel
// returns before anything is placed.
int32_t ModTableUI::InsertTable(const IxUIDRef &document, const IxUIDRef &frame, const IxUIDRef &story, int32_t start,
                                int32_t end, const proKeyObj &product, const TableParams &params, int32_t direct,
                                int32_t readBack, const IxUIDRef &table) {
    if (!m_table)
        return TableErr::NODATA;
    // The steps below change the parameters, so they work on a copy and the caller's stay as they
    // were.
    TableParams work(params);
    if (work.isObject)
        readBack = 0;
    // Decides whether the later steps get the local matrix or nullptr. A direct table counts from
    // the start, although its matrixKey becomes -1 only after the dialog.
    const int32_t ownMatrix = direct || work.matrixKey == -1;
    TableMatrix3 matrix;
    int32_t flat = 0;
    int32_t rc = m_table->BuildTableForParams(document, frame, story, start, end, product, work, direct, readBack,
                                              &flat, nullptr, nullptr, table, matrix);
    // For a direct table the first build only supplies the matrix the dialog starts from, and its
    // return code is not looked at. Without direct, an error from that build ends the insertion.
    if (direct) {
        LayProTableData *data = nullptr;
        if ((rc = m_table->PrepareTableData(document, product, data, 1, m_alternativeFieldTranslations)) != 0)
            return rc;
        int32_t result = 0;
        if ((rc = RunMatrixDialog(document, matrix, data, result, work.selField, work.selValue, work.selText, nullptr,
                                  nullptr, 0)) != 0)
            return rc;
        if (!result)
            return ZTErr::CMDCANC;
        work.matrixKey = -1;
        if ((rc = m_table->BuildTable(document, product, work, nullptr, &flat, &matrix, nullptr)) != 0)
            return rc;
        // Zeroing the format makes askLayout true below. With formatKey 5 and direct set, params
        // still holds 5 but work holds 0, so the layout is asked for and the table built once
        // more.
        work.formatKey = 0;
    } else if (rc != 0) {
        return rc;
    }
    // An object table with matrixKey -1 is built again even when no layout was asked for; the
    // plain text settings are then passed as nullptr.
    const int32_t rebuildObject = work.isObject && work.matrixKey == -1;
    const int32_t askLayout = params.formatKey == 0 || work.formatKey == 0;
    TabTxtPlainParams plain;
    plain.SetDefaults();
    ZTWString tabStops;
    if (askLayout)
        if ((rc = AskLayout(story, end, work, flat, plain, tabStops)) != 0)
            return rc;
    if (askLayout || rebuildObject) {
        if ((rc = m_table->BuildTable(document, product, work, nullptr, &flat, ownMatrix ? &matrix : nullptr,
                                      askLayout ? &plain : nullptr)) != 0)
            return rc;
    }
    // An object table is given start twice, an empty range at the start of the selection, while a
    // text table gets the whole range from start to end.
    if (work.isObject)
        return m_table->PutObjectTable(document, frame, story, table, start, start, product, work,
                                       ownMatrix ? &matrix : nullptr);
    return m_table->PutTextTable(document, frame, story, start, end, product, work, readBack,
                                 ownMatrix ? &matrix : nullptr, tabStops);
}

int32_t ModTableUI::AskLayout(const IxUIDRef &story, int32_t end, TableParams &params, int32_t &flatList,
                              TabTxtPlainParams &plain, ZTWString &tabStops) {
    plain.ParaChar = u'\r';
    // A flat list that already has the flat layout needs no answers: entries are parted by one
    // space, there is no headline, and the dialog is skipped.
    if (flatList && params.formatLayout == mod_table_ui_insert::kFlatLayout) {
        plain.Separator = ZTWString(u" ");
        plain.HeadlineKind = TabTxtPlainParams::kNoHeadline;
        return 0;
    }
    InsertLayout layout;
    int32_t columnsOnly = 0;
    layout.headlineOffered = m_table->GetGroupLayout(columnsOnly);
    layout.headlineIsColumn = columnsOnly;
    m_table->GetTableCounts(layout.columnGroups, layout.rowRun);
    IxUIDRef document;
    if (!params.isObject && m_tabLineCalc)
        layout.tabStops = m_tabLineCalc->CanDrawRuleLine(document, story, end) ? 1 : 0;
    // Also resets the caller's flag, since flatList is a reference.
    if (params.isObject)
        flatList = 0;
    layout.isObject = params.isObject;
    layout.flatList = flatList;
    LBArray2 headlines;
    // The list holds one entry if no headline is offered, otherwise three, or four with
    // alternative field translations. The first failing Add stops the rest.
    int32_t rc = headlines.Add(GetTextById(mod_table_ui_insert::kNoneText), 0);
    if (rc == 0 && layout.headlineOffered) {
        rc = headlines.Add(GetTextById(mod_table_ui_insert::kFieldNamesText), TabTxtPlainParams::kFieldNames);
        if (rc == 0)
            rc = headlines.Add(GetTextById(mod_table_ui_insert::kNamePlaceholdersText),
                               TabTxtPlainParams::kNamePlaceholders);
        if (rc == 0 && m_alternativeFieldTranslations)
            rc = headlines.Add(GetTextById(mod_table_ui_insert::kAltNamePlaceholdersText),
                               TabTxtPlainParams::kAltNamePlaceholders);
    }
    if (rc != 0)
        return rc;
    // Points to a local list, so it is good only until this function returns.
    layout.headlines = &headlines;
    if (!m_dialogs.insertTable)
        return ZTErr::CMDCANC;
    if ((rc = m_dialogs.insertTable(layout)) != 0)
        return rc;
    params.formatLayout = layout.arrangement;
    plain.Separator = layout.delimiter;
    // If no headline was offered, the dialog's value is ignored and 0 is used.
    plain.HeadlineKind = layout.headlineOffered ? layout.headline : 0;
    if (plain.HeadlineKind != 0)
        plain.HeadlineIsColumn = layout.headlineIsColumn;
    tabStops.Empty();
    const bool ruled = layout.tabStops && layout.arrangement != mod_table_ui_insert::kFlatLayout && m_tabLineCalc;
    // With L for the rule text and a tab as delimiter, a row of cells A and B becomes L tab A tab
    // L tab B tab L: LineBegin is L tab, Separator is delimiter L tab, LineEnd is tab L.
    if (ruled && layout.lineThickness != 0) {
        ZTWString line;
        if ((rc = m_tabLineCalc->BuildRuleLineText(line, layout.lineThickness, document, story, end)) != 0)
            return rc;
        // The rule is aic text: the typed delimiter is escaped before it joins it.
        const ZTWString tab = AicPlainText(ZTWString(u"\t"));
        ZTWString separator = AicPlainText(layout.delimiter);
        separator.Append(line);
        separator.Append(tab);
        plain.LineBegin = line;
        plain.LineBegin.Append(tab);
        plain.LineEnd = tab;
        plain.LineEnd.Append(line);
        plain.Separator = separator;
        plain.TextsAreAic = 1;
    }
    // Done even at line thickness 0, where no rule text is built. TabStops is set only if some
    // text came back; InsertTable hands that text on to PutTextTable.
    if (ruled) {
        if ((rc = m_tabLineCalc->BuildRuleAboveText(tabStops, document, story, end)) != 0)
            return rc;
        if (!tabStops.IsEmpty())
            plain.TabStops = 1;
    }
    return 0;
}

int32_t ModTableUI::RunMatrixDialog(const IxUIDRef &document, TableMatrix3 &matrix, LayProTableData *data,
                                    int32_t &result, int32_t selField, int32_t selValue, const ZTWString &selText,
                                    ZTWString *name, const LBObjArr *matrices, int32_t readOnly) {
    (void)document;
    result = 0;
    LBObjArr others;
    if (matrices) {
        // Leaves out the matrix that bears the name being edited, and entries without a data set.
        // With no name given, none is left out for its name.
        for (int32_t i = 0; i < matrices->GetCount(); ++i)
            if (!name || matrices->GetName(i) != *name)
                if (const ZTDataSet2 *key = matrices->GetDataSet(i))
                    if (const int32_t rc = others.Add(matrices->GetName(i), *key); rc != 0)
                        return rc;
        others.SortByName(0);
    }
    if (!m_dialogs.tableMatrix)
        return ZTErr::CMDCANC;
    // The dialog edits a copy. If it is cancelled or fails, the caller's matrix is untouched and
    // result stays 0; result becomes 1 only after the copy has been taken back.
    TableMatrix3 copy;
    if (const int32_t rc = copy.Assign(matrix); rc != 0)
        return rc;
    const ZTWString text(selText);
    const int32_t rc =
        m_dialogs.tableMatrix(data, copy, selField, selValue, text, name, matrices ? &others : nullptr, readOnly);
    if (rc != 0)
        return rc;
    if (const int32_t copied = matrix.Assign(copy); copied != 0)
        return copied;
    result = 1;
    return 0;
}

// Each corner is given as column, then row. All four are int32_t, so a swapped pair would compile
// unnoticed. The command's return code goes back directly, without passing through Finish.
int32_t ModTableUI::MergeSelectedCells(const IxUIDRef &document, const IxUIDRef &table, int32_t firstColumn,
                                       int32_t firstRow, int32_t lastColumn, int32_t lastRow) {
    auto *command = new CmdMergeTableCells(table, firstColumn, firstRow, lastColumn, lastRow);
    return IxCmdUtils::ProcessCommand(document, command, 1);
}
