/*
 * Runs the host's folder dialog and hands a single picked folder to the inherited SetFile, which
 * fills file and path together.
 */
#include "host/core/CSFolderChooser.h"

#include <vector>

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDFile.h"

CSFolderChooser::CSFolderChooser() : m_title("Choose a Folder") {}

void CSFolderChooser::SetTitle(const PMString &title) {
    m_title = title;
    m_title.Translate();
}

void CSFolderChooser::Choose() {
    // Cleared before anything can fail, so a missing dialog, a false return or several folders all
    // read as not chosen.
    SetChosen(0);
    HostInterfacePtr<IOpenFileDialog> dialog(CreateHostObject(hostid::kClass_E1C, IOpenFileDialog::kDefaultIID));
    if (!dialog)
        return;
    std::vector<IDFile> files;
    // Two or more folders are no choice.
    if (dialog->ShowFolderDialog(nullptr, files, 0, 0, m_title) && files.size() == 1) {
        SetFile(files.front());
        SetChosen(1);
    }
}
