#include "etendu_test.h"
#include "numtext/echelle_entier.h"
#include "numtext/puissances.h"

#include <QtTest>
#include <vector>

namespace {

__extension__ typedef unsigned __int128 u128;

// A non-negative integer in 32-bit limbs, least significant first: enough to
// hold 10^4608 exactly.
class Grand {
  public:
    static Grand dix_puissance(int n) {
        Grand g;
        g.limbes_ = {1};
        for (int i = 0; i < n; ++i) {
            std::uint64_t retenue = 0;
            for (std::uint32_t& l : g.limbes_) {
                const std::uint64_t p = std::uint64_t{l} * 10 + retenue;
                l = static_cast<std::uint32_t>(p);
                retenue = p >> 32;
            }
            if (retenue != 0) {
                g.limbes_.push_back(static_cast<std::uint32_t>(retenue));
            }
        }
        return g;
    }
    int bits() const {
        int b = 32 * static_cast<int>(limbes_.size() - 1);
        for (std::uint32_t h = limbes_.back(); h != 0; h >>= 1) {
            ++b;
        }
        return b;
    }
    bool bit(int i) const {
        return i >= 0 && ((limbes_[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1) != 0;
    }
    bool bits_sous(int i) const { // any bit below i set
        for (int k = 0; k < i; ++k) {
            if (bit(k)) {
                return true;
            }
        }
        return false;
    }

  private:
    std::vector<std::uint32_t> limbes_;
};

// A positive normal value as significand * 2^exposant, computed exactly and
// rounded to 64 bits, ties to even, like one x87 instruction.
struct Modele {
    std::uint64_t s;
    int e;

    static Modele de(long double v) {
        const numtext::Etendu b = numtext::Etendu::depuis(v);
        return {b.significande, b.exposant - numtext::biais_exposant - 63};
    }
    long double valeur() const { return etendu(false, e + 63 + numtext::biais_exposant, s); }

    // q holds 64 bits, or 65 with the round bit as its last; reste/diviseur
    // or the bits shifted out say what lies below.
    static Modele arrondi(u128 q, int e, bool au_dessus_moitie, bool moitie) {
        if (au_dessus_moitie || (moitie && (q & 1) != 0)) {
            ++q;
        }
        if (q >> 64 != 0) {
            q >>= 1;
            ++e;
        }
        return {static_cast<std::uint64_t>(q), e};
    }

    Modele fois(Modele b) const {
        const u128 p = u128{s} * b.s;
        const int decale = (p >> 127) != 0 ? 64 : 63;
        const u128 q = p >> decale;
        const u128 reste = p & ((u128{1} << decale) - 1);
        const u128 moitie = u128{1} << (decale - 1);
        return arrondi(q, e + b.e + decale, reste > moitie, reste == moitie);
    }

    Modele divise(Modele b) const {
        const u128 n = u128{s} << 64;
        u128 q = n / b.s;
        const u128 r = n % b.s;
        int exposant = e - b.e - 64;
        if ((q >> 64) != 0) {
            const bool bit_arrondi = (q & 1) != 0;
            q >>= 1;
            ++exposant;
            return arrondi(q, exposant, bit_arrondi && r != 0, bit_arrondi && r == 0);
        }
        return arrondi(q, exposant, 2 * r > b.s, 2 * r == b.s);
    }
};

// The steps of the scaling, on the model: small power, middle, large.
Modele echelle_modele(Modele x, int n) {
    const int a = n < 0 ? -n : n;
    const int i = a % 32;
    const int j = (a / 32) % 16;
    const int k = a / 512;
    auto applique = [&](long double p) {
        x = n > 0 ? x.fois(Modele::de(p)) : x.divise(Modele::de(p));
    };
    applique(numtext::petites_puissances[static_cast<std::size_t>(i)]);
    if (j != 0) {
        applique(numtext::moyennes_puissances[static_cast<std::size_t>(j - 1)]);
    }
    if (k != 0) {
        applique(numtext::grandes_puissances[static_cast<std::size_t>(k - 1)]);
    }
    return x;
}

} // namespace

class TestPuissances : public QObject {
    Q_OBJECT

