// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/numtext.h"
#include "numtext/operations.h"

namespace numtext {
namespace {

// The faults the program's control word unmasks become exceptions.
Etendu leve(Resultat r) {
    switch (r.faute) {
    case Faute::aucune:
        return r.valeur;
    case Faute::operation_invalide:
        throw EInvalidOp();
    case Faute::division_par_zero:
        throw EZeroDivide();
    case Faute::depassement:
        throw EOverflow();
    }
    return r.valeur;
}

// An unordered comparison is an invalid operation, as for the x87's fcom.
Ordre ordre(Etendu a, Etendu b) {
    const Ordre o = compare(a, b);
    if (o == Ordre::non_ordonne) {
        throw EInvalidOp();
    }
    return o;
}

} // namespace

Etendu produit(Etendu a, Etendu b) {
    return leve(multiplie(a, b));
}

Etendu somme(Etendu a, Etendu b) {
    return leve(additionne(a, b));
}

Etendu difference(Etendu a, Etendu b) {
    return leve(soustrait(a, b));
}

Etendu quotient(Etendu a, Etendu b) {
    return leve(divise(a, b));
}

Etendu racine(Etendu a) {
    return leve(racine_carree(a));
}

Etendu valeur_absolue(Etendu a) {
    return absolu(a);
}

bool egal(Etendu a, Etendu b) {
    return ordre(a, b) == Ordre::egal;
}

bool inferieur(Etendu a, Etendu b) {
    return ordre(a, b) == Ordre::inferieur;
}

bool superieur(Etendu a, Etendu b) {
    return ordre(a, b) == Ordre::superieur;
}

} // namespace numtext
