// The list of the document check palette: the log entries of one document file, of one template,
// or of the whole session, optionally of one category. Row i shows the entry under key i of the
// selection; the texts are read from the log store when drawn, so a vanished entry draws empty.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "datamodel/vgbData.h"
#include "db/LongKeyObj.h"

#include <cstdint>

class DataModelFactory;
class IModuleApp;

class LogListData : public MCData2 {
public:
    static constexpr int32_t kCategory = 1;
    static constexpr int32_t kObject = 2;
    static constexpr int32_t kMessage = 3;
    static constexpr int32_t kVariant = 4;
    static constexpr int32_t kWorkingPage = 5;

    // The owner gives the login's managers whenever the list reads.
    explicit LogListData(IModuleApp &owner);

    // The five columns in the order category, object, variant, working page, message.
    [[nodiscard]] int32_t AddColumns();
    // The entries of the document file (-1: every entry) in the store's order; another file
    // than the last drops the category filter. Nothing happens when the flag is 0.
    [[nodiscard]] int32_t LoadDocumentFile(const dvfKeyObj &file, int32_t flag);
    // The entries of the template, sorted, with the count in the message column's title.
    [[nodiscard]] int32_t LoadTemplate(const vgbKeyObj &templ, int32_t flag);

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The rows by the text of the sort column (none set: the first), case ignored, reversed when
    // sorting descending.
    void Sort();
    // The key of the one selected row; an empty key unless exactly one row is selected.
    LongKeyObj GetSelectedKey();

    ZTWString GetCategoryFilter() const { return m_categoryFilter; }
    void SetCategoryFilter(const ZTWString &category) { m_categoryFilter = category; }
    const ZTObjArr &GetRowKeys() const { return m_rowKeys; }
    dvfKeyObj GetDocumentFileKey() const { return m_documentFileKey; }
    vgbKeyObj GetTemplateKey() const { return m_templateKey; }

private:
    [[nodiscard]] int32_t Reload(int32_t rc);
    DataModelFactory *Factory() const;

    IModuleApp &m_owner;
    ZTObjArr m_rowKeys;
    dvfKeyObj m_documentFileKey;
    vgbKeyObj m_templateKey;
    ZTWString m_categoryFilter;
};
