/*
 * Shows the synchronisation options as check boxes and keeps them consistent while the user
 * clicks. The table kBoxes ties each box to a column of synchronizeData, and SetData and
 * ReadControls copy between the two by walking it. A click first adjusts dependent boxes, then
 * writes the result to the dialog's user configuration, then recomputes what is enabled. Elements,
 * components and articles each have two master boxes, and their dependents are usable only while
 * at least one master is ticked. InitControls has to run before clicks are handled, because it
 * decides whether the pickup box takes part.
 */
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
// Passed to IsCustomer in InitControls; the pickup box is shown only for this edition.
constexpr int16_t kBrastowEdition = 5;

// One check box: its widget id, the id of its label text and the index of its column in
// synchronizeData. The row {kUpdatePages, 0xA50012, 12} makes that box read and write column 12.
// The position of a row is also the index of its control in m_boxes.
struct BoxRow {
    int32_t widget, text, column;
};
using G = PalDocSynchGeneral;
// In the order of the tab: documents, elements, components, articles.
constexpr BoxRow kBoxes[G::kBoxCount] = {{view_pal_doc_synch_general::kCreateMissingDocuments, 0xA5000F, 8},
                                         {view_pal_doc_synch_general::kUpdateDocuments, 0xA50010, 9},
                                         {view_pal_doc_synch_general::kUpdatePages, 0xA50012, 12},
                                         {view_pal_doc_synch_general::kOverwriteDocumentFiles, 0xA50013, 11},
                                         {view_pal_doc_synch_general::kDisbandDocumentEquivalences, 0xA50024, 15},
                                         {view_pal_doc_synch_general::kCreateElements, 0xA50007, 0},
                                         {view_pal_doc_synch_general::kUpdateElements, 0xA50008, 1},
                                         {view_pal_doc_synch_general::kCopyGroupAssignments, 0xA5000E, 7},
                                         {view_pal_doc_synch_general::kCopyCatchwordAssignments, 0xA5000D, 6},
                                         {view_pal_doc_synch_general::kCopyShopAssignments, 0xA50025, 25},
                                         {view_pal_doc_synch_general::kCreateMissingComponents, 0xA50009, 2},
                                         {view_pal_doc_synch_general::kUpdateComponents, 0xA5000A, 3},
                                         {view_pal_doc_synch_general::kOverwriteLayout, 0xA50011, 10},
                                         {view_pal_doc_synch_general::kUpdatePlacedComponentsOnly, 0xA50017, 16},
                                         {view_pal_doc_synch_general::kUpdateCoreTextsOnly, 0xA50015, 17},
                                         {view_pal_doc_synch_general::kRemoveCoreTextFormatting, 0xA50016, 18},
                                         {view_pal_doc_synch_general::kPickupAllComponents, 0xA50014, 28},
                                         {view_pal_doc_synch_general::kCreateMissingArticlesAndProperties, 0xA5000B, 4},
                                         {view_pal_doc_synch_general::kUpdateArticlesAndProperties, 0xA5000C, 5},
                                         {view_pal_doc_synch_general::kCreateMissingPrices, 0xA50026, 26},
                                         {view_pal_doc_synch_general::kUpdatePrices, 0xA50027, 27}};
// Plain captions without a column. They are not kept in m_boxes, so Box does not find them.
constexpr struct {
    int32_t widget, text;
} kHeadings[] = {{view_pal_doc_synch_general::kDocuments, 0xA50020},
                 {view_pal_doc_synch_general::kElements, 0xA50021},
                 {view_pal_doc_synch_general::kComponents, 0xA50022},
                 {view_pal_doc_synch_general::kArticlesPricesAndProperties, 0xA50023}};

// The position in each of these three lists is also the slot in Group::remembered. The lengths 3,
// 5 and 2 are passed by hand in OnControlEvent, so a new entry needs a new count there and room in
// the group.
constexpr int32_t kElementDependents[] = {view_pal_doc_synch_general::kCopyGroupAssignments,
                                          view_pal_doc_synch_general::kCopyCatchwordAssignments,
                                          view_pal_doc_synch_general::kCopyShopAssignments};
constexpr int32_t kComponentDependents[] = {
    view_pal_doc_synch_general::kOverwriteLayout, view_pal_doc_synch_general::kUpdatePlacedComponentsOnly,
    view_pal_doc_synch_general::kUpdateCoreTextsOnly, view_pal_doc_synch_general::kRemoveCoreTextFormatting,
    view_pal_doc_synch_general::kPickupAllComponents};
