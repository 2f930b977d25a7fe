// Makes a demo document in the running headless host from its description: the spreads and pages
// with their masters, the frames, the document's slug and the frames' component slugs, each
// written as the plug-in writes it; and stores such a document as the host saves it.
#pragma once

#include "tools/demodocs/DemoDocumentDescription.h"

#include <cstdint>
#include <string>
#include <vector>

class IDataBase;

class DemoDocumentBuilder {
public:
    // Puts the plug-in's implementations and classes into the running host's tables, as loading
    // the plug-in does, so that the documents and page items carry the records the plug-in keeps
    // on them; once after the host's start. False with the reason in error.
    static bool PrepareHost(std::string &error);
    // A new open host document, or null with the reason in error (nothing left open).
    static IDataBase *Build(const DemoDocumentDescription &description, std::string &error);
    // The document in the host's file format at path, written beside it first and renamed into
    // place when complete; false with the reason in error.
    static bool Save(IDataBase *document, const std::string &path, std::string &error);
    // Where the store keeps the described file: <store>/<type folder>/<key>/v<version>.
    static std::string StorePath(const std::string &store, const DemoDocumentDescription &description);
    // The image files the description names inside the store, as the absolute paths of that
    // store's files: before the build, which places them.
    static void PutImageFilesInStore(DemoDocumentDescription &description, const std::string &store);

    // A stretch of characters that the output sets alike: the family (empty for the host's
    // default) and the point size.
    struct Look {
        std::string family; // UTF-8
        double size = 0;
        int32_t count = 0;
    };
    struct Placeholder {
        char kind = 0, field = 0;
        std::string text;        // UTF-8
        std::vector<Look> looks; // of the text under the mark, in text order
    };
    // Every placeholder of the document's stories with the text under its mark, story by story in
    // the host's order and in text order within a story.
    static std::vector<Placeholder> Placeholders(IDataBase *document);

    struct Component {
        DemoDocumentDescription::ComponentMark keys;
        std::string text; // UTF-8
    };
    // Every component mark of the document's stories with the text under it, in the same order.
    static std::vector<Component> ComponentMarks(IDataBase *document);

    struct Image {
        DemoDocumentDescription::ImageSlug slug;
        bool placed = false; // the frame holds graphic content
        std::string link;    // the file its graphic links, as the host names it (UTF-8); empty for none
    };
    // The image slug of every page item that has one, spread by spread.
    static std::vector<Image> Images(IDataBase *document);
};
