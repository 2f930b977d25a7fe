/*
 * Reads the picture settings of a login into members and answers questions about single images
 * with their help. ReadConfiguration leads through ReadSettings, ReadImageSettings and
 * ApplyImageSettings to the scalings; ResetState drops the connector pointers again. Queries for
 * an image's name, size, preview and local file go through OpenImage and hold the reference in a
 * PictHolder, which deletes it on each way out. Several queries return 0 without a connector too,
 * so a caller has to look at the out values as well as the code.
 */
#include "modules/pictures/ModPict.h"

#include "app/contracts/IModAutomatOld.h"
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/MessageIds.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "app/contracts/IModulePictureServices.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/config/ZTWConfig.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/bldData.h"
#include "host/values/records/DokSlug.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientDunkaLogoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/CmdShowImageKeys.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/ZTThumbOptions.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "services/vfs/FileManager.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <strings.h>

namespace mod_pict {

constexpr int16_t kDunkaEdition = 4;
constexpr int32_t kAssetWordText = 0x10085;
constexpr int32_t kFormatLabelText = 0x1007A;

// The first letter decides: h or H places the high-resolution file, anything else FPO.
int16_t ResolutionFromText(const ZTWString &text) {
    return text.GetLength() > 0 && (text.GetAt(0) == u'h' || text.GetAt(0) == u'H') ? ModPict::kPlaceHighRes
                                                                                    : ModPict::kPlaceFpo;
}

// Shows the configured text beside the value taken from it: "High" gives "Layout resolution (CC):
// High = 1"; an unset entry leaves nothing before the equals sign.
ZTWString ResolutionLine(const char16_t *prefix, const ZTWString &configured, int16_t resolution) {
    ZTWString line(prefix);
    line += configured;
    line += u" = ";
    line += ZTWStringFromLong(resolution);
    return line;
}

int32_t PdfCropFromText(const ZTString &text) {
    static constexpr struct {
        const char *name;
        int32_t crop;
    } kBoxes[] = {{"ArtBox", 2}, {"CropBox", 3}, {"TrimBox", 4}, {"BleedBox", 5}, {"MediaBox", 6}};
    // A null text counts as empty. Names match whole and in either case, so "trimbox" gives 4,
    // while an unknown or empty name gives 0.
    const char *value = text.GetText() ? text.GetText() : "";
    for (const auto &box : kBoxes)
        if (strcasecmp(value, box.name) == 0)
            return box.crop;
    return 0;
}

ZTString WithoutBlanks(const ZTString &text) {
    std::string kept;
    // Only the space character is dropped; tabs and other white space stay.
    for (uint16_t i = 0; i < text.GetLength(); ++i)
        if (text.GetText()[i] != ' ')
            kept += text.GetText()[i];
    return ZTString(kept.c_str());
}

// A reference deleted however the caller leaves.
using PictHolder = std::unique_ptr<ZTPict2>;

} // namespace mod_pict

using namespace mod_pict;

ModPict::~ModPict() {
    m_scalings.DeleteAll(0);
    m_boxesToRestore.DeleteAll(0);
    m_imageDetails.Clear();
    m_copiedImages.Clear();
}

bool ModPict::AutomationRuns() {
    ModAutomatOldPtr automat;
    return automat && automat->AutomatIsActive() != 0;
}

// Without an INI the switch keeps its value. The trace is on when the INI asks for it or the
// automat is active, and the automat is asked only at this moment.
void ModPict::ReadSettings(ConfigW *ini) {
    if (!ini)
        return;
    ini->m_section = "LogFile";
    int32_t trace = 0;
    ini->GetBool("Picture", trace, 0);
    m_trace = trace != 0 || AutomationRuns();
}

// The customer's user id is looked up only after the image settings were read without error; after
// a failed read the earlier id stays. An error is shown to the user, and 0 goes back in any case.
int32_t ModPict::ReadConfiguration() {
    IModuleApp *app = GetApp();
    if (app && app->GetConfig())
        ReadSettings(app->GetConfig());
    int32_t rc = ReadImageSettings();
    if (rc == 0) {
        m_customerUserId = 0;
        DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
        if (factory && CentralConfig(factory).IsCustomer(kDunkaEdition))
            rc = ClientDunkaLogoMgr(factory).GetOrderUserId(m_customerUserId);
    }
    // The login goes on: the user sees what went wrong.
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}

