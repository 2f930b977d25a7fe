// The index generation dialog's data and the index text it writes: the catchwords of a catalogue
// type and variant type with the pages their elements and articles are placed on (in the page
// numbering of a pagination variant), and one paragraph per name, level by level, with page runs
// such as "3-5, 7, 9" and, on a pseudo level, letter headings.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/DlgGenerateIndex.h"
#include "datamodel/cwoData.h"
#include "datamodel/dokData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/pagData.h"
#include "host/values/InPlugInIds.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/window/IxDialog.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class DataModelFactory;
class GenerateIndexListData;
class IxButton;
class IxCheckBox;
class IxEdit;
class IxListBox;
class IxPopup;
class IxStaticText;
class IxStory;
class ZTNotify;
class inxAssData;

class DlgGenerateIndex : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgGenerateIndex;
    static constexpr int32_t kResourceId = view_dlg_generate_index::kView;
    static constexpr int32_t kTitleTextId = 0x9F0001;
    static constexpr int32_t kTextPreview = 0x9F0002;
    static constexpr int32_t kTextApply = 0x9F000C;
    static constexpr int32_t kTextProcessingIndex = 0x604AA;
    static constexpr int32_t kErrPageRangeFormat = 0x60709;

    // One row of the level grid.
    struct Level {
        ZTWString paragraphStyle;
        bool pseudoLevel = false;
        ZTWString pseudoStyle;
    };

    explicit DlgGenerateIndex(DataModelFactory *factory);
    ~DlgGenerateIndex() override;

    // The window: the caller sets the keys below and the frame, then runs the dialog.
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgGenerateIndex"); }
    // Parses the ranges, filters, reloads and refills the start list and the level grid; the
    // dialog stays dirty on an error.
    [[nodiscard]] int32_t Recompute();
    // The channels offered by the channel button: the project's when the choice is limited to
    // the project's channels, else the catalogue type's; names keyed by channel.
    [[nodiscard]] int32_t LoadChannelList(LBArray2 &list) const;
    // The selection dialog over that list, the chosen channels as preselection; OK takes the new
    // choice (none chosen stands for the project's channels) and makes the dialog dirty.
    [[nodiscard]] int32_t ChooseChannels();
    GenerateIndexListData *GetGridData() const { return m_gridData.get(); }
    bool IsDirty() const { return m_dirty; }

    ktyKeyObj m_type;
    kvtKeyObj m_variantType;
    IxUIDRef m_frame;

    // What the dialog's controls give.
    ZTWString m_lineSeparator{u"\t"};
    ZTWString m_enumeratorSeparator{u", "};
    ZTWString m_rangeSeparator{u"-"};
    std::vector<Level> m_levels;
    // Inclusive page ranges by their first page; none keeps every page.
    std::map<int32_t, int32_t> m_ranges;
    bool m_filter = false;
    ZTWString m_givenPrefix, m_givenPostfix;
    int32_t m_variant = 0;    // the catalogue variant placements are read in
    int32_t m_pagination = 0; // the pagination variant
    ZTWString m_sortOrder;    // the variant type's alphabet
    ZTNotify *m_progress = nullptr;
    // "Top level seperately" with the chosen start entry (its key, 0 for a letter heading, and its
    // text), and "Ignore first level".
    bool m_topSeparately = false;
    int32_t m_startKey = 0;
    ZTWString m_startText;
    bool m_ignoreFirstLevel = false;
    // With the channel feature on: the channels chosen, and the front document's project whose
    // channels stand for none chosen (0 without a front document).
    ZTKeyArr m_channels;
    int32_t m_catalog = 0;

    // Replaces the loaded data: the catchwords with placements in their subtree, in pre-order,
    // and their page references; 0x100002 when the user cancels. With the channel feature on the
    // top catchwords are those of the chosen channels, or of the project's channels without a
    // choice (0xE003D without a front document).
    [[nodiscard]] int32_t LoadIndexData(const ktyKeyObj &type, const kvtKeyObj &variantType);
    // The descendants of the parent that have placements in their subtree, in pre-order.
    [[nodiscard]] int32_t CollectCatchwords(const ktyKeyObj &type, const cwoKeyObj &parent, ZTObjArr &out);
    // The document's pagination entry in the dialog's catalogue variant; null when none.
    const pagData *FindPagination(const dokKeyObj &document) const;
    // The pages of the catchwords: runs of two or more as "first-last", separated by the
    // enumerator separator; each page once, also when several ranges hold it.
    ZTWString FormatPages(const ZTKeyArr &catchwords, const ZTWString &enumerator, const ZTWString &range) const;
    // Level d of the catchwords numbered in numbers or below one of parents.
    [[nodiscard]] int32_t GenerateLevel(IxStory &out, int32_t level, const ZTKeyArr &numbers, const ZTKeyArr &parents,
                                        bool &emitted, bool &noEntries) const;
    [[nodiscard]] int32_t GenerateLetterLevel(IxStory &out, int32_t level, const ZTKeyArr &numbers,
                                              const ZTKeyArr &parents, bool &emitted, const ZTWString &style,
                                              const ZTWString &pseudoStyle) const;
    // The index from the chosen first level; a single blank when it has no line.
    [[nodiscard]] int32_t GenerateIndexText(IxStory &out) const;
    // Replaces the text of the frame by the index; nothing without a frame.
    [[nodiscard]] int32_t Generate(const IxUIDRef &frame) const;

    // "1-5, 12 - 22 ,30" into the ranges; a number with anything but digits gives 0x60709 and
    // leaves the ranges empty.
    [[nodiscard]] int32_t ParsePageRanges(const ZTWString &text);
    // The catchwords with a page inside the ranges, each once; none without ranges.
    [[nodiscard]] int32_t FilterByPageRanges();
    const ZTKeyArr &GetCatchwordsInRanges() const { return m_inRanges; }
    // The levels below the start: for 0 the height of the whole index, for a catchword 1 for
    // itself and the height of its subtree.
    int32_t CountLevels(int32_t start) const;
    // The collected top-level catchwords in the alphabet's order, a heading "<x>" (key 0) before
    // each run of equal initials.
    [[nodiscard]] int32_t FillStartList(LBArray2 &list) const;

    const ZTObjArr &GetCollectedRows() const { return m_rows; }
    int32_t GetSortInGroup() const { return m_sortInGroup; }

