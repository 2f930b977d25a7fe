/*
 * Drives the assigned-thumbnails palette: it loads the current element's images into a list model
 * and turns button presses and drags into calls on the pictures and component modules.
 * CreateControls builds the widgets and InitControls then connects the model; m_controlsCreated,
 * set once every widget is attached, gates InitControls, layout and button updates. SetElement and
 * OnActivate both lead to Reload, which fills the model and refreshes the buttons. The enabled
 * states are recomputed from a freshly gathered AssignedThumbsState each time, so no button state
 * has to be kept in step.
 */
#include "modules/elementthumbs/PalEleDetailsAssignThumbs.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "ix/objects/IxUIDRef.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/artData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageList.h"
#include "ix/window/IxPalleteUtils.h"
#include "modules/elementthumbs/AssignedThumbsSources.h"
#include "app/contracts/IModPictUI.h"
#include "modules/picturesui/browser/ImageCommands.h"

namespace pal_ele_details_assign_thumbs {

// Packs the block into the upper 16 bits and the id into the lower: Text(1, 44) is 65536 + 44 =
// 65580. An id above 65535 would spill into the block.
constexpr int32_t Text(int32_t block, int32_t id) {
    return (block << 16) | id;
}

struct Button {
    int32_t id;
    int32_t tip;
    int32_t action;
    int32_t icon;
};

// CreateControls and InitControls pair these rows by position with their own arrays of button
// members, so the order here must stay create component, light table, place, preview. Moving one
// row alone would give a member another button's id and icon.
constexpr Button kButtons[] = {
    {view_pal_ele_details_assign_thumbs::kImagebutton, Text(6, 984), 10004, 20020},
    {view_pal_ele_details_assign_thumbs::kLightTable, Text(6, 988), 10012, 23150},
    {view_pal_ele_details_assign_thumbs::kPlace, Text(6, 1061), 10008, 22925},
    {view_pal_ele_details_assign_thumbs::kPreview, Text(6, 986), 10013, 23005},
};
// The limit is inclusive: 10 selected images can still be previewed, 11 disable the button.
constexpr int32_t kMaxPreviewed = 10;
// "Do you want to replace the old asset?"
constexpr int32_t kReplaceQuestion = Text(1, 44);

} // namespace pal_ele_details_assign_thumbs

namespace pedat = pal_ele_details_assign_thumbs;

// The light table needs only a selection, while the other three commands also need a current
// image. With a current image in a database document and 3 images selected, create component,
// light table and preview are on, but place is off because it takes exactly one image.
AssignedThumbsButtons EvaluateAssignedThumbsButtons(const AssignedThumbsState &state) {
    AssignedThumbsButtons buttons;
    const bool current = state.currentImage != 0;
    buttons.createComponent = current && state.databaseDocument;
    buttons.lightTable = state.selectedCount > 0;
    buttons.place = current && state.databaseDocument && state.selectedCount == 1 && state.frameOk;
    buttons.preview = current && state.selectedCount <= pedat::kMaxPreviewed;
    return buttons;
}

// A source or thumbs argument is borrowed and must outlive the palette; only when it is null does
// the palette make and own one. Failed allocations cannot be returned from here, so they leave
// m_source or m_model null for CreateControls to report.
PalEleDetailsAssignThumbs::PalEleDetailsAssignThumbs(IModuleApp &app, AssignedThumbsSource *source,
                                                     vesk::modPict::ImageThumbSource *thumbs)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleText, kConfigId), m_impl(app),
      m_source(source) {
    if (!m_source) {
        m_ownSource.reset(new (std::nothrow) AssignedThumbsDbSource(m_impl));
        m_source = m_ownSource.get();
    }
    if (!thumbs) {
        m_ownThumbs.reset(new (std::nothrow) ModPictThumbSource());
        thumbs = m_ownThumbs.get();
    }
    if (thumbs)
        m_model.reset(new (std::nothrow) vesk::modPict::ImageBrowserImageListData(*thumbs));
}

