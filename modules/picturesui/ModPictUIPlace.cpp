// Putting database images into existing page items, and replacing the front document's local
// images by their database images.
#include "modules/picturesui/ModPictUI.h"
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/modules/DlgSelectReplaceVeskAsset.h"
#include "app/ui/DocDbContext.h"
#include "app/ui/DlgEditMultyText.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/bldData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxStoryUtils.h"
#include "ix/utils/IxTableUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientDunkaLogoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/pictures/CmdUpdateImageInDoc.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "modules/picturesui/ModPictDocDragReceiver.h"
#include "modules/picturesui/ModPictMsgEventReceiverUI.h"
#include "modules/picturesui/NonVeskReplace.h"
#include "ix/core/IxDocDragManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "modules/picturesui/PictUIRules.h"

#include <memory>
#include <new>

namespace mod_pict_ui_place {

// Mask for the modifier keys. Holding this key while an image is put into a box forces the install
// flag to 0, whatever the caller passed.
constexpr int16_t kControlKey = 0x20;
// Customer numbers for CentralConfig. The first turns on the placement ids of PlacementId, the
// second the call of EnsureServerFile after a successful placing.
constexpr int16_t kCustomerDunka = 4;
constexpr int16_t kCustomerPemo = 13;
constexpr int16_t kGraphicContent = 2;
constexpr int16_t kRectangle = 1;
// The box value that names the layer a placed box goes onto.
constexpr int32_t kLayerName = 14;
// Scale the image down proportionally into the box.
constexpr uint32_t kFitScaleDown = 2;
// The resolution asked of EnsureServerFile, used by both ways of placing.
constexpr int32_t kHighResolution = 2;
// The picture frame's PDF placement attributes.
constexpr int32_t kPdfCrop = 12;
constexpr int32_t kPdfTransparency = 13;

IModPict *Pictures() {
    ModPictPtr handle;
    return handle.Get();
}

// The customer edition's asset system counts each placement into a template document: the
// placement gets an id of its own, which the document then holds in place of the image's key.
// A placement that fails or places nothing gives its id back.
class PlacementId {
public:
    PlacementId(DataModelFactory *factory, IModPict &pictures) : m_factory(factory), m_pictures(pictures) {}
    // A copy would hold the same id, and each destructor would give it back.
    PlacementId(const PlacementId &) = delete;
    PlacementId &operator=(const PlacementId &) = delete;

    // Key is both input and output. It stays unchanged, with the result 0, unless there is a
    // factory, the customer matches and LoadVgbOfObject succeeds for the document. With key 500
    // and a new id 9001, key and m_created both become 9001. An id of 0 leaves the key alone and
    // nothing to give back.
    [[nodiscard]] int32_t Create(const IxUIDRef &document, int32_t &key) {
        if (!m_factory || !CentralConfig(m_factory).IsCustomer(kCustomerDunka) || !LoadVgbOfObject(m_factory, document))
            return 0;
        int32_t id = 0;
        if (const int32_t rc = ClientDunkaLogoMgr(m_factory).CreatePcsId(key, m_pictures.GetCustomerUserId(), id))
            return rc;
        if (id != 0)
            key = m_created = id;
        return 0;
    }
    // To be called once the placing has succeeded. It clears the id, so the destructor has nothing
    // to remove.
    void Keep() { m_created = 0; }
    ~PlacementId() {
        // A nonzero id also proves that the factory is there, since Create returns before making
        // one without it.
        if (m_created != 0)
            ZTDiscard(ClientDunkaLogoMgr(m_factory).RemovePcsId(m_created, m_pictures.GetCustomerUserId()),
                      "the placing's own failure is the one told");
    }

private:
    DataModelFactory *m_factory;
    IModPict &m_pictures;
    int32_t m_created = 0;
};

// The replacing run over the front document: the boxes that carry no database image, the image
// manager's lookups (the file name always a bound value) and the put through the module.
class AppReplaceSource : public NonVeskReplace::Source {
public:
    // The boxes are scanned once, here. The other methods name a box by its index in m_boxes, and
    // since the list is not changed afterwards an index stays valid for the whole run. The boxes
    // that already carry a slug are collected only because the scan returns both lists.
    AppReplaceSource(ModPictUI &module, DataModelFactory *factory, const IxUIDRef &document, const ZTWString &user)
        : m_module(module), m_factory(factory), m_document(document), m_user(user) {
        IxUIDRefList withSlug;
        ZTDiscard(PictScanImageBoxes(document, withSlug, m_boxes), "a document without boxes has none to replace");
    }

