/*
 * Cuts the package name out of a store link, ending at the next parameter, the fragment or the end
 * of the text.
 */
#include "platform/promotion.h"

namespace corvantis {

std::string package_of(std::string_view link) {
    for (const std::string_view marker : {"?id=", "&id="}) {
        if (const auto at = link.find(marker); at != std::string_view::npos) {
            const std::string_view rest = link.substr(at + marker.size());
            return std::string(rest.substr(0, rest.find_first_of("&#")));
        }
    }
    return "";
}

}  // namespace corvantis
