// The host side of the framework's plug-in object: it makes the host plug-in object that
// GetPlugIn answers, keeps the names and ids of the host implementations, the interface and data
// languages and the dynamic action ids, and carries the start, language, window and stop steps
// that the host's start-up service runs.
#pragma once

#include <cstdint>

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "ix/core/IxPlugin.h"

class IxPlugin;
class InPlugin;
class ZTBuffer;
class ZTWPath;

class IxPluginImpl {
public:
    // Registers the host implementations' names and makes the host plug-in object.
    IxPluginImpl(uint32_t pluginId, IxPlugin *plugin);
    IxPluginImpl(const IxPluginImpl &) = delete;
    IxPluginImpl &operator=(const IxPluginImpl &) = delete;
    virtual ~IxPluginImpl();
    // The file the host loaded the plug-in from; cleared when the host does not know it.
    virtual void GetPluginPath(ZTWPath &path);

    // The layout model this host implementation works with: the host's own (1).
    int32_t GetHostType() const { return 1; }

    // The start and stop steps; each answers the plug-in's result (0 without plug-in). Start
    // first makes the host kind the session's, before the application makes handles.
    int32_t Start();
    int32_t StartHook();
    int32_t SetLanguage(int32_t interfaceLanguage, int32_t dataLanguage);
    int32_t InitWindows();
    int32_t Stop();
    int32_t InitVersion();
    int32_t PrepareQuit();
    // Asks the host application to quit through its own quit path, whose receivers may refuse:
    // 1 when it will quit, 0 when refused or the host offers no quit. With failed set the
    // application ends with a failure status.
    int32_t QuitApplication(int32_t failed = 0);

    int32_t SetDataLanguage(int32_t language);
    // Keeps the interface language and has every window of the plug-in refresh its texts; 0.
    int32_t SetUILanguage(int32_t language);
    int32_t GetLanguage() const { return m_interfaceLanguage; }
    int32_t GetDataLanguage() const { return m_dataLanguage; }

    // Every registered implementation, the services first, each group in registration order.
    void GetImplementations(LBArray2 &out) const;
    int16_t IsImplEnabled(int32_t id) const;
    // Switching off a widget implementation asks the user first.
    void SetImplEnabled(int32_t id, int16_t enable);

    // Host action ids made at run time: released ids first, oldest first.
    uint32_t AllocateDynamicId();
    void ReleaseDynamicId(uint32_t id);

    IxPlugin *GetPlugin() const { return m_plugin; }

    // The plug-in id given to the constructor; 0 while no implementation exists.
    static uint32_t GetPluginId();
    // The host plug-in object, or null.
    static InPlugin *GetHostPlugIn();
    // The framework's shared scratch buffer: made by Start, deleted by Stop.
    static ZTBuffer *GetSharedBuffer();
    // The language of a host user-interface locale id.
    static int32_t LanguageOfLocale(int16_t userInterfaceId);

private:
    void AddService(int32_t id, const char16_t *name);
    void AddWidget(int32_t id, const char16_t *name);

    IxPlugin *m_plugin;
    int32_t m_interfaceLanguage = 2;
    int32_t m_dataLanguage = 2;
    ZTKeyArr m_freeIds;
    uint32_t m_nextDynamicId = 0x14ED00;
    LBArray2 m_services;
    LBArray2 m_widgets;
    ZTKeyArr m_disabled;
};

// What the framework's plug-in object asks of its implementation (the start-up table fills
// IxPluginHostSlot with it).
IxPluginHost IxPluginImplRoutines();
