/*
 * Lets each of the four sides of a component be tied to nothing, to the border or to another
 * component. FillEntries turns the editor's components and stored relations into one choice list
 * per side, and StoreSide goes the other way, from the selected index through the same list back
 * to a key in the relation row. The side number 0 to 3 indexes kSides, m_entries and m_popups and
 * is also the stored rkrtyps, so their order must stay the same. A null m_popups[0] marks the page
 * as having no usable controls.
 */
#include "modules/raster/rkp/PalRkpSpringRules.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/rkpData.h"
#include "datamodel/rkrData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/RasterCategory.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <new>
#include <utility>

namespace pal_rkp_spring_rules {

// One side's controls: label and popup are control ids, while labelText is the id of the text
// shown in the label.
struct Side {
    int32_t label, labelText, popup;
};
// In rkrtyps order: left, right, top, bottom.
constexpr Side kSides[] = {
    {view_pal_rkp_spring_rules::kLeft, 0x820041, view_pal_rkp_spring_rules::kLeftPopup},
    {view_pal_rkp_spring_rules::kRight, 0x820042, view_pal_rkp_spring_rules::kRightPopup},
    {view_pal_rkp_spring_rules::kTop, 0x82003F, view_pal_rkp_spring_rules::kTopPopup},
    {view_pal_rkp_spring_rules::kBottom, 0x820040, view_pal_rkp_spring_rules::kBottomPopup},
};
constexpr int32_t kNoneText = 0x820043, kBorderText = 0x820044, kMessage1Text = 0x820045, kMessage2Text = 0x820046;

// Finds the relation of one component and side. The first match wins, entries of another type are
// passed over, and a null array gives null. The row returned is the array's own, so StoreSide can
// change the relation through it.
rkrData *RowOf(ZTObjArr *relations, int32_t component, int16_t side) {
    for (int32_t i = 0; relations && i < relations->GetCount(); ++i)
        if (auto *row = dynamic_cast<rkrData *>(relations->GetAt(i)); row && row->rkrrkpkeyi == component &&
                                                                        row->rkrtyps == side)
            return row;
    return nullptr;
}

} // namespace pal_rkp_spring_rules

namespace prs = pal_rkp_spring_rules;

PalRkpSpringRules::PalRkpSpringRules(DataModelFactory *factory, Editor editor)
    : IxPallete(kWindowId, kResourceId, kEditorWindowId, 3, kTitleTextId, -1), m_factory(factory),
      m_editor(std::move(editor)) {}

void PalRkpSpringRules::CreateControls() {
    IxControl *labels[4] = {};
    for (int32_t s = 0; s < 4; ++s)
        if (!(labels[s] = new (std::nothrow) IxStaticText(this, prs::kSides[s].label, prs::kSides[s].labelText)))
            m_createResult = ZTErr::ALLOCERR;
    for (int32_t s = 0; s < 4 && m_createResult == 0; ++s)
        if (!(m_popups[s] = new (std::nothrow) IxPopup(this, prs::kSides[s].popup)))
            m_createResult = ZTErr::ALLOCERR;
    IxControl *first = m_createResult == 0
                           ? new (std::nothrow)
                                 IxStaticText(this, view_pal_rkp_spring_rules::kFirstMessage, prs::kMessage1Text)
                           : nullptr;
    IxControl *second = first ? new (std::nothrow)
                                    IxStaticText(this, view_pal_rkp_spring_rules::kSecondMessage, prs::kMessage2Text)
                              : nullptr;
    // Each message is only created if everything before it succeeded, so this one test covers an
    // earlier failure as well as its own.
    if (!second)
        m_createResult = ZTErr::ALLOCERR;
    if (m_createResult != 0) {
        IxErrorAlert(m_createResult);
        // Clearing the first popup is enough to switch the page off: filling, storing and updating
        // test only this pointer, even when other popups were created.
        m_popups[0] = nullptr;
        return;
    }
    m_createResult = AttachControls({labels[0], labels[1], labels[2], labels[3], m_popups[0], m_popups[1],
                                     m_popups[2], m_popups[3], first, second});
    if (m_createResult != 0)
        m_popups[0] = nullptr;
}

// Tells whether o's edge on the given side lies level with c's or further out; the other axis is
// not looked at. With c at x 100 and 50 wide, an o at x 80 and 100 wide qualifies on the left (100
// >= 80) and on the right (180 >= 150). At 60 wide it ends at 140 and fails on the right. The sums
// are 64-bit because position plus size can exceed 32 bits.
bool PalRkpSpringRules::IsCandidate(int16_t side, const rkpData &c, const rkpData &o) {
    switch (side) {
    case kLeft:
        return c.rkppoxi >= o.rkppoxi;
    case kRight:
        return static_cast<int64_t>(o.rkppoxi) + o.rkpbrei >= static_cast<int64_t>(c.rkppoxi) + c.rkpbrei;
    case kTop:
        return c.rkppoyi >= o.rkppoyi;
    case kBottom:
        return static_cast<int64_t>(o.rkppoyi) + o.rkphoei >= static_cast<int64_t>(c.rkppoyi) + c.rkphoei;
    default:
        return false;
    }
}

// The popups are filled only where relations are allowed, but the visibility is updated in both
// cases, so that the messages can take their place.
void PalRkpSpringRules::SetComponent(rkpData *row) {
    m_row = row;
    if (m_editor.relationsAllowed && m_editor.relationsAllowed())
        if (const int32_t rc = FillSides())
            IxErrorAlert(rc);
    UpdateControls();
}

