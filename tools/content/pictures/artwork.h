#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <pugixml.hpp>

#include "frame/job.h"

namespace corvantis {

// One SVG source as it was written.
class SvgFile {
public:
    SvgFile(std::string source_path, std::string source_text);

    pugi::xml_node root() const { return document.document_element(); }
    SourceError error_at(pugi::xml_node node, std::string_view what) const;

    // The numbers in an attribute, none if it is absent.
    std::vector<double> numbers(pugi::xml_node node, const char* attribute) const;

    const std::string path;
    std::map<std::string, pugi::xml_node, std::less<>> ids;

private:
    int line_at(std::ptrdiff_t offset) const;

    std::string text;
    pugi::xml_document document;
};

// An element of a source.
struct SvgNode {
    const SvgFile* file = nullptr;
    pugi::xml_node node;
};

// What Artwork::find throws. Whoever asked knows the place.
class UnknownArt : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// All the SVG sources, each read when it is first needed. Safe to use from several threads.
class Artwork {
public:
    explicit Artwork(const Sources& all) : sources(all) {}

    const SvgFile& file(const std::string& path) const;

    // "#id" is looked for in the files `near`, then in shared/. "file.svg#id" and "file.svg" (the whole drawing) are
    // looked for beside the first of those files, then from content/.
    SvgNode find(std::string_view reference, const std::vector<std::string>& near = {}) const;

    const Sources& sources;

private:
    SvgNode find_shared(std::string_view id) const;

    mutable std::mutex loading;
    mutable std::map<std::string, std::unique_ptr<SvgFile>> files;
    const std::vector<std::string> shared_paths = sources.find(".svg", "shared/");
};

}  // namespace corvantis
