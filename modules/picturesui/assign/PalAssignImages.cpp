/*
 * Runs a palette that lists the images assigned to one element or article and acts on the selected
 * ones. The keys kept by SetKeys decide what the model loads from its source; while the palette is
 * hidden they are just stored, and OnShow does the loading. UpdateControls gathers facts about the
 * selection and lets three plain decision functions turn them into enabled buttons. Clicks arrive
 * in OnControlEvent, and drops in Drop; changes to assignments go through the writer and are
 * followed by a reload. AssignImagesRoutines offers the palette to callers that hold just an
 * IxPallete reference.
 */
#include "modules/picturesui/assign/PalAssignImages.h"

#include "app/core/KeyArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "app/core/ModSectionUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DlgTwoCheckBoxes.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageList.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPictCon2.h"
#include "app/contracts/IModPictUI.h"
#include "modules/picturesui/browser/ImageCommands.h"
#include "modules/picturesui/models/AssignedImagesStore.h"

#include <new>

namespace vesk::modPict {

namespace pal_assign_images {

// The upper 16 bits of a label id; the row number is or-ed into the lower 16. Row 988 gives 393216
// + 988 = 394204. A row number must stay below 65536, or it would change the upper half.
constexpr int32_t kAssignLabels = 6 << 16;
constexpr int32_t kAssignShowAllText = 0xDF0002;
constexpr int32_t kAssignNumberingFeature = 108;
// The highest selection count that keeps the preview button enabled: 10 images enable it, 11 do
// not.
constexpr int32_t kAssignMaxPreview = 10;
// The connector's check-out and check-in features.
constexpr int32_t kAssignCapCheckOut = 3, kAssignCapCheckIn = 6;
// The drop marker's feedback box.
constexpr int32_t kAssignFeedbackBox = 3;

// One button of the palette. The id, text and action go into the constructor in
// CreateControlsOrFail, while the icon is set later by InitControls, which finds the button again
// by its id.
struct AssignButtonRow {
    int32_t id;
    int32_t text;
    int32_t icon;
    int32_t action;
};
// In the order of creation.
constexpr AssignButtonRow kAssignButtons[] = {
    {view_pal_assign_images::kLightTableId, kAssignLabels | 988, 23150, 10012},
    {view_pal_assign_images::kPreviewId, kAssignLabels | 1013, 23005, 10125},
    {view_pal_assign_images::kCreateComponentId, kAssignLabels | 1059, 20020, 10004},
    {view_pal_assign_images::kPutIntoBoxId, kAssignLabels | 1061, 22925, 10130},
    {view_pal_assign_images::kCheckOutId, kAssignLabels | 1063, 23020, 10133},
    {view_pal_assign_images::kCheckInId, kAssignLabels | 1064, 23025, 10134},
    {view_pal_assign_images::kNumberingId, kAssignLabels | 1076, 23530, 10200},
    {view_pal_assign_images::kResetNumberingId, kAssignLabels | 1077, 23535, 10201},
    {view_pal_assign_images::kDeleteId, kAssignLabels | 1075, 23065, 10202},
};

// The first number alone decides whether a key is set; the second part of the key is not looked
// at. SetElement and SetArticle rely on this when they pass a key of zeros to switch the other
// kind off.
bool IsKeySet(const proKeyObj &key) { return key.prokeyi != 0; }
bool IsKeySet(const artKeyObj &key) { return key.artkeyi != 0; }

// Passes the palette's changes on to the element and article managers. A manager is built for each
// call from the factory the application returns at that moment, so none is held between calls. The
// application is kept by reference and must outlive the writer.
class AssignmentManagerWriter final : public AssignmentWriter {
public:
    explicit AssignmentManagerWriter(IModuleApp &app) : m_app(app) {}
    int32_t InsertElementAssignments(const proKeyObj &element, const bozKeyObj &position,
                                     const ZTObjArr &assignments) override {
        return ClientElementMgr(Factory()).InsertImageAssignments(element, position, assignments);
    }
    int32_t InsertArticleAssignments(const artKeyObj &article, const bozKeyObj &position,
                                     const ZTObjArr &assignments) override {
        return ClientArticleMgr(Factory()).InsertArticleImageAssignments(article, position, assignments);
    }
    int32_t RenumberElementAssignments(const proKeyObj &element, int32_t reset) override {
        return ClientElementMgr(Factory()).RenumberImageAssignments(element, reset);
    }
    int32_t RenumberArticleAssignments(const artKeyObj &article, int32_t reset) override {
        return ClientArticleMgr(Factory()).RenumberArticleImageAssignments(article, reset);
    }
    int32_t DeleteElementAssignments(const ZTObjArr &assignments) override {
        ClientElementMgr(Factory()).RemoveImageAssignments(assignments, 0);
        return 0;
    }
    int32_t DeleteArticleAssignments(const ZTObjArr &assignments) override {
        ClientArticleMgr(Factory()).RemoveArticleImageAssignments(assignments);
        return 0;
    }
    // Does nothing when no document is in front, so callers need not check for one before they
    // report a change.
    void MarkFrontDocumentModified() override {
        IxUIDRef front;
        if (IxDocUtils::GetFrontDocument(front) && !front.IsNull())
            IxCmdUtils::NotifyDocumentChanged(front);
    }

private:
    DataModelFactory *Factory() { return m_app.GetDataModelFactory(); }
    IModuleApp &m_app;
};

} // namespace pal_assign_images

using namespace pal_assign_images;

// Works out how the delete dialog opens. The stored settings count only if the selection has both
// kinds of assignment: with settings 1 and 0, both boxes are enabled and just the first is ticked.
// With element assignments alone, the first box is ticked and the second is disabled and empty,
// whatever the settings say.
DeleteAssignmentsChoice DeleteChoiceFor(bool element, bool article, int32_t delEleSetting, int32_t delArtSetting) {
    DeleteAssignmentsChoice choice;
    choice.firstEnabled = element ? 1 : 0;
    choice.secondEnabled = article ? 1 : 0;
    if (element && article) {
        choice.firstValue = delEleSetting != 0 ? 1 : 0;
        choice.secondValue = delArtSetting != 0 ? 1 : 0;
    } else {
        choice.firstValue = element ? 1 : 0;
        choice.secondValue = article ? 1 : 0;
    }
    return choice;
}

// Decides the buttons that depend on nothing but the selection count and numbering. Numbering
// needs both an assignment of the current object and the enabled feature, not a selection.
AssignButtonStates AssignButtonsFor(int32_t selected, bool numbering, bool numberingFeature) {
    AssignButtonStates states;
    states.lightTable = selected > 0;
    states.preview = selected >= 1 && selected <= kAssignMaxPreview;
    states.numbering = numbering && numberingFeature;
    states.deleteAssignments = selected > 0;
    return states;
}

// Decides the actions that depend on the document, the rights and the connector. It reads only the
// facts handed in, so a new condition needs a new fact that GatherSelectionFacts fills.
AssignActionStates AssignActionsFor(const AssignSelectionFacts &f) {
    AssignActionStates states;
    const bool one = f.selected == 1;
    states.createComponent = one && f.documentContext && !f.expired;
    // The right to modify the image is asked for only where the front document has a database
    // context; in a plain document a suitable frame is enough. Section documents are ruled out in
    // both cases.
    states.putIntoBox =
        one && f.graphicFrame && !f.expired && (!f.documentContext || f.mayModifyImage) && !f.sectionDocument;
    states.checkOut = f.selected > 0 && f.checkOut && !f.expired;
    // Without a connector nothing tells the checked-out images apart.
    states.checkIn = f.selected > 0 && (!f.connector || (f.checkOut && !f.expired && f.allCheckedOut));
    // Deletion is held back while a component of the element still uses one of the selected
    // images, since removing the assignment would take the image from under it.
    states.deleteAllowed = f.selected > 0 && !f.sectionDocument && !f.usedByComponent;
    return states;
}

// The model is built on the object m_source points to. The source must therefore not be null, and
// m_source has to be declared before m_model, because members are initialised in the order of
// their declaration.
PalAssignImages::PalAssignImages(IModuleApp &app, std::unique_ptr<AssignedImagesSource> source,
                                 std::unique_ptr<AssignmentWriter> writer)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId),
      m_source(std::move(source)), m_writer(std::move(writer)), m_model(*m_source), m_element(0, 0), m_article(0, 0) {}

