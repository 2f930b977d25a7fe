// The dialog in which one correction is entered or edited: title, description, done and global.
// What may be changed follows the user's correction rights on the front document: the title and
// the done flag need the modify (or create) right, the global flag the global answer of it.
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/Correct.h"
#include "datamodel/kavData.h"
#include "datamodel/korData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class DataModelFactory;
class IxCheckBox;
class IxEdit;
class ZTWConfig;

class DlgCorrect : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgCorrect;
    static constexpr int32_t kResourceId = view_correct::kView;
    static constexpr int32_t kTitleTextId = 0x7F0001;
    // The widest title is one short of korbezc's 80; a description must stay below 2000.
    static constexpr int32_t kMaxTitle = 79;
    static constexpr int32_t kDescriptionLimit = 2000;

    explicit DlgCorrect(DataModelFactory *factory);

    void CreateControls() override;
    void InitControls() override;
    void UpdateControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgCorrect"); }
    // At least 400 x 260, at most 2500 x 1000.
    void GetSizeLimits() override;
    // Title, description and created-by grow with the width, the description with the height;
    // the switches and the buttons keep to the bottom.
    void OnResize(int32_t width, int32_t height) override;

    void GetData(korData &row) const { row = m_row; }
    void SetData(const korData &row) { m_row = row; }
    kavKeyObj GetVariantKey() const { return m_variant; }
    void SetVariantKey(const kavKeyObj &key) { m_variant = key; }
    // Titles the entered one must not repeat; copied.
    [[nodiscard]] int32_t SetUsedTitles(const LBArray2 &titles) { return m_used.CopyFrom(titles); }

    // 1 to 79 characters, none of the used titles, a description below 2000 characters.
    static bool IsValidInput(const ZTWString &title, const ZTWString &description, const LBArray2 &used);
    // The rights on the front document: may modify (create) the correction, may make it global.
    void QueryRights(int32_t &may, int32_t &global) const;

private:
    bool IsNew() const { return m_row.korkeyi == 0; }

    DataModelFactory *m_factory; // not owned
    korData m_row;
    kavKeyObj m_variant;
    LBArray2 m_used;
    IxEdit *m_title = nullptr;
    IxEdit *m_description = nullptr;
    IxEdit *m_createdBy = nullptr;
    IxCheckBox *m_done = nullptr;
    IxCheckBox *m_global = nullptr;
    // The global switch of the settings; -1 while none was read.
    int32_t m_savedGlobal = -1;
};
