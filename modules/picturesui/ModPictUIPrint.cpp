// "Print assets": the contact sheet of the chosen images in a new document, after the print
// images dialog.

#include "modules/picturesui/ModPictUI.h"

#include "app/core/ModPictPtr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/PictDialogHooks.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/picturesui/AppProgressBar.h"
#include "modules/picturesui/ContactSheet.h"

namespace mod_pict_ui_print {

constexpr int16_t kTextContent = 1;
constexpr int16_t kGraphicContent = 2;
constexpr int16_t kRectangle = 1;
// The host-neutral box values the cells set: stroke weight, stroke colour, fill colour, the
// file to place and the text's vertical justification.
constexpr int32_t kStrokeWeight = 1;
constexpr int32_t kStrokeColor = 2;
constexpr int32_t kFillColor = 4;
constexpr int32_t kImagePath = 9;
constexpr int32_t kVerticalJustification = 10;
// Centre the whole image in its box.
constexpr uint32_t kFitCentreWhole = 5;
constexpr double kCaptionPoints = 8.0;
constexpr int16_t kCaptionAlignment = 1; // centred
constexpr int32_t kTextLoadAsset = 0x1001A;

// The contact sheet as the running host makes it: a new document with its layout window, the
// pictures module's files and sizes, and one layout object per cell.
class AppContactSheetSource : public ContactSheet::Source {
public:
    AppContactSheetSource(IModuleApp *app, IModPict &pictures) : m_app(app), m_pictures(pictures) {}

    const IxUIDRef &GetDocument() const { return m_document; }