PalAssignImages::~PalAssignImages() {
    // The list control goes with the window; it must not draw from a model already gone.
    if (m_list)
        m_list->SetData(nullptr);
}

// This hook returns nothing, so a failed creation is reported here by an alert and not handed to a
// caller.
void PalAssignImages::CreateControls() {
    if (const int32_t rc = CreateControlsOrFail())
        IxErrorAlert(rc);
}

// Creates the list, the buttons and the check box first and attaches them in a second pass, so a
// failed allocation leaves none of them attached. It stops at the first error; the members set up
// to then keep their pointers, which is why other methods test m_list and m_showAll before use.
int32_t PalAssignImages::CreateControlsOrFail() {
    // Drops the pointers of an earlier creation, so that InitControls does not reach buttons of a
    // former window.
    m_buttons.clear();
    m_list = new (std::nothrow) IxImageList(this, view_pal_assign_images::kListId);
    if (!m_list)
        return ZTErr::ALLOCERR;
    for (const AssignButtonRow &row : kAssignButtons) {
        auto *button = new (std::nothrow) IxImageButton(this, row.id, row.text, row.action);
        if (!button)
            return ZTErr::ALLOCERR;
        m_buttons.emplace_back(row.id, button);
    }
    m_showAll = new (std::nothrow) IxCheckBox(this, view_pal_assign_images::kShowAllTypesId, kAssignShowAllText);
    if (!m_showAll)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = m_list->Attach())
        return rc;
    for (const auto &[id, button] : m_buttons) {
        if (const int32_t rc = button->Attach())
            return rc;
    }
    return m_showAll->Attach();
}

// Connects the list with the model and gives the buttons their icons. Buttons are matched by id
// and not by position, so one that was not created is simply passed over.
void PalAssignImages::InitControls() {
    if (m_list)
        m_list->SetData(&m_model);
    for (const AssignButtonRow &row : kAssignButtons)
        for (const auto &[id, button] : m_buttons)
            if (id == row.id)
                button->SetValue(row.icon);
}