  private slots:
    void table_data();
    void table();
    void etapes_data();
    void etapes();
    void limites();
    void entiers_comme_etapes();
};

void TestPuissances::table_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<long double>("valeur");
    for (std::size_t i = 0; i < numtext::petites_puissances.size(); ++i) {
        QTest::addRow("10^%zu", i) << int(i) << numtext::petites_puissances[i];
    }
    for (std::size_t j = 0; j < numtext::moyennes_puissances.size(); ++j) {
        QTest::addRow("10^%zu", 32 * (j + 1))
            << int(32 * (j + 1)) << numtext::moyennes_puissances[j];
    }
    for (std::size_t k = 0; k < numtext::grandes_puissances.size(); ++k) {
        QTest::addRow("10^%zu", 512 * (k + 1))
            << int(512 * (k + 1)) << numtext::grandes_puissances[k];
    }
}

// Each entry is 10^n rounded once to 64 bits, ties to even; exact to 10^27.
void TestPuissances::table() {
    QFETCH(int, n);
    QFETCH(long double, valeur);
    const Grand p = Grand::dix_puissance(n);
    const int longueur = p.bits();
    const int coupe = longueur > 64 ? longueur - 64 : 0;
    u128 s = 0;
    for (int b = longueur - 1; b >= coupe; --b) {
        s = (s << 1) | (p.bit(b) ? 1 : 0);
    }
    s <<= 64 - (longueur - coupe);
    const bool arrondi = p.bit(coupe - 1);
    const bool reste = p.bits_sous(coupe - 1);
    const Modele attendu = Modele::arrondi(s, longueur - 64, arrondi && reste, arrondi && !reste);
    QVERIFY(memes_bits(valeur, attendu.valeur()));
    QCOMPARE(n <= 27, !arrondi && !reste);
}

void TestPuissances::etapes_data() {
    QTest::addColumn<long double>("x");
    QTest::addColumn<int>("premier");
    QTest::addColumn<int>("dernier");

    // Every n whose results stay in the normal range, up and down.
    QTest::newRow("1") << deux_puissance(0) << -4931 << 4931;
    QTest::newRow("root of 2") << etendu(false, 16383, 0xB504F333F9DE6484) << -4931 << 4931;
    QTest::newRow("all ones") << etendu(false, 16383 + 40, 0xFFFFFFFFFFFFFFFF) << -4900 << 4900;
}

// Rounded products or quotients in the prescribed order, against the model.
void TestPuissances::etapes() {
    QFETCH(long double, x);
    QFETCH(int, premier);
    QFETCH(int, dernier);
    for (int n = premier; n <= dernier; ++n) {
        if (n == 0) {
            continue;
        }
        const long double v = numtext::echelle(x, n);
        const long double attendu = echelle_modele(Modele::de(x), n).valeur();
        if (!memes_bits(v, attendu)) {
            QFAIL(qPrintable(QString("n = %1").arg(n)));
        }
    }
}

void TestPuissances::limites() {
    const long double x = etendu(false, 16383, 0xB504F333F9DE6484);
    QVERIFY(memes_bits(numtext::echelle(x, 0), x));
    QVERIFY(memes_bits(numtext::echelle(x, -5120), etendu(false, 0, 0)));
    QVERIFY(memes_bits(numtext::echelle(x, -100000), etendu(false, 0, 0)));
    // 5119 = 31 + 32 * 15 + 512 * 9: the last entry of each table.
    QVERIFY(memes_bits(numtext::echelle(deux_puissance(-16382), 5119),
                       echelle_modele(Modele::de(deux_puissance(-16382)), 5119).valeur()));
}

// The integer shortcut gives the bits of the extended steps: every n it takes,
// integers of every length, and products that fall on a tie (an odd m times 5
// of 65 bits). A quotient by 5^k never ties: it is an integer or has no end.
void TestPuissances::entiers_comme_etapes() {
    std::uint64_t etat = 12345;
    std::vector<std::uint64_t> entiers = {0,
                                          1,
                                          5,
                                          10,
                                          1225,
                                          0xFFFFFFFFFFFFFFFF,
                                          0x8000000000000000,
                                          9999999999999999999u,
                                          3689348814741910325u,
                                          3689348814741910327u};
    for (int i = 0; i < 20000; ++i) {
        etat = etat * 6364136223846793005u + 1442695040888963407u;
        entiers.push_back(etat >> (etat % 64));
    }
    for (const std::uint64_t m : entiers) {
        for (int n = -numtext::puissance_exacte_max; n <= numtext::puissance_exacte_max; ++n) {
            const long double attendu = numtext::echelle(static_cast<long double>(m), n);
            if (!memes_bits(numtext::echelle_entier(m, n).valeur(), attendu)) {
                QFAIL(qPrintable(QString("%1 * 10^%2").arg(m).arg(n)));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestPuissances)
#include "tst_puissances.moc"
