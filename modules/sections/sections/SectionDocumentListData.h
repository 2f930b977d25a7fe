// The spread list of the section-document palette: one row per spread of the front section
// document (the row key is the spread index) with the page range of the database document the
// spread shows, the project, the project variant, the document's working pages marked as the
// original or the n-th repetition of the spread before, and its ten document fields.
//
// When the section slug's spread keys no longer match the spreads, the list shows the documents
// the spreads are matched to (by their section-instance slugs, by page ranges, by neighbours) but
// leaves the slug alone: those rows are marked unconfirmed, and the re-import waits until the
// user has confirmed them (ConfirmSpreadKeys).
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/sections/sections/SectionDocSpreadData.h"

#include <cstdint>
#include <map>
#include <vector>

class DataModelFactory;
class IxUIDRefList;
class IModuleApp;

class SectionDocumentListData : public MCData2 {
public:
    enum : int32_t { kPage = 1, kProject = 2, kVariant = 3, kWorkingPages = 4, kFirstField = 5, kLastField = 14 };
    static constexpr int32_t kDocumentFields = 10;
    static constexpr int32_t kUnconfirmedText = (268 << 16) | 9;

    explicit SectionDocumentListData(IModuleApp *application);
    ~SectionDocumentListData() override = default;

    // Once: the columns, stopping at the first error.
    [[nodiscard]] int32_t AddColumns();
    // The rows of the document (none for a null handle or an ordinary document); with force 0 a
    // list of the same document stays. 0, or the first read error (the list then empty).
    [[nodiscard]] int32_t Reload(const IxUIDRef &document, int32_t force);

    // The selected rows' keys (spread indexes); whether any row is selected.
    bool GetSelectedRows(ZTKeyArr &rows);
    // The first page number of the document of the spread; 0 outside the entries.
    int32_t GetDocumentFirstPage(int32_t spreadIndex) const;
    // Empty: whether two consecutive spreads show the same document. Otherwise whether one of the
    // rows' documents is shown on more than one spread.
    bool SelectionSharesDocument(const ZTKeyArr &rows) const;

    // 1 while the rows show spread keys that the slug does not hold.
    int32_t HasUnconfirmedKeys() const { return m_unconfirmed; }
    // The shown spread keys written into the slug; 0 or the write's error.
    [[nodiscard]] int32_t ConfirmSpreadKeys();

    // The file key of the first page item of the spread that carries a section-instance slug.
    static int32_t FindDvfKeyOfSpread(const IxUIDRef &document, int32_t spreadIndex);
    // The spread's own, else the nearest earlier spread's, else (on the first spread) the first
    // following spread's.
    static int32_t FindDvfKeyNear(const IxUIDRef &document, int32_t spreadIndex, int32_t spreadCount);

    // The entries (SectionDocSpreadData) in spread order.
    const ZTObjArr &GetEntries() const { return m_entries; }
    const ZTKeyArr &GetShownKeys() const { return m_shownKeys; }

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;

private:
    DataModelFactory *Factory() const;
    // The entry of the spread; null outside the entries.
    const SectionDocSpreadData *Entry(int32_t spreadIndex) const;
    [[nodiscard]] int32_t Load(const IxUIDRef &document);
    // The document of the file into the loaded ones; found false for a missing row.
    [[nodiscard]] int32_t LoadFile(int32_t key, int32_t variantKey, bool &found);
    // The keys of the spreads matched again; empty when some spread cannot be matched.
    [[nodiscard]] int32_t MatchSpreads(const IxUIDRef &document, const IxUIDRefList &spreads, ZTKeyArr &keys);

    IModuleApp *m_app;
    IxUIDRef m_document;
    ZTWString m_projectName;
    ZTWString m_variantName;
    ZTObjArr m_entries;
    int32_t m_repeated = 0;
    int32_t m_unconfirmed = 0;
    int32_t m_loadedOnce = 0;
    // The loaded documents by file key, and their keys in the order they were loaded (the slug's).
    std::map<int32_t, dokData> m_loaded;
    std::vector<int32_t> m_loadOrder;
    ZTKeyArr m_shownKeys;
};
