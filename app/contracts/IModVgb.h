// The template documents module (id 1008) as the application core calls it.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTErrors.h"

#include <cstdint>

class DocParam;
class IxUIDRef;
class IxUIDRefList;
class cltKeyObj;
class hirKeyObj;
class ktyKeyObj;
class kypKeyObj;
class vgbKeyObj;

class IModVgb {
public:
    virtual ~IModVgb() = default;

    // The open template documents.
    virtual const IxUIDRefList &GetOpenDocuments() const = 0;
    // The interface language changed: the component-template palette lists its filters in it.
    virtual void ApplyPaletteLanguage(int32_t languageCode) { (void)languageCode; }
    // Create, open or copy the template document the job names.
    [[nodiscard]] virtual int32_t CreateTemplateDocument(const DocParam &job) = 0;
    [[nodiscard]] virtual int32_t OpenTemplateDocument(const DocParam &job) = 0;
    [[nodiscard]] virtual int32_t DuplicateTemplateDocument(const DocParam &job) = 0;
    // Delete the job's template, or open it again from the local file cache.
    [[nodiscard]] virtual int32_t DeleteTemplateDocument(const DocParam &job) = 0;
    [[nodiscard]] virtual int32_t RecoverTemplateDocument(const DocParam &job) = 0;
    // The template settings dialog, and the copy from another template, for the front document.
    [[nodiscard]] virtual int32_t EditTemplateSettings(const IxUIDRef &document) = 0;
    [[nodiscard]] virtual int32_t CopyFromOtherTemplate(const IxUIDRef &document) = 0;
    // 1 with the first open document of the template copied into document (when given), else 0.
    [[nodiscard]] virtual int32_t FindOpenTemplateDocument(const vgbKeyObj &key, IxUIDRef *document) const = 0;
    // The next layout-instance number of the template, 0 for one never set. A placement tags its
    // items with n = GetNextInstance and stores n + 1.
    virtual int32_t GetNextInstance(const vgbKeyObj &key) const = 0;
    [[nodiscard]] virtual int32_t SetNextInstance(const vgbKeyObj &key, int32_t number) = 0;
    // The price-number names of the catalogue type, "name (number)" under the number and sorted
    // by it, for the placeholder palette; empty outside the Dunka edition.
    [[nodiscard]] virtual int32_t GetPriceNumberNames(const ktyKeyObj &catalogType, LBArray2 &list) {
        (void)catalogType;
        list.Clear();
        return 0;
    }
    // The component-template palette keeps its settings (its opened groups) while it is shown.
    virtual void SaveTemplatePaletteSettings() {}
    // 1 when placeholders of new components are filled from the current article selection.
    virtual int32_t GetUseCurrentArticleSelection() const { return 0; }
    // The component template placed into the document (its open template document) from the
    // document template; 0 or the placement's error. A module without placement answers 0x70019.
    [[nodiscard]] virtual int32_t PutTemplateIntoDoc(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                                     const kypKeyObj &key) {
        (void)document;
        (void)docTemplate;
        (void)key;
        return ZTErr::ALLOCERR;
    }

    // --- the template folders the folder editor changes ---
    // A template or a folder moved, a folder made (the name asked for), renamed or deleted (its
    // contents moving up); each saves the tree. A module without folders changes none.
    [[nodiscard]] virtual int32_t MoveTemplateToFolder(const vgbKeyObj &templ, const hirKeyObj &folder,
                                                       const hirKeyObj &previous) {
        (void)templ;
        (void)folder;
        (void)previous;
        return 0;
    }
    [[nodiscard]] virtual int32_t MoveTemplateFolder(const hirKeyObj &folder, const hirKeyObj &parent) {
        (void)folder;
        (void)parent;
        return 0;
    }
    [[nodiscard]] virtual int32_t NewTemplateFolder(const ktyKeyObj &catalogType, const cltKeyObj &cluster,
                                                    const hirKeyObj &parent) {
        (void)catalogType;
        (void)cluster;
        (void)parent;
        return 0;
    }
    [[nodiscard]] virtual int32_t RenameTemplateFolder(const hirKeyObj &folder) {
        (void)folder;
        return 0;
    }
    [[nodiscard]] virtual int32_t DeleteTemplateFolder(const hirKeyObj &folder) {
        (void)folder;
        return 0;
    }
};
