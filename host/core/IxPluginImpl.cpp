#include "host/core/IxPluginImpl.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/file/ZTWPath.h"
#include "host/core/InPaletteUtils.h"
#include "ix/window/IxPalleteUtils.h"
#include "host/core/InPlugin.h"
#include "host/core/InImplementationNames.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxSessionSettings.h"
#include "host/core/IxWindowImpl.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/sys/FileSystem.h"

namespace ix_plugin_impl {

void AppendAll(const LBArray2 &from, LBArray2 &to) {
    for (int32_t i = 0; i < from.GetCount(); ++i) {
        if (const ZTWString *text = from.GetTextAt(i))
            (void)to.Add(*text, from.GetKeyAt(i));
    }
}

} // namespace ix_plugin_impl

IxPluginImpl::IxPluginImpl(uint32_t pluginId, IxPlugin *plugin) : m_plugin(plugin) {
    IxSettings().hostPluginId = pluginId;
    IxSettings().hostPlugIn = new InPlugin(this);
    // The implementations the host knows by name, from the implementation table: those switched
    // off only when the user confirms, and services.
    for (const InImplementationName &entry : kInImplementationNames) {
        if (entry.asked)
            AddWidget(entry.id, entry.name);
        else
            AddService(entry.id, entry.name);
    }
}

IxPluginImpl::~IxPluginImpl() {
    if (IxSettings().hostPlugIn && IxSettings().hostPlugIn->GetImpl() == this) {
        delete IxSettings().hostPlugIn;
        IxSettings().hostPlugIn = nullptr;
    }
    IxSettings().hostPluginId = 0;
}

void IxPluginImpl::AddService(int32_t id, const char16_t *name) {
    (void)m_services.Add(ZTWString(name), id);
}

void IxPluginImpl::AddWidget(int32_t id, const char16_t *name) {
    (void)m_widgets.Add(ZTWString(name), id);
}

void IxPluginImpl::GetPluginPath(ZTWPath &path) {
    path.Clear();
    InterfacePtr<IPlugInDirectory> manager(GetExecutionContextSession());
    IDFile file;
    if (!manager || !manager->GetPlugInFile(GetPluginId(), file))
        return;
    // The host names the file locally; the path is its Windows form (a local path parsed as one
    // would lose its root and name a file below the current folder).
    const std::string &text = file.GetPath();
    std::u16string windows;
    if (psys::MapToWindowsPath(text, windows))
        (void)path.SetPath(ZTWString(windows.c_str(), static_cast<int32_t>(windows.size())), 3);
    else
        (void)path.SetPath(ZTWStringFromUTF8(ZTString(text.c_str())), 3);
}

int32_t IxPluginImpl::Start() {
    if (!IxSettings().sharedBuffer)
        IxSettings().sharedBuffer = new ZTBuffer();
    IxSettings().hostKind = GetHostType();
    return m_plugin ? m_plugin->Startup() : 0;
}

int32_t IxPluginImpl::StartHook() {
    return m_plugin ? m_plugin->StartHook() : 0;
}

int32_t IxPluginImpl::SetLanguage(int32_t interfaceLanguage, int32_t dataLanguage) {
    // The data language follows the interface language until it was set on its own.
    const bool same = m_interfaceLanguage == m_dataLanguage;
    m_interfaceLanguage = interfaceLanguage;
    if (same)
        m_dataLanguage = dataLanguage;
    if (!m_plugin)
        return 0;
    int32_t a = 0, b = 0, c = 0;
    return m_plugin->SetLanguage(m_interfaceLanguage, m_dataLanguage, a, b, c);
}

int32_t IxPluginImpl::InitWindows() {
    if (m_plugin) {
        if (const int32_t err = m_plugin->CreatePalettes())
            return err;
    }
    IxWindowManager *windows = IxWindowManager::Get();
    if (!windows)
        return 0;
    for (int32_t i = 0; i < windows->GetCount(); ++i) {
        IxWindow *window = windows->GetAt(i);
        if (IxWindowImpl *impl = window ? window->GetImpl() : nullptr) {
            impl->CreateControls();
            impl->InitControls();
            impl->ApplyDataLanguage(m_dataLanguage);
        }
    }
    return 0;
}

int32_t IxPluginImpl::Stop() {
    delete IxSettings().sharedBuffer;
    IxSettings().sharedBuffer = nullptr;
    return m_plugin ? m_plugin->Shutdown() : 0;
}

int32_t IxPluginImpl::InitVersion() {
    return m_plugin ? m_plugin->InitVersion() : 0;
}

int32_t IxPluginImpl::PrepareQuit() {
    return m_plugin ? m_plugin->PrepareQuit() : 0;
}

int32_t IxPluginImpl::SetDataLanguage(int32_t language) {
    m_dataLanguage = language;
    IxWindowManager *windows = IxWindowManager::Get();
    if (!windows)
        return 0;
    for (int32_t i = 0; i < windows->GetCount(); ++i) {
        IxWindow *window = windows->GetAt(i);
        IxWindowImpl *impl = window ? window->GetImpl() : nullptr;
        if (impl && impl->IsShown())
            impl->RefreshControls();
    }
    return 0;
}

