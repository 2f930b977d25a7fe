// The automation's PDF merge component: the Java bridge's merge on a configurator of its own,
// whose class path comes from the archives beside the plug-in module for one version.
#pragma once

#include "app/core/JniConfigurator.h"
#include "base/core/string/ZTWString.h"
#include "services/java/IPDFCreator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AutomatPdfMerger : public mgrHost::IPDFCreator {
public:
    explicit AutomatPdfMerger(const ZTWString &version);
    ~AutomatPdfMerger() override;
    AutomatPdfMerger(const AutomatPdfMerger &) = delete;
    AutomatPdfMerger &operator=(const AutomatPdfMerger &) = delete;

    // The bridge's merge: the input files in order into the output file (UTF-8 paths).
    [[nodiscard]] int32_t executeMergePdfFiles(const std::vector<std::string> &inputFiles,
                                               const std::string &outputFile, std::string &errorText) override;
    const vesk::JniConfigurator &GetConfigurator() const { return m_configurator; }
    bool HasBridge() const { return m_bridge != nullptr; }

private:
    // The bridge keeps the configurator's address: it lives as long as the bridge.
    vesk::JniConfigurator m_configurator;
    std::unique_ptr<mgrHost::IPDFCreator> m_bridge;
};

// A merge component for the version of the Java classes ("4.13.1.226"), or null when none can be
// made (the merge step answers 0x70019 then).
std::unique_ptr<mgrHost::IPDFCreator> CreatePdfMergeComponent(const ZTWString &version);
