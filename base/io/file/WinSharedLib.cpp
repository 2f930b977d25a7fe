#include "base/io/file/WinSharedLib.h"

#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/SharedLibrary.h"

#include <string>

void *WinSharedLib::GetFunction(const char *functionName) const {
    void *address = m_module && functionName ? FindInModule(m_module, functionName) : nullptr;
    if (!address) {
        if (SubErrHand *handler = SubErrHand::GetInstance()) {
            ZTString detail = m_name;
            detail.AppendChar(' ');
            detail.AppendText(functionName ? functionName : "");
            handler->SetErrorText(detail, ZTErr::SHLIB_FUNCNOTFOUND);
        }
    }
    return address;
}

void *WinSharedLib::OpenModule(const ZTString &name) {
    // The name is 8-bit text of the Western code page; local names are UTF-8.
    const ZTWString wide = ZTStringToWide(name, ZTCodePageWestern);
    std::string local;
    if (!psys::EncodeLocalName(std::u16string(wide.GetText(), static_cast<std::size_t>(wide.GetLength())), local))
        return nullptr;
    return psys::OpenSharedLibrary(local);
}

void *WinSharedLib::FindInModule(void *module, const char *functionName) {
    return psys::FindLibraryFunction(static_cast<psys::SharedLibrary *>(module), functionName);
}

void WinSharedLib::FreeModule(void *module) {
    psys::CloseSharedLibrary(static_cast<psys::SharedLibrary *>(module));
}
