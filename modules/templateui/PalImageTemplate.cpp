/*
 * Shows an asset template's settings from the editor's row in the tab's controls and writes them
 * back on OK. InitControls fills the controls, OnControlEvent and UpdateControls keep them
 * consistent while the user works, and OnOk alone changes the row. A fixed asset and a chosen
 * behaviour exclude each other, and the row is stored accordingly. m_behaviour also serves as the
 * sign that the controls exist: it is null after a failed creation, and the methods that touch
 * controls then do nothing or report an error.
 */
#include "modules/templateui/PalImageTemplate.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kypData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "modules/pictures/PictFunctions.h"

#include <new>

namespace pal_image_template {

struct Behaviour {
    int32_t textId;
    int32_t key;
};
// The order is the popup's order and differs from the keys: index 4 carries key 0. Selections must
// therefore be translated through m_behaviours and never stored as an index.
constexpr Behaviour kBehaviours[] = {
    {0x606A9, 1}, // completely visible in the existing frame
    {0x606AA, 2}, // fills the existing frame
    {0x606AB, 3}, // centred, original size
    {0x606AC, 4}, // top left, original size
    {0x606AD, 0}, // adjust box
};
// Runs left, top, right, bottom, the same order as m_sides and the states in SetAdaptSides. OnOk
// pairs bits and boxes by index, so these orders must change together.
constexpr int32_t kSideBits[4] = {PalImageTemplate::kLeftBit, PalImageTemplate::kTopBit, PalImageTemplate::kRightBit,
                                  PalImageTemplate::kBottomBit};
constexpr int32_t kAllSides = PalImageTemplate::kLeftBit | PalImageTemplate::kTopBit | PalImageTemplate::kRightBit |
                              PalImageTemplate::kBottomBit;
constexpr int32_t kAssetType = 3;

} // namespace pal_image_template

using namespace pal_image_template;

// The row is held by reference and must outlive the tab.
PalImageTemplate::PalImageTemplate(kypData &row, int32_t editorMode)
    : IxPallete(kWindowId, kResourceId, kEditorWindowId, 3, kTitleTextId, -1), m_row(row), m_mode(editorMode) {}

ZTWString PalImageTemplate::GetClassName() {
    return ZTWString(u"PalImageTemplate");
}

void PalImageTemplate::CreateControls() {
    m_withAssetBox = new (std::nothrow) IxCheckBox(this, view_pal_image_template::kWithAsset, 0xF00002);
    m_name = new (std::nothrow) IxEdit(this, view_pal_image_template::kAssetName, 0);
    m_behaviourLabel = new (std::nothrow) IxStaticText(this, view_pal_image_template::kBehaviourLabel, 0xF00004);
    m_behaviour = new (std::nothrow) IxPopup(this, view_pal_image_template::kBehaviour);
    m_adaptLabel = new (std::nothrow) IxStaticText(this, view_pal_image_template::kAdaptLabel, 0xF00005);
    const int32_t sideIds[4] = {view_pal_image_template::kAdaptLeft, view_pal_image_template::kAdaptTop,
                                view_pal_image_template::kAdaptRight, view_pal_image_template::kAdaptBottom};
    const int32_t sideTexts[4] = {0xF00006, 0xF00007, 0xF00008, 0xF00009};
    for (int32_t i = 0; i < 4; ++i)
        m_sides[i] = new (std::nothrow) IxCheckBox(this, sideIds[i], sideTexts[i]);
    if (!m_withAssetBox || !m_name || !m_behaviourLabel || !m_behaviour || !m_adaptLabel || !m_sides[0] ||
        !m_sides[1] || !m_sides[2] || !m_sides[3]) {
        m_createResult = ZTErr::ALLOCERR;
        m_behaviour = nullptr;
        return;
    }
    // The window owns its controls; without them the tab shows nothing and writes back nothing.
    m_createResult = AttachControls({m_withAssetBox, m_name, m_behaviourLabel, m_behaviour, m_adaptLabel, m_sides[0],
                                     m_sides[1], m_sides[2], m_sides[3]});
    if (m_createResult != 0)
        m_behaviour = nullptr;
}

int32_t PalImageTemplate::FillPlacementPopup(int32_t key) {
    if (!m_behaviour)
        return ZTErr::ALLOCERR;
    // The list is rebuilt on each call, so filling twice gives no duplicate entries.
    m_behaviours.Clear();
    for (const Behaviour &entry : kBehaviours)
        if (const int32_t rc = m_behaviours.Add(GetTextById(entry.textId), entry.key); rc != 0)
            return rc;
    m_behaviour->SetItems(m_behaviours, 0);
    // A key without an entry, such as kWithAssetBehaviour, selects nothing here.
    if (const int32_t index = m_behaviours.FindKey(key); index >= 0)
        m_behaviour->SetSelectedIndex(index);
    return 0;
}

