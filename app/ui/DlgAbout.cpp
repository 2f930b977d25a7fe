#include "app/ui/DlgAbout.h"

#include "app/core/ModVeskLayoutAppVersion.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "app/ui/AttachControls.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxImageView.h"
#include "ix/window/IxStaticText.h"

DlgAbout::DlgAbout(VeskLayoutAppImpl &app) : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_app(app) {}

void DlgAbout::CreateControls() {
    if (AttachControls(
            {new IxImageView(this, view_dlg_about::kPicture), new IxStaticText(this, view_dlg_about::kVersion, -1),
             new IxStaticText(this, view_dlg_about::kServerVersion, -1),
             new IxStaticText(this, view_dlg_about::kRevision, -1), new IxButton(this, GetOkButtonId(), IxMsg::OK)}) !=
        0) {
        // Shown; the box stays open without its contents.
        return;
    }
    m_made = 1;
}

void DlgAbout::InitControls() {
    if (!m_made)
        return;
    ZTWString title;
    if (IxPlugin *plugin = IxPlugin::Get(); plugin && plugin->GetText(kTitleTextId, title) == 0 && !title.IsEmpty())
        SetTitle(title);
    static_cast<IxImageView *>(m_controls.FindControl(view_dlg_about::kPicture))->SetImageId(kPictureId);
    static_cast<IxStaticText *>(m_controls.FindControl(view_dlg_about::kVersion))
        ->SetText(ZTWString(VeskLayoutAppImpl::kVersionText));
    auto *revision = static_cast<IxStaticText *>(m_controls.FindControl(view_dlg_about::kRevision));
    const ZTWString revisionText(kRevisionText);
    revision->SetText(revisionText);
    revision->Show(revisionText.IsEmpty() ? 0 : 1);

    ZTWString server;
    const int32_t rc = GetServerVersion(&m_app, server);
    auto *serverText = static_cast<IxStaticText *>(m_controls.FindControl(view_dlg_about::kServerVersion));
    if (!server.IsEmpty()) {
        ZTWString line(u"Server version: ");
        line.Append(server);
        serverText->SetText(line);
    }
    serverText->Show(server.IsEmpty() ? 0 : 1);
    // After the box is filled: a failed request does not keep the rest from showing.
    if (rc != 0)
        IxErrorAlert(rc);
}

void DlgAbout::OnResize(int32_t width, int32_t height) {
    (void)height;
    if (!m_made)
        return;
    IxControl *picture = m_controls.FindControl(view_dlg_about::kPicture);
    int32_t w = 0, h = 0;
    picture->GetSize(w, h);
    picture->SetSize(width, h);
}

int32_t ShowAboutBox(IModuleApp &app) {
    auto *impl = dynamic_cast<VeskLayoutAppImpl *>(&app);
    if (!impl)
        return 0;
    DlgAbout dialog(*impl);
    return dialog.DoModal();
}
