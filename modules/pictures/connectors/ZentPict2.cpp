/*
 * Keeps one image's database rows in memory and answers questions about it: names, sizes, status,
 * attributes, bitmaps and file transfers. Load or the setters fill the rows first; the other
 * methods read them and go back to the database or the connector for what is not held, such as
 * file paths, type names and the thumbnail. The connector pointer may be null, and each use of it
 * is guarded. Load clears the status and the thumbnail, and both can be fetched again on demand.
 * Most methods that can fail return an int32_t code, with 0 for success.
 */
#include "modules/pictures/connectors/ZentPict2.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/bflData.h"
#include "datamodel/bfvData.h"
#include "datamodel/btyData.h"
#include "datamodel/sbzData.h"
#include "datamodel/thnData.h"
#include "managers/impl/IImageTypeMgr.h"
#include "managers/objects/ImageType.h"
#include "managers/proxies/ClientBflMgr.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientBtyMgr.h"
#include "managers/proxies/ClientSbzMgr.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPicIfc.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "platform/sys/Memory.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

ZTWString Decimal(int64_t value) {
    ZTWString out;
    // Digits and the minus sign have the same value in ASCII and UTF-16, so each char is widened
    // alone. 32 bytes hold any 64-bit value with its sign and terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    for (const char *p = text; *p; ++p)
        out.AppendChar(static_cast<char16_t>(*p));
    return out;
}

ZTWString Ascii(const char *text) {
    ZTWString out;
    // The step through unsigned char keeps a byte above 127 from being sign-extended where char is
    // signed.
    for (; *text; ++text)
        out.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(*text)));
    return out;
}

// The reference holds the bitmap afterwards, counted; what it held before is let go.
void HandTo(ZTBitMapRef &ref, ZTBitMap *bitmap) {
    // Handing over the bitmap already held changes nothing: releasing first could give up its last
    // count before it is attached again.
    if (ref.GetBitMap() == bitmap)
        return;
    ref.Release();
    ref.Detach();
    ref.Attach(bitmap);
}

void Drop(ZTBitMapRef &ref) {
    ref.Release();
    ref.Detach();
}

} // namespace

// A null from psys::Alloc is passed on. As the operator is noexcept, the new expression then skips
// the constructor and yields null, so whoever creates a record has to test the pointer.
void *ZentPict2::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void ZentPict2::operator delete(void *block) noexcept {
    psys::Free(block);
}

ZentPict2::ZentPict2(ZentPictCon2 *connector, DataModelFactory *factory) : m_factory(factory), m_connector(connector) {}

ZentPict2::~ZentPict2() {
    Drop(m_thumbnail);
}

void ZentPict2::Release() {
    // The connector deletes the record in DropRecord, so nothing may touch a member after this
    // call. Hash() reads the key from the row, which must therefore still be the one the connector
    // knows the record by. Without a connector nothing is deleted here.
    if (--m_refs <= 0 && m_connector)
        m_connector->DropRecord(Hash());
}

int32_t ZentPict2::Load(int32_t key) {
    // What an earlier load left is cleared before anything is read, so old attributes, keywords or
    // status cannot mix with the new ones. The thumbnail goes through ReleaseThumbnail so that the
    // connector's list forgets the record too.
    ReleaseThumbnail();
    m_attributes.Reset(0);
    m_statusText.Empty();
    m_keywords.FreeBlock();
    m_statusColour = 0;

    int32_t rc = ClientBldMgr(m_factory).LoadByKey(bldKeyObj(key), m_row);
    if (rc == 0)
        rc = ClientWobMgr(m_factory).LoadByObject(key, 0, ZentPictCon2::kImageWorkflowType, m_workflow);
    if (rc == 0 && m_workflow.wobstakeys != 0 && m_connector) {
        m_statusText = m_connector->GetStatusName(m_workflow.wobstakeys);
        m_statusColour = m_connector->GetStatusColor(m_workflow.wobstakeys);
    }
    if (rc == 0) {
        ZTObjArr rows;
        rc = ClientBflMgr(m_factory).LoadByImage(key, rows);
        // LoadByImage gives attribute rows and value rows in one array; the class id tells them
        // apart before the cast. Rows of another class are passed over.
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const ZTObject *row = rows.GetAt(i);
            if (row->GetClassId() == bflData::kClassId)
                rc = AddAttribute(*static_cast<const bflData *>(row));
            else if (row->GetClassId() == bfvData::kClassId)
                rc = AddAttributeValue(*static_cast<const bfvData *>(row));
        }
    }
    if (rc == 0) {
        ZTObjArr links;
        rc = ClientSbzMgr(m_factory).LoadKeysByBld(bldKeyObj(key), links);
        for (int32_t i = 0; rc == 0 && i < links.GetCount(); ++i)
            rc = m_keywords.Add(static_cast<const sbzKeyObj *>(links.GetAt(i))->sbzslwkeyi);
    }
    return rc;
}