    int32_t NewDocument(double width, double height, int32_t pages) override {
        if (const int32_t rc = IxDocUtils::NewDocument(width, height, pages, m_document))
            return rc;
        return IxDocUtils::ActivateLayout(m_document);
    }
    int32_t FirstPageMargins(double &left, double &top) override {
        ZTRealRect margins;
        if (const int32_t rc = IxPageUtils::GetFirstPageMargins(m_document, margins))
            return rc;
        left = margins.left;
        top = margins.top;
        return 0;
    }
    int32_t ImageFile(int32_t key, int32_t kind, ZTWPath &file) override {
        return m_pictures.GetImageFile(key, kind, file);
    }
    int32_t ImageSize(int32_t key, double &width, double &height) override {
        return m_pictures.GetImageSize(key, width, height);
    }
    bool BitmapSize(const ZTWPath &file, double &width, double &height) override {
        int32_t w = 0, h = 0, rx = 0, ry = 0;
        int16_t bits = 0;
        double mmW = 0, mmH = 0;
        if (BitmapGetFileInfo(file, w, h, rx, ry, bits, mmW, mmH, 0, 1) != 0)
            return false;
        width = w;
        height = h;
        return true;
    }
    ZTWString ImageName(int32_t key) override {
        ZTWString name;
        ZTDiscard(PictGetImageNames(key, name, nullptr), "a caption without a name keeps the key");
        return name;
    }
    int32_t PutCell(const ContactSheetPut &cell) override;
    void BeginProgress() override { m_progress.Begin(m_app); }
    void Progress(int32_t number, int32_t count) override {
        ZTWString text;
        text.Format(GetTextById(kTextLoadAsset).GetText(), static_cast<unsigned long>(number),
                    static_cast<unsigned long>(count));
        m_progress.Update(text, static_cast<int16_t>(count > 0 ? int64_t(number) * 100 / count : 0));
    }
    void EndProgress() override { m_progress.End(); }
    int32_t DocumentId(int32_t &id) override { return IxDocUtils::GetDocID(m_document, id); }
    int32_t UpdateLinks() override { return IxDocUtils::UpdateDocLinks(m_document); }
    void ShowFailure(int32_t rc) override { IxErrorAlert(rc); }

private:
    IModuleApp *m_app;
    IModPict &m_pictures;
    IxUIDRef m_document;
    mod_pict_ui::AppProgressBar m_progress;
};

int32_t AppContactSheetSource::PutCell(const ContactSheetPut &cell) {
    IxLayObj layout;
    const double one = 1.0;
    const int16_t black = 1, paper = 5, centred = 1;
    IxBox image(layout.GetLibType());
    int32_t rc = image.SetShape(ZTRealRect(cell.x, cell.y, cell.x + cell.width, cell.y + cell.imageHeight),
                                kGraphicContent, kRectangle);
    if (rc == 0)
        rc = image.SetDouble(kStrokeWeight, &one);
    if (rc == 0)
        rc = image.SetFlag(kStrokeColor, &black);
    if (rc == 0)
        rc = image.SetString(kImagePath, cell.file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    if (rc == 0)
        rc = image.FitContent(kFitCentreWhole, cell.imageWidthPt, cell.imageHeightPt);
    if (rc == 0)
        rc = layout.AddBox(image);
    if (rc != 0)
        return rc;

    const double captionTop = cell.y + cell.imageHeight;
    IxBox caption(layout.GetLibType());
    rc = caption.SetShape(ZTRealRect(cell.x, captionTop, cell.x + cell.width, captionTop + cell.captionHeight),
                          kTextContent, kRectangle);
    if (rc == 0)
        rc = caption.SetDouble(kStrokeWeight, &one);
    if (rc == 0)
        rc = caption.SetFlag(kStrokeColor, &black);
    if (rc == 0)
        rc = caption.SetFlag(kFillColor, &paper);
    if (rc == 0)
        rc = caption.SetFlag(kVerticalJustification, &centred);
    IxStory story(layout.GetLibType());
    if (rc == 0)
        rc = story.AppendText(cell.caption);
    if (rc == 0)
        rc = story.SetFontSize(0, story.GetLength(), kCaptionPoints);
    // The caption is centred under its image.
    if (rc == 0)
        rc = story.SetAlignment(0, story.GetLength(), kCaptionAlignment);
    if (rc == 0)
        rc = layout.AddFrame(caption, story);
    if (rc != 0)
        return rc;

    // The cells are laid out in the page's coordinates: the object goes to the page's corner
    // moved by the first cell's offset.
    IxUIDRef page;
    IxUIDRefUtils::GetRelatedOne(page, m_document, cell.page);
    ZTRealPoint origin;
    if (const int32_t rcOrigin = IxLayObjUtils::GetOrigin(page, origin))
        return rcOrigin;
    IxUIDRefList created;
    if (const int32_t rcPut = IxLayObjUtils::PutLayObj(m_document, layout, 0, cell.page + 1,
                                                       ZTRealPoint(origin.x + cell.x, origin.y + cell.y), nullptr,
                                                       created))
        return rcPut;
    for (int32_t i = 0; i < created.GetCount(); ++i)
        if (const IxUIDRef *item = created.GetAt(i); item && IxLayObjUtils::IsGraphicFrame(*item))
            if (const int32_t rcFit = IxLayObjUtils::FitImage(*item, kFitCentreWhole))
                return rcFit;
    return 0;
}

} // namespace mod_pict_ui_print

int32_t ModPictUI::PrintImages(const ZTKeyArr &keys) {
    ModPictPtr handle;
    auto *pictures = handle.Get();
    if (!pictures)
        return 0;
    // Every failure is shown here, once, as the sheet shows its own; the caller only learns it.
    const DlgPrintImagesHook &dialog = DlgPrintImagesSlot.Get();
    if (!dialog.run) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return ZTErr::ALLOCERR;
    }
    ContactSheetOptions options;
    int32_t confirmed = 0;
    if (const int32_t rc = dialog.run(keys, options.rasterSize, options.pageSize, options.portrait, options.originals,
                                      confirmed)) {
        if (rc == ZTErr::CMDCANC)
            return 0;
        IxErrorAlert(rc);
        return rc;
    }
    if (!confirmed)
        return 0;
    mod_pict_ui_print::AppContactSheetSource source(GetApp(), *pictures);
    ContactSheet sheet(source);
    return sheet.Run(keys, options);
}
