/*
 * Answers picture requests by passing them to a shared DunkaPict2 record, on which it holds one
 * counted reference from constructor to destructor. Without a record, calls fall back on the
 * ZTPict2 base or on a neutral result such as 0, false or null. The file name and the
 * high-resolution path both go through GetAccessPath, so they take the same route to the record.
 */
#include "modules/pictures/connectors/DunkaPictRef2.h"

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "modules/pictures/ZTPicIfc.h"
#include "modules/pictures/connectors/DunkaPict2.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"
#include "platform/sys/Memory.h"

DunkaPictRef2::DunkaPictRef2(DunkaPict2 *record) : m_record(record) {
    if (m_record)
        m_record->AddRef();
}

DunkaPictRef2::~DunkaPictRef2() {
    if (m_record)
        m_record->Release();
}

// Because this is noexcept, a null from psys::Alloc makes the new expression yield null and skip
// the constructor, so creators must test the pointer.
void *DunkaPictRef2::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void DunkaPictRef2::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t DunkaPictRef2::Hash() const {
    return m_record ? m_record->Hash() : 0;
}

ZTWString &DunkaPictRef2::GetName(ZTWString &out) {
    if (!m_record)
        return ZTPict2::GetName(out);
    out = m_record->GetRow().displayName;
    return out;
}

int16_t DunkaPictRef2::GetVersion() {
    return m_record ? m_record->GetRow().versionFlag : 0;
}

int32_t DunkaPictRef2::GetBitmap(int32_t kind, ZTBitMapRef &bitmap) {
    return m_record ? m_record->GetBitmap(kind, bitmap) : ZTPict2::GetBitmap(kind, bitmap);
}

int32_t DunkaPictRef2::GetFileName(ZTWString &out) {
    out.Empty();
    ZTWPath path;
    const int32_t rc = GetAccessPath(kKindHighRes, path);
    if (rc == 0)
        out = path.GetName();
    return rc;
}

int32_t DunkaPictRef2::GetAccessPath(int32_t kind, ZTWPath &path) {
    return m_record ? m_record->GetAccessPath(kind, path) : ZTPict2::GetAccessPath(kind, path);
}

// Both arguments are compared with texts fetched through the connector's picture interface, so
// without a record, connector or interface nothing matches.
bool DunkaPictRef2::MatchesCriterion(const ZTWString &criterion, const ZTWString &value) {
    ZTPicIfc *pictures = m_record && m_record->GetConnector() ? m_record->GetConnector()->GetPicIfc() : nullptr;
    if (!pictures)
        return false;
    ZTWString type, dunka;
    pictures->GetText(type, DunkaPictCon2::kAssetTypeText);
    pictures->GetText(dunka, DunkaPictCon2::kDunkaAssetText);
    return criterion == type && value == dunka;
}

int32_t DunkaPictRef2::Transfer(int32_t kind, const ZTWPath &target, int32_t flag) {
    return m_record ? m_record->Transfer(kind, target, flag) : ZTPict2::Transfer(kind, target, flag);
}

const DunkaImageRow *DunkaPictRef2::GetImageRecord() const {
    return m_record ? &m_record->GetRow() : nullptr;
}

int32_t DunkaPictRef2::GetServerPathText(int32_t which, ZTString &out) const {
    out.Empty();
    if (which != 0 && which != 1)
        return -1;
    // The numbering differs from the record's: 1 asks for its path text 2, 0 for its text 3.
    // Without a record the text stays empty and the result is still 0.
    if (m_record)
        out = m_record->GetPathText(which == 1 ? 2 : 3);
    return 0;
}

int32_t DunkaPictRef2::GetHighResPath(ZTWPath &path) {
    return GetAccessPath(kKindHighRes, path);
}
