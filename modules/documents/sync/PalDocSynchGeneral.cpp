#include "modules/documents/sync/DlgDocSynch.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/object/ZTErrors.h"
#include "data/views/PalDocSynchGeneral.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxStaticText.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/CentralConfig.h"

#include <new>

namespace pal_doc_synch_general {

constexpr int32_t kGeneralTabKind = 3;
constexpr int16_t kBrastowEdition = 5;

struct BoxRow {
    int32_t widget, text, column;
};
using G = PalDocSynchGeneral;
// In the order of the tab: documents, elements, components, articles.
constexpr BoxRow kBoxes[G::kBoxCount] = {
    {G::kCreateDocuments, 0xA5000F, 8},  {G::kUpdateDocuments, 0xA50010, 9},   {G::kUpdatePages, 0xA50012, 12},
    {G::kOverwriteFiles, 0xA50013, 11},  {G::kDisband, 0xA50024, 15},          {G::kCreateElements, 0xA50007, 0},
    {G::kUpdateElements, 0xA50008, 1},   {G::kGroups, 0xA5000E, 7},            {G::kCatchwords, 0xA5000D, 6},
    {G::kShops, 0xA50025, 25},           {G::kCreateComponents, 0xA50009, 2},  {G::kUpdateComponents, 0xA5000A, 3},
    {G::kOverwriteLayout, 0xA50011, 10}, {G::kPlacedOnly, 0xA50017, 16},       {G::kCoreTextOnly, 0xA50015, 17},
    {G::kRemoveFormatting, 0xA50016, 18}, {G::kPickupAll, 0xA50014, 28},       {G::kCreateArticles, 0xA5000B, 4},
    {G::kUpdateArticles, 0xA5000C, 5},   {G::kCreatePrices, 0xA50026, 26},     {G::kUpdatePrices, 0xA50027, 27}};
constexpr struct {
    int32_t widget, text;
} kHeadings[] = {{view_pal_doc_synch_general::kDocuments, 0xA50020},
                 {view_pal_doc_synch_general::kElements, 0xA50021},
                 {view_pal_doc_synch_general::kComponents, 0xA50022},
                 {view_pal_doc_synch_general::kArticlesPricesAndProperties, 0xA50023}};

constexpr int32_t kElementDependents[] = {G::kGroups, G::kCatchwords, G::kShops};
constexpr int32_t kComponentDependents[] = {G::kOverwriteLayout, G::kPlacedOnly, G::kCoreTextOnly,
                                            G::kRemoveFormatting, G::kPickupAll};
constexpr int32_t kArticleDependents[] = {G::kCreatePrices, G::kUpdatePrices};
// What disbanding equivalences clears: every box of the three object groups.
constexpr int32_t kObjectBoxes[] = {G::kCreateElements,   G::kUpdateElements,    G::kGroups,          G::kCatchwords,
                                    G::kShops,            G::kCreateComponents,  G::kUpdateComponents,
                                    G::kOverwriteLayout,  G::kPlacedOnly,        G::kCoreTextOnly,
                                    G::kRemoveFormatting, G::kPickupAll,         G::kCreateArticles,
                                    G::kUpdateArticles,   G::kCreatePrices,      G::kUpdatePrices};

int16_t &Column(synchronizeData &row, int32_t column) {
    return *static_cast<int16_t *>(row.ColumnAddress(column));
}
int16_t Column(const synchronizeData &row, int32_t column) {
    return *static_cast<const int16_t *>(row.ColumnAddress(column));
}

} // namespace pal_doc_synch_general

using namespace pal_doc_synch_general;

PalDocSynchGeneral::PalDocSynchGeneral(IModuleApp *application, DlgDocSynch &dialog)
    : IxPallete(kWindowId, kResourceId, DlgDocSynch::kWindowId, kGeneralTabKind, kTitleTextId, -1),
      m_application(application), m_dialog(dialog) {}

PalDocSynchGeneral::~PalDocSynchGeneral() = default;

void PalDocSynchGeneral::SetProjectFlags(int32_t projectFlags, int32_t equivalences) {
    m_projectFlags = projectFlags;
    m_equivalences = equivalences;
}

IxCheckBox *PalDocSynchGeneral::Box(int32_t widget) const {
    for (int32_t i = 0; i < kBoxCount; ++i)
        if (kBoxes[i].widget == widget)
            return m_boxes[i];
    return nullptr;
}

int32_t PalDocSynchGeneral::Checked(int32_t widget) const {
    const IxCheckBox *box = Box(widget);
    return box && box->IsChecked() ? 1 : 0;
}

void PalDocSynchGeneral::SetChecked(int32_t widget, int32_t checked) {
    if (IxCheckBox *box = Box(widget))
        box->SetChecked(checked);
}

