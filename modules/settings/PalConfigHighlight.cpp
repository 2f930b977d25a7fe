/*
 * Builds four radio groups, each with a colour button and a swatch, and ties them to the modes and
 * colours in the configuration record. CreateControls must succeed first: it leaves the radio
 * group pointers set, and InitControls and OnControlEvent take the first of them as the sign that
 * the tab is usable. InitControls then carries the record to the controls, while OnControlEvent
 * carries a click back to the record. The group index 0 to 3 links kIds, the two pointer arrays
 * and the record's arrays, so their order must agree.
 */
#include "modules/settings/PalConfigHighlight.h"

#include "app/contracts/ConfigData.h"
#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTColourDialog.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxPrimitiveRect.h"
#include "ix/window/IxPrimitiveView.h"
#include "ix/window/IxRadioGroup.h"
#include "modules/settings/DlgConfig.h"

#include <new>
#include <vector>

namespace pal_config_highlight {

// The module's number sits in the upper 16 bits and the text's in the lower, so 39 becomes 112 *
// 65536 + 39 = 7340071. An id above 65535 would spill into the module's part.
constexpr int32_t HighlightText(int32_t id) {
    return (112 << 16) | id;
}

// The cast cuts the fraction off: 0.5 gives 127.5 and so 127, and 1.0 gives 255.
int32_t Component(double value) {
    return static_cast<int32_t>(value * 255.0);
}

} // namespace pal_config_highlight

using namespace pal_config_highlight;

// The reference lets a caller assign another owner. The constructor reads it, so the assignment
// must come before the tab is built, and it holds for later tabs until it is changed again.
int32_t &PalConfigHighlight::OwnerId() {
    static int32_t owner = DlgConfig::kWindowId;
    return owner;
}

PalConfigHighlight::PalConfigHighlight(int32_t titleTextId)
    : PalConfigTab(kWindowId, kResourceId, OwnerId(), titleTextId) {}

void PalConfigHighlight::CreateControls() {
    std::vector<IxControl *> controls;
    bool made = true;
    for (int32_t g = 0; g < kGroupCount; ++g) {
        const Ids &ids = kIds[g];
        m_groups[g] = new (std::nothrow) IxRadioGroup(this, ids.group, HighlightText(ids.title));
        m_swatches[g] = new (std::nothrow) IxPrimitiveView(this, ids.swatch);
        auto *color = new (std::nothrow) IxButton(this, ids.color, HighlightText(39));
        made = made && m_groups[g] && m_swatches[g] && color;
        if (m_groups[g]) {
            m_groups[g]->AddButton(ids.none, HighlightText(36));
            m_groups[g]->AddButton(ids.frame, HighlightText(37));
            m_groups[g]->AddButton(ids.underline, HighlightText(38));
        }
        controls.insert(controls.end(), {m_groups[g], color, m_swatches[g]});
    }
    // One failed allocation keeps the whole list from being attached, so the null entries it may
    // hold are never called.
    int32_t rc = made ? 0 : ZTErr::ALLOCERR;
    for (IxControl *control : controls)
        if (rc == 0)
            rc = control->Attach();
    // Clearing the group pointers turns InitControls and OnControlEvent into no-ops after a
    // failure.
    if (rc != 0) {
        for (IxRadioGroup *&group : m_groups)
            group = nullptr;
        IxErrorAlert(rc);
    }
}

int32_t PalConfigHighlight::DrawSwatch(int32_t group) {
    IxPrimitiveView *swatch = m_swatches[group];
    if (!swatch || !m_data)
        return 0;
    // Without this the rectangle of the previous colour would stay in the view beneath the new
    // one.
    swatch->Clear();
    int32_t width = 0, height = 0;
    swatch->GetSize(width, height);
    IxPrimitiveRect fill(width, height);
    fill.SetBackColor(m_data->HighlightColors[group]);
    // Filled only: the swatch has no frame colour.
    fill.SetForeColor(m_data->HighlightColors[group]);
    if (const int32_t rc = swatch->AddPrimitive(&fill))
        return rc;
    swatch->Invalidate();
    return 0;
}

void PalConfigHighlight::InitControls() {
    if (!m_groups[0] || !m_data)
        return;
    int32_t rc = 0;
    for (int32_t g = 0; g < kGroupCount; ++g) {
        const int16_t mode = m_data->HighlightModes[g];
        // A mode other than 1 or 5 shows as None, but the record keeps its value: a stored 3 stays
        // 3 until a radio event arrives.
        m_groups[g]->SetSelected(mode == kUnderline ? kIds[g].underline : mode == kFrame ? kIds[g].frame : kIds[g].none);
        // After the first drawing error the remaining groups still get their radio selection, and
        // the user sees a single alert.
        if (rc == 0)
            rc = DrawSwatch(g);
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalConfigHighlight::ChooseColor(int32_t group) {
    if (!m_data || group < 0 || group >= kGroupCount)
        return;
    // This is a reference into the record, so the assignment below changes the setting itself;
    // leaving the chooser without a choice returns before it.
    IxRgbColor &color = m_data->HighlightColors[group];
    int16_t red = 0, green = 0, blue = 0;
    if (!ChooseRgbColour(Component(color.GetRed()), Component(color.GetGreen()), Component(color.GetBlue()), red,
                         green, blue))
        return;
    color = IxRgbColor(red / 255.0, green / 255.0, blue / 255.0);
    if (const int32_t rc = DrawSwatch(group))
        IxErrorAlert(rc);
}

void PalConfigHighlight::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_groups[0] || !m_data)
        return;
    for (int32_t g = 0; g < kGroupCount; ++g) {
        const Ids &ids = kIds[g];
        if (widgetId == ids.color) {
            ChooseColor(g);
            return;
        }
        if (widgetId == ids.group || widgetId == ids.none || widgetId == ids.frame || widgetId == ids.underline) {
            // The group is asked for its selection, so it makes no difference whether the event
            // names the group or one of its buttons. If none of the three is selected, the stored
            // mode stays.
            const int32_t chosen = m_groups[g]->GetSelected();
            if (chosen == ids.none || chosen == ids.frame || chosen == ids.underline)
                m_data->HighlightModes[g] = chosen == ids.underline ? kUnderline : chosen == ids.frame ? kFrame : kNone;
            return;
        }
    }
}
