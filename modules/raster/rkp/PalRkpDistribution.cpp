/*
 * Shows three flag bits of one component row as check boxes and writes clicks straight back into
 * that row. The kBoxes table ties a box to its bit, and m_boxes uses the same index. A click goes
 * through RasterDistribution::Click, which returns the whole new flag value, and the boxes are
 * then brought in line with it. A null m_boxes[0] stands for missing controls, so CreateControls
 * has to succeed before anything is shown or edited.
 */
#include "modules/raster/rkp/PalRkpDistribution.h"

#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/rkpData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxCheckBox.h"
#include "modules/raster/RasterDistribution.h"

#include <new>
#include <utility>

namespace pal_rkp_distribution {

struct Box {
    int32_t id, textId, bit;
};
// The order matters: UpdateControls addresses the boxes by position, and the second one decides
// whether the third can be clicked.
constexpr Box kBoxes[] = {
    {view_pal_rkp_distribution::kRepeatOnEveryPage, 0x820056, RasterDistribution::kRepeat},
    {view_pal_rkp_distribution::kAllowDistributionAcrossMultiplePages, 0x820057, RasterDistribution::kAcross},
    {view_pal_rkp_distribution::kShrink, 0x820058, RasterDistribution::kShrink},
};

} // namespace pal_rkp_distribution

namespace prd = pal_rkp_distribution;

PalRkpDistribution::PalRkpDistribution(std::function<void()> revalidate)
    : IxPallete(kWindowId, kResourceId, kEditorWindowId, 3, kTitleTextId, -1), m_revalidate(std::move(revalidate)) {}

void PalRkpDistribution::CreateControls() {
    for (int32_t i = 0; i < 3; ++i)
        if (!(m_boxes[i] = new (std::nothrow) IxCheckBox(this, prd::kBoxes[i].id, prd::kBoxes[i].textId))) {
            m_createResult = ZTErr::ALLOCERR;
            IxErrorAlert(m_createResult);
            // Entry 0 alone is tested by the other methods, so clearing it switches off the whole
            // set, including boxes already made.
            m_boxes[0] = nullptr;
            return;
        }
    m_createResult = AttachControls({m_boxes[0], m_boxes[1], m_boxes[2]});
    if (m_createResult != 0)
        m_boxes[0] = nullptr;
}

void PalRkpDistribution::SetComponent(rkpData *row, int16_t categoryType) {
    ShowComponent(row, categoryType);
    UpdateControls();
}

void PalRkpDistribution::ShowComponent(rkpData *row, int16_t categoryType) {
    m_row = row;
    m_categoryType = categoryType;
    // The boxes report the states set here; those reports are the page's own.
    m_showing = true;
    // With a null row the ticks keep their last state, and OnControlEvent ignores clicks.
    if (m_row && m_boxes[0])
        for (int32_t i = 0; i < 3; ++i)
            m_boxes[i]->SetChecked((m_row->rkpflgi & prd::kBoxes[i].bit) != 0 ? 1 : 0);
    m_showing = false;
    UpdateControls();
}

void PalRkpDistribution::UpdateControls() {
    if (!m_boxes[0])
        return;
    const bool across = RasterDistribution::OffersAcross(m_categoryType);
    m_boxes[0]->Show(1);
    m_boxes[1]->Show(across ? 1 : 0);
    m_boxes[2]->Show(across ? 1 : 0);
    m_boxes[2]->Enable(across && m_boxes[1]->IsChecked() ? 1 : 0);
}

void PalRkpDistribution::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_row || !m_boxes[0] || m_showing)
        return;
    for (int32_t i = 0; i < 3; ++i) {
        if (prd::kBoxes[i].id != widgetId)
            continue;
        // Kept for the XOR below: if a click on one box also clears the bit of another, both bits
        // differ and both boxes are set again.
        const int32_t before = m_row->rkpflgi;
        m_row->rkpflgi = RasterDistribution::Click(before, prd::kBoxes[i].bit, m_boxes[i]->IsChecked() != 0,
                                                   m_categoryType);
        // The boxes the click changed follow their bits; a box of a stored bit the rules would
        // not allow keeps showing it until the user clicks it.
        m_showing = true;
        for (int32_t k = 0; k < 3; ++k)
            if (((before ^ m_row->rkpflgi) & prd::kBoxes[k].bit) != 0)
                m_boxes[k]->SetChecked((m_row->rkpflgi & prd::kBoxes[k].bit) != 0 ? 1 : 0);
        // A click the rules refuse puts the box back.
        if ((m_row->rkpflgi & prd::kBoxes[i].bit) != (m_boxes[i]->IsChecked() ? prd::kBoxes[i].bit : 0))
            m_boxes[i]->SetChecked((m_row->rkpflgi & prd::kBoxes[i].bit) != 0 ? 1 : 0);
        m_showing = false;
    }
    if (m_revalidate)
        m_revalidate();
}
