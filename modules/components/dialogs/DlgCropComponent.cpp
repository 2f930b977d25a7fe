/*
 * Lets the user draw rectangles on one image and turns each of them into a crop component of an
 * element. Row i of m_rows, row i of the list and region i of the image view belong together, and
 * each change has to keep the three in step. Row 0 is the "<New>" entry whose region takes a
 * freshly drawn rectangle, so loops over the crops proper begin at 1. InitControls mirrors and
 * rotates the bitmap, builds the rows from the sources and shows them; it needs the opener's
 * bitmap, sources, flips and rotation by then. Events write the user's changes back into the rows,
 * and OnOk hands the rows to the saving code.
 */
#include "modules/components/dialogs/DlgCropComponent.h"

#include "app/contracts/IEditComponentHelperUI.h"
#include "app/core/EditComponentHelperPtr.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTRealRectArr.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageView.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "modules/components/CropSaving.h"
#include "modules/components/dialogs/CropsListBoxData.h"
#include "modules/components/dialogs/DlgEditCropRect.h"
#include "modules/templates/UniqueName.h"
#include "platform/sys/Memory.h"

#include <cmath>
#include <string>
#include <utility>

namespace dlg_crop_component {

// The pictures of the image buttons.
constexpr std::pair<int32_t, int32_t> kIcons[] = {
    {view_crop_component::kSelectAreaTool, 23400}, {view_crop_component::kRotateTool, 23405},
    {view_crop_component::kZoomTool, 23410},       {view_crop_component::kSettings, 23415},
    {view_crop_component::kFlipHorizontal, 23420}, {view_crop_component::kFlipVertical, 23425},
    {view_crop_component::kDuplicate, 23430},      {view_crop_component::kUndoRotate, 23435},
    {view_crop_component::kDeleteFrame, 23440},    {view_crop_component::kDeleteComponent, 20005},
};
// The component dialog's titles for a new crop and for one already listed.
constexpr int32_t kTextNewComponent = 0x601F9;
constexpr int32_t kTextEditComponent = 0x601FC;
// The image view's tool modes of the select-area tool: draw a new rectangle, adjust the chosen one.
constexpr int16_t kDrawMode = 1;
constexpr int16_t kAdjustMode = 2;
// "Zoom", "Crop rectangle", "Fit size".
constexpr int32_t kTextZoom = 0x970003;
constexpr int32_t kTextCropRectangle = 0x970004;
constexpr int32_t kTextFitSize = 0x606B2;
// The zoom popup between "Fit size" and the current zoom, in percent; 0 stands for a separator.
constexpr int32_t kZoomSteps[] = {0, 10, 25, 50, 75, 100, 125, 150, 200, 300, 400, 0};
constexpr int32_t kFullSize = 100;
constexpr int32_t kNameLimit = 80;
constexpr int16_t kYesNo = 12;
constexpr int16_t kYes = 4;
constexpr int16_t kQuestion = 1;

// The question of a save, once per OK.
class AlertQuestion : public CropVariantQuestion {
public:
    // The answer goes into yes and the return value is an error code, so a No is false together
    // with 0 and not a failure.
    int32_t AskAllVariants(bool &yes) override {
        yes = IxModalAlert(GetTextById(DlgCropComponent::kTextOtherVariants), kYesNo, kQuestion, kYes) == kYes;
        return 0;
    }
};

} // namespace dlg_crop_component

DlgCropComponent::DlgCropComponent(DataModelFactory *factory)
    : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_factory(factory) {
    ZTDiscard(ResetFormats(), "without memory the format popup stays empty");
}

// Entry 0 is the format without width, height or mode. Loading and saving start at entry 1, so
// this one is made afresh here and its values are not stored.
int32_t DlgCropComponent::ResetFormats() {
    m_formats.DeleteAll();
    return m_formats.AddCopy(CropRectData(GetTextById(kTextNone), 0, 0, 0));
}

