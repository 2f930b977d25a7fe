// Lets the user move keyed entries between an "available" and a "chosen" list; a double click or
// the arrow buttons move the selected rows. The chosen keys are the result.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/DlgSelect2Lists.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxListBox;
class MCVarData2;

class DlgSelect2Lists : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSelect2Lists;
    static constexpr int32_t kResourceId = view_dlg_select2_lists::kView;
    static constexpr int32_t kColumnId = 1;
    // The list event that asks to move the row to the other side.
    static constexpr int32_t kMoveEvent = 5;

    explicit DlgSelect2Lists(int32_t titleTextId);
    ~DlgSelect2Lists() override;

    // Copies everything; the entries are shown ordered by text ignoring case. 0 or the error.
    [[nodiscard]] int32_t Setup(const LBArray2 &entries, const ZTKeyArr &availableKeys, const ZTKeyArr &chosenKeys,
                                int32_t availableTitleTextId, int32_t chosenTitleTextId, int32_t cellClickOption = 1);
    [[nodiscard]] int32_t GetSelectedKeys(ZTKeyArr &keys) const { return keys.CopyFrom(m_chosenKeys); }
    [[nodiscard]] int32_t GetAvailableKeys(ZTKeyArr &keys) const { return keys.CopyFrom(m_availableKeys); }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgSelect2Lists"); }

private:
    // Both lists anew from the entries: an entry is shown on the side whose key set holds it.
    [[nodiscard]] int32_t Refill();
    // The selected rows of one list go over to the other key set.
    [[nodiscard]] int32_t Move(IxListBox *from, MCVarData2 *fromModel, ZTKeyArr &fromKeys, ZTKeyArr &toKeys);

    LBArray2 m_entries;
    ZTKeyArr m_availableKeys;
    ZTKeyArr m_chosenKeys;
    int32_t m_availableTitleTextId = 0;
    int32_t m_chosenTitleTextId = 0;
    int32_t m_cellClickOption = 1;
    IxListBox *m_available = nullptr;
    IxListBox *m_chosen = nullptr;
    MCVarData2 *m_availableModel = nullptr;
    MCVarData2 *m_chosenModel = nullptr;
};
