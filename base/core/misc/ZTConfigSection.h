// Reads and writes of a config in one section for a scope; the section before is put back after.
#pragma once

#include "base/core/misc/ZTConfig.h"
#include "base/core/string/ZTString.h"

class ZTConfigSection {
public:
    ZTConfigSection(ZTConfig &config, const char *section) : m_config(config), m_saved(config.m_section) {
        m_config.m_section = section;
    }
    ~ZTConfigSection() { m_config.m_section = m_saved; }
    ZTConfigSection(const ZTConfigSection &) = delete;
    ZTConfigSection &operator=(const ZTConfigSection &) = delete;

private:
    ZTConfig &m_config;
    ZTString m_saved;
};
