// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both conversions against glibc on what the tutor converts: lengths and
// areas as pupils type them (1 to 6 significant digits, 0,001 to 10^6) and
// roots written with 15 digits, and texts that are no number. glibc works on
// the same values as long double (the x87 format here). Prints how many times
// faster each one is.
#include "numtext/lecture.h"
#include "numtext/numtext.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// One kind of value the tutor converts: the values to write, the texts to
// read (with the comma) and the same texts for strtold (with a point).
struct Lot {
    std::vector<Etendu> valeurs;
    std::vector<std::string> textes;
    std::vector<std::string> textes_points;
};

struct Melange {
    Lot longueurs; // as pupils type them: 1 to 6 significant digits, 0,001 to 10^6
    Lot aires;     // their squares, to write
    Lot racines;   // roots, written with 15 digits and read back
    Lot invalides; // texts that are no number, to read
};

std::string avec_point(std::string t) {
    for (char& c : t) {
        if (c == ',') {
            c = '.';
        }
    }
    return t;
}

// "%.15Lg" in this program's notation.
std::string glibc_en_texte(long double v) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.15Lg", v);
    std::string t;
    for (const char* p = tampon; *p != '\0'; ++p) {
        if (*p == '.') {
            t += ',';
        } else if (*p == 'e') {
            t += 'E';
            t += p[1] == '-' ? "-" : "";
            p += 2;
            while (*p == '0' && p[1] != '\0') {
                ++p;
            }
            return t + p;
        } else {
            t += *p;
        }
    }
    return t;
}

// strtold as the tutor would need it: the whole text or nothing.
bool glibc_lit(const std::string& t, long double& v) {
    char* fin = nullptr;
    v = std::strtold(t.c_str(), &fin);
    return !t.empty() && fin == t.c_str() + t.size();
}

void ajoute_texte(Lot& lot, std::string t) {
    lot.textes_points.push_back(avec_point(t));
    lot.textes.push_back(std::move(t));
}

Melange construit_melange() {
    Melange m;
    std::mt19937_64 hasard(7);
    // No number with either separator (strtold would take "12.25" or "0x10").
    const std::vector<std::string> fautes = {"12;25", "1 000", "3,5 cm", "",      "abc", "--3",
                                             "1,2,3", "3,5\t", "12,5m",  "1E+-3", "+",   "E3"};
    for (int i = 0; i < 1000; ++i) {
        // n significant digits, the leading one at 10^-3 to 10^5.
        const int n = 1 + static_cast<int>(hasard() % 6);
        const int tete = -3 + static_cast<int>(hasard() % 9);
        std::string chiffres = std::to_string(1 + hasard() % 9);
        for (int k = 1; k < n; ++k) {
            chiffres += static_cast<char>('0' + hasard() % 10);
        }
        std::string t;
        if (tete < 0) {
            t = "0," + std::string(static_cast<std::size_t>(-tete - 1), '0') + chiffres;
        } else if (tete + 1 >= n) {
            t = chiffres + std::string(static_cast<std::size_t>(tete + 1 - n), '0');
        } else {
            t = chiffres.substr(0, static_cast<std::size_t>(tete + 1)) + "," +
                chiffres.substr(static_cast<std::size_t>(tete + 1));
        }
        const Etendu longueur = texte_en_nombre(t);
        const Etendu aire = produit(longueur, longueur);
        const Etendu r = racine(somme(aire, longueur));
        m.longueurs.valeurs.push_back(longueur);
        ajoute_texte(m.longueurs, t);
        m.aires.valeurs.push_back(aire);
        m.racines.valeurs.push_back(r);
        ajoute_texte(m.racines, nombre_en_texte(r));
        ajoute_texte(m.invalides, fautes[static_cast<std::size_t>(i) % fautes.size()]);
    }
    return m;
}

const Melange& melange() {
    static const Melange m = construit_melange();
    return m;
}

// Both sides must give the same results before they are timed: the same
// value for every text both read (at most 19 digits and small powers of ten,
// where strtold's correct rounding is the prescribed one), the same refusals,
// the same texts.
bool verifie_lot(const Lot& lot, const char* nom) {
    for (std::size_t i = 0; i < lot.textes.size(); ++i) {
        long double attendu = 0;
        const bool glibc = glibc_lit(lot.textes_points[i], attendu);
        bool lu = true;
        Etendu v;
        try {
            v = texte_en_nombre(lot.textes[i]);
        } catch (const EConvertError&) {
            lu = false;
        }
        if (lu != glibc || (lu && !numtext::memes_bits(v, Etendu::depuis_long_double(attendu)))) {
            std::fprintf(stderr, "%s: reading differs: '%s'\n", nom, lot.textes[i].c_str());
            return false;
        }
    }
    for (const Etendu v : lot.valeurs) {
        if (nombre_en_texte(v) != glibc_en_texte(v.en_long_double())) {
            std::fprintf(stderr, "%s: writing differs: %s\n", nom, nombre_en_texte(v).c_str());
            return false;
        }
    }
    return true;
}

