// The modal "Insert table" dialog: how the records of a table without stored format are
// arranged (wrapped or joined, and how many), what separates the columns of a text table and
// which headline it gets. The insert road hands in the figures of a trial build and reads the
// answers back after the dialog closed.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/TableInsert.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxCheckBox;
class IxEdit;
class IxImageButton;
class IxPopup;
class IxStaticText;

class DlgTableInsert : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgTableInsert;
    static constexpr int32_t kResourceId = view_table_insert::kView;
    static constexpr int32_t kTitleTextId = 0x810001;

    // Arrangement keys and the count keys with a meaning of their own.
    static constexpr int32_t kWrap = 0;
    static constexpr int32_t kJoin = 1;
    static constexpr int32_t kWrapNone = 1;
    static constexpr int32_t kJoinAll = 0;
    static constexpr int32_t kJoinAllWithoutParagraph = 0x10000000;
    static constexpr int32_t kSecondDirection = 0x10000;
    static constexpr int32_t kPictureFirstDirection = 23320;
    static constexpr int32_t kPictureSecondDirection = 23325;

    DlgTableInsert(int32_t tableObject, int32_t longestRun, int32_t columnGroups, int32_t tabStopsPossible,
                   int32_t headlineOffered, int32_t headlineIsColumn, int32_t flatList);

    // (text, key) entries of the headline popup; set before the dialog runs.
    LBArray2 headlines;

    // Read after the dialog closed; Cancel leaves all but ok as they were.
    int32_t ok = 0;
    int32_t arrangement = 0;
    int32_t headlineKey = 0;
    ZTWString delimiter;
    double thickness = 0;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;

    // The count entries of an arrangement, in popup order, with the numbers written in decimal;
    // 0 or the error of a full memory.
    [[nodiscard]] static int32_t CountEntries(int32_t arrangementKey, int32_t columnGroups, int32_t longestRun,
                                              int32_t flatList, LBArray2 &out);
    // The arrangement word of a chosen count key: the direction flag goes only on a join of more
    // than one record.
    static int32_t GetArrangementWord(int32_t countKey, int32_t secondDirection);

private:
    void FillCount();
    void UpdateHeadlineControls();
    void UpdateDelimiterControls();
    void CountChanged();
    int32_t SelectedKey(const IxPopup *popup, const LBArray2 &items) const;
    int32_t VerticalLinesCount() const;

    const int32_t m_tableObject;
    const int32_t m_longestRun;
    const int32_t m_columnGroups;
    const int32_t m_tabStopsPossible;
    const int32_t m_headlineOffered;
    const int32_t m_headlineIsColumn;
    const int32_t m_flatList;
    int32_t m_secondDirection = 0;
    LBArray2 m_arrangements;
    LBArray2 m_counts;
    LBArray2 m_headlineItems;
    IxEdit *m_delimiter = nullptr;
    IxEdit *m_thickness = nullptr;
    IxCheckBox *m_tabStops = nullptr;
    IxCheckBox *m_verticalLines = nullptr;
    IxStaticText *m_headlineLabel = nullptr;
    IxPopup *m_arrangement = nullptr;
    IxPopup *m_count = nullptr;
    IxImageButton *m_direction = nullptr;
    IxPopup *m_headline = nullptr;
    bool m_ready = false;
};
