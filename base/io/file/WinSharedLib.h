// The shared-library loader: opens a dynamic library by name at run time, finds exported
// functions in it and frees it again. Optional and version-dependent components (database
// clients, the Java virtual machine, the shell's folder functions) are loaded this way rather
// than linked. A loader owns its library: destroying it frees the library.
#pragma once

#include <cstdint>

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/io/file/NonCopyable.h"

namespace zentavia {

// The platform-neutral half; Impl supplies OpenModule (name -> handle or null), FindInModule
// (handle, function name -> address or null) and FreeModule (handle).
template <class Impl> class AbstractSharedLib : public NonCopyable {
public:
    AbstractSharedLib() = default;
    ~AbstractSharedLib() override { Free(); }

    // Frees a library loaded before, then opens the named one: 0, or 0x7006E with the name
    // left as detail text.
    int32_t Load(const ZTString &name) {
        Free();
        m_name.Empty();
        m_name = name;
        m_module = Impl::OpenModule(m_name);
        if (m_module)
            return 0;
        if (SubErrHand *handler = SubErrHand::GetInstance())
            handler->SetErrorText(m_name, ZTErr::SHLIB_OPENERR);
        return ZTErr::SHLIB_OPENERR;
    }

    void Free() {
        if (m_module) {
            Impl::FreeModule(m_module);
            m_module = nullptr;
        }
    }

    bool IsLoaded() const { return m_module != nullptr; }
    const ZTString &GetLibraryName() const { return m_name; }

protected:
    ZTString m_name;
    void *m_module = nullptr;
};

} // namespace zentavia

class WinSharedLib : public zentavia::AbstractSharedLib<WinSharedLib> {
public:
    // The exported function's address, or null; then the library name, a blank and the
    // function name are left as detail text of 0x7006F (the code is not returned).
    void *GetFunction(const char *functionName) const;

    // The platform half.
    static void *OpenModule(const ZTString &name);
    static void *FindInModule(void *module, const char *functionName);
    static void FreeModule(void *module);
};
