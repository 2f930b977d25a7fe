/*
 * Keeps the plug-in's session-wide state and passes calls on to a host implementation reached
 * through a slot of function pointers. The constructor registers the object in the session
 * settings, then asks the slot for the implementation. Language and implementation calls are
 * forwarded when both the implementation and the slot's function exist; otherwise a fixed value is
 * answered or nothing happens. The palette set is loaded and saved through a second slot.
 */
#include "ix/core/IxPlugin.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxPaletteSetFile.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"

#include <new>

// Initialised at compile time, so a slot filled by another file's static initialiser is not
// overwritten afterwards.
constinit ZTHookSlot<IxPluginHost> IxPluginHostSlot("IxPluginHostSlot");
constinit ZTHookSlot<IxPaletteSetFile> IxPaletteSetFileSlot("IxPaletteSetFileSlot");

// Each handler leaves the list before it is deleted, so the list never holds a dangling pointer.
void IxLayObjErrHandlerArr::DeleteHandlers() {
    while (GetCount() > 0)
        delete static_cast<IxLayObjErrHandler *>(RemoveAt(GetCount() - 1));
}

IxPlugin::IxPlugin(int32_t pluginId, const ZTWString &name, const ZTWString &configName)
    : m_name(name), m_configName(configName) {
    // Registered before create runs, so Get and GetPluginId already answer for this object if the
    // host calls back; m_impl is still null then.
    IxSettings().plugin = this;
    IxSettings().pluginId = pluginId;
    if (IxPluginImpl * (*create)(int32_t, IxPlugin *) = IxPluginHostSlot.Get().create)
        m_impl = create(pluginId, this);
}

IxPlugin::~IxPlugin() {
    if (IxPluginImpl *impl = m_impl) {
        // Cleared before destroy, so a call that comes back meanwhile finds no implementation and
        // gets the default answer.
        m_impl = nullptr;
        if (IxPluginHostSlot.Get().destroy)
            IxPluginHostSlot.Get().destroy(impl);
    }
    m_name.Empty();
    m_errHandlers.DeleteHandlers();
    m_handlerKeys.SetSize(0);
    ZTDiscard(m_paletteSet.Clear(), "clearing before a copy or a destructor cannot fail");
    // Only the registered object clears the entry; if a later one has taken its place, that one
    // stays registered.
    if (IxSettings().plugin == this) {
        IxSettings().plugin = nullptr;
        IxSettings().pluginId = 0;
    }
}

int32_t IxPlugin::Startup() {
    return 0;
}

int32_t IxPlugin::InitVersion() {
    // The order matters: the modules' features are the base the file is read over, and the
    // palettes are built from the result.
    FillFeatureTable(m_paletteSet);
    // A missing or unreadable file leaves the configuration as the modules built it.
    if (IxPaletteSetFileSlot.Get().read)
        ZTDiscard(IxPaletteSetFileSlot.Get().read(m_configName, m_paletteSet),
                  "a missing or unreadable file leaves the modules' configuration");
    // Palettes made after the host's panels (the modules' late start) get theirs as the set allows.
    if (IxPaletteSetFileSlot.Get().createPalettes)
        ZTDiscard(IxPaletteSetFileSlot.Get().createPalettes(m_paletteSet),
                  "a palette without a host panel stays hidden; the start goes on");
    return 0;
}

int32_t IxPlugin::PrepareQuit() {
    if (IxPaletteSetFileSlot.Get().write)
        ZTDiscard(IxPaletteSetFileSlot.Get().write(m_configName, m_paletteSet),
                  "quitting goes on even when the configuration cannot be saved");
    return 0;
}

int32_t IxPlugin::Shutdown() {
    return 0;
}

int32_t IxPlugin::CreatePalettes() {
    return 0;
}

int32_t IxPlugin::StartHook() {
    return 0;
}

int32_t IxPlugin::SetLanguage(int32_t, int32_t, int32_t &out1, int32_t &out2, int32_t &out3) {
    out1 = 0;
    out2 = 0;
    out3 = 0;
    return 0;
}

