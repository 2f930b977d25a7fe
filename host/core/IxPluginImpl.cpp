#include "host/core/IxPluginImpl.h"

#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/file/ZTWPath.h"
#include "host/core/InPlugin.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPlugin.h"
#include "host/core/IxWindowImpl.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

namespace ix_plugin_impl {

uint32_t gPluginId = 0;
InPlugin *gHostPlugIn = nullptr;
ZTBuffer *gSharedBuffer = nullptr;

// The implementations the host knows by name: services (switched off without asking) and widget
// implementations (switched off only when the user confirms), in registration order.
struct Entry {
    const char16_t *name;
    int32_t id;
    bool widget;
};

constexpr Entry kEntries[] = {
    {u"InActionComponent", 0xAD006, false},
    {u"InActionFilter", 0xAD057, false},
    {u"InContextActionComponent", 0xAD0B3, false},
    {u"InCustomCtrlAreaView", 0xAD02C, true},
    {u"InCustomCtrlView", 0xAD02B, true},
    {u"InCustomCtrlCreateData", 0xAD052, true},
    {u"InCustomCtrlDataProvider", 0xAD02A, true},
    {u"InCustomCtrlDragSource", 0xAD02D, true},
    {u"InCustomCtrlEventHandler", 0xAD029, true},
    {u"InCustomCtrlObserver", 0xAD028, true},
    {u"InCustomDataExchange", 0xAD03F, true},
    {u"InCustomDropSuiteASB", 0xAD04E, true},
    {u"InCustomDropSuiteCSB", 0xAD04F, true},
    {u"InCustomDropTarget", 0xAD040, true},
    {u"InCustomFlavorHelper", 0xAD03E, true},
    {u"InDatabaseObserver", 0xAD094, false},
    {u"InDialogControlView", 0xAD004, true},
    {u"InDialogController", 0xAD001, true},
    {u"InDialogObserver", 0xAD002, true},
    {u"InDynamicMenu", 0xAD007, true},
    {u"InEditBoxAttributes", 0xAD08A, true},
    {u"InHiddenDrawEventHandler", 0xAD07B, false},
    {u"InHiddenDrawEventProvider", 0xAD07A, false},
    {u"InInlineEventHandler", 0xAD04A, true},
    {u"InInlineObserver", 0xAD04B, true},
    {u"InImageButtonTip", 0xAD074, true},
    {u"InImageListDataProvider", 0xAD017, true},
    {u"InImageViewDataProvider", 0xAD016, true},
    {u"InLimitActionComponent", 0xAD087, false},
    {u"InLimitActionFilter", 0xAD086, false},
    {u"InLimitDrawHandlerProvider", 0xAD081, false},
    {u"InLimitDrawHandler", 0xAD082, false},
    {u"InLimitToolObserver", 0xAD083, false},
    {u"InListBoxDataProvider", 0xAD014, true},
    {u"InMissingLinkInterceptor", 0xAD07D, false},
    {u"InPageItemScrapRootObserver", 0xAD093, false},
    {u"InPaletteMgrService", 0xAD056, true},
    {u"InPaletteServiceProvider", 0xAD055, true},
    {u"InPanelControlView", 0xAD003, true},
    {u"InPopupButtonSubject", 0xAD051, true},
    {u"InPopupButtonView", 0xAD050, true},
    {u"InPrimitiveDataProvider", 0xAD018, true},
    {u"InSelectionFilter", 0xAD03A, false},
    {u"InSelectionObserver", 0xAD05C, false},
    {u"InSelectionSuiteASB", 0xAD045, false},
    {u"InSelectionSuiteCSB", 0xAD046, false},
    {u"SelectionExt<InSelectionSuite>", 0xAD047, false},
    {u"InSplitterEventHandler", 0xAD073, true},
    {u"InTool", 0xB1D1E, false},
    {u"InToolRegister", 0xB1D00, false},
    {u"InToolTrackerRegister", 0xB1D01, false},
    {u"InToolTracker", 0xB1D64, false},
    {u"InTreeCtrlDataProvider", 0xAD015, true},
    {u"InWindowDataProvider", 0xAD000, true},
    {u"InExportActionComponent", 0xAD0B8, false},
    {u"InExportActionFilter", 0xAD0B7, false},
    {u"InApplicationObserver", 0xAD059, false},
    {u"InCommandObserver", 0xAD090, false},
    {u"InDocFileHandler", 0xAD03B, false},
    {u"InDocumentChgResponder", 0xAD048, false},
    {u"InDocumentObserver", 0xAD049, false},
    {u"InDocWchResponder", 0xAD03C, false},
    {u"InDocWchServiceProvider", 0xAD03D, false},
    {u"InIdleTask", 0xAD043, false},
    {u"InMarkTextDrawHandler", 0xAD109, false},
    {u"InMarkTextDrawHandlerProvider", 0xAD108, false},
    {u"InPrintSetupHandler", 0xAD07F, false},
    {u"InPrintSetupProvider", 0xAD07E, false},
    {u"InTextLinkResponder", 0xAD08E, false},
    {u"InTextLinkServiceProvider", 0xAD08F, false},
    {u"InTextPreProcess", 0xAD061, false},
    {u"InTextProcessProvider", 0xAD060, false},
    {u"InTextPostProcess", 0xAD062, false},
    {u"InPDFWchResponder", 0xAD099, false},
    {u"InPDFWchServiceProvider", 0xAD09A, false},
};

void AppendAll(const LBArray2 &from, LBArray2 &to) {
    for (int32_t i = 0; i < from.GetCount(); ++i) {
        if (const ZTWString *text = from.GetTextAt(i))
            (void)to.Add(*text, from.GetKeyAt(i));
    }
}

} // namespace ix_plugin_impl