PalEleDetailsAssignThumbs::~PalEleDetailsAssignThumbs() {
    // The members, the model among them, are destroyed after this body, so the list is detached
    // first and does not keep pointing at a dead model.
    if (m_list)
        m_list->SetData(nullptr);
}

void PalEleDetailsAssignThumbs::CreateControls() {
    if (!m_model || !m_source) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    // The first failed allocation stops the creation. Every early return leaves m_controlsCreated
    // unset, which turns the later control methods into no-ops instead of letting them use null
    // members.
    m_list = new (std::nothrow) IxImageList(this, view_pal_ele_details_assign_thumbs::kPanel);
    IxImageButton **buttons[] = {&m_createComponent, &m_lightTable, &m_place, &m_preview};
    bool made = m_list != nullptr;
    for (size_t i = 0; made && i < std::size(buttons); ++i) {
        const pedat::Button &b = pedat::kButtons[i];
        *buttons[i] = new (std::nothrow) IxImageButton(this, b.id, b.tip, b.action);
        made = *buttons[i] != nullptr;
    }
    if (!made) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (IxControl *control :
         {static_cast<IxControl *>(m_list), static_cast<IxControl *>(m_createComponent),
          static_cast<IxControl *>(m_lightTable), static_cast<IxControl *>(m_place), static_cast<IxControl *>(m_preview)})
        if (const int32_t rc = control->Attach()) {
            IxErrorAlert(rc);
            return;
        }
    m_controlsCreated = 1;
}

void PalEleDetailsAssignThumbs::InitControls() {
    if (!m_controlsCreated)
        return;
    m_list->SetData(m_model.get());
    IxImageButton *buttons[] = {m_createComponent, m_lightTable, m_place, m_preview};
    for (size_t i = 0; i < std::size(buttons); ++i)
        buttons[i]->SetValue(pedat::kButtons[i].icon);
}

void PalEleDetailsAssignThumbs::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    switch (widgetId) {
    case view_pal_ele_details_assign_thumbs::kImagebutton:
        ZTDiscard(CreateImageComponent(), "the component dialog tells its own errors");
        break;
    case view_pal_ele_details_assign_thumbs::kLightTable:
        ZTDiscard(ShowOnLightTable(), "the light table tells its own errors");
        break;
    case view_pal_ele_details_assign_thumbs::kPlace:
        // The other commands' codes are discarded because the errors are shown elsewhere; a
        // placing error is shown only here.
        if (const int32_t rc = PlaceInSelectedFrame())
            IxErrorAlert(rc);
        break;
    case view_pal_ele_details_assign_thumbs::kPreview:
        ZTDiscard(PreviewImages(), "the preview tells its own errors");
        break;
    default:
        break;
    }
    // This also runs for widgets the switch does not name, so an event from the thumbnail list
    // re-evaluates the buttons as well.
    UpdateButtons();
}