// Without the pictures module there are no detail lines, and the cell height is worked out from
// the thumbnail size with a line count of 0.
int32_t PalAssignImages::InfoLineCount() const {
    ModPictPtr handle;
    const auto *pictures = handle.Get();
    return pictures ? pictures->GetImageDetailCount() : 0;
}

// The cell has to hold the thumbnail and the detail lines below it, so both go into the
// calculation. Only the model's item size changes here; nothing is loaded again.
void PalAssignImages::SetThumbSize(int32_t size) {
    const AssignedCellSize cell = AssignedThumbCell(size, InfoLineCount());
    m_model.SetItemWidth(cell.width);
    m_model.SetItemHeight(cell.height);
}

// Brings the list in line with the stored keys. A hidden palette returns 0 at once and leaves the
// model alone, as OnShow will load it later. Without a login or a key the model is emptied, so no
// images of a former object remain visible. The controls are updated after a failed load too.
int32_t PalAssignImages::Reload(int32_t attach) {
    if (!IsShown())
        return 0;
    int32_t rc = 0;
    if (m_source->IsLoggedIn() && (IsKeySet(m_element) || IsKeySet(m_article))) {
        rc = m_model.LoadAssignments(m_element, m_article, attach, m_showAllTypes);
        // The list gets the model again only after a successful load and when the caller asked for
        // it with attach.
        if (rc == 0 && attach && m_list)
            m_list->SetData(&m_model);
    } else {
        m_model.ClearAssignments();
    }
    UpdateControls();
    return rc;
}

int32_t PalAssignImages::SetKeys(const proKeyObj &element, const artKeyObj &article, int32_t reload) {
    // Both parts of both keys are compared, so the same element with a different second part
    // counts as a change and is loaded.
    const bool same = element.prokeyi == m_element.prokeyi && element.prokavkeyi == m_element.prokavkeyi &&
                      article.artkeyi == m_article.artkeyi && article.artkavkeyi == m_article.artkavkeyi;
    if (same && reload == 0)
        return 0;
    // The keys are stored before the test for visibility. A hidden palette thus remembers the
    // latest object and shows it when it is opened.
    m_element = element;
    m_article = article;
    if (!IsShown())
        return 0;
    const int32_t rc = m_model.LoadAssignments(m_element, m_article, reload, m_showAllTypes);
    UpdateControls();
    // The error is shown here and returned as well, so a caller that shows it again would alert
    // the user twice.
    if (rc != 0)
        IxErrorAlert(rc);
    return rc;
}

// Setting an element clears the article key, and SetArticle clears the element key. This matters
// because a set article key takes precedence in UpdateControls, Renumber and AssignDropped.
int32_t PalAssignImages::SetElement(const proKeyObj &element, int32_t reload) {
    return SetKeys(element, artKeyObj(0, 0), reload);
}

int32_t PalAssignImages::SetArticle(const artKeyObj &article, int32_t reload) {
    return SetKeys(proKeyObj(0, 0), article, reload);
}

void PalAssignImages::OnShow() {
    if (const int32_t rc = Reload(1))
        IxErrorAlert(rc);
}

// The controls follow only a selection that succeeded; after an error they keep their former
// state.
int32_t PalAssignImages::SelectImages(const ZTKeyArr &keys) {
    const int32_t rc = m_model.SelectImages(keys);
    if (rc == 0)
        UpdateControls();
    return rc;
}

// Recomputes the state of the controls from the current selection, keys and login. It has to run
// after whatever changes one of these, since the buttons keep the state given here until the next
// call.
void PalAssignImages::UpdateControls() {
    ZTKeyArr selected;
    ZTDiscard(m_model.GetSelectedImageKeys(selected), "an unreadable selection enables nothing");
    const int32_t n = selected.GetCount();
    bool numbering = false;
    // With an article key set, only article assignments count for numbering; the element is looked
    // at only when there is no article.
    if (IsKeySet(m_article))
        numbering = m_model.HasArticleAssignment(m_article);
    else if (IsKeySet(m_element))
        numbering = m_model.HasElementAssignment(m_element);
    // Numbering is a feature of the palette set, which customer edition 13 goes without.
    ZTKeyArr feature;
    ZTDiscard(feature.Add(kAssignNumberingFeature), "a one-key list");
    IxPaletteConfig *config = GetPaletteConfig();
    // If the palette has no configuration to ask, the edition decides in its place.
    const bool featureOn = config ? config->IsAnyFeatureEnabled(feature) != 0 : !m_model.IsCustomerEdition();
    const AssignButtonStates states = AssignButtonsFor(n, numbering, featureOn);
    const AssignActionStates actions = AssignActionsFor(GatherSelectionFacts(selected));
    EnableControl(view_pal_assign_images::kLightTableId, states.lightTable);
    EnableControl(view_pal_assign_images::kPreviewId, states.preview);
    EnableControl(view_pal_assign_images::kCreateComponentId, actions.createComponent);
    EnableControl(view_pal_assign_images::kPutIntoBoxId, actions.putIntoBox);
    EnableControl(view_pal_assign_images::kCheckOutId, actions.checkOut);
    EnableControl(view_pal_assign_images::kCheckInId, actions.checkIn);
    EnableControl(view_pal_assign_images::kNumberingId, states.numbering);
    EnableControl(view_pal_assign_images::kResetNumberingId, states.numbering);
    // Deletion needs both answers: a selection, and no section document or component standing
    // against it.
    EnableControl(view_pal_assign_images::kDeleteId, states.deleteAssignments && actions.deleteAllowed);
    if (!m_showAll)
        return;
    const bool loggedIn = m_source->IsLoggedIn();
    const bool customer = loggedIn && m_source->IsCustomerEdition();
    // The choice of types is offered only in the customer edition. Elsewhere the box is hidden
    // and, once logged in, the flag is fixed to 1, which the next load then uses.
    m_showAll->Show(customer ? 1 : 0);
    if (loggedIn && !customer)
        m_showAllTypes = 1;
}

