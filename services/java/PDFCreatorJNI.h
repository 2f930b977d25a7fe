// The bridge that merges PDF files through the static merge method of the server product's
// Java class com/zentavia/vesk/managers/util/MgrHost.
#pragma once

#include "services/java/ZTjniHelper.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mgrHost {

class IPDFCreator {
public:
    virtual ~IPDFCreator() = default;
    // Merges the input files in order into the output file; the Java side's error text goes to
    // errorText (emptied first).
    virtual int32_t executeMergePdfFiles(const std::vector<std::string> &inputFiles, const std::string &outputFile,
                                         std::string &errorText) = 0;
};

class PDFCreatorJNI : public zentavia::ZTjniHelper, public virtual IPDFCreator {
public:
    explicit PDFCreatorJNI(zentavia::IZTjniConfigurator *configurator) : ZTjniHelper(configurator) {}

    int32_t executeMergePdfFiles(const std::vector<std::string> &inputFiles, const std::string &outputFile,
                                 std::string &errorText) override;
};

} // namespace mgrHost

// Makes a bridge on the configurator (the second argument is not used).
mgrHost::IPDFCreator *CreatePDFCreator(zentavia::IZTjniConfigurator *&configurator, int32_t unused);
