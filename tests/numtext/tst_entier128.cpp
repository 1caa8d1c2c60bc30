// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The 128-bit product and quotient, portable and fast forms alike, against
// shift-and-add arithmetic that shares nothing with them, and against the
// compiler's own 128-bit integers where it has them. Where it has none (i386)
// the fast forms are the portable ones and the identities are the check.
#include "numtext/entier128.h"
#include "operandes.h"

#include <QtTest>
#include <cstdio>
#include <string>

namespace {

using numtext::U128;
constexpr std::uint64_t tous = ~std::uint64_t{0};
constexpr std::uint64_t bit63 = std::uint64_t{1} << 63;

bool egaux(U128 a, U128 b) {
    return a.haut == b.haut && a.bas == b.bas;
}

U128 plus(U128 a, U128 b) {
    const std::uint64_t bas = a.bas + b.bas;
    return {a.haut + b.haut + (bas < a.bas ? 1 : 0), bas};
}

// a * b one bit of b at a time.
U128 produit_bit_a_bit(std::uint64_t a, std::uint64_t b) {
    U128 somme;
    for (int i = 0; i < 64; ++i) {
        if (((b >> i) & 1) != 0) {
            const U128 decale = {i == 0 ? 0 : a >> (64 - i), a << i};
            somme = plus(somme, decale);
        }
    }
    return somme;
}

std::string hex(std::uint64_t x) {
    char t[24];
    std::snprintf(t, sizeof t, "%016llX", static_cast<unsigned long long>(x));
    return t;
}

std::string hex(U128 x) {
    return hex(x.haut) + hex(x.bas);
}

// Empty when both products are right, else what went wrong.
std::string verifie_produit(std::uint64_t a, std::uint64_t b) {
    const U128 attendu = produit_bit_a_bit(a, b);
    const U128 portable = numtext::multiplie_128_portable(a, b);
    const U128 rapide = numtext::multiplie_128(a, b);
    std::string faux;
    if (!egaux(portable, attendu)) {
        faux = "portable " + hex(portable);
    } else if (!egaux(rapide, attendu)) {
        faux = "fast " + hex(rapide);
    }
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 natif;
    const natif n = static_cast<natif>(a) * b;
    const U128 nat = {static_cast<std::uint64_t>(n >> 64), static_cast<std::uint64_t>(n)};
    if (faux.empty() && !egaux(nat, attendu)) {
        faux = "shift-and-add " + hex(attendu) + " but native " + hex(nat);
    }
#endif
    return faux.empty() ? faux
                        : hex(a) + " x " + hex(b) + ": " + faux + ", expected " + hex(attendu);
}

// q * d + r = haut * 2^64 + bas and r < d, for one form's answer.
bool quotient_juste(std::uint64_t haut, std::uint64_t bas, std::uint64_t d, std::uint64_t q,
                    std::uint64_t r) {
    return r < d && egaux(plus(produit_bit_a_bit(q, d), {0, r}), {haut, bas});
}

std::string verifie_quotient(std::uint64_t haut, std::uint64_t bas, std::uint64_t d) {
    std::uint64_t rp = 0, rr = 0;
    const std::uint64_t qp = numtext::divise_128_portable(haut, bas, d, rp);
    const std::uint64_t qr = numtext::divise_128(haut, bas, d, rr);
    std::string faux;
    if (!quotient_juste(haut, bas, d, qp, rp)) {
        faux = "portable q " + hex(qp) + " r " + hex(rp);
    } else if (!quotient_juste(haut, bas, d, qr, rr)) {
        faux = "fast q " + hex(qr) + " r " + hex(rr);
    }
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 natif;
    const natif n = (static_cast<natif>(haut) << 64) | bas;
    if (faux.empty() && (qp != static_cast<std::uint64_t>(n / d) || rp != n % d)) {
        faux = "native division differs";
    }
#endif
    if (faux.empty()) {
        return faux;
    }
    std::string message = "(";
    message += hex(haut) + hex(bas) + ") / " + hex(d) + ": " + faux;
    return message;
}

} // namespace

class TestEntier128 : public QObject {
    Q_OBJECT

  private slots:
    void reference();
    void produit_data();
    void produit();
    void produits_au_hasard();
    void quotient_data();
    void quotient();
    void quotients_au_hasard();
};

// The shift-and-add reference itself, on products known by hand.
void TestEntier128::reference() {
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1.
    QVERIFY(egaux(produit_bit_a_bit(tous, tous), {tous - 1, 1}));
    QVERIFY(egaux(produit_bit_a_bit(bit63, 2), {1, 0}));
    QVERIFY(egaux(produit_bit_a_bit(0xFFFFFFFF, 0x100000001), {0, 0xFFFFFFFFFFFFFFFF}));
    QVERIFY(egaux(produit_bit_a_bit(12345, 0), {0, 0}));
}

