/*
 * Stores one owned box as a slug by handing the box's value object to the reader and writer as a
 * blob. The base's Read and Write handle the type number and call ReadMembers and WriteMembers for
 * the rest. Assignment and SetBox both copy the given box and end in AdoptBox, which deletes the
 * old one.
 */
#include "ix/storage/IxSavedBoxFrameSlug.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxBox.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageType.h"
#include "ix/storage/IxWriter.h"

#include <new>

IxSavedBoxFrameSlug::IxSavedBoxFrameSlug() : IxStorageData(IxStorageType::SavedBoxFrameSlug) {}

IxSavedBoxFrameSlug::IxSavedBoxFrameSlug(const IxSavedBoxFrameSlug &other) : IxStorageData(other) {
    if (other.m_box)
        m_box = new (std::nothrow) IxBox(*other.m_box);
}

IxSavedBoxFrameSlug &IxSavedBoxFrameSlug::operator=(const IxSavedBoxFrameSlug &other) {
    if (this == &other)
        return *this;
    IxStorageData::operator=(other);
    // The copy is made before AdoptBox deletes the old box; a source without a box drops ours.
    AdoptBox(other.m_box ? new (std::nothrow) IxBox(*other.m_box) : nullptr);
    return *this;
}

IxSavedBoxFrameSlug::~IxSavedBoxFrameSlug() {
    delete m_box;
}

bool IxSavedBoxFrameSlug::IsDefault() const {
    return m_box == nullptr;
}

int32_t IxSavedBoxFrameSlug::ReadMembers(IxReader &reader) {
    if (m_box) {
        ZTDiscard(m_box->Clear(), "the members read next replace whatever clearing left");
    } else {
        m_box = new (std::nothrow) IxBox();
        if (!m_box)
            return ZTErr::ALLOCERR;
    }
    // A box without implementation (no model of the current kind, or its memory failed) has
    // nothing to read into.
    ZTStruct *value = m_box->GetData();
    // The box stays owned on this failure, so IsDefault answers false afterwards.
    if (!value)
        return ZTErr::ALLOCERR;
    return reader.ReadBlob(*value);
}

int32_t IxSavedBoxFrameSlug::WriteMembers(IxWriter &writer) {
    // A box without a value object writes nothing and still gives 0.
    ZTStruct *value = m_box ? m_box->GetData() : nullptr;
    return value ? writer.WriteBlob(*value) : 0;
}

bool IxSavedBoxFrameSlug::IsEqual(const IxSavedBoxFrameSlug &other) const {
    if (!m_box || !other.m_box)
        return !m_box && !other.m_box;
    return m_box->IsEqual(*other.m_box) != 0;
}

int32_t IxSavedBoxFrameSlug::SetBox(const IxBox &box) {
    // Copying first keeps the old box when memory fails, and lets a caller pass this slug's own
    // box.
    IxBox *copy = new (std::nothrow) IxBox(box);
    if (!copy)
        return ZTErr::ALLOCERR;
    AdoptBox(copy);
    return 0;
}

void IxSavedBoxFrameSlug::AdoptBox(IxBox *box) {
    // Adopting the box already held must not delete it, or m_box would point at freed memory.
    if (box == m_box)
        return;
    delete m_box;
    m_box = box;
}
