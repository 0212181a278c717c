#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

enum House : int { wheat, strawberry, corn, sunflower, citrus, seasonal_house = 20 };

// The houses on the map. The seasonal one is not among them: only a deep link leads to it.
inline constexpr std::array<int, 5> house_list{wheat, strawberry, corn, sunflower, citrus};
inline constexpr const auto& build_cnt = house_list;       // the houses that the map shows, in its order
inline constexpr const auto& free_build_cnt = house_list;  // those from which a next house is suggested

// The houses whose content is downloaded on demand.
inline constexpr std::array<std::string_view, 2> list_download{"sunflower", "citrus"};

constexpr bool is_house(int house) { return house >= wheat && house <= citrus; }

// A word of many paths, phrases and keys. Anything but a house on the map gives "-1", and -1 stages.
std::string get_name_chapter(int house);
int get_stages_cnt(int house);

// The asset groups that a house needs.
std::vector<std::string> house_asset_groups(std::string_view house_name);

// Whether the house can be played without a download.
bool house_present(int house);

}  // namespace corvantis
