#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/current.h"

namespace corvantis {

// Names of content folders, such as "garage" or "sound/de".
using AssetGroups = std::vector<std::string>;

// The content that is fetched on demand. A download answers with the "status" "download" (and "total_size" and
// "downloaded_size") any number of times, and then with "complete" or "error".
class RemoteAssets : public Current<RemoteAssets> {
public:
    static constexpr std::string_view answer_id = "remote_assets";
    static constexpr std::string_view copied_answer_id = "assets_copy";  // once, at the start, on Android

    virtual ~RemoteAssets() = default;

    // Whether every group is present. A group that is present serves until a newer edition has arrived whole.
    virtual bool ready(const AssetGroups& groups) = 0;

    // Whether the download has begun. It takes the place of one that is still running.
    virtual bool download(const AssetGroups& groups) = 0;

    // No answer follows.
    virtual void cancel() = 0;

    // The packs on offer in a folder: list("sound") gives language codes, in alphabetical order.
    virtual std::vector<std::string> list(std::string_view folder) = 0;
};

inline RemoteAssets& remote_assets() { return RemoteAssets::current(); }

// The check that the start, the map, the carousel, the parade and the seasonal link make before they use content.
inline bool remote_assets_check(const AssetGroups& groups) { return remote_assets().ready(groups); }

}  // namespace corvantis
