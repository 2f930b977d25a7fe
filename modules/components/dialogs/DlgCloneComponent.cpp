/*
 * Lets the user collect elements and components of one variant and copies them into other
 * variants. InitControls reads the document's variants, settles the source variant and builds for
 * each side a group table, a loader and a controller that is hung on that side's tree. Control
 * events then change the source variant, the mode, the destinations or the copy list, and the
 * controllers get their filter again where it is affected. The steps hand error codes up to
 * OnControlEvent, which shows them in one place. OnOk turns the copy list and the destinations
 * into a request for the cloner; the document must be set before the dialog runs.
 */
#include "modules/components/dialogs/DlgCloneComponent.h"

#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DlgSelect.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "data/views/CloneComponent.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/objects/LComponent.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxImageView.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/components/dialogs/CloneTrees.h"

#include <climits>
#include <new>

namespace dlg_clone_component {
// These index the two-element arrays of trees, previews, boxes and controllers. The code also
// writes 0 and 1 directly and gets the other side as 1 - side, so the values must stay as they
// are.
constexpr int32_t kSource = 0, kDestination = 1;
constexpr int32_t kTextVariants = 0x60042;
constexpr int32_t kTextVariantColumn = 0x60041;
} // namespace dlg_clone_component

DlgCloneComponent::DlgCloneComponent(DataModelFactory *factory, CloneCaller *caller, ZTNotify *progress)
    : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_factory(factory), m_caller(caller), m_progress(progress) {}

// The unique_ptr members are destroyed after this body has run, so the controllers are still alive
// while the trees let go of them.
DlgCloneComponent::~DlgCloneComponent() {
    // The trees go with the dialog's controls; they must not point at the deleted controllers.
    for (IxTreeCtrl *tree : m_trees)
        if (tree)
            tree->SetController(nullptr);
}

// Puts the separator before each name but the first: "A" and "B" give "A, B", and an empty list
// gives an empty string.
ZTWString DlgCloneComponent::JoinVariantNames(const LBArray2 &variants) {
    ZTWString joined;
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        if (i > 0)
            joined += ZTWString(u", ");
        joined += *variants.GetTextAt(i);
    }
    return joined;
}

// Splits the list in one pass into the position of the wanted key and all the rest. With the keys
// 3, 5, 8 and variant 5, the position is 1 and the destinations become 3 and 8, in list order. The
// controls are tested for null, so the choice can also be made before they exist.
int32_t DlgCloneComponent::SetSourceVariant(int32_t variant, const LBArray2 &variants) {
    int32_t at = -1;
    LBArray2 others;
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        if (variants.GetKeyAt(i) == variant)
            at = i;
        else if (const int32_t rc = others.Add(*variants.GetTextAt(i), variants.GetKeyAt(i)))
            return rc;
    }
    // This test comes before the first write to a member, so a refused key leaves the previous
    // source and destinations in place.
    if (at < 0 || others.GetCount() == 0)
        return VESKNGERR_KAV_NOTFOUND;
    m_from = variant;
    if (const int32_t rc = m_destinations.CopyFrom(others))
        return rc;
    // The popup rows match the passed list one to one. OnControlEvent relies on this when it turns
    // the selected index into a key of m_variants.
    if (m_fromPopup)
        m_fromPopup->SetItems(variants, at);
    if (m_toEdit)
        m_toEdit->SetText(JoinVariantNames(m_destinations));
    return 0;
}

