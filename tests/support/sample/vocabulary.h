#pragma once

/// The words from which a sample practice is put together. Points and prices are invented.
namespace zepir::vocabulary {

struct Code {
    const char* kod;
    const char* naz;
};

struct Procedure {
    const char* kod;
    const char* naz;
    int points;
    int material = 0;
};

inline constexpr Code kInsurers[] = {
    {"111", "Všeobecná zdravotní pojišťovna"},           {"201", "Vojenská zdravotní pojišťovna"},
    {"205", "Česká průmyslová zdravotní pojišťovna"},    {"207", "Oborová zdravotní pojišťovna"},
    {"211", "Zdravotní pojišťovna ministerstva vnitra"},
};

inline constexpr Code kDiagnoses[] = {
    {"E119", "Cukrovka 2. typu bez komplikací"},
    {"I10", "Esenciální hypertenze"},
    {"J069", "Akutní infekce horních dýchacích cest"},
    {"K021", "Zubní kaz dentinu"},
    {"M545", "Bolesti dolní části zad"},
    {"Z000", "Celkové lékařské vyšetření"},
    {"Z012", "Zubní vyšetření"},
};

inline constexpr Code kSpecialties[] = {
    {"001", "Všeobecné praktické lékařství"},
    {"002", "Praktické lékařství pro děti a dorost"},
    {"014", "Klinická stomatologie"},
};

inline constexpr Code kCompensations[] = {
    {"1", "Úraz zaviněný jinou osobou"},
    {"3", "Pracovní úraz"},
};

inline constexpr Code kDrugGroups[] = {
    {"1", "Hromadně vyráběné léčivé přípravky"},
    {"2", "Individuálně připravované léčivé přípravky"},
    {"3", "Zdravotnické prostředky"},
    {"4", "Stomatologické výrobky"},
};

inline constexpr Procedure kProcedures[] = {
    {"01021", "Komplexní vyšetření", 400},
    {"01023", "Cílené vyšetření", 180},
    {"01024", "Kontrolní vyšetření", 120},
    {"01441", "Stanovení glukózy", 15, 12},
    {"02125", "Očkování", 140},
    {"09119", "Odběr krve ze žíly", 35, 8},
    {"09215", "Injekce", 40, 5},
    {"09543", "Klinické vyšetření", 200},
};

inline constexpr Code kTowns[] = {
    {"11000", "Praha"}, {"60200", "Brno"}, {"47001", "Česká Lípa"}, {"53701", "Chrudim"}, {"59101", "Žďár nad Sázavou"},
};

/// A man's, and a woman's.
inline constexpr const char* kSurnames[][2] = {
    {"Bárta", "Bártová"},         {"Baum", "Baumová"},      {"Cibulka", "Cibulková"}, {"Černý", "Černá"},
    {"Dvořák", "Dvořáková"},      {"Fiala", "Fialová"},     {"Horák", "Horáková"},    {"Chalupa", "Chalupová"},
    {"Jelínek", "Jelínková"},     {"Kučera", "Kučerová"},   {"Marek", "Marková"},     {"Novák", "Nováková"},
    {"Procházka", "Procházková"}, {"Růžička", "Růžičková"}, {"Řezáč", "Řezáčová"},    {"Svoboda", "Svobodová"},
    {"Šťastný", "Šťastná"},       {"Veselý", "Veselá"},     {"Zeman", "Zemanová"},    {"Žák", "Žáková"},
};
inline constexpr const char* kFirstNames[][2] = {
    {"Jan", "Jana"},    {"Jiří", "Marie"},   {"Petr", "Eva"},        {"Josef", "Hana"},   {"Tomáš", "Lenka"},
    {"Martin", "Věra"}, {"Zdeněk", "Šárka"}, {"Ondřej", "Kateřina"}, {"Luboš", "Růžena"}, {"Čeněk", "Žofie"},
};

inline constexpr const char* kStreets[] = {"Hlavní", "Školní", "Nádražní", "Zahradní", "Polní", "Krátká"};
inline constexpr const char* kSyllables[] = {"AL", "BE", "CI",  "DO",  "FEN", "GA",
                                             "LU", "MI", "NOR", "PRA", "TE",  "ZOL"};
inline constexpr const char* kAtcGroups[] = {"A10BA02", "C09AA05", "J01CA04", "M01AE01", "N02BE01", "R06AE07"};

inline constexpr const char* kRecipes[] = {
    "UNGUENTUM ACIDI SALICYLICI 2%",
    "SOLUTIO ACIDI BORICI 3%",
    "PASTA ZINCI OXYDATI",
};

} // namespace zepir::vocabulary
