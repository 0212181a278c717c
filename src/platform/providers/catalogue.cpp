/*
 * Fetches the catalogue document on the task's thread, checks its entries, stores their pictures
 * in the cache folder and hands the result to the frame loop. The worker fills only arriving, and
 * the done given in request moves it to current, so a reader of entries() never meets a half-read
 * catalogue. An entry that throws a LoadError costs only itself. A document that cannot be fetched
 * or is not an object fails the whole task, and is_loaded then stays false so that a later request
 * tries again.
 */
#include "platform/providers/catalogue.h"

#include <algorithm>

#include "platform/providers/url.h"
#include "runtime/base/load_error.h"
#include "runtime/base/log.h"
#include "runtime/files/files.h"
#include "runtime/files/json.h"
#include "runtime/files/sha256.h"
#include "runtime/graphics/image.h"

namespace corvantis {

namespace {

constexpr std::string_view cache_folder = "catalogue_cache";
// In bytes: 262144 for the document and 4194304 for a picture. Too long a document fails the whole
// load, too long a picture only its entry.
constexpr std::size_t longest_document = 256 << 10;
constexpr std::size_t longest_picture = 4 << 20;
// In pixels. A small file can hold a vast picture, and the game would stand still while that is unpacked.
constexpr int largest_poster_side = 2048;
constexpr int largest_side = 1024;
constexpr int most_entries = 16;  // of each kind
constexpr double longest_wait = 600;

// A poster fills the screen and links nowhere.
enum class Kind { linked, poster };

// Turns the document into entries, on the task's thread. A bad entry is logged and left empty.
class Reader {
public:
    Reader(Fetcher& fetcher, const Settings& settings) : fetcher(fetcher), settings(settings) {}

    Catalogue::Entries read() {
        const auto document = Json::parse(fetcher.get(settings.catalogue_url, longest_document)).value_or(Json());
        if (!document.is_object()) throw LoadError(settings.catalogue_url, "not a JSON object");

        std::error_code ignored;
        // Emptied only after the new document has been read, so a failed fetch leaves the old
        // files alone. Videos are stored in the same folder, but only once the catalogue is
        // loaded, hence after this step.
        if (const auto cache = files().data_place(cat(Files::downloaded_folder, '/', cache_folder))) {
            std::filesystem::remove_all(*cache, ignored);
        }
        // Banners and interstitials are shown in turn, so gaps are closed. The strip and the icons
        // keep an empty entry in its place, so that the others hold their positions.
        return {.ask_age = document["ask_age"].flag(),
                .banners = without_gaps(promos(document["banners"], Kind::linked)),
                .interstitials = without_gaps(promos(document["interstitials"], Kind::poster)),
                .strip = promos(document["strip"], Kind::linked),
                .icons = promos(document["icons"], Kind::linked),
                .videos = videos(document["videos"])};
    }

private:
    // Turns a LoadError into an empty result. Other exceptions pass through and fail the whole
    // task.
    template <class Read>
    static auto attempt(const Read& read) -> std::optional<decltype(read())> {
        try {
            return read();
        } catch (const LoadError& error) {
            log_line("catalogue entry skipped: ", error.what());
            return std::nullopt;
        }
    }

    static std::vector<Promo> without_gaps(const std::vector<std::optional<Promo>>& promos) {
        std::vector<Promo> kept;
        for (const auto& promo : promos) {
            if (promo) kept.push_back(*promo);
        }
        return kept;
    }

    // An entry without members is a deliberate gap and is not logged. Gaps and failed entries
    // count towards the limit too: of 20 entries the last 4 are neither read nor fetched.
    std::vector<std::optional<Promo>> promos(const Json& list, Kind kind) {
        std::vector<std::optional<Promo>> read;
        for (const Json& entry : list.items()) {
            if (read.size() == most_entries) break;
            read.push_back(entry.members().empty() ? std::nullopt : attempt([&] { return promo(entry, kind); }));
        }
        return read;
    }

