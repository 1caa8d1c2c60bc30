// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both conversions against glibc on what the tutor converts: lengths and
// areas as pupils type them (1 to 6 significant digits, 0,001 to 10^6) and
// roots written with 15 digits. Prints how many times faster each one is.
#include "numtext/numtext.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

struct Melange {
    std::vector<std::string> textes;        // with the comma, as typed
    std::vector<std::string> textes_points; // the same for strtold
    std::vector<long double> valeurs;       // lengths, areas and roots to write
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

Melange construit_melange() {
    Melange m;
    std::mt19937_64 hasard(7);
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
        const long double longueur = texte_en_nombre(t);
        const long double aire = produit(longueur, longueur);
        const long double r = racine(aire + longueur);
        m.textes.push_back(t);
        m.textes.push_back(nombre_en_texte(r));
        m.valeurs.push_back(i % 3 == 0 ? longueur : i % 3 == 1 ? aire : r);
    }
    for (const std::string& t : m.textes) {
        m.textes_points.push_back(avec_point(t));
    }
    return m;
}

const Melange& melange() {
    static const Melange m = construit_melange();
    return m;
}

// Both sides must give the same results before they are timed.
bool verifie_melange() {
    const Melange& m = melange();
    for (std::size_t i = 0; i < m.textes.size(); ++i) {
        const long double a = texte_en_nombre(m.textes[i]);
        const long double b = std::strtold(m.textes_points[i].c_str(), nullptr);
        if (!(a == b)) {
            std::fprintf(stderr, "reading differs: %s\n", m.textes[i].c_str());
            return false;
        }
    }
    for (const long double v : m.valeurs) {
        if (nombre_en_texte(v) != glibc_en_texte(v)) {
            std::fprintf(stderr, "writing differs: %s\n", nombre_en_texte(v).c_str());
            return false;
        }
    }
    return true;
}

void BM_nombre_en_texte(benchmark::State& state) {
    for (auto _ : state) {
        for (const long double v : melange().valeurs) {
            benchmark::DoNotOptimize(nombre_en_texte(v));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(melange().valeurs.size()));
}

void BM_snprintf(benchmark::State& state) {
    char tampon[64];
    for (auto _ : state) {
        for (const long double v : melange().valeurs) {
            benchmark::DoNotOptimize(std::snprintf(tampon, sizeof tampon, "%.15Lg", v));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(melange().valeurs.size()));
}

void BM_texte_en_nombre(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& t : melange().textes) {
            benchmark::DoNotOptimize(texte_en_nombre(t));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(melange().textes.size()));
}

void BM_strtold(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& t : melange().textes_points) {
            benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(melange().textes.size()));
}

BENCHMARK(BM_nombre_en_texte);
BENCHMARK(BM_snprintf);
BENCHMARK(BM_texte_en_nombre);
BENCHMARK(BM_strtold);

// Keeps the median time per pass of each benchmark for the ratios.
class Rapport : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool mediane = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            const bool seule = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
            if (mediane || seule) {
                temps[r.run_name.function_name] = r.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> temps;
};

} // namespace

int main(int argc, char** argv) {
    // The machine is shared: repeat, interleave the four, and compare medians.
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
    const auto ratio = [&](const char* glibc, const char* nous) {
        const auto a = rapport.temps.find(glibc);
        const auto b = rapport.temps.find(nous);
        if (a != rapport.temps.end() && b != rapport.temps.end() && b->second > 0) {
            std::printf("%-20s %5.1fx faster than %s\n", nous, a->second / b->second, glibc);
        }
    };
    ratio("BM_snprintf", "BM_nombre_en_texte");
    ratio("BM_strtold", "BM_texte_en_nombre");
    benchmark::Shutdown();
    return 0;
}