void DlgCloneComponent::CreateControls() {
    auto *from = new IxPopup(this, view_clone_component::kFrom);
    auto *mode = new IxPopup(this, view_clone_component::kMode);
    auto *to = new IxEdit(this, view_clone_component::kTo, 0);
    auto *source = new IxTreeCtrl(this, view_clone_component::kSourceTree);
    auto *destination = new IxTreeCtrl(this, view_clone_component::kDestinationTree);
    auto *sourcePreview = new IxImageView(this, view_clone_component::kSourcePreview);
    auto *sourceBox = new IxCheckBox(this, view_clone_component::kSourcePreviewBox, 0xA2000A);
    auto *destinationPreview = new IxImageView(this, view_clone_component::kDestinationPreview);
    auto *destinationBox = new IxCheckBox(this, view_clone_component::kDestinationPreviewBox, 0xA2000A);
    // Several rows may be selected at once: moving and mirroring pass whole key lists, while a
    // preview needs exactly one component.
    source->SetMultiSelect(1);
    destination->SetMultiSelect(1);
    // The member pointers are set only after the controls are attached. On failure they stay null,
    // and the other methods test them before use.
    if (AttachControls(
            {new IxStaticText(this, view_clone_component::kFromLabel, 0xA20003), from,
             new IxStaticText(this, view_clone_component::kDisplayedComponents, 0xA20005), mode,
             new IxStaticText(this, view_clone_component::kToLabel, 0xA20006), to,
             new IxButton(this, view_clone_component::kChooseTo, 0x20026), source, destination,
             new IxButton(this, view_clone_component::kAdd, 0x20023),
             new IxButton(this, view_clone_component::kRemove, 0x20024), sourcePreview, sourceBox, destinationPreview,
             destinationBox, new IxButton(this, view_clone_component::kSelectAll, 0xA20002),
             new IxButton(this, GetOkButtonId(), IxMsg::OK), new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)}))
        return;
    m_fromPopup = from;
    m_modePopup = mode;
    m_toEdit = to;
    m_trees[dlg_clone_component::kSource] = source;
    m_trees[dlg_clone_component::kDestination] = destination;
    m_previews[dlg_clone_component::kSource] = sourcePreview;
    m_previews[dlg_clone_component::kDestination] = destinationPreview;
    m_previewBoxes[dlg_clone_component::kSource] = sourceBox;
    m_previewBoxes[dlg_clone_component::kDestination] = destinationBox;
}

// The order matters: the variants settle m_from and m_destinations, which ApplyFilters reads, and
// ApplyFilters passes over a side that has no controller yet.
void DlgCloneComponent::InitControls() {
    using namespace dlg_clone_component;
    int32_t rc = 0;
    LBArray2 modes;
    // An entry's position is its mode number, because OnControlEvent takes the selected index as
    // the mode. Entry 3 has the text id 0 and becomes "-", which keeps the following modes at 4 to
    // 6.
    for (int32_t i = 0; i < 7 && rc == 0; ++i)
        rc = modes.Add(kModeTexts[i] ? GetTextById(kModeTexts[i]) : ZTWString(u"-"), i);
    if (m_modePopup)
        m_modePopup->SetItems(modes, m_mode);
    if (rc == 0 && document) {
        // Every project variant of the document, named in the current language, by name.
        int32_t language = 0;
        // Without a module context the names are asked for with language 0.
        if (ModContextPtr context; context) {
            LanguageContext current;
            context->GetLanguage(current);
            language = current.m_contentLanguage.lankeyi;
        }
        rc = document->GetVariantNames(language, m_variants);
        if (rc == 0)
            rc = m_variants.SortByText(1);
        // The document's own variant is the first source. It is found by key, so the sorting
        // before does not matter to it, and the destinations come out sorted by name.
        if (rc == 0)
            rc = SetSourceVariant(document->GetVariantKavKeyValue(), m_variants);
        // The loaders get the page range through their constructor, so it has to be read before
        // the loop below. Without a document both pages stay 0.
        document->GetPageRange(m_firstPage, m_lastPage);
    }
    // Each stage is built on the one before: the loader takes the table, the controller takes
    // both. When an allocation fails the later pointers stay null, so the one test of the
    // controller covers all three.
    for (int32_t side = kSource; rc == 0 && side <= kDestination; ++side) {
        m_groups[side].reset(new (std::nothrow) ZTObjHashTable());
        if (m_groups[side])
            m_loaders[side].reset(new (std::nothrow) CloneTreeLoader(m_factory, m_groups[side].get(),
                                                                     side == kDestination, m_firstPage, m_lastPage));
        if (m_loaders[side])
            m_controllers[side].reset(new (std::nothrow) CloneTreeCtrl(m_groups[side].get(), m_loaders[side].get()));
        if (!m_controllers[side]) {
            rc = ZTErr::ALLOCERR;
            break;
        }
        if (m_trees[side])
            m_trees[side]->SetController(m_controllers[side].get());
    }
    if (rc == 0)
        rc = ApplyFilters();
    // A dialog whose variants or trees could not be filled is ended after the message.
    if (rc) {
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    ShowSourcePreviewResource(kPreviewPlaceholder);
    ShowDestinationPreviewResource(kPreviewPlaceholder);
    // Both previews start hidden; TogglePreview shows one when its box is ticked.
    for (IxImageView *preview : m_previews)
        if (preview)
            preview->Show(0);
    UpdateControls();
}

// Both sides get the same mode, source and destinations; the last argument is true for the copy
// list's side only. An error on the source side returns before the other side is filtered.
int32_t DlgCloneComponent::ApplyFilters() {
    ZTKeyArr to;
    if (const int32_t rc = m_destinations.GetKeys(to))
        return rc;
    for (int32_t side = 0; side < 2; ++side) {
        if (!m_controllers[side])
            continue;
        if (const int32_t rc = m_controllers[side]->SetFilter(m_mode, m_from, to, 0, side == 1))
            return rc;
    }
    return 0;
}

// Adding reads the selection of the source tree, removing that of the copy tree. In both cases it
// is the copy tree's controller that changes.
int32_t DlgCloneComponent::Move(bool add) {
    CloneTreeCtrl *from = m_controllers[add ? 0 : 1].get();
    CloneTreeCtrl *copies = m_controllers[1].get();
    if (!from || !copies)
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = from->GetSelected(proKeyObj::kClassId, keys))
        return rc;
    // Components are asked for only when no element is selected, so a mixed selection moves its
    // elements alone.
    if (keys.GetCount() == 0)
        if (const int32_t rc = from->GetSelected(komKeyObj::kClassId, keys))
            return rc;
    return add ? copies->AddToCopyList(keys) : copies->RemoveFromCopyList(keys);
}

