// The element layout the artist works with: template document, edit flag, folder, element
// layout and the selected raster components. The payload of message 1067, which is also its
// storage type. Only hirkeyi of the folder is stored.
#pragma once

#include "app/contracts/ContextKeyArrays.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/hirData.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "datamodel/vgbData.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxWriter.h"

#include <cstdint>

// Keeps four single values and a list of component keys, and stores, compares and copies them
// together. The stream holds template, edit flag, folder and layout, then the number of keys, then
// the keys themselves; reader and writer depend on that same order. Copy constructor, Assign and
// Reset share CopyMembers, while equality leaves the list to SameContextKeys.
class ElementLayoutContext : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 1067;

    ElementLayoutContext() : IxStorageData(kStorageType) {}
    ElementLayoutContext(const ElementLayoutContext &other) : IxStorageData(other) { CopyMembers(other); }
    ElementLayoutContext &operator=(const ElementLayoutContext &other) {
        Assign(other);
        return *this;
    }
    ~ElementLayoutContext() override = default;

    // Each component key read is appended; the list is not emptied first.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override {
        int32_t rc = reader.ReadInt(m_templateKey.vgbkeyi);
        if (rc == 0)
            rc = reader.ReadInt(m_editFlag);
        if (rc == 0)
            rc = reader.ReadInt(m_folderKey.hirkeyi);
        if (rc == 0)
            rc = reader.ReadInt(m_layoutKey.rafkeyi);
        // Starting at 0 means that a failure in an earlier read skips the loop; a stored count of
        // zero or less adds nothing either.
        int32_t count = 0;
        if (rc == 0)
            rc = reader.ReadInt(count);
        for (int32_t i = 0; i < count && rc == 0; ++i) {
            rkpKeyObj key;
            // A failed read or Add ends the loop and keeps the keys already appended: with a count
            // of 3 and a failure at the second key, one key has been added.
            if ((rc = reader.ReadInt(key.rkpkeyi)) == 0)
                rc = m_componentKeys.Add(key);
        }
        return rc;
    }
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override {
        int32_t rc = writer.WriteInt(m_templateKey.vgbkeyi);
        if (rc == 0)
            rc = writer.WriteInt(m_editFlag);
        if (rc == 0)
            rc = writer.WriteInt(m_folderKey.hirkeyi);
        if (rc == 0)
            rc = writer.WriteInt(m_layoutKey.rafkeyi);
        if (rc == 0)
            rc = writer.WriteInt(m_componentKeys.GetCount());
        for (int32_t i = 0; i < m_componentKeys.GetCount() && rc == 0; ++i) {
            const auto *key = dynamic_cast<const rkpKeyObj *>(m_componentKeys.GetAt(i));
            // An entry that is null or of another type is written as 0 rather than skipped,
            // because the count is already in the stream. Three entries with a null in the middle
            // give 3, first key, 0, third key.
            rc = writer.WriteInt(key ? key->rkpkeyi : 0);
        }
        return rc;
    }
    virtual void Reset() { Assign(ElementLayoutContext()); }

    // The component keys compare as multisets.
    bool operator==(const ElementLayoutContext &o) const {
        // The single values are checked first, so the lists are counted through only when those
        // agree. A null entry in this object's list makes the result false.
        return m_templateKey.IsEqual(o.m_templateKey) && m_folderKey.IsEqual(o.m_folderKey) &&
               m_layoutKey.IsEqual(o.m_layoutKey) && m_editFlag == o.m_editFlag &&
               SameContextKeys(m_componentKeys, o.m_componentKeys);
    }
    bool operator!=(const ElementLayoutContext &o) const { return !(*this == o); }
    void Assign(const ElementLayoutContext &other) {
        if (&other == this)
            return;
        IxStorageData::operator=(other);
        CopyMembers(other);
    }
    // These getters return copies, so changing a result does not change the context.
    vgbKeyObj GetTemplateKey() const { return m_templateKey; }
    hirKeyObj GetFolderKey() const { return m_folderKey; }
    rafKeyObj GetElementLayoutKey() const { return m_layoutKey; }

    vgbKeyObj m_templateKey;
    int32_t m_editFlag = 0;
    hirKeyObj m_folderKey;
    rafKeyObj m_layoutKey;
    ZTObjArr m_componentKeys;

private:
    void CopyMembers(const ElementLayoutContext &o) {
        m_templateKey.vgbkeyi = o.m_templateKey.vgbkeyi;
        m_editFlag = o.m_editFlag;
        m_folderKey.hirkeyi = o.m_folderKey.hirkeyi;
        // Copied in memory although it is not stored: ReadMembers leaves the target's hirvarkeyi
        // as it was.
        m_folderKey.hirvarkeyi = o.m_folderKey.hirvarkeyi;
        m_layoutKey.rafkeyi = o.m_layoutKey.rafkeyi;
        m_componentKeys.Reset(0);
        // Neither Assign nor the copy constructor can return an error code. A copy with fewer keys
        // than its source compares as different, since SameContextKeys checks the counts first.
        ZTDiscard(m_componentKeys.CopyFrom(o.m_componentKeys), "a copy short of memory keeps the keys it cloned");
    }
};
