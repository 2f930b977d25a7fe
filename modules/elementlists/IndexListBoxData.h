// The catchwords of the index assigned to one element, to the element itself or through one of
// its articles: one row per assignment with the catchword's path in the catchword tree. Rows keep
// the order they were built in (the element's assignments first); row keys are row indexes.
#pragma once

#include "app/ui/KeyedListData.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/cozData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class DataModelFactory;
class IModuleApp;

// One listed assignment with its path text; hashed by its place in the build.
class IndexListEntry : public ZTObject {
public:
    static constexpr int32_t kClassId = 38141;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return number; }
    ZTObject *Clone() const override { return new IndexListEntry(*this); }

    int32_t number = 0;
    cozData assignment;
    ZTWString text;
};

struct IndexListTraits {
    using Key = cozData;
    using Entry = IndexListEntry;
    // The cell reads the entry's text.
    using Row = const IndexListEntry *;
    static const Key &KeyOf(const Entry &entry) { return entry.assignment; }
    static bool Same(const Key &a, const Key &b) {
        return a.cozcwokeyi == b.cozcwokeyi && a.cozobjkeyi == b.cozobjkeyi && a.coztyps == b.coztyps &&
               a.cozkavkeyi == b.cozkavkeyi;
    }
};

class IndexListBoxData : public KeyedListData<IndexListTraits> {
public:
    static constexpr int32_t kListId = 20008;
    static constexpr int32_t kNameColumn = 0;

    explicit IndexListBoxData(IModuleApp &app);
    ~IndexListBoxData() override;

    // The element's assignments listed; the same element again only when forced. A reading error
    // leaves the list empty and keeps the old element key; the selection's catchwords still
    // assigned stay selected.
    [[nodiscard]] int32_t Load(const proKeyObj &element, int32_t force);
    // The catchword keys (cwoKeyObj) of the selected rows; their count.
    [[nodiscard]] int32_t GetSelectedCatchwords(ZTObjArr &keys);
    void SelectCatchwords(const ZTObjArr &keys);
    // Built rows keep their order, also after a header click.
    void Resort() override {}

    // "(E) " for an element's own assignment, "(A) " for one through an article alone, nothing
    // for both, then the catchword and its ancestors up to the root, separated by backslashes.
    // A broken parent chain ends the path at the names read.
    [[nodiscard]] static int32_t PathText(DataModelFactory &factory, int32_t catchword, int32_t variantType,
                                          const ZTWString &prefix, ZTWString &text);

    const proKeyObj &GetElement() const { return m_element; }
    int32_t GetVariantTypeKey() const { return m_variantType.kvtkeyi; }

protected:
    // The element's assignments read again.
    [[nodiscard]] int32_t Reload() override;
    // The build's order, whatever the column (the keys are added to sorted).
    [[nodiscard]] int32_t SelectSorted(int32_t column, ZTKeyArr &sorted) override;
    bool ReadRow(const cozData &key, const IndexListEntry *&row) const override;

private:
    DataModelFactory *Factory() const;
    void Empty();
    [[nodiscard]] int32_t AddEntry(DataModelFactory &factory, const ZTObject &row, const ZTWString &prefix);

    IModuleApp &m_app;
    proKeyObj m_element;
    kvtKeyObj m_variantType;
};