// The key of each entry is its zoom in percent, with 0 for "Fit size" and the separators. With the
// twelve steps the popup has 14 entries, and the last one, index 13, is selected: at a zoom of 80
// it reads "80 %".
void DlgCropComponent::FillZoomPopup(int32_t zoom) {
    using namespace dlg_crop_component;
    m_zoomEntries.Clear();
    ZTDiscard(m_zoomEntries.Add(GetTextById(kTextFitSize), 0), "out of memory the popup is shorter");
    for (const int32_t step : kZoomSteps) {
        ZTWString text(u":-");
        if (step != 0)
            text.Format(u"%d %%", static_cast<int>(step));
        ZTDiscard(m_zoomEntries.Add(text, step), "out of memory the popup is shorter");
    }
    // The last entry shows the current zoom.
    ZTWString current;
    current.Format(u"%d %%", static_cast<int>(zoom));
    ZTDiscard(m_zoomEntries.Add(current, zoom), "out of memory the popup is shorter");
    if (m_zoomPopup)
        m_zoomPopup->SetItems(m_zoomEntries, m_zoomEntries.GetCount() - 1);
}

void DlgCropComponent::ChooseTool(int16_t tool) {
    // Remembered even without an image view: UpdateControls disables the button of the active tool
    // by it, and InitControls passes it to the view.
    m_tool = tool;
    if (m_image)
        m_image->SetMode(tool);
}

// Drawing and adjusting belong to the select-area tool. While the rotate or zoom tool is active,
// setting the mode would take that tool away from the user, so the call does nothing.
void DlgCropComponent::SetAreaMode(int16_t mode) {
    if (m_image && m_tool == kSelectArea)
        m_image->SetMode(mode);
}

void DlgCropComponent::FillFormatPopup(int32_t selected) {
    if (!m_formatPopup)
        return;
    LBArray2 entries;
    // Popup positions have to equal indexes of m_formats, because ApplyFormat is called with the
    // selected position. Stopping at the first failed entry keeps the shorter popup in step.
    for (int32_t i = 0; i < m_formats.GetCount(); ++i) {
        if (entries.Add(m_formats.GetAt(i)->component.kombezc, i))
            break;
    }
    m_formatPopup->SetItems(entries, selected);
}

void DlgCropComponent::LoadSettings(ZTWConfig &config) {
    if (ResetFormats())
        return;
    int32_t count = 0;
    ZTDiscard(config.GetLong("CropTypeArrayCount", count, 0), "no count gives only <none>");
    for (int32_t i = 1; i < count; ++i) {
        const std::string n = std::to_string(i);
        ZTWString name;
        int32_t width = 1, height = 1, mode = 0;
        ZTDiscard(config.GetString(("CropTypeName" + n).c_str(), name, u""), "a missing key keeps the default");
        ZTDiscard(config.GetLong(("CropTypeWidth" + n).c_str(), width, 1), "as above");
        ZTDiscard(config.GetLong(("CropTypeHeight" + n).c_str(), height, 1), "as above");
        ZTDiscard(config.GetLong(("CropType" + n).c_str(), mode, 0), "as above");
        // Out of memory the formats read so far are kept and still shown in the popup.
        if (m_formats.AddCopy(CropRectData(name, width, height, mode)))
            break;
    }
    FillFormatPopup(0);
}

void DlgCropComponent::SaveSettings(ZTWConfig &config) {
    ZTDiscard(config.SetLong(ZTWString(u"CropTypeArrayCount"), m_formats.GetCount()),
              "settings that cannot be written are asked for again next time");
    for (int32_t i = 1; i < m_formats.GetCount(); ++i) {
        const CropRectData &format = *m_formats.GetAt(i);
        const std::string n = std::to_string(i);
        // Builds the numbered key that LoadSettings asks for, such as CropTypeWidth2 for the
        // second format.
        auto key = [&n](const char *base) { return ZTStringToWide((std::string(base) + n).c_str(), 0); };
        ZTDiscard(config.SetString(key("CropTypeName"), format.component.kombezc), "as above");
        // Sizes are stored as whole numbers; a fraction is cut off.
        ZTDiscard(config.SetLong(key("CropTypeWidth"), static_cast<int32_t>(format.formatWidth)), "as above");
        ZTDiscard(config.SetLong(key("CropTypeHeight"), static_cast<int32_t>(format.formatHeight)), "as above");
        ZTDiscard(config.SetLong(key("CropType"), format.formatMode), "as above");
    }
}