    int32_t BoxCount() override { return m_boxes.GetCount(); }
    // An empty path with the result 0 means a box without graphic content; a path that could not
    // be read comes back as an error instead.
    int32_t LinkPath(int32_t box, ZTWString &path) override {
        path.Empty();
        if (!IxLayObjUtils::HasGraphicContent(*m_boxes.GetAt(box)))
            return 0;
        return IxLayObjUtils::GetImagePath(*m_boxes.GetAt(box), path);
    }
    // Key 0 with the result 0 means no match. Of several matches the first is taken: keys 31 and
    // 47 give 31. ReplaceNonVeskImages therefore starts the run only when the connector reports
    // unique file names.
    int32_t FindByFileName(const ZTWString &fileName, int32_t &key) override {
        key = 0;
        // Only the very file name counts: its extension and letter case too.
        ZTKeyArr keys;
        if (const int32_t rc = ClientBldMgr(m_factory).LoadKeysByFileName(fileName, keys))
            return rc;
        if (keys.GetCount() > 0)
            key = keys.GetAt(0);
        return 0;
    }
    int32_t FindByParts(const ZTWStrArr &parts, ZTKeyArr &keys) override {
        return ClientBldMgr(m_factory).LoadKeysByFileNames(parts, m_user, keys);
    }
    // The rows follow what was loaded, not the keys asked for, so the caller must go by the key in
    // each row and not by its position in the list.
    int32_t LoadCandidates(const ZTKeyArr &keys, std::vector<NonVeskReplace::Candidate> &rows) override {
        rows.clear();
        ZTObjArr loaded;
        if (const int32_t rc = ClientBldMgr(m_factory).LoadByKeyList(keys, loaded))
            return rc;
        for (int32_t i = 0; i < loaded.GetCount(); ++i) {
            const auto *row = static_cast<const bldData *>(loaded.GetAt(i));
            rows.push_back({row->bldkeyi, row->bldbezc, row->bldfnmc});
        }
        return 0;
    }
    // Chosen starts as kNotReplaced and changes only after OK with exactly one key selected. No
    // selection, two selections, another button and a cancel all return 0 with kNotReplaced; only
    // real errors give a code.
    int32_t ChooseCandidate(const LBArray2 &candidates, const ZTWString &fileName, const ZTWString &partsText,
                            int32_t &chosen) override {
        chosen = NonVeskReplace::kNotReplaced;
        DlgSelectReplaceVeskAsset dialog;
        if (const int32_t rc = dialog.Setup(candidates, ZTKeyArr(), fileName, partsText))
            return rc;
        // The dialog may report a cancel as an error code. It is turned into 0 so that skipping
        // one image does not look like a failure.
        if (const int32_t rc = dialog.DoModal(); rc != 0)
            return rc == ZTErr::CMDCANC ? 0 : rc;
        if (dialog.GetResult() != dialog.GetOkButtonId())
            return 0;
        ZTKeyArr selected;
        if (const int32_t rc = dialog.GetSelectedKeys(selected))
            return rc;
        if (selected.GetCount() == 1)
            chosen = selected.GetAt(0);
        return 0;
    }
    // Goes through the same method as a single placing, so archive images, placement ids and the
    // customer rules apply here too. Both flags are 1, yet the modifier key can still switch the
    // install flag off.
    int32_t PutImage(int32_t box, int32_t key) override {
        int32_t placed = 0;
        return m_module.PutImageIntoBox(m_document, *m_boxes.GetAt(box), key, placed, 1, 1);
    }
    ZTWString ImageName(int32_t key) override {
        ZTWString name;
        ZTDiscard(PictGetImageNames(key, name, nullptr), "a name that cannot be read stays empty in the report");
        return name;
    }
    ZTWString Text(int32_t id) override { return GetTextById(id); }
    void ShowError(int32_t code) override { IxErrorAlert(code); }
    void Alert(const ZTWString &text) override {
        ZTDiscard(IxModalAlert(text, IxAlertOk, 1, IxAlertOk), "an information has one button");
    }
    void ShowReport(const ZTWString &title, const ZTWString &report) override {
        DlgEditMultyText dialog;
        dialog.title = title;
        dialog.text = report;
        dialog.readOnly = 1;
        ZTDiscard(dialog.DoModal(), "the report only informs");
    }

private:
    ModPictUI &m_module;
    DataModelFactory *m_factory;
    IxUIDRef m_document;
    ZTWString m_user;
    IxUIDRefList m_boxes;
};

} // namespace mod_pict_ui_place

