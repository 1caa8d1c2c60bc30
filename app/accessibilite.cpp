// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/accessibilite.h"

#include "app/croquis.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <array>
#include <utility>

namespace {

// Gives assistive technology words for the window's controls. A factory makes Qt present the
// sketch and the arrow as graphics, fixed tables give controls their starting names or
// descriptions, and a lookup turns an arrow position into the part of the figure it shows. In
// TForm1's constructor the factory is installed before the controls are built, and the tables are
// applied once they exist.
struct Cible {
    QPoint place;
    const char* texte;
};

// The arrow's places, one per question, and what it shows there.
constexpr std::array<Cible, 9> cibles = {{
    {{468, 134}, "le sommet de l'angle droit"},
    {{432, 232}, "le sommet de gauche"},
    {{598, 184}, "le sommet de droite"},
    {{444, 200}, "le côté de gauche"},
    {{532, 160}, "le côté de droite"},
    {{516, 212}, "l'hypoténuse"},
    {{404, 172}, "le carré construit sur le côté de gauche"},
    {{556, 108}, "le carré construit sur le côté de droite"},
    {{540, 292}, "le carré construit sur l'hypoténuse"},
}};

QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
    // The class names match because both widgets declare Q_OBJECT; isWidgetType() must hold before
    // the static_cast.
    if ((classe == QLatin1String("Croquis") || classe == QLatin1String("Fleche")) &&
        objet->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Graphic);
    // Null leaves Qt to find an interface for the object elsewhere.
    return nullptr;
}

} // namespace

void (*signale_accessibilite)(QAccessibleEvent*) = &QAccessible::updateAccessibility;

// Only an exact match counts: (444, 200) gives "le côté de gauche", (445, 200) an empty string.
QString cible_fleche(QPoint place) {
    for (const Cible& c : cibles)
        if (c.place == place)
            return QString::fromUtf8(c.texte);
    return {};
}

void installe_fabrique_accessible() {
    QAccessible::installFactory(fabrique);
}

void decrit_controles(const std::function<QWidget*(Controle)>& controle) {
    using enum Controle;
    // The names of fleche and case_reponse are starting values: TForm1::question_posee replaces
    // both at each question.
    const std::pair<Controle, const char*> noms[] = {
        {Image1, "Croquis : un triangle rectangle, son angle droit en haut, avec un carré "
                 "construit sur chacun de ses trois côtés"},
        {fleche, "Flèche rouge"},
        {info1, "Le triangle s'appelle"},
        {info2, "Il est rectangle en"},
        {info3, "La longueur cherchée est"},
        {info4, "Quelle sera l'unité de longueur utilisée ?"},
        {case_reponse, "Comment s'appelle ce sommet ?"},
        {unite, "Unité"},
        {Memo1, "Consigne pour trouver la longueur cherchée"},
        {resultat, "Tu trouves (environ ou exactement)"},
    };
    // The result is used without a null check, so the callback must know every control listed.
    for (const auto& [c, nom] : noms)
        controle(c)->setAccessibleName(QString::fromUtf8(nom));

    const std::pair<Controle, const char*> descriptions[] = {
        {sommet0, "sommet de l'angle droit"},
        {sommet1, "sommet de gauche"},
        {sommet2, "sommet de droite"},
        {cote1, "longueur du côté de gauche"},
        {cote2, "longueur du côté de droite"},
        {cote0, "longueur de l'hypoténuse"},
        {aire1, "aire du carré sur le côté de gauche"},
        {aire2, "aire du carré sur le côté de droite"},
        {aire0, "aire du carré sur l'hypoténuse"},
    };
    for (const auto& [c, description] : descriptions)
        controle(c)->setAccessibleDescription(QString::fromUtf8(description));
}
