// "Configure perspectives": every palette set of the database (rows of type 2001) with a dot on
// the one in force; New, Edit and Duplicate open the palette-set editor, Delete removes the
// selected sets. Every action writes to the database at once; the list is read again after each
// and keeps its selection by key.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "data/views/ConfigPaletteSet.h"
#include "datamodel/uicData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>
#include <functional>

class DataModelFactory;
class IxListBox;
class IModuleApp;

class PaletteSetListBoxData : public MCData2 {
public:
    static constexpr int16_t kPaletteSetType = 2001;
    enum : int32_t { kMark = 1, kName = 2, kDate = 3 };
    // The mark of the set in force.
    static constexpr char16_t kDot = u'\u25CF';

    explicit PaletteSetListBoxData(DataModelFactory *factory) : m_factory(factory) {}

    [[nodiscard]] int32_t SetColumns();
    // Reads the sets again, takes the key as the one in force and keeps the selection by key.
    [[nodiscard]] int32_t Reload(const uicKeyObj &current);
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // By the sort column: names ignoring case, dates as dates; the mark column keeps the order.
    void SortRows(ZTKeyArr &rows) override;

    // Copies of the selected rows' keys; non-zero when a row is selected.
    [[nodiscard]] int32_t GetSelectedKeys(ZTObjArr &keys) const;
    // The number of selected rows; the first selected row is copied into row when there is one.
    [[nodiscard]] int32_t GetSelectedRow(uicData &row) const;
    // Every row's name with its key, in row order.
    [[nodiscard]] int32_t GetNames(LBArray2 &names) const;
    void Reselect(const ZTObjArr &keys);
    int32_t GetSetCount() const { return m_rows.GetCount(); }
    const uicData *GetSet(int32_t rowKey) const;

private:
    void SelectedRowKeys(ZTKeyArr &rows) const;

    DataModelFactory *m_factory;
    ZTObjArr m_rows;
    uicKeyObj m_current;
};

// The editor's run: (current key, other names, row) -> 1 when it ended with OK and the row holds
// the edited set, 0 when it was cancelled, negative never; a failure gives its code through rc.
using PaletteSetEditorRun =
    std::function<int32_t(const uicKeyObj &current, const LBArray2 &otherNames, uicData &row, int32_t &rc)>;
// Records a stored set as the one in force (settings record, INI and current context); 0 or the
// first failure.
using PaletteSetInForceRecord = std::function<int32_t(const uicKeyObj &key)>;

class DlgConfigPaletteSet : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgConfigPaletteSet;
    static constexpr int32_t kResourceId = view_config_palette_set::kView;
    static constexpr int32_t kTitleTextId = (260 << 16) | 1;
    static constexpr int32_t kDuplicateQuestion = (6 << 16) | 1735;
    static constexpr int32_t kDeleteQuestion = (6 << 16) | 1731;

    // The editor run defaults to the palette-set editor on the whole set.
    explicit DlgConfigPaletteSet(IModuleApp *app);
    ~DlgConfigPaletteSet() override;

    void SetCurrentKey(const uicKeyObj &key) { m_current.uickeyi = key.uickeyi; }
    void SetEditor(PaletteSetEditorRun editor) { m_editor = std::move(editor); }
    void SetInForceRecord(PaletteSetInForceRecord record) { m_record = std::move(record); }
    const uicKeyObj &GetCurrentKey() const { return m_current; }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;

    PaletteSetListBoxData *GetListData() const { return m_data; }

    [[nodiscard]] int32_t NewSet();
    [[nodiscard]] int32_t EditSet();
    [[nodiscard]] int32_t DuplicateSets();
    [[nodiscard]] int32_t DeleteSets();

private:
    bool Confirmed(int32_t textId) const;
    // A set stored while none was in force was put in force by its editor: it becomes the set in
    // force here as well, so that it keeps its dot and later edits of it apply at once.
    [[nodiscard]] int32_t KeepInForce(const uicData &stored);

    IModuleApp *m_app;
    uicKeyObj m_current;
    PaletteSetEditorRun m_editor;
    PaletteSetInForceRecord m_record;
    IxListBox *m_list = nullptr;
    PaletteSetListBoxData *m_data = nullptr;
};

// The set recorded as the one in force through the settings module and the current context.
[[nodiscard]] int32_t RecordPaletteSetInForce(IModuleApp *app, const uicKeyObj &key);

// The menu's run of the dialog on the set in force; nothing is done with its result.
[[nodiscard]] int32_t ShowPaletteSetsDialog(IModuleApp &app, const uicKeyObj &current);
