// Small objects for the array and hash-table tests: a key, a tag that tells equal keys
// apart, a count of live instances and a clone that can be made to fail.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>
#include <vector>

namespace arrays_test {

class Item : public ZTObject {
public:
    static inline int live = 0;
    // Clones left before Clone starts returning null; negative means never fail.
    static inline int clonesLeft = -1;

    explicit Item(int32_t key = 0, int32_t tag = 0) : m_key(key), m_tag(tag) { ++live; }
    Item(const Item &other) : ZTObject(other), m_key(other.m_key), m_tag(other.m_tag) { ++live; }
    ~Item() override { --live; }

    int32_t GetClassId() const override { return 7001; }
    ZTObject *Clone() const override {
        if (clonesLeft == 0)
            return nullptr;
        if (clonesLeft > 0)
            --clonesLeft;
        return new Item(*this);
    }
    int32_t HashValue() const override { return m_key; }
    int32_t Compare(const ZTObject &other) const override {
        int32_t k = static_cast<const Item &>(other).m_key;
        return m_key < k ? -1 : (m_key > k ? 1 : 0);
    }

    int32_t Key() const { return m_key; }
    int32_t Tag() const { return m_tag; }

private:
    int32_t m_key;
    int32_t m_tag;
};

// Orders items by key, three-way.
class ByKey : public ZTSelector2 {
public:
    explicit ByKey(int32_t minKey = INT32_MIN) : m_minKey(minKey) {}
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override {
        int32_t x = static_cast<const Item *>(a)->Key();
        int32_t y = static_cast<const Item *>(b)->Key();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Accepts keys at or above the minimum.
    int32_t Match(const ZTObject *obj) const override { return static_cast<const Item *>(obj)->Key() >= m_minKey; }

private:
    int32_t m_minKey;
};

// Resets the counters around each test that uses them.
struct ItemGuard {
    ItemGuard() {
        Item::live = 0;
        Item::clonesLeft = -1;
    }
    ~ItemGuard() { Item::clonesLeft = -1; }
};

template <class Arr> std::vector<int32_t> KeysOf(const Arr &arr) {
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < arr.GetCount(); ++i)
        keys.push_back(static_cast<const Item *>(arr.GetAt(i))->Key());
    return keys;
}

template <class Arr> std::vector<int32_t> TagsOf(const Arr &arr) {
    std::vector<int32_t> tags;
    for (int32_t i = 0; i < arr.GetCount(); ++i)
        tags.push_back(static_cast<const Item *>(arr.GetAt(i))->Tag());
    return tags;
}

} // namespace arrays_test