IxPluginImpl::IxPluginImpl(uint32_t pluginId, IxPlugin *plugin) : m_plugin(plugin) {
    ix_plugin_impl::gPluginId = pluginId;
    ix_plugin_impl::gHostPlugIn = new InPlugin(this);
    for (const ix_plugin_impl::Entry &entry : ix_plugin_impl::kEntries) {
        if (entry.widget)
            AddWidget(entry.id, entry.name);
        else
            AddService(entry.id, entry.name);
    }
}

IxPluginImpl::~IxPluginImpl() {
    if (ix_plugin_impl::gHostPlugIn && ix_plugin_impl::gHostPlugIn->GetImpl() == this) {
        delete ix_plugin_impl::gHostPlugIn;
        ix_plugin_impl::gHostPlugIn = nullptr;
    }
    ix_plugin_impl::gPluginId = 0;
}

void IxPluginImpl::AddService(int32_t id, const char16_t *name) {
    (void)m_services.Add(ZTWString(name), id);
}

void IxPluginImpl::AddWidget(int32_t id, const char16_t *name) {
    (void)m_widgets.Add(ZTWString(name), id);
}

void IxPluginImpl::GetPluginPath(ZTWPath &path) {
    path.Clear();
    InterfacePtr<IHost10E> manager(GetExecutionContextSession());
    IDFile file;
    if (!manager || !manager->GetPlugInFile(GetPluginId(), file))
        return;
    const std::string &text = file.GetPath();
    (void)path.SetPath(ZTWStringFromUTF8(ZTString(text.c_str())), 3);
}

int32_t IxPluginImpl::Start() {
    if (!ix_plugin_impl::gSharedBuffer)
        ix_plugin_impl::gSharedBuffer = new ZTBuffer();
    IxPlugin::SetHostType(GetHostType());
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
    delete ix_plugin_impl::gSharedBuffer;
    ix_plugin_impl::gSharedBuffer = nullptr;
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
    (void)m_disabled.AddUnique(id);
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
    return ix_plugin_impl::gPluginId;
}

InPlugin *IxPluginImpl::GetHostPlugIn() {
    return ix_plugin_impl::gHostPlugIn;
}

ZTBuffer *IxPluginImpl::GetSharedBuffer() {
    return ix_plugin_impl::gSharedBuffer;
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

IxPluginHost IxPluginImplRoutines() {
    IxPluginHost host;
    host.create = &ix_plugin_impl::Create;
    host.destroy = &ix_plugin_impl::Destroy;
    host.getLanguage = [](IxPluginImpl *impl) { return impl->GetLanguage(); };
    host.getDataLanguage = [](IxPluginImpl *impl) { return impl->GetDataLanguage(); };
    host.setDataLanguage = [](IxPluginImpl *impl, int32_t language) { return impl->SetDataLanguage(language); };
    host.getImplementations = [](IxPluginImpl *impl, LBArray2 &out) { impl->GetImplementations(out); };
    host.isImplEnabled = [](IxPluginImpl *impl, int32_t id) { return impl->IsImplEnabled(id); };
    host.setImplEnabled = [](IxPluginImpl *impl, int32_t id, int16_t enable) { impl->SetImplEnabled(id, enable); };
    return host;
}