// Collects what AssignActionsFor needs to know. Without a login only the selection count is filled
// in and the other facts keep their defaults, so no module or manager is asked. The order matters:
// expiry needs the connector, and the check-in test needs the check-out result.
AssignSelectionFacts PalAssignImages::GatherSelectionFacts(const ZTKeyArr &selected) const {
    AssignSelectionFacts facts;
    facts.selected = selected.GetCount();
    if (!m_source->IsLoggedIn())
        return facts;
    IxUIDRef front;
    if (IxDocUtils::GetFrontDocument(front) && !front.IsNull()) {
        Document *document = GetDocDbContext(GetApp().GetDataModelFactory(), front);
        facts.documentContext = document != nullptr;
        if (ModSectionUIPtr sections; sections)
            facts.sectionDocument = sections->IsSectionDocument(front) != 0;
        if (document) {
            int32_t flag = 0;
            // The right belongs to a database document, so it is asked for only when there is a
            // context to take the document key from.
            facts.mayModifyImage =
                DocumentRightsMgr(GetApp().GetDataModelFactory()).MayModifyImageContent(document->GetDokKey(), &flag) != 0;
        }
        facts.graphicFrame = SelectedFrameForImage();
    }
    facts.usedByComponent = UsedByElementComponent(selected);
    ModPictPtr handle;
    auto *pictures = handle.Get();
    ZTPictCon2 *connector = pictures ? pictures->GetConnector() : nullptr;
    if (pictures && connector && facts.selected > 0) {
        int32_t reason = 0;
        // Either right is enough: the use of protected image types or the import of images.
        const bool right = pictures->MayUseProtectedImageType() != 0 || pictures->MayImportImage(&reason) != 0;
        // The connector has to offer both check-out and check-in; with just one of them, neither
        // direction is treated as available.
        facts.checkOut = right && connector->HasFeature(kAssignCapCheckOut) && connector->HasFeature(kAssignCapCheckIn);
    }
    facts.connector = connector != nullptr;
    // One expired image marks the whole selection, so the loop ends at the first one found.
    for (int32_t i = 0; connector && !facts.expired && i < selected.GetCount(); ++i)
        facts.expired = connector->IsPictureExpired(selected.GetAt(i));
    if (ModPictUIPtr module; module && facts.checkOut) {
        ZTKeyArr checkedOut;
        // Starts from true only if the checked-out keys could be read, and one missing image turns
        // it to false. With images 11 and 12 selected and only 12 checked out, check-in stays
        // disabled.
        facts.allCheckedOut = module->GetCheckedOutImageKeys(checkedOut) == 0;
        for (int32_t i = 0; facts.allCheckedOut && i < selected.GetCount(); ++i)
            facts.allCheckedOut = checkedOut.Find(selected.GetAt(i)) >= 0;
    }
    return facts;
}

// Tells whether a component of the current element uses one of the selected images. It answers
// false without an element key, so this test does not hold back deletion while just an article is
// shown.
bool PalAssignImages::UsedByElementComponent(const ZTKeyArr &selected) const {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!factory || !IsKeySet(m_element) || selected.GetCount() == 0)
        return false;
    ClientComponentMgr components(factory);
    ZTObjArr keys;
    // Unreadable components allow nothing to be deleted that they might use.
    if (components.SelectElementComponents(m_element, keys) != 0)
        return true;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(i));
        const LComponent *component = key ? components.FindComponent(*key, 0) : nullptr;
        ZTKeyArr images;
        if (!component || component->GetImageKeys(images) != 0)
            continue;
        // A single shared image settles the answer for the whole selection.
        for (int32_t j = 0; j < images.GetCount(); ++j)
            if (selected.Find(images.GetAt(j)) >= 0)
                return true;
    }
    return false;
}

// Places the one selected image into the selected frame. The conditions are tested again here
// because the button state dates from the last UpdateControls, and frame or document may have
// changed since. If they no longer hold, it returns 0 and no alert appears.
int32_t PalAssignImages::PutIntoBox() {
    ModPictUIPtr handle;
    auto *module = handle.Get();
    ZTKeyArr selected;
    if (const int32_t rc = m_model.GetSelectedImageKeys(selected))
        return rc;
    IxUIDRef document, frame;
    if (!module || selected.GetCount() != 1 || !SelectedGraphicFrame(document, frame))
        return 0;
    bool section = false;
    if (ModSectionUIPtr sections; sections)
        section = sections->IsSectionDocument(document) != 0;
    // Whether the frame already holds an image is read before the component is moved, because that
    // step can empty the frame.
    const PlaceDecision decision = DecidePlacement(true, IxUIDRefUtils::FrameHoldsImage(frame) != 0, section);
    if (!decision.place)
        return 0;
    // If the frame belongs to a component of another element, that component has to change its
    // element before the new image goes in. An error here stops the placement.
    if (const int32_t rc = MoveFrameComponentToAssignment(document, frame))
        return rc;
    int32_t placed = 0;
    return module->PutImageIntoBox(document, frame, selected.GetAt(0), placed, decision.replace ? 1 : 0, 1);
}

