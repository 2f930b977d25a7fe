// The Dunka edition's project tree, shown in place of the project tree: project types in work,
// their WTR groups, each group's calendar weeks (sorted by year and week) and the projects of a
// week, all from the edition's VL manager. The controller tells the selected project and keeps
// the selected path in the owner's settings ("dunkaopendoctreectrldata").
#pragma once

#include "base/core/list/ZTNodeTableLoader.h"
#include "base/core/list/ZTObjTreeCtrl.h"

#include <cstdint>

class LBObjArr;
class IModuleApp;
class ZTConfig;
class ZTDataSet2;
class ZTObjHashTable;
class ZTWString;

class DunkaOpenDocTreeLoader : public ZTNodeTableLoader {
public:
    enum : int32_t { kRoot = 2, kProjectType = 3183, kWtrGroup = 4572, kCalendarWeek = 9048, kProject = 3162 };

    // Neither is owned.
    DunkaOpenDocTreeLoader(IModuleApp *app, ZTObjHashTable *nodes);
    ~DunkaOpenDocTreeLoader() override;

    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

    void SetLanguage(int32_t languageKey) { m_language = languageKey; }
    // The documents module's answer whether the user sees only some projects; passed on.
    void SetRestricted(int32_t flag) { m_restricted = flag; }
    void SetSuspended(int32_t flag) { m_suspended = flag; }

private:
    [[nodiscard]] int32_t Fill(const ZTDataSet2 &key, LBObjArr &children);

    IModuleApp *m_app;
    int32_t m_language = 0;
    int32_t m_restricted = 0;
    int32_t m_suspended = 0;
};

class DunkaOpenDocTreeCtrlData : public ZTObjTreeCtrl {
public:
    static constexpr const char *kStateKey = "dunkaopendoctreectrldata";

    DunkaOpenDocTreeCtrlData(ZTObjHashTable *nodes, DunkaOpenDocTreeLoader *loader);
    ~DunkaOpenDocTreeCtrlData() override;

    void Clear();
    // The project and its project type on the selected node's path; 0 when not found.
    void GetSelectionContext(int32_t *projectType, int32_t *project);
    // 1 when exactly one node of the kind is selected; its key is copied.
    [[nodiscard]] int32_t GetSelectedProjectType(ZTDataSet2 &key);
    [[nodiscard]] int32_t GetSelectedWtrGroup(ZTDataSet2 &key);
    [[nodiscard]] int32_t GetSelectedCalendarWeek(ZTDataSet2 &key);
    [[nodiscard]] int32_t GetSelectedProject(ZTDataSet2 &key);

    void LoadState(ZTConfig &config) override;
    void SaveState(ZTConfig &config) override;

private:
    const ZTDataSet2 *SelectedOfKind(int32_t kind);

    DunkaOpenDocTreeLoader *m_dunkaLoader;
};