// Returns 0 without doing anything outside the customer edition or for a document that has no
// template record. The user id sent along is the one ReadConfiguration stored, so that has to have
// run first.
int32_t ModPict::NotifyImageRemoved(const IxUIDRef &document, int32_t imageKey) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory || !CentralConfig(factory).IsCustomer(kDunkaEdition))
        return 0;
    // Only images of template documents have a placement at the customer's.
    if (!LoadVgbOfObject(factory, document))
        return 0;
    return ClientDunkaLogoMgr(factory).RemovePcsId(imageKey, m_customerUserId);
}

DataModelFactory *ModPict::GetDataModelFactory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModPict::IsUsedInProtectedDocument(int32_t imageKey) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    // The manager is asked only when these cheap conditions leave the question open.
    // m_standardConnector is null before the settings are read and after logout, and the answer is
    // then 0.
    if (m_mayChangeInProtectedDocs || !dynamic_cast<ZentPictCon2 *>(m_standardConnector) || !factory)
        return 0;
    const int32_t answer = ClientBldMgr(factory).IsEditLockedByWorkflow(bldKeyObj(imageKey));
    // A use that cannot be read counts as protected: the asset is kept rather than changed.
    return answer != 0 ? 1 : 0;
}

// Without a factory there is no central section: the image settings keep their values, yet the
// scalings are still read. A section error returns before any setting is changed.
int32_t ModPict::ReadImageSettings() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    ZTWConfig *central = nullptr;
    if (factory) {
        if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0))
            return rc;
    }
    if (central)
        ApplyImageSettings(*central);
    return ReadImageScalings();
}