// The ratio goes to two places: the current region of the image view and the selected row. An
// index outside the formats, such as -1 from a missing popup, changes nothing.
void DlgCropComponent::ApplyFormat(int32_t index) {
    if (index < 0 || index >= m_formats.GetCount())
        return;
    const CropRectData &format = *m_formats.GetAt(index);
    ZTRealRect rect;
    const int32_t region = m_image ? m_image->GetCurrentRegion() : -1;
    if (region >= 0) {
        // The ratio is set before the rectangle is read, so the row receives the rectangle as the
        // view has left it.
        m_image->SetRegionAspect(region, ZTRealPoint(format.formatWidth, format.formatHeight), format.formatMode);
        rect = m_image->GetRegionRect(region);
    }
    // Row 0 counts as well: a format given to "<New>" is picked up by NewCrop for the next crop
    // drawn.
    const int32_t selected = SelectedRow();
    if (selected < 0 || selected >= m_rows.GetCount())
        return;
    CropRectData &row = *m_rows.GetAt(selected);
    row.formatWidth = format.formatWidth;
    row.formatHeight = format.formatHeight;
    row.formatMode = format.formatMode;
    row.rect = rect;
}

int32_t DlgCropComponent::EditCropFormats(int32_t selected) {
    DlgEditCropRect editor;
    if (const int32_t rc = editor.SetFormats(m_formats, selected))
        return rc;
    if (const int32_t rc = editor.DoModal())
        return rc;
    // m_formats is replaced only after OK; closing the editor in another way leaves the formats
    // and the popup as they were.
    if (editor.GetResult() != editor.GetOkButtonId())
        return 0;
    int32_t chosen = 0;
    if (const int32_t rc = editor.GetFormats(m_formats, chosen))
        return rc;
    // The index of the chosen format refers to the edited list, so the popup is refilled before
    // that format is applied.
    FillFormatPopup(chosen);
    ApplyFormat(chosen);
    return 0;
}

DlgCropComponent::~DlgCropComponent() {
    // The list goes with the dialog's controls; it must not point at the deleted model.
    if (m_list)
        m_list->SetListData(nullptr);
    // The model holds a reference to m_rows, which is a member and still alive here. It was made
    // with psys::New, hence the matching delete.
    psys::Delete(m_model);
    m_bitmap.Release();
    m_bitmap.Detach();
}

void DlgCropComponent::SetBitmap(const ZTBitMapRef &bitmap) {
    // Gives back the copy of an earlier call, so the bitmap can be set more than once.
    m_bitmap.Release();
    m_bitmap.Detach();
    auto *copy = new ZTBitMap();
    if (!copy)
        return;
    m_bitmap.Attach(copy);
    ZTBitMapRef source = bitmap;
    // Transformed below without touching the opener's bitmap.
    ZTDiscard(BitmapCopyFromRef(&source, copy), "an empty image is refused when the crops are saved");
}

// Collects what is needed to convert between a stored crop area and a rectangle on the shown
// image. The sizes are measured in InitControls, before and after the bitmap is turned, so the
// result is complete only from then on.
CropView DlgCropComponent::View() const {
    CropView view;
    view.imageWidth = m_imageWidth;
    view.imageHeight = m_imageHeight;
    view.shownWidth = m_shownWidth;
    view.shownHeight = m_shownHeight;
    view.flipHorizontal = flipHorizontal;
    view.flipVertical = flipVertical;
    view.rotation = rotation;
    return view;
}

void DlgCropComponent::CreateControls() {
    auto *list = new IxListBox(this, view_crop_component::kList);
    auto *image = new IxImageView(this, view_crop_component::kImage);
    auto *info = new IxStaticText(this, view_crop_component::kInfo, kTextInfo);
    auto *formats = new IxPopup(this, view_crop_component::kFormat);
    auto *zoom = new IxPopup(this, view_crop_component::kZoom);
    auto *ok = new IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    ok->SetTag(10);
    cancel->SetTag(10);
    // A control that cannot hear the user closes the dialog after the message.
    if (AttachControls(
            {zoom, formats, new IxImageButton(this, view_crop_component::kSelectAreaTool, 0x60448, -1),
             new IxImageButton(this, view_crop_component::kRotateTool, 0x60449, -1),
             new IxImageButton(this, view_crop_component::kZoomTool, 0x6044A, -1),
             new IxImageButton(this, view_crop_component::kSettings, 0x6044B, -1),
             new IxImageButton(this, view_crop_component::kFlipHorizontal, 0x6044C, -1),
             new IxImageButton(this, view_crop_component::kFlipVertical, 0x6044D, -1),
             new IxImageButton(this, view_crop_component::kUndoRotate, 0x6044E, -1),
             new IxImageButton(this, view_crop_component::kDuplicate, 0x6044F, -1),
             new IxImageButton(this, view_crop_component::kDeleteFrame, 0x60450, -1),
             new IxImageButton(this, view_crop_component::kDeleteComponent, 0x603F0, -1), list, image,
             new IxStaticText(this, view_crop_component::kZoomLabel, dlg_crop_component::kTextZoom),
             new IxStaticText(this, view_crop_component::kFormatLabel, dlg_crop_component::kTextCropRectangle), info,
             ok, cancel})) {
        EndDialog();
        return;
    }
    // Set only once the controls are attached; until then the pointers stay null and the other
    // methods pass over them.
    m_list = list;
    m_formatPopup = formats;
    m_zoomPopup = zoom;
    m_image = image;
    m_info = info;
    // The model works on m_rows itself and not on a copy. A changed rectangle therefore reaches
    // the marks by a redraw, while the names are cells of the model and need FillList.
    m_model = psys::New<CropsListBoxData>(m_rows);
    if (!m_model) {
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
    }
}

