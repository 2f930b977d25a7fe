// The application menu's recent-documents list: its submenu, opening an entry, clearing the list
// and putting a document at its front.
#include "app/contracts/DocParam.h"
#include "app/contracts/IModDoku.h"
#include "app/contracts/IModDokuUI.h"
#include "app/core/AppMenuEventReceiver.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/core/RecentFiles.h"
#include "app/core/VeskLayoutApp.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <vector>

namespace app_menu_event_receiver_recent {

// The accepted entries' jobs and names, in list order, with each one's index in the list.
struct Accepted {
    size_t index;
    DocParam job;
    std::string name;
};

std::vector<Accepted> AcceptedEntries(const std::vector<std::string> &entries) {
    std::vector<Accepted> accepted;
    for (size_t i = 0; i < entries.size(); ++i) {
        Accepted entry{i, DocParam(), std::string()};
        if (ParseRecentFileEntry(entries[i], entry.name, entry.job))
            accepted.push_back(std::move(entry));
    }
    return accepted;
}

} // namespace app_menu_event_receiver_recent

using app_menu_event_receiver_recent::AcceptedEntries;

std::string AppMenuEventReceiver::RecentFilesDatabase() const {
    return ::RecentFilesDatabase(m_app ? m_app->GetDataModelFactory() : nullptr);
}

void AppMenuEventReceiver::BuildRecentItems(int32_t placed) {
    // Logged out the list stays as the last build left it; its items are out of the menu.
    if (!placed)
        return;
    m_recentFilled = 0;
    std::vector<std::string> entries;
    ConfigW *ini = m_app ? m_app->GetConfig() : nullptr;
    if (ReadRecentFiles(ini, kRecentFilesPrefix, RecentFilesDatabase().c_str(), entries) != 0 || entries.empty())
        return;
    m_recentMenu.SetParent(GetTextById((kTextBlock << 16) | 15), &m_root);
    const int32_t idle = m_app->IsBusy() ? 0 : 1;
    DocumentRightsMgr rights(m_app->GetDataModelFactory());
    for (const auto &entry : AcceptedEntries(entries)) {
        if (m_recentFilled >= kRecentItemCount)
            break;
        ZTWString text(u"&");
        text.Append(ZTStringToWide(std::to_string(m_recentFilled + 1).c_str(), 0));
        text.Append(ZTWString(u" "));
        text.Append(ZTStringToWide(entry.name.c_str(), 0));
        IxMenuItem &item = m_recentItems[m_recentFilled++];
        item.SetMenu(&m_recentMenu);
        item.SetTexts(text, text, ZTWString());
        // A file the user may no longer open stays listed, greyed.
        const int32_t enabled =
            idle && rights.MayOpenDocumentVariant(dvfKeyObj(entry.job._nDvfKey)) ? 1 : 0;
        item.SetEnabled(enabled);
    }
    if (m_recentFilled == 0)
        return;
    m_recentSeparator.SetMenu(&m_recentMenu);
    m_recentSeparator.SetTexts(ZTWString(u":-"), ZTWString(u":-"), ZTWString());
    const ZTWString clear = GetTextById((kTextBlock << 16) | 16);
    m_clearRecent.SetMenu(&m_recentMenu);
    m_clearRecent.SetTexts(clear, clear, ZTWString());
    m_clearRecent.SetEnabled(1);
}

int32_t AppMenuEventReceiver::IsRecentDocumentAction(int32_t actionId) const {
    for (int32_t i = 0; i < m_recentFilled; ++i)
        if (m_recentItems[i].GetActionId() == actionId)
            return 1;
    return 0;
}

int32_t AppMenuEventReceiver::RunRecentAction(int32_t actionId) {
    if (IsRecentDocumentAction(actionId)) {
        OnOpenRecentDocument(actionId);
        return 1;
    }
    if (m_recentFilled > 0 && m_clearRecent.GetActionId() == actionId) {
        OnClearRecentDocuments();
        return 1;
    }
    return 0;
}

void AppMenuEventReceiver::OnOpenRecentDocument(int32_t actionId) {
    int32_t chosen = -1;
    for (int32_t i = 0; i < m_recentFilled && chosen < 0; ++i)
        if (m_recentItems[i].GetActionId() == actionId)
            chosen = i;
    ModDokuUIPtr documentsUi;
    ModDokuPtr documents;
    if (chosen < 0 || !m_app || !documentsUi || !documents)
        return;
    ConfigW *ini = m_app->GetConfig();
    const std::string database = RecentFilesDatabase();
    std::vector<std::string> entries;
    if (ReadRecentFiles(ini, kRecentFilesPrefix, database.c_str(), entries) != 0)
        return;
    std::vector<app_menu_event_receiver_recent::Accepted> accepted = AcceptedEntries(entries);
    if (static_cast<size_t>(chosen) >= accepted.size())
        return;
    const app_menu_event_receiver_recent::Accepted &entry = accepted[static_cast<size_t>(chosen)];
    int32_t noLock = 0;
    int32_t alreadyLoaded = 0;
    if (const int32_t rc = documents->LockDocumentVariant(dvfKeyObj(entry.job._nDvfKey), noLock, alreadyLoaded, 0)) {
        IxErrorAlert(rc);
        return;
    }
    if (const int32_t rc = documentsUi->OpenDocument(entry.job)) {
        IxErrorAlert(rc);
        // The entry goes at the next build.
        entries[entry.index].clear();
        if (const int32_t written = WriteRecentFiles(ini, kRecentFilesPrefix, database.c_str(), entries))
            IxErrorAlert(written);
        return;
    }
    AddRecentDocument(entry.job);
}

void AppMenuEventReceiver::OnClearRecentDocuments() {
    ConfigW *ini = m_app ? m_app->GetConfig() : nullptr;
    if (const int32_t rc = ClearRecentFiles(ini, kRecentFilesPrefix, RecentFilesDatabase().c_str()))
        IxErrorAlert(rc);
}

void AppMenuEventReceiver::AddRecentDocument(const DocParam &job) {
    if (!m_app)
        return;
    if (const int32_t rc = AddRecentFile(m_app->GetConfig(), m_app->GetDataModelFactory(), kRecentFilesPrefix, job))
        IxErrorAlert(rc);
}