// Each SetSectionA call decides where the reads after it look, so an entry moved to another block
// would be looked up in the wrong section. The local variables are reused from read to read; each
// read passes its own default for a missing entry. The connector has to be settled before the
// image details, which are parsed against m_standardConnector.
void ModPict::ApplyImageSettings(ZTWConfig &central) {
    int16_t shortValue = 0;
    int32_t longValue = 0;
    int32_t flag = 0;
    ZTWString text;

    central.SetSectionA("Admin", 0);
    central.GetShort("IgnoreCaseBySearch", shortValue, 0);
    // Only 1 and 2 are kept; 3 or -1 becomes 0.
    m_ignoreCaseBySearch = shortValue == 1 || shortValue == 2 ? shortValue : 0;

    central.SetSectionA("Images", 0);
    central.GetLong("NamesForOPI", m_namesForOpi, 0);
    central.GetShort("ClippingBehaviour", shortValue, 0);
    m_clippingBehaviour = shortValue;
    central.GetString("Connector", text, u"");
    // The connector object comes from the application; the configured text only decides which of
    // the two members receives it, and the other is cleared. With "dunka" configured but a
    // connector of another class, the cast leaves both null.
    ZTPictCon2 *connector = GetPictCon();
    if (text.CompareNoCase(u"dunka") == 0) {
        m_customerConnector = dynamic_cast<DunkaPictCon2 *>(connector);
        m_standardConnector = nullptr;
    } else {
        m_standardConnector = connector;
        m_customerConnector = nullptr;
    }
    central.GetShort("InImageItemDefaultVersion", shortValue, 2);
    m_imageItemDefaultVersion = shortValue >= 0 && shortValue <= 2 ? shortValue : 2;
    central.GetLong("InfoBackground", longValue, -1);
    // Clamped, not reset to the default: 80 becomes 50 and -7 becomes -1.
    m_infoBackground = std::clamp(longValue, -1, 50);
    central.GetBool("InfoWithFileName", flag, 0);
    m_infoWithFileName = flag != 0;
    central.GetBool("InfoWithCompCategory", flag, 0);
    m_infoWithCompCategory = flag != 0;
    central.GetBool("InfoCentered", flag, 0);
    m_infoCentered = flag != 0;
    central.GetBool("ScaleUsingVFS", flag, 1);
    m_scaleUsingVfs = flag != 0;
    central.GetBool("ClipPreview", flag, 1);
    m_clipPreview = flag != 0;
    central.GetBool("MayChangeInProtectedDocs", flag, 1);
    m_mayChangeInProtectedDocs = flag != 0;
    ZTString details;
    central.GetStringA("ImageDetails", details, 0, "");
    IModuleApp *app = GetApp();
    if (const int32_t rc = m_imageDetails.Parse(m_standardConnector, app ? app->GetDataModelFactory() : nullptr,
                                                WithoutBlanks(details)))
        IxErrorAlert(rc);

    central.SetSectionA("Image", 0);
    central.GetLong("MaxLightTableEntries", longValue, 1000);
    m_maxLightTableEntries = std::min(longValue, 10000);
    central.GetBool("DeleteUsedImage", flag, 1);
    m_deleteUsedImage = flag != 0;
    central.GetBool("UpdateAssetDataAfterSearch", flag, 0);
    m_updateAssetDataAfterSearch = flag != 0;
    central.GetBool("LoadLayoutWithHiResImages", flag, 0);
    m_loadLayoutWithHiResImages = flag != 0;
    // Both resolutions start from the flag, and a non-empty text then overrides its own one. With
    // the flag on, "FPO" for layout and nothing for proof, layout becomes 2 and proof stays 1.
    m_layoutResolution = m_proofResolution = m_loadLayoutWithHiResImages ? kPlaceHighRes : kPlaceFpo;
    ZTWString layoutText, proofText;
    central.GetString("ResolutionForLayout", layoutText, u"");
    if (layoutText.GetLength() > 0)
        m_layoutResolution = ResolutionFromText(layoutText);
    central.GetString("ResolutionForProofGeneration", proofText, u"");
    if (proofText.GetLength() > 0)
        m_proofResolution = ResolutionFromText(proofText);
    central.GetLong("LineGraphicWait", longValue, 0);
    if (app && app->GetConfig()) {
        ConfigW *ini = app->GetConfig();
        ini->m_section = "General";
        // The central value is the default of this read, so a local INI entry wins: 10 centrally
        // and 3 in the INI give 3; without the INI entry 10 stays.
        ini->GetLong("LineGraphicWait", longValue, longValue);
    }
    m_lineGraphicWait = std::max(longValue, 0);
    // The host layer reads both while it places images and writes image items.
    IxSettings().lineGraphicWait = m_lineGraphicWait;
    IxSettings().imageItemVersion = m_imageItemDefaultVersion;

    central.SetSectionA("PDFImportPreferences", 0);
    central.GetBool("PDFTransparency", flag, 1);
    m_pdfTransparency = flag != 0;
    ZTString crop;
    central.GetStringA("PDFCrop", crop, 0, "");
    m_pdfCrop = PdfCropFromText(crop);

    WriteLogLine(ResolutionLine(u"Layout resolution (CC): ", layoutText, m_layoutResolution));
    WriteLogLine(ResolutionLine(u"Proof resolution (CC): ", proofText, m_proofResolution));
    if (m_lineGraphicWait != 0) {
        ZTWString line(u"Line graphic wait: ");
        line += ZTWStringFromLong(m_lineGraphicWait);
        WriteLogLine(line);
    }
}

void ModPict::WriteLogLine(const ZTWString &line) const {
    IModuleApp *app = GetApp();
    if (AppErrHand *errors = app ? app->GetErrorHandler() : nullptr)
        ZTDiscard(errors->WriteLog(line), "a log line that cannot be written changes nothing");
}

// Neither connector is owned, so the pointers are only dropped, not deleted. The image details go
// too, since they hold the connector as well. The item version returns to 2 in the member and in
// the host layer together; settings not named here keep their values.
void ModPict::ResetState() {
    m_imageItemDefaultVersion = 2;
    IxSettings().imageItemVersion = 2;
    m_standardConnector = nullptr;
    m_customerConnector = nullptr;
    m_imageDetails.Clear();
}

