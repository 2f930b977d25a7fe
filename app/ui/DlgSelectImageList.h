// Lets the user pick images from a thumbnail list: one image or several. The keys of the chosen
// images are the result.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/DlgSelectImageList.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxImageList;
class IxStaticText;
class ZTImageListData;

class DlgSelectImageList : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSelectImageList;
    static constexpr int32_t kResourceId = view_dlg_select_image_list::kView;
    // Flags: exactly one image.
    static constexpr int32_t kSingleImage = 0x1;

    explicit DlgSelectImageList(int32_t titleTextId);
    ~DlgSelectImageList() override;

    // The source is the caller's and must outlive the dialog's run.
    void Setup(ZTImageListData *source, int32_t flags, const ZTWString &infoText);
    [[nodiscard]] int32_t GetSelectedKeys(ZTKeyArr &keys) const { return keys.CopyFrom(m_selectedKeys); }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgSelectImageList"); }

private:
    void ReadSelection();

    ZTImageListData *m_source = nullptr;
    ZTKeyArr m_selectedKeys;
    int32_t m_flags = 0;
    ZTWString m_infoText;
    IxStaticText *m_info = nullptr;
    IxImageList *m_list = nullptr;
};
