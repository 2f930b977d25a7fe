#include "modules/automation/AutomatPdfMerger.h"

#include "base/core/object/ZTErrors.h"
#include "services/java/PDFCreatorJNI.h"

#include <new>

AutomatPdfMerger::AutomatPdfMerger(const ZTWString &version) : m_configurator(version) {
    zentavia::IZTjniConfigurator *configurator = &m_configurator;
    m_bridge.reset(CreatePDFCreator(configurator, 0));
}

AutomatPdfMerger::~AutomatPdfMerger() = default;

int32_t AutomatPdfMerger::executeMergePdfFiles(const std::vector<std::string> &inputFiles,
                                               const std::string &outputFile, std::string &errorText) {
    errorText.clear();
    if (!m_bridge)
        return ZTErr::ALLOCERR;
    return m_bridge->executeMergePdfFiles(inputFiles, outputFile, errorText);
}

std::unique_ptr<mgrHost::IPDFCreator> CreatePdfMergeComponent(const ZTWString &version) {
    std::unique_ptr<AutomatPdfMerger> merger(new (std::nothrow) AutomatPdfMerger(version));
    if (!merger || !merger->HasBridge())
        return nullptr;
    return merger;
}
