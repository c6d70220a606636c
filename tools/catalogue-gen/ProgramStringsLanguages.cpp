// The settings lines of the 65 language blocks of ProgramStrings, in language-position order.
#include "ProgramStringsData.h"

namespace catgen {

// Returns a view of a function-local static array, built once on the first call, so the span stays
// valid for the rest of the program. The array holds 65 entries, and each entry's position is the
// number in its trailing comment. Inserting or removing an entry shifts every later position.
// Several regional entries share the same settings. For example, positions 19-24 all use
// product-string block 6, service locale es_es and SpanishProgramStrings, and differ only in name,
// sales code, locale path and country site. Sales codes can repeat: ESES appears at both 2 and 19.
std::span<const LanguageBlock> LanguageBlocks()
{
    // Name, product-string block, sales code, locale path, service locale, short code, second short
    // code, country site, hint suffix, words for length and stroke, and the texts of lines 12-244.
    // clang-format off
    static const LanguageBlock Blocks[] = {
        {"AR – العربية", 4, "-", "en-jo_jo", "en_gb", "engb", "ar",
         "orvex.example/jo", "انقر بزر الماوس الأيمن للمزيد..", "الطول", "الشوط",
         &ArabicProgramStrings},  // 0
        {"BG – Bulgarian", 1, "BGBG", "bg_bg", "bg_bg", "bg", "bg",
         "orvex.example/bg", "Щракнете с десния бутон за още..", "Дължина", "Ход",
         &EnglishProgramStrings},  // 1
        {"CA - Català", 98, "ESES", "es_es", "es_es", "es", "ca",
         "orvex.example/es", "Feu clic amb el botó dret per a més..", "Longitud", "Carrera",
         &EnglishProgramStrings},  // 2
        {"CS – Ceština", 2, "CSCZ", "cs_cz", "cs_cz", "cs", "cs",
         "orvex.example/cz", "Klikněte pravým tlačítkem pro více..", "Délka", "Zdvih",
         &EnglishProgramStrings},  // 3
        {"DE – Deutsch", 3, "DEDE", "de_de", "de_de", "de", "de",
         "orvex.example/de", "Rechtsklick für mehr..", "Länge", "Hub",
         &GermanProgramStrings},  // 4
        {"DE – Deutsch AT", 3, "DEAT", "de-at_at", "de_de", "de", "de",
         "orvex.example/at", "Rechtsklick für mehr..", "Länge", "Hub",
         &GermanProgramStrings},  // 5
        {"DE – Deutsch CH", 3, "DECH", "de-ch_ch", "de_de", "de", "de",
         "orvex.example/ch", "Rechtsklick für mehr..", "Länge", "Hub",
         &GermanProgramStrings},  // 6
        {"DK – Dansk", 4, "DADK", "da_dk", "en_gb", "engb", "da",
         "orvex.example/dk", "Højreklik for mere..", "Længde", "Slaglængde",
         &EnglishProgramStrings},  // 7
        {"EN – English AU", 4, "ENAU", "en-au_au", "en_gb", "engb", "en",
         "orvex.example/au", "Right-click for more..", "Length", "Stroke",
         &EnglishProgramStrings},  // 8
        {"EN – English CA", 4, "ENCA", "en-ca_ca", "en_gb", "engb", "en",
         "orvex.example/ca", "Right-click for more..", "Length", "Stroke",
         &EnglishProgramStrings},  // 9
        {"EN – English GB", 4, "ENGB", "en-gb_gb", "en_gb", "engb", "en",
         "orvex.example/gb", "Right-click for more..", "Length", "Stroke",
         &EnglishProgramStrings},  // 10
        {"EN – English IE", 4, "ENIE", "en-ie_ie", "en_gb", "engb", "en",
         "orvex.example/ie", "Right-click for more..", "Length", "Stroke",
         &EnglishProgramStrings},  // 11
        {"EN – English IN", 4, "ENIN", "en-in_in", "en_gb", "engb", "en",
         "orvex.example/in", "Right-click for more..", "Length", "Stroke",
         &EnglishProgramStrings},  // 12
        {"EN – English MY", 4, "ENMY", "en-my_my", "en_gb", "engb", "en",
         "orvex.example/my", "Right-click for more..", "Length", "Stroke",
         &EnglishProgramStrings},  // 13
        {"EN – English NZ", 4, "ENNZ", "en-nz_nz", "en_gb", "engb", "en",
         "orvex.example/nz", "Right-click for more..", "Length", "Stroke",
         &EnglishProgramStrings},  // 14
        {"EN – English PH", 4, "ENPH", "en-ph_ph", "en_gb", "engb", "en",
         "orvex.example/ph", "Right-click for more..", "Length", "Stroke",
         &EnglishProgramStrings},  // 15
        {"EN – English SG", 4, "ENSG", "en-sg_sg", "en_gb", "engb", "en",
         "orvex.example/sg", "Right-click for more..", "Length", "Stroke",
         &EnglishProgramStrings},  // 16
        {"EN – English US", 5, "ENUS", "en-us_us", "en_us", "enus", "en",
         "orvex.example/us", "Right-click for more..", "Length", "Stroke",
         &EnglishProgramStrings},  // 17
        {"EN – English ZA", 4, "ENZA", "en-za_za", "en_gb", "engb", "en",
         "orvex.example/za", "Right-click for more..", "Length", "Stroke",
         &EnglishProgramStrings},  // 18
        {"ES – Español", 6, "ESES", "es_es", "es_es", "es", "es",
         "orvex.example/es", "Clic derecho para más..", "Longitud", "Carrera",
         &SpanishProgramStrings},  // 19
        {"ES – Español AR", 6, "ESAR", "es-ar_ar", "es_es", "es", "es",
         "orvex.example/ar", "Clic derecho para más..", "Longitud", "Carrera",
         &SpanishProgramStrings},  // 20
        {"ES – Español CL", 6, "ESCL", "es-cl_cl", "es_es", "es", "es",
         "orvex.example/cl", "Clic derecho para más..", "Longitud", "Carrera",
         &SpanishProgramStrings},  // 21
        {"ES – Español CO", 6, "ESCO", "es-co_co", "es_es", "es", "es",
         "orvex.example/co", "Clic derecho para más..", "Longitud", "Carrera",
         &SpanishProgramStrings},  // 22
        {"ES – Español MX", 6, "ESMX", "es-mx_mx", "es_es", "es", "es",
         "orvex.example/mx", "Clic derecho para más..", "Longitud", "Carrera",
         &SpanishProgramStrings},  // 23
        {"ES – Español PE", 6, "ESPE", "es-pe_pe", "es_es", "es", "es",
         "orvex.example/pe", "Clic derecho para más..", "Longitud", "Carrera",
         &SpanishProgramStrings},  // 24
        {"ET – Eesti", 99, "ENFI", "et_ee", "en_gb", "engb", "et",
         "orvex.example/ee", "Paremklõps rohkemaks..", "Pikkus", "Käik",
         &EnglishProgramStrings},  // 25
        {"FA – فارسی", 4, "-", "en-ir_ir", "en_gb", "engb", "fa",
         "orvex.example/ir", "برای اطلاعات بیشتر راست‌کلیک کنید..", "طول", "کورس",
         &EnglishProgramStrings},  // 26
        {"FI – Suomi", 4, "FIFI", "fi_fi", "en_gb", "engb", "fi",
         "orvex.example/fi", "Napsauta hiiren oikealla painikkeella lisää..", "Pituus", "Iskunpituus",
         &EnglishProgramStrings},  // 27
        {"FR – Français", 7, "FRFR", "fr_fr", "fr_fr", "fr", "fr",
         "orvex.example/fr", "Clic droit pour plus..", "Longueur", "Course",
         &FrenchProgramStrings},  // 28
        {"FR – Français BE", 7, "FRBE", "fr-be_be", "fr_fr", "fr", "fr",
         "orvex.example/be", "Clic droit pour plus..", "Longueur", "Course",
         &FrenchProgramStrings},  // 29
        {"FR – Français CA", 7, "FRCA", "fr-ca_ca", "fr_fr", "fr", "fr",
         "orvex.example/ca", "Clic droit pour plus..", "Longueur", "Course",
         &FrenchProgramStrings},  // 30
        {"FR – Français CH", 7, "FRCH", "fr-ch_ch", "fr_fr", "fr", "fr",
         "orvex.example/ch", "Clic droit pour plus..", "Longueur", "Course",
         &FrenchProgramStrings},  // 31
        {"GR – Ελληνικά", 4, "ELGR", "el_gr", "en_gb", "engb", "el",
         "orvex.example/gr", "Δεξί κλικ για περισσότερα..", "Μήκος", "Διαδρομή",
         &EnglishProgramStrings},  // 32
        {"HR – Hrvatski", 8, "HRHR", "hr_hr", "hr_hr", "hr", "hr",
         "orvex.example/hr", "Desni klik za više..", "Duljina", "Hod",
         &EnglishProgramStrings},  // 33
        {"HU – Magyar", 9, "HUHU", "hu_hu", "hu_hu", "hu", "hu",
         "orvex.example/hu", "Jobb kattintás a továbbiakért..", "Hossz", "Löket",
         &EnglishProgramStrings},  // 34
        {"IL – עברית", 4, "-", "he_il", "en_gb", "engb", "he",
         "orvex.example/il", "לחץ לחיצה ימנית לאפשרויות נוספות..", "אורך", "מהלך",
         &EnglishProgramStrings},  // 35
        {"ID – Indonesian", 4, "IDID", "id_id", "en_gb", "engb", "id",
         "orvex.example/id", "Klik kanan untuk selengkapnya..", "Panjang", "Langkah",
         &EnglishProgramStrings},  // 36
        {"IT – Italiano", 10, "ITIT", "it_it", "it_it", "it", "it",
         "orvex.example/it", "Clic destro per altre opzioni..", "Lunghezza", "Corsa",
         &ItalianProgramStrings},  // 37
        {"JP – 日本語", 11, "JAJP", "ja_jp", "ja_jp", "ja", "ja",
         "orvex.example/jp", "右クリックで詳細..", "長さ", "ストローク",
         &JapaneseProgramStrings},  // 38
        {"KO – 한국어", 12, "KOKR", "ko_kr", "ko_kr", "ko", "ko",
         "orvex.example/kr", "자세한 내용은 마우스 오른쪽 버튼 클릭..", "길이", "스트로크",
         &EnglishProgramStrings},  // 39
        {"LT – Lietuviškai", 13, "LTLT", "lt_lt", "lt_lt", "lt", "lt",
         "orvex.example/lt", "Dešiniuoju pelės klavišu – daugiau..", "Ilgis", "Eiga",
         &EnglishProgramStrings},  // 40
        {"LV – Latviešu", 14, "LVLV", "lv_lv", "lv_lv", "lv", "lv",
         "orvex.example/lv", "Ar peles labo pogu – vairāk..", "Garums", "Gājiens",
         &EnglishProgramStrings},  // 41
        {"MK - Cрпски MK", 22, "ENGB", "sr_rs", "sr_rs", "engb", "mk",
         "orvex.example/mk", "Десни клик за више..", "Дужина", "Ход",
         &EnglishProgramStrings},  // 42
        {"NL – Nederlands", 15, "NLNL", "nl_nl", "nl_nl", "nl", "nl",
         "orvex.example/nl", "Rechtsklik voor meer..", "Lengte", "Slag",
         &EnglishProgramStrings},  // 43
        {"NL – Nederlands BE", 15, "NLBE", "nl-be_be", "nl_nl", "nl", "nl",
         "orvex.example/be", "Rechtsklik voor meer..", "Lengte", "Slag",
         &EnglishProgramStrings},  // 44
        {"NO – Norsk", 4, "NONO", "no_no", "en_gb", "engb", "no",
         "orvex.example/no", "Høyreklikk for mer..", "Lengde", "Slaglengde",
         &EnglishProgramStrings},  // 45
        {"PH – Filipino", 4, "ENPH", "en-ph_ph", "en_gb", "engb", "fil",
         "orvex.example/ph", "I-right-click para sa higit pa..", "Haba", "Stroke",
         &EnglishProgramStrings},  // 46
        {"PL – Polski", 16, "PLPL", "pl_pl", "pl_pl", "pl", "pl",
         "orvex.example/pl", "Kliknij prawym przyciskiem, aby zobaczyć więcej..", "Długość", "Skok",
         &EnglishProgramStrings},  // 47
        {"PT – Português BR", 17, "PTBR", "pt-br_br", "pt_br", "pt", "pt",
         "orvex.example/br", "Clique com o botão direito para mais..", "Comprimento", "Curso",
         &EnglishProgramStrings},  // 48
        {"PT – Português PT", 17, "PTPT", "pt_pt", "pt_pt", "pt", "pt",
         "orvex.example/pt", "Clique com o botão direito para mais..", "Comprimento", "Curso",
         &EnglishProgramStrings},  // 49
        {"RO – Românã", 18, "RORO", "ro_ro", "ro_ro", "ro", "ro",
         "orvex.example/ro", "Clic dreapta pentru mai multe..", "Lungime", "Cursă",
         &EnglishProgramStrings},  // 50
        {"RU – Русский", 19, "RURU", "ru_ru", "ru", "ru", "ru",
         "orvex.example/ru", "Щелкните правой кнопкой мыши для дополнительных действий..", "Длина", "Ход",
         &EnglishProgramStrings},  // 51
        {"SE – Svenska", 4, "SVSE", "sv_se", "en_gb", "engb", "sv",
         "orvex.example/se", "Högerklicka för mer..", "Längd", "Slaglängd",
         &EnglishProgramStrings},  // 52
        {"SK – Slovensky", 20, "SKSK", "sk_sk", "sk_sk", "sk", "sk",
         "orvex.example/sk", "Kliknite pravým tlačidlom pre viac..", "Dĺžka", "Zdvih",
         &EnglishProgramStrings},  // 53
        {"SL – Slovenščina", 21, "SLSI", "sl_si", "sl_si", "sl", "sl",
         "orvex.example/si", "Desni klik za več..", "Dolžina", "Hod",
         &EnglishProgramStrings},  // 54
        {"SR - Српски RS BiH", 22, "SRRS", "sr_rs", "sr_rs", "engb", "sr",
         "orvex.example/rs", "Десни клик за више..", "Дужина", "Ход",
         &EnglishProgramStrings},  // 55
        {"SR - Srpski RS BiH", 22, "SRRS", "sr_rs", "sr_rs", "engb", "sr",
         "orvex.example/rs", "Desni klik za više..", "Dužina", "Hod",
         &EnglishProgramStrings},  // 56
        {"TH – ภาษาไทย", 4, "THTH", "th_th", "en_gb", "engb", "th",
         "orvex.example/th", "คลิกขวาเพื่อดูเพิ่มเติม..", "ความยาว", "ระยะชัก",
         &EnglishProgramStrings},  // 57
        {"TR – Turkish", 23, "TRTR", "tr_tr", "tr_tr", "tr", "tr",
         "orvex.example/tr", "Daha fazlası için sağ tıklayın..", "Uzunluk", "Strok",
         &EnglishProgramStrings},  // 58
        {"UA – Ukrainian", 19, "UKUA", "uk_ua", "ru", "ru", "uk",
         "orvex.example/ua", "Клацніть правою кнопкою миші для додаткових дій..", "Довжина", "Хід",
         &EnglishProgramStrings},  // 59
        {"VN – Việt", 4, "-", "vi_vn", "en_gb", "engb", "vi",
         "orvex.example/vn", "Nhấp chuột phải để xem thêm..", "Chiều dài", "Hành trình",
         &EnglishProgramStrings},  // 60
        {"ZH – 简体中文 CN", 24, "ZHCN", "zh-cn_cn", "zh_cn", "zhcn", "zh",
         "orvex.example/cn", "右键单击查看更多..", "长度", "行程",
         &ChineseSimplifiedProgramStrings},  // 61
        {"ZH – 繁體中文 TW", 25, "ZHTW", "zh-tw_tw", "zh_tw", "zhtw", "zh",
         "orvex.example/tw", "按右鍵查看更多..", "長度", "行程",
         &EnglishProgramStrings},  // 62
        {"ZH – 繁體中文 HK", 25, "ZHTW", "zh-cn_hk", "zh_hk", "zhtw", "zh",
         "orvex.example/hk", "按右鍵查看更多..", "長度", "行程",
         &EnglishProgramStrings},  // 63
        {"ZH – 简体中文 SG", 24, "ZHSG", "zh-cn_sg", "zh_cn", "zhcn", "zh",
         "orvex.example/sg", "右键单击查看更多..", "长度", "行程",
         &ChineseSimplifiedProgramStrings},  // 64
    };
    // clang-format on
    return Blocks;
}

} // namespace catgen