// Only selects in the source tree; nothing reaches the copy list until the user adds it. The
// elements come from the From variant within the document's page range.
int32_t DlgCloneComponent::SelectAllElements() {
    CloneTreeCtrl *source = m_controllers[0].get();
    if (!source)
        return 0;
    ZTObjArr found, keys;
    if (const int32_t rc =
            ClientElementMgr(m_factory).SelectVariantElements(kavKeyObj(m_from), m_firstPage, m_lastPage, found))
        return rc;
    // Only the element number is taken over and the second part of the key is set to 0: a found
    // element 12 is looked for in the tree as (12, 0).
    for (int32_t i = 0; i < found.GetCount(); ++i)
        if (const int32_t rc = keys.Add(proKeyObj(static_cast<const proKeyObj &>(*found.GetAt(i)).prokeyi, 0)))
            return rc;
    return source->SelectKeys(keys);
}

int32_t DlgCloneComponent::ChooseDestinations() {
    LBArray2 others;
    for (int32_t i = 0; i < m_variants.GetCount(); ++i)
        if (m_variants.GetKeyAt(i) != m_from)
            if (const int32_t rc = others.Add(*m_variants.GetTextAt(i), m_variants.GetKeyAt(i)))
                return rc;
    // Goes into the selection dialog holding the present destinations and is read afterwards as
    // the user's choice.
    ZTKeyArr chosen;
    if (const int32_t rc = m_destinations.GetKeys(chosen))
        return rc;
    DlgSelect select(dlg_clone_component::kTextVariants);
    if (const int32_t rc = select.Init(others, &chosen, dlg_clone_component::kTextVariantColumn, 8, ZTWString()))
        return rc;
    if (const int32_t rc = select.DoModal())
        return rc;
    // OK with nothing chosen is treated like a cancel, so the destinations cannot become empty
    // here.
    if (select.GetResult() != select.GetOkButtonId() || chosen.GetCount() == 0)
        return 0;
    // In the order of the variant list.
    LBArray2 destinations;
    // With the variants 3, 5, 8 on offer and 8, 3 chosen, the destinations become 3, 8.
    for (int32_t i = 0; i < others.GetCount(); ++i)
        if (chosen.Find(others.GetKeyAt(i)) >= 0)
            if (const int32_t rc = destinations.Add(*others.GetTextAt(i), others.GetKeyAt(i)))
                return rc;
    // The new list is built apart, so an error while adding leaves the previous destinations
    // untouched.
    if (const int32_t rc = m_destinations.CopyFrom(destinations))
        return rc;
    if (m_toEdit)
        m_toEdit->SetText(JoinVariantNames(m_destinations));
    // Only the copy list's tree depends on the To variants here.
    ZTKeyArr to;
    if (const int32_t rc = m_destinations.GetKeys(to))
        return rc;
    return m_controllers[1] ? m_controllers[1]->SetFilter(m_mode, m_from, to, 0, true) : 0;
}

