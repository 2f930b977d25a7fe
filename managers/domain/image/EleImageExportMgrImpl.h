// The assets of a set of elements for the asset export of the element browser: those assigned
// to the elements and their articles and those shown by their components, with unwanted file
// formats dropped. Unreadable formats are logged; progress and cancelling go through the
// caller's notifier.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "managers/impl/IEleImageExportMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SQLAccess;
class ZTWFileWriter;

class EleImageExportMgrImpl : public MgrImplBase<IEleImageExportMgr> {
public:
    // The seven options in the order the caller passes them.
    enum Option { Assignments, Components, PlacedOnly, AssetComponentsOnly, NoEps, NoTiff, NoJpeg, OptionCount };
    // Keys (or key pairs) to one statement.
    static constexpr int32_t kGroup = 200;
    // Progress texts of the three steps.
    static constexpr int32_t kAssignedText = 0x500DD;
    static constexpr int32_t kComponentText = 0x500DE;
    static constexpr int32_t kFilterText = 0x500DF;

    explicit EleImageExportMgrImpl(ZTUnknown *context);
    ~EleImageExportMgrImpl() override;

    ZTObject *Clone() const override { return new EleImageExportMgrImpl(Registry()); }

    [[nodiscard]] int32_t CollectElementAssets(const ZTObjArr &elements, const int32_t *options, const ZTWPath &log,
                                               ZTNotify *notifier, ZTTextProvider *texts, ZTKeyArr &assets,
                                               int32_t &error, int32_t &cancelled) override;

    // Every statement text run by the last collection, in order (for the checks of callers).
    const std::vector<std::string> &GetStatements() const { return m_statements; }

private:
    struct Element {
        int32_t key;
        int32_t variant;
    };

    [[nodiscard]] int32_t CollectAssigned(const ZTKeyArr &keys);
    [[nodiscard]] int32_t CollectComponentAssets(const ZTKeyArr &keys, const std::vector<Element> &pairs);
    [[nodiscard]] int32_t FilterFormats();
    // Runs the text once per group, with marker replaced by the group's keys or pairs.
    [[nodiscard]] int32_t RunGroups(const std::string &sql, const ZTKeyArr *keys, const std::vector<Element> *pairs,
                                    int32_t textId, int32_t percent);
    // Compiles and runs one statement; column 0 of each row joins the found keys (into out when
    // given, in the database's order).
    [[nodiscard]] int32_t RunCollect(const std::string &sql, ZTKeyArr *out);
    // Shows the step's progress; 1 when the user cancelled.
    bool Progress(int32_t textId, int32_t percent);
    void LogUnreadable(int32_t code, int32_t asset);
    bool Has(Option which) const { return m_options[which] != 0; }

    int32_t m_options[OptionCount] = {};
    ZTNotify *m_notifier = nullptr;
    ZTTextProvider *m_texts = nullptr;
    int32_t m_error = 0;
    int32_t m_cancelled = 0;
    std::unique_ptr<ZTWFileWriter> m_log;
    ZTKeyArr m_found;
    std::vector<std::string> m_statements;
};
