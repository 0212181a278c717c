/*
 * Holds the written texts of all languages in one table that is fixed at compile time, and looks
 * them up in two steps. texts_of() picks a language's row, and text_for() then picks a text from
 * that row by the position of its key. Both lookups have an answer for unknown input: English for
 * a language, an empty text for a key. The table depends on order alone, since a row does not name
 * its keys, so a change to text_keys or language_codes has to be matched here at the same
 * position.
 */
#include "localisation/text_table.h"

#include <algorithm>

namespace corvantis {
namespace {

// One language with its texts. The code is kept beside them so that the rows can be compared with
// language_codes at compile time: a language added there without a row here, or put in another
// place, stops the build. A new key needs a text in each row, at the key's own index.
struct Row {
    std::string_view language;
    Texts texts;
};

// clang-format off
constexpr std::array<Row, language_codes.size()> rows{{
    {"ru", {"Вы уверены, что хотите выйти?",
            "Оставьте отзыв", "Нравится игра?", "Нет",
            "Упс. Вы не подключены к интернету", "Ок",
            "Другие игры", "Начать игру", "Конфиденциальность",
            "Оцени!", "Оценить игру", "Условия использования",
            "Да", "Новый урожай", "Начать игру"}},
    {"en", {"Are you sure you want to quit?",
            "Leave feedback", "Like our game?", "No",
            "Oops. No internet connection!", "Ok",
            "Other games", "Play now", "Privacy Policy",
            "Rate it!", "Rate us", "Terms of use",
            "Yes", "New building", "Play now"}},
    {"ar", {"هل أنت واثق من أنك تريد الاغلاق؟",
            "اترك تعليقا", "هل أعجبتك لعبتنا؟", "لا",
            "نعتذر. لا يوجد اتصال بالإنترنت!", "حسنا",
            "ألعاب أخرى", "إلعب الآن", "سياسة الخصوصية",
            "اترك لنا تقييما!", "اترك تقييما", "شروط الاستخدام",
            "نعم", "بناية جديدة", "إلعب الآن"}},
    {"de", {"Bist du sicher, dass du aufhören willst?",
            "Hinterlasse eine Beurteilung", "Gefällt dir unser Spiel?", "Nein",
            "Hoppla. Keine Internetverbindung!", "Ok",
            "Andere Spiele", "Jetzt spielen", "Datenschutzerklärung",
            "Bewerte es!", "Bewerte uns", "Nutzungsbedingungen",
            "Ja", "Neues Gebäude", "Jetzt spielen"}},
    {"es", {"¿Seguro que quieres salir?",
            "Deja un comentario", "¿Te gusta nuestro juego?", "No",
            "¡Ups! ¡No hay conexión a internet!", "Ok",
            "Otros juegos", "Jugar ahora", "Políticas de privacidad",
            "¡Califícalo!", "Califícanos", "Términos de uso",
            "Sí", "Nuevos edificios", "Jugar ahora"}},
    {"fa", {"آیا مطمئن هستی که می خواهی بازی را ترک کنی؟",
            "نظر بدهید", "بازی ما را دوست دارید؟", "خیر",
            "اوه...اتصال شبکه یافت نشد!", "اکی",
            "بازیهای دیگر", "حالا بازی کنید", "پالیسی حریم خصوصی",
            "امتیاز دهید!", "به ما امتیاز دهید", "شرایط استفاده",
            "بله", "ساختمان جدید", "حالا بازی کنید"}},
    {"fr", {"Êtes-vous sûr de vouloir quitter?",
            "Laissez un commentaire", "Vous aimez notre jeu ?", "Non",
            "Oups. Pas de connexion internet !", "Ok",
            "D’autres jeux", "Jouer maintenant", "Politique de confidentialité",
            "Notez-le !", "Evaluez-nous", "Conditions d'utilisation",
            "Oui", "Nouveau bâtiment", "Jouer maintenant"}},
    {"hi", {"क्या आप वाकई छोड़ना चाहते हैं?",
            "फीडबैक दें", "क्या आपको हमारा गेम पसंद है?", "नहीं",
            "ओह। कोई इंटरनेट कनेक्शन नहीं!", "ठीक है",
            "अन्य खेल", "अभी खेलें", "गोपनीयता नीति",
            "इसे रेट करें!", "हमें रेट करें", "प्रयोग की शर्तें",
            "हाँ", "नयी इमारत", "अभी खेलें"}},
    {"id", {"Anda yakin ingin keluar?",
            "Beri masukan", "Suka permainan kami?", "Tidak",
            "Ups. Tidak ada koneksi internet!", "Oke",
            "Berbagai permainan lain", "Main sekarang", "Kebijakan Privasi",
            "Beri penilaian!", "Beri kami nilai", "Ketentuan layanan",
            "Ya", "Bangunan baru", "Main sekarang"}},
    {"it", {"Conferma per uscire?",
            "Lascia il tuo feedback", "Ti piace questo gioco?", "No",
            "Ops, Nessuna connessione Internet rilevata!", "OK",
            "Altri giochi", "Gioca", "Informativa privacy",
            "Dai un voto!", "Lascia il tuo voto", "Condizioni di utilizzo",
            "Sì", "Nuovo edificio", "Gioca"}},
    {"nl", {"Weet je zeker dat je wilt stoppen?",
            "Laat feedback achter", "Vind je ons spel leuk?", "Nee",
            "Oeps. Geen internetverbinding!", "Oké",
            "Andere spellen", "Speel nu", "Privacybeleid",
            "Beoordelen!", "Beoordeel ons", "Gebruiksvoorwaarden",
            "Ja", "Nieuw gebouw", "Speel nu"}},
    {"pl", {"Czy na pewno chcesz wyjść?",
            "Zostaw opinię", "Czy podoba Ci się ta gra?", "Nie",
            "Ups... nie masz połączenia z Internetem", "Okej",
            "Inne gry", "Rozpocznij grę", "Polityka prywatności",
            "Oceń!", "Oceń grę", "Zasady korzystania",
            "Tak", "Nowy budynek", "Rozpocznij grę"}},
    {"pt", {"Você tem certeza de que quer sair?",
            "Deixe seu comentário", "Gostou do nosso jogo?", "Não",
            "Ops. Sem ligação à internet!", "Ok",
            "Outros jogos", "Jogue agora", "Política de Privacidade",
            "Avalie!", "Avalie-nos", "Termos de Uso",
            "Sim", "Nova construção", "Jogue agora"}},
    {"ro", {"Sigur vreți să părăsiți jocul?",
            "Lăsați o recenzie", "Îți place jocul?", "Nu",
            "Ups. Nu există nici o conexiune la internet", "Ok",
            "Alte jocuri", "Începe jocul", "Confidențialitate",
            "Evaluați!", "Evaluează jocul", "Termeni de utilizare",
            "Da", "O construcție nouă", "Începe jocul"}},
    {"th", {"คุณแน่ใจหรือว่าคุณต้องการออก?",
            "แสดงความคิดเห็น", "ชอบเกมของเราหรือไม่?", "ไม่",
            "อุ๊ปส์  ไม่มีการเชื่อมต่ออินเทอร์เน็ต!", "ตกลง",
            "เกมอื่น ๆ", "เล่นตอนนี้", "นโยบายความเป็นส่วนตัว",
            "ให้คะแนนเลย!", "ให้คะแนนเรา", "ข้อตกลงในการใช้งาน",
            "ใช่", "อาคารใหม่", "เล่นตอนนี้"}},
    {"tr", {"Çıkmak istediğine emin misin?",
            "Geribildirim bırakın", "Oyunumuzu beğendin mi?", "Hayır",
            "Ups. İnternet bağlantısı yok!", "Tamam",
            "Diğer oyunlar", "Şimdi oyna", "Gizlilik Politikası",
            "Oy verin!", "Bizi değerlendir", "Kullanım Şartları",
            "Evet", "Yeni bina", "Şimdi oyna"}},
    {"uk", {"Ви впевнені, що бажаєте вийти?",
            "Залиште відгук", "Подобаєтся гра?", "Ні",
            "Ой... ви не підключені до інтернету", "Ok",
            "Інші ігри", "Почати гру", "Конфіденційність",
            "Оціни!", "Оцінити гру", "Умови використання",
            "Так", "Нова будівля", "Почати гру"}},
    {"vi", {"Bạn có chắc muốn thoát?",
            "Để lại phản hồi", "Bạn thích trò chơi của chúng tôi?", "Không",
            "Ôi. Không có kết nối internet!", "Ok",
            "Các trò chơi khác", "Chơi ngay", "Chính sách riêng tư",
            "Hãy đánh giá!", "Đánh giá chúng tôi", "Điều khoản sử dụng",
            "Có", "Xây tòa nhà mới", "Chơi ngay"}},
    {"zh", {"你确定你要退出吗？",
            "留下反馈", "喜欢我们的游戏吗？", "不",
            "哎呀，无网络连接！", "好的",
            "其他游戏", "开始游戏", "隐私政策",
            "请给予评价!", "给我们评价", "使用条款",
            "好", "新建筑", "立即游戏"}},
}};
// clang-format on

static_assert(std::ranges::equal(rows, language_codes, {}, &Row::language));
// Looking at the last text is enough to notice a short row. An array given too few initialisers
// fills its tail with empty views, so a row with 14 of the 15 texts ends in an empty one, wherever
// the gap was: leave out "no" at index 3 and all later texts move up by one. A text too many does
// not compile at all. The order within a full row is not checked, so two swapped texts would build
// and appear under each other's keys.
static_assert(std::ranges::none_of(rows, [](const Row& row) { return row.texts.back().empty(); }), "a text is missing");

}  // namespace

// The reference points into the table, which lives as long as the program, so a caller may keep
// it. The code is compared exactly, letter case included: "de" finds the German row, while "DE" or
// "de-AT" gets the English one.
const Texts& texts_of(std::string_view language) {
    const auto row = std::ranges::find(rows, language, &Row::language);
    // The second search runs only when the first finds nothing. Its result is used without a test,
    // which holds because language_codes contains "en" and the rows are asserted to match that
    // list. Taking English out of both would still build, but would leave this fallback pointing
    // past the end of the table.
    return (row != rows.end() ? row : std::ranges::find(rows, "en", &Row::language))->texts;
}

// Works on a row that the caller has already chosen, so several texts of one language need only
// one call of texts_of().
std::string_view text_for(const Texts& texts, std::string_view key) {
    const auto found = std::ranges::find(text_keys, key);
    // The key's index in text_keys is also the text's index: "rate_it" is at 9, and entry 9 of the
    // German row is "Bewerte es!". Both arrays have the same length by the definition of Texts, so
    // a key that was found cannot make at() throw.
    return found != text_keys.end() ? texts.at(static_cast<std::size_t>(found - text_keys.begin())) : "";
}

}  // namespace corvantis