int32_t IxPluginImpl::SetUILanguage(int32_t language) {
    const bool changed = language != m_interfaceLanguage;
    m_interfaceLanguage = language;
    IxWindowManager *windows = IxWindowManager::Get();
    if (!windows)
        return 0;
    // Hidden palettes too: they show the new texts when they are shown again. Their own lists
    // are made again only for another language: every language context sets it, also unchanged,
    // and a rebuild may reload from the server.
    for (int32_t i = 0; i < windows->GetCount(); ++i) {
        IxWindow *window = windows->GetAt(i);
        if (IxWindowImpl *impl = window ? window->GetImpl() : nullptr) {
            impl->RefreshTexts();
            if (changed)
                impl->RebuildOwner();
        }
    }
    return 0;
}

void IxPluginImpl::GetImplementations(LBArray2 &out) const {
    out.Clear();
    ix_plugin_impl::AppendAll(m_services, out);
    ix_plugin_impl::AppendAll(m_widgets, out);
}

int16_t IxPluginImpl::IsImplEnabled(int32_t id) const {
    return m_disabled.Find(id) >= 0 ? 0 : 1;
}

void IxPluginImpl::SetImplEnabled(int32_t id, int16_t enable) {
    if (enable) {
        (void)m_disabled.RemoveKey(id);
        return;
    }
    const int32_t index = m_widgets.FindKey(id);
    if (index >= 0) {
        ZTWString question(u"Would you like to disable %s handler?");
        const ZTWString *name = m_widgets.GetTextAt(index);
        question.Replace(u"%s", name ? name->GetText() : u"", 0);
        if (IxModalAlert(question, IxAlertYes | IxAlertNo, 0, IxAlertNo) != IxAlertYes)
            return;
    }
    ZTDiscard(m_disabled.AddUnique(id), "without memory the plug-in stays enabled");
}

uint32_t IxPluginImpl::AllocateDynamicId() {
    if (m_freeIds.GetCount() > 0) {
        const uint32_t id = static_cast<uint32_t>(m_freeIds.GetAt(0));
        m_freeIds.RemoveAt(0);
        return id;
    }
    return m_nextDynamicId++;
}

void IxPluginImpl::ReleaseDynamicId(uint32_t id) {
    (void)m_freeIds.Add(static_cast<int32_t>(id));
}

uint32_t IxPluginImpl::GetPluginId() {
    return IxSettings().hostPluginId;
}

InPlugin *IxPluginImpl::GetHostPlugIn() {
    return IxSettings().hostPlugIn;
}

ZTBuffer *IxPluginImpl::GetSharedBuffer() {
    return IxSettings().sharedBuffer;
}

int32_t IxPluginImpl::LanguageOfLocale(int16_t userInterfaceId) {
    switch (userInterfaceId) {
    case 3:
        return 2;
    case 4:
        return 4;
    case 6:
        return 5;
    case 8:
        return 9;
    case 9:
        return 10;
    case 10:
        return 11;
    case 11:
        return 6;
    case 13:
        return 8;
    default:
        return 3;
    }
}

namespace ix_plugin_impl {

IxPluginImpl *Create(int32_t pluginId, IxPlugin *plugin) {
    return new IxPluginImpl(static_cast<uint32_t>(pluginId), plugin);
}

void Destroy(IxPluginImpl *impl) {
    delete impl;
}

} // namespace ix_plugin_impl

int32_t IxPluginImpl::QuitApplication(int32_t failed) {
    InterfacePtr<IQuitRequester> quit(GetExecutionContextSession(), IQuitRequester::kDefaultIID);
    if (!quit)
        return 0;
    return (failed ? quit->RequestFailedQuit() : quit->RequestQuit()) ? 1 : 0;
}

IxPluginHost IxPluginImplRoutines() {
    IxPluginHost host;
    host.create = &ix_plugin_impl::Create;
    host.destroy = &ix_plugin_impl::Destroy;
    host.getLanguage = [](IxPluginImpl *impl) { return impl->GetLanguage(); };
    host.getDataLanguage = [](IxPluginImpl *impl) { return impl->GetDataLanguage(); };
    host.setDataLanguage = [](IxPluginImpl *impl, int32_t language) { return impl->SetDataLanguage(language); };
    host.setUILanguage = [](IxPluginImpl *impl, int32_t language) { return impl->SetUILanguage(language); };
    host.getImplementations = [](IxPluginImpl *impl, LBArray2 &out) { impl->GetImplementations(out); };
    host.isImplEnabled = [](IxPluginImpl *impl, int32_t id) { return impl->IsImplEnabled(id); };
    host.setImplEnabled = [](IxPluginImpl *impl, int32_t id, int16_t enable) { impl->SetImplEnabled(id, enable); };
    host.quitApplication = [](IxPluginImpl *impl, int32_t failed) { return impl->QuitApplication(failed); };
    // Through the palette facade: the palette routines sit above this library and fill its slot.
    host.applyPaletteSet = &IxPalleteUtils::ApplyPaletteSet;
    return host;
}