int32_t IxPlugin::LoadModuleStates() {
    return 0;
}

int32_t IxPlugin::SaveModuleStates() {
    return 0;
}

void IxPlugin::FillFeatureTable(IxPaletteSetConfig &) {}

void IxPlugin::Hook11(void *) {}

void IxPlugin::Hook12(int32_t value) {
    if (m_impl && IxPluginHostSlot.Get().takeValue)
        IxPluginHostSlot.Get().takeValue(m_impl, value);
}

int32_t IxPlugin::GetText(int32_t, ZTWString &) {
    return 0;
}

int32_t IxPlugin::IsInteractive() {
    return 1;
}

IxPlugin *IxPlugin::Get() {
    return IxSettings().plugin;
}

int32_t IxPlugin::GetLanguage() const {
    const IxPluginHost &host = IxPluginHostSlot.Get();
    return m_impl && host.getLanguage ? host.getLanguage(m_impl) : 2;
}

int32_t IxPlugin::GetDataLanguage() const {
    const IxPluginHost &host = IxPluginHostSlot.Get();
    return m_impl && host.getDataLanguage ? host.getDataLanguage(m_impl) : 2;
}

int32_t IxPlugin::SetUILanguage(int32_t language) {
    const IxPluginHost &host = IxPluginHostSlot.Get();
    return m_impl && host.setUILanguage ? host.setUILanguage(m_impl, language) : 0;
}

int32_t IxPlugin::GetUILanguage() const {
    return GetLanguage();
}

int32_t IxPlugin::SetDataLanguage(int32_t language) {
    const IxPluginHost &host = IxPluginHostSlot.Get();
    return m_impl && host.setDataLanguage ? host.setDataLanguage(m_impl, language) : 0;
}

void IxPlugin::GetImplementations(LBArray2 &out) const {
    const IxPluginHost &host = IxPluginHostSlot.Get();
    if (m_impl && host.getImplementations)
        host.getImplementations(m_impl, out);
}

int16_t IxPlugin::IsImplEnabled(int32_t id) const {
    const IxPluginHost &host = IxPluginHostSlot.Get();
    // 0x7FFF is nonzero, so a plain truth test takes it as enabled.
    return m_impl && host.isImplEnabled ? host.isImplEnabled(m_impl, id) : int16_t(0x7FFF);
}

void IxPlugin::SetImplEnabled(int32_t id, int16_t enable) {
    const IxPluginHost &host = IxPluginHostSlot.Get();
    if (m_impl && host.setImplEnabled)
        host.setImplEnabled(m_impl, id, enable);
}

int32_t IxPlugin::GetPluginId() {
    return IxSettings().pluginId;
}

// The value lives in the session's settings, which the handles read below this library.
int32_t IxPlugin::GetHostType() {
    return IxHostKind::GetCurrent();
}

IxLayObjErrHandler *IxPlugin::GetLayObjErrHandler(const IxUIDRef &key) {
    if (key.IsNull())
        return nullptr;
    // Keys and handlers are parallel lists: the key at index i belongs to the handler at index i.
    for (int32_t i = 0; i < m_handlerKeys.GetCount(); ++i)
        if (*m_handlerKeys.GetAt(i) == key)
            return m_errHandlers.At(i);
    IxLayObjErrHandler *handler = new (std::nothrow) IxLayObjErrHandler(1);
    if (!handler)
        return nullptr;
    if (m_errHandlers.Add(handler) != 0) {
        delete handler;
        return nullptr;
    }
    // Without the removal, three pairs and a failed fourth key would leave four handlers. The next
    // new key would get index 3 and from then on find the deleted handler there.
    if (m_handlerKeys.Add(key) != 0) {
        m_errHandlers.RemoveAt(m_errHandlers.GetCount() - 1);
        delete handler;
        return nullptr;
    }
    // The list keeps ownership until the plug-in object is destroyed; the caller must not delete
    // the handler.
    return handler;
}
