/*
 * Loads a skeleton and the atlas beside it, then the textures of the atlas's pages, and hands them
 * out as one shared, constant object. Regions keep their atlas order here, so a region index found
 * while parsing also picks the right picture. A missing file, a missing page or a misplaced region
 * ends the load with a LoadError.
 */
#include "runtime/base/load_error.h"
#include "runtime/files/files.h"
#include "runtime/skeleton/atlas_pictures.h"
#include "runtime/skeleton/skeleton_data.h"

namespace corvantis {
namespace {

std::string read_text(std::string_view path) {
    auto text = files().read(path);
    if (!text) throw LoadError(path, "not found");
    return std::move(*text);
}

AtlasPictures load_pictures(const Atlas& atlas, const std::filesystem::path& atlas_path) {
    std::vector<std::shared_ptr<Texture>> pages;
    for (const AtlasPage& page : atlas.pages) {
        pages.push_back(load_texture((atlas_path.parent_path() / page.file).string()));
        if (!pages.back()) throw LoadError(atlas_path.string(), cat("cannot load its page ", page.file));
    }

    AtlasPictures pictures;
    for (const AtlasRegion& region : atlas.regions) {
        // A page may have been saved at another resolution than the one it was packed at.
        const auto [width, height] = size_of(*pages[region.page]);
        const Vec2 packed = atlas.pages[region.page].size;
        // A page packed at 1024 by 1024 but saved at 512 by 512 gives a factor of 0.5, which moves
        // a region at x 100 to x 50. With no size in the atlas, the measures are taken as they
        // are.
        const Vec2 factor = packed.x > 0 && packed.y > 0 ? Vec2{width / packed.x, height / packed.y} : Vec2{1, 1};
        const Rect pixels = Rect::at(scaled(region.area.top_left(), factor), scaled(region.area.size(), factor));
        if (pixels.right > width + tolerance || pixels.bottom > height + tolerance) {
            throw LoadError(atlas_path.string(), cat('"', region.name, "\" lies outside its page"));
        }
        pictures.regions.push_back({pages[region.page], pixels});
    }
    return pictures;
}

}  // namespace

std::shared_ptr<const SkeletonData> load_skeleton(std::string_view path) {
    const std::string json = read_text(path);
    const std::string atlas_path = atlas_path_of(path);
    auto data = std::make_shared<SkeletonData>(parse_skeleton(path, json, read_text(atlas_path)));
    data->pictures = std::make_shared<AtlasPictures>(load_pictures(data->atlas, atlas_path));
    return data;
}

}  // namespace corvantis