// Moves the component behind the frame to the element of the first selected assignment. Nothing
// happens when there is no such assignment, when the frame has no component, or when the component
// already belongs to that element.
int32_t PalAssignImages::MoveFrameComponentToAssignment(const IxUIDRef &document, const IxUIDRef &frame) {
    ZTObjArr assignments;
    if (const int32_t rc = m_model.GetSelectedAssignments(1, assignments))
        return rc;
    const auto *first = assignments.GetCount() > 0 ? dynamic_cast<const bozKeyObj *>(assignments.GetAt(0)) : nullptr;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    proKeyObj frameElement;
    komKeyObj component;
    if (!first || !GetComponentOfItem(factory, document, frame, frameElement, component) ||
        frameElement.prokeyi == first->bozobjkeyi)
        return 0;
    if (const int32_t rc = IxUIDRefUtils::RemoveImage(frame))
        return rc;
    Document *context = GetDocDbContext(factory, document);
    ModCompUIPtr components;
    if (!context || !components)
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = keys.Add(component))
        return rc;
    // The target combines the object number of the assignment with the second key value of the
    // document's own context.
    const proKeyObj target(first->bozobjkeyi, context->GetKavKeyValue());
    if (const int32_t rc = components->AssignComponentsToElement(document, *context, target, keys, 1, 0))
        return rc;
    // The component now belongs to another element, so the list is loaded again before the image
    // is placed.
    if (const int32_t rc = Reload(1))
        return rc;
    UpdateControls();
    return 0;
}

// Passes on all shown images along with the selected ones. The limit of 10 is not tested here; the
// button state keeps it.
int32_t PalAssignImages::PreviewImages() {
    ModPictUIPtr module;
    ZTKeyArr shown, selected;
    if (!module)
        return 0;
    if (const int32_t rc = m_model.GetShownImageKeys(shown))
        return rc;
    if (const int32_t rc = m_model.GetSelectedImageKeys(selected))
        return rc;
    return module->ShowInPreviewPalette(shown, selected, 1);
}

