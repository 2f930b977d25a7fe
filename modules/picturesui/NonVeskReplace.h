// Replacing locally linked images by their database images: each linked file is looked up once
// per run, by its exact file name and else by the parts of its name that the user confirms in
// the candidate dialog; the decision holds for every box of that file, and a report lists one
// line per file.
#pragma once

#include "modules/picturesui/NonVeskNameRule.h"

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <vector>

class ZTKeyArr;

class NonVeskReplace {
public:
    static constexpr int32_t kTextOnlyDatabase = 0x607D6;
    static constexpr int32_t kTextReplaced = 0x607D7;
    static constexpr int32_t kTextNotReplaced = 0x607D8;
    static constexpr int32_t kTextNoPattern = 0x607D9;
    static constexpr int32_t kTextReportTitle = 0x607DA;
    static constexpr int32_t kNotReplaced = -1;
    static constexpr int32_t kNoPattern = -2;

    struct Candidate {
        int32_t key = 0;
        ZTWString name;     // bldbezc
        ZTWString fileName; // bldfnmc
    };

    class Source {
    public:
        virtual ~Source() = default;
        // The image boxes without a database image, in scan order.
        [[nodiscard]] virtual int32_t BoxCount() = 0;
        // The linked file's path; empty for a box without one.
        [[nodiscard]] virtual int32_t LinkPath(int32_t box, ZTWString &path) = 0;
        // The first image whose file name is exactly this one; 0 for none.
        [[nodiscard]] virtual int32_t FindByFileName(const ZTWString &fileName, int32_t &key) = 0;
        // The images whose file name contains a part and that the user may see.
        [[nodiscard]] virtual int32_t FindByParts(const ZTWStrArr &parts, ZTKeyArr &keys) = 0;
        [[nodiscard]] virtual int32_t LoadCandidates(const ZTKeyArr &keys, std::vector<Candidate> &rows) = 0;
        // The dialog over the candidate list: chosen is the key of the one selected candidate
        // after OK, else -1.
        [[nodiscard]] virtual int32_t ChooseCandidate(const LBArray2 &candidates, const ZTWString &fileName,
                                                      const ZTWString &partsText, int32_t &chosen) = 0;
        [[nodiscard]] virtual int32_t PutImage(int32_t box, int32_t key) = 0;
        virtual ZTWString ImageName(int32_t key) = 0;
        virtual ZTWString Text(int32_t id) = 0;
        virtual void ShowError(int32_t code) = 0;
        virtual void Alert(const ZTWString &text) = 0;
        virtual void ShowReport(const ZTWString &title, const ZTWString &report) = 0;
    };

    // The candidate dialog's line of a row: name, "(file name)" and "[key]".
    static ZTWString CandidateText(const Candidate &row);
    // The run over all boxes, then the report (also after a failure); the failure that ended it.
    [[nodiscard]] static int32_t Run(Source &source, const NonVeskNameRule &rule);
    // The report's lines for the decisions (file name, value), sorted by file name.
    static ZTWString Report(Source &source, const LBArray2 &decisions);
};
