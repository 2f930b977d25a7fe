// Kept apart so that a client without this entry point can be built from the same sources.
#include "platform/oci/OciHandles.h"

sword OCILobWrite(OCISvcCtx *, OCIError *errhp, OCILobLocator *, ub4 *, ub4, void *, ub4, ub1, void *,
                  OCICallbackLobWrite, ub2, ub1) {
    std::lock_guard<std::recursive_mutex> lock(poci::ApiMutex());
    return poci::Fail(poci::Get<poci::ErrorHandle>(errhp, OCI_HTYPE_ERROR), 22275,
                      "invalid LOB locator specified");
}
