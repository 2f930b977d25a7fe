#include "modules/pictures/CmdShowImageKeys.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "app/ui/DocDbContext.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/rakData.h"
#include "host/values/records/ImageKeySlug.h"
#include "host/values/records/KomSlug.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/RasterCategory.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "base/core/container/LBArray2.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/DocImageKey.h"
#include "modules/pictures/ImageKeyScaner.h"
#include "modules/pictures/InfoBoxFit.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"

#include <memory>
#include <new>

namespace show_image_keys {

constexpr int16_t kTextFrame = 1;
constexpr int16_t kRectangle = 1;
constexpr int32_t kFill = 2;
constexpr int16_t kCustomerEdition = 4;
constexpr int32_t kElementNameLength = 20;
constexpr int32_t kNoneText = 0x60007;
constexpr double kPointSize = 10;
// The box value that names the layer it is placed on.
constexpr int32_t kLayerName = 14;

} // namespace show_image_keys

CmdHideImageKeys::CmdHideImageKeys() : IxCommand(GetTextById(kName), kKind) {}

int32_t CmdHideImageKeys::Do() {
    return DeleteInfoBoxes(GetTarget());
}

int32_t DeleteInfoBoxes(const IxUIDRef &document) {
    ZTObjHashTable table;
    if (const int32_t rc = ScanImageKeyBoxes(document, table))
        return rc;
    int32_t rc = 0;
    ZTObject *key = nullptr;
    for (ZTObject *entry = table.FirstEntry(&key); entry; entry = table.NextEntry(&key))
        if (auto *image = dynamic_cast<DocImageKey *>(entry))
            rc = IxLayObjUtils::RemoveItems(image->GetBoxes());
    table.Clear(0);
    return rc;
}