void ZentPict2::SetWorkflowRow(const wobData &row) {
    m_workflow = row;
    // The old status belongs to the old row. Setting the colour to 0 is what makes GetStatus look
    // again, since it tests the colour and not the text.
    m_statusText.Empty();
    m_statusColour = 0;
}

void ZentPict2::GetStatus(ZTWString &text, int32_t &colour) {
    // Colour 0 stands for "not looked up yet". A state whose colour is itself 0 is therefore asked
    // for again on each call.
    if (m_statusColour == 0 && m_workflow.wobstakeys != 0 && m_connector) {
        m_statusText = m_connector->GetStatusName(m_workflow.wobstakeys);
        m_statusColour = m_connector->GetStatusColor(m_workflow.wobstakeys);
    }
    text = m_statusText;
    colour = m_statusColour;
}

int32_t ZentPict2::GetAttribute(int32_t attributeType, int32_t valueKey, ZTWString &out) {
    out.Empty();
    // A stored value gives 0 and its text. A field that the image type defines but the image lacks
    // gives 0 and an empty text, so callers cannot take 0 alone as a sign of a value.
    if (m_attributes.GetTextFor(attributeType, valueKey, out) == 0)
        return 0;
    out.Empty();
    // Not stored for the image: the image type's definitions tell whether it has the field.
    IImageTypeMgr *types = m_connector ? m_connector->GetImageTypeManager() : nullptr;
    if (!types)
        return VESKNGERR_BFL_NOTFOUND;
    ImageType *type = nullptr;
    const int32_t rc = types->GetImageType(m_row.bldbtykeyi, type);
    if (rc != 0)
        return rc;
    return type && type->GetPropertyType(attributeType) ? 0 : VESKNGERR_BFL_NOTFOUND;
}

int32_t ZentPict2::AddAttribute(const bflData &row) {
    return m_attributes.AddAttrib(row.bflkeyi, row.bflbftkeyi, row.bflfldc);
}

int32_t ZentPict2::AddAttributeValue(const bfvData &row) {
    return m_attributes.AddVariant(row.bfvbflkeyi, row.bfvkvtkeyi);
}

bool ZentPict2::TypeName(ZTWString &out) {
    out.Empty();
    if (!m_connector)
        return false;
    LBArray2 types;
    if (m_connector->GetImageTypeList(types) != 0)
        return false;
    // FindKey gives a negative index for a type that is not in the list. The text is still empty
    // then, which MatchesCriterion relies on, as it ignores the result.
    const int32_t i = types.FindKey(m_row.bldbtykeyi);
    if (i < 0)
        return false;
    out = *types.GetTextAt(i);
    return true;
}

bool ZentPict2::PdfWithPhysicalSize() const {
    // Both sides must be above 0; a PDF with only one of them is treated like any other image.
    return m_row.bldftyc == ZTWString(u"PDF") && m_row.bldphwf > 0 && m_row.bldphhf > 0;
}

