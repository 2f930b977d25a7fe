// One synchronisation run: each selected document sent to the server's synchronisation service,
// one call per document, and what it copied and updated shown at the end.
#pragma once

#include <cstdint>

class IModuleApp;
class ZTKeyArr;
class ZTObjArr;
class ZTString;
class synchronizeData;
class vfsloginData;
struct FileManagerParam;

class WebServiceDocumentSynchronizer {
public:
    explicit WebServiceDocumentSynchronizer(IModuleApp *application) : m_application(application) {}
    virtual ~WebServiceDocumentSynchronizer() = default;

    [[nodiscard]] int32_t Synchronize(const ZTKeyArr &documents, int32_t project, const ZTKeyArr &targets,
                                      int32_t source, const synchronizeData &options, int32_t pickupAll,
                                      const ZTObjArr &users, const ZTObjArr &groups);
    [[nodiscard]] int32_t ShowStatistics(const ZTObjArr &copied, const ZTObjArr &updated,
                                         const synchronizeData &options);

    // The file server's login as the service gets it: the configured address with its own
    // scheme ("http://" only when it names none), and the password only where a line may carry
    // credentials (TLS, or the loopback the SOAP client allows). A password the address may not
    // carry stays out of the row and gives 0x700CA naming the file server; else 0.
    [[nodiscard]] static int32_t FillLogin(const FileManagerParam &files, vfsloginData &login);

    static constexpr int16_t kBrastowEdition = 5;

private:
    IModuleApp *m_application;
};