void PalDocSynchGeneral::CreateControls() {
    auto made = [](IxControl *control) {
        const int32_t rc = control ? control->Attach() : ZTErr::ALLOCERR;
        if (rc)
            IxErrorAlert(rc);
        return rc == 0;
    };
    for (int32_t i = 0; i < kBoxCount; ++i) {
        m_boxes[i] = new (std::nothrow) IxCheckBox(this, kBoxes[i].widget, kBoxes[i].text);
        if (!made(m_boxes[i])) {
            m_boxes[i] = nullptr;
            return;
        }
    }
    for (const auto &heading : kHeadings)
        if (!made(new (std::nothrow) IxStaticText(this, heading.widget, heading.text)))
            return;
}

void PalDocSynchGeneral::InitControls() {
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    m_pickupShown = factory && CentralConfig(factory).IsCustomer(kBrastowEdition) ? 1 : 0;
    if (!m_pickupShown)
        if (IxCheckBox *pickup = Box(kPickupAll)) {
            pickup->Enable(0);
            pickup->Show(0);
        }
    UpdateControls();
}

void PalDocSynchGeneral::SetData(const synchronizeData &options) {
    for (int32_t i = 0; i < kBoxCount; ++i)
        if (m_boxes[i])
            m_boxes[i]->SetChecked(Column(options, kBoxes[i].column) != 0 ? 1 : 0);
    UpdateControls();
    m_elements.on = Checked(kCreateElements) || Checked(kUpdateElements) ? 1 : 0;
    m_components.on = Checked(kCreateComponents) || Checked(kUpdateComponents) ? 1 : 0;
    m_articles.on = Checked(kCreateArticles) || Checked(kUpdateArticles) ? 1 : 0;
}

void PalDocSynchGeneral::ReadControls(synchronizeData &options) const {
    for (int32_t i = 0; i < kBoxCount; ++i)
        if (m_boxes[i])
            Column(options, kBoxes[i].column) = m_boxes[i]->IsChecked() ? 1 : 0;
}

void PalDocSynchGeneral::FollowMasters(Group &group, int32_t on, const int32_t *dependents, int32_t count) {
    if (on != group.on)
        for (int32_t i = 0; i < count; ++i) {
            if (dependents[i] == kPickupAll && !m_pickupShown)
                continue;
            if (on) {
                SetChecked(dependents[i], group.remembered[i]);
            } else {
                group.remembered[i] = Checked(dependents[i]);
                SetChecked(dependents[i], 0);
            }
        }
    group.on = on;
}

void PalDocSynchGeneral::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!Box(widgetId))
        return;
    if (widgetId == kCreateElements || widgetId == kUpdateElements)
        FollowMasters(m_elements, Checked(kCreateElements) || Checked(kUpdateElements) ? 1 : 0, kElementDependents,
                      3);
    else if (widgetId == kCreateComponents || widgetId == kUpdateComponents)
        FollowMasters(m_components, Checked(kCreateComponents) || Checked(kUpdateComponents) ? 1 : 0,
                      kComponentDependents, 5);
    else if (widgetId == kCreateArticles || widgetId == kUpdateArticles)
        FollowMasters(m_articles, Checked(kCreateArticles) || Checked(kUpdateArticles) ? 1 : 0, kArticleDependents, 2);
    else if (widgetId == kDisband)
        for (int32_t box : kObjectBoxes)
            SetChecked(box, 0);
    m_dialog.MarkModified();
    synchronizeData options;
    m_dialog.GetUserConfig().GetOptions(options);
    ReadControls(options);
    m_dialog.GetUserConfig().SetOptions(options, 1);
    UpdateControls();
}

void PalDocSynchGeneral::UpdateControls() {
    const bool documents = Checked(kCreateDocuments) || Checked(kUpdateDocuments) || Checked(kUpdatePages);
    const bool disband = Checked(kDisband) != 0;
    const bool onlyBit0 = (m_projectFlags & 3) == 1;
    const bool onlyBit1 = (m_projectFlags & 3) == 2;
    auto enable = [this](int32_t widget, bool on) {
        if (IxCheckBox *box = Box(widget))
            box->Enable(on ? 1 : 0);
    };
    enable(kDisband, documents && m_equivalences);
    enable(kOverwriteFiles, documents && !onlyBit1);
    for (int32_t master : {kCreateElements, kUpdateElements, kCreateComponents, kUpdateComponents, kCreateArticles,
                           kUpdateArticles})
        enable(master, !disband);
    const bool elements = Checked(kCreateElements) || Checked(kUpdateElements);
    const bool components = Checked(kCreateComponents) || Checked(kUpdateComponents);
    const bool articles = Checked(kCreateArticles) || Checked(kUpdateArticles);
    enable(kGroups, elements && !disband);
    enable(kCatchwords, elements && !disband);
    enable(kShops, elements && !disband && !onlyBit0);
    for (int32_t box : {kOverwriteLayout, kCoreTextOnly, kRemoveFormatting})
        enable(box, components && !disband);
    enable(kPlacedOnly, components && !disband && !onlyBit1);
    if (m_pickupShown)
        enable(kPickupAll, components && !disband);
    enable(kCreatePrices, articles && !disband);
    enable(kUpdatePrices, articles && !disband);
    m_dialog.UpdateControls();
}
