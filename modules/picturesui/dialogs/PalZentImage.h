// The General tab of the asset dialog: name, information, who made and changed the asset and
// when, validity dates, asset type, keywords, file name and the yes/no properties, over the
// dialog's working row. Which fields take input follows the dialog's mode and the user's rights.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalZentImage.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class bldData;
class IxButton;
class IxCheckBox;
class IxEdit;
class IxPopup;
class IxStaticText;
class ZentPictCon2;

class ZTDatum;

namespace vesk::modPict {

class DlgZentImage;

// A date field's text ("%d.%m.%Y", empty for no date) and the date read back from it (no date
// for a text that is none).
ZTWString DateFieldText(const ZTDatum &date);
ZTDatum ParsedDateField(const ZTWString &text);

class PalZentImage : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalZentImage;
    static constexpr int32_t kResourceId = view_pal_zent_image::kView;
    static constexpr int32_t kTitleText = 0x6C0028;
    // The yes/no popups in the order of their columns: Layout, Placeholder, Color Corrected,
    // Black/White, Don't use, Locked, Used (never shown), Visible for all.
    static constexpr int32_t kYesNoCount = 8;
    static constexpr int32_t kYesNo[kYesNoCount] = {
        view_pal_zent_image::kLayoutPopup,         view_pal_zent_image::kPlaceholderPopup,
        view_pal_zent_image::kColorCorrectedPopup, view_pal_zent_image::kBlackWhitePopup,
        view_pal_zent_image::kDonTUsePopup,        view_pal_zent_image::kLockedPopup,
        view_pal_zent_image::kUsedPopup,           view_pal_zent_image::kVisibleForAllPopup};
    static constexpr int32_t kNameLimit = 250;

    PalZentImage(DlgZentImage &dialog, bldData &row);
    ~PalZentImage() override;
    PalZentImage(const PalZentImage &) = delete;
    PalZentImage &operator=(const PalZentImage &) = delete;

    void SetContext(ZentPictCon2 *connector, int32_t mode, int32_t imageKey);
    // The asset's keywords: their words read in the keyword language (else in language 0), shown
    // in word order; a key without a row is dropped.
    [[nodiscard]] int32_t LoadKeywords(const ZTKeyArr &keys);
    void SetUseForOthers(int32_t flag) { m_useForOthers = flag; }
    void SetForcedSynchronous(int32_t flag) { m_forcedSynchronous = flag; }
    int32_t GetUseForOthers() const { return m_useForOthers; }
    int32_t GetSynchronous() const { return m_synchronous; }
    // The keywords' keys, each once; emptied, with the code, when they cannot be copied.
    [[nodiscard]] int32_t GetKeywordKeys(ZTKeyArr &out) const;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    ZTWString GetClassName() override { return ZTWString(u"PalZentImage"); }

    // The controls into the working row; always 0.
    [[nodiscard]] int32_t StoreToRow();
    // Edit: the asset and, when they changed, its keywords saved; import and copies: the row,
    // the workflow and the keywords handed to the connector for the next new asset (and, for a
    // copy, the row the copy gets), the import's choices taken; viewing writes nothing.
    [[nodiscard]] int32_t Commit();
    [[nodiscard]] int32_t IsNameValid() const;
    [[nodiscard]] int32_t CheckNameCharacters(int32_t showMessage) const;
    int32_t GetAssetType() const;
    bool Ready() const { return m_name != nullptr; }

private:
    // The first failure of reading what the row's asset type stands for; the controls are filled
    // all the same.
    [[nodiscard]] int32_t FillControls();
    // A new asset type: keywords of other asset types are dropped, then the dialog's other tabs
    // follow.
    [[nodiscard]] int32_t OnAssetTypeChanged();
    // The lists the tab offers: asset types, project types and the user fields' selection lists.
    [[nodiscard]] int32_t LoadLists();
    // The offered asset types the mode and the user's rights allow.
    [[nodiscard]] int32_t FilterAssetTypes();
    void CheckDateField(int32_t widgetId);
    IxEdit *Edit(int32_t widgetId) const;

    DlgZentImage &m_dialog;
    bldData &m_row;
    ZentPictCon2 *m_connector = nullptr;
    int32_t m_mode = 1;
    int32_t m_imageKey = 0;
    int32_t m_useForOthers = 1;
    int32_t m_synchronous = 0;
    int32_t m_forcedSynchronous = 0;
    int32_t m_typeRight = 1;
    int32_t m_visibleShown = 1;
    ZTKeyArr m_keywordKeys;
    ZTWString m_keywordText;
    ZTWString m_keywordTextLoaded;
    int32_t m_keywordsChosen = 0; // the keywords dialog was confirmed
    [[nodiscard]] int32_t ChooseKeywords();
    LBArray2 m_assetTypes;
    LBArray2 m_projectTypes; // every project type's name in the current language, by name
    int32_t m_language = 0;
    int32_t m_keptType = 0; // the asset's own type when the list does not offer it
    IxEdit *m_name = nullptr;
    IxEdit *m_edits[10] = {};
    IxPopup *m_assetType = nullptr;
    IxCheckBox *m_useBox = nullptr;
    IxCheckBox *m_syncBox = nullptr;
    IxStaticText *m_yesNoLabels[kYesNoCount] = {};
    IxPopup *m_yesNo[kYesNoCount] = {};
    IxButton *m_keywordButton = nullptr;
};

} // namespace vesk::modPict