using namespace mod_pict_ui_place;

int32_t ModPictUI::Init() {
    // The managers own the receivers once they are made.
    return CreateListedReceivers();
}

// Makes an empty picture box as large as the text frame, or as the table cell at the insert
// position, and inserts it into the frame's story. Made is emptied first and then receives what
// was inserted; PutImageIntoBox goes on with its first entry.
int32_t ModPictUI::PutInlineBox(const IxUIDRef &frame, IModPict &pictures, IxUIDRefList &made) {
    made.SetSize(0);
    ZTRealRect bounds;
    if (const int32_t rc = IxLayObjUtils::GetPasteboardBounds(frame, bounds))
        return rc;
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(frame, story, start, end, length))
        return rc;
    // The lookup can succeed without finding a story. There is then no text to anchor the box in,
    // so this counts as invalid data.
    if (story.IsNull())
        return ZTErr::DAT_INVAL;
    // At the frame's own text, wherever the mouse points.
    const int32_t position = start;
    double width = bounds.Width(), height = bounds.Height();
    IxUIDRef table;
    int32_t column = -1, row = -1;
    // Inside a table the cell's size replaces the frame's, or the box would be made for the whole
    // frame: in a frame of 200 by 100 with a cell of 50 by 20 the box becomes 50 by 20.
    if (IxTableUtils::GetCellText(story, position, &table, &column, &row) == 1) {
        // Note the order of the arguments: GetCellText fills column before row, while this call
        // takes row before column.
        if (const int32_t rc = IxTableUtils::GetCellSize(table, row, column, width, height))
            return rc;
        ZTRealRect cell;
        if (const int32_t rc = IxTableUtils::GetCellBounds(story, position, cell))
            return rc;
    }
    IxLayObj layout;
    // The box takes its library type from the layout it will be added to, so the layout has to
    // exist first.
    IxBox anchored(layout.GetLibType());
    if (const int32_t rc = anchored.SetShape(ZTRealRect(0, 0, width, height), kGraphicContent, kRectangle))
        return rc;
    // SetFlag takes an address, so both settings are first narrowed into 16-bit locals. They are
    // set before the box is added to the layout.
    const int16_t crop = static_cast<int16_t>(pictures.GetPdfCrop());
    const int16_t transparency = static_cast<int16_t>(pictures.GetPdfTransparency());
    if (const int32_t rc = anchored.SetFlag(kPdfCrop, &crop))
        return rc;
    if (const int32_t rc = anchored.SetFlag(kPdfTransparency, &transparency))
        return rc;
    if (const int32_t rc = layout.AddBox(anchored))
        return rc;
    return IxStoryUtils::InsertLayObj(story, position, layout, made);
}

