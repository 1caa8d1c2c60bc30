#include "numtext/etendu.h"
#include "numtext/fpu.h"
#include "numtext/numtext.h"

namespace {

namespace fpu = numtext::fpu;

// The faults the program's control word unmasks, in the order the x87 would
// report them for one instruction.
void verifie_drapeaux() {
    const std::uint16_t etat = fpu::mot_etat();
    if ((etat & fpu::invalide) != 0) {
        throw EInvalidOp();
    }
    if ((etat & fpu::division_par_zero) != 0) {
        throw EZeroDivide();
    }
    if ((etat & fpu::depassement) != 0) {
        throw EOverflow();
    }
}

// One instruction between a clean state and the reading of its flags.
template <class Operation> long double calcule(long double a, long double b, Operation op) {
    fpu::Garde garde;
    fpu::fixe(a, b);
    long double r = op(a, b);
    fpu::fixe(r);
    verifie_drapeaux();
    return r;
}

bool est_nan(long double a) {
    const numtext::Etendu e = numtext::Etendu::depuis(a);
    return e.exposant == numtext::exposant_special && (e.significande << 1) != 0;
}

// The program compares with the x87's ordered comparison, for which a NaN
// operand is an invalid operation.
void refuse_nan(long double a, long double b) {
    if (est_nan(a) || est_nan(b)) {
        throw EInvalidOp();
    }
}

} // namespace

long double produit(long double a, long double b) {
    return calcule(a, b, [](long double x, long double y) { return x * y; });
}

long double somme(long double a, long double b) {
    return calcule(a, b, [](long double x, long double y) { return x + y; });
}

long double difference(long double a, long double b) {
    return calcule(a, b, [](long double x, long double y) { return x - y; });
}

long double quotient(long double a, long double b) {
    return calcule(a, b, [](long double x, long double y) { return x / y; });
}

long double racine(long double a) {
    return calcule(a, 0, [](long double x, long double) { return fpu::racine_carree(x); });
}

long double valeur_absolue(long double a) {
    numtext::Etendu e = numtext::Etendu::depuis(a);
    e.signe = false;
    fpu::Garde garde;
    return e.valeur();
}

bool egal(long double a, long double b) {
    fpu::Garde garde;
    refuse_nan(a, b);
    fpu::fixe(a, b);
    return a == b;
}

bool inferieur(long double a, long double b) {
    fpu::Garde garde;
    refuse_nan(a, b);
    fpu::fixe(a, b);
    return a < b;
}

bool superieur(long double a, long double b) {
    fpu::Garde garde;
    refuse_nan(a, b);
    fpu::fixe(a, b);
    return a > b;
}