bool verifie_melange() {
    const Melange& m = melange();
    return verifie_lot(m.longueurs, "lengths") && verifie_lot(m.aires, "areas") &&
           verifie_lot(m.racines, "roots") && verifie_lot(m.invalides, "invalid");
}

using Choix = const Lot& (*)();
const Lot& longueurs() {
    return melange().longueurs;
}
const Lot& aires() {
    return melange().aires;
}
const Lot& racines() {
    return melange().racines;
}
const Lot& invalides() {
    return melange().invalides;
}

void BM_nombre_en_texte(benchmark::State& state, Choix lot) {
    for (auto _ : state) {
        for (const Etendu v : lot().valeurs) {
            benchmark::DoNotOptimize(nombre_en_texte(v));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(lot().valeurs.size()));
}

// glibc on the same values as long double, converted before the timing.
void BM_snprintf(benchmark::State& state, Choix lot) {
    std::vector<long double> valeurs;
    for (const Etendu v : lot().valeurs) {
        valeurs.push_back(v.en_long_double());
    }
    char tampon[64];
    for (auto _ : state) {
        for (const long double v : valeurs) {
            benchmark::DoNotOptimize(std::snprintf(tampon, sizeof tampon, "%.15Lg", v));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(valeurs.size()));
}

void BM_texte_en_nombre(benchmark::State& state, Choix lot) {
    for (auto _ : state) {
        for (const std::string& t : lot().textes) {
            try {
                benchmark::DoNotOptimize(texte_en_nombre(t));
            } catch (const EConvertError&) {
                benchmark::ClobberMemory();
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(lot().textes.size()));
}

// The same decision and value without the exception, which alone costs about
// a thousand times the reading of a short text.
void BM_lit_nombre(benchmark::State& state, Choix lot) {
    for (auto _ : state) {
        for (const std::string& t : lot().textes) {
            benchmark::DoNotOptimize(numtext::lit_nombre(t));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(lot().textes.size()));
}

void BM_strtold(benchmark::State& state, Choix lot) {
    for (auto _ : state) {
        for (const std::string& t : lot().textes_points) {
            long double v;
            benchmark::DoNotOptimize(glibc_lit(t, v));
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(lot().textes.size()));
}

BENCHMARK_CAPTURE(BM_nombre_en_texte, longueurs, longueurs);
BENCHMARK_CAPTURE(BM_snprintf, longueurs, longueurs);
BENCHMARK_CAPTURE(BM_nombre_en_texte, aires, aires);
BENCHMARK_CAPTURE(BM_snprintf, aires, aires);
BENCHMARK_CAPTURE(BM_nombre_en_texte, racines, racines);
BENCHMARK_CAPTURE(BM_snprintf, racines, racines);
BENCHMARK_CAPTURE(BM_texte_en_nombre, longueurs, longueurs);
BENCHMARK_CAPTURE(BM_strtold, longueurs, longueurs);
BENCHMARK_CAPTURE(BM_texte_en_nombre, racines, racines);
BENCHMARK_CAPTURE(BM_strtold, racines, racines);
BENCHMARK_CAPTURE(BM_texte_en_nombre, invalides, invalides);
BENCHMARK_CAPTURE(BM_strtold, invalides, invalides);
BENCHMARK_CAPTURE(BM_lit_nombre, invalides, invalides);

// Keeps the median time per pass of each benchmark for the ratios.
class Rapport : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool mediane = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            const bool seule = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
            if (mediane || seule) {
                const std::string& args = r.run_name.args;
                temps[r.run_name.function_name + (args.empty() ? "" : "/" + args)] =
                    r.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> temps;
};

} // namespace

int main(int argc, char** argv) {
    // The machine is shared: repeat, interleave them all, and compare medians.
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string entrelace = "--benchmark_enable_random_interleaving=true";
    std::string agregats = "--benchmark_report_aggregates_only=true";
    arguments.insert(arguments.begin() + 1,
                     {repetitions.data(), entrelace.data(), agregats.data()});
    int n = static_cast<int>(arguments.size());
    benchmark::Initialize(&n, arguments.data());
    if (!verifie_melange()) {
        return 1;
    }
    Rapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    const auto ratio = [&](const std::string& glibc, const std::string& nous) {
        const auto a = rapport.temps.find(glibc);
        const auto b = rapport.temps.find(nous);
        if (a != rapport.temps.end() && b != rapport.temps.end() && b->second > 0) {
            std::printf("%-32s %6.2fx faster than %s\n", nous.c_str(), a->second / b->second,
                        glibc.c_str());
        }
    };
    for (const char* lot : {"longueurs", "aires", "racines"}) {
        ratio(std::string("BM_snprintf/") + lot, std::string("BM_nombre_en_texte/") + lot);
    }
    for (const char* lot : {"longueurs", "racines", "invalides"}) {
        ratio(std::string("BM_strtold/") + lot, std::string("BM_texte_en_nombre/") + lot);
    }
    ratio("BM_strtold/invalides", "BM_lit_nombre/invalides");
    benchmark::Shutdown();
    return 0;
}