// Builds a component in the front document from the one selected image. Both keys are passed, and
// the one not in use is zero when the object was set through SetElement or SetArticle.
int32_t PalAssignImages::CreateComponent() {
    ZTKeyArr selected;
    if (const int32_t rc = m_model.GetSelectedImageKeys(selected))
        return rc;
    IxUIDRef front;
    if (selected.GetCount() != 1 || !IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    Document *document = GetDocDbContext(GetApp().GetDataModelFactory(), front);
    ModCompUIPtr components;
    if (!document || !components)
        return 0;
    if (ModPictPtr handle; handle) {
        auto *pictures = handle.Get();
        ZTPictCon2 *connector = pictures ? pictures->GetConnector() : nullptr;
        // Expiry is asked for again at the moment of the click. Unlike the other unmet conditions,
        // which end quietly with 0, this one returns an error that OnControlEvent shows.
        if (connector && connector->IsPictureExpired(selected.GetAt(0)))
            return PictErr::ASSET_EXPIRED;
    }
    return components->CreateImageComponent(front, document, m_element, m_article, selected.GetAt(0));
}

int32_t PalAssignImages::CheckOut() {
    ModPictUIPtr module;
    ZTKeyArr selected;
    if (const int32_t rc = m_model.GetSelectedImageKeys(selected))
        return rc;
    if (!module || selected.GetCount() == 0)
        return 0;
    return module->CheckoutImages(selected);
}

// Checks the selected images in, loads the list again and then restores the selection. The
// selection has to come last, because it is made in the freshly loaded list.
int32_t PalAssignImages::CheckIn() {
    ModPictUIPtr module;
    ZTKeyArr selected, changed;
    if (const int32_t rc = m_model.GetSelectedImageKeys(selected))
        return rc;
    if (!module || selected.GetCount() == 0)
        return 0;
    // A failed or cancelled check-in ends the method before the reload. Cancelling with a single
    // image selected counts as no error, while with several the cancel code is passed on.
    if (const int32_t rc = module->CheckinImages(selected, changed))
        return rc == ZTErr::CMDCANC && selected.GetCount() == 1 ? 0 : rc;
    if (IsShown()) {
        if (const int32_t rc = Reload(1))
            return rc;
        UpdateControls();
    }
    if (changed.GetCount() == 0)
        return 0;
    // Images reported as changed are selected along with the former ones. With 5 and 6 selected
    // and 9 changed, the selection becomes 5, 6 and 9; a key in both lists appears once.
    ZTKeyArr both;
    if (const int32_t rc = both.SetUnion(selected, changed))
        return rc;
    if (const int32_t rc = SelectImages(both))
        return rc;
    UpdateControls();
    return 0;
}

// Sends a click to its action and shows the error the action returns. The actions must not alert
// for the same error themselves, or the user would see it twice.
void PalAssignImages::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    int32_t rc = 0;
    switch (widgetId) {
    case view_pal_assign_images::kLightTableId:
        rc = ShowOnLightTable();
        break;
    case view_pal_assign_images::kPreviewId:
        rc = PreviewImages();
        break;
    case view_pal_assign_images::kPutIntoBoxId:
        rc = PutIntoBox();
        break;
    case view_pal_assign_images::kCreateComponentId:
        rc = CreateComponent();
        break;
    case view_pal_assign_images::kCheckOutId:
        rc = CheckOut();
        break;
    case view_pal_assign_images::kCheckInId:
        rc = CheckIn();
        break;
    case view_pal_assign_images::kNumberingId:
        rc = Renumber(0);
        break;
    case view_pal_assign_images::kResetNumberingId:
        rc = Renumber(1);
        break;
    case view_pal_assign_images::kDeleteId:
        rc = DeleteAssignments();
        break;
    case view_pal_assign_images::kShowAllTypesId:
        // OnShow reloads with the new flag and shows its own error, so this case returns instead
        // of going on to the common alert.
        m_showAllTypes = m_showAll && m_showAll->IsChecked() ? 1 : 0;
        OnShow();
        return;
    default:
        return;
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

// Numbers the assignments anew; reset is 0 for the numbering button and 1 for the reset button.
// The article comes first. An article key without article assignments in the model does not end
// the method: the element is tried next.
int32_t PalAssignImages::Renumber(int32_t reset) {
    if (IsKeySet(m_article) && m_model.HasArticleAssignment(m_article)) {
        if (const int32_t rc = m_writer->RenumberArticleAssignments(m_article, reset))
            return rc;
        return Reload(1);
    }
    if (IsKeySet(m_element) && m_model.HasElementAssignment(m_element)) {
        if (const int32_t rc = m_writer->RenumberElementAssignments(m_element, reset))
            return rc;
        m_writer->MarkFrontDocumentModified();
        return Reload(1);
    }
    return 0;
}

// Asks the user which kinds of assignment to remove and passes the answer to the overload below,
// which does the work without a dialog.
int32_t PalAssignImages::DeleteAssignments() {
    ZTKeyArr selected;
    if (const int32_t rc = m_model.GetSelectedImageKeys(selected))
        return rc;
    if (selected.GetCount() == 0)
        return 0;
    const bool element = m_model.IsAssignedAs(selected, AssignImagesImageListData::kElementType);
    const bool article = m_model.IsAssignedAs(selected, AssignImagesImageListData::kArticleType);
    const DeleteAssignmentsChoice choice = DeleteChoiceFor(element, article, m_deleteElements, m_deleteArticles);
    DlgTwoCheckBoxes dialog(kDeleteTitleText);
    dialog.SetTexts(kDeleteElementText, kDeleteArticleText);
    dialog.firstEnabled = choice.firstEnabled;
    dialog.secondEnabled = choice.secondEnabled;
    dialog.firstValue = choice.firstValue;
    dialog.secondValue = choice.secondValue;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // A dialog closed in another way than by its OK button gives 0, and the overload then returns
    // before it touches assignments or settings.
    const int32_t ok = dialog.GetResult() == dialog.GetOkButtonId() ? 1 : 0;
    return DeleteAssignments(ok, dialog.firstValue, dialog.secondValue);
}

int32_t PalAssignImages::DeleteAssignments(int32_t ok, int32_t firstBox, int32_t secondBox) {
    if (!ok)
        return 0;
    ZTKeyArr selected;
    if (const int32_t rc = m_model.GetSelectedImageKeys(selected))
        return rc;
    const bool element = m_model.IsAssignedAs(selected, AssignImagesImageListData::kElementType);
    const bool article = m_model.IsAssignedAs(selected, AssignImagesImageListData::kArticleType);
    // A ticked box counts only if the selection really has assignments of that kind, so a value
    // left in a disabled box deletes nothing.
    const bool deleteElements = element && firstBox != 0;
    const bool deleteArticles = article && secondBox != 0;
    // The answer is remembered only when the user had a real choice. If just element assignments
    // were selected, the stored pair stays as it was and does not lose the article setting.
    if (element && article) {
        m_deleteElements = deleteElements ? 1 : 0;
        m_deleteArticles = deleteArticles ? 1 : 0;
    }
    int32_t rc = 0;
    if (deleteElements) {
        ZTObjArr assignments;
        rc = m_model.GetSelectedAssignments(AssignImagesImageListData::kElementType, assignments);
        if (rc == 0)
            rc = m_writer->DeleteElementAssignments(assignments);
    }
    // The article assignments are left alone when removing the element assignments has failed.
    if (rc == 0 && deleteArticles) {
        ZTObjArr assignments;
        rc = m_model.GetSelectedAssignments(AssignImagesImageListData::kArticleType, assignments);
        if (rc == 0)
            rc = m_writer->DeleteArticleAssignments(assignments);
    }
    if (!deleteElements && !deleteArticles)
        return 0;
    // The reload shows what the managers hold now, also after a failure.
    const int32_t reloaded = Reload(1);
    if (rc == 0)
        m_writer->MarkFrontDocumentModified();
    // An error from the deletion takes precedence over one from the reload, as it is the cause the
    // user needs to see.
    return rc != 0 ? rc : reloaded;
}

// Turns dropped images into assignments at the position of the list item under the pointer. An
// element key is required even when an article is the target; without one, or without images,
// nothing is written.
int32_t PalAssignImages::AssignDropped(const ZTKeyArr &images, int32_t index) {
    if (!IsKeySet(m_element) || images.GetCount() == 0)
        return 0;
    const int16_t type =
        IsKeySet(m_article) ? AssignImagesImageListData::kArticleType : AssignImagesImageListData::kElementType;
    const bozKeyObj position = m_model.GetAssignmentKeyAt(index, type);
    const int32_t object = type == AssignImagesImageListData::kArticleType ? m_article.artkeyi : m_element.prokeyi;
    ZTObjArr assignments;
    // One assignment per image, in the order of the drop. Images 7 and 8 dropped on element 42
    // become (7, 42) and (8, 42), each with the element type. An error while collecting returns
    // before anything is written.
    for (int32_t i = 0; i < images.GetCount(); ++i)
        if (const int32_t rc = assignments.Add(bozKeyObj(images.GetAt(i), object, type)))
            return rc;
    const int32_t rc = type == AssignImagesImageListData::kArticleType
                           ? m_writer->InsertArticleAssignments(m_article, position, assignments)
                           : m_writer->InsertElementAssignments(m_element, position, assignments);
    // The document changes only when the managers took the assignments.
    if (rc == 0)
        m_writer->MarkFrontDocumentModified();
    // The list is loaded again after a failed insert too, and the insert's error is the one
    // returned.
    const int32_t reloaded = Reload(1);
    return rc != 0 ? rc : reloaded;
}

void PalAssignImages::LoadSettings(ZTWConfig &config) {
    int32_t value = 0;
    // A setting is on only if it could be read and is not zero; a missing one counts as off.
    m_deleteElements = config.GetBool("DelEleAss", value, 0) && value ? 1 : 0;
    // Reset so that the first setting's value cannot carry over if the second read leaves the
    // variable untouched.
    value = 0;
    m_deleteArticles = config.GetBool("DelArtAss", value, 0) && value ? 1 : 0;
}

// The names have to match those in LoadSettings, or the choice would be lost at the next start.
void PalAssignImages::SaveSettings(ZTWConfig &config) {
    ZTDiscard(config.SetBool(ZTWString(u"DelEleAss"), m_deleteElements), "a setting that is not kept");
    ZTDiscard(config.SetBool(ZTWString(u"DelArtAss"), m_deleteArticles), "a setting that is not kept");
}

// Answers false without a list, which lets callers use m_list once this has returned true. The
// cast is there because FindControlAt is called on a non-const palette.
bool PalAssignImages::OverList(const ZTRealPoint &point) const {
    return m_list &&
           const_cast<PalAssignImages *>(this)->FindControlAt(point.x, point.y) == view_pal_assign_images::kListId;
}

int32_t PalAssignImages::ItemAt(const ZTRealPoint &point) const {
    if (!m_list)
        return -1;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    m_list->GetFrame(left, top, right, bottom);
    // The list expects coordinates relative to its own corner. With its frame starting at (10,
    // 40), the palette point (130, 90) becomes (120, 50).
    return m_list->GetItemAtPoint(point.x - left, point.y - top);
}

// Reads both forms that GetDragData writes: one key or a key list. A type other than the single
// image is read as a list, so the caller must have tested the type first, as Drop does through
// CanAcceptDrag. Earlier content of keys is removed.
int32_t PalAssignImages::ReadDroppedKeys(IxStorageReader &data, ZTKeyArr &keys) {
    keys.FreeBlock();
    if (data.GetType() == kImageDrag) {
        KeyMessage one(kImageDrag);
        if (const int32_t rc = data.Read(one))
            return rc;
        return keys.Add(one.m_key);
    }
    KeyArrMessage many(kImagesDrag);
    if (const int32_t rc = data.Read(many))
        return rc;
    return keys.AssignKeys(many.m_keys);
}

// Returns 1 only when drag data was written. Foreign controls, an empty or unreadable selection,
// missing rights and write errors all give 0. One image travels as a single key, several as a
// list; ReadDroppedKeys has to know both forms.
int32_t PalAssignImages::GetDragData(int32_t source, IxStorageWriter &data) {
    if (source != view_pal_assign_images::kListId)
        return 0;
    ZTKeyArr selected;
    if (m_model.GetSelectedImageKeys(selected) != 0 || selected.GetCount() == 0 || !MayDragImages(selected))
        return 0;
    if (selected.GetCount() == 1) {
        KeyMessage one(kImageDrag, selected.GetAt(0));
        return data.Write(one) == 0 ? 1 : 0;
    }
    KeyArrMessage many(kImagesDrag);
    if (many.m_keys.AssignKeys(selected) != 0)
        return 0;
    return data.Write(many) == 0 ? 1 : 0;
}

// Dragged images end up in the front database document's layout: its component layouts must be
// the user's to change, and no image may have expired.
bool PalAssignImages::MayDragImages(const ZTKeyArr &selected) const {
    IxUIDRef front;
    dvfKeyObj file;
    // Without a front document, or with one that carries no file key from the database, dragging
    // is refused.
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull() || !ReadDvfKeyFromDokSlug(front, file))
        return false;
    ModPictPtr handle;
    auto *pictures = handle.Get();
    // Expiry is known only to the connector, so without one this test is passed over. One expired
    // image stops the drag of the whole selection.
    if (ZTPictCon2 *connector = pictures ? pictures->GetConnector() : nullptr)
        for (int32_t i = 0; i < selected.GetCount(); ++i)
            if (connector->IsPictureExpired(selected.GetAt(i)))
                return false;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    dokKeyObj document;
    if (!factory || !ReadDocKeyFromDokSlug(front, document))
        return false;
    int32_t global = 0;
    return ComponentRightsMgr(factory).MayModifyCompLayout(document, &global) != 0;
}

// A file list is the browser's import, not an assignment.
int32_t PalAssignImages::AcceptsDrag(int32_t storageType, bool overList) const {
    // The element key is required here as in AssignDropped, so the pointer does not promise a drop
    // that would then assign nothing.
    return IsKeySet(m_element) && (storageType == kImageDrag || storageType == kImagesDrag) && overList ? 1 : 0;
}

int32_t PalAssignImages::CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) {
    return AcceptsDrag(data.GetType(), OverList(target));
}