void PalEleDetailsAssignThumbs::GetSizeLimits() {
    m_minWidth = 207;
    m_minHeight = 112;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void PalEleDetailsAssignThumbs::LayoutControls(int32_t width, int32_t height, IxPaletteConfig &config) {
    if (!m_controlsCreated)
        return;
    // Preview comes before place here, unlike in kButtons. Nothing pairs this list by position, so
    // the two orders need not agree.
    ZTKeyArr buttons;
    for (const int32_t id :
         {view_pal_ele_details_assign_thumbs::kImagebutton, view_pal_ele_details_assign_thumbs::kLightTable,
          view_pal_ele_details_assign_thumbs::kPreview, view_pal_ele_details_assign_thumbs::kPlace})
        if (buttons.Add(id) != 0)
            return;
    IxPalleteUtils::LayoutMenuAboveControl(this, buttons, config, width, height, *m_list);
}

void PalEleDetailsAssignThumbs::OnActivate() {
    // Reload loads images only for a shown palette. The flag makes it load during activation even
    // if IsShown() does not yet report true, and it is dropped again right afterwards.
    m_showing = true;
    ZTDiscard(Reload(), "the palette shows its own load errors");
    m_showing = false;
}

// While the palette is hidden and the user is logged in, the key is only remembered; the next
// OnActivate loads its images.
void PalEleDetailsAssignThumbs::SetElement(const proKeyObj &element) {
    m_element.prokeyi = element.prokeyi;
    m_element.prokavkeyi = element.prokavkeyi;
    ZTDiscard(Reload(), "the palette shows its own load errors");
}

// Has three outcomes: logged out, the model is emptied even if the palette is hidden; logged in
// and showing, it is loaded anew; logged in but hidden, it stays as it was. Errors are alerted
// here as well as returned, which is why OnActivate and SetElement discard the code.
int32_t PalEleDetailsAssignThumbs::Reload() {
    if (!m_model)
        return 0;
    int32_t rc = 0;
    if (!m_impl.IsLoggedIn()) {
        ZTKeyArr all;
        rc = m_model->GetImageKeys(all);
        if (rc == 0 && all.GetCount() > 0)
            rc = m_model->RemoveImages(all);
    } else if ((m_showing || IsShown()) && m_source) {
        AssignedThumbKeys keys;
        rc = CollectAssignedThumbs(*m_source, m_element, keys);
        // A failed collection and an empty one both go to Clear, so the previous element's images
        // do not remain under the new element.
        if (rc == 0 && keys.images.GetCount() > 0) {
            rc = m_model->LoadImages(keys.images, 1);
            // The marks are set after a failed load too: the images that did load carry them.
            const int32_t marked = m_model->SetMarkedImages(keys.elementMarks, keys.articleMarks);
            // The load error takes precedence; a marking error is reported only when the load
            // succeeded.
            if (rc == 0)
                rc = marked;
        } else {
            m_model->Clear();
        }
    }
    if (rc)
        IxErrorAlert(rc);
    UpdateButtons();
    return rc;
}

AssignedThumbsState PalEleDetailsAssignThumbs::GatherState() {
    AssignedThumbsState state;
    if (!m_model)
        return state;
    state.currentImage = m_model->GetSelectedImage();
    ZTKeyArr selected;
    // The count is read before the early return below because the light table button depends on it
    // alone. If the selection cannot be read, the count stays at its default.
    if (m_model->GetSelectedImageKeys(selected) == 0)
        state.selectedCount = selected.GetCount();
    // Without a current image the document and frame flags cannot enable anything, so their
    // lookups are skipped.
    if (state.currentImage == 0)
        return state;
    IxUIDRef front;
    state.databaseDocument = IxDocUtils::GetFrontDocument(front) &&
                             GetDocDbContext(m_impl.GetDataModelFactory(), front) != nullptr;
    state.frameOk = vesk::modPict::SelectedFrameForImage();
    return state;
}

void PalEleDetailsAssignThumbs::UpdateButtons() {
    if (!m_controlsCreated)
        return;
    const AssignedThumbsButtons buttons = EvaluateAssignedThumbsButtons(GatherState());
    m_createComponent->Enable(buttons.createComponent ? 1 : 0);
    m_lightTable->Enable(buttons.lightTable ? 1 : 0);
    m_place->Enable(buttons.place ? 1 : 0);
    m_preview->Enable(buttons.preview ? 1 : 0);
}

void PalEleDetailsAssignThumbs::SetThumbnailSize(int16_t size) {
    if (!m_model)
        return;
    // Without the pictures module the item is just as high as the thumbnail. With it, size 120 and
    // 2 detail lines of 14 give 148, while the width stays 120.
    int16_t height = size;
    if (ModPictPtr pictures; pictures)
        height = AssignedThumbItemHeight(size, pictures.Get()->GetImageDetailCount(),
                                         vesk::modPict::ImageBrowserImageListData::GetInfoLineHeight());
    m_model->SetItemWidth(size);
    m_model->SetItemHeight(height);
}

// Returns 0 without doing anything when an image, front document, document context, element or
// component module is lacking, so 0 does not prove that a component was made.
int32_t PalEleDetailsAssignThumbs::CreateImageComponent() {
    const int32_t image = m_model ? m_model->GetSelectedImage() : 0;
    if (image == 0)
        return 0;
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front))
        return 0;
    Document *document = GetDocDbContext(m_impl.GetDataModelFactory(), front);
    proKeyObj element;
    artKeyObj article;
    // The element and article come from the context's single selection, not from m_element. The
    // article may stay empty and is passed on as it is; only the element is required.
    if (ModContextPtr context; context) {
        context->GetSingleProduct(element);
        context->GetSingleArticle(article);
    }
    ModCompUIPtr components;
    if (element.prokeyi == 0 || !document || !components)
        return 0;
    return components->CreateImageComponent(front, document, element, article, image);
}

