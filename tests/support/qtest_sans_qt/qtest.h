// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The part of QtTest that the number text and exercise tests use, for targets
// without Qt (i386, WebAssembly). A test compiles unchanged: Q_OBJECT declares
// the list of its private slots, which the build writes from the class's
// declaration into "tst_x.moc" in place of moc's output. Functions, data rows,
// init() and cleanup() run in Qt's order; a failure prints its place and row,
// and the exit code is non-zero.
#pragma once

#include "chaines.h"

#include <any>
#include <cstring>
#include <exception>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

// Gives test classes the QtTest macros and functions, built on a few helpers in sans_qt that
// record to the run's shared state. QTEST_GUILESS_MAIN builds the test object, gets its slots from
// qt_fonctions_de_test and hands them to execute. A _data slot declares columns with addColumn,
// then rows with newRow or addRow and <<; QFETCH reads them in the test function. The checking
// macros call echec or saute, then return from the function they stand in. Values reach a failure
// message through en_texte, which calls toString and, by default, par_defaut.
class QObject {
  public:
    virtual ~QObject() = default;
};

namespace QTest {

// A test class's slots by name, in declaration order.
using Fonctions = std::vector<std::pair<std::string, std::function<void()>>>;

namespace sans_qt {

int execute(const char* classe, const Fonctions& fonctions, int argc, char** argv);

// Columns come first, then a row, then its values; a call out of order, or a value of the wrong
// type, throws std::logic_error.
void ajoute_colonne(const char* nom, std::type_index type);
void ajoute_valeur(std::any valeur);
const std::any& donnee(const char* colonne, std::type_index type);

// Records a failure of the current row and returns false.
bool echec(const std::string& message, const char* fichier, int ligne);
void saute(const char* message, const char* fichier, int ligne);

// The overloads let the message of QVERIFY2 and QFAIL be a C string, a QByteArray, a QString or a
// std::string. A null C string gives empty text.
std::string texte_c(const char* t);
std::string texte_c(const QByteArray& t);
std::string texte_c(const QString& t);
std::string texte_c(const std::string& t);

// These traits let par_defaut recognise a QList or a std::optional whatever its element type.
template <class T> struct est_liste : std::false_type {};
template <class T> struct est_liste<QList<T>> : std::true_type {};
template <class T> struct est_optionnel : std::false_type {};
template <class T> struct est_optionnel<std::optional<T>> : std::true_type {};

// A value as a failure shows it; empty for a type with no text.
template <class T> std::string par_defaut(const T& v) {
    // bool and char must be tested before the arithmetic case, which would also accept them and
    // show true as 1.
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "true" : "false";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string("'") + v + "'";
    } else if constexpr (std::is_arithmetic_v<T>) {
        std::ostringstream t;
        // 21 digits let two doubles that differ in their last bits look different in the message;
        // the precision has no effect on integers.
        t.precision(std::is_floating_point_v<T> ? 21 : 6);
        // The unary plus promotes small types such as signed char to int, so that they print as
        // numbers and not as characters.
        t << +v;
        return t.str();
    } else if constexpr (std::is_enum_v<T>) {
        // An enumerator is shown by its underlying number, unless a toString of its own is found
        // first.
        return par_defaut(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>) {
        return '"' + v.toStdString() + '"';
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return '"' + std::string(std::string_view(v)) + '"';
    } else if constexpr (est_liste<T>::value) {
        std::string t = "(";
        for (qsizetype i = 0; i < v.size(); ++i) {
            // Elements go through par_defaut again, so lists may be nested: the numbers 1 and 2
            // give "(1, 2)". A toString written for the element type is not used here.
            t += (i == 0 ? "" : ", ") + par_defaut(v[i]);
        }
        return t + ")";
    } else if constexpr (est_optionnel<T>::value) {
        return v ? par_defaut(*v) : "nullopt";
    } else {
        return {};
    }
}

} // namespace sans_qt

// As in Qt: a test may specialise it, or give a toString of its own beside
// its type; the text is new[]-allocated.
template <class T> char* toString(const T& v) {
    const std::string t = sans_qt::par_defaut(v);
    // One more byte for the final zero, which memcpy copies too. The caller owns the array and
    // must release it with delete[].
    char* c = new char[t.size() + 1];
    std::memcpy(c, t.c_str(), t.size() + 1);
    return c;
}

namespace sans_qt {

// The call to toString is unqualified, so one declared beside v's type is found by
// argument-dependent lookup; the using declaration adds the general template for the other types.
// The text is copied, then released with delete[], so a test's own toString must allocate with
// new[], as qstrdup does. A null result is read as empty.
template <class T> std::string en_texte(const T& v) {
    using QTest::toString;
    char* c = toString(v);
    std::string t = c ? c : "";
    delete[] c;
    return t;
}

bool echec_comparaison(const std::string& reel, const std::string& attendu, const char* texte_reel,
                       const char* texte_attendu, const char* fichier, int ligne);

// Both pointer types are needed: a literal bound to const T& gives T as char[N], which decays to
// char* and not to const char*.
template <class T>
constexpr bool est_chaine_c =
    std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>;

// Floating-point values compare as Qt compares them: relatively, to about 12
// digits for double, infinities and NaNs equal to themselves.
template <class F> bool flottants_egaux(F a, F b) {
    // Only a NaN differs from itself, so this gives true when both are NaN and false when one is.
    if (a != a || b != b) {
        return a != a && b != b;
    }
    // Must come before the subtraction: two equal infinities would give a NaN difference and
    // compare as unequal.
    if (a == b) {
        return true;
    }
    const F ecart = a > b ? a - b : b - a;
    const F plus_petit = std::min(a < 0 ? -a : a, b < 0 ? -b : b);
    // The gap is measured against the smaller magnitude. Near 1.0, a gap of 1e-13 gives 0.1 <= 1
    // and passes, while 1e-11 gives 10 and fails. Against 0 the right side is 0, so only an exact
    // 0 passes.
    return ecart * F(std::is_same_v<F, float> ? 100000 : 1000000000000) <= plus_petit;
}

template <class A, class E>
bool compare(const A& reel, const E& attendu, const char* texte_reel, const char* texte_attendu,
             const char* fichier, int ligne) {
    bool egaux;
    // C strings are compared by content, not by address; neither may be null.
    if constexpr (est_chaine_c<A> && est_chaine_c<E>) {
        egaux = std::strcmp(reel, attendu) == 0;
    } else if constexpr (std::is_same_v<A, E> &&
                         (std::is_same_v<A, float> || std::is_same_v<A, double>)) {
        // The tolerance applies when both sides have the same floating-point type; a float against
        // a double falls to the plain == below.
        egaux = flottants_egaux(reel, attendu);
    } else {
        egaux = reel == attendu;
    }
    // The texts are built only when the values differ, so a passing comparison costs no
    // conversion.
    return egaux || echec_comparaison(en_texte(reel), en_texte(attendu), texte_reel, texte_attendu,
                                      fichier, ligne);
}

} // namespace sans_qt

// The type is recorded through typeid and must match exactly what << stores and what QFETCH names.
template <class T> void addColumn(const char* nom, T* = nullptr) {
    sans_qt::ajoute_colonne(nom, typeid(T));
}

// One row of a data table; each value must have its column's type, as in Qt,
// except that text literals are QStrings.
class QTestData {
  public:
    template <class T> QTestData& operator<<(const T& valeur) {
        // A literal arrives as a char array, and a std::any holding a pointer would not match a
        // QString column; hence the conversion.
        if constexpr (std::is_array_v<T> || sans_qt::est_chaine_c<T>) {
            sans_qt::ajoute_valeur(QString(valeur));
        } else {
            // std::any keeps a copy, so the type must be copyable and the original may disappear
            // afterwards.
            sans_qt::ajoute_valeur(valeur);
        }
        return *this;
    }
};

QTestData& newRow(const char* nom);
// The attribute has the compiler check the arguments against the format, as for printf.
QTestData& addRow(const char* format, ...) __attribute__((format(printf, 1, 2)));
bool currentTestFailed();
const char* currentTestFunction();
// Null outside a data row, so test it before using it as text.
const char* currentDataTag();

} // namespace QTest

