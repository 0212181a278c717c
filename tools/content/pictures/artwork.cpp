/*
 * Parses SVG sources, indexes their elements by id and resolves references to them. Artwork::find
 * gets each file through file(), which parses it once and keeps it, so the nodes it returns stay
 * valid as long as the Artwork. Faults in a source throw a SourceError with the line, while an
 * unresolved reference throws UnknownArt, for the caller to add the place.
 */
#include "pictures/artwork.h"

#include <algorithm>

#include "frame/words.h"

namespace corvantis {

SvgFile::SvgFile(std::string source_path, std::string source_text)
    : path(std::move(source_path)), text(std::move(source_text)) {
    const auto parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) throw SourceError(path, line_at(parsed.offset), parsed.description());
    if (std::string_view(root().name()) != "svg") throw error_at(root(), "the outer element must be <svg>");
    // The root itself is not among the matches, so its own id cannot be referred to. Where an id
    // occurs twice, emplace keeps the element found first.
    for (const auto& found : root().select_nodes(".//*[@id]"))
        ids.emplace(found.node().attribute("id").value(), found.node());
}

int SvgFile::line_at(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

SourceError SvgFile::error_at(pugi::xml_node node, std::string_view what) const {
    return {path, line_at(node.offset_debug()), what};
}

std::vector<double> SvgFile::numbers(pugi::xml_node node, const char* attribute) const {
    std::vector<double> values;
    for (const auto& word : words_of(node.attribute(attribute).value())) {
        const auto value = number_from(word);
        if (!value) throw error_at(node, cat("\"", word, "\" in ", attribute, " is not a number"));
        values.push_back(*value);
    }
    return values;
}

const SvgFile& Artwork::file(const std::string& path) const {
    // Held while the file is read, so that two threads do not parse it twice. After a throw the
    // entry stays null, and the next call tries again.
    const std::lock_guard lock(loading);
    auto& loaded = files[path];
    if (!loaded) loaded = std::make_unique<SvgFile>(path, sources.read(path));
    return *loaded;
}

SvgNode Artwork::find(std::string_view reference, const std::vector<std::string>& near) const {
    const auto hash = reference.find('#');
    const std::string_view id = hash == std::string_view::npos ? "" : reference.substr(hash + 1);
    if (hash == 0) {
        for (const auto& path : near) {
            if (!sources.has(path)) continue;
            const SvgFile& own = file(path);
            if (const auto found = own.ids.find(id); found != own.ids.end()) return {&own, found->second};
        }
        return find_shared(id);
    }

    std::string path(reference.substr(0, hash));
    if (!near.empty()) {
        // From "rigs/cat/body.svg", "../paw.svg" becomes "rigs/paw.svg". If that does not exist,
        // the path is taken from content/.
        const std::string beside = (fs::path(near.front()).parent_path() / path).lexically_normal().generic_string();
        if (sources.has(beside)) path = beside;
    }
    if (!sources.has(path)) throw UnknownArt(cat("there is no file ", path));
    const SvgFile& other = file(path);
    if (id.empty()) return {&other, other.root()};
    if (const auto found = other.ids.find(id); found != other.ids.end()) return {&other, found->second};
    throw UnknownArt(cat(path, " has nothing with the id \"", id, "\""));
}

// Only the pieces at the top of a shared file, or of its <defs>, are offered. The names inside them are their own.
SvgNode Artwork::find_shared(std::string_view id) const {
    SvgNode result;
    // Goes on after a match, so that a name in two files is an error and does not depend on their
    // order.
    for (const auto& path : shared_paths) {
        const SvgFile& shared = file(path);
        const auto found = shared.ids.find(id);
        if (found == shared.ids.end()) continue;
        const pugi::xml_node parent = found->second.parent();
        if (parent != shared.root() && std::string_view(parent.name()) != "defs") continue;
        if (result.file) {
            throw UnknownArt(cat("\"", id, "\" is in both ", result.file->path, " and ", path, "; name the file"));
        }
        result = {&shared, found->second};
    }
    if (!result.file) throw UnknownArt(cat("nothing has the id \"", id, "\", here or in shared/"));
    return result;
}

}  // namespace corvantis
