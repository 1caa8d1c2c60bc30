// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Properties over a few hundred thousand values built from random bits, and
// comparisons with glibc where its correctly rounded result must agree.
#include "etendu_test.h"
#include "numtext/forme_decimale.h"
#include "numtext/numtext.h"
#include "numtext/puissances.h"

#include <QtTest>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

constexpr int nombre_valeurs = 300000;

// splitmix64: fixed seed, so a failure can be replayed.
class Hasard {
  public:
    std::uint64_t suivant() {
        std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    int entre(int min, int max) {
        return min + static_cast<int>(suivant() % static_cast<std::uint64_t>(max - min + 1));
    }

  private:
    std::uint64_t etat_ = 20240601;
};

// A random normal value: any sign, any exponent, any significand.
long double normal_au_hasard(Hasard& h) {
    const std::uint64_t s = h.suivant() | numtext::bit_entier;
    return etendu((h.suivant() & 1) != 0, h.entre(1, 0x7FFE), s);
}

// glibc under the "C" locale whatever Qt set, so its separator is a point.
class LocaleC {
  public:
    LocaleC() : c_(newlocale(LC_ALL_MASK, "C", nullptr)), avant_(uselocale(c_)) {}
    ~LocaleC() {
        uselocale(avant_);
        freelocale(c_);
    }

  private:
    locale_t c_;
    locale_t avant_;
};

// "%.15Lg" turned into this program's notation: comma, "E", no plus sign, no
// leading zeros in the exponent.
std::string glibc_en_texte(long double v) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.15Lg", v);
    std::string t;
    for (const char* p = tampon; *p != '\0'; ++p) {
        if (*p == '.') {
            t += ',';
        } else if (*p == 'e') {
            t += 'E';
            ++p;
            if (*p == '-') {
                t += '-';
            }
            ++p;
            while (*p == '0' && p[1] != '\0') {
                ++p;
            }
            t += p;
            break;
        } else {
            t += *p;
        }
    }
    return t;
}

// Whether the 15-digit rounding of |v| is decided far from its boundary:
// digits 16 to 21 of the exact value at least 5 units of digit 18 away from
// 500000. The prescribed steps scale and round with an error of a few units
// of digit 18, and a tie goes away from zero instead of to even; away from
// the boundary neither can change a digit.
bool loin_de_la_limite(long double v) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.20Le", v < 0 ? -v : v);
    // d.dddddddddddddddddddde±x: digit k is at index k for k >= 2.
    const long queue = std::strtol(std::string(tampon + 16, 6).c_str(), nullptr, 10);
    return std::labs(queue - 500000) > 5000;
}

long double strtold_virgule(std::string t) {
    for (char& c : t) {
        if (c == ',') {
            c = '.';
        }
    }
    return std::strtold(t.c_str(), nullptr);
}

} // namespace

class TestProprietes : public QObject {
    Q_OBJECT

  private slots:
    void forme_du_texte();
    void relecture_stable();
    void accord_avec_glibc_en_ecriture();
    void puissances_de_dix_voisines();
    void quinze_chiffres_relus_et_reecrits();
    void accord_avec_glibc_en_lecture();
    void chiffres_entiers_comme_etendus();
};

// Sign, at most 15 significant digits, the first not 0, no trailing zero after
// the separator, plain notation exactly for 0,0001 <= |rounded| < 10^15.
void TestProprietes::forme_du_texte() {
    Hasard h;
    for (int i = 0; i < nombre_valeurs; ++i) {
        const long double v = normal_au_hasard(h);
        const std::string t = nombre_en_texte(v);
        const auto echec = [&](const char* quoi) {
            QFAIL(qPrintable(QString("%1: %2").arg(QString::fromStdString(t), quoi)));
        };
        if (t.size() > 23) {
            echec("longer than 23");
        }
        const std::size_t e = t.find('E');
        const std::size_t debut = v < 0 ? 1 : 0;
        const std::string mantisse =
            t.substr(debut, e == std::string::npos ? std::string::npos : e - debut);
        const std::size_t virgule = mantisse.find(',');
        std::string chiffres;
        for (char c : mantisse) {
            if (c != ',') {
                chiffres += c;
            }
        }
        const std::size_t premier = chiffres.find_first_not_of('0');
        if (premier == std::string::npos || chiffres.size() - premier > 15) {
            echec("digit count");
        }
        if (virgule != std::string::npos && mantisse.back() == '0') {
            echec("trailing zero");
        }
        if (e != std::string::npos) {
            const int puissance = std::atoi(t.c_str() + e + 1);
            if ((puissance >= -4 && puissance <= 14) || premier != 0 ||
                (virgule != std::string::npos && virgule != 1)) {
                echec("exponent form");
            }
        } else {
            const std::size_t entiers = virgule == std::string::npos ? mantisse.size() : virgule;
            const bool petit = mantisse[0] == '0';
            if (entiers > 15 || (petit && (entiers != 1 || premier > 4)) ||
                (!petit && chiffres.size() > 15)) {
                echec("plain form");
            }
        }
    }
}

// Reading back the text gives a value whose text is the same text. (The
// bottom binade is left out: there a text can read back as a denormal.)
void TestProprietes::relecture_stable() {
    Hasard h;
    for (int i = 0; i < nombre_valeurs; ++i) {
        const long double v = normal_au_hasard(h);
        if (numtext::Etendu::depuis(v).exposant == 1) {
            continue;
        }
        const std::string t = nombre_en_texte(v);
        const std::string relu = nombre_en_texte(texte_en_nombre(t));
        if (relu != t) {
            QFAIL(qPrintable(QString::fromStdString(t + " -> " + relu)));
        }
    }
}

