// The converter plug-in's DDE service "VeskImageConverterPlugin": topics "Convert" (a block of
// 600 bytes: source and target path, 300 bytes each), "Process" and "CreateFPO" (1,624 bytes:
// source, target and a request text of 1,024 bytes). Paths are Windows path texts in 8-bit
// Western text. After an execute the conversation's status is the item named like the topic:
// four bytes, little-endian.
//
// Request text items: "res 1 <dpi>", "format 1 <n>" (1 JPEG, 2 TIFF, 3 PNG, 4 PSD, 5 GIF, 6 BMP),
// "quality 1 <1-100>", "maxsize 1 <pixels of the longer side>", "scale 3 <width> <height>
// <keep ratio>", "action 2 <set> <name>" (accepted, not carried out); unknown keywords are skipped
// with their arguments.
//
// Only JPEG, PNG, TIFF, GIF, BMP and PSD are read or written, each recognised by its first bytes
// and decoded by its own coder. The topic "Quit" ends the program.
#pragma once

#include "platform/sys/DdeServiceHandler.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace imageconverter {

constexpr uint32_t kStatusOk = 0;
constexpr uint32_t kStatusRead = 1;
constexpr uint32_t kStatusProcess = 2;
constexpr uint32_t kStatusWrite = 3;
constexpr uint32_t kStatusParam = 5;

// Runs one conversion block of a topic; the status to report.
uint32_t ConvertBlock(const std::string &topic, const std::vector<uint8_t> &block);

class ConverterService : public psys::DdeServiceHandler {
public:
    bool AcceptTopic(uint64_t conversation, const std::string &topic) override;
    bool Execute(uint64_t conversation, const std::string &topic, const std::vector<uint8_t> &data,
                 uint32_t format) override;
    std::optional<std::vector<uint8_t>> Request(uint64_t conversation, const std::string &topic,
                                                const std::string &item, uint32_t format) override;
    void Disconnected(uint64_t conversation, const std::string &topic) override;

    // Whether anything happened since the last call (idle time-out).
    bool TakeActivity();
    bool QuitRequested() const { return m_quit; }

private:
    bool m_quit = false;
    std::map<uint64_t, uint32_t> m_status;
    bool m_activity = false;
};

} // namespace imageconverter
