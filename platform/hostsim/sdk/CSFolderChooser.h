// The host's folder chooser. There is no screen: the answer at the front of the test's chooser
// queue is the user's (platform/hostsim/ui/Choosers.h); an empty queue is a fault of the test.
#pragma once

#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"

class CSFolderChooser {
public:
    CSFolderChooser() = default;
    // The folder the chooser opens on.
    void SetFolder(const IDFile &folder) { fStart = folder; }
    void SetTitle(const PMString &title) { fTitle = title; }
    // True when the user chose a folder (its path may be empty), false when the user cancelled.
    bool16 ShowDialog();
    IDFile GetIDFile() const { return fChosen; }
    // The chosen folder's path, empty after a cancel.
    PMString GetPath() const;

private:
    IDFile fStart;
    PMString fTitle;
    IDFile fChosen;
};