void DlgCloneComponent::GetSizeLimits() {
    m_minWidth = 750;
    m_minHeight = 520;
    m_maxWidth = 1024;
    m_maxHeight = 768;
}

void DlgCloneComponent::OnResize(int32_t width, int32_t height) {
    // Marks an edge that keeps its present position; no real coordinate comes near this value.
    constexpr int32_t kKeep = INT32_MIN;
    // The trees run from 75 to height - 155 and g is half of that height. At the smallest height,
    // 520, g is 145: Add takes 195 to 215 and Remove 225 to 245, which centres the pair on the
    // trees' middle at 220.
    const int32_t w = width, h = height, c = width / 2, g = (height - 155 - 75) / 2;
    int32_t labelTop = 0, labelBottom = 0;
    const auto place = [this](int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom) {
        IxControl *control = m_controls.FindControl(id);
        if (!control)
            return;
        int32_t l = 0, t = 0, r = 0, b = 0;
        control->GetFrame(l, t, r, b);
        control->SetFrame(left == kKeep ? l : left, top == kKeep ? t : top, right == kKeep ? r : right,
                          bottom == kKeep ? b : bottom);
    };
    place(view_clone_component::kFrom, kKeep, kKeep, c - 32, kKeep);
    place(view_clone_component::kDisplayedComponents, c + 35, kKeep, w - 165, kKeep);
    // The mode popup takes its top and bottom from the label beside it, so the two stay on one
    // line. The label has no vertical position of its own in this method.
    if (IxControl *label = m_controls.FindControl(view_clone_component::kDisplayedComponents)) {
        int32_t l = 0, r = 0;
        label->GetFrame(l, labelTop, r, labelBottom);
    }
    place(view_clone_component::kMode, w - 155, labelTop, w - 15, labelBottom);
    place(view_clone_component::kTo, kKeep, kKeep, w - 65, kKeep);
    place(view_clone_component::kChooseTo, w - 65, kKeep, w - 15, kKeep);
    // The gap of 64 between the trees holds the buttons of width 50 with 7 on either side. At
    // width 750 the source tree ends at 343, the buttons span 350 to 400 and the other tree starts
    // at 407.
    place(view_clone_component::kSourceTree, kKeep, kKeep, c - 32, h - 155);
    place(view_clone_component::kDestinationTree, c + 32, 75, w - 15, h - 155);
    place(view_clone_component::kAdd, c - 25, g + 50, c + 25, g + 70);
    place(view_clone_component::kRemove, c - 25, g + 80, c + 25, g + 100);
    // The previews stay squares of 100 in the strip below the trees, above the row of buttons that
    // starts at h - 35.
    place(view_clone_component::kSourcePreview, 15, h - 145, 115, h - 45);
    place(view_clone_component::kSourcePreviewBox, 125, h - 145, 225, h - 125);
    place(view_clone_component::kDestinationPreview, c + 32, h - 145, c + 132, h - 45);
    place(view_clone_component::kDestinationPreviewBox, c + 142, h - 145, c + 242, h - 125);
    place(view_clone_component::kSelectAll, c - 152, h - 35, c - 32, h - 15);
    place(GetOkButtonId(), w - 225, h - 35, w - 125, h - 15);
    place(GetCancelButtonId(), w - 115, h - 35, w - 15, h - 15);
}

