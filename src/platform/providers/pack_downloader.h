#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "platform/providers/background.h"
#include "platform/providers/pack_manifest.h"
#include "platform/remote_assets.h"

namespace corvantis {

// Fetches packs, which are plain files listed in the origin's "manifest.json", into the data folder's content.
class PackDownloader : public RemoteAssets {
public:
    PackDownloader(Background& background, std::string origin);

    bool ready(const AssetGroups& groups) override;
    bool download(const AssetGroups& groups) override;
    void cancel() override;
    std::vector<std::string> list(std::string_view folder) override;

    void poll();

private:
    const PackManifest& known_manifest();
    void report_progress();

    // On the task's thread.
    PackManifest fetch_manifest(Fetcher& fetcher) const;
    void update(Fetcher& fetcher, const PackManifest& offered);
    void fetch_groups(Fetcher& fetcher, const AssetGroups& groups);
    void fetch_pack(Fetcher& fetcher, const std::string& group, const Pack& pack);

    const std::string origin;
    std::optional<PackManifest> manifest;  // read from disk at first need
    std::atomic<std::size_t> total_size = 0;
    std::atomic<std::size_t> downloaded_size = 0;
    std::size_t reported_size = 0;
    Task refresh;  // of the manifest, and of the groups that it lists anew
    Task running;
};

}  // namespace corvantis
