// Lets the user replace a local image file placed in a document by an asset of the image
// database: the candidate assets found for the file, the file name and the search patterns, and a
// preview of the one asset selected. The caller takes the chosen key only after OK with exactly
// one key selected.
#pragma once

#include "app/ui/SelectListBoxData.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "data/views/DlgSelectReplaceVeskAsset.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxImageView;
class IxListBox;
class IxStaticText;
class LBArray2;

class DlgSelectReplaceVeskAsset : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSelectReplaceVeskAsset;
    static constexpr int32_t kResourceId = view_dlg_select_replace_vesk_asset::kView;
    static constexpr int32_t kTextBlock = 281;
    static constexpr int32_t kTitleTextId = (kTextBlock << 16) | 1;
    // "Image file: " and "Search pattern(s): ", each followed by its value.
    static constexpr int32_t kFileNameLabelId = (kTextBlock << 16) | 2;
    static constexpr int32_t kPatternLabelId = (kTextBlock << 16) | 3;
    static constexpr int32_t kAssetColumnTextId = 0x60053;
    static constexpr int32_t kItemTextId = 0x60733;
    static constexpr int32_t kItemsTextId = 0x60734;
    // The host lays out the buttons of tag 10 as the dialog's button row.
    static constexpr int32_t kButtonTag = 10;

    DlgSelectReplaceVeskAsset();
    ~DlgSelectReplaceVeskAsset() override;

    // Candidates are (asset key, display text); the patterns come as one text, each quoted. 0 or
    // the list's error.
    [[nodiscard]] int32_t Setup(const LBArray2 &candidates, const ZTKeyArr &preselected, const ZTWString &fileName,
                                const ZTWString &patterns);
    [[nodiscard]] int32_t GetSelectedKeys(ZTKeyArr &keys) const { return keys.CopyFrom(m_selectedKeys); }
    // What the preview shows now; empty when not exactly one asset is selected.
    const ZTBitMapRef &GetShownPreview() const { return m_shown; }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;
    void OnActivate() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgSelectReplaceVeskAsset"); }

private:
    // The preview of the one selected asset through the pictures module, else the empty picture.
    void ShowPreview();
    void ShowBitmap(ZTBitMapRef &bitmap);

    ZTKeyArr m_selectedKeys;
    ZTWString m_fileName;
    ZTWString m_patterns;
    SelectListBoxData m_model;
    // The empty picture, shown while not exactly one asset is selected.
    ZTBitMapRef m_empty;
    // The reference the preview holds; released when it changes and at the end.
    ZTBitMapRef m_shown;
    IxListBox *m_list = nullptr;
    IxStaticText *m_fileNameText = nullptr;
    IxStaticText *m_patternText = nullptr;
    IxImageView *m_preview = nullptr;
};

// The dialog's view resource, for the plug-in's resources.
const char *ReplaceAssetViewResources();