bool DlgCloneComponent::PreviewTicked(int32_t side) const {
    return m_previewBoxes[side] && m_previewBoxes[side]->IsChecked();
}

// No selection or several components give the placeholder and count as success. A single component
// is looked up in the From variant for the source side, while the destination side first has to
// find a variant that holds it.
int32_t DlgCloneComponent::UpdatePreview(int32_t side) {
    CloneTreeCtrl *tree = m_controllers[side].get();
    ZTObjArr keys;
    if (tree)
        if (const int32_t rc = tree->GetSelected(komKeyObj::kClassId, keys))
            return rc;
    if (keys.GetCount() != 1) {
        if (m_previews[side])
            m_previews[side]->SetImageId(kPreviewPlaceholder);
        return 0;
    }
    const int32_t number = static_cast<const komKeyObj &>(*keys.GetAt(0)).komkeyi;
    int32_t variant = m_from;
    if (side == dlg_clone_component::kDestination) {
        // The first variant, To variants before the From variant, that has the component.
        ZTKeyArr order;
        if (const int32_t rc = m_destinations.GetKeys(order))
            return rc;
        // The source goes last: with the destinations 3 and 8 and the source 5, the component is
        // tried in 3, 8 and then 5.
        if (const int32_t rc = order.Add(m_from))
            return rc;
        // 0 means not found yet and lets the loop end at the first hit. If it stays 0, the key
        // with variant 0 goes to ShowPreviewOf, which returns VESKNGERR_KOM_NOTFOUND when no such
        // component is found.
        variant = 0;
        ClientComponentMgr components(m_factory);
        for (int32_t i = 0; i < order.GetCount() && variant == 0; ++i)
            if (components.FindComponent(komKeyObj(number, order.GetAt(i)), 0))
                variant = order.GetAt(i);
    }
    return ShowPreviewOf(side, komKeyObj(number, variant));
}

int32_t DlgCloneComponent::ShowPreviewOf(int32_t side, const komKeyObj &key) {
    IxImageView *preview = m_previews[side];
    LComponent *component = ClientComponentMgr(m_factory).FindComponent(key, 0);
    if (!component)
        return VESKNGERR_KOM_NOTFOUND;
    // The counted thumbnail is given back once the preview holds its own count.
    struct Thumbnail {
        ZTBitMapRef ref;
        ~Thumbnail() {
            ref.Release();
            ref.Detach();
        }
    } thumbnail;
    const int32_t rc = component->LoadThumbnail(thumbnail.ref);
    // The thumbnail is loaded even without a control, so the caller gets the same error code
    // either way. With a control, a component without a thumbnail shows the placeholder and is no
    // error.
    if (!preview)
        return rc;
    // A read error still leaves the placeholder shown.
    if (rc == 0 && !thumbnail.ref.IsEmpty())
        preview->SetImage(thumbnail.ref);
    else
        preview->SetImageId(kPreviewPlaceholder);
    return rc;
}

int32_t DlgCloneComponent::TogglePreview(int32_t side) {
    IxImageView *preview = m_previews[side];
    if (!PreviewTicked(side)) {
        if (preview) {
            // Dropping the old thumbnail matters for the next tick: should UpdatePreview then fail
            // early, the placeholder appears and not an outdated picture.
            preview->SetImageId(kPreviewPlaceholder);
            preview->Show(0);
        }
        return 0;
    }
    // The picture is set before the view becomes visible. The view is shown after an error too,
    // since the box is ticked.
    const int32_t rc = UpdatePreview(side);
    if (preview)
        preview->Show(1);
    return rc;
}

