// A popup menu of table mnu with its entries (table mni) as the menu-information manager keeps
// it: the row, the catalogue-variant type whose entries it offers (0: every entry) and the
// entries, read on first use. Its hash is the menu key.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/mniData.h"
#include "datamodel/mnuData.h"
#include "managers/values/MenuItemData.h"
#include "managers/values/ValueObject.h"

#include <cstddef>
#include <cstdint>

class LBArray2;

class MenuInfo : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4530;

    MenuInfo(ZTUnknown *context, const mnuData &row) : m_context(context), m_items(31) { m_row = row; }
    // Row, filter and loaded flag; the entries stay behind, so a copy of a loaded menu reports
    // loaded and lists nothing.
    MenuInfo(const MenuInfo &other)
        : ZTUnknown(), m_context(other.m_context), m_variantTypeKey(other.m_variantTypeKey), m_loaded(other.m_loaded) {
        m_row = other.m_row;
    }
    MenuInfo &operator=(const MenuInfo &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.mnukeys; }
    ZTObject *Clone() const override { return new MenuInfo(*this); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, GetClassId(), m_context, id); }

    // The entry filter: 0 lists every entry, else the entries of that variant type and those
    // of no type.
    void SetVariantTypeKey(int32_t key) { m_variantTypeKey = key; }
    int32_t GetVariantTypeKey() const { return m_variantTypeKey; }
    int16_t GetKey() const { return m_row.mnukeys; }
    int16_t GetType() const { return m_row.mnutyps; }
    void GetName(ZTWString &name) const { name = m_row.mnubezc; }
    const mnuData &GetRow() const { return m_row; }
    int32_t IsLoaded() const { return m_loaded; }
    int32_t GetItemCount() const { return m_items.GetCount(); }

    // Replaces the entries by the menu's mni rows that pass the filter. After a failure the
    // entries read so far stay and the menu counts as not loaded.
    int32_t LoadItems();
    // Number and name (or content) of each entry passing the filter, by ascending number;
    // loads first when needed. Empty after an error.
    int32_t GetItemNames(LBArray2 &out);
    int32_t GetItemContents(LBArray2 &out);
    // These three read the entries held; they do not load.
    ZTWString GetItemContent(int32_t number) const;
    // The number of the first entry whose content equals the text; -1 without one.
    int32_t FindItemByContent(const ZTWString &text) const;
    bool GetDefaultItem(int32_t &number, ZTWString &name, ZTWString &content) const;

private:
    bool PassesFilter(const mniData &row) const {
        return m_variantTypeKey == 0 || row.mnikvtkeyi == m_variantTypeKey || row.mnikvtkeyi == 0;
    }
    int32_t ListItems(LBArray2 &out, bool contents);
    // The first entry, in table order, for which the test holds; null without one.
    template <class Test> const MenuItemData *FirstItem(Test test) const;

    ZTUnknown *m_context; // not owned
    mnuData m_row;
    int32_t m_variantTypeKey = 0;
    int32_t m_loaded = 0;
    mutable ZTHashTable m_items; // owns the MenuItemData entries, keyed by number
};
