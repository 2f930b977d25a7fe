// The "About" box: the picture, the program's version and revision, and the server's version
// when the version service answers.
#pragma once

#include "data/views/DlgAbout.h"
#include "ix/window/IxDialog.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class IModuleApp;
class VeskLayoutAppImpl;

class DlgAbout : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgAbout;
    static constexpr int32_t kResourceId = view_dlg_about::kView;
    static constexpr int32_t kTitleTextId = (262 << 16) | 10;
    static constexpr int32_t kPictureId = 29992;
    static constexpr const char16_t *kRevisionText = u"Revision: 13 (10-06-04)";

    explicit DlgAbout(VeskLayoutAppImpl &app);

    void CreateControls() override;
    void InitControls() override;
    void OnResize(int32_t width, int32_t height) override;

private:
    VeskLayoutAppImpl &m_app;
    int32_t m_made = 0;
};

// The menu's "About" box for the application, run modally; 0 for an application of another kind.
[[nodiscard]] int32_t ShowAboutBox(IModuleApp &app);
