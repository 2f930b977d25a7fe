// "Correction List": the corrections of the front document (a database document or an element
// opened in a temporary document), the description of the selected one, the module's actions on
// them and its three switches. Buttons are enabled only while their action is possible; errors of
// an action are shown and the palette stays usable.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/PalCorrect.h"
#include "host/values/InPlugInIds.h"
#include "modules/corrections/CorrListData.h"

#include <cstdint>

class Document;
class IxCheckBox;
class IxEdit;
class IxImageButton;
class IxListBox;
class IxSplitBar;
class IxUIDRef;
class ModCorr;
class IModuleApp;

class PalCorrect : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalCorrect;
    static constexpr int32_t kResourceId = view_pal_correct::kView;
    static constexpr int32_t kParentWindowId = 4010;
    static constexpr int32_t kTitleTextId = (224 << 16) | 1;
    static constexpr int32_t kConfigId = 42;
    static constexpr int32_t kSelectionChanged = 1;
    static constexpr int32_t kDoubleClick = 5;
    static constexpr int16_t kHighlightSymbol = 4;
    static constexpr int16_t kStrikeSymbol = 5;
    static constexpr int32_t kMinWidth = 207;
    static constexpr int32_t kMinHeight = 212;
    static constexpr int32_t kMaxWidth = 2500;
    static constexpr int32_t kMaxHeight = 1000;

    // The module is not owned; null leaves the switches at their defaults and the actions idle.
    PalCorrect(IModuleApp &app, ModCorr *module);
    ~PalCorrect() override;
    PalCorrect(const PalCorrect &) = delete;
    PalCorrect &operator=(const PalCorrect &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void UpdateControls() override { UpdateControlStates(); }
    // Shown: filled for the front document as it is now.
    void OnActivate() override { Refresh(1); }
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalCorrect"); }
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;

    // The front document's corrections again with the module's switches; nothing while hidden.
    void Refresh(int32_t force);
    void UpdateControlStates();
    // The keys' rows selected when they differ from the palette's selection, then their
    // description and the buttons.
    void SyncSelection(const ZTObjArr &keys);
    // The one key's description, else an empty field.
    void ShowDescription(const ZTObjArr &keys);
    // The list ends at y, the split bar below it, the description from there to its bottom.
    void LayoutPanes(int32_t y, int32_t splitHeight);

    // The actions, each on the host's front document; a result is the action's error code.
    [[nodiscard]] int32_t SelectInDocument();
    [[nodiscard]] int32_t EditSelected();
    [[nodiscard]] int32_t CreateTextCorrection(int16_t symbol);
    [[nodiscard]] int32_t ToggleDoneSelected();
    [[nodiscard]] int32_t DeleteSelected();
    // The front document's corrections printed, done ones as "Show completed" is checked.
    [[nodiscard]] int32_t PrintList();
    [[nodiscard]] int32_t OnShowCompleted();
    [[nodiscard]] int32_t OnShowNumbers();
    [[nodiscard]] int32_t OnHide();

    CorrListData &GetListData() { return m_listData; }
    const ZTObjArr &GetSelection() const { return m_selection; }

private:
    Document *FrontContext(IxUIDRef &document) const;
    // The list filled for the front document's file or element, or emptied.
    [[nodiscard]] int32_t Fill(Document *front, int32_t force);
    // The rights the buttons need for the selected keys; may create before the text check.
    void Rights(Document *front, const ZTObjArr &keys, bool &mayCreate, bool &mayChange, bool &mayDone,
                int32_t &open) const;
    // The text tool's one frame with a non-empty range that no correction mark overlaps.
    static bool TextSelectionFree(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end);
    void OnListEvent(int32_t event);
    void EnableControl(IxControl *control, bool enabled);

    ModCorr *m_module;
    IxListBox *m_list = nullptr;
    IxImageButton *m_buttons[6] = {};
    IxCheckBox *m_showCompleted = nullptr, *m_showNumbers = nullptr, *m_hide = nullptr;
    IxEdit *m_description = nullptr;
    IxSplitBar *m_split = nullptr;
    CorrListData m_listData;
    ZTObjArr m_selection;
};