int32_t ModPict::IsDunkaConnector() const {
    return dynamic_cast<DunkaPictCon2 *>(GetPictCon()) != nullptr ? 1 : 0;
}

ZTPictCon2 *ModPict::GetPictCon() const {
    IModuleApp *app = GetApp();
    return app ? dynamic_cast<ZTPictCon2 *>(app->GetPictureServices().GetPictureConnector()) : nullptr;
}

int32_t ModPict::GetImageType(int32_t key) {
    auto *standard = dynamic_cast<ZentPictCon2 *>(GetPictCon());
    bldData row;
    // The row is read only for a non-zero key on a standard connector; otherwise, or when no row
    // is found, the type is 0.
    return standard && key != 0 && standard->GetRecordRow(key, row) ? row.bldbtykeyi : 0;
}

// Opens a reference that the caller then owns. Without a connector it returns 0 and does not touch
// image, so callers set the pointer to null beforehand and test it as well as the code. A deleted
// asset gives ASSET_DELETED but still hands the reference over, so it has to be deleted on that
// path too; the callers here wrap it in a PictHolder before they look at the code.
int32_t ModPict::OpenImage(int32_t key, ZTPict2 *&image) {
    ZTPictCon2 *connector = GetPictCon();
    if (!connector)
        return 0;
    image = nullptr;
    if (const int32_t rc = connector->OpenPicture(key, image)) {
        image = nullptr;
        return rc;
    }
    if (!image || !image->IsDeleted())
        return 0;
    IModuleApp *app = GetApp();
    if (AppErrHand *errors = app ? app->GetErrorHandler() : nullptr) {
        // The detail is the word, " Key " and the number; without a text handler key 4711 gives
        // just " Key 4711".
        ZTWString detail;
        if (AppTxtHand *texts = app->GetTextHandler())
            ZTDiscard(texts->GetText(kAssetWordText, detail), "a missing word leaves the key alone");
        detail += u" Key ";
        detail += ZTWStringFromLong(key);
        errors->SetErrorText(ZTWideToString(detail, 0), PictErr::ASSET_DELETED);
    }
    return PictErr::ASSET_DELETED;
}

