// What the plug-in host tests read back from a story in the host's model: its text and the ranges
// of its marks, and the bytes of a record as the system stores it on a mark, an item or the
// document.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "base/core/stream/ZTBuffer.h"
#include "host/core/IInMultyStorageData.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/IInSingleStorageData.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace plugintest {

struct Range {
    int32_t start, end;
    bool operator==(const Range &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const Range &r) {
    return out << "[" << r.start << ", " << r.end << ")";
}

// A record as the system stores it: the storage type, then the members, integers most
// significant byte first, characters as one byte.
class Record {
public:
    explicit Record(int32_t type) { Int(type); }
    Record &Int(int32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            m_bytes.push_back(uint8_t(uint32_t(value) >> shift));
        return *this;
    }
    Record &Short(int16_t value) {
        m_bytes.push_back(uint8_t(uint16_t(value) >> 8));
        m_bytes.push_back(uint8_t(value));
        return *this;
    }
    Record &Char(char value) {
        m_bytes.push_back(uint8_t(value));
        return *this;
    }
    const std::vector<uint8_t> &Bytes() const { return m_bytes; }
    ZTBuffer Buffer() const {
        ZTBuffer buffer;
        EXPECT_EQ(buffer.SetData(m_bytes.data(), int32_t(m_bytes.size())), 0);
        return buffer;
    }

private:
    std::vector<uint8_t> m_bytes;
};

// The story's text without its end character.
inline std::u16string StoryText(IDataBase *db, UID story) {
    std::u16string text = hostsim::HostText::GetText(db, story);
    if (!text.empty() && text.back() == u'\r')
        text.pop_back();
    return text;
}

// The ranges of the story's marks of the kind, read from its owned items.
inline std::vector<Range> StoryMarks(IDataBase *db, UID story, int32_t kind) {
    InterfacePtr<IStoryTextStore> model(
        static_cast<IStoryTextStore *>(db->Instantiate(story, IStoryTextStore::kDefaultIID)));
    InterfacePtr<IOwnedItemRuns> strand(
        model ? static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID))
              : nullptr);
    std::vector<Range> out;
    if (!strand)
        return out;
    OwnedItemList items;
    strand->GetOwnedItems(0, 1 << 20, items);
    for (const OwnedItemInfo &item : items) {
        if (item.cls != hostid::kClass_AD1A0 + ClassID(kind))
            continue;
        InterfacePtr<IPartnerUIDData> partner(
            static_cast<IPartnerUIDData *>(db->Instantiate(item.uid, IPartnerUIDData::kDefaultIID)));
        const UID endUid = partner ? partner->Get() : kInvalidUID;
        InterfacePtr<IOwnedItem> end(endUid != kInvalidUID
                                         ? static_cast<IOwnedItem *>(db->Instantiate(endUid, IOwnedItem::kDefaultIID))
                                         : nullptr);
        out.push_back({item.position, end ? end->GetTextIndex() : -1});
    }
    return out;
}

// The font family of the character override at the position; empty without one.
inline std::string StoryFontFamily(IDataBase *db, UID story, int32_t position) {
    constexpr ClassID kCharacterStrand = 0x235, kFontFamilyAttribute = 0x1B2B;
    InterfacePtr<IStoryTextStore> model(
        static_cast<IStoryTextStore *>(db->Instantiate(story, IStoryTextStore::kDefaultIID)));
    InterfacePtr<IStoryStyleRuns> runs(
        model ? static_cast<IStoryStyleRuns *>(model->QueryStrand(kCharacterStrand, IStoryStyleRuns::kDefaultIID))
              : nullptr);
    int32_t length = 0;
    const AttributeBossList *overrides = runs ? runs->GetOverridesAt(position, length) : nullptr;
    InterfacePtr<IAttrResourceUIDValue> family(overrides
                                                   ? static_cast<IAttrResourceUIDValue *>(overrides->QueryByClassID(
                                                         kFontFamilyAttribute, IAttrResourceUIDValue::kDefaultIID))
                                                   : nullptr);
    InterfacePtr<IFontFamilyDescription> description(
        family ? static_cast<IFontFamilyDescription *>(
                     db->Instantiate(family->GetUIDValue(), IFontFamilyDescription::kDefaultIID))
               : nullptr);
    PMString name;
    if (description)
        description->GetFamilyName(name);
    return name.GetUTF8String();
}

// The stored records of the story's marks of the kind, in the order of their starts: the bytes
// as the system wrote them.
inline std::vector<std::vector<uint8_t>> StoryMarkRecords(IDataBase *db, UID story, int32_t kind) {
    InterfacePtr<IStoryTextStore> model(
        static_cast<IStoryTextStore *>(db->Instantiate(story, IStoryTextStore::kDefaultIID)));
    InterfacePtr<IOwnedItemRuns> strand(
        model ? static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID))
              : nullptr);
    std::vector<std::vector<uint8_t>> out;
    if (!strand)
        return out;
    OwnedItemList items;
    strand->GetOwnedItems(0, 1 << 20, items);
    for (const OwnedItemInfo &item : items) {
        if (item.cls != hostid::kClass_AD1A0 + ClassID(kind))
            continue;
        InterfacePtr<IInSingleStorageData> data(
            static_cast<IInSingleStorageData *>(db->Instantiate(item.uid, IInSingleStorageData::kDefaultIID)));
        ZTBuffer buffer;
        if (data)
            data->CopyTo(buffer);
        const uint8_t *bytes = buffer.GetData();
        out.emplace_back(bytes, bytes + (bytes ? buffer.GetSize() : 0));
    }
    return out;
}

// The records stored on the object (an item, or the document's root), in their order: the bytes
// as the system wrote them.
inline std::vector<std::vector<uint8_t>> ObjectRecords(IDataBase *db, UID uid) {
    std::vector<std::vector<uint8_t>> out;
    InterfacePtr<IInMultyStorageItem> item(
        db && uid != kInvalidUID
            ? static_cast<IInMultyStorageItem *>(db->Instantiate(uid, IInMultyStorageItem::kDefaultIID))
            : nullptr);
    InterfacePtr<IInMultyStorageData> data(item ? item->QueryStorageData() : nullptr);
    for (int32_t i = 0; data && i < data->GetCount(); ++i) {
        const ZTBuffer *buffer = data->GetAt(i);
        const uint8_t *bytes = buffer ? buffer->GetData() : nullptr;
        if (bytes)
            out.emplace_back(bytes, bytes + buffer->GetSize());
    }
    return out;
}

// The unsigned value of `width` bytes of the record from `at`, most significant byte first; the
// caller checks the record's size.
inline uint32_t RecordValue(const std::vector<uint8_t> &record, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t k = 0; k < width; ++k)
        value = (value << 8) | record[at + k];
    return value;
}

} // namespace plugintest
