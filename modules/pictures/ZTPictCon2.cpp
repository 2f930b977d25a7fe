#include "modules/pictures/ZTPictCon2.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "base/io/file/ZTWPath.h"
#include "modules/pictures/PictErrors.h"

int32_t ZTPictCon2::Configure(ZTWConfig *central) {
    if (!central)
        return 0;
    central->SetSectionA("Image", 0);
    int32_t present = 0, timeout = 4, forPdf = 0;
    central->GetBool("PhotoshopPresent", present, 0);
    central->GetLong("PhotoshopTimeout", timeout, 4);
    central->GetBool("UsePhotoshopForPDF", forPdf, 0);
    m_photoshopPresent = present != 0;
    m_photoshopTimeout = timeout;
    m_usePhotoshopForPdf = forPdf != 0;
    return 0;
}

bool ZTPictCon2::HasFeature(int32_t) {
    return false;
}
bool ZTPictCon2::IsCustomerConnector() {
    return false;
}
int32_t ZTPictCon2::PreloadPictures(const ZTKeyArr &) {
    return 0;
}
int32_t ZTPictCon2::Reserved7(int32_t) {
    return 0;
}
int32_t ZTPictCon2::SetNewPictureFile(int32_t *, const ZTWPath *) {
    return 0;
}
int32_t ZTPictCon2::InsertPicture(const ZTWPath &, const ZTWString &, int32_t &, int32_t, int32_t) {
    return 0;
}
int32_t ZTPictCon2::ResetNewPictureInfo() {
    return 0;
}
int32_t ZTPictCon2::Reserved11(int32_t) {
    return 0;
}
int32_t ZTPictCon2::Reserved12(int32_t, int32_t) {
    return 0;
}
int32_t ZTPictCon2::Reserved13(int32_t, int32_t) {
    return 0;
}

int32_t ZTPictCon2::ClearPicKeys(int32_t, ZTKeyArr &keys) {
    keys.FreeBlock();
    return 0;
}

int32_t ZTPictCon2::ImportAsset(const ZTWPath &, int32_t, int32_t &, int32_t) {
    return 0;
}
int32_t ZTPictCon2::UpdateAsset(int32_t, const ZTWPath &, int32_t, int32_t) {
    return 0;
}
int32_t ZTPictCon2::Reserved17(int32_t) {
    return 0;
}
int32_t ZTPictCon2::DeletePicture(int32_t) {
    return 0;
}
int32_t ZTPictCon2::Reserved19(int32_t) {
    return 0;
}
int32_t ZTPictCon2::Reserved20(int32_t) {
    return 0;
}
int32_t ZTPictCon2::Reserved21(int32_t, int32_t) {
    return 0;
}
int32_t ZTPictCon2::Reserved22(int32_t, int32_t) {
    return 0;
}
int32_t ZTPictCon2::Reserved23(int32_t, int32_t, int32_t, int32_t) {
    return 0;
}

int32_t ZTPictCon2::GetPendingCount(int32_t *count) {
    if (count)
        *count = 0;
    return 0;
}

int32_t ZTPictCon2::Reserved25() {
    return 0;
}
int32_t ZTPictCon2::CheckPictureType(int32_t) {
    return 0;
}
int32_t ZTPictCon2::Reserved27(int32_t) {
    return 0;
}
int32_t ZTPictCon2::Reserved28(int32_t) {
    return 0;
}
int32_t ZTPictCon2::SetSearchCriteria(const ZTWString &) {
    return 0;
}

ZTWString &ZTPictCon2::GetSearchCriteria(ZTWString &out) {
    out.Empty();
    return out;
}

int32_t ZTPictCon2::SetNewPictureData(const ZTWString &) {
    return 0;
}

ZTWString &ZTPictCon2::GetNewPictureData(ZTWString &out) {
    out.Empty();
    return out;
}

bool ZTPictCon2::IsPictureExpired(int32_t) {
    return false;
}
bool ZTPictCon2::IsPictureLocked(int32_t) {
    return false;
}
bool ZTPictCon2::IsPictureInUserClusters(int32_t) {
    return true;
}
bool ZTPictCon2::CheckPictureClusters(int32_t) {
    return true;
}
int32_t ZTPictCon2::Reserved37(const ZTKeyArr &) {
    return 0;
}

int32_t ZTPictCon2::GetFile(int32_t, int32_t kind, ZTWPath &path, int32_t) {
    path.Clear();
    return kind == 0 ? PictErr::NO_THUMBNAIL : 0;
}

int32_t ZTPictCon2::GetFileTimes(int32_t, int32_t, int32_t *first, int32_t *second) {
    if (first)
        *first = 0;
    if (second)
        *second = 0;
    return 0;
}

bool ZTPictCon2::HasPictureFlag(int32_t, int32_t) {
    return false;
}

ZTWStrArr &ZTPictCon2::GetCriteria(ZTWStrArr &out) {
    out.SetSize(0);
    return out;
}

ZTWStrArr &ZTPictCon2::GetCriterionValues(ZTWStrArr &out, const ZTWString &) {
    out.SetSize(0);
    return out;
}

int32_t ZTPictCon2::GetPictureState(int32_t) {
    return 0;
}
int32_t ZTPictCon2::GetVariants(int32_t, ZTKeyArr &) {
    return 0;
}
int32_t ZTPictCon2::GetVariantSource(int32_t) {
    return 0;
}
bool ZTPictCon2::IsPhotoshopPresent() {
    return m_photoshopPresent;
}
bool ZTPictCon2::UsePhotoshopForPdf() {
    return m_usePhotoshopForPdf;
}
int32_t ZTPictCon2::GetPhotoshopTimeout() {
    return m_photoshopTimeout;
}

int32_t ZTPictCon2::GetTypeAttribute(int32_t, int32_t, int32_t, ZTWString &out) {
    out.Empty();
    return 0;
}

int32_t ZTPictCon2::GetPictureNames(const ZTKeyArr &, LBArray2 &, int32_t) {
    return 0;
}

int32_t GetEditorKind(const ZTWString &program) {
    ZTWString upper(program);
    upper.MakeUpper();
    // The longer names first: "PHOTOSHOP CS2" contains "PHOTOSHOP CS".
    static constexpr struct {
        const char16_t *name;
        int32_t kind;
    } kEditors[] = {
        {u"PHOTOSHOP CS2", 3}, {u"PHOTOSHOP CS", 2}, {u"PHOTOSHOP", 1}, {u"FREEHAND", 4}, {u"ILLUSTRATOR", 5}};
    for (const auto &editor : kEditors)
        if (upper.Find(editor.name) >= 0)
            return editor.kind;
    return 0;
}