// qWarning() << a << b: one line on stderr, the values separated by spaces.
class QDebug {
  public:
    // The line is written when the temporary dies, at the end of the full expression, so the
    // values of one statement come out together.
    ~QDebug() { std::cerr << ligne_.str() << '\n'; }
    template <class T> QDebug& operator<<(const T& v) {
        // C strings go out as they are, while the other types pass through en_texte: a QString is
        // therefore shown in quotes.
        if constexpr (QTest::sans_qt::est_chaine_c<T> || std::is_array_v<T>) {
            ligne_ << (premier_ ? "" : " ") << v;
        } else {
            ligne_ << (premier_ ? "" : " ") << QTest::sans_qt::en_texte(v);
        }
        premier_ = false;
        return *this;
    }

  private:
    std::ostringstream ligne_;
    bool premier_ = true;
};
// The object is built directly in the caller: its stream makes QDebug impossible to copy, and the
// destructor must print just once.
inline QDebug qWarning() {
    return {};
}
inline QDebug qDebug() {
    return {};
}

// Allocates with new[] to match the delete[] in en_texte, so a test's toString can return its
// result. t must not be null.
inline char* qstrdup(const char* t) {
    char* c = new char[std::strlen(t) + 1];
    std::strcpy(c, t);
    return c;
}