void TestEntier128::produit_data() {
    QTest::addColumn<quint64>("a");
    QTest::addColumn<quint64>("b");

    // Zeros, ones, the largest, powers of two, halves full of ones: each
    // carry of the middle sum.
    QTest::newRow("0 x 0") << quint64(0) << quint64(0);
    QTest::newRow("1 x all ones") << quint64(1) << quint64(tous);
    QTest::newRow("all ones squared") << quint64(tous) << quint64(tous);
    QTest::newRow("2^63 squared") << quint64(bit63) << quint64(bit63);
    QTest::newRow("2^32 squared") << quint64(0x100000000) << quint64(0x100000000);
    QTest::newRow("(2^32 - 1) squared") << quint64(0xFFFFFFFF) << quint64(0xFFFFFFFF);
    QTest::newRow("low half x high half") << quint64(0xFFFFFFFF) << quint64(0xFFFFFFFF00000000);
    QTest::newRow("all ones x 2") << quint64(tous) << quint64(2);
    QTest::newRow("middle sum carries twice")
        << quint64(0xFFFFFFFF7FFFFFFF) << quint64(0x80000000FFFFFFFF);
    QTest::newRow("2^63 + 1 squared") << quint64(bit63 + 1) << quint64(bit63 + 1);
}

void TestEntier128::produit() {
    QFETCH(quint64, a);
    QFETCH(quint64, b);
    const std::string faux = verifie_produit(a, b);
    QVERIFY2(faux.empty(), faux.c_str());
}

void TestEntier128::produits_au_hasard() {
    operandes::Hasard h(128);
    for (int i = 0; i < 1000000; ++i) {
        // Operands of every length, so that each half is sometimes empty.
        const std::uint64_t x = h.suivant(), y = h.suivant();
        const std::uint64_t a = x >> h.entre(0, 63);
        const std::uint64_t b = y >> h.entre(0, 63);
        const std::string faux = verifie_produit(a, b);
        if (!faux.empty()) {
            QFAIL(faux.c_str());
        }
    }
}

void TestEntier128::quotient_data() {
    QTest::addColumn<quint64>("haut");
    QTest::addColumn<quint64>("bas");
    QTest::addColumn<quint64>("d");

    // The largest dividends a divisor allows: haut = d - 1.
    QTest::newRow("all ones, haut = d - 1") << quint64(tous - 1) << quint64(tous) << quint64(tous);
    QTest::newRow("2^63, haut = d - 1") << quint64(bit63 - 1) << quint64(tous) << quint64(bit63);
    QTest::newRow("2^63 + 1, haut = d - 1")
        << quint64(bit63) << quint64(tous) << quint64(bit63 + 1);
    // Divisors with the top bit clear: the dividend is shifted first.
    QTest::newRow("d = 1") << quint64(0) << quint64(tous) << quint64(1);
    QTest::newRow("d = 3, haut = 2") << quint64(2) << quint64(tous) << quint64(3);
    QTest::newRow("d = 2^32") << quint64(0xFFFFFFFF) << quint64(tous) << quint64(0x100000000);
    QTest::newRow("d = 2^32 - 1") << quint64(0xFFFFFFFE) << quint64(0) << quint64(0xFFFFFFFF);
    QTest::newRow("d = 2^32 + 1") << quint64(0x100000000) << quint64(tous) << quint64(0x100000001);
    QTest::newRow("d = 2^62 + 1, haut = d - 1") << quint64(std::uint64_t{1} << 62) << quint64(tous)
                                                << quint64((std::uint64_t{1} << 62) + 1);
    QTest::newRow("power of two, low bits only") << quint64(0) << quint64(12345) << quint64(1024);
    // The first digit's estimate is too large by two (Knuth's case for the
    // correction loop): the divisor's second half is all ones.
    QTest::newRow("estimate two too large")
        << quint64(0x7FFFFFFF00000000) << quint64(0) << quint64(0x80000000FFFFFFFF);
    QTest::newRow("zero dividend") << quint64(0) << quint64(0) << quint64(7);
}

void TestEntier128::quotient() {
    QFETCH(quint64, haut);
    QFETCH(quint64, bas);
    QFETCH(quint64, d);
    QVERIFY(haut < d);
    const std::string faux = verifie_quotient(haut, bas, d);
    QVERIFY2(faux.empty(), faux.c_str());
}

void TestEntier128::quotients_au_hasard() {
    operandes::Hasard h(64);
    for (int i = 0; i < 1000000; ++i) {
        const std::uint64_t x = h.suivant();
        std::uint64_t d = x >> h.entre(0, 63);
        if (d == 0) {
            d = 1;
        }
        std::uint64_t haut;
        switch (h.sous(4)) {
        case 0:
            haut = d - 1;
            break;
        case 1:
            haut = 0;
            break;
        case 2:
            haut = d - 1 - h.suivant() % d % 1000;
            break;
        default:
            haut = h.suivant() % d;
        }
        const std::uint64_t bas = h.sous(4) == 0 ? tous : h.suivant();
        const std::string faux = verifie_quotient(haut, bas, d);
        if (!faux.empty()) {
            QFAIL(faux.c_str());
        }
    }
}

QTEST_GUILESS_MAIN(TestEntier128)
#include "tst_entier128.moc"
