// The user's choice of one folder in the host's folder dialog.
#pragma once

#include "host/core/CSFileUtils.h"
#include "platform/hostsim/sdk/PMString.h"

class CSFolderChooser : public CSFileUtils {
public:
    CSFolderChooser();

    // Stores the title, in the user-interface language.
    void SetTitle(const PMString &title);
    const PMString &GetTitle() const { return m_title; }
    // Shows the folder dialog. Afterwards the chosen flag says whether exactly one folder was
    // chosen; the path and file hold it then, else they keep what they held.
    void Choose();

private:
    PMString m_title;
};
