// The placeholder attributes dialog: which of the attributes found at a placeholder make up its
// format, moved one at a time between a list of not selected and a list of selected entries
// (key the attribute kind, text "name: value").
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PlhFormatAttr.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxListBox;
class IxStaticText;
class MCVarData2;

class DlgPlhFormatAttr : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgPlhFormatAttr;
    static constexpr int32_t kResourceId = view_plh_format_attr::kView;
    static constexpr int32_t kTitleTextId = 0x870001;

    static constexpr int32_t kColumnId = 1;
    static constexpr int32_t kDoubleClick = 5;

    DlgPlhFormatAttr();
    ~DlgPlhFormatAttr() override;

    // Both lists are copied.
    [[nodiscard]] int32_t SetData(const ZTWString &placeholder, const LBArray2 &selected, const LBArray2 &notSelected);
    [[nodiscard]] int32_t GetData(LBArray2 &selected, LBArray2 &notSelected) const;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;

    const LBArray2 &GetSelectedEntries() const { return m_selectedEntries; }
    const LBArray2 &GetNotSelectedEntries() const { return m_notSelectedEntries; }

private:
    [[nodiscard]] int32_t Refill();
    // Moves the one selected row's entry of from's list over; with another count nothing moves.
    [[nodiscard]] int32_t Move(IxListBox *from, MCVarData2 *fromModel, LBArray2 &fromEntries, IxListBox *to,
                               LBArray2 &toEntries);

    ZTWString m_placeholder;
    IxStaticText *m_placeholderText = nullptr;
    IxListBox *m_notSelectedList = nullptr;
    IxListBox *m_selectedList = nullptr;
    MCVarData2 *m_notSelectedModel = nullptr;
    MCVarData2 *m_selectedModel = nullptr;
    LBArray2 m_selectedEntries;
    LBArray2 m_notSelectedEntries;
};
