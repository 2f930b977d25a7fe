/*
 * Keeps the palettes of one set together with its features and flags, and answers visibility and
 * feature questions from them. Palettes that are copied, read or created here enter through
 * AddPalette, which links them back to the set so that their feature questions reach this feature
 * list. Name, id and palettes make up both the tagged form and the comparison; features and flags
 * are in neither. A missing palette counts as visible and gets an entry only when its visibility
 * is set.
 */
#include "ix/core/IxPaletteSetConfig.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "ix/core/IxPaletteConfig.h"

#include <new>

IxPaletteSetConfig::IxPaletteSetConfig(const IxPaletteSetConfig &other) {
    *this = other;
}

IxPaletteSetConfig &IxPaletteSetConfig::operator=(const IxPaletteSetConfig &other) {
    // Self-assignment must stop here, since the palettes are deleted before the copy loop reads
    // them.
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_id = other.m_id;
    m_palettes.DeleteEntries();
    for (int32_t i = 0; i < other.m_palettes.GetCount(); ++i) {
        auto *palette = new (std::nothrow) IxPaletteConfig(*other.m_palettes.Get(i));
        if (!palette || AddPalette(palette) != 0) {
            delete palette;
            break;
        }
    }
    m_flags = other.m_flags;
    ZTDiscard(m_features.CopyFrom(other.m_features),
              "an assignment cannot fail; a short copy keeps what it could copy");
    if (m_features.GetCount() > 1)
        ZTDiscard(m_features.SetSortKind(2),
                  "sorting a copied list only fails without memory, and the list stays usable unsorted");
    return *this;
}

int32_t IxPaletteSetConfig::Equals(const IxPaletteSetConfig &other) const {
    if (m_name.Compare(other.m_name) != 0 || m_id != other.m_id || m_palettes.GetCount() != other.m_palettes.GetCount())
        return 0;
    for (int32_t i = 0; i < m_palettes.GetCount(); ++i)
        if (!m_palettes.Get(i)->Equals(*other.m_palettes.Get(i)))
            return 0;
    return 1;
}

int32_t IxPaletteSetConfig::IsDefault() const {
    return Equals(IxPaletteSetConfig());
}

int16_t IxPaletteSetConfig::IsPaletteVisible(int32_t id) const {
    const IxPaletteConfig *palette = m_palettes.Find(id);
    return palette ? palette->GetVisible() : 1;
}

int32_t IxPaletteSetConfig::SetPaletteVisible(int32_t id, int16_t visible) {
    IxPaletteConfig *palette = m_palettes.Find(id);
    if (!palette) {
        // SetPaletteVisible(7, 0) on a set without palette 7 adds one with id 7, no name, parent
        // window -1 and visible 1, then sets visible to 0. IsPaletteVisible(7) answers 1 before
        // the call and 0 after it.
        palette = new (std::nothrow) IxPaletteConfig(ZTWString(), -1, id, 1, 1);
        if (!palette)
            return ZTErr::ALLOCERR;
        if (AddPalette(palette) != 0) {
            delete palette;
            return ZTErr::ALLOCERR;
        }
    }
    palette->SetVisible(visible);
    return 0;
}

int32_t IxPaletteSetConfig::AddPalette(IxPaletteConfig *palette) {
    // On an error the palette is not linked to the set and stays the caller's to delete.
    if (const int32_t rc = m_palettes.Add(palette))
        return rc;
    palette->SetOwner(this);
    return 0;
}

int32_t IxPaletteSetConfig::IsAnyFeatureEnabled(const ZTKeyArr &featureIds) const {
    // One hit is enough: ids 3 and 8 against a feature list holding only 8 answer 1 at the second
    // step. An empty id list answers 0.
    for (int32_t i = 0; i < featureIds.GetCount(); ++i)
        if (m_features.FindKey(featureIds.GetAt(i)) >= 0)
            return 1;
    return 0;
}

int32_t IxPaletteSetConfig::SetFlag(int32_t entry, int32_t value) {
    try {
        // The index operator creates a missing entry and may run out of memory; that exception
        // becomes an error code here.
        m_flags[entry] = value;
    } catch (const std::bad_alloc &) {
        return ZTErr::ALLOCERR;
    }
    return 0;
}

int32_t IxPaletteSetConfig::GetFlag(int32_t entry) const {
    const auto found = m_flags.find(entry);
    // An entry that was never set and one set to 0 look the same to the caller.
    return found == m_flags.end() ? 0 : found->second;
}

int32_t IxPaletteSetConfig::Clear() {
    *this = IxPaletteSetConfig();
    return m_error = 0;
}

bool IxPaletteSetConfig::IsEmpty() const {
    return IsDefault() != 0;
}

int32_t IxPaletteSetConfig::ReadValues(ZTTagReader &reader) {
    // The features are not part of this form and stay.
    m_name.Empty();
    m_id = 0;
    m_palettes.DeleteEntries();
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t tag) {
        int32_t member = 0;
        if (tag == 1) {
            member = reader.ReadWString(m_name);
        } else if (tag == 2) {
            member = reader.ReadLong(m_id);
        } else if (tag == 3) {
            member = reader.ReadNewStruct(new (std::nothrow) IxPaletteConfig(),
                                          [this](IxPaletteConfig *palette) { return AddPalette(palette); });
        } else {
            member = ZTMemberLoop::kUnknownMember;
        }
        return member;
    });
    // Clear assigns a fresh set, so a failed read resets the flags too, while a read ending in 1
    // leaves them as they were.
    if (rc != 1)
        ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    return rc;
}

int32_t IxPaletteSetConfig::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteWString(1, m_name);
    if (rc == 0)
        rc = writer.WriteLong(2, m_id);
    // The condition checks rc before each palette, so the first error ends the writing and is the
    // one returned.
    for (int32_t i = 0; rc == 0 && i < m_palettes.GetCount(); ++i)
        rc = writer.WriteStruct(3, *m_palettes.Get(i));
    return rc;
}