int32_t HideImageKeys(const IxUIDRef &document) {
    auto *command = new (std::nothrow) CmdHideImageKeys();
    if (!command)
        return ZTErr::ALLOCERR;
    // The command path owns the command from here on.
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

CmdShowImageKeys::CmdShowImageKeys(IModuleApp *application, int32_t background, int32_t withFileName,
                                   int32_t withCategory, int32_t centred)
    : IxCommand(GetTextById(kName), kKind), m_application(application), m_background(background),
      m_withFileName(withFileName), m_withCategory(withCategory), m_centred(centred) {}

int32_t CmdShowImageKeys::Do() {
    // Showing twice must not double the boxes.
    if (const int32_t rc = DeleteInfoBoxes(GetTarget()))
        return rc;
    return DrawInfoBoxes(GetTarget());
}

ZTWString CmdShowImageKeys::ElementLine(int32_t productKey, const ZTWString &name) {
    ZTWString line(u"E-ID: ");
    line += ImageKeyWithCheckDigit(productKey);
    line += u", ";
    line += name.Mid(0, show_image_keys::kElementNameLength);
    return line;
}

ZTWString CmdShowImageKeys::CategoryLine(const ZTWString *category) {
    ZTWString line(u"Category: ");
    if (category) {
        line += *category;
    } else {
        ZTWString none = GetTextById(show_image_keys::kNoneText);
        line += none.IsEmpty() ? ZTWString(u"<none>") : none;
    }
    return line;
}

ZTWString CmdShowImageKeys::MakeInfoText(const IxUIDRef &document, const IxUIDRef &imageBox, int32_t imageKey) {
    ZTPict2 *opened = nullptr;
    if (PictOpenImage(imageKey, opened) != 0 || !opened) {
        delete opened;
        return ZTWString();
    }
    std::unique_ptr<ZTPict2> image(opened);
    ZTWString text;
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    if (factory && CentralConfig(factory).IsCustomer(show_image_keys::kCustomerEdition))
        return image->GetName(text);
    text = ZTWString(u"I-ID: ");
    text += ImageKeyWithCheckDigit(imageKey);
    if (m_withFileName) {
        ZTWString fileName;
        if (image->GetFileName(fileName) == 0) {
            text += u", ";
            text += fileName;
        }
    }
    KomSlug component;
    kavKeyObj variant, own;
    if (factory && IxSlugUtils::GetSlug(imageBox, component) && GetDocKavKeys(factory, document, variant, own) &&
        variant.kavkeyi != 0) {
        if (const Element *element = ClientElementMgr(factory).FindElement(proKeyObj(component.prokey, variant.kavkeyi), 0)) {
            text += u"\r";
            text += ElementLine(component.prokey, element->GetData().probezc);
        }
        if (m_withCategory) {
            ClientComponentMgr components(factory);
            const LComponent *row = components.FindComponent(komKeyObj(component.komkey, variant.kavkeyi), 0);
            if (!row)
                row = components.FindComponent(komKeyObj(component.komkey, 0), 0);
            if (row) {
                const RasterCategory *category =
                    RasterMgr(factory).GetRasterCategory(rakKeyObj(row->GetData().komrakkeyi));
                text += u"\r";
                text += category ? CategoryLine(&category->GetData().rakbezc) : CategoryLine(nullptr);
            }
        }
    }
    if (image->GetInfoLines(0, 0, m_infoLines) == 0)
        for (int32_t i = 0; i < m_infoLines.GetCount(); ++i) {
            text += u"\r";
            text += m_infoLines.GetAt(i);
        }
    return text;
}

int32_t CmdShowImageKeys::DrawInfoBoxes(const IxUIDRef &document) {
    // The font is read at drawing time, so that a changed setting shows at the next drawing.
    ZTWString font, layer;
    if (DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr) {
        ZTWConfig *central = nullptr;
        if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0))
            return rc;
        if (central) {
            central->SetSectionA("Images", 0);
            central->GetString("InfoBoxFont", font, u"");
            central->GetString("InfoBoxLayer", layer, u"");
        }
    }
    if (layer.IsEmpty()) {
        // The topmost layer new items may go onto; none passing leaves the choice to the placing.
        LBArray2 names;
        ZTDiscard(IxDocUtils::GetLayerNames(document, names), "no names: no layer");
        for (int32_t i = names.GetCount() - 1; i >= 0 && layer.IsEmpty(); --i)
            if (const ZTWString *name = names.GetTextAt(i); name && IxLayoutUtils::IsLayerUsable(document, *name))
                layer = *name;
    } else if (const int32_t rc = IxLayoutUtils::EnsureLayer(document, layer)) {
        return rc;
    }
    IxUIDRefList boxes;
    PictGetImageBoxes(document, boxes, nullptr);
    const double height = m_withCategory ? kInfoHeightWithCategory : kInfoHeight;
    for (int32_t i = 0; i < boxes.GetCount(); ++i) {
        const IxUIDRef &imageBox = *boxes.GetAt(i);
        IxBldSlug shown;
        if (!IxSlugUtils::GetSlug(imageBox, shown))
            continue;
        const ZTWString text = MakeInfoText(document, imageBox, shown.GetImageKey());
        if (text.IsEmpty())
            continue;
        ZTRealRect bounds;
        int32_t page = 0;
        if (const int32_t rc = IxLayObjUtils::GetItemsBounds(IxUIDRefList(imageBox), bounds, &page))
            return rc;
        IxBox frame;
        if (const int32_t rc = frame.SetShape(ZTRealRect(0.0, 0.0, kInfoWidth, height), show_image_keys::kTextFrame,
                                              show_image_keys::kRectangle))
            return rc;
        if (!layer.IsEmpty())
            if (const int32_t rc = frame.SetString(show_image_keys::kLayerName, layer))
                return rc;
        ImageKeySlug slug(shown.GetImageKey());
        if (const int32_t rc = frame.SetSlug(slug))
            return rc;
        IxStory story;
        if (const int32_t rc = story.AppendText(text))
            return rc;
        if (!font.IsEmpty())
            if (const int32_t rc = story.SetFont(0, text.GetLength(), font))
                return rc;
        if (const int32_t rc = story.SetFontSize(0, text.GetLength(), show_image_keys::kPointSize))
            return rc;
        IxLayObj layout;
        if (const int32_t rc = layout.AddFrame(frame, story))
            return rc;
        IxUIDRefList created;
        if (const int32_t rc = IxLayObjUtils::PutLayObj(document, layout, 0, page,
                                                        ZTRealPoint(bounds.left + kInfoInset, bounds.top + kInfoInset),
                                                        nullptr, created))
            return rc;
        if (created.GetCount() == 0)
            continue;
        const IxUIDRef &info = *created.GetAt(0);
        if (const int32_t rc = FitInfoBoxToText(info))
            return rc;
        // A negative background leaves the box without fill; otherwise black at the tint.
        if (m_background >= 0)
            if (const int32_t rc = IxLayObjUtils::SetColor(info, ZTWString(u"Black"), show_image_keys::kFill,
                                                           m_background / 100.0))
                return rc;
        if (m_centred) {
            ZTRealRect placed;
            ZTDiscard(IxLayObjUtils::GetGeometryBounds(info, placed), "an empty box centres on its corner");
            const double x = bounds.left + (bounds.right - bounds.left) / 2 - (placed.right - placed.left) / 2;
            const double y = bounds.top + (bounds.bottom - bounds.top) / 2 - (placed.bottom - placed.top) / 2;
            if (const int32_t rc = IxLayObjUtils::MoveTo(info, x, y))
                return rc;
        }
    }
    return 0;
}

namespace show_image_keys {

// The info box on the host: its size set, its overset state read.
class HostInfoBox : public InfoBoxFit::Frame {
public:
    explicit HostInfoBox(const IxUIDRef &box) : m_box(box) {}
    int32_t Resize(double width, double height) override { return IxLayObjUtils::SetSize(m_box, width, height); }
    int32_t IsOverset(bool &overset) override {
        int32_t first = -1;
        overset = IxTextUtils::GetOverflowState(m_box, &first) != 0;
        return 0;
    }

private:
    IxUIDRef m_box;
};

} // namespace show_image_keys

int32_t FitInfoBoxToText(const IxUIDRef &infoBox) {
    ZTRealRect bounds;
    if (IxLayObjUtils::GetGeometryBounds(infoBox, bounds) != 0)
        return 0;
    const double width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    // A box that is no longer there is left alone.
    if (width <= 0 || height <= 0)
        return 0;
    show_image_keys::HostInfoBox frame(infoBox);
    return InfoBoxFit::Fit(width, height, frame);
}