    Promo promo(const Json& entry, Kind kind) {
        const bool linked = kind == Kind::linked;
        Promo promo{.link = linked ? link(entry["link"].text()) : "", .playable = entry["playable"].flag()};
        promo.picture = picture(entry["picture"].text(), linked ? largest_side : largest_poster_side);
        // A life of 0 becomes 1 and one of 5000 becomes 600; the same range holds for the pause.
        promo.life = std::clamp(entry["life"].number(promo.life), 1.0, longest_wait);
        promo.pause = std::clamp(entry["pause"].number(promo.pause), 1.0, longest_wait);
        return promo;
    }

    std::map<std::string, Catalogue::Video> videos(const Json& groups) {
        std::map<std::string, Catalogue::Video> read;
        for (const auto& member : groups.members()) {
            if (read.size() == most_entries) break;
            const Json& entry = member.second;
            // Only the address is checked here; the video itself is fetched later, for one group.
            // The address comes first, so an entry without a usable one costs no picture download,
            // while a bad picture leaves the video without an end picture.
            const auto url = attempt([&] { return address(entry["video"].text()); });
            if (!url) continue;
            auto& video = read[member.first] = {.url = *url};
            if (entry["picture"].is_text()) {
                video.end_picture = attempt([&] { return picture(entry["picture"].text(), largest_side); });
            }
        }
        return read;
    }

    std::string link(const std::string& text) const {
        const std::string scheme = scheme_of(text);
        const bool allowed = scheme == "https" || std::ranges::count(settings.store_schemes, scheme) > 0;
        // Accepts only the characters from '!' to '~', so a space, a control character or a byte
        // outside ASCII rejects the link.
        const bool printable = std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~'; });
        if (!allowed || !printable) throw LoadError(json_quote(text), "not a link that may be opened");
        return text;
    }

    // Only a catalogue that lies on this machine may name files on it.
    std::string address(const std::string& reference) const {
        // By the usual URL rules an empty reference means the base itself, here the catalogue
        // document, so it is refused below.
        std::string url = resolve_url(settings.catalogue_url, reference);
        if (reference.empty() || !can_fetch(url) || (is_file_url(url) && !is_file_url(settings.catalogue_url))) {
            throw LoadError(json_quote(reference), "not an address that may be fetched");
        }
        return url;
    }

    std::string picture(const std::string& reference, int side_limit) {
        const std::string url = address(reference);
        const std::string bytes = fetcher.get(url, longest_picture);
        // The header gives the size before anything is unpacked: with a limit of 1024, a picture
        // of 1025 by 10 stops here. The full decode after it is only a test, its result being
        // dropped, and it comes before the store so that a picture that fails it is not kept.
        const Image header = decode_png_header(bytes, url);
        if (std::max(header.width, header.height) > side_limit) throw LoadError(url, "the picture is too large");
        decode_png(bytes, url);
        return Catalogue::store(url, ".png", bytes);
    }

    Fetcher& fetcher;
    const Settings& settings;
};

}  // namespace

// May be called freely: it does nothing once the catalogue is loaded, while it is being fetched or
// when no address is set.
void Catalogue::request() {
    if (is_loaded || task.busy() || settings.catalogue_url.empty()) return;
    task.start([this](Fetcher& fetcher) { arriving = Reader(fetcher, settings).read(); },
               [this](bool succeeded) {
                   is_loaded = succeeded;
                   if (succeeded) current = std::move(arriving);
               });
}

std::string Catalogue::store(const std::string& url, std::string_view extension, std::string_view bytes) {
    // The hash gives a name of fixed length without path characters, whatever the address holds.
    // The same address gives the same name, so storing it again replaces the file. The path
    // returned leaves out the downloaded folder under which the file is written.
    std::string path = cat(cache_folder, '/', sha256(url), extension);
    if (!files().write_data(cat(Files::downloaded_folder, '/', path), bytes)) throw LoadError(url, "cannot be stored");
    return path;
}

}  // namespace corvantis
