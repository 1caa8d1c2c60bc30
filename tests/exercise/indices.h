// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hints a refused answer brings, as the design writes them, in UTF-8.
#pragma once

namespace indice {

inline constexpr const char* sommet_1 =
    "Ce sommet est celui de l'angle droit. Regarde la consigne : le triangle est rectangle en "
    "... ?";
inline constexpr const char* sommet_2 =
    "Ecris le nom d'un sommet qui n'est pas celui de l'angle droit.";
inline constexpr const char* sommet_3 = "Ecris le nom du dernier sommet du triangle.";
inline constexpr const char* pas_un_nombre =
    "Il semble que tu n'as pas écrit une valeur numérique. N'écris pas d'espace.";
inline constexpr const char* pas_une_longueur =
    "Il semble que tu n'as pas écrit une longueur, avec ou sans unité. N'écris pas d'espace.";
inline constexpr const char* trop_grand =
    "Ce nombre est trop grand pour être utilisé. Ecris une longueur plus petite.";
// A Yes/No warning, the only hint that is no plain message.
inline constexpr const char* reprise =
    "L'hypoténuse ne peut pas être plus courte qu'un petit côté. Clique sur \"Yes\" si tu veux "
    "recommencer toute la saisie des longueurs.";
inline constexpr const char* aire_mal_calculee =
    "L'aire n'a pas été bien calculée. L'aire d'un carré se calcule en faisant \"côté fois "
    "côté\".";
inline constexpr const char* somme =
    "Additionne les deux aires que tu as trouvées pour les deux petits carrés.";
inline constexpr const char* difference =
    "Calcule la différence des aires que tu as déjà trouvées pour les deux autres carrés.";
inline constexpr const char* racine =
    "Utilise la touche \"racine carrée\" de la calculatrice et donne éventuellement une valeur "
    "approchée au dixième près.";

} // namespace indice

// What success says, and the notice that follows it when the root was
// approximate.
inline constexpr const char* bravo =
    "C'est bien. Tu peux passer à la rédaction ou chercher un nouvel exercice. Dans ce cas, "
    "clique sur le bouton \"Nouvelle recherche\".";
inline constexpr const char* valeur_approchee =
    "La valeur approchée que tu as donnée n'est peut-être pas celle attendue dans ton exercice. "
    "Lis bien la consigne pour savoir quelle précision tu dois donner à ton approximation.";