void PalImageTemplate::SetAdaptSides(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (!m_behaviour)
        return;
    // Any value other than 0 ticks the box, so InitControls can pass masked bits directly: flags &
    // kRightBit is 16 and becomes 1.
    const int32_t states[4] = {left, top, right, bottom};
    for (int32_t i = 0; i < 4; ++i)
        m_sides[i]->SetChecked(states[i] ? 1 : 0);
}

void PalImageTemplate::InitControls() {
    if (!m_behaviour)
        return;
    // The three fields are read only for an asset row; any other type shows no asset, behaviour 0
    // and no sides.
    const bool asset = m_row.kyptyps == kAssetType;
    const int32_t key = asset ? m_row.kyplf2i : 0;
    const int32_t behaviour = asset ? m_row.kyplf1i : 0;
    const int32_t flags = asset ? m_row.kypflgi : 0;
    m_withAsset = key != 0 ? 1 : 0;
    m_withAssetBox->SetChecked(m_withAsset);
    ZTWString name;
    if (key != 0)
        if (const int32_t rc = PictGetImageNames(key, name, nullptr); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    m_name->SetText(name);
    // If the name lookup above fails, the popup stays unfilled and OnOk finds no selected
    // behaviour to store.
    if (const int32_t rc = FillPlacementPopup(behaviour); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    SetAdaptSides(flags & kLeftBit, flags & kTopBit, flags & kRightBit, flags & kBottomBit);
}

int32_t PalImageTemplate::SelectedBehaviour(int32_t &key) const {
    // On 0 the key is left as the caller set it, so each caller starts with a value that suits
    // "nothing selected".
    const int32_t index = m_behaviour ? m_behaviour->GetSelectedIndex() : -1;
    if (index < 0 || index >= m_behaviours.GetCount())
        return 0;
    key = m_behaviours.GetKeyAt(index);
    return 1;
}

void PalImageTemplate::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_behaviour)
        return;
    if (widgetId == view_pal_image_template::kWithAsset) {
        m_withAsset = m_withAssetBox->IsChecked();
    } else if (widgetId == view_pal_image_template::kBehaviour) {
        // Only "Adjust box" fits the frame to the asset, so only it adapts sides.
        if (int32_t key = kAdjustBox; SelectedBehaviour(key) && key != kAdjustBox)
            SetAdaptSides(0, 0, 0, 0);
    }
    // Comes last, because what is enabled depends on the box and the behaviour just changed.
    UpdateControls();
}

void PalImageTemplate::UpdateControls() {
    if (!m_behaviour)
        return;
    const bool asset = m_row.kyptyps == kAssetType;
    const bool editing = asset && (m_mode == 1 || m_mode == 2 || m_mode == 4);
    // Taken from the row, not from the box. OnOk is the first to clear kyplf2i, so a user who
    // unticks the box can tick it again while the tab is open.
    const bool hasAsset = m_row.kyplf2i != 0;
    m_withAssetBox->Enable(editing && hasAsset ? 1 : 0);
    m_name->Enable(0);
    m_behaviour->Enable(editing && !(hasAsset && m_withAssetBox->IsChecked()) ? 1 : 0);
    // Starts at -1 so that it cannot pass for kAdjustBox, which is 0.
    int32_t key = -1;
    const int32_t sides = asset && SelectedBehaviour(key) && key == kAdjustBox ? 1 : 0;
    for (IxCheckBox *side : m_sides)
        side->Enable(sides);
}

void PalImageTemplate::OnOk() {
    if (!m_behaviour)
        return;
    // With the box ticked the asset key stays in kyplf2i, the behaviour becomes -1 and no side
    // adapts. The return keeps the code below from clearing the key.
    if (m_withAssetBox->IsChecked()) {
        m_row.kyplf1i = kWithAssetBehaviour;
        m_row.kypflgi &= ~kAllSides;
        return;
    }
    if (int32_t key = 0; SelectedBehaviour(key))
        m_row.kyplf1i = key;
    m_row.kyplf2i = 0;
    // Only the four side bits, together 0x1E, are replaced. A kypflgi of 0x43 with left and bottom
    // ticked becomes 0x41 | 0x4 | 0x8 = 0x4D, and the other flags survive.
    int32_t flags = m_row.kypflgi & ~kAllSides;
    for (int32_t i = 0; i < 4; ++i)
        if (m_sides[i]->IsChecked())
            flags |= kSideBits[i];
    m_row.kypflgi = flags;
}