// Answers whether the drag may end here and moves the drop marker along. The list can be used
// without a test, since an accepted drag implies that OverList found one.
int32_t PalAssignImages::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    if (CanAcceptDrag(point, data) == 0)
        return 0;
    const int32_t item = ItemAt(point);
    // Over an item the marker is set there. Over the empty part of the list it is removed, but
    // only if one is set, which spares needless calls while the pointer moves.
    if (item >= 0)
        m_list->SetDropItem(item, 1);
    else if (m_list->GetDropItem() >= 0)
        m_list->SetDropItem(-1, 0);
    cursor = IxLayObjUtils::GetBoxClassId(kAssignFeedbackBox);
    return 1;
}

void PalAssignImages::DragLeave(IxStorageReader &) {
    if (m_list && m_list->GetDropItem() >= 0)
        m_list->SetDropItem(-1, 0);
}

void PalAssignImages::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    if (CanAcceptDrag(point, data) == 0)
        return;
    // The item is looked up before the marker is cleared. It is -1 when the drop lands beside the
    // items, and the model turns that index into a position.
    const int32_t item = ItemAt(point);
    DragLeave(data);
    ZTKeyArr keys;
    int32_t rc = ReadDroppedKeys(data, keys);
    if (rc == 0)
        rc = AssignDropped(keys, item);
    if (rc != 0)
        IxErrorAlert(rc);
}

