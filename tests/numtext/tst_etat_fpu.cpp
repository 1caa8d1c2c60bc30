// Whatever flags the caller left set, every entry of the library leaves them
// all clear, x87 and SSE, on success and on failure alike.
#include "etendu_test.h"
#include "numtext/numtext.h"

#include <QtTest>
#include <cfenv>
#include <functional>

using Appel = std::function<void()>;
Q_DECLARE_METATYPE(Appel)

namespace {

void leve_tous_les_drapeaux() {
    std::feraiseexcept(FE_ALL_EXCEPT); // SSE
    volatile long double un = 1;
    volatile long double trois = 3;
    volatile long double tiers = un / trois; // x87 precision flag
    (void)tiers;
}

const long double pas_un_nombre = etendu(false, 0x7FFF, 0xC000000000000000);

} // namespace

class TestEtatFpu : public QObject {
    Q_OBJECT

  private slots:
    void drapeaux_de_l_appelant_effaces_data();
    void drapeaux_de_l_appelant_effaces();
};

void TestEtatFpu::drapeaux_de_l_appelant_effaces_data() {
    QTest::addColumn<Appel>("appel");

    // Reading: the plain form, the full syntax, each way of failing.
    QTest::newRow("read 3,5") << Appel([] { texte_en_nombre("3,5"); });
    QTest::newRow("read -1,5E-6") << Appel([] { texte_en_nombre(" -1,5E-6"); });
    QTest::newRow("read 21 digits") << Appel([] { texte_en_nombre("187876131233047068208"); });
    QTest::newRow("read a blank: fails on syntax") << Appel([] { texte_en_nombre(" "); });
    QTest::newRow("read 1E5000: fails on syntax") << Appel([] { texte_en_nombre("1E5000"); });
    QTest::newRow("read 1,2E4932: fails on overflow") << Appel([] { texte_en_nombre("1,2E4932"); });
    // Writing: zero and the specials return before any arithmetic.
    QTest::newRow("write 0") << Appel([] { nombre_en_texte(0); });
    QTest::newRow("write NaN") << Appel([] { nombre_en_texte(pas_un_nombre); });
    QTest::newRow("write 12,25") << Appel([] { nombre_en_texte(12.25L); });
    QTest::newRow("write 2^-1000") << Appel([] { nombre_en_texte(deux_puissance(-1000)); });
    // Arithmetic, and its faults.
    QTest::newRow("product") << Appel([] { produit(3, 0.1L); });
    QTest::newRow("root of -1") << Appel([] { racine(-1); });
    QTest::newRow("1 / 0") << Appel([] { quotient(1, 0); });
    QTest::newRow("absolute value") << Appel([] { valeur_absolue(-2); });
    QTest::newRow("compare") << Appel([] { inferieur(1, 2); });
    QTest::newRow("compare NaN") << Appel([] { egal(pas_un_nombre, 1); });
}

void TestEtatFpu::drapeaux_de_l_appelant_effaces() {
    QFETCH(Appel, appel);
    leve_tous_les_drapeaux();
    QVERIFY(!drapeaux_clairs());
    try {
        appel();
    } catch (const Exception&) {
    }
    QVERIFY(drapeaux_clairs());
}

QTEST_GUILESS_MAIN(TestEtatFpu)
#include "tst_etat_fpu.moc"
