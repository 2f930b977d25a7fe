// What the article, attribute and price editors share: a property page whose list data edits
// one row the dialog holds, and the dialog that holds the row and makes the page.
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/lanData.h"
#include "modules/elementdata/PalEditProperty.h"

#include <cstdint>
#include <memory>
#include <new>

class DataModelFactory;

template <class Data, class Row> class RowPropertyPage : public PalEditProperty {
public:
    void CreateControls() override { ZTDiscard(CreateList(), "shown already; the page stays empty"); }
    void InitControls() override {
        m_data.reset(MakeData());
        ShowList(m_data.get(), m_data ? m_data->InitList() : ZTErr::ALLOCERR);
    }
    Data *GetListData() const { return m_data.get(); }

protected:
    RowPropertyPage(int32_t windowId, int32_t resourceId, int32_t dialogId, int32_t titleTextId,
                    DataModelFactory *factory, const lanKeyObj *language, Row *row)
        : PalEditProperty(windowId, resourceId, dialogId, titleTextId), m_factory(factory), m_language(language),
          m_row(row) {}

    // The page's list data over the row; null without memory.
    virtual Data *MakeData() = 0;
    // Complete without list data: nothing to refuse.
    int32_t IsEveryMandatoryFilled() override { return m_data ? m_data->IsComplete() : 1; }
    MCDataBas2 *ListData() const override { return m_data.get(); }

    DataModelFactory *m_factory;
    const lanKeyObj *m_language;
    Row *m_row;
    std::unique_ptr<Data> m_data;
};

template <class Page, class Row> class RowEditDialog : public DlgEditPropertyFrame {
public:
    // Filled by the caller, read back after OK.
    lanKeyObj language;
    Row row;

protected:
    RowEditDialog(int32_t windowId, int32_t resourceId, int32_t titleTextId, DataModelFactory *factory)
        : DlgEditPropertyFrame(windowId, resourceId, titleTextId), language(0), m_factory(factory),
          m_windowId(windowId) {
        row.Clear();
    }

    PalEditProperty *MakePage() override { return new (std::nothrow) Page(m_windowId, m_factory, &language, &row); }

    DataModelFactory *m_factory;
    int32_t m_windowId;
};