int32_t PalRkpSpringRules::FillSides() {
    if (!m_row)
        return 0;
    // The popups report the entries given to them; those reports are the page's own.
    const bool outer = m_filling;
    // The previous value is put back instead of false, so a nested fill does not lift the guard
    // while an outer one is still running. FillEntries has several exits on error, and calling it
    // from here restores the flag after each of them.
    m_filling = true;
    const int32_t rc = FillEntries();
    m_filling = outer;
    return rc;
}

int32_t PalRkpSpringRules::FillEntries() {
    const rkpData c = *m_row;
    const ZTObjArr *components = m_editor.components ? m_editor.components() : nullptr;
    ZTObjArr *relations = m_editor.relations ? m_editor.relations() : nullptr;
    // Each list starts with "none" at index 0 and the border at index 1; components follow from
    // index 2. An error from Add ends the whole fill, leaving the later sides as they were.
    for (int16_t s = 0; s < 4; ++s) {
        LBArray2 &entries = m_entries[s];
        entries.Clear();
        if (const int32_t rc = entries.Add(GetTextById(prs::kNoneText), kNone))
            return rc;
        if (const int32_t rc = entries.Add(GetTextById(prs::kBorderText), kBorder))
            return rc;
        for (int32_t i = 0; components && i < components->GetCount(); ++i) {
            const auto *o = dynamic_cast<const rkpData *>(components->GetAt(i));
            if (!o || o->rkpkeyi == c.rkpkeyi || !IsCandidate(s, c, *o))
                continue;
            const RasterCategory *category =
                m_factory ? RasterMgr(m_factory).GetRasterCategory(rakKeyObj(o->rkprakkeyi)) : nullptr;
            // The text is only the category name, which is empty if the category is not found and
            // may occur twice. The component's key stored beside it is what tells the entries
            // apart.
            if (const int32_t rc = entries.Add(category ? category->GetData().rakbezc : ZTWString(), o->rkpkeyi))
                return rc;
        }
        // With keys kNone, kBorder, 17 and 23, a stored reference of 23 selects index 3. Without a
        // relation, or when its component is no longer a candidate, index 0 is shown; the stored
        // relation is not changed by that.
        int32_t selected = 0;
        if (const rkrData *tie = prs::RowOf(relations, c.rkpkeyi, s))
            for (int32_t i = 0; i < entries.GetCount(); ++i)
                if (entries.GetKeyAt(i) == tie->rkrrefi) {
                    selected = i;
                    break;
                }
        if (m_popups[0])
            m_popups[s]->SetItems(entries, selected);
    }
    return 0;
}

// Writes the choice of one popup into the relations. A missing row, array or popup, or an index
// outside the list, counts as nothing to store and returns 0, not an error.
int32_t PalRkpSpringRules::StoreSide(int16_t side) {
    ZTObjArr *relations = m_editor.relations ? m_editor.relations() : nullptr;
    if (!m_row || !relations || !m_popups[0] || side < 0 || side > 3)
        return 0;
    const int32_t index = m_popups[side]->GetSelectedIndex();
    if (index < 0 || index >= m_entries[side].GetCount())
        return 0;
    const int32_t reference = m_entries[side].GetKeyAt(index);
    // An existing relation is overwritten in place, which keeps one row per component and side.
    // Choosing "none" stores kNone as the reference and does not remove the row.
    if (rkrData *row = prs::RowOf(relations, m_row->rkpkeyi, side)) {
        row->rkrrefi = reference;
        return 0;
    }
    rkrData row;
    row.rkrrkpkeyi = m_row->rkpkeyi;
    row.rkrtyps = side;
    row.rkrrefi = reference;
    row.rkrflgi = 0;
    return relations->Add(row);
}

void PalRkpSpringRules::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    // SetItems can make a popup report a selection. Without this guard, filling the lists would
    // store those reports as if the user had chosen them.
    if (m_filling)
        return;
    int32_t rc = 0;
    bool side = false;
    for (int16_t s = 0; s < 4; ++s)
        if (prs::kSides[s].popup == widgetId) {
            rc = StoreSide(s);
            side = true;
        }
    // An event from any control other than the four popups refills the lists from the current
    // components and relations.
    if (!side)
        rc = FillSides();
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalRkpSpringRules::UpdateControls() {
    if (!m_popups[0])
        return;
    // Labels with popups and the two messages exclude each other: one group is shown exactly when
    // the other is hidden.
    const int32_t allowed = m_editor.relationsAllowed && m_editor.relationsAllowed() ? 1 : 0;
    for (const prs::Side &s : prs::kSides) {
        if (IxControl *label = GetControlManager().FindControl(s.label))
            label->Show(allowed);
        if (IxControl *popup = GetControlManager().FindControl(s.popup))
            popup->Show(allowed);
    }
    for (int32_t id : {view_pal_rkp_spring_rules::kFirstMessage, view_pal_rkp_spring_rules::kSecondMessage})
        if (IxControl *line = GetControlManager().FindControl(id))
            line->Show(allowed ? 0 : 1);
}

void PalRkpSpringRules::Resize(int32_t width, int32_t height) {
    // Where relations are not allowed, the popups are hidden and must stay so; going on would show
    // them again through Show(1) below.
    if (!m_editor.relationsAllowed || !m_editor.relationsAllowed())
        return;
    SetSize(width, height);
    for (const auto &side : prs::kSides)
        if (IxControl *popup = GetControlManager().FindControl(side.popup)) {
            int32_t left = 0, top = 0, right = 0, bottom = 0;
            // The popup is hidden while its frame changes. Only the right edge moves, to 15 short
            // of the page width: at width 300 it lies at 285, with left, top and bottom kept.
            popup->Show(0);
            popup->GetFrame(left, top, right, bottom);
            popup->SetFrame(left, top, width - 15, bottom);
            popup->Invalidate();
            popup->Show(1);
        }
}
