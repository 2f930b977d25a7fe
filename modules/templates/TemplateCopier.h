// Copies objects chosen from one document template (the source) into the template document being
// edited (the destination): component templates with their groups, table formats, style sheets
// with the styles they are based on, element and page layouts with their hierarchy entries, and
// the colours, table styles and cell styles of the destination's document defaults. The copier
// decides (namesakes in the destination, the overwrite question per name, the key pairs that make
// a copy replace its namesake) and copies the defaults itself; the template copy manager copies
// the rows and everything that hangs on them. A copy from the General Template also brings its
// variant data, placeholder templates and placeholder formats.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/TwoNumbersArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/vgbData.h"

#include <cstdint>

class DocTemplate;
class IxVorgaben;
class ZTKeyArr;
class ZTNotify;
class ZTUnknown;

// One kind of object the copy manager could not copy, with how many.
class CopyFailedInfo : public ZTHashObj {
public:
    CopyFailedInfo(int32_t kind, const ZTWString &text) : m_kind(kind), m_text(text) {}
    [[nodiscard]] int32_t Hash() const override { return m_kind; }
    [[nodiscard]] int32_t GetKind() const { return m_kind; }
    const ZTWString &GetText() const { return m_text; }
    [[nodiscard]] int32_t GetCount() const { return m_count; }
    void Count() { ++m_count; }

private:
    int32_t m_kind;
    ZTWString m_text;
    int32_t m_count = 0;
};

class TemplateCopier {
public:
    // Modes: a copy from another template, the first copy from the General Template, a copy
    // from the General Template after it changed.
    static constexpr int16_t kCopyFromTemplate = 0, kFirstGeneralCopy = 1, kChangedGeneralCopy = 2;
    // Flag: style sheets only as chosen; clear, a General Template copy takes all its styles.
    static constexpr int16_t kChosenStylesOnly = 4;
    // Kinds of the overwrite questions beside the component-template types 0 to 8.
    static constexpr int32_t kElementLayoutKind = 3273, kPageLayoutKind = 3277, kStyleKind = 3331,
                             kTableFormatKind = 3339, kColorKind = 9045, kTableStyleKind = 9057, kCellStyleKind = 9058;
    // The key classes of the selection.
    static constexpr int32_t kCompTemplateClass = 3189, kTemplateGroupClass = 3352, kTableFormatClass = 3340,
                             kStyleClass = 3332, kElementLayoutClass = 3274, kPageLayoutClass = 3278;
    // The key-pair tables handed to the copy manager, in this order.
    static constexpr int32_t kKeyPairClasses[] = {3189, 3352, 3340, 3332, 3140, 3274, 3291, 3278};
    static constexpr int kKeyPairCount = 8;
    static constexpr int kCompTemplateTypes = 9;

    // factory: the session's data-model factory; destination: the template being edited, not
    // owned.
    TemplateCopier(ZTUnknown *factory, DocTemplate *destination, int16_t mode, int16_t flags);
    virtual ~TemplateCopier();
    TemplateCopier(const TemplateCopier &) = delete;
    TemplateCopier &operator=(const TemplateCopier &) = delete;

    // Releases an opened source and empties the selection.
    void SetSource(const vgbKeyObj &source);
    vgbKeyObj GetSourceTemplateKey() const { return m_source; }
    void ClearSelection();
    // Into the set of the key's class, which owns it on success; 0x70020 for a key already
    // there, 0x70019 out of memory; null or another class: 0 and nothing stored (the caller
    // keeps the object).
    [[nodiscard]] int32_t AddObject(ZTObject *key);
    // (name, index in the source's defaults); an empty name or a negative index adds nothing.
    [[nodiscard]] int32_t AddColor(const ZTWString &name, int32_t index);
    [[nodiscard]] int32_t AddTableStyle(const ZTWString &name, int32_t index);
    [[nodiscard]] int32_t AddCellStyle(const ZTWString &name, int32_t index);
    int32_t GetSelectedCount() const;

    // The first failing step's code, 0 otherwise (also when some objects could not be copied:
    // the user is told which kinds). The selection stays for a further run.
    [[nodiscard]] int32_t Run(ZTNotify *progress);

    // Options, set before the run.
    int32_t WithTemplateGroups = 0;
    int32_t WithElementLayoutHierarchy = 0;
    int32_t WithPageLayoutHierarchy = 0;
    int32_t LocalizeGlobalTemplates = 0;
    // Results of the last run.
    int32_t Changed = 0;
    int32_t DefaultsChanged = 0;
    int32_t StylesCopied = 0;
    // 1 when the last run skipped the defaults part because one side had none stored.
    int32_t DefaultsSkipped = 0;