constexpr int32_t kArticleDependents[] = {view_pal_doc_synch_general::kCreateMissingPrices,
                                          view_pal_doc_synch_general::kUpdatePrices};
// What disbanding equivalences clears: every box of the three object groups.
constexpr int32_t kObjectBoxes[] = {view_pal_doc_synch_general::kCreateElements,
                                    view_pal_doc_synch_general::kUpdateElements,
                                    view_pal_doc_synch_general::kCopyGroupAssignments,
                                    view_pal_doc_synch_general::kCopyCatchwordAssignments,
                                    view_pal_doc_synch_general::kCopyShopAssignments,
                                    view_pal_doc_synch_general::kCreateMissingComponents,
                                    view_pal_doc_synch_general::kUpdateComponents,
                                    view_pal_doc_synch_general::kOverwriteLayout,
                                    view_pal_doc_synch_general::kUpdatePlacedComponentsOnly,
                                    view_pal_doc_synch_general::kUpdateCoreTextsOnly,
                                    view_pal_doc_synch_general::kRemoveCoreTextFormatting,
                                    view_pal_doc_synch_general::kPickupAllComponents,
                                    view_pal_doc_synch_general::kCreateMissingArticlesAndProperties,
                                    view_pal_doc_synch_general::kUpdateArticlesAndProperties,
                                    view_pal_doc_synch_general::kCreateMissingPrices,
                                    view_pal_doc_synch_general::kUpdatePrices};

// Gives direct access to a column by index. The cast is right only for columns stored as int16_t,
// so a column of another type must not be put into kBoxes.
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

// Only stores the values; the boxes follow at the next UpdateControls.
void PalDocSynchGeneral::SetProjectFlags(int32_t projectFlags, int32_t equivalences) {
    m_projectFlags = projectFlags;
    m_equivalences = equivalences;
}

// Finds the control by the position of its id in kBoxes. Null means an id outside the table or a
// box that could not be created, and callers have to allow for both.
IxCheckBox *PalDocSynchGeneral::Box(int32_t widget) const {
    for (int32_t i = 0; i < kBoxCount; ++i)
        if (kBoxes[i].widget == widget)
            return m_boxes[i];
    return nullptr;
}

// A missing box counts as not ticked, so the conditions built on this need no null test of their
// own.
int32_t PalDocSynchGeneral::Checked(int32_t widget) const {
    const IxCheckBox *box = Box(widget);
    return box && box->IsChecked() ? 1 : 0;
}

void PalDocSynchGeneral::SetChecked(int32_t widget, int32_t checked) {
    if (IxCheckBox *box = Box(widget))
        box->SetChecked(checked);
}

