#pragma once

#include "base/core/string/ZTString.h"
#include "services/net/ZTSmtpAddress.h"
#include "services/net/ZTSmtpAttachment.h"
#include "services/net/ZTSmtpMessageBody.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ZTSmtpMessage {
public:
    virtual ~ZTSmtpMessage() = default;
    ZTSmtpAddress sender;
    std::vector<ZTSmtpAddress> to;
    ZTString subject;
    std::vector<ZTSmtpMessageBody> bodies;
    std::vector<ZTSmtpAddress> cc;
    std::vector<ZTSmtpAddress> bcc;
    std::vector<ZTSmtpAttachment> attachments;
    std::vector<std::pair<std::string, std::string>> headerFields;
    int32_t multipartType = 0;
    ZTString messageId;
    // When set, a subject or display name with 8-bit characters goes out as RFC 2047 encoded
    // words of this charset (the texts are in it); otherwise both go as they stand.
    ZTString headerCharset;
};