int32_t ModPict::ShowImageKeys(const IxUIDRef &document) {
    DokSlug slug;
    if (!IxSlugUtils::GetSlug(document, slug))
        return 0;
    auto *command = new (std::nothrow) CmdShowImageKeys(GetApp(), m_infoBackground, m_infoWithFileName ? 1 : 0,
                                                        m_infoWithCompCategory ? 1 : 0, m_infoCentered ? 1 : 0);
    if (!command)
        return ZTErr::ALLOCERR;
    // The command path owns the command from here on.
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

int32_t ModPict::HideImageKeys(const IxUIDRef &document) {
    // The leading :: picks the free function; without it the method would call itself endlessly.
    return ::HideImageKeys(document);
}

int32_t ModPict::GetPreviewBitmap(int32_t key, ZTBitMapRef &bitmap) {
    // Emptied first, so that a failure leaves the caller with no bitmap and not with the previous
    // one.
    bitmap.Release();
    bitmap.Detach();
    ZTPict2 *opened = nullptr;
    const int32_t rc = OpenImage(key, opened);
    PictHolder image(opened);
    if (rc != 0 || !image)
        return rc;
    return image->GetBitmap(ZTPict2::kKindPreview, bitmap);
}

int32_t ModPict::GetImageName(int32_t key, ZTWString &name) {
    name.Empty();
    ZTPict2 *opened = nullptr;
    const int32_t rc = OpenImage(key, opened);
    PictHolder image(opened);
    if (rc == 0 && image)
        image->GetName(name);
    return rc;
}

int32_t ModPict::IsImageBlackOnly(int32_t key, int32_t &blackOnly) {
    blackOnly = 0;
    ZTPict2 *opened = nullptr;
    const int32_t rc = OpenImage(key, opened);
    PictHolder image(opened);
    if (rc != 0)
        return rc;
    // A missing reference is an error here, because 0 with blackOnly 0 would read as a real
    // answer.
    if (!image)
        return ZTErr::DAT_INVAL;
    blackOnly = image->IsBlackAndWhite() ? 1 : 0;
    return 0;
}

// Proof mode selects which of the two resolutions counts. An image marked as high resolution for
// layout overrides both, and any value other than kPlaceHighRes means FPO.
bool ModPict::UseFpoFile(ZTPict2 *image) const {
    const int16_t resolution = m_proofMode ? m_proofResolution : m_layoutResolution;
    if (image && image->IsHighResForLayout())
        return false;
    return resolution != kPlaceHighRes;
}

int32_t ModPict::GetImageFile(int32_t key, int32_t kind, ZTWPath &path) {
    path.Clear();
    ZTPict2 *opened = nullptr;
    int32_t rc = OpenImage(key, opened);
    PictHolder image(opened);
    if (rc == 0 && image) {
        rc = image->GetAccessPath(kind, path);
        // A file already at the access path is taken as it is; only a missing one is transferred.
        if (rc == 0 && !path.Exists())
            rc = image->Transfer(kind, path, 0);
    }
    image.reset();
    if (rc != 0) {
        // The path may already be filled although the transfer failed; clearing it keeps a path
        // without a file from reaching the caller.
        path.Clear();
        return rc;
    }
    IModuleApp *app = GetApp();
    if (FileManager *files = app ? app->GetFileManager() : nullptr)
        files->ProtectImage(key, 1);
    return 0;
}

void ModPict::ReportExportError(const ZTWString &text, int32_t code) {
    AddToExportLog(text, code != 0 ? 1 : 0);
}

ZTWStrArr &ModPict::GetImageDetails(ZTWStrArr &values, const ZTObject &keyed, const ZTObjArr *assignments) {
    // The object's hash serves as the asset key, so keyed has to be of a kind whose hash is its
    // key.
    return m_imageDetails.GetValues(values, keyed.Hash(), assignments);
}

ZTWString &ModPict::GetImageInfoValue(ZTWString &out, ZTPict2 *image, const ZTWString &label) {
    out.Empty();
    if (!image)
        return out;
    ZTWStrArr labels, values;
    if (image->GetInfoList(labels, values, 0) != 0)
        return out;
    // Labels and values belong together by index; the shorter list ends the search, and the first
    // of several equal labels wins.
    for (int32_t i = 0; i < labels.GetCount() && i < values.GetCount(); ++i) {
        if (labels.GetAt(i) == label) {
            out = values.GetAt(i);
            break;
        }
    }
    return out;
}

namespace mod_pict {

// 300 for Photoshop files, whose stored resolution is missing, else the screen's 72.
int32_t DefaultResolution(ModPict &module, IModuleApp *app, ZTPict2 *image) {
    ZTWString label, format;
    if (AppTxtHand *texts = app ? app->GetTextHandler() : nullptr)
        ZTDiscard(texts->GetText(kFormatLabelText, label), "without the label no format is found");
    module.GetImageInfoValue(format, image, label);
    format.MakeUpper();
    return format == ZTWString(u"PSD") ? 300 : 72;
}

} // namespace mod_pict

// The out values are written only when a reference was opened; after an error or without a
// connector they keep what the caller put in, so they need starting values.
int32_t ModPict::GetPixelSizeAndResolution(int32_t key, int32_t &width, int32_t &height, int32_t &xResolution,
                                           int32_t &yResolution) {
    ZTPict2 *opened = nullptr;
    const int32_t rc = OpenImage(key, opened);
    PictHolder image(opened);
    if (rc == 0 && image) {
        ZTDiscard(image->GetPixelSize(&width, &height), "the sizes stay as the reference gave them");
        ZTDiscard(image->GetResolution(&xResolution, &yResolution), "a missing resolution takes the default");
        // One missing axis replaces both, so that a default is not mixed with a stored value: 150
        // by 0 becomes 72 by 72, or 300 by 300 for a PSD file.
        if (xResolution == 0 || yResolution == 0)
            xResolution = yResolution = DefaultResolution(*this, GetApp(), image.get());
    }
    return rc;
}

int32_t ModPict::IsImageExpired(int32_t key) {
    ZTPictCon2 *connector = GetPictCon();
    return connector && connector->IsPictureExpired(key) ? 1 : 0;
}

int32_t ModPict::IsImageMarked(int32_t key) {
    auto *standard = dynamic_cast<ZentPictCon2 *>(GetPictCon());
    return standard && key != 0 && standard->IsImageMarked(key) ? 1 : 0;
}

int32_t ModPict::GetPlacementFile(int32_t key, int16_t &version, int16_t &kind) {
    ZTWString path;
    return PictGetPlacementFile(key, version, path, kind);
}

int32_t ModPict::GetPlacementFilePath(int32_t key, int16_t &version, ZTWString &path, int16_t &kind) {
    return PictGetPlacementFile(key, version, path, kind);
}

// An image that did not open can be told apart here: opened stays 0 and the size 0 by 0.
// GetImageSize gives 100 by 100 even then.
int32_t ModPict::GetOpenedImageSize(int32_t key, int32_t &opened, double &width, double &height) {
    opened = 0;
    width = height = 0.0;
    ZTPict2 *reference = nullptr;
    const int32_t rc = OpenImage(key, reference);
    PictHolder image(reference);
    if (rc != 0 || !image)
        return rc;
    opened = 1;
    ZTDiscard(image->GetSizeInPoints(&width, &height, DefaultResolution(*this, GetApp(), image.get())),
              "an image without a size gets the standard one");
    // Only a size of 0 in both directions is replaced; 0 by 50 is passed on unchanged.
    if (width == 0.0 && height == 0.0)
        width = height = 100.0;
    return 0;
}

ZTWString ModPict::FormatImageOptions(const ImageRenderOptions &options) const {
    ZTThumbOptions record;
    record.rot = options.rotation;
    record.relLeft = options.areaLeft;
    record.relTop = options.areaTop;
    record.relRight = options.areaRight;
    record.relBottom = options.areaBottom;
    record.width = options.width;
    record.height = options.height;
    record.res = options.resolution;
    record.quality = options.quality;
    record.hflip = options.flipHorizontal;
    record.vflip = options.flipVertical;
    // The text form is plain ASCII.
    return ZTStringToWide(record.Format(), ZTCodePageWestern);
}

int32_t ModPict::GetImageClusters(int32_t key, ZTKeyArr &clusters) {
    // Emptied first: with a connector of another class the result is 0 and an empty list, not the
    // list of an earlier call.
    clusters.FreeBlock();
    auto *connector = dynamic_cast<ZentPictCon2 *>(GetPictCon());
    return connector ? connector->GetPictureClusters(key, clusters) : 0;
}

int32_t ModPict::GetCatalogTypeImageTypes(int32_t catalogType, ZTKeyArr &types) {
    types.FreeBlock();
    auto *connector = dynamic_cast<ZentPictCon2 *>(GetPictCon());
    return connector ? connector->GetCatalogTypeImageTypes(catalogType, types) : 0;
}

int32_t ModPict::GetImageSize(int32_t key, double &width, double &height) {
    width = height = 0.0;
    ZTPict2 *opened = nullptr;
    const int32_t rc = OpenImage(key, opened);
    PictHolder image(opened);
    if (rc == 0 && image)
        ZTDiscard(image->GetSizeInPoints(&width, &height, DefaultResolution(*this, GetApp(), image.get())),
                  "an image without a size gets the standard one");
    // The standard size is set on an error as well, so the caller has a size to go on with while
    // the code is still returned.
    if (rc != 0 || (width == 0.0 && height == 0.0)) {
        width = 100.0;
        height = 100.0;
    }
    return rc;
}

ModVeskLayoutBase *MakeModPict() {
    return new (std::nothrow) ModPict;
}
