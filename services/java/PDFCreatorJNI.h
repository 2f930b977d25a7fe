// The bridge that merges PDF files through the static merge method of the server product's
// Java class com/zentavia/vesk/managers/util/MgrHost.
#pragma once

#include "services/java/IPDFCreator.h"
#include "services/java/ZTjniHelper.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mgrHost {

class PDFCreatorJNI : public zentavia::ZTjniHelper, public virtual IPDFCreator {
public:
    explicit PDFCreatorJNI(zentavia::IZTjniConfigurator *configurator) : ZTjniHelper(configurator) {}

    int32_t executeMergePdfFiles(const std::vector<std::string> &inputFiles, const std::string &outputFile,
                                 std::string &errorText) override;
};

} // namespace mgrHost

// Makes a bridge on the configurator (the second argument is not used).
mgrHost::IPDFCreator *CreatePDFCreator(zentavia::IZTjniConfigurator *&configurator, int32_t unused);