// The public preview methods from here on only fix the side, or put a given picture into the view
// without any lookup.
int32_t DlgCloneComponent::UpdateSourcePreview() {
    return UpdatePreview(dlg_clone_component::kSource);
}

int32_t DlgCloneComponent::ShowSourcePreviewOf(const komKeyObj &key) {
    return ShowPreviewOf(dlg_clone_component::kSource, key);
}

void DlgCloneComponent::SetSourcePreviewImage(const ZTBitMapRef &bitmap) {
    if (IxImageView *preview = m_previews[dlg_clone_component::kSource])
        preview->SetImage(bitmap);
}

void DlgCloneComponent::ShowSourcePreviewResource(int32_t resourceId) {
    if (IxImageView *preview = m_previews[dlg_clone_component::kSource])
        preview->SetImageId(resourceId);
}

int32_t DlgCloneComponent::UpdateDestinationPreview() {
    return UpdatePreview(dlg_clone_component::kDestination);
}

int32_t DlgCloneComponent::ShowDestinationPreviewOf(const komKeyObj &key) {
    return ShowPreviewOf(dlg_clone_component::kDestination, key);
}

void DlgCloneComponent::SetDestinationPreviewImage(const ZTBitMapRef &bitmap) {
    if (IxImageView *preview = m_previews[dlg_clone_component::kDestination])
        preview->SetImage(bitmap);
}

void DlgCloneComponent::ShowDestinationPreviewResource(int32_t resourceId) {
    if (IxImageView *preview = m_previews[dlg_clone_component::kDestination])
        preview->SetImageId(resourceId);
}

// Expects the caller to have set m_mirroring, as selecting in the other tree can raise an event of
// its own.
int32_t DlgCloneComponent::MirrorSelection(int32_t fromSide) {
    CloneTreeCtrl *from = m_controllers[fromSide].get();
    CloneTreeCtrl *to = m_controllers[1 - fromSide].get();
    if (!from || !to)
        return 0;
    // The components' selection replaces the elements' one.
    for (int32_t kind : {proKeyObj::kClassId, komKeyObj::kClassId}) {
        ZTObjArr keys;
        if (const int32_t rc = from->GetSelected(kind, keys))
            return rc;
        ZTDiscard(to->SelectKeys(keys), "whether any was found there is not asked");
    }
    return 0;
}

void DlgCloneComponent::MirrorExpansion(int32_t fromSide) {
    CloneTreeCtrl *from = m_controllers[fromSide].get();
    CloneTreeCtrl *to = m_controllers[1 - fromSide].get();
    if (!from || !to)
        return;
    ZTObjArr keys;
    ZTDiscard(from->GetExpandedKeys(keys), "the count is the list's own");
    ZTDiscard(to->ExpandKeys(keys, 1), "whether any was found there is not asked");
}