ZTWString &ZentPict2::GetDescription(ZTWString &out) {
    const bldData &r = m_row;
    out = r.bldbezc;
    out.Append(u", ");
    out.Append(Decimal(r.bldbrei));
    out.Append(u" x ");
    out.Append(Decimal(r.bldhoei));
    out.Append(u" pixel, ");
    if (r.bldaufi > 0) {
        // Both branches hold tenths of a millimetre, rounded by the added 0.5. 1000 pixels at 300
        // dpi give 1000 * 254 / 300 + 0.5 = 847.2, cut to 847 and written as 84.7; 254 is the 25.4
        // mm of an inch times ten.
        int64_t w = 0, h = 0;
        if (PdfWithPhysicalSize()) {
            w = static_cast<int64_t>(r.bldphwf * 10 + 0.5);
            h = static_cast<int64_t>(r.bldphhf * 10 + 0.5);
        } else {
            w = static_cast<int64_t>(r.bldbrei * 254.0 / r.bldaufi + 0.5);
            h = static_cast<int64_t>(r.bldhoei * 254.0 / r.bldaufi + 0.5);
        }
        out.Append(Decimal(w / 10));
        out.AppendChar(u'.');
        out.Append(Decimal(w % 10));
        out.Append(u" x ");
        out.Append(Decimal(h / 10));
        out.AppendChar(u'.');
        out.Append(Decimal(h % 10));
        out.Append(u" mm, ");
    }
    out.Append(Decimal(r.bldaufi));
    out.Append(u" dpi, ");
    out.Append(Decimal(r.blddeps));
    out.Append(u" bit, ");
    out.Append(r.bldftyc);
    out.Append(u", ");
    char size[48];
    // When the row holds no size, GetFileSize measures the file and updates the database, so
    // making a description is not always a pure read.
    std::snprintf(size, sizeof size, "%.1f", GetFileSize() / 1024.0);
    out.Append(Ascii(size));
    out.Append(u" KB, Typ: ");
    ZTWString type;
    if (TypeName(type))
        out.Append(type);
    else
        out.AppendChar(u'?');
    out.Append(u", Version: ");
    out.Append(Decimal(r.bldvnrs));
    out.Append(u", (");
    out.Append(ImageKeyWithCheckDigit(r.bldkeyi));
    out.AppendChar(u')');
    return out;
}

bool ZentPict2::IsEps() const {
    if (m_row.bldftyc == ZTWString(u"EPS"))
        return true;
    return m_row.bldfnmc.Lower().Find(u".eps") >= 0;
}