private:
    // The controls' values into the fields the load and the text generation read.
    void TakeControls();
    // The level count for the popup's choice (the whole index for a heading or none).
    [[nodiscard]] int32_t ApplyStartChoice();
    [[nodiscard]] int32_t FillStartPopup();
    bool Checked(const IxCheckBox *box) const;

    IxCheckBox *m_topBox = nullptr, *m_ignoreBox = nullptr, *m_prefixBox = nullptr;
    IxPopup *m_startPopup = nullptr;
    IxEdit *m_enumeratorEdit = nullptr, *m_rangeEdit = nullptr, *m_prefixEdit = nullptr, *m_rangesEdit = nullptr,
           *m_postfixEdit = nullptr;
    IxButton *m_previewButton = nullptr;
    IxListBox *m_grid = nullptr;
    std::unique_ptr<GenerateIndexListData> m_gridData;
    LBArray2 m_styleNames;
    LBArray2 m_startList;
    bool m_dirty = false;
    bool m_created = false;

    // Reads the row's placements and its descendants; appends them when anything was found.
    [[nodiscard]] int32_t CollectRow(const ktyKeyObj &type, const cwoData &row, ZTObjArr &out);
    void RecordPlacement(int32_t catchword, const inxAssData &placement);
    struct Entry {
        ZTWString name;
        int32_t number;
    };
    [[nodiscard]] int32_t Entries(const ZTKeyArr &numbers, const ZTKeyArr &parents, std::vector<Entry> &out) const;
    // The line of the catchwords of one name with its deeper levels; emitted when it has pages or
    // a deeper line.
    [[nodiscard]] int32_t Line(IxStory &out, int32_t level, const ZTWString &name, const ZTKeyArr &numbers,
                               const ZTWString &style, bool &emitted) const;

    DataModelFactory *m_factory;
    ZTObjArr m_rows;
    ZTKeyArr m_refCatchwords, m_refPages;
    ZTKeyArr m_inRanges;
    LBArray2 m_prefixes, m_postfixes;
    ZTObjArr m_paginations;
    LBArray2 m_sortTable;
    int32_t m_sortInGroup = 0;
};

// The dialog's view resource.
const char *GenerateIndexDialogViewResources();
