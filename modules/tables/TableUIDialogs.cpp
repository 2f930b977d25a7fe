/*
 * Supplies the table module's three dialogs as callbacks. Each one builds its dialog as a local,
 * runs it modally and answers 0 after an accepted edit, ZTErr::CMDCANC after a cancelled one, or
 * the error code that filling a list or DoModal gave. A result of 0 from DoModal does not mean
 * acceptance, so each callback also tests a flag of its dialog.
 */
#include "modules/tables/TableUIDialogs.h"

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "modules/tables/DlgEditTablePara.h"
#include "modules/tables/DlgTableInsert.h"
#include "modules/tables/DlgTableMatrix.h"
#include "tables/data/LayProTableData.h"

namespace table_ui_dialogs {

// The dialogs take the other names as a plain list; only the names are compared.
int32_t NamesOf(const LBObjArr &objects, LBArray2 &names) {
    // The keys are 1-based places in objects. A failed Add ends the loop and leaves the names
    // before it in the list.
    for (int32_t i = 0; i < objects.GetCount(); ++i)
        if (const int32_t rc = names.Add(objects.GetName(i), i + 1); rc != 0)
            return rc;
    return 0;
}

// OK ends the dialog only after the edits were written back, so the flag says they were.
class TextFormatDialog final : public DlgEditTablePara {
public:
    using DlgEditTablePara::DlgEditTablePara;
    // Stays false when the dialog closes without OnOk, which the textFormat callback answers as
    // cancelled.
    bool stored = false;
    void OnOk() override {
        DlgEditTablePara::OnOk();
        stored = true;
    }
};

} // namespace table_ui_dialogs

// The lambdas capture nothing, so the returned set depends on no local of this function and can
// outlive the call.
ModTableUI::Dialogs MakeTableUIDialogs() {
    ModTableUI::Dialogs dialogs;
    dialogs.insertTable = [](ModTableUI::InsertLayout &layout) -> int32_t {
        DlgTableInsert dialog(layout.isObject, layout.rowRun, layout.columnGroups, layout.tabStops,
                              layout.headlineOffered, layout.headlineIsColumn, layout.flatList);
        if (layout.headlines)
            for (int32_t i = 0; i < layout.headlines->GetCount(); ++i)
                if (const int32_t rc = dialog.headlines.Add(*layout.headlines->GetTextAt(i), layout.headlines->GetKeyAt(i));
                    rc != 0)
                    return rc;
        if (const int32_t rc = dialog.DoModal(); rc != 0)
            return rc;
        if (!dialog.ok)
            return ZTErr::CMDCANC;
        // These four are written after the ok test, so a cancelled dialog leaves the caller's
        // earlier choices in place.
        layout.arrangement = dialog.arrangement;
        layout.delimiter = dialog.delimiter;
        layout.headline = dialog.headlineKey;
        layout.lineThickness = dialog.thickness;
        return 0;
    };
    dialogs.tableMatrix = [](LayProTableData *data, TableMatrix3 &matrix, int32_t selField, int32_t selValue,
                             const ZTWString &selText, ZTWString *name, LBObjArr *others, int32_t readOnly) -> int32_t {
        // The dialog reports through this flag's address whether the matrix was stored, so the
        // flag is declared ahead of the dialog and outlives it.
        int32_t stored = 0;
        DlgTableMatrix dialog(data, &matrix, &stored, selField, selValue, selText, name, readOnly);
        if (others)
            if (const int32_t rc = table_ui_dialogs::NamesOf(*others, dialog.OtherNames); rc != 0)
                return rc;
        if (const int32_t rc = dialog.DoModal(); rc != 0)
            return rc;
        return stored ? 0 : ZTErr::CMDCANC;
    };
    dialogs.textFormat = [](TableTxtFormat3 &format, ZTWString &name, LBObjArr &others, LBArray2 &fields) -> int32_t {
        LBArray2 names;
        if (const int32_t rc = table_ui_dialogs::NamesOf(others, names); rc != 0)
            return rc;
        table_ui_dialogs::TextFormatDialog dialog(name, format, names, fields);
        if (const int32_t rc = dialog.DoModal(); rc != 0)
            return rc;
        if (!dialog.stored)
            return ZTErr::CMDCANC;
        // The edited name sits in the dialog, so it has to be copied out before the return
        // destroys it.
        name = dialog.name;
        return 0;
    };
    return dialogs;
}
