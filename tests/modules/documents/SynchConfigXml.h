// The stored text of a synchronisation configuration as the tests expect it: one property per
// column of the options row in stored order, then the assignments.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace synchconfigxml {

// The column names in stored order, as the options row's format gives them.
inline const char *const kNames[] = {"addMissingElements", "updateExistingElements", "addMissingComponents",
                                     "updateExistingComponents", "addMissingArticles", "updateExistingArticles",
                                     "updateCatchwordAssignments", "updateGroupAssignments", "addMissingDocuments",
                                     "updateExistingDocuments", "updateLayout", "updateFiles", "updateExistingPages",
                                     "synchForCompression", "syncSeason", "decompressDocuments", "synchPlacedOnly",
                                     "updateCoreText", "removeCoreTextFormatting", "abpkeyi", "zplkeyi", "stakeys",
                                     "startDate", "endDate", "resetUserAssignments", "updateShopAssignments",
                                     "addMissingPrices", "updateExistingPrices", "pickupAllComponents"};

inline std::string Property(const std::string &name, const std::string &value) {
    return "<property><name><![CDATA[" + name + "]]></name>" +
           (value.empty() ? std::string("<value/>") : "<value><![CDATA[" + value + "]]></value>") + "</property>";
}

// Every switch off, keys 0, no dates: the values Expected takes before a test sets some.
inline std::vector<std::string> AllOff() {
    std::vector<std::string> values(29, "false");
    values[19] = values[20] = values[21] = "0";
    values[22] = values[23] = "";
    return values;
}

// The whole text for the values of the 29 columns and the assignments.
inline std::string Expected(const std::vector<std::string> &values, const std::string &assignments) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><propertyConfig>";
    for (size_t i = 0; i < 29; ++i)
        out += Property(std::to_string(i) + "=" + kNames[i], values[i]);
    return out + Property("OBJ_USER_ASSIGNMENTS", assignments) + "</propertyConfig>";
}

} // namespace synchconfigxml