// Builds the palette with its real source and writer and hands their ownership to it. If an
// allocation fails the result is null, and what was already created is freed by the unique
// pointers.
IxPallete *CreateAssignImagesPalette(IModuleApp &app) {
    std::unique_ptr<AssignedImagesSource> source(new (std::nothrow) AssignedImagesStore(app));
    std::unique_ptr<AssignmentWriter> writer(new (std::nothrow) AssignmentManagerWriter(app));
    if (!source || !writer)
        return nullptr;
    return new (std::nothrow) PalAssignImages(app, std::move(source), std::move(writer));
}

} // namespace vesk::modPict

namespace pal_assign_images_routines {

// Gives null for a palette of another class. The routines below then do nothing or return 0, so a
// wrong palette is not reported as an error.
vesk::modPict::PalAssignImages *PaletteOf(IxPallete &palette) {
    return dynamic_cast<vesk::modPict::PalAssignImages *>(&palette);
}

} // namespace pal_assign_images_routines

// Fills the table through which the palette is created and driven without its class being known.
// The lambdas capture nothing and get the palette on each call, so the table holds no state and
// can be copied freely.
ModPictUIAssign AssignImagesRoutines() {
    using pal_assign_images_routines::PaletteOf;
    ModPictUIAssign routines;
    routines.makeAssignImages = vesk::modPict::CreateAssignImagesPalette;
    routines.setElement = [](IxPallete &palette, const proKeyObj &element, int32_t reload) {
        auto *assign = PaletteOf(palette);
        return assign ? assign->SetElement(element, reload) : 0;
    };
    routines.setArticle = [](IxPallete &palette, const artKeyObj &article, int32_t reload) {
        auto *assign = PaletteOf(palette);
        return assign ? assign->SetArticle(article, reload) : 0;
    };
    routines.reload = [](IxPallete &palette, int32_t attach) {
        auto *assign = PaletteOf(palette);
        return assign ? assign->Reload(attach) : 0;
    };
    routines.setThumbSize = [](IxPallete &palette, int32_t size) {
        if (auto *assign = PaletteOf(palette))
            assign->SetThumbSize(size);
    };
    routines.getSelectedKeys = [](IxPallete &palette, ZTKeyArr &keys) {
        auto *assign = PaletteOf(palette);
        // Emptied before the palette is tested, so the caller does not keep old keys when the
        // palette is of another class.
        keys.FreeBlock();
        return assign ? assign->GetSelectedImageKeys(keys) : 0;
    };
    routines.selectKeys = [](IxPallete &palette, const ZTKeyArr &keys) {
        auto *assign = PaletteOf(palette);
        return assign ? assign->SelectImages(keys) : 0;
    };
    return routines;
}
