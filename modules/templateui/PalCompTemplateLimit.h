// The component-template editor's "Limit Definitions" tab: which paragraph styles of the front
// document a texter may use in components of the template, which character styles each of them
// allows, and whether texters may lay such components out.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalCompTemplateLimit.h"
#include "host/values/InPlugInIds.h"
#include "host/values/records/LimitTextDefinition.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class IxButton;
class IxCheckBox;
class IxListBox;
class ZTKeyArr;

// One of the tab's four style lists: (style key, style name) entries kept in name order, one row
// per entry keyed by the style key.
class LimitStyleData : public MCData2 {
public:
    static constexpr int32_t kColumnId = 1;

    LimitStyleData() : MCData2(-1) {}

    // Column 1 with the header text, at least 100 wide.
    [[nodiscard]] int32_t SetupColumn(int32_t width, int32_t headerTextId);
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The entry added, the list sorted by name again and its rows rebuilt.
    [[nodiscard]] int32_t AddStyles(const ZTWString &name, int32_t key);
    // The list's entries in place of the former ones, sorted by name.
    [[nodiscard]] int32_t SetEntries(const LBArray2 &entries);
    // The rows and their entries.
    [[nodiscard]] int32_t RemoveRows(const ZTKeyArr &keys) override;
    const LBArray2 &GetEntries() const { return m_entries; }
    // The entry's name; empty for a key without entry.
    ZTWString NameOf(int32_t key) const;

private:
    [[nodiscard]] int32_t ShowRows();

    LBArray2 m_entries;
};

class PalCompTemplateLimit : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalCompTemplateLimit;
    static constexpr int32_t kResourceId = view_pal_comp_template_limit::kView;
    static constexpr int32_t kEditorWindowId = inid::kWindowDlgCompTemplate;
    static constexpr int32_t kTitleTextId = 0xFC0001;

    // A list's event of a row activated (double-clicked).
    static constexpr int32_t kRowActivated = 5;

    explicit PalCompTemplateLimit(int32_t editable);
    ~PalCompTemplateLimit() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void UpdateControls() override;
    // The tab shown: its four lists refreshed.
    void OnActivate() override;
    ZTWString GetClassName() override { return ZTWString(u"PalCompTemplateLimit"); }

    // The editor's definition: kept for "Reset all" and edited.
    void SetDefinition(const LimitTextDefinition &definition);
    const LimitTextDefinition &GetDefinition() const { return m_working; }

    const LimitStyleData &GetParagraphs(int32_t selected) const { return selected ? m_paraIn : m_paraOut; }
    const LimitStyleData &GetCharacters(int32_t selected) const { return selected ? m_charIn : m_charOut; }

private:
    [[nodiscard]] int32_t LoadStyleNames();
    [[nodiscard]] int32_t FillParagraphStyles();
    [[nodiscard]] int32_t FillCharacterStyles();
    [[nodiscard]] int32_t StoreCharacterStyles();
    // The selected rows of from go to to; paragraph moves change the definition.
    [[nodiscard]] int32_t Move(IxListBox *from, LimitStyleData &source, IxListBox *to, LimitStyleData &target,
                               int32_t paragraphs, int32_t assign);
    [[nodiscard]] int32_t ResetAll();
    // The document's key of the paragraph style name, -1 when it has none.
    int32_t DocumentParagraphKey(const ZTWString &name) const;

    IxListBox *m_lists[4] = {};
    IxButton *m_buttons[5] = {};
    IxCheckBox *m_check = nullptr;
    int32_t m_current = -1;
    LBArray2 m_documentParagraphs;
    LimitStyleData m_paraOut;
    LimitStyleData m_paraIn;
    LBArray2 m_documentCharacters;
    LimitStyleData m_charOut;
    LimitStyleData m_charIn;
    int32_t m_editable;
    LimitTextDefinition m_initial;
    LimitTextDefinition m_working;
};
