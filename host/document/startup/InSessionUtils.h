// The document-side managers that the plug-in keeps in the host session: each asks the session's
// service data (0xAD021) and gives the manager it owns; null without session or data.
#pragma once

class IxDocCommandManager;
class IxDocEventManager;
class IxIdleEventManager;
class IxLayoutEventManager;
class IxLimitEventManager;
class IxMarkTextEventManager;
class IxModuleManager;
class IxMsgEventManager;
class IxDocDragManager;
class IxMenuEventManager;
class IxMenuManager;
class IxSelectEventManager;
class IxToolEventManager;
class IxWindowManager;

class InSessionUtils {
public:
    static IxDocEventManager *GetDocEventManager();
    static IxIdleEventManager *GetIdleEventManager();
    static IxLayoutEventManager *GetLayoutEventManager();
    static IxModuleManager *GetModuleManager();
    static IxMsgEventManager *GetMsgEventManager();
    static IxDocCommandManager *GetDocCommandManager();
    static IxMarkTextEventManager *GetMarkTextEventManager();
    static IxLimitEventManager *GetLimitEventManager();

    // The user-interface managers, from the session's UI service data (0xAD032); null without it.
    static IxWindowManager *GetWindowManager();
    static IxDocDragManager *GetDocDragManager();
    static IxMenuManager *GetMenuManager();
    static IxMenuEventManager *GetMenuEventManager();
    static IxSelectEventManager *GetSelectEventManager();
    static IxToolEventManager *GetToolEventManager();
};
