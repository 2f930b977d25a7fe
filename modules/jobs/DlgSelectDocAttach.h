// The document chooser of the job dialog's attachments: the plain chooser under its own title.
#pragma once

#include "modules/docpalette/DlgSelectDoc.h"

class DlgSelectDocAttach : public DlgSelectDoc {
public:
    static constexpr int32_t kTitleText = 0x604F7;

    explicit DlgSelectDocAttach(IModuleApp *app) : DlgSelectDoc(app, kModePlain, kTitleText) {}
    void InitControls() override;
};