void DlgCloneComponent::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    switch (widgetId) {
    case view_clone_component::kFrom: {
        const int32_t at = m_fromPopup ? m_fromPopup->GetSelectedIndex() : -1;
        // An index outside the list, such as -1 for no choice, falls back to the present source
        // variant.
        const int32_t chosen = at >= 0 && at < m_variants.GetCount() ? m_variants.GetKeyAt(at) : m_from;
        // This also resets the destinations to all other variants, including a choice the user had
        // narrowed before: with 3, 5, 8, changing the source from 5 to 8 gives 3 and 5.
        rc = SetSourceVariant(chosen, m_variants);
        if (rc == 0)
            rc = ApplyFilters();
        break;
    }
    case view_clone_component::kMode:
        m_mode = static_cast<int16_t>(m_modePopup ? m_modePopup->GetSelectedIndex() : 0);
        rc = ApplyFilters();
        break;
    case view_clone_component::kAdd:
        rc = Move(true);
        break;
    case view_clone_component::kRemove:
        rc = Move(false);
        break;
    case view_clone_component::kSourceTree:
    case view_clone_component::kDestinationTree:
        // An event caused by the mirroring itself ends here; the outer call updates the buttons
        // when it is done.
        if (m_mirroring)
            return;
        // No path may return between here and the reset below, or both trees would ignore every
        // later event.
        m_mirroring = true;
        if (event == 1) {
            // The chosen tree's preview first, then the other tree follows, then its preview.
            const int32_t side = widgetId == view_clone_component::kSourceTree ? 0 : 1;
            if (PreviewTicked(side))
                rc = UpdatePreview(side);
            if (rc == 0)
                rc = MirrorSelection(side);
            if (rc == 0 && PreviewTicked(1 - side))
                rc = UpdatePreview(1 - side);
        } else if (event == 2 || event == 3) {
            MirrorExpansion(widgetId == view_clone_component::kSourceTree ? 0 : 1);
        }
        m_mirroring = false;
        // A double click moves the chosen components over, or back.
        if (event == 4 && m_controllers[0] && m_controllers[1]) {
            // Unlike Move, this takes the selected components without asking for elements first.
            // The controller of the copy list is changed in both directions.
            ZTObjArr keys;
            rc = m_controllers[widgetId == view_clone_component::kSourceTree ? 0 : 1]->GetSelected(komKeyObj::kClassId,
                                                                                                   keys);
            if (rc == 0)
                rc = widgetId == view_clone_component::kSourceTree ? m_controllers[1]->AddToCopyList(keys)
                                                                   : m_controllers[1]->RemoveFromCopyList(keys);
        }
        break;
    case view_clone_component::kSelectAll:
        rc = SelectAllElements();
        break;
    case view_clone_component::kSourcePreviewBox:
        rc = TogglePreview(0);
        break;
    case view_clone_component::kDestinationPreviewBox:
        rc = TogglePreview(1);
        break;
    case view_clone_component::kChooseTo:
        rc = ChooseDestinations();
        break;
    default:
        break;
    }
    if (rc)
        IxErrorAlert(rc);
    // Runs after an error as well, since a failed step may already have changed part of the state.
    UpdateControls();
}

void DlgCloneComponent::UpdateControls() {
    CloneTreeCtrl *source = m_controllers[0].get();
    CloneTreeCtrl *copies = m_controllers[1].get();
    EnableControl(view_clone_component::kAdd, source && source->HasSelection());
    bool removable = false;
    if (copies) {
        // Remove is offered as soon as one selected element or component is itself in the copy
        // list. A selection that cannot be read counts as empty, because this method has no way to
        // report an error.
        for (int32_t kind : {proKeyObj::kClassId, komKeyObj::kClassId}) {
            ZTObjArr keys;
            if (copies->GetSelected(kind, keys) != 0)
                continue;
            for (int32_t i = 0; i < keys.GetCount() && !removable; ++i)
                removable = copies->IsInCopyList(static_cast<const ZTDataSet2 &>(*keys.GetAt(i)));
        }
    }
    EnableControl(view_clone_component::kRemove, removable);
    // The field only displays the joined names; the destinations are changed through the button
    // beside it.
    EnableControl(view_clone_component::kTo, 0);
    EnableControl(GetOkButtonId(), copies && copies->GetCopyList().GetCount() > 0);
}

void DlgCloneComponent::OnOk() {
    CloneTreeCtrl *copies = m_controllers[1].get();
    // Without a copy tree, a document or a caller there is nothing to copy, so OK just closes the
    // dialog.
    if (!copies || !document || !m_caller) {
        IxDialog::OnOk();
        return;
    }
    CloneRequest request;
    request.source = document;
    request.fromVariant = m_from;
    request.mode = m_mode;
    int32_t rc = copies->GetCopyListComponentKeys(request.components);
    if (rc == 0)
        rc = m_destinations.GetKeys(request.toVariants);
    // A copy list that yields no component is no error: the cloner is skipped and the dialog
    // closes.
    if (rc == 0 && request.components.GetCount() > 0)
        rc = ComponentCloner(m_factory, m_progress).CloneComponents(request, *m_caller);
    // The user may change the choice or cancel after a failure.
    if (rc) {
        IxErrorAlert(rc);
        return;
    }
    IxDialog::OnOk();
}