int32_t PalEleDetailsAssignThumbs::ShowOnLightTable() {
    ModPictUIPtr pictures;
    if (!m_model || !pictures)
        return 0;
    // The whole selection is passed, not just the current image. An empty one is kept out by the
    // button's enabled state, not by a check here.
    ZTKeyArr selected;
    if (const int32_t rc = m_model->GetSelectedImageKeys(selected))
        return rc;
    return pictures->ShowAssetsOnLightTable(selected, 1);
}

int32_t PalEleDetailsAssignThumbs::PreviewImages() {
    ModPictUIPtr pictures;
    if (!m_model || !pictures)
        return 0;
    // The kMaxPreviewed limit acts through the button's enabled state; this method passes on
    // whatever is selected.
    ZTKeyArr selected;
    if (const int32_t rc = m_model->GetSelectedImageKeys(selected))
        return rc;
    return pictures->ShowPreviews(selected, 4);
}

// Returns 0 also when nothing was placed, be it for lack of an image or frame or because the user
// declined the replacement.
int32_t PalEleDetailsAssignThumbs::PlaceInSelectedFrame() {
    const int32_t image = m_model ? m_model->GetSelectedImage() : 0;
    ModPictUIPtr handle;
    auto *pictures = handle ? handle.Get() : nullptr;
    if (image == 0 || !pictures)
        return 0;
    IxUIDRef front, frame;
    // The order matters: front is filled by the first call and only then used to look up its
    // database context.
    if (!vesk::modPict::SelectedGraphicFrame(front, frame) || !GetDocDbContext(m_impl.GetDataModelFactory(), front))
        return 0;
    // An empty frame keeps 0 and raises no question; 1 is set only after a Yes.
    int16_t replace = 0;
    if (IxUIDRefUtils::FrameHoldsImage(frame) != 0) {
        // A question, Yes first: only Yes replaces the asset the frame holds.
        if (IxModalAlert(GetTextById(pedat::kReplaceQuestion), IxAlertYes | IxAlertNo, 3, IxAlertYes) != IxAlertYes)
            return 0;
        replace = 1;
    }
    int32_t placed = 0;
    return pictures->PutImageIntoBox(front, frame, image, placed, replace, 1);
}

int32_t PalEleDetailsAssignThumbs::GetDragData(int32_t source, IxStorageWriter &data) {
    (void)source;
    const int32_t image = m_model ? m_model->GetSelectedImage() : 0;
    if (image == 0)
        return 0;
    KeyMessage payload(kImagePayload, image, 0);
    // The result is reversed against the error codes used elsewhere: 1 means the payload was
    // written, 0 means there is no image or the write failed.
    return data.Write(payload) == 0 ? 1 : 0;
}

AssignedThumbsView *MakeAssignedThumbsPalette(IModuleApp &app) {
    auto *palette = new (std::nothrow) PalEleDetailsAssignThumbs(app);
    // The constructor cannot report failure, so a palette without an implementation object is
    // deleted here and callers need to test only for null.
    if (palette && !palette->GetImpl()) {
        delete palette;
        return nullptr;
    }
    return palette;
}
