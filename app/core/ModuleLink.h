// A module's reference held by what the module makes and hands itself to, where that may outlive
// it (a receiver its manager owns): the module's ModuleLinks clears every link when the module
// goes, so the holder then finds no module instead of a dangling one.
#pragma once

template <class Module> class ModuleLinks;

template <class Module> class ModuleLink {
public:
    explicit ModuleLink(ModuleLinks<Module> &links) : m_links(&links) { links.Attach(*this); }
    ~ModuleLink() {
        if (m_links)
            m_links->Detach(*this);
    }
    ModuleLink(const ModuleLink &) = delete;
    ModuleLink &operator=(const ModuleLink &) = delete;

    // The module; null once it is gone.
    Module *Get() const { return m_links ? &m_links->m_module : nullptr; }

private:
    friend class ModuleLinks<Module>;
    ModuleLinks<Module> *m_links;
    ModuleLink *m_next = nullptr;
};

// Held by the module as its last member, so that the links are cleared before the rest of it is
// taken down.
template <class Module> class ModuleLinks {
public:
    explicit ModuleLinks(Module &module) : m_module(module) {}
    ~ModuleLinks() {
        for (ModuleLink<Module> *link = m_first; link;) {
            ModuleLink<Module> *next = link->m_next;
            link->m_links = nullptr;
            link->m_next = nullptr;
            link = next;
        }
    }
    ModuleLinks(const ModuleLinks &) = delete;
    ModuleLinks &operator=(const ModuleLinks &) = delete;

private:
    friend class ModuleLink<Module>;
    void Attach(ModuleLink<Module> &link) {
        link.m_next = m_first;
        m_first = &link;
    }
    void Detach(ModuleLink<Module> &link) {
        for (ModuleLink<Module> **at = &m_first; *at; at = &(*at)->m_next)
            if (*at == &link) {
                *at = link.m_next;
                return;
            }
    }

    Module &m_module;
    ModuleLink<Module> *m_first = nullptr;
};
