/*
 * Answers questions about a house from its row in house_rows, with the house number as index.
 * is_house() guards that index, so other numbers get the "-1" answers instead of a read outside
 * the table.
 */
#include "shell/kit/stages/houses.h"

#include <algorithm>

#include "platform/remote_assets.h"
#include "runtime/base/log.h"
#include "shell/kit/stages/stage_rows.h"

namespace corvantis {

std::string get_name_chapter(int house) {
    if (is_house(house)) return std::string{house_rows[house].name};

    write_log("AHTUNG: undefined chapter");
    return "-1";
}

int get_stages_cnt(int house) { return is_house(house) ? static_cast<int>(house_rows[house].stages.size()) : -1; }

std::vector<std::string> house_asset_groups(std::string_view house_name) {
    std::vector<std::string> groups{"garage", "transport", "background"};
    // For "citrus" this adds "chapter/citrus", "map_menu/citrus", "menu/citrus" and
    // "menu/new_card/citrus".
    for (const char* folder : {"chapter/", "map_menu/", "menu/", "menu/new_card/"}) {
        groups.push_back(cat(folder, house_name));
    }
    return groups;
}

bool house_present(int house) {
    const std::string name = get_name_chapter(house);
    // "wheat" is not on the list and counts as present at once; "citrus" has its groups checked.
    return std::ranges::count(list_download, name) == 0 || remote_assets_check(house_asset_groups(name));
}

}  // namespace corvantis
