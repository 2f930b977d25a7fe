// The position numbering dialog: the front database document's elements shown one page range at
// a time in position order, moved up, down or to a typed position. It stores nothing; after OK
// with a change the caller reads the new order of every range and stores it.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTDynArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PosNumber.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class DataModelFactory;
class EleSortData;
class IxEdit;
class IxListBox;
class IxPopup;
class ZTKeyArr;

class DlgPosNumber : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgPosNumber;
    static constexpr int32_t kResourceId = view_pos_number::kView;
    static constexpr int32_t kTitleText = (157 << 16) | 1;
    static constexpr int32_t kUpIcon = 23350;
    static constexpr int32_t kDownIcon = 23355;

    DlgPosNumber();
    ~DlgPosNumber() override;

    // The session whose managers and front document the dialog reads; set before DoModal.
    void SetFactory(DataModelFactory *factory) { m_factory = factory; }

    // Every range's element keys in their new order, range after range; emptied on a failure.
    [[nodiscard]] int32_t GetOrderedElementKeys(ZTKeyArr &keys) const;
    int32_t HasChanges() const { return m_changed; }
    int32_t MayEdit() const { return m_mayEdit; }

    // "first" or "first - last".
    static ZTWString RangeCaption(int32_t first, int32_t last);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgPosNumber"); }

    [[nodiscard]] int32_t FillPageRanges();
    void SelectRange(int32_t index);
    [[nodiscard]] int32_t MoveElement(int32_t from, int32_t to);

private:
    [[nodiscard]] int32_t Init();
    int32_t SelectedRow() const;
    // The edit field's number, -1 without one.
    int32_t TypedPosition() const;
    void ShowPosition(int32_t row);
    void ClearRanges();

    DataModelFactory *m_factory = nullptr;
    IxPopup *m_rangePopup = nullptr;
    IxEdit *m_position = nullptr;
    IxListBox *m_list = nullptr;
    LBArray2 m_rangeEntries;
    // EleSortPageRange items, in document order.
    ZTDynArr m_ranges;
    int32_t m_currentRange = -1;
    EleSortData *m_model = nullptr;
    int32_t m_mayEdit = 0;
    int32_t m_changed = 0;
};