int32_t DlgCropComponent::LoadRows() {
    m_rows.DeleteAll();
    // The "<New>" row has to come first, as its index 0 is tested throughout the dialog.
    if (const int32_t rc = m_rows.AddCopy(CropRectData(GetTextById(kTextNewRow), CropRectData::kNewRow)))
        return rc;
    const CropView view = View();
    ClientComponentMgr components(m_factory);
    for (int32_t i = 0; i < sources.GetCount(); ++i) {
        const LComponent *source = components.FindComponent(*static_cast<const komKeyObj *>(sources.GetAt(i)), 0);
        // A source that cannot be found ends the loading with an error, and InitControls then
        // closes the dialog.
        if (!source)
            return VESKNGERR_KOM_NOTFOUND;
        const CropText crop = ReadCropText(source->GetData().komtf1c);
        // A zero area means that no crop is stored: the row gets an empty rectangle and therefore
        // no dot in the list.
        const ZTRealRect rect = crop.area.IsZero() ? ZTRealRect() : CropAreaToRect(view, crop.area);
        CropRectData row(source->GetData(), rect, crop.ratioX, crop.ratioY, crop.fixed);
        // The rows take the flips and the rotation of the dialog, because all crops are shown on
        // the one transformed image.
        row.flipHorizontal = flipHorizontal;
        row.flipVertical = flipVertical;
        row.rotation = rotation;
        if (const int32_t rc = m_rows.AddCopy(row))
            return rc;
    }
    return 0;
}

int32_t DlgCropComponent::FillList() {
    if (!m_model)
        return 0;
    // The rows are built anew from m_rows, so the callers select a row again afterwards.
    m_model->ClearAllRows();
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        LBArray2 cells;
        int32_t rc = cells.Add(m_rows.GetAt(i)->component.kombezc, kNameColumn);
        // The row key is the index in m_rows, which the model needs to find the crop for the mark.
        if (rc == 0)
            rc = m_model->AddRowWithCells(i, cells, 1);
        if (rc)
            return rc;
    }
    return 0;
}

// Entry i of the three arrays describes region i, with "<New>" included so that region numbers
// equal row numbers. They are filled before the view is touched, so a failed add leaves its
// regions as they were.
void DlgCropComponent::ShowRegions() {
    if (!m_image)
        return;
    ZTRealRectArr rects;
    ZTRealPointArr sizes;
    ZTKeyArr modes;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        const CropRectData &row = *m_rows.GetAt(i);
        if (rects.Add(row.rect) || sizes.Add(ZTRealPoint(row.formatWidth, row.formatHeight)) ||
            modes.Add(row.formatMode))
            return;
    }
    m_image->SetRegions(rects, sizes, modes);
}

