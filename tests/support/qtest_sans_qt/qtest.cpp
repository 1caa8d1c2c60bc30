// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtest.h"

#include <cstdarg>
#include <cstdio>
#include <stdexcept>

namespace QTest {
namespace {

// Runs a test class's slots one after another, keeps the data table of the current function and
// prints failures and totals. All of it meets in the global etat, so a single run can be in
// progress at a time. For each function, execute empties the table, lets the matching _data slot
// fill it through ajoute_colonne, newRow and ajoute_valeur, then runs the function once per row,
// where donnee reads the values back. Failures and skips merely set flags in etat; execute reads
// them after each row to count it.
struct Colonne {
    std::string nom;
    std::type_index type;
};

// valeurs[i] belongs to colonnes[i]. A row may hold fewer values than there are columns; donnee
// checks for this when a value is fetched.
struct Ligne {
    std::string nom;
    std::vector<std::any> valeurs;
};

// The run in progress: the current function's table and row, and what the
// row has come to.
struct Etat {
    std::string classe;
    std::string fonction;
    std::vector<Colonne> colonnes;
    std::vector<Ligne> lignes;
    // Points into execute's own copy of the rows, not into lignes. Null outside a row and in a
    // function without a data table.
    const Ligne* ligne = nullptr;
    bool echoue = false;
    bool saute = false;
    // Holds no data itself: newRow returns it so that the << that follow have an object to act on.
    QTestData donnees;
};

Etat etat;

// Gives the place as "Class::function(row)", with empty parentheses when there is no data row.
std::string lieu() {
    std::string t = etat.classe + "::" + etat.fonction + "(";
    if (etat.ligne != nullptr) {
        t += etat.ligne->nom;
    }
    return t + ")";
}

} // namespace

QTestData& newRow(const char* nom) {
    // Values are checked against the columns, so these must be declared first. The exception is
    // caught by appelle and fails the data function.
    if (etat.colonnes.empty()) {
        throw std::logic_error("newRow(" + std::string(nom) + ") before any addColumn()");
    }
    etat.lignes.push_back({nom, {}});
    // The values that follow go to the last row of etat.lignes, so a row must be filled before the
    // next one is begun.
    return etat.donnees;
}

QTestData& addRow(const char* format, ...) {
    char nom[1024];
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf stops at the size of the buffer: a longer name is cut to 1023 characters.
    std::vsnprintf(nom, sizeof nom, format, arguments);
    va_end(arguments);
    return newRow(nom);
}

bool currentTestFailed() {
    return etat.echoue;
}

const char* currentTestFunction() {
    return etat.fonction.c_str();
}

const char* currentDataTag() {
    return etat.ligne != nullptr ? etat.ligne->nom.c_str() : nullptr;
}

namespace sans_qt {

void ajoute_colonne(const char* nom, std::type_index type) {
    etat.colonnes.push_back({nom, type});
}

void ajoute_valeur(std::any valeur) {
    if (etat.lignes.empty()) {
        throw std::logic_error("a value before any newRow()");
    }
    Ligne& ligne = etat.lignes.back();
    // The number of values already in the row tells which column the next one belongs to, so
    // values must follow the order of the addColumn() calls.
    const std::size_t i = ligne.valeurs.size();
    if (i >= etat.colonnes.size()) {
        throw std::logic_error("row " + ligne.nom + ": more values than columns");
    }
    // The types must be identical, with no conversion: an int given to a qint64 column throws.
    // QFETCH's any_cast relies on this.
    if (std::type_index(valeur.type()) != etat.colonnes[i].type) {
        throw std::logic_error("row " + ligne.nom + ": the value for column " +
                               etat.colonnes[i].nom + " is of another type");
    }
    ligne.valeurs.push_back(std::move(valeur));
}

// The reference points into the current row and is valid as long as that row is; QFETCH copies
// from it at once.
const std::any& donnee(const char* colonne, std::type_index type) {
    if (etat.ligne == nullptr) {
        throw std::logic_error(std::string("QFETCH(") + colonne + ") outside a data row");
    }
    for (std::size_t i = 0; i < etat.colonnes.size(); ++i) {
        if (etat.colonnes[i].nom == colonne) {
            if (etat.colonnes[i].type != type) {
                throw std::logic_error(std::string("QFETCH(") + colonne + ") of another type");
            }
            if (i >= etat.ligne->valeurs.size()) {
                throw std::logic_error(std::string("the row has no value for ") + colonne);
            }
            return etat.ligne->valeurs[i];
        }
    }
    throw std::logic_error(std::string("no column named ") + colonne);
}

// Does not stop the test: the macros return by themselves. The result is false so that a
// comparison can return it directly.
bool echec(const std::string& message, const char* fichier, int ligne) {
    etat.echoue = true;
    std::printf("FAIL!  : %s %s\n   Loc: [%s(%d)]\n", lieu().c_str(), message.c_str(), fichier,
                ligne);
    // Flushed at once so that the message is not lost if the test then crashes.
    std::fflush(stdout);
    return false;
}

void saute(const char* message, const char* fichier, int ligne) {
    etat.saute = true;
    std::printf("SKIP   : %s %s\n   Loc: [%s(%d)]\n", lieu().c_str(), message, fichier, ligne);
}

bool echec_comparaison(const std::string& reel, const std::string& attendu, const char* texte_reel,
                       const char* texte_attendu, const char* fichier, int ligne) {
    std::string message = "Compared values are not the same";
    // When neither value has a text, as for a type that par_defaut cannot show, the heading stands
    // alone.
    if (!reel.empty() || !attendu.empty()) {
        message += std::string("\n   Actual   (") + texte_reel + "): " + reel + "\n   Expected (" +
                   texte_attendu + "): " + attendu;
    }
    return echec(message, fichier, ligne);
}

std::string texte_c(const char* t) {
    return t != nullptr ? t : "";
}
std::string texte_c(const QByteArray& t) {
    return t.toStdString();
}
std::string texte_c(const QString& t) {
    return t.toStdString();
}
std::string texte_c(const std::string& t) {
    return t;
}

namespace {

// Runs one slot; an exception that escapes it fails the row, as in Qt.
void appelle(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // The place of the throw is not known here, so the location printed is this line; the
        // row's name tells which test it was.
        echec(std::string("Caught unhandled exception: ") + e.what(), __FILE__, __LINE__);
    } catch (...) {
        echec("Caught unhandled exception", __FILE__, __LINE__);
    }
}

struct Totaux {
    int passes = 0;
    int echecs = 0;
    int sautes = 0;
    // A row counts once, and a failure outweighs a skip: a row that failed and was then skipped
    // goes to echecs.
    void compte() { (etat.echoue ? echecs : etat.saute ? sautes : passes) += 1; }
};

} // namespace

int execute(const char* classe, const Fonctions& fonctions, int argc, char** argv) {
    etat.classe = classe;
    // Returns a pointer into fonctions, which outlives the run, or null when the class has no such
    // slot.
    const auto trouve = [&](const std::string& nom) -> const std::function<void()>* {
        for (const auto& [n, f] : fonctions) {
            if (n == nom) {
                return &f;
            }
        }
        return nullptr;
    };
    // The init and cleanup slots are optional: a missing one is passed over without failing.
    const auto appelle_si = [&](const char* nom) {
        if (const auto* f = trouve(nom)) {
            appelle(*f);
        }
    };

    // The functions named on the command line, else all.
    std::vector<std::string> choisies;
    for (int i = 1; i < argc; ++i) {
        // Arguments that begin with '-' are ignored, so options meant for the real QtTest do no
        // harm here but have no effect.
        if (argv[i][0] != '-') {
            choisies.emplace_back(argv[i]);
        }
    }
    // Names are checked before anything runs, so one mistyped name ends the program with code 1
    // and no test started.
    for (const auto& nom : choisies) {
        if (trouve(nom) == nullptr) {
            std::printf("Unknown test function: '%s'.\n", nom.c_str());
            return 1;
        }
    }

    std::printf("********* Start testing of %s *********\n", classe);
    Totaux totaux;
    etat.fonction = "initTestCase";
    etat.echoue = etat.saute = false;
    appelle_si("initTestCase");
    // Counted even when the class has no initTestCase, as is cleanupTestCase below: one passing
    // function without data gives "3 passed".
    totaux.compte();
    // A failed or skipped initTestCase keeps all the test functions from running, but
    // cleanupTestCase is still called.
    const bool debut_reussi = !etat.echoue && !etat.saute;

    for (const auto& [nom, fonction] : fonctions) {
        const bool speciale = nom == "initTestCase" || nom == "cleanupTestCase" || nom == "init" ||
                              nom == "cleanup" ||
                              (nom.size() > 5 && nom.compare(nom.size() - 5, 5, "_data") == 0);
        const bool choisie =
            choisies.empty() || std::find(choisies.begin(), choisies.end(), nom) != choisies.end();
        if (speciale || !choisie || !debut_reussi) {
            continue;
        }
        etat.fonction = nom;
        etat.colonnes.clear();
        etat.lignes.clear();
        etat.ligne = nullptr;
        etat.echoue = etat.saute = false;
        if (const auto* donnees = trouve(nom + "_data")) {
            appelle(*donnees);
            // A failure in the data function counts as one failure, and none of its rows is run.
            if (etat.echoue) {
                totaux.compte();
                continue;
            }
        }
        // Without columns, one unnamed row makes the function run once; with columns but no rows
        // it does not run at all. The copy keeps etat.ligne valid even if a test adds rows to
        // etat.lignes.
        const std::vector<Ligne> lignes =
            etat.colonnes.empty() ? std::vector<Ligne>(1) : etat.lignes;
        for (const Ligne& ligne : lignes) {
            etat.ligne = etat.colonnes.empty() ? nullptr : &ligne;
            etat.echoue = etat.saute = false;
            appelle_si("init");
            // A failure or skip in init passes over the function itself; cleanup still runs, and
            // the row is counted after it so that its failures are included.
            if (!etat.echoue && !etat.saute) {
                appelle(fonction);
            }
            appelle_si("cleanup");
            totaux.compte();
        }
        // The copied rows are destroyed at the end of this iteration, so the pointer must not
        // outlive them.
        etat.ligne = nullptr;
    }

    etat.fonction = "cleanupTestCase";
    etat.echoue = etat.saute = false;
    appelle_si("cleanupTestCase");
    totaux.compte();
    std::printf("Totals: %d passed, %d failed, %d skipped\n", totaux.passes, totaux.echecs,
                totaux.sautes);
    std::printf("********* Finished testing of %s *********\n", classe);
    return totaux.echecs == 0 ? 0 : 1;
}

} // namespace sans_qt
} // namespace QTest
