# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the one self-contained page: the template with the form's facts, the
# style, the font (base64), the module's glue, its WebAssembly (base64 of its
# gzip) and the loader that unpacks it, the page's script parts and the
# learning platform's script put in place, each script shortened. Run with
# cmake -P and the -D variables of web/CMakeLists.txt; SCRIPTS lists the
# script's parts, in order, separated by "|".
cmake_minimum_required(VERSION 3.22)
file(READ ${MODELE} page)
file(READ ${FAITS} faits)
file(READ ${STYLE} style)
file(READ ${SCORM} scorm)
file(READ ${MODULE} module)
file(READ ${CHARGEUR} chargeur)
string(REPLACE "|" ";" parties "${SCRIPTS}")
set(script "")
foreach(partie IN LISTS parties)
    file(READ ${partie} texte)
    string(APPEND script "${texte}\n")
endforeach()

# A text of the facts, made safe for HTML.
function(texte_html variable)
    string(JSON valeur GET "${faits}" ${ARGN})
    string(REPLACE "&" "&amp;" valeur "${valeur}")
    string(REPLACE "<" "&lt;" valeur "${valeur}")
    set(${variable} "${valeur}" PARENT_SCOPE)
endfunction()
texte_html(titre formulaire titre)
texte_html(nom_formulaire formulaire nom)
texte_html(titre_boite boites titre)
texte_html(ok boites ok texte)
texte_html(non boites non texte)
texte_html(introduction introduction)

# Sizes, fonts and colours as the style's custom properties.
macro(fait variable)
    string(JSON ${variable} GET "${faits}" ${ARGN})
endmacro()
fait(couleur_fenetre formulaire couleur)
fait(largeur formulaire largeur)
fait(hauteur formulaire hauteur)
fait(familles police familles)
fait(hauteur_police police hauteur)
fait(hauteur_grande police hauteur_grande)
fait(rouge couleurs rouge)
fait(blanc couleurs blanc_panneau)
fait(ombre couleurs ombre_panneau)
set(proprietes ":root {
  --couleur-fenetre: ${couleur_fenetre};
  --largeur-formulaire: ${largeur}px;
  --hauteur-formulaire: ${hauteur}px;
  --police: ${familles};
  --hauteur-police: ${hauteur_police}px;
  --hauteur-police-grande: ${hauteur_grande}px;
  --rouge: ${rouge};
  --blanc-encadre: ${blanc};
  --ombre-encadre: ${ombre};
}")

execute_process(COMMAND base64 -w0 ${POLICE} OUTPUT_VARIABLE police
                COMMAND_ERROR_IS_FATAL ANY)
# zopfli writes the smallest gzip that any inflater reads.
execute_process(COMMAND zopfli -c ${WASM}
                COMMAND base64 -w0 OUTPUT_VARIABLE wasm
                COMMAND_ERROR_IS_FATAL ANY)
# Each script shortened by MINIFIE under NODE: the page's parts and the
# learning platform's as modules, the module's glue and its loader as the
# classic script whose QuadriloModule the page's parts read.
function(raccourcit variable genre)
    set(source ${SORTIE}.${variable}.js)
    file(WRITE ${source} "${${variable}}")
    execute_process(COMMAND env NODE_PATH=/usr/share/nodejs ${NODE} ${MINIFIE} ${source} ${source}.min
                            ${genre}
                    COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${source}.min texte)
    set(${variable} "${texte}" PARENT_SCOPE)
endfunction()
string(APPEND module "\n${chargeur}")
raccourcit(script module)
raccourcit(scorm module)
raccourcit(module classique)

# The scripts may hold "</" only where HTML allows it; the facts' writer
# escapes every "<".
foreach(texte script scorm module)
    string(FIND "${${texte}}" "</script" fin)
    if(NOT fin EQUAL -1)
        message(FATAL_ERROR "the ${texte} holds </script")
    endif()
endforeach()
string(REPLACE "@TITRE@" "${titre}" page "${page}")
string(REPLACE "@FORMULAIRE@" "${nom_formulaire}" page "${page}")
string(REPLACE "@TITRE_BOITE@" "${titre_boite}" page "${page}")
string(REPLACE "@OK@" "${ok}" page "${page}")
string(REPLACE "@NON@" "${non}" page "${page}")
string(REPLACE "@INTRODUCTION@" "${introduction}" page "${page}")
string(REPLACE "@PROPRIETES@" "${proprietes}" page "${page}")
string(REPLACE "@POLICE@" "${police}" page "${page}")
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@FAITS@" "${faits}" page "${page}")
string(REPLACE "@SCORM@" "${scorm}" page "${page}")
string(REPLACE "@SCRIPT@" "${script}" page "${page}")
string(REPLACE "@MODULE@" "${module}" page "${page}")
string(REPLACE "@WASM@" "${wasm}" page "${page}")
file(WRITE ${SORTIE} "${page}")