void DlgCropComponent::InitControls() {
    if (!m_bitmap.IsEmpty()) {
        // The original size must be read before the transformations and the shown size after them,
        // since a quarter turn makes 400 by 300 into 300 by 400. LoadRows needs both for its
        // rectangles and so comes later.
        m_bitmap.GetSize(m_imageWidth, m_imageHeight);
        if (flipHorizontal)
            ZTDiscard(BitmapMirror(&m_bitmap, 0), "an image that cannot be mirrored is shown as it is");
        if (flipVertical)
            ZTDiscard(BitmapMirror(&m_bitmap, 1), "as above");
        if (rotation != 0)
            ZTDiscard(BitmapRotate(&m_bitmap, rotation, 0), "as above");
        m_bitmap.GetSize(m_shownWidth, m_shownHeight);
    }
    for (const auto &[id, icon] : dlg_crop_component::kIcons)
        if (auto *button = dynamic_cast<IxImageButton *>(GetControlManager().FindControl(id)))
            button->SetValue(icon);
    int32_t rc = LoadRows();
    if (rc == 0 && m_model && m_list) {
        // The columns are added before FillList puts cells for the name column into the rows.
        rc = m_model->InitColumns();
        if (rc == 0)
            rc = FillList();
        m_list->SetListData(m_model);
    }
    if (rc == 0 && m_image) {
        m_image->SetImage(m_bitmap);
        m_image->SetMode(m_tool);
        m_image->SetZoom(dlg_crop_component::kFullSize);
        // Bit 1 stands for horizontal and bit 2 for vertical, so both together give 3. The flip
        // buttons toggle the same bits.
        m_image->SetMirror(static_cast<int16_t>((flipHorizontal ? 1 : 0) | (flipVertical ? 2 : 0)));
        m_image->SetRotation(rotation);
        ShowRegions();
        // Region 0 and row 0 are chosen together, so the dialog starts ready to draw a new crop.
        m_image->SetCurrentRegion(0);
        SelectRow(0);
    }
    FillZoomPopup(dlg_crop_component::kFullSize);
    FillFormatPopup(0);
    if (rc) {
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    UpdateControls();
}

int32_t DlgCropComponent::SelectedRow() const {
    // -1 stands for no list, no selection or several selected rows; the callers check the range
    // before they use it as an index.
    return m_list && m_list->GetSelectedCount() == 1 ? m_list->GetSelectedRow() : -1;
}

void DlgCropComponent::SelectRow(int32_t row) {
    if (!m_list)
        return;
    // Clearing first leaves at most one row selected, which SelectedRow depends on. A negative row
    // only clears.
    m_list->SelectAll(0);
    if (row >= 0)
        m_list->SelectRow(row, 1);
}

// Makes a crop from the rectangle of the given region: 0 for one just drawn, a crop's own index
// for a duplicate. The first source serves as the template for the data; without a source, an
// image view or the element no crop is made and the drawn rectangle is just cleared.
int32_t DlgCropComponent::NewCrop(int32_t from) {
    int32_t rc = 0;
    ClientElementMgr elements(m_factory);
    const LComponent *source =
        sources.GetCount() > 0
            ? ClientComponentMgr(m_factory).FindComponent(*static_cast<const komKeyObj *>(sources.GetAt(0)), 0)
            : nullptr;
    if (m_image && source && elements.FindElement(element, 0)) {
        komData row(source->GetData());
        row.kompfls = 1;
        row.komifls = 1;
        // The crop is not stored yet, so it must not carry the key of its template. A komkeyi of 0
        // is also what EditCrop and the delete button go by.
        row.komkeyi = 0;
        row.komdokkeyi = 0;
        row.komplas = 0;
        LBArray2 names;
        // The names of all listed crops are collected, so the suggested name differs from those
        // not saved yet too.
        for (int32_t i = 1; i < m_rows.GetCount() && rc == 0; ++i)
            rc = names.Add(m_rows.GetAt(i)->component.kombezc, i);
        ZTWString name;
        row.kombezc = MakeUniqueName(name, names, source->GetData().kombezc, dlg_crop_component::kNameLimit);
        if (rc == 0) {
            ZTKeyArr locked;
            for (const int32_t field : {4, 6, 7, 8, 9})
                if (rc == 0)
                    rc = locked.Add(field);
            if (rc == 0)
                rc = EditRow(dlg_crop_component::kTextNewComponent, locked, names, row);
            // Whatever key the editing step leaves in the row, the crop still counts as new.
            row.komkeyi = 0;
        }
        // Not confirmed: no crop, and nothing to tell.
        if (rc == ZTErr::CMDCANC) {
            m_image->SetRegionRect(0, ZTRealRect());
            return 0;
        }
        // The format comes from the selected row, which is "<New>" or the crop being duplicated.
        // With no single row selected the crop gets no fixed ratio.
        const int32_t selected = SelectedRow();
        const CropRectData *format = selected >= 0 && selected < m_rows.GetCount() ? m_rows.GetAt(selected) : nullptr;
        CropRectData crop(row, m_image->GetRegionRect(from), format ? format->formatWidth : 0,
                          format ? format->formatHeight : 0, format ? format->formatMode : 0);
        crop.flipHorizontal = flipHorizontal;
        crop.flipVertical = flipVertical;
        crop.rotation = rotation;
        if (rc == 0)
            rc = m_rows.AddCopy(crop);
        if (rc == 0) {
            // Row and region are both appended, so they share one index: with rows 0 to 2 present,
            // the new crop is row 3 and region 3.
            m_image->AddRegionEx(crop.rect, ZTRealPoint(crop.formatWidth, crop.formatHeight), crop.formatMode);
            rc = FillList();
            SelectRow(m_rows.GetCount() - 1);
            m_image->SetCurrentRegion(m_rows.GetCount() - 1);
            m_image->SetMode(dlg_crop_component::kAdjustMode);
        }
    }
    // The "<New>" rectangle is drawn afresh for the next crop.
    if (m_image)
        m_image->SetRegionRect(0, ZTRealRect());
    return rc;
}

int32_t DlgCropComponent::EditRow(int32_t title, const ZTKeyArr &locked, const LBArray2 &names, komData &row) {
    EditComponentHelperPtr helper;
    // Without the helper the row stays as it was prepared and the caller goes on as if it had been
    // confirmed.
    if (!helper)
        return 0;
    Element *found = ClientElementMgr(m_factory).FindElement(element, 0);
    // The component dialog works on a copy, so a cancel or an error leaves the caller's row
    // unchanged.
    komData edited = row;
    ZTKeyArr articles;
    // Only the row is taken over afterwards; what comes back in these flags and in the article
    // list is dropped.
    int32_t local = row.komkavkeyi != 0 ? 1 : 0, createAll = 0, placeAll = 0, boxLocal = 0, boxCreate = 0, boxPlace = 0;
    // The other crops' names are taken too, also those of crops not stored yet.
    if (const int32_t rc = helper->EditComponentWithNames(title, found, locked, names, edited, articles, local,
                                                          createAll, placeAll, boxLocal, boxCreate, boxPlace))
        return rc;
    row = edited;
    return 0;
}

int32_t DlgCropComponent::EditCrop(int32_t at) {
    int32_t rc = 0;
    // Row 0 is no crop and cannot be edited. For it, for an index out of range and for a missing
    // element nothing is opened and 0 is returned.
    if (at > 0 && at < m_rows.GetCount() && ClientElementMgr(m_factory).FindElement(element, 0)) {
        komData row = m_rows.GetAt(at)->component;
        if (row.komkeyi == 0) {
            row.komdokkeyi = 0;
            row.komplas = 0;
        }
        ZTKeyArr locked;
        for (const int32_t field : {4, 7, 8, 6, 9})
            if (rc == 0)
                rc = locked.Add(field);
        // A crop that is already stored has one more locked field than a new one.
        if (rc == 0 && row.komkeyi != 0)
            rc = locked.Add(5);
        LBArray2 names;
        for (int32_t i = 1; i < m_rows.GetCount() && rc == 0; ++i)
            if (i != at)
                rc = names.Add(m_rows.GetAt(i)->component.kombezc, i);
        if (rc == 0)
            rc = EditRow(dlg_crop_component::kTextEditComponent, locked, names, row);
        if (rc == 0) {
            m_rows.GetAt(at)->component = row;
            // The list shows names from its own cells, so a new name appears only after refilling,
            // and the row is selected again after that.
            rc = FillList();
            SelectRow(at);
        } else if (rc == ZTErr::CMDCANC) {
            // A cancel is not shown as an error; the row has not been written at this point.
            rc = 0;
        }
    }
    if (m_image)
        m_image->SetRegionRect(0, ZTRealRect());
    return rc;
}

void DlgCropComponent::GetSizeLimits() {
    m_minWidth = 670;
    m_minHeight = 320;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void DlgCropComponent::OnResize(int32_t width, int32_t height) {
    // Returns the control with its present frame, or null for an unknown id, so each test below
    // both finds the control and reads the edges it keeps.
    const auto frame = [this](int32_t id, int32_t &left, int32_t &top, int32_t &right, int32_t &bottom) {
        IxControl *control = m_controls.FindControl(id);
        if (control)
            control->GetFrame(left, top, right, bottom);
        return control;
    };
    int32_t l = 0, t = 0, r = 0, b = 0;
    if (IxControl *formats = frame(view_crop_component::kFormat, l, t, r, b))
        formats->SetFrame(l, t, width - 15, b);
    if (IxControl *list = frame(view_crop_component::kList, l, t, r, b))
        list->SetFrame(l, t, r, height - 45);
    if (IxControl *image = frame(view_crop_component::kImage, l, t, r, b))
        image->SetFrame(l, t, width - 15, height - 45);
    // The line moves with the lower border and keeps its height b - t: a frame from 300 to 320
    // lies at 565 to 585 when the height is 600.
    if (IxControl *info = frame(view_crop_component::kInfo, l, t, r, b))
        info->SetFrame(l, height - 35, width - 235, height - 35 + (b - t));
}

void DlgCropComponent::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    const int32_t selected = SelectedRow();
    // Null for "<New>" and for no single selection, so the cases for real crops need only test
    // row. It points into m_rows and must not be used after rows were added or deleted.
    CropRectData *row = selected > 0 && selected < m_rows.GetCount() ? m_rows.GetAt(selected) : nullptr;
    switch (widgetId) {
    case view_crop_component::kList:
        // Event 5 opens the component dialog for the crop, while event 1 makes the image view
        // follow the list's selection.
        if (event == 5 && selected > 0) {
            rc = EditCrop(selected);
        } else if (event == 1 && m_image) {
            m_image->SetCurrentRegion(selected);
            // "<New>" and a crop without a rectangle are drawn; anything else is adjusted.
            SetAreaMode(selected != 0 && !(row && row->IsRectEmpty()) ? dlg_crop_component::kAdjustMode
                                                                      : dlg_crop_component::kDrawMode);
        }
        break;
    case view_crop_component::kImage:
        if (m_image && event == 1) {
            // A finished rectangle in region 0 becomes a new crop. In another region it belongs to
            // an existing crop and is copied into that row.
            const int32_t i = m_image->GetCurrentRegion();
            if (i == 0)
                rc = NewCrop(0);
            else if (i > 0 && i < m_rows.GetCount())
                m_rows.GetAt(i)->rect = m_image->GetRegionRect(i);
        } else if (m_image && event == 2) {
            const int32_t i = m_image->GetCurrentRegion();
            // The other direction of the list case: the region chosen in the image becomes the
            // selected row.
            SelectRow(i);
            SetAreaMode(i != 0 ? dlg_crop_component::kAdjustMode : dlg_crop_component::kDrawMode);
        } else if (m_image && event == 3) {
            // Turned with the rotate tool: every crop takes the view's angle.
            rotation = static_cast<int16_t>(m_image->GetRotation());
            for (int32_t i = 1; i < m_rows.GetCount(); ++i)
                m_rows.GetAt(i)->rotation = rotation;
        } else if (m_image && event == 4) {
            FillZoomPopup(static_cast<int32_t>(m_image->GetZoom()));
        }
        break;
    case view_crop_component::kFlipHorizontal:
    case view_crop_component::kFlipVertical: {
        if (!m_image)
            break;
        const int16_t bit = widgetId == view_crop_component::kFlipHorizontal ? 1 : 2;
        // The exclusive or turns just one bit over: flags 1 with the vertical button give 3, and
        // pressing it again gives 1 back.
        const int16_t flags = static_cast<int16_t>(m_image->GetMirror() ^ bit);
        m_image->SetMirror(flags);
        if (bit == 1)
            flipHorizontal = flags & 1 ? 1 : 0;
        else
            flipVertical = flags & 2 ? 1 : 0;
        // Each row carries its own copy of the flip state, which is kept equal to the dialog's. A
        // later crop takes it from the dialog in NewCrop.
        for (int32_t i = 1; i < m_rows.GetCount(); ++i) {
            if (bit == 1)
                m_rows.GetAt(i)->flipHorizontal = flags & 1 ? 1 : 0;
            else
                m_rows.GetAt(i)->flipVertical = flags & 2 ? 1 : 0;
        }
        break;
    }
    case view_crop_component::kUndoRotate:
        if (m_image)
            m_image->SetRotation(0);
        rotation = 0;
        // The rows hold the angle too and have to go back to 0 together with the view and the
        // dialog.
        for (int32_t i = 1; i < m_rows.GetCount(); ++i)
            m_rows.GetAt(i)->rotation = 0;
        break;
    case view_crop_component::kDuplicate:
        if (row && m_image)
            rc = NewCrop(selected);
        break;
    case view_crop_component::kDeleteFrame:
        if (row) {
            // The model writes to the same row and redraws the list, so the dot disappears at
            // once. The crop itself stays listed, only without a rectangle.
            if (m_model)
                m_model->SetCropRect(selected, ZTRealRect());
            else
                row->rect = ZTRealRect();
            if (m_image) {
                m_image->SetRegionRect(selected, ZTRealRect());
                // The crop has nothing left to adjust, so the tool changes to drawing a new
                // rectangle for it.
                SetAreaMode(dlg_crop_component::kDrawMode);
            }
        }
        break;
    case view_crop_component::kDeleteComponent:
        // Only a crop that was never stored can be taken out of the list.
        if (row && row->component.komkeyi == 0) {
            // Row and region are removed at the same index, so that the crops behind it stay
            // paired with their regions.
            m_rows.DeleteAt(selected);
            if (m_image)
                m_image->RemoveRegion(selected);
            rc = FillList();
            SelectRow(0);
        }
        break;
    case view_crop_component::kFormat:
        ApplyFormat(m_formatPopup ? m_formatPopup->GetSelectedIndex() : -1);
        break;
    case view_crop_component::kSettings:
        rc = EditCropFormats(m_formatPopup ? m_formatPopup->GetSelectedIndex() : 0);
        break;
    case view_crop_component::kZoom:
        // "Fit size" and the separators (key 0) fit the image into the view.
        if (m_image && m_zoomPopup) {
            const int32_t index = m_zoomPopup->GetSelectedIndex();
            if (index >= 0 && index < m_zoomEntries.GetCount())
                m_image->SetZoom(m_zoomEntries.GetKeyAt(index));
        }
        break;
    case view_crop_component::kSelectAreaTool:
        ChooseTool(kSelectArea);
        break;
    case view_crop_component::kRotateTool:
        ChooseTool(kRotate);
        break;
    case view_crop_component::kZoomTool:
        ChooseTool(kZoomIn);
        break;
    default:
        break;
    }
    if (rc)
        IxErrorAlert(rc);
    UpdateControls();
}

void DlgCropComponent::UpdateControls() {
    const int32_t selected = SelectedRow();
    // "<New>" selected is a crop too: its empty rectangle is shown, not the image.
    const CropRectData *row = selected >= 0 && selected < m_rows.GetCount() ? m_rows.GetAt(selected) : nullptr;
    // Row 0 has a rectangle for the info line but can be neither duplicated nor deleted, hence the
    // separate test.
    const bool crop = row && selected > 0;
    EnableControl(view_crop_component::kDuplicate, crop && !row->IsRectEmpty());
    EnableControl(view_crop_component::kDeleteFrame, crop && !row->IsRectEmpty());
    EnableControl(view_crop_component::kDeleteComponent, crop && row->component.komkeyi == 0);
    // The button of the active tool is disabled, which also shows the user which tool is chosen.
    EnableControl(view_crop_component::kSelectAreaTool, m_tool != kSelectArea);
    EnableControl(view_crop_component::kRotateTool, m_tool != kRotate);
    EnableControl(view_crop_component::kZoomTool, m_tool != kZoomIn);
    if (!m_info)
        return;
    // The text has to take three long values: width, height and rotation. The absolute difference
    // serves edges in either order, so 120 and 20 show 100, and fractions are cut off.
    const ZTWString format = GetTextById(kTextInfo);
    ZTWString text;
    if (row)
        text.Format(format.GetText(), static_cast<long>(std::fabs(row->rect.right - row->rect.left)),
                    static_cast<long>(std::fabs(row->rect.bottom - row->rect.top)), static_cast<long>(rotation));
    else
        text.Format(format.GetText(), static_cast<long>(m_imageWidth), static_cast<long>(m_imageHeight),
                    static_cast<long>(rotation));
    m_info->SetText(text);
}

int32_t DlgCropComponent::SaveCrops() {
    // Points at the dialog's own rows and sources, so it is valid only while the dialog lives and
    // is used for this one call.
    CropSaveInput input;
    input.rows = &m_rows;
    input.sources = &sources;
    input.element = element;
    input.bitmap = m_bitmap;
    input.view = View();
    // The question object lives for one save, so a second try after an error starts with a new
    // one.
    dlg_crop_component::AlertQuestion question;
    return SaveImageCrops(m_factory, input, question, m_created);
}

void DlgCropComponent::OnOk() {
    // A failed save leaves the crops in the dialog, with the message, for another try.
    if (const int32_t rc = SaveCrops()) {
        IxErrorAlert(rc);
        return;
    }
    IxDialog::OnOk();
}
