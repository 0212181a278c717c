#pragma once

#include <memory>
#include <string_view>

#include "runtime/base/geometry.h"
#include "runtime/graphics/image.h"

namespace corvantis {

// Pixels that sprites, skeletons and recorded frames share. They are decoded and uploaded only when first needed.
class Texture;

// Null, and reported as missing, when the file is absent or no usable PNG.
std::shared_ptr<Texture> load_texture(std::string_view path);
std::shared_ptr<Texture> make_texture(Image image);

PixelSize size_of(const Texture& texture);
double density_of(const Texture& texture);
int alpha_of(Texture& texture, Vec2 pixel);  // 0 to 255, without the renderer

}  // namespace corvantis
