// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both conversions against glibc on what the tutor converts: lengths and
// areas as pupils type them (1 to 6 significant digits, 0,001 to 10^6) and
// roots written with 15 digits, and texts that are no number. glibc works on
// the same values as long double (the x87 format here). Then each operation
// of the extended arithmetic against the x87 itself in the same run, on
// pupils' values, on normal values drawn uniformly and on operands whose
// results are denormal. Prints how many times faster each conversion is, and
// how many times the x87's time each operation takes.
#include "numtext/numtext.h"
#include "numtext/operations.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace numtext;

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
        const Etendu longueur = texte_en_nombre(t, ',');
        const Etendu aire = produit(longueur, longueur);
        const Etendu r = racine(somme(aire, longueur));
        m.longueurs.valeurs.push_back(longueur);
        ajoute_texte(m.longueurs, t);
        m.aires.valeurs.push_back(aire);
        m.racines.valeurs.push_back(r);
        ajoute_texte(m.racines, nombre_en_texte(r, ','));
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
            v = texte_en_nombre(lot.textes[i], ',');
        } catch (const EConvertError&) {
            lu = false;
        }
        if (lu != glibc || (lu && !numtext::memes_bits(v, Etendu::depuis_long_double(attendu)))) {
            std::fprintf(stderr, "%s: reading differs: '%s'\n", nom, lot.textes[i].c_str());
            return false;
        }
    }
    for (const Etendu v : lot.valeurs) {
        if (nombre_en_texte(v, ',') != glibc_en_texte(v.en_long_double())) {
            std::fprintf(stderr, "%s: writing differs: %s\n", nom, nombre_en_texte(v, ',').c_str());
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
            benchmark::DoNotOptimize(nombre_en_texte(v, ','));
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
                benchmark::DoNotOptimize(texte_en_nombre(t, ','));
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
            benchmark::DoNotOptimize(lit_nombre(t, ','));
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

// The arithmetic, ours against the x87 on the same operand pairs.
enum class Op { produit, somme, difference, quotient, racine, arrondi, comparaison };

constexpr Op toutes_les_operations[] = {Op::produit, Op::somme,   Op::difference, Op::quotient,
                                        Op::racine,  Op::arrondi, Op::comparaison};

const char* nom(Op op) {
    switch (op) {
    case Op::produit:
        return "produit";
    case Op::somme:
        return "somme";
    case Op::difference:
        return "difference";
    case Op::quotient:
        return "quotient";
    case Op::racine:
        return "racine";
    case Op::arrondi:
        return "arrondi";
    case Op::comparaison:
        return "comparaison";
    }
    return "?";
}

struct Paires {
    std::vector<Etendu> a, b;
    std::vector<long double> xa, xb;
    void ajoute(Etendu x, Etendu y) {
        a.push_back(x);
        b.push_back(y);
        xa.push_back(x.en_long_double());
        xb.push_back(y.en_long_double());
    }
};

// Ours, a fault being no result: the sets below have none. Inline in the
// timed loop as the x87's own instruction is.
template <Op op> [[gnu::always_inline]] inline Etendu nous(Etendu a, Etendu b) {
    if constexpr (op == Op::produit) {
        return numtext::multiplie(a, b).valeur;
    } else if constexpr (op == Op::somme) {
        return numtext::additionne(a, b).valeur;
    } else if constexpr (op == Op::difference) {
        return numtext::soustrait(a, b).valeur;
    } else if constexpr (op == Op::quotient) {
        return numtext::divise(a, b).valeur;
    } else if constexpr (op == Op::racine) {
        return numtext::racine_carree(a).valeur;
    } else if constexpr (op == Op::arrondi) {
        return numtext::arrondi_entier(a).valeur;
    } else {
        return numtext::depuis_entier(static_cast<std::uint64_t>(numtext::compare(a, b)));
    }
}

// The x87 under Linux's control word: every exception masked, 64-bit
// precision, rounding to nearest.
template <Op op> [[gnu::always_inline]] inline long double x87(long double a, long double b) {
    if constexpr (op == Op::produit) {
        return a * b;
    } else if constexpr (op == Op::somme) {
        return a + b;
    } else if constexpr (op == Op::difference) {
        return a - b;
    } else if constexpr (op == Op::quotient) {
        return a / b;
    } else if constexpr (op == Op::racine) {
        asm("fsqrt" : "+t"(a));
        return a;
    } else if constexpr (op == Op::arrondi) {
        asm("frndint" : "+t"(a));
        return a;
    } else {
        // As numtext::Ordre numbers them: less, equal, greater.
        return a < b ? 0 : a == b ? 1 : 2;
    }
}

// e(signe, p, m): m * 2^(p - 63), m with its integer bit set.
Etendu e(bool signe, int p, std::uint64_t m) {
    return numtext::compose(signe, p + numtext::biais_exposant, m | numtext::bit_entier);
}

// What the tutor computes: squares of typed lengths, sums and differences of
// areas, roots of areas, comparisons of lengths; quotients and roundings of
// the same values.
Paires eleves(Op op) {
    const Melange& m = melange();
    const std::vector<Etendu>& l = m.longueurs.valeurs;
    const std::vector<Etendu>& c = m.aires.valeurs;
    Paires p;
    for (std::size_t i = 0; i < l.size(); ++i) {
        const std::size_t j = (i + 1) % l.size();
        const Etendu grande =
            numtext::compare(c[i], c[j]) == numtext::Ordre::superieur ? c[i] : c[j];
        const Etendu petite = numtext::memes_bits(grande, c[i]) ? c[j] : c[i];
        switch (op) {
        case Op::produit:
            p.ajoute(l[i], l[i]);
            break;
        case Op::somme:
            p.ajoute(c[i], c[j]);
            break;
        case Op::racine:
            p.ajoute(numtext::additionne(c[i], c[j]).valeur, Etendu{});
            break;
        case Op::difference:
            p.ajoute(grande, petite);
            break;
        case Op::quotient:
            p.ajoute(c[i], l[j]);
            break;
        case Op::arrondi:
            p.ajoute(c[i], c[i]);
            break;
        case Op::comparaison:
            p.ajoute(l[i], l[j]);
            break;
        }
    }
    return p;
}

// Signs, exponents from 2^-1000 to 2^1000 and significands drawn uniformly.
Paires uniformes(Op op) {
    std::mt19937_64 h(11);
    Paires p;
    for (int i = 0; i < 1000; ++i) {
        const bool positif = op == Op::racine;
        const Etendu a = e(!positif && (h() & 1) != 0, -1000 + static_cast<int>(h() % 2001), h());
        const Etendu b = e((h() & 1) != 0, -1000 + static_cast<int>(h() % 2001), h());
        p.ajoute(a, b);
    }
    return p;
}

// Products and quotients that fall below 2^-16382, sums and differences of
// neighbours at the bottom of the normal range that cancel into it; the
// root, the rounding and the comparison of denormal operands (no root is
// ever denormal).
Paires denormaux(Op op) {
    std::mt19937_64 h(13);
    Paires p;
    for (int i = 0; i < 1000; ++i) {
        const int bas = -16382;
        const std::uint64_t m1 = h(), m2 = h();
        switch (op) {
        case Op::produit:
            p.ajoute(e(false, -8200 + static_cast<int>(h() % 20), m1),
                     e(false, -8230 + static_cast<int>(h() % 20), m2));
            break;
        case Op::quotient:
            p.ajoute(e(false, -16000 - static_cast<int>(h() % 20), m1),
                     e(false, 400 + static_cast<int>(h() % 20), m2));
            break;
        case Op::somme:
            p.ajoute(e(false, bas, m1), e(true, bas, m2));
            break;
        case Op::difference:
            p.ajoute(e(false, bas, m1), e(false, bas, m2));
            break;
        case Op::racine:
        case Op::arrondi:
        case Op::comparaison:
            p.ajoute(numtext::compose(false, 0, m1 >> 1), numtext::compose(false, 0, m2 >> 1));
            break;
        }
    }
    return p;
}

using Lot_de_paires = Paires (*)(Op);
constexpr std::pair<const char*, Lot_de_paires> lots_de_paires[] = {
    {"eleves", eleves}, {"uniformes", uniformes}, {"denormaux", denormaux}};

// The same bits from both before any timing, and no fault of ours.
template <Op op> bool verifie_paires(const Paires& p, const char* lot) {
    for (std::size_t i = 0; i < p.a.size(); ++i) {
        const Etendu x = Etendu::depuis_long_double(x87<op>(p.xa[i], p.xb[i]));
        if (!numtext::memes_bits(nous<op>(p.a[i], p.b[i]), x)) {
            std::fprintf(stderr, "%s/%s: pair %zu differs from the x87\n", nom(op), lot, i);
            return false;
        }
    }
    return true;
}

template <Op op> void BM_nous(benchmark::State& state, const Paires& p) {
    std::vector<Etendu> r(p.a.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < p.a.size(); ++i) {
            r[i] = nous<op>(p.a[i], p.b[i]);
        }
        benchmark::DoNotOptimize(r.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(p.a.size()));
}

template <Op op> void BM_x87(benchmark::State& state, const Paires& p) {
    std::vector<long double> r(p.a.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < p.a.size(); ++i) {
            r[i] = x87<op>(p.xa[i], p.xb[i]);
        }
        benchmark::DoNotOptimize(r.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(p.a.size()));
}

// Every operation on every set: built once, checked, registered.
template <Op op> bool enregistre(std::vector<Paires>& garde) {
    for (const auto& [lot, fabrique] : lots_de_paires) {
        garde.push_back(fabrique(op));
        const Paires& p = garde.back();
        if (!verifie_paires<op>(p, lot)) {
            return false;
        }
        const std::string suite = std::string("/") + nom(op) + "/" + lot;
        benchmark::RegisterBenchmark(("BM_nous" + suite).c_str(), BM_nous<op>, std::cref(p));
        benchmark::RegisterBenchmark(("BM_x87" + suite).c_str(), BM_x87<op>, std::cref(p));
    }
    return true;
}

bool enregistre_operations(std::vector<Paires>& garde) {
    // References into garde stay valid: room for all of them first.
    garde.reserve(std::size(toutes_les_operations) * std::size(lots_de_paires));
    return enregistre<Op::produit>(garde) && enregistre<Op::somme>(garde) &&
           enregistre<Op::difference>(garde) && enregistre<Op::quotient>(garde) &&
           enregistre<Op::racine>(garde) && enregistre<Op::arrondi>(garde) &&
           enregistre<Op::comparaison>(garde);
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
    std::vector<Paires> paires;
    if (!verifie_melange() || !enregistre_operations(paires)) {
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
    // Ours as a multiple of the x87's time.
    std::printf("\n%-12s %10s %10s %10s   (ours / x87)\n", "", "eleves", "uniformes", "denormaux");
    for (const Op op : toutes_les_operations) {
        std::printf("%-12s", nom(op));
        for (const auto& [lot, fabrique] : lots_de_paires) {
            const std::string suite = std::string("/") + nom(op) + "/" + lot;
            const auto a = rapport.temps.find("BM_x87" + suite);
            const auto b = rapport.temps.find("BM_nous" + suite);
            if (a != rapport.temps.end() && b != rapport.temps.end() && a->second > 0) {
                std::printf(" %9.2fx", b->second / a->second);
            } else {
                std::printf(" %10s", "-");
            }
        }
        std::printf("\n");
    }
    benchmark::Shutdown();
    return 0;
}
