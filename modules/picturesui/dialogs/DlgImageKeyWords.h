// The keywords of one asset chosen from those offered for an asset type in the dialog's language:
// moved between the offered and the chosen list, handed back on OK. Nothing is written here.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "data/views/ImageKeyWords.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "modules/picturesui/dialogs/ImageKeywordChoice.h"

#include <cstdint>
#include <memory>
#include <vector>

class DataModelFactory;
class IxButton;
class IxListBox;
class IxPopup;
class MCVarData2;

namespace vesk::modPict {

class DlgImageKeyWords : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgImageKeyWords;
    static constexpr int32_t kResourceId = view_image_key_words::kView;
    static constexpr int32_t kTitleText = 0x6D0001;
    static constexpr int32_t kMoveEvent = 5;

    DlgImageKeyWords();
    ~DlgImageKeyWords() override;
    DlgImageKeyWords(const DlgImageKeyWords &) = delete;
    DlgImageKeyWords &operator=(const DlgImageKeyWords &) = delete;

    // The asset's keywords resolved against the offer of the filter, in the language or without
    // one. The first failure.
    [[nodiscard]] int32_t Setup(DataModelFactory *factory, const ZTKeyArr &current, const LBArray2 &projectTypes,
                                int32_t projectType, int32_t language, int32_t filter, int32_t assetType);
    // The chosen keywords' keys in order, and their words joined with ", ".
    [[nodiscard]] int32_t GetChosenKeywords(ZTKeyArr &keys, ZTWString &words) const;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgImageKeyWords"); }

private:
    // The asset's own type alone, else the types assigned to the project type (all of them for
    // a project type with none), named in the current language.
    [[nodiscard]] int32_t ListAssetTypes();
    [[nodiscard]] int32_t LoadAssetTypes();
    [[nodiscard]] int32_t LoadOffered();
    [[nodiscard]] int32_t Refill();
    [[nodiscard]] int32_t WordOf(const KeywordPair &pair, ZTWString &word) const;
    [[nodiscard]] int32_t SelectedKey(IxListBox *list, MCVarData2 *model) const;

    DataModelFactory *m_factory = nullptr;
    LBArray2 m_projectTypes, m_assetTypes;
    int32_t m_projectType = 0, m_language = 0, m_filter = 0, m_assetTypeOfAsset = 0;
    std::vector<OfferedKeyword> m_offered;
    std::unique_ptr<ImageKeywordChoice> m_choice;
    IxPopup *m_projectPopup = nullptr;
    IxPopup *m_assetPopup = nullptr;
    IxListBox *m_offeredList = nullptr;
    IxListBox *m_chosenList = nullptr;
    IxButton *m_chooseButton = nullptr;
    IxButton *m_dropButton = nullptr;
    IxButton *m_ok = nullptr;
    IxButton *m_cancel = nullptr;
    MCVarData2 *m_offeredModel = nullptr;
    MCVarData2 *m_chosenModel = nullptr;
};

} // namespace vesk::modPict