int32_t ZentPict2::GetPixelSize(int32_t *width, int32_t *height) const {
    int32_t w = 0, h = 0;
    if (m_row.bldbrei != 0 && m_row.bldhoei != 0) {
        // The magnitude is returned, so a negative stored width or height does not reach the
        // callers.
        w = std::abs(m_row.bldbrei);
        h = std::abs(m_row.bldhoei);
    } else {
        // f is pixels per millimetre, at 72 dpi when no resolution is stored. A page of 210 x 297
        // mm then gives 595.8 and 842.4 after the added 0.5, so 595 x 842 pixels.
        const double f = m_row.bldaufi != 0 ? m_row.bldaufi / 25.4 : 72.0 / 25.4;
        w = static_cast<int32_t>(m_row.bldphwf * f + 0.5);
        h = static_cast<int32_t>(f * m_row.bldphhf + 0.5);
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
    return 0;
}

int32_t ZentPict2::GetResolution(int32_t *x, int32_t *y) const {
    int32_t r = m_row.bldaufi;
    // 72 matches the fallback in GetPixelSize. Without a full physical size the result stays 0,
    // which GetSizeInPoints takes as the sign to use its default.
    if (r == 0 && m_row.bldphwf != 0 && m_row.bldphhf != 0)
        r = 72;
    if (x)
        *x = r;
    if (y)
        *y = r;
    return 0;
}

int32_t ZentPict2::GetSizeInPoints(double *width, double *height, int32_t defaultResolution) const {
    double w = 0, h = 0;
    // A PDF with a physical size takes the other branch even when it has pixels, so its
    // millimetres decide and the resolution plays no part.
    if (m_row.bldbrei != 0 && m_row.bldhoei != 0 && !PdfWithPhysicalSize()) {
        int32_t pw = 0, ph = 0, rx = 0, ry = 0;
        ZTDiscard(GetPixelSize(&pw, &ph), "always 0");
        ZTDiscard(GetResolution(&rx, &ry), "always 0");
        if (rx == 0 || ry == 0)
            rx = ry = defaultResolution;
        if (pw != 0 && ph != 0 && rx != 0 && ry != 0) {
            // 3000 pixels at 300 dpi are 254 mm, which are 720 points. If the default resolution
            // is 0 as well, the size stays 0 x 0 and the call still returns 0.
            w = (pw * 25.4 / rx) * kPointsPerMm;
            h = (ph * 25.4 / ry) * kPointsPerMm;
        }
    } else {
        w = m_row.bldphwf * kPointsPerMm;
        h = m_row.bldphhf * kPointsPerMm;
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
    return 0;
}

bool ZentPict2::IsHighResForLayout() const {
    if (m_row.bldldhs == 1)
        return true;
    // Without the image's own flag the image type's flag decides, at the cost of a database read
    // on each call. A type that cannot be loaded counts as no.
    btyData type;
    if (ClientBtyMgr(m_factory).LoadByKey(btyKeyObj(m_row.bldbtykeyi), type) != 0)
        return false;
    return type.btyldhs == 1;
}

int32_t ZentPict2::GetFileSize() {
    if (m_row.bldfszi != 0)
        return m_row.bldfszi;
    ZTWPath path;
    int32_t size = 0;
    // The part count catches a record without a connector: GetAccessPath then returns 0 and leaves
    // the path empty.
    if (GetAccessPath(ZTPict2::kKindHighRes, path) != 0 || path.GetPartCount() == 0 || path.GetSize(size) != 0)
        return 0;
    ClientBldMgr assets(m_factory);
    // The row is read afresh so that the update adds only the size to the stored state and does
    // not write other changes held in m_row.
    bldData fresh;
    if (assets.LoadByKey(bldKeyObj(m_row.bldkeyi), fresh) != 0)
        return m_row.bldfszi;
    fresh.bldfszi = size;
    // m_row takes the size only after the update succeeds; otherwise it stays 0 and the next call
    // measures again.
    if (assets.Update(0, fresh) == 0)
        m_row.bldfszi = fresh.bldfszi;
    return m_row.bldfszi;
}

bool ZentPict2::MatchesCriterion(const ZTWString &criterion, const ZTWString &value) {
    if (!m_connector || !m_connector->GetPicIfc())
        return false;
    ZTWString name;
    // The criterion has to equal the application's own text for the asset type; any other one
    // gives false.
    if (criterion != m_connector->GetPicIfc()->GetText(name, ZentPictCon2::kAssetTypeText))
        return false;
    ZTWString type;
    TypeName(type);
    return value == type;
}

void ZentPict2::Trace(const ZTString &line) const {
    ZTPicIfc *pictures = m_connector ? m_connector->GetPicIfc() : nullptr;
    if (!pictures || !pictures->IsTraceOn())
        return;
    if (SubErrHand *log = pictures->GetErrorHandler())
        log->WriteLogA(line);
}

// --- Files ---

int32_t ZentPict2::GetAccessPath(int32_t kind, ZTWPath &path) {
    // Each file kind has its own version number in the row. Any other kind asks for version 0.
    int32_t version = 0;
    if (kind == ZTPict2::kKindHighRes)
        version = m_row.bldvnrs;
    else if (kind == ZTPict2::kKindPreview)
        version = m_row.bldpvni;
    else if (kind == ZTPict2::kKindFpo)
        version = m_row.bldfvni;
    if (!m_connector)
        return 0;
    return m_connector->GetFile(m_row.bldkeyi, kind, path, version);
}

int32_t ZentPict2::GetBitmap(int32_t kind, ZTBitMapRef &ref) {
    if (kind == ZTPict2::kKindThumbnail) {
        // The thumbnail is read from the database once and then kept. The record and the caller's
        // reference each hold it, so ReleaseThumbnail does not take it from the caller.
        if (m_thumbnail.IsEmpty()) {
            thnData row;
            int32_t rc = ClientThnMgr(m_factory).LoadByKey(thnKeyObj(m_row.bldkeyi, 6, 0), row);
            if (rc == VESKNGERR_THN_NOT_IN_DB)
                return PictErr::NO_THUMBNAIL;
            if (rc != 0)
                return rc;
            ZTBitMap *bitmap = new ZTBitMap;
            if (!bitmap)
                return ZTErr::ALLOCERR;
            // No reference holds the bitmap yet, so a failed read has to delete it here.
            rc = ReadObjectFromBlob(row.thnthnb, *bitmap);
            if (rc != 0) {
                delete bitmap;
                return rc;
            }
            HandTo(m_thumbnail, bitmap);
        }
        HandTo(ref, m_thumbnail.GetBitMap());
        // Done on each request, also when the thumbnail was already held, so the connector's list
        // learns of every use.
        if (m_connector)
            m_connector->TouchThumbnailList(this);
        return 0;
    }
    if (kind != ZTPict2::kKindPreview && kind != ZTPict2::kKindHighRes && kind != ZTPict2::kKindFpo)
        return 0;
    ZTWPath path;
    int32_t rc = GetAccessPath(kind, path);
    if (rc != 0)
        return rc;
    ZTBitMap *bitmap = new ZTBitMap;
    if (!bitmap)
        return ZTErr::ALLOCERR;
    static const char *const kNames[] = {"", "preview ", "HighRes ", "FPO "};
    ZTString line("Loading ");
    // The check above lets only the three file kinds through, which keeps the index inside the
    // four names.
    line += kNames[kind];
    line += ZTWideToString(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), ZTCodePageWestern);
    Trace(line);
    rc = bitmap->LoadFile(path, 0, 0);
    if (rc != 0) {
        delete bitmap;
        return rc;
    }
    HandTo(ref, bitmap);
    return 0;
}

void ZentPict2::ReleaseThumbnail() {
    Drop(m_thumbnail);
    if (m_connector)
        m_connector->RemoveFromThumbnailList(this);
}

int32_t ZentPict2::Transfer(int32_t kind, const ZTWPath &target, int32_t) {
    const ZTString to = ZTWideToString(target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), ZTCodePageWestern);
    char key[24];
    std::snprintf(key, sizeof key, "%ld", static_cast<long>(m_row.bldkeyi));
    // The other kinds are files and are copied as they are. The thumbnail lives in the database,
    // so it is loaded as a bitmap and written to the target.
    if (kind != ZTPict2::kKindThumbnail) {
        ZTWPath source;
        const int32_t rc = GetAccessPath(kind, source);
        if (rc != 0)
            return rc;
        static const char *const kNames[] = {"", "preview", "HighRes", "FPO"};
        ZTString line("Transfer ");
        // The kind has not been checked here, so the range test guards the index; an unknown kind
        // is logged without a name.
        line += kind >= 1 && kind <= 3 ? kNames[kind] : "";
        line += " (Key: ";
        line += key;
        line += ") from ";
        line += ZTWideToString(source.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), ZTCodePageWestern);
        line += " to ";
        line += to;
        Trace(line);
        return source.CopyFile(target, 1);
    }
    ZTBitMapRef thumbnail;
    ZTDiscard(GetBitmap(ZTPict2::kKindThumbnail, thumbnail), "an empty reference says the same");
    if (thumbnail.IsEmpty()) {
        Drop(thumbnail);
        return PictErr::NO_THUMBNAIL;
    }
    ZTString line("Transfer thumbnail (Key: ");
    line += key;
    line += ") to ";
    line += to;
    Trace(line);
    const int32_t rc = BitmapSaveFile(target, &thumbnail, 3, 100);
    Drop(thumbnail);
    return rc;
}

int32_t ZentPict2::GetAssetType() const {
    if (m_row.bldatys != 0)
        return m_row.bldatys;
    // The commas make the search match whole entries: JPG becomes ",jpg," and is found in the
    // first list, giving 1, while "jp" would match nothing. Each list therefore needs its leading
    // and trailing comma.
    ZTWString probe(u",");
    probe.Append(m_row.bldftyc.Lower());
    probe.AppendChar(u',');
    if (probe == ZTWString(u",,"))
        return ZTPict2::kAssetUnknown;
    static const char16_t *const kLists[] = {u",ai,eps,gif,jpeg,jpg,pcx,pdf,ps,tif,tiff,png,",
                                             u",avi,avs,dv,div,m2v,m4v,mp4,mpg,mov,swf,", u",mp1,mp2,mp3,"};
    // The position of a list decides the result, so the lists must stay in the order image, video,
    // audio.
    for (int32_t i = 0; i < 3; ++i)
        if (ZTWString(kLists[i]).Find(probe) >= 0)
            return i + 1;
    return ZTPict2::kAssetUnknown;
}
