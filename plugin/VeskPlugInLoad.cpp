// The plug-in module's load: its one static initialiser. It runs once when the host loads the
// module, before the host calls GetPlugIn, and builds objects in memory only: nothing here reads
// a file, the registry or the network. First the start-up table is walked, which fills the
// framework's host slots among the others; then the one application object is made. Its facade is
// the framework's plug-in object, whose construction makes, through the host slot just filled, the
// host plug-in object that GetPlugIn answers. Unloading destroys the application object while the
// slots are still filled, then walks the table back.
#include "app/core/VeskLayoutAppImpl.h"
#include "plugin/VeskStartup.h"

namespace {

class VeskPlugInLoad {
public:
    VeskPlugInLoad() {
        VeskStartup();
        m_application = new VeskLayoutAppImpl();
    }
    ~VeskPlugInLoad() {
        delete m_application;
        m_application = nullptr;
        VeskShutdown();
    }
    VeskPlugInLoad(const VeskPlugInLoad &) = delete;
    VeskPlugInLoad &operator=(const VeskPlugInLoad &) = delete;

private:
    VeskLayoutAppImpl *m_application = nullptr;
};

// The module's load and unload. The other units' static objects (the implementations'
// registration records among them) need nothing of it: the host reads the registration list only
// once the load is over.
VeskPlugInLoad gVeskPlugInLoad;

} // namespace
