// The plug-in's palette set replaced by the one the settings give.
#include "ix/core/IxPaletteSetFile.h"
#include "ix/core/IxPlugin.h"

int32_t IxPlugin::SetPaletteSet(const IxPaletteSetConfig &set) {
    if (&set != &m_paletteSet)
        m_paletteSet = set;
    Hook11(&m_paletteSet);
    int32_t rc = 0;
    if (IxPaletteSetFileSlot.Get().write)
        rc = IxPaletteSetFileSlot.Get().write(m_configName, m_paletteSet);
    const IxPluginHost &host = IxPluginHostSlot.Get();
    const int32_t applied = host.applyPaletteSet ? host.applyPaletteSet(m_paletteSet) : 0;
    return rc != 0 ? rc : applied;
}
