// The batch print's settings tab: which boxes stay visible, whether boxes without component are
// hidden, whether each document prints with its own settings, whether missing fonts are ignored
// and whether every layout variant is printed. It edits a copy of the batch options; nothing of it
// is kept in the INI file.
#pragma once

#include "app/contracts/BatchProp.h"
#include "base/core/container/LBArray2.h"
#include "data/views/PalBatchProp.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class IxButton;
class IxCheckBox;
class IxPopup;
class IxStaticText;
class ZTKeyArr;

class PalBatchProp : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalBatchProp;
    static constexpr int32_t kResourceId = view_pal_batch_prop::kView;
    static constexpr int32_t kChooserWindowId = inid::kWindowDlgSelectDoc;
    static constexpr int32_t kKind = 3;
    static constexpr int32_t kTitleTextId = 0xC00001;

    PalBatchProp();
    ~PalBatchProp() override = default;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    // "Colors..." only while the visible boxes leave the coloured boxes out.
    void UpdateControls() override;

    // "Colors...": the user picks the black-part colours among the front document's and those
    // chosen before; OK replaces the colour module's list at once. The export settings page
    // offers the same choice.
    static void ChooseBlackColors();
    static constexpr int32_t kColorsTitle = 0x60351;
    static constexpr int32_t kColorsAvailableTitle = 0x60352;
    static constexpr int32_t kColorsChosenTitle = 0x60353;
    // The chooser's entries keyed by position: document colours not chosen go left, every chosen
    // colour (also one the document lacks) goes right. 0 or the list error.
    [[nodiscard]] static int32_t BuildColorChoice(const LBArray2 &documentColors, const LBArray2 &chosen,
                                                  LBArray2 &all, ZTKeyArr &left, ZTKeyArr &right);
    // The texts of the chosen keys, in key order; keys not in the entries are skipped.
    [[nodiscard]] static int32_t TakeChosenColors(const LBArray2 &all, const ZTKeyArr &keys, LBArray2 &chosen);

    BatchProp &GetOptions() { return m_options; }
    const LBArray2 &GetBoxEntries() const { return m_entries; }

private:
    IxCheckBox *m_hideNonComponents = nullptr;
    IxCheckBox *m_individualSettings = nullptr;
    IxCheckBox *m_ignoreMissingFonts = nullptr;
    IxPopup *m_boxes = nullptr;
    IxButton *m_colors = nullptr;
    IxStaticText *m_boxesLabel = nullptr;
    IxStaticText *m_colorsLabel = nullptr;
    IxCheckBox *m_allLayoutVariants = nullptr;
    LBArray2 m_entries;
    BatchProp m_options;
};
