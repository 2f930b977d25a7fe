#include "modules/automation/AutomatJobTypeList.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/automation/AutoSettings.h"

#include <iterator>

namespace automat_job_type_list {

constexpr int32_t kListCodePage = 0;

struct JobType {
    int32_t code;
    int32_t text;
};

// Every job type with its text.
constexpr JobType kTypes[] = {
    {1, 0x500BA},  {3, 0x500BC},  {4, 0x500BD},  {5, 0x500C1},  {6, 0x500BE},  {8, 0x500BF},  {10, 0x500C2},
    {11, 0x500C4}, {12, 0x500C3}, {13, 0x500C6}, {14, 0x500C7}, {15, 0x500C5}, {16, 0x500B9}, {17, 0x50140},
    {18, 0x500C8}, {20, 0x500BB}, {21, 0x500C9}, {24, 0x5011C}, {25, 0x5011D}, {27, 0x50121}, {28, 0x50123},
    {29, 0x50122}, {31, 0x50134}, {32, 0x5013B}, {34, 0x5013F}, {35, 0x50148}, {36, 0x50141},
};

enum Gate { kAlways, kCorrection, kPdf, kOffline, kMobile, kEdition };

struct Offer {
    int32_t code;
    Gate gate;
};

// The order in which the types are offered (before the list is sorted).
constexpr Offer kOffers[] = {
    {1, kCorrection}, {16, kCorrection}, {17, kPdf},    {11, kPdf},    {15, kPdf},    {20, kPdf},     {13, kPdf},
    {14, kPdf},       {18, kPdf},        {34, kPdf},    {21, kAlways}, {32, kAlways}, {3, kAlways},   {4, kAlways},
    {8, kEdition},    {6, kAlways},      {5, kAlways},  {10, kAlways}, {12, kAlways}, {24, kOffline}, {25, kOffline},
    {27, kMobile},    {31, kMobile},     {29, kAlways}, {28, kAlways}, {36, kAlways}, {35, kAlways},
};

// A flag of a group of the central configuration; `fallback` when it cannot be read.
// 0 without a central configuration.
int32_t CentralFlag(ZTWConfig *central, const char *group, const char *key, int32_t fallback) {
    if (!central)
        return 0;
    int32_t value = fallback;
    if (central->SetSectionA(group, kListCodePage) == 0)
        central->GetBool(key, value, fallback);
    return value;
}

} // namespace automat_job_type_list

using namespace automat_job_type_list;

ZTWString AutomatJobTypeList::TextOf(int32_t code) {
    for (const JobType &type : kTypes)
        if (type.code == code)
            return GetTextById(type.text);
    return ZTWString();
}

int32_t AutomatJobTypeList::Fill(LBArray2 &list, int32_t withCode, int32_t showAll, DataModelFactory *factory,
                                 const AutoSettings *engineSettings) {
    list.Clear();
    ZTWConfig *central = nullptr;
    if (factory && ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0)
        central = nullptr;
    bool open[std::size(kOffers)] = {};
    const bool correction = showAll || (engineSettings && engineSettings->CorrectionDocFormats != 0);
    const bool pdf = showAll || CentralFlag(central, "PDFGeneration", "Enabled", 1) != 0;
    const bool offline = showAll || CentralFlag(central, "Offline", "Enabled", 0) != 0;
    const bool mobile = showAll || CentralFlag(central, "VeskMobile", "Enabled", 0) != 0;
    const bool edition = factory && CentralConfig(factory).IsCustomer(kRawProofEdition) != 0;
    for (std::size_t i = 0; i < std::size(kOffers); ++i) {
        switch (kOffers[i].gate) {
        case kAlways:
            open[i] = true;
            break;
        case kCorrection:
            open[i] = correction;
            break;
        case kPdf:
            open[i] = pdf;
            break;
        case kOffline:
            open[i] = offline;
            break;
        case kMobile:
            open[i] = mobile;
            break;
        case kEdition:
            open[i] = edition;
            break;
        }
    }
    for (std::size_t i = 0; i < std::size(kOffers); ++i) {
        if (!open[i])
            continue;
        ZTWString text = TextOf(kOffers[i].code);
        if (withCode) {
            ZTString code;
            code.Format(" (%ld)", static_cast<long>(kOffers[i].code));
            ZTWString wide;
            wide.AssignFromString(code, kListCodePage);
            text += wide;
        }
        if (const int32_t rc = list.Add(text, kOffers[i].code); rc != 0)
            return rc;
    }
    return list.SortByText(1);
}
