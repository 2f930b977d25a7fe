// The list of chosen documents in the document choosers (the batch print's first tab, the
// automation's and the export's choosers): one row per document with its pages, folios, project
// and variants, in the order the user sorts them; the choosers take the documents in that order.
#pragma once

#include "app/modules/SelDocDataArr.h"
#include "app/ui/PalBasePanel.h"
#include "data/views/PalSelectDocList.h"
#include "datamodel/lanData.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class DataModelFactory;
class IxListBox;
class NodeSubNodesArr;
class SelectDocListData;
class ZTKeyArr;

class PalSelectDocList : public PalBasePanel {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalSelectDocList;
    static constexpr int32_t kResourceId = view_pal_select_doc_list::kView;
    static constexpr int32_t kChooserWindowId = inid::kWindowDlgSelectDoc;
    static constexpr int32_t kTitleTextId = 0xD70001;
    static constexpr int32_t kCountSingular = 0x6029B;
    static constexpr int32_t kCountPlural = 0x6029C;
    // The question when a dropped layout variant is in more than one project variant.
    static constexpr int32_t kAskAllVariants = 0x602D5;
    static constexpr int32_t kAskAllVariantsBatch = 0x602D6;
    // Drag data: documents from the chooser, documents out of this list.
    static constexpr int32_t kDragFromChooser = 9;
    static constexpr int32_t kDragFromList = 10;
    // The project type's name kind for its translation.
    static constexpr int32_t kProjectTypeNameKind = 5;

    PalSelectDocList(IModuleApp &app, const lanKeyObj &language);
    ~PalSelectDocList() override;

    void CreateControls() override;
    void InitControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalSelectDocList"); }

    // Drag and drop, on the list box only: documents offered by a chooser (type 9) are appended,
    // the selected rows leave as type 10 for the chooser to take back.
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    // Feedback 0 while the variant chooser applies (its modifier keys), else 3.
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    // Takes the drop-row mark off again.
    void DragLeave(IxStorageReader &data) override;
    // Refused while a database document is in front.
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    // The list box's mark of the row under a drag.
    static constexpr int16_t kDropRowMark = 2;
    // The modifier keys that ask for the layout-variant chooser on a batch drop: Control (0x20)
    // or Alt (0x04); the host also reports Alt as 0x40 and Control as 0x08, and either counts.
    static constexpr int16_t kVariantChooserKeys = 0x24;

    // Appends the documents not listed yet (three parallel key arrays); in batch mode asks
    // whether every project variant of a layout variant found in several is meant. 0 or the
    // first error.
    [[nodiscard]] int32_t AddDocuments(const ZTKeyArr &files, const ZTKeyArr &variants, const ZTKeyArr &paginations);
    // Removes the listed documents among the triples; the rest keep their order.
    [[nodiscard]] int32_t RemoveDocuments(const ZTKeyArr &files, const ZTKeyArr &variants, const ZTKeyArr &paginations);
    // Replaces the whole list.
    [[nodiscard]] int32_t SetDocuments(const ZTKeyArr &files, const ZTKeyArr &variants, const ZTKeyArr &paginations);
    // The entry shown at a displayed row, or null when row or entry is out of range.
    const SelDocData *GetItemAtRow(int32_t row) const;
    int32_t GetItemCount() const { return m_entries.GetCount(); }
    const SelDocDataArr &GetEntries() const { return m_entries; }
    SelectDocListData *GetListData() const { return m_listData; }
    // 1 when the chooser the list sits in prints in batch (its mode 2): its question speaks of
    // printing and the modifier keys open the layout-variant chooser.
    int32_t IsBatchMode() const;
    // The column layout under the list's name "PrintList".
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    // 1 after a drop that went through the layout-variant chooser.
    int32_t IsVariantChooserUsed() const { return m_variantChooserUsed; }

    // Rebuilds the entries and rows from the given entries, in their order; the rows read before
    // an error stay. 0 or the first error.
    [[nodiscard]] int32_t LoadRows(const SelDocDataArr &entries);
    static bool FindItem(const SelDocDataArr &entries, const SelDocData &entry, int32_t &index);

    // The layout-variant chooser of a batch drop: the user picks, per dropped document, among its
    // layout variant and the document's others in the same project variant. Cancel gives none.
    [[nodiscard]] int32_t ChooseLayoutVariants(const ZTKeyArr &files, const ZTKeyArr &variants,
                                               const ZTKeyArr &paginations, SelDocDataArr &entries);
    static constexpr int32_t kVariantsTitle = 0x60207;
    static constexpr int32_t kVariantsPossible = 0x60208;
    static constexpr int32_t kVariantsSelected = 0x60209;
    static constexpr int32_t kTextWorkingPages = 0x60049;
    static constexpr int32_t kTextFolio = 0x60048;
    // The chooser's two trees: per dropped file a node (id minus the file key) holding its layout
    // variant first, then the others sorted by name ignoring case (left), and one holding the
    // dropped one only (right). Every file offered is remembered once with its drop's project
    // variant and pagination. 0 or the read error.
    [[nodiscard]] int32_t BuildLayoutVariantChoice(const SelDocDataArr &dropped, NodeSubNodesArr &left,
                                                   NodeSubNodesArr &right, SelDocDataArr &offered);
    // The new entries of the files in the chosen nodes, with their remembered keys.
    [[nodiscard]] static int32_t TakeChosenLayoutVariants(const NodeSubNodesArr &chosen, const SelDocDataArr &offered,
                                                          SelDocDataArr &entries);

private:
    DataModelFactory *Factory() const;
    // The eleven column texts of one entry; 0 or the read error.
    [[nodiscard]] int32_t FillRow(DataModelFactory *factory, const SelDocData &entry, int32_t rowKey);
    void Refresh();
    bool IsOverList(const ZTRealPoint &point) const;

    IxListBox *m_listBox = nullptr;
    SelectDocListData *m_listData = nullptr;
    SelDocDataArr m_entries;
    int32_t m_variantChooserUsed = 0;
    lanKeyObj m_language;
};
