#include "ix/objects/IxFontFaceConverter.h"

#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxFontFaceArr.h"
#include "ix/objects/IxFontFaceCompare.h"
#include "platform/sys/Memory.h"

IxFontFaceConverter::IxFontFaceConverter() = default;

IxFontFaceConverter::~IxFontFaceConverter() {
    psys::Delete(m_faces);
    psys::Delete(m_compare);
}

int32_t IxFontFaceConverter::Init() {
    if (m_faces) {
        m_faces->SetSize(0);
    } else {
        m_faces = psys::New<IxFontFaceArr>();
        if (!m_faces)
            return ZTErr::ALLOCERR;
    }
    if (!m_compare)
        m_compare = psys::New<IxFontFaceCompare>();
    const int32_t rc = m_compare ? m_faces->SetSorted(1, m_compare) : ZTErr::ALLOCERR;
    if (rc != 0) {
        psys::Delete(m_faces);
        m_faces = nullptr;
    }
    return rc;
}

int32_t IxFontFaceConverter::AddFace(const ZTWString &key, const ZTWString &family, const ZTWString &plainFace,
                                     const ZTWString &boldFace, const ZTWString &italicFace,
                                     const ZTWString &boldItalicFace) {
    if (!m_faces) {
        const int32_t rc = Init();
        if (rc != 0)
            return rc;
    }
    IxFontFace face{key, family, plainFace, boldFace, italicFace, boldItalicFace};
    if (m_faces->FindWith(face, nullptr) >= 0)
        return 0;
    return m_faces->Add(face);
}

int32_t IxFontFaceConverter::ConvertFace(const ZTWString &key, int32_t variant, ZTWString &family,
                                         ZTWString &face) const {
    family = key;
    face.Empty();
    if (!m_faces)
        return 0;
    IxFontFace probe;
    probe.key = key;
    const int32_t i = m_faces->FindWith(probe, nullptr);
    if (i < 0)
        return 0;
    const IxFontFace &found = m_faces->GetAt(i);
    family = found.family;
    switch (variant) {
    case Bold:
        face = found.boldFace;
        break;
    case Italic:
        face = found.italicFace;
        break;
    case BoldItalic:
        face = found.boldItalicFace;
        break;
    default:
        face = found.plainFace;
        break;
    }
    return 1;
}

int32_t IxFontFaceConverter::GetCount() const {
    return m_faces ? m_faces->GetCount() : 0;
}