    int16_t GetMode() const { return m_mode; }
    int32_t AskBeforeOverwrite() const { return m_askBeforeOverwrite; }

    // The question of a kind with the name put in; a generic one for kinds without a text.
    static ZTWString OverwriteQuestion(int32_t kind, const ZTWString &name);
    // The message that lists the failed objects by kind with their counts; empty without any.
    static ZTWString CopyFailuresText(const ZTObjArr &failures);

private:
    // The conflict decision for one object of a kind: 1 copy (over its namesake when found is
    // set), 0 leave it out.
    [[nodiscard]] int32_t Decide(const ZTWString &name, int32_t kind, const LBArray2 &destination, int32_t &yesToAll,
                                 int32_t &found);
    [[nodiscard]] int32_t AskOverwrite(const ZTWString &name, int32_t kind, int32_t &yesToAll);
    void ResetKeyPairs();
    void EndRun();
    TwoNumbersArr &PairsOf(int32_t classId);

    [[nodiscard]] int32_t Collect(ZTNotify *progress);
    [[nodiscard]] int32_t CollectDestinationTemplateNames();
    [[nodiscard]] int32_t CollectCompTemplates();
    [[nodiscard]] int32_t CollectTemplateGroups(const ZTObjArr &groups);
    [[nodiscard]] int32_t CollectElementLayouts();
    [[nodiscard]] int32_t CollectPageLayouts();
    // The hierarchy path of a layout in a template, for the layouts that bring their entries along.
    using LayoutPath = int32_t (*)(ZTUnknown *factory, int32_t master, int32_t layout, ZTObjArr &path);
    // One chosen layout: left out on the answer, else paired with its namesake or, with a path,
    // brought with the hierarchy entries not taken yet; then on the copy list.
    [[nodiscard]] int32_t CollectLayout(const ZTObject &key, int32_t layout, const ZTWString &name, int32_t kind,
                                        int32_t classId, const LBArray2 &names, int32_t &yesToAll, LayoutPath path,
                                        ZTKeyArr &taken);
    [[nodiscard]] int32_t CollectTableFormats();
    [[nodiscard]] int32_t CollectStyles();
    [[nodiscard]] int32_t CollectBaseStyles(const LBArray2 &paragraphs, const LBArray2 &characters);
    [[nodiscard]] int32_t CollectBaseStyleChain(int32_t style, const LBArray2 &paragraphs, const LBArray2 &characters,
                                                LBArray2 &chain, int32_t &isCharacter, ZTKeyValueMap &visited);
    [[nodiscard]] int32_t CollectColors();
    [[nodiscard]] int32_t CollectNamedDefaults(int32_t kind, LBArray2 &chosen);
    [[nodiscard]] int32_t CollectTemplateVariantData();
    [[nodiscard]] int32_t CollectPlaceholderTemplates();
    [[nodiscard]] int32_t CollectPlaceholderFormats();

    // A template's stored defaults; a template that never stored any gives empty defaults and 0.
    [[nodiscard]] static int32_t ReadStoredDefaults(DocTemplate &docTemplate, IxVorgaben &defaults);
    [[nodiscard]] int32_t CopyDefaults();
    [[nodiscard]] int32_t ReadDestinationDefaults(IxVorgaben &defaults);
    // The destination's stored defaults as the database holds them; empty when never stored.
    [[nodiscard]] int32_t ReadDefaultsRow(IxVorgaben &defaults, ZTBinary *bytes = nullptr);
    [[nodiscard]] int32_t CopyColors(const IxVorgaben &source, IxVorgaben &destination, int32_t &touched);
    [[nodiscard]] int32_t StoreDefaults(IxVorgaben &defaults);
    [[nodiscard]] int32_t CopyObjects(ZTNotify *progress);
    void ReportCopyFailures(const ZTObjArr &failures);
    [[nodiscard]] int32_t AddToCopyList(const ZTObject &key);

    ZTUnknown *m_factory;
    vgbKeyObj m_source;
    int16_t m_mode;
    int32_t m_askBeforeOverwrite;
    int16_t m_flags;
    DocTemplate *m_opened = nullptr;
    DocTemplate *m_destination;

    ZTObjHashTable m_compTemplates{101};
    ZTObjHashTable m_templateGroups{101};
    ZTObjHashTable m_tableFormats{101};
    ZTObjHashTable m_styles{101};
    LBArray2 m_colors;
    ZTObjHashTable m_elementLayouts{101};
    ZTObjHashTable m_pageLayouts{101};
    LBArray2 m_tableStyles;
    LBArray2 m_cellStyles;

    TwoNumbersArr m_keyPairs[kKeyPairCount];
    ZTKeyValueMap m_colorIndexMap;
    ZTObjArr m_copyList;
    LBArray2 m_destinationNames[kCompTemplateTypes];
};