void TestProprietes::accord_avec_glibc_en_ecriture() {
    LocaleC c;
    Hasard h;
    int compares = 0;
    for (int i = 0; i < nombre_valeurs; ++i) {
        const long double v = normal_au_hasard(h);
        if (!loin_de_la_limite(v)) {
            continue;
        }
        ++compares;
        const std::string t = nombre_en_texte(v);
        const std::string g = glibc_en_texte(v);
        if (t != g) {
            QFAIL(qPrintable(QString::fromStdString(t + " != " + g)));
        }
    }
    QVERIFY(compares > nombre_valeurs * 95 / 100);
}

// Around each power of ten the exponent estimate, the division by 10 at 10^18 and
// the retry below 2e-205 meet; the texts must still be glibc's.
void TestProprietes::puissances_de_dix_voisines() {
    LocaleC c;
    for (int k = -4931; k <= 4931; ++k) {
        const numtext::Etendu p =
            numtext::Etendu::depuis(std::strtold(("1e" + std::to_string(k)).c_str(), nullptr));
        for (int d = -3; d <= 3; ++d) {
            numtext::Etendu q = p;
            q.significande += static_cast<std::uint64_t>(d);
            if ((q.significande & numtext::bit_entier) == 0) {
                continue; // crossed into the binade below
            }
            const long double v = q.valeur();
            if (nombre_en_texte(v) != glibc_en_texte(v)) {
                QFAIL(qPrintable(
                    QString::fromStdString(nombre_en_texte(v) + " != " + glibc_en_texte(v))));
            }
        }
    }
}

// A text of at most 15 significant digits, anywhere in the range, reads as a
// value within a few units of its last bit; written again it gives glibc's
// text of that value, the same digits.
void TestProprietes::quinze_chiffres_relus_et_reecrits() {
    LocaleC c;
    Hasard h;
    for (int i = 0; i < nombre_valeurs; ++i) {
        const int n = h.entre(1, 15);
        std::string t = (h.suivant() & 1) != 0 ? "-" : "";
        t += static_cast<char>('1' + h.suivant() % 9);
        for (int k = 1; k < n; ++k) {
            t += static_cast<char>('0' + h.suivant() % 10);
        }
        t += 'E' + std::to_string(h.entre(-4930, 4917));
        const long double v = texte_en_nombre(t);
        if (nombre_en_texte(v) != glibc_en_texte(v)) {
            QFAIL(qPrintable(QString::fromStdString(t + ": " + nombre_en_texte(v) +
                                                    " != " + glibc_en_texte(v))));
        }
    }
}

// With at most 19 significant digits and a power of ten up to 10^27 the
// reading is one correct rounding, as strtold's.
void TestProprietes::accord_avec_glibc_en_lecture() {
    LocaleC c;
    Hasard h;
    for (int i = 0; i < nombre_valeurs; ++i) {
        const int n = h.entre(1, 19);
        std::string chiffres;
        for (int k = 0; k < n; ++k) {
            chiffres += static_cast<char>('0' + h.suivant() % 10);
        }
        const int f = h.entre(0, n);
        std::string t = (h.suivant() & 1) != 0 ? "-" : "";
        t += chiffres.substr(0, static_cast<std::size_t>(n - f));
        if (f > 0 || h.suivant() % 4 == 0) {
            t += ',' + chiffres.substr(static_cast<std::size_t>(n - f));
        }
        const int x = h.entre(f - 27, f + 27);
        if (x != 0 || h.suivant() % 2 == 0) {
            t += (h.suivant() & 1) != 0 ? 'e' : 'E';
            t += std::to_string(x);
        }
        const long double v = texte_en_nombre(t);
        if (!memes_bits(v, strtold_virgule(t))) {
            QFAIL(qPrintable(QString::fromStdString(t)));
        }
    }
}

// From about 10^-10 to 10^45 the 18-digit integer is computed with integers;
// it must be the integer of the extended steps, ties of both roundings
// included (values near 10^17 keep up to 7 bits below the unit; one in ten
// integers that reach 10^18 end in 5).
void TestProprietes::chiffres_entiers_comme_etendus() {
    Hasard h;
    int compares = 0;
    for (int i = 0; i < nombre_valeurs; ++i) {
        const int e2 = h.entre(-40, 160);
        const int estimation = ((e2 * 19728) >> 16) + 1;
        if (std::abs(18 - estimation) > numtext::puissance_exacte_max) {
            continue;
        }
        ++compares;
        const std::uint64_t s = h.suivant() | numtext::bit_entier;
        int e_entier = estimation;
        int e_etendu = estimation;
        const std::uint64_t n_entier = numtext::dix_huit_chiffres_entier(s, e2, e_entier);
        std::uint64_t n_etendu;
        {
            numtext::fpu::Garde garde;
            n_etendu = numtext::dix_huit_chiffres(etendu(false, e2 + 16383, s), e_etendu);
        }
        if (n_entier != n_etendu || e_entier != e_etendu) {
            QFAIL(qPrintable(QString("significand %1, e2 %2: %3 E%4 != %5 E%6")
                                 .arg(s, 0, 16)
                                 .arg(e2)
                                 .arg(n_entier)
                                 .arg(e_entier)
                                 .arg(n_etendu)
                                 .arg(e_etendu)));
        }
    }
    QVERIFY(compares > nombre_valeurs / 2);
}

QTEST_GUILESS_MAIN(TestProprietes)
#include "tst_proprietes.moc"
