// The modal "Table characteristics" dialog of a stored text table format: its name, the minimum
// free space in a unit of the user's choice, and per field whether it may take a flexible width
// or be shrunk by font scaling down to a minimum percentage. It works on a copy of the format and
// writes it back into the caller's format only on OK.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/EditTablePara.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "tables/format/TableTxtFormat3.h"

#include <cstdint>

class FieldListData;
class IxCheckBox;
class IxEdit;
class IxListBox;
class IxPopup;

class DlgEditTablePara : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditTablePara;
    static constexpr int32_t kResourceId = view_edit_table_para::kView;
    static constexpr int32_t kTitleTextId = 0x840001;

    // existingNames: the names of the template's other formats; fieldNames: (name, field id) of
    // every field of the table data. The target stays the caller's.
    DlgEditTablePara(const ZTWString &formatName, TableTxtFormat3 &target, const LBArray2 &existingNames,
                     const LBArray2 &fieldNames);
    ~DlgEditTablePara() override;

    // The format's name; the name edit's text after OK.
    ZTWString name;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;

    // The minimum scale as typed: the number up to the first character that cannot continue it
    // (a point continues it, a comma ends it), as a fraction when strictly between 0 and 100 per
    // cent, else 0.
    static double ParseMinScale(const ZTWString &text);
    // The minimum free space as typed, a comma read as a point; 0 without digits.
    static double ParseLength(const ZTWString &text);
    // Two decimal places, a point between them.
    static ZTWString FormatLength(double value);

    const TableTxtFormat3 &GetWorkingCopy() const { return m_copy; }

private:
    void SetFieldControls();
    void StoreFieldControls();
    void ShowMinFreeSpace();
    void NameChanged();
    int32_t SelectedFieldId() const;

    TableTxtFormat3 &m_target;
    TableTxtFormat3 m_copy;
    LBArray2 m_fieldNames;
    LBArray2 m_existingNames;
    FieldListData *m_fieldList = nullptr;
    ZTKeyArr m_fieldIds;
    int32_t m_selectedRow = 0;
    LBArray2 m_units;
    int32_t m_currentUnit = 0;
    int32_t m_copyError = 0;
    IxEdit *m_name = nullptr;
    IxEdit *m_minFree = nullptr;
    IxPopup *m_unit = nullptr;
    IxListBox *m_fields = nullptr;
    IxCheckBox *m_flexible = nullptr;
    IxCheckBox *m_fontScale = nullptr;
    IxEdit *m_minScale = nullptr;
    bool m_ready = false;
};
