#include "modules/pictures/connectors/ZentPictRef2.h"

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "modules/pictures/connectors/ZentPict2.h"
#include "platform/sys/Memory.h"

ZentPictRef2::ZentPictRef2(ZentPict2 *record) : m_record(record) {
    if (m_record)
        m_record->AddRef();
}

ZentPictRef2::~ZentPictRef2() {
    if (m_record)
        m_record->Release();
}

void *ZentPictRef2::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void ZentPictRef2::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t ZentPictRef2::Hash() const {
    return m_record ? m_record->Hash() : 0;
}

ZTWString &ZentPictRef2::GetName(ZTWString &out) {
    if (!m_record)
        return ZTPict2::GetName(out);
    out = m_record->GetRow().bldbezc;
    return out;
}

ZTWString &ZentPictRef2::GetInfo(ZTWString &out) {
    if (!m_record)
        return ZTPict2::GetInfo(out);
    out = m_record->GetRow().bldinfc;
    return out;
}

ZTWString &ZentPictRef2::GetDescription(ZTWString &out) {
    return m_record ? m_record->GetDescription(out) : ZTPict2::GetDescription(out);
}

int16_t ZentPictRef2::GetVersion() {
    return m_record ? m_record->GetRow().bldvnrs : 0;
}

int16_t ZentPictRef2::GetPreviewVersion() {
    return m_record ? static_cast<int16_t>(m_record->GetRow().bldpvni) : 0;
}

int16_t ZentPictRef2::GetFpoVersion() {
    return m_record ? static_cast<int16_t>(m_record->GetRow().bldfvni) : 0;
}

int16_t ZentPictRef2::GetPathFlag() {
    return m_record ? m_record->GetRow().bldpths : 0;
}

int16_t ZentPictRef2::GetColorDepth() {
    return m_record ? m_record->GetRow().blddeps : 0;
}

bool ZentPictRef2::IsEps() {
    return m_record && m_record->IsEps();
}

int32_t ZentPictRef2::GetSizeInPoints(double *width, double *height, int32_t defaultResolution) {
    return m_record ? m_record->GetSizeInPoints(width, height, defaultResolution)
                    : ZTPict2::GetSizeInPoints(width, height, defaultResolution);
}

int32_t ZentPictRef2::GetPixelSize(int32_t *width, int32_t *height) {
    return m_record ? m_record->GetPixelSize(width, height) : ZTPict2::GetPixelSize(width, height);
}

int32_t ZentPictRef2::GetResolution(int32_t *x, int32_t *y) {
    return m_record ? m_record->GetResolution(x, y) : ZTPict2::GetResolution(x, y);
}

bool ZentPictRef2::IsHighResForLayout() {
    return m_record && m_record->IsHighResForLayout();
}

int32_t ZentPictRef2::GetBitmap(int32_t kind, ZTBitMapRef &bitmap) {
    return m_record ? m_record->GetBitmap(kind, bitmap) : ZTPict2::GetBitmap(kind, bitmap);
}

int32_t ZentPictRef2::GetFileSize() {
    return m_record ? m_record->GetFileSize() : 0;
}

int32_t ZentPictRef2::GetFileName(ZTWString &out) {
    if (!m_record)
        return ZTPict2::GetFileName(out);
    // An empty name is a name too: the information list shows it as empty.
    out = m_record->GetRow().bldfnmc;
    return 0;
}

int32_t ZentPictRef2::GetAccessPath(int32_t kind, ZTWPath &path) {
    return m_record ? m_record->GetAccessPath(kind, path) : ZTPict2::GetAccessPath(kind, path);
}

bool ZentPictRef2::IsDeleted() {
    return m_record && m_record->GetRow().blddels != 0;
}

bool ZentPictRef2::MatchesCriterion(const ZTWString &criterion, const ZTWString &value) {
    return m_record && m_record->MatchesCriterion(criterion, value);
}

int32_t ZentPictRef2::Transfer(int32_t kind, const ZTWPath &target, int32_t flag) {
    return m_record ? m_record->Transfer(kind, target, flag) : ZTPict2::Transfer(kind, target, flag);
}

int32_t ZentPictRef2::Reload() {
    return m_record ? m_record->Load(m_record->Hash()) : 0;
}

bool ZentPictRef2::IsBlackAndWhite() {
    return m_record && m_record->GetRow().bldbwfs != 0;
}

int32_t ZentPictRef2::GetAssetType() {
    return m_record ? m_record->GetAssetType() : 0;
}

int32_t ZentPictRef2::GetInfoLines(int32_t keywordLanguage, int32_t labelLanguage, ZTWStrArr &lines) {
    if (!m_record) {
        lines.SetSize(0);
        return 0;
    }
    return m_record->GetInfoLines(keywordLanguage, labelLanguage, lines);
}

int32_t ZentPictRef2::GetInfoList(ZTWStrArr &labels, ZTWStrArr &values, int32_t language) {
    if (!m_record) {
        labels.SetSize(0);
        values.SetSize(0);
        return 0;
    }
    return m_record->GetInfoList(labels, values, language);
}
