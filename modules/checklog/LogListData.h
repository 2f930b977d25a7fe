// The list of the document check palette: the log entries of one document file, of one template,
// or of the whole session, optionally of one category. Row i shows the entry under key i of the
// selection; the texts are read from the log store when drawn, so a vanished entry draws empty.
#pragma once

#include "app/ui/KeyedListData.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "datamodel/vgbData.h"
#include "db/LongKeyObj.h"

#include <cstdint>

class DataModelFactory;
class IModuleApp;
class Log;

// What a cell of the log list reads of its row.
struct LogListRow {
    const Log *entry = nullptr;
};

// The list keeps only the store's keys.
struct LogListTraits {
    using Key = LongKeyObj;
    using Entry = LongKeyObj;
    using Row = LogListRow;
    static const Key &KeyOf(const Entry &entry) { return entry; }
    static bool Same(const Key &a, const Key &b) { return a.keyi == b.keyi; }
};

class LogListData : public KeyedListData<LogListTraits> {
public:
    static constexpr int32_t kCategory = 1;
    static constexpr int32_t kObject = 2;
    static constexpr int32_t kMessage = 3;
    static constexpr int32_t kVariant = 4;
    static constexpr int32_t kWorkingPage = 5;

    // The owner gives the login's managers whenever the list reads.
    explicit LogListData(IModuleApp &owner);

    // The five columns in the order category, object, variant, working page, message.
    [[nodiscard]] int32_t AddColumns() { return DefineColumns(); }
    // The entries of the document file (-1: every entry) in the store's order; another file
    // than the last drops the category filter. Nothing happens when the flag is 0.
    [[nodiscard]] int32_t LoadDocumentFile(const dvfKeyObj &file, int32_t flag);
    // The entries of the template, sorted, with the count in the message column's title.
    [[nodiscard]] int32_t LoadTemplate(const vgbKeyObj &templ, int32_t flag);

    // The rows by the text of the sort column (none set: the first), case ignored, reversed when
    // sorting descending.
    void Sort();
    // A click on a column title keeps the rows where they are.
    void Resort() override { MCData2::Resort(); }
    // The key of the one selected row; an empty key unless exactly one row is selected.
    LongKeyObj GetSelectedKey();

    ZTWString GetCategoryFilter() const { return m_categoryFilter; }
    void SetCategoryFilter(const ZTWString &category) { m_categoryFilter = category; }
    const ZTObjArr &GetRowKeys() const { return m_rows; }
    dvfKeyObj GetDocumentFileKey() const { return m_documentFileKey; }
    vgbKeyObj GetTemplateKey() const { return m_templateKey; }

protected:
    // The rows are the keys the last load listed; there is nothing to read again.
    [[nodiscard]] int32_t Reload() override { return 0; }
    [[nodiscard]] int32_t SelectSorted(int32_t column, ZTKeyArr &sorted) override;
    bool ReadRow(const LongKeyObj &key, LogListRow &row) const override;

private:
    // The keys as rows in the order given; none when the selection failed.
    [[nodiscard]] int32_t List(const ZTObjArr &keys, int32_t rc);
    DataModelFactory *Factory() const;

    IModuleApp &m_owner;
    dvfKeyObj m_documentFileKey;
    vgbKeyObj m_templateKey;
    ZTWString m_categoryFilter;
};