// Placed becomes nonzero only when every step has succeeded. A cancel while resolving, creating
// the id or running the command gives 0 with placed 0, so callers have to read placed to know
// whether an image was put.
int32_t ModPictUI::PutImageIntoBox(const IxUIDRef &document, const IxUIDRef &target, int32_t key, int32_t &placed,
                                   int32_t installFlag, int32_t renameFlag) {
    placed = 0;
    IModPict *pictures = Pictures();
    if (!pictures)
        return 0;
    int32_t useKey = key;
    // May exchange the key for another one; all later steps use useKey, never the key passed in.
    if (const int32_t rc = ResolveArchiveImage(key, useKey))
        return rc == ZTErr::CMDCANC ? 0 : rc;
    DataModelFactory *factory = GetApp() ? GetApp()->GetDataModelFactory() : nullptr;
    // Declared at function level so that it lives to the end: every return before Keep gives the
    // id back. Once an id was made, useKey is that id, and the command and placed carry it instead
    // of the image's key.
    PlacementId placement(factory, *pictures);
    if (const int32_t rc = placement.Create(document, useKey))
        return rc == ZTErr::CMDCANC ? 0 : rc;
    IxUIDRef box = target;
    // An image dropped into text becomes an inline box there, not the text frame's content.
    if (IxLayObjUtils::IsTextFrame(target)) {
        IxUIDRefList made;
        if (const int32_t rc = PutInlineBox(target, *pictures, made))
            return rc;
        // Without an inline box there is nothing to fill. The method ends with placed 0, and the
        // placement id is returned on the way out.
        if (made.GetCount() == 0)
            return 0;
        box = *made.GetAt(0);
    }
    auto *command = new (std::nothrow) CmdUpdateImageInDoc(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->newKey = bldKeyObj(useKey);
    command->installFlag = (IxUtils::GetModifierKeys() & kControlKey) != 0 ? 0 : installFlag;
    IxBldSlug slug;
    IxBoxNameSlug boxName;
    // A box that already has an image slug passes its old key on, so the command knows which image
    // is replaced. A box that only has a name slug passes the rename flag alone. With neither,
    // both fields keep the command's own defaults and renameFlag has no effect.
    if (IxSlugUtils::GetSlug(box, slug) == 1) {
        command->previousKey = bldKeyObj(slug.GetImageKey());
        command->renameFlag = renameFlag;
    } else if (IxSlugUtils::GetSlug(box, boxName) == 1) {
        command->renameFlag = renameFlag;
    }
    command->box = box;
    // The command path owns the command from here on.
    int32_t rc = IxCmdUtils::ProcessCommand(document, command, 1);
    // Asked only after the command succeeded. Its result becomes the result of the method, so
    // placed and Keep below depend on it as well.
    if (rc == 0 && factory && CentralConfig(factory).IsCustomer(kCustomerPemo))
        rc = pictures->EnsureServerFile(useKey, kHighResolution);
    if (rc == 0) {
        placed = useKey;
        placement.Keep();
    }
    return rc == ZTErr::CMDCANC ? 0 : rc;
}

// Returns 0 without a word when a condition is missing: the switch of this module, a ZentPictCon2
// connector with unique file names, a factory, and a front document with a database context.
int32_t ModPictUI::ReplaceNonVeskImages() {
    IModPict *pictures = Pictures();
    auto *standard = pictures ? dynamic_cast<ZentPictCon2 *>(pictures->GetConnector()) : nullptr;
    DataModelFactory *factory = GetApp() ? GetApp()->GetDataModelFactory() : nullptr;
    if (!m_replaceNonVeskImages || !standard || !standard->UniqueFileNames() || !factory)
        return 0;
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull() || !GetDocDbContext(factory, front))
        return 0;
    // GetApp needs no further check here, because the factory tested above can only have come from
    // it.
    AppReplaceSource source(*this, factory, front, GetApp()->GetLoginUserName());
    return NonVeskReplace::Run(source, m_nameRule);
}

