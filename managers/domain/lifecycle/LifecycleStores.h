// The object caches that the document creator and the cache update after a save fill and keep
// in step, by object-manager id.
#pragma once

#include <cstdint>

namespace lifecyclestores {

constexpr int32_t kPages = 4637;
constexpr int32_t kStatuses = 4638;
constexpr int32_t kWorkflowObjects = 4639;
constexpr int32_t kVariantFiles = 4640;
constexpr int32_t kVariants = 4641;
constexpr int32_t kCatalogDocuments = 4642;
constexpr int32_t kTemplates = 4647;
constexpr int32_t kCorrections = 4653;
constexpr int32_t kReadBlobs = 4654;
constexpr int32_t kBlobs = 4655;
constexpr int32_t kThumbnails = 4657;
constexpr int32_t kRasterElements = 4662;
constexpr int32_t kRasterComponents = 4664;
constexpr int32_t kImageAssignments = 4680;
constexpr int32_t kSubElements = 4681;
constexpr int32_t kMediaLinks = 4697;
constexpr int32_t kImageUses = 4701;
constexpr int32_t kOverlayLinks = 4702;
constexpr int32_t kComponentArticles = 4709;
constexpr int32_t kComponentAssignments = 4712;
constexpr int32_t kTemplateAssignments = 4714;
constexpr int32_t kElementDocuments = 4743;

// The workflow object of a catalogue document.
constexpr int16_t kDocumentWorkflow = 150;
// Property values (pfl) of elements carry this object type.
constexpr int16_t kElementProperty = 170;

} // namespace lifecyclestores
