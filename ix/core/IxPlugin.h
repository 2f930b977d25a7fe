// The root object of the framework: one exists, made while the plug-in library is loaded (the
// application object derives from it). Its virtual operations are the hooks through which the
// host's start, language, quit and stop events reach the application; the host implementation
// object (IxPluginImpl, made by the host library through IxPluginHostSlot) binds it to the host.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/NonCopyable.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/core/IxPaletteSetConfig.h"

#include <cstdint>
#include "ix/core/IxPluginHost.h"
#include "ix/core/IxLayObjErrHandlerArr.h"

class IxPlugin;
class IxPluginImpl;
class LBArray2;

extern ZTHookSlot<IxPluginHost> IxPluginHostSlot;

class IxPlugin : public zentavia::NonCopyable {
public:
    // The plug-in id of this system.
    static constexpr int32_t PluginId = 0xAD200;

    IxPlugin(int32_t pluginId, const ZTWString &name, const ZTWString &configName);
    // Slot 0.
    ~IxPlugin() override;

    // Slots 1 to 14, in this order; the base answers the defaults.
    [[nodiscard]] virtual int32_t Startup();
    // Fills the feature table, reads the palette-set file into the configuration and has the host
    // palettes built from it.
    [[nodiscard]] virtual int32_t InitVersion();
    // Writes the configuration back to the palette-set file.
    [[nodiscard]] virtual int32_t PrepareQuit();
    [[nodiscard]] virtual int32_t Shutdown();
    [[nodiscard]] virtual int32_t CreatePalettes();
    [[nodiscard]] virtual int32_t StartHook();
    // The three outputs are set to 0.
    [[nodiscard]] virtual int32_t SetLanguage(int32_t uiLanguage, int32_t dataLanguage, int32_t &out1, int32_t &out2,
                                              int32_t &out3);
    [[nodiscard]] virtual int32_t LoadModuleStates();
    [[nodiscard]] virtual int32_t SaveModuleStates();
    virtual void FillFeatureTable(IxPaletteSetConfig &config);
    virtual void Hook11(void *arg);
    // Hands the value to the implementation when there is one.
    virtual void Hook12(int32_t value);
    [[nodiscard]] virtual int32_t GetText(int32_t textId, ZTWString &out);
    virtual int32_t IsInteractive();

    // The global object, or null.
    static IxPlugin *Get();
    IxPluginImpl *GetImpl() const { return m_impl; }

    // 2 without implementation.
    int32_t GetLanguage() const;
    int32_t GetDataLanguage() const;
    // 0 without implementation.
    [[nodiscard]] int32_t SetDataLanguage(int32_t language);
    // The interface language (2 German, 3 English, 4 French): kept by the implementation, and
    // every open window of the plug-in refreshes its texts; 0 (also without implementation).
    [[nodiscard]] int32_t SetUILanguage(int32_t language);
    // 2 without implementation.
    int32_t GetUILanguage() const;
    void GetImplementations(LBArray2 &out) const;
    // 0x7FFF without implementation.
    int16_t IsImplEnabled(int32_t id) const;
    void SetImplEnabled(int32_t id, int16_t enable);

    // The plug-in id given at construction; 0 once no plug-in object exists.
    static int32_t GetPluginId();
    // The session's host kind (1 host, 2 XPress-style, 0 before start-up set it): the kind
    // that new layout-object handles get. Start-up sets IxSessionSettings::hostKind.
    static int32_t GetHostType();
    const ZTWString &GetName() const { return m_name; }
    const ZTWString &GetConfigName() const { return m_configName; }
    IxPaletteSetConfig &GetPaletteSetConfig() { return m_paletteSet; }
    // A new palette set from the settings: copied into the plug-in's own, handed to the hook of
    // slot 11, written to the palette-set file at once and the host palettes made from it. The
    // file's error, else the host palettes'.
    [[nodiscard]] int32_t SetPaletteSet(const IxPaletteSetConfig &set);

    // The handler of the key object, made at the first request; null for a null key or when none
    // could be made.
    IxLayObjErrHandler *GetLayObjErrHandler(const IxUIDRef &key);

private:
    ZTWString m_name;
    ZTWString m_configName;
    IxLayObjErrHandlerArr m_errHandlers;
    IxUIDRefList m_handlerKeys;
    IxPaletteSetConfig m_paletteSet;
    IxPluginImpl *m_impl = nullptr;
};
