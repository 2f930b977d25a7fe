// "Update document": brings a whole open database document up to date with the database in one
// host command (masters, recovered documents, placement rules, slugs, prices, images,
// components, copy texts, order, placeholders, tables, hyphenation, overflow, boxes, colours,
// the component save and the automatic grouping). The open preparation and the element data
// module run it; Undo and Redo do nothing.
#pragma once

#include "base/core/string/ZTString.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class Document;
class LBArray;
class IModuleApp;
class ZTNotify;

class CmdUpdateDoc : public IxCommand {
public:
    static constexpr int32_t kName = 0x160013;
    static constexpr int32_t kKind = 57;
    // " Update document" (with its leading blank) and the number of progress steps.
    static constexpr int32_t kProgressText = 0x60227;
    static constexpr int32_t kProgressSteps = 22;

    explicit CmdUpdateDoc(IModuleApp *application);

    // The database object of the document (not owned).
    void SetDocument(Document *document) { m_document = document; }
    Document *GetDocument() const { return m_document; }
    // Not owned; may stay null.
    void SetProgress(ZTNotify *progress) { m_progress = progress; }
    // 0: only the steps that need no update run.
    void SetUpdate(int32_t update) { m_update = update; }
    int32_t GetUpdate() const { return m_update; }
    // Handed to the component update.
    void SetSuppressZOrderRepair(int32_t suppress) { m_suppressZOrderRepair = suppress; }
    int32_t GetSuppressZOrderRepair() const { return m_suppressZOrderRepair; }

    // Adds each message of the colour step to the export module's report list (none without it).
    static void ReportColourMessages(const LBArray &messages);

    // The result stored last: 0, or the first failing step's code after the key read.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    // The update's steps, each the work of another module, a command or the host.
    enum class Step : int32_t {
        DeleteMasterSpreads = 1,
        HandleRecoveredDocument,
        HideAssetKeys,
        ApplyPlacementRules,
        CheckComponentSlugs,
        UpdateReducedPrices,
        ExchangePriceLabels,
        PreloadImages,
        SwitchFilesOff,
        UpdateAllComps,
        UpdateAutoComps,
        UpdateAllCopytexts,
        AutoPlace,
        UpdateAllCompsOrder,
        UpdateAllFields,
        UpdateTables,
        DornafelUpdate,
        UpdateAllImages,
        SwitchFilesOn,
        EnlargeAutoComps,
        UpdateFeaturePoints,
        SetAutoHyphenation,
        ResolveOverflow,
        ShowHideCompBoxes,
        SetContextDocument,
        ShowAssetKeys,
        SetColor2White,
        SaveAllComps,
        AutoGroup,
    };

    // What the steps' conditions look at, read once before the first step.
    struct Conditions {
        int32_t deleteMasters = 0;      // document flag 9
        int32_t offline = 0;            // the document carries an offline slug
        int32_t recovered = 0;          // document flag 4
        int32_t saveComponents = 0;     // document flag 8
        int32_t assetKeys = 0;          // the pictures module shows asset keys
        int32_t fileManager = 0;        // a file manager to bracket the image work with
        int32_t placementRules = 0;     // rule-based placement on, the document of its main variant
        int16_t customer = 0;           // the central configuration's customer number
        int32_t priceLabelExchange = 0; // the components module's switch
        int32_t updatePlaceholders = 0; // the right to update the document's placeholders
        int32_t debugQueued = 0;        // the debug module holds queued documents
        int32_t automaticComponents = 0;
        int32_t automation = 0;   // the application runs in automation mode
        int32_t autoPlace = 0;    // "Placement" / "Auto"
        int32_t updateImages = 0; // the right to update the document's images
        int32_t resolveOverflow = 0;
        int32_t outputOptions = 0x37;
        int32_t contextDiffers = 0; // the current-document context names another file or variant
        int32_t autoGroup = 0;      // "Components" / "AutoGroupOnOpen" is not empty
    };

protected:
    // The conditions as the document, the modules and the central configuration give them; 0 or
    // the first read error.
    [[nodiscard]] virtual int32_t ReadConditions(Conditions &conditions);
    // One step's work; a step whose module or command is not there answers 0 with a log line.
    [[nodiscard]] virtual int32_t RunStep(Step step);

private:
    void NextStep(int32_t &counter);
    void Log(const char *line);
    [[nodiscard]] int32_t RunNested(IxCommand *command);

    IModuleApp *m_application;
    Document *m_document = nullptr;
    ZTNotify *m_progress = nullptr;
    int32_t m_update = 1;
    int32_t m_suppressZOrderRepair = 0;
    Conditions m_conditions;
    // The progress text, read once.
    ZTString m_progressText;
};
