// Merges PDF files into one.
#pragma once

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

} // namespace mgrHost