// Works on the front document and builds the whole box in a layout object before the document is
// touched. A failure up to that point leaves no box behind, and the placement id goes back through
// the destructor. Without a front document the result is 0 with placed 0; created is then not
// touched.
int32_t ModPictUI::PutImageAsNewBox(int32_t key, int32_t &placed, IxUIDRefList &created, const ZTRealPoint *position) {
    placed = 0;
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    IModPict *pictures = Pictures();
    if (!pictures)
        return 0;
    ZTWString layer;
    IxDocUtils::GetActiveLayerName(layer, front);
    int32_t useKey = key;
    if (const int32_t rc = ResolveArchiveImage(key, useKey))
        return rc == ZTErr::CMDCANC ? 0 : rc;
    DataModelFactory *factory = GetApp() ? GetApp()->GetDataModelFactory() : nullptr;
    PlacementId placement(factory, *pictures);
    if (const int32_t rc = placement.Create(front, useKey))
        return rc == ZTErr::CMDCANC ? 0 : rc;

    ZTWString path;
    int16_t version = 0, kind = 0;
    // Delivers the version and kind of the file. The kind selects the file fetched next, and both
    // go into the slug, so this has to come first.
    if (const int32_t rc = PictGetPlacementFile(useKey, version, path, kind))
        return rc;
    ZTWPath file;
    // The path in file is not read again. The call is needed for its effect, since the file must
    // be there when the put box is resolved.
    if (const int32_t rc = pictures->GetImageFile(useKey, kind, file))
        return rc;
    double width = 0, height = 0;
    if (const int32_t rc = pictures->GetImageSize(useKey, width, height))
        return rc;
    ModConfigPtr settings;
    const ConfigData *data = settings ? settings->GetConfigData() : nullptr;
    // Chooses the size of the box from the image size and the configured maximum. Without
    // configuration data the limit is not marked as set and kMaxBoxDefault is passed.
    const NewBoxFit fit =
        pict_ui::FitNewBox(width, height, data && data->BoxMaxSizeSet != 0,
                           data ? pict_ui::ParseBoxMaxSize(ZTStringToWide(data->BoxMaxSize, 0)) : pict_ui::kMaxBoxDefault);

    IxLayObj layout;
    IxBox box(layout.GetLibType());
    if (const int32_t rc = box.SetShape(ZTRealRect(0, 0, fit.width, fit.height), kGraphicContent, kRectangle))
        return rc;
    const int16_t crop = static_cast<int16_t>(pictures->GetPdfCrop());
    const int16_t transparency = static_cast<int16_t>(pictures->GetPdfTransparency());
    if (const int32_t rc = box.SetFlag(kPdfCrop, &crop))
        return rc;
    if (const int32_t rc = box.SetFlag(kPdfTransparency, &transparency))
        return rc;
    // An empty layer name is not passed on, so the box then carries no layer value.
    if (!layer.IsEmpty())
        if (const int32_t rc = box.SetString(kLayerName, layer))
            return rc;
    // The image's own width and height are given here, not those of the box, because the content
    // is scaled from its full size into the shape set above.
    if (fit.scaleDown)
        if (const int32_t rc = box.FitContent(kFitScaleDown, width, height))
            return rc;
    ZTWString name, fileName;
    ZTDiscard(PictGetImageNames(useKey, name, &fileName), "the slug keeps the key without its names");
    IxBldSlug slug(useKey, kind, version, &name, &fileName);
    // The slug belongs on the box before the layout takes it, because the image is found through
    // the slug when the layout is put.
    if (const int32_t rc = box.SetSlug(slug))
        return rc;
    if (const int32_t rc = layout.AddBox(box))
        return rc;

    // Without a position the box is put with page 0 and a default point. With one, PlaceAtPoint
    // supplies the page belonging to it and the given point is used unchanged.
    int32_t page = 0;
    ZTRealPoint at;
    if (position) {
        IxLayObjInfo info;
        if (const int32_t rc = IxLayObjUtils::PlaceAtPoint(front, *position, info))
            return rc;
        page = info.GetPageNum();
        at = *position;
    }
    // The layout receivers resolve the slug of the put box into the file fetched above.
    int32_t rc = IxLayObjUtils::PutLayObj(front, layout, 0, page, at, nullptr, created);
    if (rc == 0 && factory && CentralConfig(factory).IsCustomer(kCustomerPemo))
        rc = pictures->EnsureServerFile(useKey, kHighResolution);
    // Nothing put is nothing placed, whatever the host answered.
    if (rc == 0 && created.GetCount() > 0) {
        // For a counted placement this is the new id and not the image's key; Keep then leaves
        // that id with the document.
        placed = useKey;
        placement.Keep();
    }
    // A cancel reported by the host ends as 0, with placed still 0.
    return rc == ZTErr::CMDCANC ? 0 : rc;
}