#define slots
#define Q_SLOTS
// Expands to nothing: column types are identified by typeid and need no registration.
#define Q_DECLARE_METATYPE(Type)
// Declares the function that lists the slots; its definition comes from the generated "tst_x.moc",
// without which the program does not link. It ends on private:, so members that follow are private
// until the next access specifier.
#define Q_OBJECT                                                                                   \
  public:                                                                                          \
    static ::QTest::Fonctions qt_fonctions_de_test(void* objet);                                   \
                                                                                                   \
  private:

// objet lives in main for the whole run, so the slots share its members from one row to the next.
// Its address goes to the slot list, and the result of execute is the exit code.
#define QTEST_GUILESS_MAIN(Classe)                                                                 \
    int main(int argc, char** argv) {                                                              \
        Classe objet;                                                                              \
        return ::QTest::sans_qt::execute(#Classe, Classe::qt_fonctions_de_test(&objet), argc,      \
                                         argv);                                                    \
    }
#define QTEST_APPLESS_MAIN(Classe) QTEST_GUILESS_MAIN(Classe)

// Declares a local copy named after the column, so changing it leaves the table alone. donnee has
// already checked the type, so the any_cast succeeds. A Type containing a comma needs an alias,
// since the macro would take it for two arguments.
#define QFETCH(Type, nom)                                                                          \
    Type nom = std::any_cast<const Type&>(::QTest::sans_qt::donnee(#nom, typeid(Type)))

// The return leaves only the enclosing function, which must return void. After a helper that uses
// these macros, the caller goes on unless it checks currentTestFailed(). The do/while makes the
// macro a single statement, usable in an if without braces.
#define QVERIFY(condition)                                                                         \
    do {                                                                                           \
        if (!static_cast<bool>(condition)) {                                                       \
            ::QTest::sans_qt::echec("'" #condition "' returned FALSE.", __FILE__, __LINE__);       \
            return;                                                                                \
        }                                                                                          \
    } while (false)

// The description is evaluated after the condition and even when the condition holds, so it must
// be valid in both cases.
#define QVERIFY2(condition, description)                                                           \
    do {                                                                                           \
        const bool quadrilo_vrai = static_cast<bool>(condition);                                   \
        const std::string quadrilo_texte = ::QTest::sans_qt::texte_c(description);                 \
        if (!quadrilo_vrai) {                                                                      \
            ::QTest::sans_qt::echec("'" #condition "' returned FALSE. (" + quadrilo_texte + ")",   \
                                    __FILE__, __LINE__);                                           \
            return;                                                                                \
        }                                                                                          \
    } while (false)

// Each argument is evaluated once, as an argument of compare; its source text is kept for the
// message.
#define QCOMPARE(reel, attendu)                                                                    \
    do {                                                                                           \
        if (!::QTest::sans_qt::compare(reel, attendu, #reel, #attendu, __FILE__, __LINE__)) {      \
            return;                                                                                \
        }                                                                                          \
    } while (false)

#define QFAIL(message)                                                                             \
    do {                                                                                           \
        ::QTest::sans_qt::echec(::QTest::sans_qt::texte_c(message), __FILE__, __LINE__);           \
        return;                                                                                    \
    } while (false)

// The row is marked as skipped and the function left; cleanup still runs. The message goes
// straight to printf, so it must be a non-null C string.
#define QSKIP(message)                                                                             \
    do {                                                                                           \
        ::QTest::sans_qt::saute(message, __FILE__, __LINE__);                                      \
        return;                                                                                    \
    } while (false)

// The inner try swallows the expected type, and the outer one reports any other exception. Keeping
// them apart also lets Type be std::exception, which a single try would list twice. The variadic
// parameter lets the statement contain commas.
#define QVERIFY_THROWS_EXCEPTION(Type, ...)                                                        \
    do {                                                                                           \
        try {                                                                                      \
            try {                                                                                  \
                __VA_ARGS__;                                                                       \
                ::QTest::sans_qt::echec("Expected exception of type " #Type                        \
                                        " to be thrown but no exception caught",                   \
                                        __FILE__, __LINE__);                                       \
                return;                                                                            \
            } catch (const Type&) {                                                                \
            }                                                                                      \
        } catch (const std::exception& e) {                                                        \
            ::QTest::sans_qt::echec("Expected exception of type " #Type                            \
                                    " to be thrown but std::exception caught with message: " +     \
                                        std::string(e.what()),                                     \
                                    __FILE__, __LINE__);                                           \
            return;                                                                                \
        } catch (...) {                                                                            \
            ::QTest::sans_qt::echec("Expected exception of type " #Type                            \
                                    " to be thrown but unknown exception caught",                  \
                                    __FILE__, __LINE__);                                           \
            return;                                                                                \
        }                                                                                          \
    } while (false)
