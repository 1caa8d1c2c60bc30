// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/accessibilite.h"

#include "design/controles.h"
#include "desktop/croquis.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Qt passes the class name as a string. A null result leaves the object to Qt's other factories,
// so other widgets keep their usual interface.
QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
    if ((classe == QLatin1String("Croquis") || classe == QLatin1String("Fleche")) &&
        objet->isWidgetType()) {
        return new QAccessibleWidget(qobject_cast<QWidget*>(objet), QAccessible::Graphic);
    }
    return nullptr;
}

// Qt's own announcement of the change would bypass annonces: it is held
// back, and the window's one goes out in its place.
void change(QWidget* controle, const QString& texte, QString (QWidget::*lit)() const,
            void (QWidget::*ecrit)(const QString&), QAccessible::Event quoi, Annonces& annonces) {
    // Leaving here on equal text is what keeps an unchanged name or description silent.
    if ((controle->*lit)() == texte) {
        return;
    }
    // The handler is global to the process, so the silent one stays in place only while the setter
    // runs.
    const QAccessible::UpdateHandler precedent =
        QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    (controle->*ecrit)(texte);
    // Restored before signale, because AnnoncesQt sends through this same handler and the event
    // would otherwise be swallowed.
    QAccessible::installUpdateHandler(precedent);
    QAccessibleEvent evenement(controle, quoi);
    // The event lives on the stack, so an Annonces must not keep the pointer after signale
    // returns.
    annonces.signale(&evenement);
}

} // namespace

void AnnoncesQt::signale(QAccessibleEvent* evenement) {
    QAccessible::updateAccessibility(evenement);
}

void renomme(QWidget* controle, const QString& nom, Annonces& annonces) {
    change(controle, nom, &QWidget::accessibleName, &QWidget::setAccessibleName,
           QAccessible::NameChanged, annonces);
}

void redecrit(QWidget* controle, const QString& description, Annonces& annonces) {
    change(controle, description, &QWidget::accessibleDescription,
           &QWidget::setAccessibleDescription, QAccessible::DescriptionChanged, annonces);
}

void installe_fabrique_accessible() {
    QAccessible::installFactory(fabrique);
}

// Calls the setters directly, without going through annonces. The function passed in must return a
// widget for every control in both tables, as its result is dereferenced unchecked.
void decrit_controles(const std::function<QWidget*(Controle)>& controle) {
    for (const auto& [c, nom] : noms_accessibles) {
        controle(c)->setAccessibleName(QString::fromUtf8(nom));
    }
    for (const auto& [c, description] : descriptions_accessibles) {
        controle(c)->setAccessibleDescription(QString::fromUtf8(description));
    }
}