void PalDocSynchGeneral::CreateControls() {
    // Attaches a new control and reports any error itself; a null pointer is treated as a failed
    // allocation. The callers only have to stop.
    auto made = [](IxControl *control) {
        const int32_t rc = control ? control->Attach() : ZTErr::ALLOCERR;
        if (rc)
            IxErrorAlert(rc);
        return rc == 0;
    };
    for (int32_t i = 0; i < kBoxCount; ++i) {
        m_boxes[i] = new (std::nothrow) IxCheckBox(this, kBoxes[i].widget, kBoxes[i].text);
        if (!made(m_boxes[i])) {
            // The slot is emptied so that later code skips the box that could not be attached.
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
    // Without a factory the edition cannot be asked for and the pickup box stays hidden.
    m_pickupShown = factory && CentralConfig(factory).IsCustomer(kBrastowEdition) ? 1 : 0;
    if (!m_pickupShown)
        if (IxCheckBox *pickup = Box(view_pal_doc_synch_general::kPickupAllComponents)) {
            // The box is hidden but stays in m_boxes, so SetData and ReadControls still carry its
            // column 28 through the tab.
            pickup->Enable(0);
            pickup->Show(0);
        }
    UpdateControls();
}

// Ticks each box whose column is non-zero, so a stored 2 also shows as ticked and would be written
// back as 1.
void PalDocSynchGeneral::SetData(const synchronizeData &options) {
    for (int32_t i = 0; i < kBoxCount; ++i)
        if (m_boxes[i])
            m_boxes[i]->SetChecked(Column(options, kBoxes[i].column) != 0 ? 1 : 0);
    UpdateControls();
    // Records the state of the masters as loaded, so that the next click is compared with it. If
    // this were left at 0 while kCreateElements was loaded as ticked, ticking kUpdateElements too
    // would look like switching the group on and would replace the loaded dependents with
    // remembered ones.
    m_elements.on =
        Checked(view_pal_doc_synch_general::kCreateElements) || Checked(view_pal_doc_synch_general::kUpdateElements)
            ? 1
            : 0;
    m_components.on = Checked(view_pal_doc_synch_general::kCreateMissingComponents) ||
                              Checked(view_pal_doc_synch_general::kUpdateComponents)
                          ? 1
                          : 0;
    m_articles.on = Checked(view_pal_doc_synch_general::kCreateMissingArticlesAndProperties) ||
                            Checked(view_pal_doc_synch_general::kUpdateArticlesAndProperties)
                        ? 1
                        : 0;
}

// Writes 0 or 1 into the columns that have a box and leaves the others alone, so the caller should
// pass in a filled row. Disabled and hidden boxes are read as well.
void PalDocSynchGeneral::ReadControls(synchronizeData &options) const {
    for (int32_t i = 0; i < kBoxCount; ++i)
        if (m_boxes[i])
            Column(options, kBoxes[i].column) = m_boxes[i]->IsChecked() ? 1 : 0;
}

// Acts only when a group as a whole goes on or off. Suppose the element dependents are 1, 0, 1:
// unticking the last master remembers these values and clears the boxes, and ticking a master
// again brings back 1, 0, 1. Ticking the second master while the first is on changes nothing, so
// the user's own choices stay.
void PalDocSynchGeneral::FollowMasters(Group &group, int32_t on, const int32_t *dependents, int32_t count) {
    if (on != group.on)
        for (int32_t i = 0; i < count; ++i) {
            // A hidden pickup box is left as it is, because the user could not see or undo a
            // change to it.
            if (dependents[i] == view_pal_doc_synch_general::kPickupAllComponents && !m_pickupShown)
                continue;
            if (on) {
                SetChecked(dependents[i], group.remembered[i]);
            } else {
                // The value has to be remembered before the box is cleared in the next step.
                group.remembered[i] = Checked(dependents[i]);
                SetChecked(dependents[i], 0);
            }
        }
    group.on = on;
}

// Handles a click in a fixed order: adjust the dependent boxes, store the options, then update the
// enabled state. The new state of a group is on if either of its two masters is ticked, and it is
// passed to FollowMasters, which compares it with the previous one.
void PalDocSynchGeneral::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    // Events from controls outside the table, such as the captions, change no option and must not
    // mark the settings as modified.
    if (!Box(widgetId))
        return;
    if (widgetId == view_pal_doc_synch_general::kCreateElements ||
        widgetId == view_pal_doc_synch_general::kUpdateElements)
        FollowMasters(m_elements,
                      Checked(view_pal_doc_synch_general::kCreateElements) ||
                              Checked(view_pal_doc_synch_general::kUpdateElements)
                          ? 1
                          : 0,
                      kElementDependents, 3);
    else if (widgetId == view_pal_doc_synch_general::kCreateMissingComponents ||
             widgetId == view_pal_doc_synch_general::kUpdateComponents)
        FollowMasters(m_components,
                      Checked(view_pal_doc_synch_general::kCreateMissingComponents) ||
                              Checked(view_pal_doc_synch_general::kUpdateComponents)
                          ? 1
                          : 0,
                      kComponentDependents, 5);
    else if (widgetId == view_pal_doc_synch_general::kCreateMissingArticlesAndProperties ||
             widgetId == view_pal_doc_synch_general::kUpdateArticlesAndProperties)
        FollowMasters(m_articles,
                      Checked(view_pal_doc_synch_general::kCreateMissingArticlesAndProperties) ||
                              Checked(view_pal_doc_synch_general::kUpdateArticlesAndProperties)
                          ? 1
                          : 0,
                      kArticleDependents, 2);
    else if (widgetId == view_pal_doc_synch_general::kDisbandDocumentEquivalences)
        for (int32_t box : kObjectBoxes)
            SetChecked(box, 0);
    m_dialog.MarkModified();
    // Starts from the options already in the user configuration, since ReadControls fills only the
    // columns shown here. SetOptions is called with clearFirst set, so starting from an empty row
    // would lose the columns that have no box on this tab.
    synchronizeData options;
    m_dialog.GetUserConfig().GetOptions(options);
    // Read after the dependents were adjusted, so the values restored or cleared by the click are
    // stored along with it.
    ReadControls(options);
    m_dialog.GetUserConfig().SetOptions(options, 1);
    UpdateControls();
}

// Derives the enabled state of the boxes from what is ticked and from the project flags. It
// changes no tick, so it can be called repeatedly without altering the options.
void PalDocSynchGeneral::UpdateControls() {
    const bool documents = Checked(view_pal_doc_synch_general::kCreateMissingDocuments) ||
                           Checked(view_pal_doc_synch_general::kUpdateDocuments) ||
                           Checked(view_pal_doc_synch_general::kUpdatePages);
    // While disbanding is ticked, the boxes for elements, components and articles are all
    // disabled, masters included.
    const bool disband = Checked(view_pal_doc_synch_general::kDisbandDocumentEquivalences) != 0;
    // Just the two lowest flag bits count. Flags of 5 give 5 & 3 = 1, so onlyBit0 is true; with
    // both bits set or neither, both conditions are false and restrict nothing.
    const bool onlyBit0 = (m_projectFlags & 3) == 1;
    const bool onlyBit1 = (m_projectFlags & 3) == 2;
    auto enable = [this](int32_t widget, bool on) {
        if (IxCheckBox *box = Box(widget))
            box->Enable(on ? 1 : 0);
    };
    // Disbanding needs at least one ticked document action and a project for which equivalences
    // were reported through SetProjectFlags.
    enable(view_pal_doc_synch_general::kDisbandDocumentEquivalences, documents && m_equivalences);
    enable(view_pal_doc_synch_general::kOverwriteDocumentFiles, documents && !onlyBit1);
    // The masters depend on disbanding alone, not on each other, so a group can be switched on
    // again from a state where all its boxes are off.
    for (int32_t master :
         {view_pal_doc_synch_general::kCreateElements, view_pal_doc_synch_general::kUpdateElements,
          view_pal_doc_synch_general::kCreateMissingComponents, view_pal_doc_synch_general::kUpdateComponents,
          view_pal_doc_synch_general::kCreateMissingArticlesAndProperties,
          view_pal_doc_synch_general::kUpdateArticlesAndProperties})
        enable(master, !disband);
    // One ticked master is enough to open the dependents of its group.
    const bool elements =
        Checked(view_pal_doc_synch_general::kCreateElements) || Checked(view_pal_doc_synch_general::kUpdateElements);
    const bool components = Checked(view_pal_doc_synch_general::kCreateMissingComponents) ||
                            Checked(view_pal_doc_synch_general::kUpdateComponents);
    const bool articles = Checked(view_pal_doc_synch_general::kCreateMissingArticlesAndProperties) ||
                          Checked(view_pal_doc_synch_general::kUpdateArticlesAndProperties);
    enable(view_pal_doc_synch_general::kCopyGroupAssignments, elements && !disband);
    enable(view_pal_doc_synch_general::kCopyCatchwordAssignments, elements && !disband);
    // With flags of 1 this box stays disabled even when an element master is ticked; with 2 or 3
    // it follows the other element dependents.
    enable(view_pal_doc_synch_general::kCopyShopAssignments, elements && !disband && !onlyBit0);
    for (int32_t box : {view_pal_doc_synch_general::kOverwriteLayout, view_pal_doc_synch_general::kUpdateCoreTextsOnly,
                        view_pal_doc_synch_general::kRemoveCoreTextFormatting})
        enable(box, components && !disband);
    // Here the restriction is the opposite one: flags of 2 disable this box, as they do
    // kOverwriteDocumentFiles above.
    enable(view_pal_doc_synch_general::kUpdatePlacedComponentsOnly, components && !disband && !onlyBit1);
    // Without this test, ticking a component master would enable the box that InitControls
    // disabled and hid.
    if (m_pickupShown)
        enable(view_pal_doc_synch_general::kPickupAllComponents, components && !disband);
    enable(view_pal_doc_synch_general::kCreateMissingPrices, articles && !disband);
    enable(view_pal_doc_synch_general::kUpdatePrices, articles && !disband);
    // The dialog comes last so that it sees the final state of this tab's boxes.
    m_dialog.UpdateControls();
}
